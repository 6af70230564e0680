#include "games/baccarat/Scenes.h"

#include "games/baccarat/BaccaratClientImplementation.h"
#include "games/baccarat/ClientManager.h"
#include "games/baccarat/pokerdealer/ClientManager.h"
#include "games/baccarat/pokerdealer/PokerDealerClientImplementation.h"
#include "games/tablecontroller/TableClientEntry.h"

namespace Nimbra::Baccarat {
namespace {

/// The dealer room is guarded by its closed and promotion flags; the player room by none.
class BaccaratViewerRequestQuickSeatController final : public ViewerRequestQuickSeatController {
public:
    using ViewerRequestQuickSeatController::ViewerRequestQuickSeatController;

private:
    std::optional<GameType> FlagsOf(GameType game) const override {
        return game == GameType::BaccaratDealer ? std::optional(game) : std::nullopt;
    }
};

/// The Poker Dealer room is guarded by its own flags.
class PokerDealerViewerRequestQuickSeatController final : public ViewerRequestQuickSeatController {
public:
    using ViewerRequestQuickSeatController::ViewerRequestQuickSeatController;

private:
    std::optional<GameType> FlagsOf(GameType game) const override { return game; }
};

using PokerDealerClientEntry =
    TableController::TableClientEntry<PokerDealer::ClientManager, PokerDealer::PokerDealerClientImplementation,
                                      PokerDealerViewerRequestQuickSeatController>;

using BaccaratClientEntry = TableController::TableClientEntry<ClientManager, BaccaratClientImplementation,
                                                              BaccaratViewerRequestQuickSeatController>;

} // namespace

/// One scene serves both kinds of room, under either name.
void AddScenes(SceneCatalogue& catalogue) {
    catalogue.Add<BaccaratClientEntry>(SceneNames::Baccarat, "Baccarat/BaccaratScene");
    catalogue.Add<BaccaratClientEntry>(SceneNames::BaccaratDealer, "Baccarat/BaccaratScene");
    catalogue.Add<PokerDealerClientEntry>(SceneNames::PokerDealer, "Baccarat/PokerDealerScene");
}

} // namespace Nimbra::Baccarat
