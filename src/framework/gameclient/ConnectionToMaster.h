#pragma once

#include "framework/gameclient/ConnectionToGameServer.h"

namespace Nimbra::Tarn::GameClient {

/// A table scene's short visit to the master, which names the port of the game server that holds the room.
class ConnectionToMaster {
public:
    ConnectionToMaster(Networking::Client::ConnectionToServer& connectionToServer, ConnectionToGameServer& gameServer,
                       const IUid& uid, std::function<void()> returnToLobby);

    /// Asks for the address, then starts the game server's handshake on the given connection.
    /// Any failure returns to the lobby.
    void Connect(Networking::Client::ConnectionToServer& connectionToServerForGameServer);

private:
    void RequestAddress(Networking::IPeer& peer, Networking::Client::ConnectionToServer& next);
    void Fail(const QString& message);

    Networking::Client::ConnectionToServer& _connectionToServer;
    ConnectionToGameServer& _gameServer;
    const IUid& _uid;
    std::function<void()> _returnToLobby;
    Logger::DebugLogger _logger{"ConnectionToMaster"};
};

} // namespace Nimbra::Tarn::GameClient
