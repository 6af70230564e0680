/*
 * Carries a peer's frames over a `ClientSocket`. `Open` starts the attempt; its callbacks queue
 * closes and messages, and `OnUpdate` raises them as events in the runner's pass, so subscribers
 * run there and not inside a socket handler. When the socket opens, `HandleOpen` creates the peer
 * before it calls the caller's handler, and what is sent in the first moments is held and then
 * flushed. The two subclasses supply the address and the handlers, and one of them also keeps a
 * chain of pings going.
 */
#include "framework/connection/ConnectionToServer.h"

#include "engine/core/Log.h"
#include "framework/packets/OpCodes.h"

namespace Nimbra::Tarn::Networking::Client {
namespace {

/// The frames sent this soon after the socket opens leave together when the time is up.
constexpr Seconds InitialHold = 0.2s;
/// Counted from each reply.
constexpr Seconds PingInterval = 1s;

template <class Item>
Item TakeFirst(std::deque<Item>& queue) {
    // Taken out of the queue before the caller passes it on, so a handler that throws does not
    // leave the same item to be delivered again.
    Item first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

SocketConnection::SocketConnection(Peer::Factory& peerFactory, ClientSocket::Factory& socketFactory,
                                   IUpdateRunner& updateRunner)
    : Actor(updateRunner.GetClock()), _peerFactory(peerFactory), _socketFactory(socketFactory),
      _updateRunner(updateRunner) {
    updateRunner.AddListener(*this);
}

void SocketConnection::SendData(const QByteArray& data) {
    if (_pauseSendingData)
        return;
    if (!IsConnected())
        _logger.Warn("You're sending data while websocket is no longer connected!");
    else if (_initialDelayedSendingMessages)
        _initialDelayedSendingMessages->push_back(data);
    else
        _pauseSendingData = !_clientSocket->Send(data);
}

void SocketConnection::Disconnect(const QString& reason) {
    if (_clientSocket)
        _clientSocket->Disconnect(reason);
}

QUrl SocketConnection::Address(const QString& host, std::uint16_t port, bool secure, const QString& path) {
    QUrl url;
    url.setScheme(secure ? "wss" : "ws");
    url.setHost(host);
    url.setPort(port);
    url.setPath(path);
    return url;
}

void SocketConnection::Open(Attempt attempt) {
    _clientSocket = _socketFactory.Create(attempt.Url);
    _logger.LogPrefix = QStringLiteral("%1 (%2)").arg(attempt.Name).arg(_clientSocket->Id());
    ClientSocket::Callbacks callbacks{
        .OnConnected = [this, onConnected = attempt.OnConnected](Seconds) { HandleOpen(onConnected); },
        .OnTimedOut = attempt.OnTimeOut,
        .OnFailed = attempt.OnTimeOut,
        .OnClosed =
            [this, onSocketClosed = attempt.OnSocketClosed](const QString& reason) {
                if (onSocketClosed)
                    onSocketClosed();
                _closeReasons.push_back(reason);
            },
        .OnReceived =
            [this](const QByteArray& data) {
                _receivedDataQueue.push_back(data);
                GetClock().RequestStep();
            },
    };
    _clientSocket->Connect(attempt.TimeOut, std::move(callbacks));
}

void SocketConnection::OnUpdate() {
    // Qualified because the member function `OnUpdate` hides the event of the same name.
    IWebSocketConnection::OnUpdate.Raise();
    while (!_closeReasons.empty()) {
        Log::Line("Connection closed.");
        OnDisconnected.Raise(TakeFirst(_closeReasons));
        // Asked for during the runner's own pass, so the runner drops it and this connection goes
        // on being updated.
        _updateRunner.RemoveListener(*this);
    }
    // What a server sends the moment it accepts waits here until there is a peer to read it.
    while (_peer && !_receivedDataQueue.empty())
        OnDataReceived.Raise(TakeFirst(_receivedDataQueue));
}

void SocketConnection::HandleOpen(const std::function<void(IPeer&)>& onConnected) {
    _peer = _peerFactory.Create(*this, {});
    // Started before `onConnected`, but it suspends at its wait, so what `onConnected` sends still
    // joins the held frames.
    SendInitialDelayedMessage();
    if (onConnected)
        onConnected(*_peer);
}

Routine SocketConnection::SendInitialDelayedMessage() {
    co_await WaitRealtime(InitialHold);
    if (!IsConnected())
        co_return;
    // The optional must be empty before the loop, or `SendData` would hold each frame again
    // instead of sending it. If the socket refuses the second of three frames, `SendData` drops
    // the third.
    const auto held = std::exchange(_initialDelayedSendingMessages, std::nullopt);
    for (const QByteArray& frame : *held)
        SendData(frame);
}

void ConnectionToServer::Connect(const QString& serverIp, std::uint16_t serverPort, Seconds timeOut,
                                 std::function<void(IPeer&)> onConnected, std::function<void()> onTimeOut,
                                 bool secure) {
    auto greetAndPing = [this, onConnected = std::move(onConnected)](IPeer& peer) {
        if (onConnected)
            onConnected(peer);
        // Comes after the handler, so that a greeting sent there goes out ahead of the first ping.
        Ping(peer);
    };
    Open({"ConnectionToServer", Address(serverIp, serverPort, secure, "/w"), timeOut, std::move(greetAndPing),
          std::move(onTimeOut)});
}

/// Any outcome but `Success` ends the pings for good.
void ConnectionToServer::Ping(IPeer& peer) {
    // The next ping waits for this one's reply, so two are never in flight: with a reply after 0.3
    // s, pings go about 1.3 s apart.
    peer.SendMessage(GameClientToGameServer::Ping, {}, [this, &peer](ResponseStatus status, const IncommingMessage&) {
        if (status == ResponseStatus::Success)
            PingLater(&peer);
    });
}

Routine ConnectionToServer::PingLater(IPeer* peer) {
    co_await WaitRealtime(PingInterval);
    Ping(*peer);
}

void ConnectionToNodeServer::Connect(const QString& serverIp, std::uint16_t serverPort, Seconds timeOut,
                                     std::function<void(IPeer&)> onConnected, std::function<void()> onTimeOut,
                                     std::function<void()> onDisconnected, bool secure) {
    // The last handler fills `OnSocketClosed`, so it runs from the socket's callback and not from
    // the queue that `OnUpdate` empties.
    Open({"ConnectionToNodeServer", Address(serverIp, serverPort, secure), timeOut, std::move(onConnected),
          std::move(onTimeOut), std::move(onDisconnected)});
}

} // namespace Nimbra::Tarn::Networking::Client
