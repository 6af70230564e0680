/*
 * Declares the lobby scene as one object that owns its network, session and controllers as
 * members. Members are built in the order of declaration and destroyed in reverse, and many take
 * references to earlier ones, so the order below is part of the design. InstallBindings then
 * connects them, OnStart asks for the user's identity, and OnDestroy ends the session.
 */
#pragma once

#include "engine/scene/Installer.h"
#include "framework/connection/SceneNetwork.h"
#include "lobby/join/SitInDialogController.h"
#include "lobby/pages/LobbyMenu.h"
#include "lobby/pages/TopBarBrowserCallback.h"
#include "lobby/pages/WebsiteView.h"
#include "lobby/rooms/RoomListControls.h"
#include "lobby/session/AccountViews.h"
#include "lobby/session/ConnectionToMaster.h"

namespace Nimbra::MainClient {

/// The lobby scene. Each visit has a master connection and a session of its own.
class MainClientEntry : public Installer {
public:
    using Installer::Installer;
    void InstallBindings() override;

private:
    void OnStart() override { _identity.RetrieveUserIdenity(); }
    // This runs while the members still exist; their destructors come later.
    void OnDestroy() override { _session.Disconnect("MainClientEntry destroyed"); }

    // Stays first, because the initialisers below read its services.
    Platform& _platform = GetPlatform();
    Tarn::Networking::Client::SceneNetwork _network{_platform.Clock, _platform.Sockets};
    GeneralDialogController _generalDialog{*this, "generalDialog"};
    // Declared after the dialog it reports through, and before the connection, join module and
    // browser callback that refer to it.
    UserSession _session{_generalDialog, _platform.Scenes};
    NotBrowserUserIdentityGetter _identity;
    // Needs _network, _identity and _session to exist already, and is destroyed before them.
    ConnectionToMaster _master{_network.NewConnection(), _identity, _session, _platform.Scenes, _platform.Toast};
    MergedJoinRoomModule _joinRoomModule{_session, _generalDialog, Node(*this, "Dialog_JoiningRoom"), _platform.Scenes,
                                         _platform.Toast};
    WebsiteView _website{_platform.WebView, _platform.Device};
    TopBarBrowserCallback _browser{_session, _identity, _platform.Device, _platform.Scenes};

    RoomScrollerController2 _rooms{*this, "."};
    Admin::TopBarGamesViewController _gameTabs{*this, "gameTabs"};
    RefreshButtonController _refresh{*this, "Button_Refresh"};
    PlayNowButtonController _playNow{*this, "playNow"};
    SitInDialogController _sitInDialog{*this, "."};
    UserAccountView _account{*this, "."};
    ProgressiveJackpotController _jackpot{*this, "ProgressiveJPUI"};
    DisconnectedDialogController _disconnectedDialog{*this, "DisconnectedDialog"};
    BackButtonController _backButton{*this, "backButton"};
    LogoImage _title{*this, "title"};
    LobbyMenu _menu{*this, "."};
    CasualImageChanger _wall{*this, "wall", {"rooms/midnight", "rooms/forest", "rooms/wine"}};
    EnableObjectOnCasual _playForFunBadge{*this, "playForFunBadge"};
};

} // namespace Nimbra::MainClient
