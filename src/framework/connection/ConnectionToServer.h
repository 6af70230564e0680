#pragma once

#include "framework/connection/ClientSocket.h"
#include "framework/connection/UpdateRunner.h"
#include "framework/net/Peer.h"

#include <deque>

namespace Nimbra::Tarn::Networking::Client {

/// The transport under a peer. It makes the peer when its socket opens, holds the first frames back for a moment, and
/// hands over what the socket delivers once a frame: first the closes, then the messages. It connects only once.
class SocketConnection : public IWebSocketConnection, public Actor, private IUpdatable {
public:
    /// Registers with the runner for the rest of the scene.
    SocketConnection(Peer::Factory& peerFactory, ClientSocket::Factory& socketFactory, IUpdateRunner& updateRunner);

    bool IsConnected() const final { return _clientSocket && _clientSocket->IsConnected(); }
    void SendData(const QByteArray& data) final;
    void Disconnect(const QString& reason) final;

protected:
    struct Attempt {
        /// What the log calls this connection.
        QString Name;
        QUrl Url;
        Seconds TimeOut;
        std::function<void(IPeer&)> OnConnected;
        std::function<void()> OnTimeOut;
        std::function<void()> OnSocketClosed;
    };

    static QUrl Address(const QString& host, std::uint16_t port, bool secure, const QString& path = {});
    void Open(Attempt attempt);

private:
    void OnUpdate() final;
    void HandleOpen(const std::function<void(IPeer&)>& onConnected);
    Routine SendInitialDelayedMessage();

    Peer::Factory& _peerFactory;
    ClientSocket::Factory& _socketFactory;
    IUpdateRunner& _updateRunner;
    Logger::DebugLogger _logger;
    std::deque<QByteArray> _receivedDataQueue;
    std::deque<QString> _closeReasons;
    /// Gone once it has been flushed.
    std::optional<std::vector<QByteArray>> _initialDelayedSendingMessages{std::in_place};
    /// Set for good when the socket refuses a frame, so that no later frame leaves without it.
    bool _pauseSendingData = false;
    std::unique_ptr<Peer> _peer;
    std::unique_ptr<ClientSocket> _clientSocket;
};

/// A connection to the master or to a game server, kept alive by pings.
class ConnectionToServer final : public SocketConnection {
public:
    using SocketConnection::SocketConnection;

    /// Calls exactly one of the two handlers: `onTimeOut` also when the connection is refused or fails before it opens.
    /// The peer lives as long as this connection.
    void Connect(const QString& serverIp, std::uint16_t serverPort, Seconds timeOut,
                 std::function<void(IPeer&)> onConnected, std::function<void()> onTimeOut, bool secure);

private:
    void Ping(IPeer& peer);
    Routine PingLater(IPeer* peer);
};

/// A connection to a server at a bare host and port, with no pings.
class ConnectionToNodeServer final : public SocketConnection {
public:
    using SocketConnection::SocketConnection;

    /// `onDisconnected` is called as soon as the socket reports a close, before the peer hears of it.
    void Connect(const QString& serverIp, std::uint16_t serverPort, Seconds timeOut,
                 std::function<void(IPeer&)> onConnected, std::function<void()> onTimeOut,
                 std::function<void()> onDisconnected, bool secure);
};

} // namespace Nimbra::Tarn::Networking::Client
