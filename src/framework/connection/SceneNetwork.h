#pragma once

#include "framework/connection/ConnectionToServer.h"

namespace Nimbra::Tarn::Networking::Client {

/// What the connections of one scene share, and their owner. The lobby's and each table's installer hold one, and
/// pass the app's quitting on to `AppEvents`. When it goes, every socket closes and no callback runs again.
class SceneNetwork {
public:
    UpdateRunner Runner;
    AppEventListener AppEvents;

    SceneNetwork(Clock& clock, IWebSocketFactory& webSockets) : Runner(clock), _socketFactory(clock, webSockets) {}

    /// A connection for one attempt. It and its peer live as long as the scene.
    template <class Connection = ConnectionToServer>
    Connection& NewConnection() {
        auto connection = std::make_unique<Connection>(_peerFactory, _socketFactory, Runner);
        return static_cast<Connection&>(*_connections.emplace_back(std::move(connection)));
    }

private:
    Peer::Factory _peerFactory{Runner, AppEvents};
    ClientSocket::Factory _socketFactory;
    std::vector<std::unique_ptr<SocketConnection>> _connections;
};

} // namespace Nimbra::Tarn::Networking::Client
