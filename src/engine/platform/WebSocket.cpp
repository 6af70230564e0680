#include "engine/platform/WebSocket.h"

#include "engine/core/Log.h"

#include <QCoreApplication>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#include <chrono>

namespace Nimbra {
namespace {

/// How long a discarded socket may take to hand its last bytes to the network.
constexpr std::chrono::seconds LingerTime{5};

QSslConfiguration Tls12Only() {
    auto configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_2);
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return configuration;
}

/// Qt calls it an error when the other end or the network goes away; to the client that is a plain close.
bool IsLostConnection(QAbstractSocket::SocketError error) {
    return error == QAbstractSocket::RemoteHostClosedError || error == QAbstractSocket::NetworkError;
}

class QtWebSocket final : public IWebSocket, public QObject {
public:
    QtWebSocket(const QUrl& url, WebSocketHandlers handlers)
        : _handlers(std::make_shared<WebSocketHandlers>(std::move(handlers))) {
        _socket->setMaxAllowedIncomingFrameSize(MaxWebSocketMessageBytes);
        _socket->setMaxAllowedIncomingMessageSize(MaxWebSocketMessageBytes);
        if (url.scheme() == u"wss")
            _socket->setSslConfiguration(Tls12Only());

        QWebSocket* socket = _socket.get();
        connect(socket, &QWebSocket::connected, this, &QtWebSocket::OnConnected);
        connect(socket, &QWebSocket::binaryMessageReceived, this,
                [this](const QByteArray& data) { Report(&WebSocketHandlers::Received, data); });
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this](const QString& text) { Report(&WebSocketHandlers::Received, text.toUtf8()); });
        connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, &QtWebSocket::OnError);
        connect(socket, &QWebSocket::disconnected, this, &QtWebSocket::OnDisconnected);
        _socket->open(url);
    }

    ~QtWebSocket() override {
        _socket->disconnect(this);
        Close();
        // The application owns the socket from here, so that it can finish writing.
        QWebSocket* socket = _socket.release();
        socket->setParent(QCoreApplication::instance());
        if (socket->bytesToWrite() == 0)
            socket->deleteLater();
        else
            QTimer::singleShot(LingerTime, socket, &QObject::deleteLater);
    }

    bool Send(const QByteArray& data) override {
        if (!IsOpen() || _socket->sendBinaryMessage(data) != data.size())
            return false;
        _socket->flush();
        return true;
    }

    void Close() override {
        if (IsOpen()) {
            _socket->close();
        } else if (_socket->state() != QAbstractSocket::ClosingState) {
            _socket->abort();
            OnDisconnected();
        }
    }

private:
    bool IsOpen() const { return !_closed && _socket->state() == QAbstractSocket::ConnectedState; }

    void OnConnected() {
        // Messages are small and somebody is waiting for each, so none is held back to fill a segment.
        if (auto* transport = _socket->findChild<QTcpSocket*>())
            transport->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        _opened = true;
        Report(&WebSocketHandlers::Opened);
    }

    void OnError(QAbstractSocket::SocketError error) {
        if (_opened && IsLostConnection(error))
            return;
        Report(&WebSocketHandlers::Failed, _socket->errorString());
        OnDisconnected();
        QMetaObject::invokeMethod(_socket.get(), &QWebSocket::abort, Qt::QueuedConnection);
    }

    void OnDisconnected() {
        const QString reason = _opened ? _socket->closeReason() : _socket->errorString();
        Report(&WebSocketHandlers::Closed, static_cast<int>(_socket->closeCode()), reason);
        _closed = true;
    }

    /// Calls a handler from the event loop, in order, with none of the socket's own code on the stack.
    void Report(auto handler, auto... arguments) {
        if (_closed)
            return;
        auto call = [weak = std::weak_ptr(_handlers), handler, arguments...] {
            if (const auto handlers = weak.lock(); handlers && (*handlers).*handler)
                Log::Catching([&] { ((*handlers).*handler)(arguments...); });
        };
        QMetaObject::invokeMethod(_socket.get(), std::move(call), Qt::QueuedConnection);
    }

    std::unique_ptr<QWebSocket> _socket = std::make_unique<QWebSocket>();
    std::shared_ptr<WebSocketHandlers> _handlers;
    bool _opened = false;
    bool _closed = false;
};

class QtWebSocketFactory final : public IWebSocketFactory {
public:
    std::unique_ptr<IWebSocket> Open(const QUrl& url, WebSocketHandlers handlers) override {
        return std::make_unique<QtWebSocket>(url, std::move(handlers));
    }
};

} // namespace

std::unique_ptr<IWebSocketFactory> MakeWebSocketFactory() {
    return std::make_unique<QtWebSocketFactory>();
}

} // namespace Nimbra
