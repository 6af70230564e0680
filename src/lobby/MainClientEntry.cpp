/*
 * Wires up the lobby scene: it hands the session, the room list and the platform services to the
 * controllers that need them. The chosen game drives two listeners, the title logo and the early
 * loading of that game's table scene.
 */
#include "lobby/MainClientEntry.h"

#include "lobby/Games.h"
#include "lobby/session/SessionEndChecker.h"

namespace Nimbra::MainClient {

void MainClientEntry::InstallBindings() {
    // The flag is static and outlives the scene, so it is cleared for this visit.
    ConnectionToMaster::initialized = false;
    _platform.Scenes.OnAppQuit.Subscribe(*this, [this] { _network.AppEvents.OnAppQuit.Raise(); });
    SessionEndChecker::CreateOnce(_platform).SetSession(_session);

    // Order matters: _rooms comes before the controls that are given it, _sitInDialog before
    // _playNow, and _account before _menu.
    _identity.Construct();
    _rooms.Construct(_session, _joinRoomModule);
    _gameTabs.Construct(_rooms, SceneParams::GameType);
    _refresh.Construct(_session, _rooms);
    _sitInDialog.Construct(_session, _joinRoomModule);
    _playNow.Construct(_sitInDialog, _rooms);
    _account.Construct(_session, _platform.Http);
    _jackpot.Construct(_session, _platform.Random);
    _disconnectedDialog.Construct(_session, _platform.Scenes);
    _backButton.Construct(_platform.Scenes);
    _menu.Construct(_website, _browser, _account);
    _rooms.CurrentGameType().SubscribeToChanges(_title, &LogoImage::ShowGame);
    // The player is choosing one of this game's rooms, so its table is read while the room list is looked at.
    _rooms.CurrentGameType().Subscribe(*this, [&scenes = _platform.Scenes](GameType game) {
        if (const GameInfo* info = FindGame(game))
            scenes.Prepare(info->SceneName());
    });
}

} // namespace Nimbra::MainClient
