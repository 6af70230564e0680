#pragma once

#include "framework/gameclient/Contracts.h"

#include <vector>

namespace Nimbra::Tarn::Networking::Client {
class ConnectionToServer;
}

namespace Nimbra::Tarn::GameClient {

/// A table scene's connection to its game server: the identity exchange, reconnection and the close.
class ConnectionToGameServer {
public:
    /// The welcome, once the game's client has had it. Not raised by a reconnection.
    Event<JoinedGameServerPacket> OnJoinedGameServer;
    /// The current peer was lost. The game's client hears of it first.
    Event<QString> OnDisconnected;

    ConnectionToGameServer(const IUid& uid, IGameClientImplementation& client, std::function<void()> returnToLobby);

    /// Connects and presents the room ticket. Any failure returns to the lobby.
    void Connect(Networking::Client::ConnectionToServer& connection, const QString& ip, std::uint16_t port);

    /// One attempt at the same address; `onFailed` runs only when the server answers `Failed`.
    /// Attempts may overlap: the first `Success` wins, and the others are closed and call nothing.
    void Reconnect(Networking::Client::ConnectionToServer& connection, const QString& reconnectionToken,
                   std::function<void()> onSuccess, std::function<void()> onFailed);

    void Disconnect(const QString& reason);

    Networking::IPeer* TestPeer() const { return _peer; }

private:
    struct Attempt {
        QString Token;
        std::function<void()> OnSuccess;
        std::function<void()> OnFailed;
        /// Expires when another attempt wins or the connection is closed for good.
        std::weak_ptr<void> Wanted;
    };

    void Identify(Networking::IPeer& peer, const GetGameClientUserInformationPacket& identity);
    void Validate(Networking::IPeer& peer, Networking::ResponseStatus status,
                  const Networking::IncommingMessage& response);
    void PresentToken(Networking::IPeer& peer, const Attempt& attempt);
    void Settle(Networking::IPeer& peer, Networking::ResponseStatus status, const Attempt& attempt);
    void AbandonAttempts();
    void WatchForLoss(Networking::IPeer& peer);

    const IUid& _uid;
    IGameClientImplementation& _client;
    std::function<void()> _returnToLobby;
    Logger::DebugLogger _logger{"ConnectionToGameServer"};
    QString _ip;
    std::uint16_t _port = 0;
    Networking::IPeer* _peer = nullptr;
    Scope _peerSubscription;
    /// The peers of the attempts that are waiting for their reply.
    std::vector<Networking::IPeer*> _candidates;
    Scope _attempts;
};

} // namespace Nimbra::Tarn::GameClient
