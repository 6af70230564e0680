#pragma once

#include "engine/scene/Installer.h"
#include "engine/widgets/Controls.h"
#include "framework/SceneNames.h"
#include "framework/gameclient/ConnectionToGameServer.h"

namespace Nimbra {
class UpdateRunner;
}

namespace Nimbra::Tarn::GameClient {

/// The base of every table's installer. When the scene starts it takes the player to the table through the master's
/// and the game server's handshakes; it reconnects in mid-round, and closes the connection when the scene ends.
/// The scene's QML must hold a `ReconnectionDialogs {}`.
///
///     class PokerClientEntry : public GameClientEntry {
///     public:
///         using GameClientEntry::GameClientEntry;
///
///     private:
///         IGameClientImplementation& ClientImplementation() override { return _client; }
///         void OnBind() override {
///             _seats.Construct(_client);
///             _quickSeat.Construct(GameServer(), _sitInDialog);
///         }
///
///         PokerClient _client;
///         SeatController _seats{*this, "seats"};
///         ...
class GameClientEntry : public Installer {
public:
    /// Set by the game while a round with the player in it is under way. A connection lost meanwhile is reconnected,
    /// and not reported to the game. It is cleared when a scene starts and when a reconnection ends, either way.
    static inline bool reconnectable = false;

    /// Where the button of the reconnect-failed dialog leads.
    QString LobbySceneName = SceneNames::Lobby;

    explicit GameClientEntry(const SceneContext& context);
    ~GameClientEntry() override;

    static bool DevelopmentMode();

    void InstallBindings() final;

    /// From `OnBind` on.
    ConnectionToGameServer& GameServer() const;
    UpdateRunner& Runner() const;

protected:
    virtual IGameClientImplementation& ClientImplementation() = 0;
    /// Calls the `Construct` of the game's objects.
    virtual void OnBind() {}
    /// The scene is starting, and nothing has been sent yet.
    virtual void OnResolve() {}

private:
    struct Connections;

    void OnStart() final;
    void OnDestroy() final;
    void HandleLoss();
    Routine Reconnect();
    void EndReconnection(bool hasSucceeded);

    Node _reconnectingDialog{*this, "reconnectingDialog"};
    Node _reconnectFailedDialog{*this, "reconnectFailedDialog"};
    Button _reconnectFailedButton{_reconnectFailedDialog, "reconnectFailedButton"};
    std::unique_ptr<Connections> _connections;
    /// From the scene's welcome; reconnections do not replace it.
    QString _reconnectionToken;
    TaskGroup _reconnectionLoops;
};

/// Closes the game-server connection with the reason "Scene Unload" when its scene ends.
class DisconnectFromGameServerOnSceneUnload : public Component {
public:
    using Component::Component;

    bool Enable = true;

    void Construct(ConnectionToGameServer& gameServer) { _gameServer = &gameServer; }

private:
    void OnDestroy() override;

    ConnectionToGameServer* _gameServer = nullptr;
};

} // namespace Nimbra::Tarn::GameClient
