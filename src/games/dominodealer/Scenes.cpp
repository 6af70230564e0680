/*
 * Registers five banker-table scenes in the catalogue, all installed by one class and told apart
 * by their `BankerRoom` flags and by which of two scene layouts they name. The installer holds the
 * client, the table and the quick-seat controller as members, and its bind step introduces the
 * last two to each other.
 */
#include "games/dominodealer/Scenes.h"

#include "framework/SceneNames.h"
#include "framework/gameclient/GameClientEntry.h"
#include "framework/gameclient/ViewerRequestQuickSeatController.h"
#include "games/dominodealer/BankerTable.h"
#include "room/controls/TableControls.h"

namespace Nimbra::DominoDealer {
namespace {

/// The installer of a banker scene: the endpoint, the table component and the framework's quick seat.
class DominoDealerClientEntry final : public Tarn::GameClient::GameClientEntry {
public:
    DominoDealerClientEntry(const SceneContext& context, BankerRoom room)
        : GameClientEntry(context), _table(*this, GetPlatform(), _client, room), _isThreeCard(room.threeCard) {}

private:
    Tarn::GameClient::IGameClientImplementation& ClientImplementation() override { return _client; }
    // The table and the quick seat each need the other, so the links are made here, once both
    // members exist.
    void OnBind() override {
        _playNow.Construct(GameServer(), _table);
        _table.Construct(_playNow);
        _table.Tutorial().Construct(GetPlatform().WebView);
        _table.Tutorial().content = _isThreeCard ? "#threecardpoker-content" : "#ceme-content";
    }

    // Must stay above `_table`: members are built in this order, and the table's base constructor
    // already subscribes to the client's events.
    DominoClient _client;
    DominoGameClientDominoDealer _table;
    ViewerRequestQuickSeatController _playNow{*this, "playNow"};
    bool _isThreeCard;
};

} // namespace

void AddScenes(SceneCatalogue& catalogue) {
    catalogue.Add<DominoDealerClientEntry>(SceneNames::DominoDealer, "DominoDealer/DominoDealer", BankerRoom{});
    catalogue.Add<DominoDealerClientEntry>(SceneNames::Ceme, "DominoDealer/DominoDealer", BankerRoom{.ceme = true});
    catalogue.Add<DominoDealerClientEntry>(SceneNames::CemeAdu, "DominoDealer/DominoDealer", BankerRoom{.adu = true});
    catalogue.Add<DominoDealerClientEntry>(SceneNames::ThreeCardPokerDealer, "DominoDealer/ThreeCardPoker",
                                           BankerRoom{.ceme = true, .threeCard = true});
    catalogue.Add<DominoDealerClientEntry>(SceneNames::ThreeCardPokerPlayer, "DominoDealer/ThreeCardPoker",
                                           BankerRoom{.adu = true, .threeCard = true});
}

} // namespace Nimbra::DominoDealer
