/*
 * Registers the QiuQiu scene in the catalogue and, when the scene is bound, connects its table to
 * the quick seat and the web tutorial.
 */
#include "games/domino/Scenes.h"

#include "framework/SceneNames.h"
#include "framework/gameclient/GameClientEntry.h"
#include "framework/gameclient/ViewerRequestQuickSeatController.h"
#include "games/domino/DominoGameClient.h"
#include "room/controls/TableControls.h"

namespace Nimbra::DominoPlayer {
namespace {

/// The installer of the QiuQiu scene: the endpoint, the table component and the framework's quick seat.
class DominoPlayerClientEntry final : public Tarn::GameClient::GameClientEntry {
public:
    using GameClientEntry::GameClientEntry;

private:
    Tarn::GameClient::IGameClientImplementation& ClientImplementation() override { return _client; }
    void OnBind() override {
        _playNow.Construct(GameServer(), _table);
        _table.Tutorial().Construct(GetPlatform().WebView);
        _table.Tutorial().content = "#domino-content";
    }

    // Must stay above the table, which is constructed with a reference to it: members are built in
    // the order of declaration and destroyed in reverse, so the client outlives the table that
    // uses it.
    DominoClient _client;
    DominoGameClient _table{*this, GetPlatform(), _client};
    ViewerRequestQuickSeatController _playNow{*this, "playNow"};
};

} // namespace

void AddScenes(SceneCatalogue& catalogue) {
    catalogue.Add<DominoPlayerClientEntry>(SceneNames::DominoPlayer, "Domino/DominoPlayer");
}

} // namespace Nimbra::DominoPlayer
