#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace Nimbra {

/// What a WebSocket reports. Handlers run between frames, never from inside a call on the socket, and may destroy it.
struct WebSocketHandlers {
    std::function<void()> Opened;
    /// One whole message; a text message comes as its UTF-8 bytes.
    std::function<void(const QByteArray& data)> Received;
    /// Something other than the other end or the network going away. `Closed` follows.
    std::function<void(const QString& error)> Failed;
    /// Comes once and last, whoever closed the socket and whether or not it ever opened.
    std::function<void(int code, const QString& reason)> Closed;
};

/// One WebSocket client connection. Destroying it closes it and silences its handlers; what was sent still leaves.
class IWebSocket {
public:
    virtual ~IWebSocket() = default;

    /// Sends one binary message. False when the socket is not open.
    virtual bool Send(const QByteArray& data) = 0;

    /// Starts closing, or gives up connecting.
    virtual void Close() = 0;
};

/// Opens WebSockets.
class IWebSocketFactory {
public:
    virtual ~IWebSocketFactory() = default;

    /// Starts connecting to a "ws" or "wss" address. A secure socket speaks TLS 1.2 only and verifies the certificate.
    virtual std::unique_ptr<IWebSocket> Open(const QUrl& url, WebSocketHandlers handlers) = 0;
};

/// A larger incoming message closes its socket. A list of 10,000 rooms takes about a tenth of this.
inline constexpr qsizetype MaxWebSocketMessageBytes = 16 * 1024 * 1024;

std::unique_ptr<IWebSocketFactory> MakeWebSocketFactory();

} // namespace Nimbra
