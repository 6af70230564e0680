/*
 * Builds a table scene's connections when the scene is bound and drives them until it ends.
 * Outside development the way leads through the master to the game server; in development it goes
 * straight to a local server, with no handling of losses. A loss while `reconnectable` is set
 * starts a loop of attempts, and the first success or failure reported back ends it.
 * `InstallBindings` must come first, because the later steps use `_connections`.
 */
#include "framework/gameclient/GameClientEntry.h"

#include "engine/core/Log.h"
#include "framework/connection/SceneNetwork.h"
#include "framework/gameclient/ConnectionToMaster.h"
#include "framework/gameclient/Development.h"

namespace Nimbra::Tarn::GameClient {
namespace {

using GameDevelopment::DevelopmentSceneLoader;

constexpr Seconds ReconnectionInterval = 0.5s;

std::unique_ptr<IUid> TicketSource() {
    if (GameClientEntry::DevelopmentMode())
        return std::make_unique<GameDevelopment::UidFromDevelopmentContext>();
    return std::make_unique<UidFromLobby>();
}

} // namespace

// The order of the members matters: `GameServer` is built from `*Uid`, and `Master` from the three
// before it. They are destroyed in reverse, so each goes before what it refers to.
struct GameClientEntry::Connections {
    Connections(Platform& platform, IGameClientImplementation& client, const std::function<void()>& returnToLobby)
        : Network(platform.Clock, platform.Sockets), GameServer(*Uid, client, returnToLobby) {
        // In development the table is reached directly.
        if (!DevelopmentMode())
            Master.emplace(Network.NewConnection(), GameServer, *Uid, returnToLobby);
    }

    Networking::Client::SceneNetwork Network;
    std::unique_ptr<IUid> Uid = TicketSource();
    ConnectionToGameServer GameServer;
    std::optional<ConnectionToMaster> Master;
};

GameClientEntry::GameClientEntry(const SceneContext& context) : Installer(context) {}

// Defined here because `Connections` is only declared in the header, and `unique_ptr` needs the
// complete type to delete it.
GameClientEntry::~GameClientEntry() = default;

bool GameClientEntry::DevelopmentMode() {
    return DevelopmentSceneLoader::DevelopmentMode;
}

void GameClientEntry::InstallBindings() {
    IScenes& scenes = GetPlatform().Scenes;
    const auto returnToLobby = [&scenes] { scenes.LoadInBackground(SceneNames::Lobby); };
    // `ClientImplementation` is virtual and belongs to the derived installer, so it is called here
    // and not in the base constructor.
    _connections = std::make_unique<Connections>(GetPlatform(), ClientImplementation(), returnToLobby);
    scenes.OnAppQuit.Subscribe(*this, [this] { _connections->Network.AppEvents.OnAppQuit.Raise(); });
    // Comes last, so that the game's objects can already be given `GameServer()` and `Runner()`.
    OnBind();
}

ConnectionToGameServer& GameClientEntry::GameServer() const {
    return _connections->GameServer;
}

UpdateRunner& GameClientEntry::Runner() const {
    return _connections->Network.Runner;
}

void GameClientEntry::OnStart() {
    OnResolve();
    auto& connection = _connections->Network.NewConnection();
    // As the scene was bound, whatever the harness has done since.
    if (!_connections->Master) {
        GameServer().Connect(connection, "127.0.0.1", DevelopmentSceneLoader::DevelopmentPort);
        return;
    }

    // The flag is static and outlives a scene, so a value left by the previous table must not
    // carry over into this one.
    reconnectable = false;
    _connections->Master->Connect(connection);
    // Keeps the token that every later attempt presents.
    GameServer().OnJoinedGameServer.Subscribe(
        *this, [this](const JoinedGameServerPacket& welcome) { _reconnectionToken = welcome.ReconnectionToken; });
    GameServer().OnDisconnected.Subscribe(*this, &GameClientEntry::HandleLoss);
    _reconnectFailedButton.OnClick.Subscribe(*this, [this] { GetPlatform().Scenes.Load(LobbySceneName); });
}

// A standard exception from the close is logged and goes no further, so it cannot break into the
// ending of the scene.
void GameClientEntry::OnDestroy() {
    try {
        GameServer().Disconnect("GameClientEntry destroyed");
    } catch (const std::exception& error) {
        Log::Line("Disconnecting from the game server failed as the scene ended: " + QString::fromUtf8(error.what()));
    }
}

// Without `reconnectable` a loss starts no attempts and shows no dialog here.
void GameClientEntry::HandleLoss() {
    if (!reconnectable)
        return;
    _reconnectingDialog.Show();
    _reconnectionLoops.Add(Reconnect());
}

/// Does not wait for an attempt to finish, so that one which hangs holds nothing up.
Routine GameClientEntry::Reconnect() {
    // The loop has no exit of its own; `EndReconnection` stops it from outside.
    while (true) {
        // The wait comes before the attempt, so after a loss at 0 s the attempts start at about
        // 0.5 s, 1 s, 1.5 s and so on.
        co_await WaitRealtime(ReconnectionInterval);
        const auto onSuccess = [this] { EndReconnection(true); };
        const auto onFailed = [this] { EndReconnection(false); };
        // Each attempt gets a new connection, since an earlier one may still be waiting for its
        // reply.
        GameServer().Reconnect(_connections->Network.NewConnection(), _reconnectionToken, onSuccess, onFailed);
    }
}

// Stops the loop first, so that no further attempt starts once the outcome is known. A success
// also hides the failure dialog.
void GameClientEntry::EndReconnection(bool hasSucceeded) {
    _reconnectionLoops.StopAll();
    _reconnectingDialog.Hide();
    _reconnectFailedDialog.SetShown(!hasSucceeded);
    if (!hasSucceeded)
        reconnectable = false;
}

// Does nothing if `Enable` was cleared or `Construct` was never called.
void DisconnectFromGameServerOnSceneUnload::OnDestroy() {
    if (Enable && _gameServer)
        _gameServer->Disconnect("Scene Unload");
}

} // namespace Nimbra::Tarn::GameClient
