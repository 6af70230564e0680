/*
 * Listens on a loopback address, turns each TCP connection into a WebSocket and wraps it in a
 * Link. Bytes go from the socket to the link's peer, whose messages reach Receive; pings are
 * answered there and the rest is raised as OnMessage. When a socket disconnects, its link reports
 * how it parted and is then removed from the server's list, which owns it.
 */
#include "standin/core/FrameServer.h"

#include "engine/core/Log.h"
#include "framework/packets/OpCodes.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

namespace Nimbra::StandIn {
namespace {

/// No client has anything this long to say.
constexpr qsizetype MaxMessageBytes = 1024 * 1024;

} // namespace

/// The server's end of one client's socket.
class FrameServer::Link final : public Tarn::Networking::IWebSocketConnection, public QObject {
public:
    Link(FrameServer& server, std::unique_ptr<QWebSocket> socket)
        : _server(server), _socket(std::move(socket)), _peer(server._peerFactory.Create(*this, {})) {
        _socket->setMaxAllowedIncomingMessageSize(MaxMessageBytes);
        _peer->OnMessageReceived.Subscribe(_scope, [&server](const auto& message) { server.Receive(message); });
        server._runner.GetClock().OnUpdate.Subscribe(_scope, [this] { Log::Catching([this] { OnUpdate.Raise(); }); });

        // Queued, so the data is handled from the event loop and not inside the socket's own
        // signal. The disconnect below is queued to the same object, so messages that came in
        // before it are still handled first.
        const auto receive = [this](const QByteArray& data) { Log::Catching([&] { OnDataReceived.Raise(data); }); };
        connect(_socket.get(), &QWebSocket::binaryMessageReceived, this, receive, Qt::QueuedConnection);
        // Direct, unlike its neighbours: NoteGoodbye must see the state the socket has while the
        // signal is being sent.
        connect(_socket.get(), &QWebSocket::aboutToClose, this, [this] { NoteGoodbye(); });
        // Queued, because Part destroys this link and its socket, and because CutConnections and
        // SendRaw walk the list of links while a socket may drop.
        connect(_socket.get(), &QWebSocket::disconnected, this, &Link::Part, Qt::QueuedConnection);
    }

    // Destroying an open socket can still send signals, which must not reach a link that is half
    // gone.
    ~Link() override { _socket->disconnect(this); }

    IPeer& Peer() { return *_peer; }

    bool IsConnected() const override { return _socket->state() == QAbstractSocket::ConnectedState; }

    void SendData(const QByteArray& data) override {
        if (!IsConnected())
            return;
        // Counted only once the data is sure to be handed to the socket; a send on a closed
        // connection is dropped without a trace.
        ++_server._activity;
        _socket->sendBinaryMessage(data);
        _socket->flush();
    }

    void Disconnect(const QString&) override {
        ++_server._activity;
        _socket->close();
    }

    void Cut() {
        ++_server._activity;
        // Set before the abort, so that a signal sent during it is not taken for a goodbye.
        _isCut = true;
        _socket->abort();
    }

private:
    /// Qt closes an open socket when this side asks it to, and when the client's closing frame arrives.
    void NoteGoodbye() {
        // Without this a connection counts as Lost, the initial value. Only a close that begins on
        // a connected, uncut socket makes it Closed.
        if (!_isCut && IsConnected())
            _parting = Parting::Closed;
    }

    void Part() {
        Log::Catching([this] { OnDisconnected.Raise("^disconnected_from_server"); });
        // Must stay the last statement, as it destroys this link.
        _server.Remove(*this, _parting);
    }

    FrameServer& _server;
    std::unique_ptr<QWebSocket> _socket;
    std::unique_ptr<Tarn::Networking::Peer> _peer;
    Parting _parting = Parting::Lost;
    bool _isCut = false;
    // Declared last and so destroyed first, before the peer and the socket that the subscribed
    // callbacks lead to.
    Scope _scope;
};

FrameServer::FrameServer(Clock& clock, const QString& address, std::uint16_t port)
    : _runner(clock), _listener(std::make_unique<QTcpServer>()),
      _upgrader(std::make_unique<QWebSocketServer>(QString(), QWebSocketServer::NonSecureMode)) {
    const QHostAddress host(address);
    // Text that is no IP address, a host name for instance, gives a null address and is refused
    // here too.
    if (!host.isLoopback())
        throw std::invalid_argument("Not a loopback address: " + address.toStdString());
    if (!_listener->listen(host, port)) {
        const auto complaint = QStringLiteral("Cannot listen on %1:%2: %3").arg(address).arg(port);
        throw std::runtime_error(complaint.arg(_listener->errorString()).toStdString());
    }

    // The connections are accepted here because only here can their small messages be freed from being held back.
    QObject::connect(_listener.get(), &QTcpServer::newConnection, _upgrader.get(), [this] {
        while (QTcpSocket* socket = _listener->nextPendingConnection()) {
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            _upgrader->handleConnection(socket);
        }
    });
    // The upgrader is the context object of both connections, so neither callback can run once it
    // is gone. The loop takes every socket that is waiting, as one signal may find several.
    QObject::connect(_upgrader.get(), &QWebSocketServer::newConnection, _upgrader.get(), [this] {
        while (QWebSocket* socket = _upgrader->nextPendingConnection())
            Accept(std::unique_ptr<QWebSocket>(socket));
    });
}

FrameServer::~FrameServer() = default;

// The port really in use, which matters when 0 was asked for and the system chose one.
std::uint16_t FrameServer::Port() const {
    return _listener->serverPort();
}

void FrameServer::CutConnections() {
    for (const auto& link : _links)
        link->Cut();
}

void FrameServer::SendRaw(const QByteArray& bytes) {
    for (const auto& link : _links)
        link->SendData(bytes);
}

void FrameServer::Accept(std::unique_ptr<QWebSocket> socket) {
    _links.push_back(std::make_unique<Link>(*this, std::move(socket)));
}

void FrameServer::Receive(const IncommingMessage& message) {
    if (message.Op<GameClientToGameServer>() == GameClientToGameServer::Ping)
        message.Respond(ResponseStatus::Success);
    else
        OnMessage.Raise(message);
}

void FrameServer::Remove(Link& link, Parting parting) {
    // Raised before the link is erased, because the peer handed out belongs to it. A handler must
    // not keep that pointer.
    Log::Catching([&] { OnParted.Raise(&link.Peer(), parting); });
    std::erase_if(_links, [&](const auto& candidate) { return candidate.get() == &link; });
}

} // namespace Nimbra::StandIn
