#include "games/capsa/Scenes.h"

#include "games/capsa/CapsaClientImplementation.h"
#include "games/capsa/ClientManager.h"
#include "games/tablecontroller/TableClientEntry.h"

namespace Nimbra::Capsa {
namespace {

/// Each kind of room is guarded by its own closed and promotion flags.
class CapsaViewerRequestQuickSeatController final : public ViewerRequestQuickSeatController {
public:
    using ViewerRequestQuickSeatController::ViewerRequestQuickSeatController;

private:
    std::optional<GameType> FlagsOf(GameType game) const override { return game; }
};

using CapsaClientEntry =
    TableController::TableClientEntry<ClientManager, CapsaClientImplementation, CapsaViewerRequestQuickSeatController>;

} // namespace

void AddScenes(SceneCatalogue& catalogue) {
    catalogue.Add<CapsaClientEntry>(SceneNames::Capsa, "Capsa/CapsaScene");
}

} // namespace Nimbra::Capsa
