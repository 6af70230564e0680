#pragma once

#include "engine/platform/WebSocket.h"
#include "engine/time/Actor.h"
#include "framework/logging/Logger.h"

namespace Nimbra::Tarn::Networking::Client {

/// One attempt at a WebSocket connection, with a time limit. It knows nothing of frames or peers.
class ClientSocket final : public Actor {
public:
    /// Numbers the sockets of one scene.
    class Factory {
    public:
        Factory(Clock& clock, IWebSocketFactory& webSockets) : _clock(clock), _webSockets(webSockets) {}

        /// Throws unless the scheme is "ws" or "wss".
        std::unique_ptr<ClientSocket> Create(const QUrl& serverUrl);

    private:
        Clock& _clock;
        IWebSocketFactory& _webSockets;
        std::int32_t _nextId = 0;
    };

    /// An attempt ends in exactly one of the first three, during a frame.
    struct Callbacks {
        std::function<void(Seconds timeUsed)> OnConnected;
        /// The attempt has been abandoned: the socket will not open later.
        std::function<void()> OnTimedOut;
        /// Refused, failed or closed before `OnConnected`.
        std::function<void()> OnFailed;
        /// What `OnDisconnected` reports, and "Not Connected" for the close of a socket that was no longer connected.
        std::function<void(const QString& reason)> OnClosed;
        std::function<void(const QByteArray& data)> OnReceived;
    };

    /// The end of an open socket: "^disconnected_from_server", an error's text or the reason given to `Disconnect`.
    Event<QString> OnDisconnected;

    ClientSocket(Clock& clock, IWebSocketFactory& webSockets, const QUrl& serverUrl, std::int32_t id);

    std::int32_t Id() const { return _id; }
    bool IsConnected() const { return _isConnected; }

    /// The time limit counts frame time.
    Routine Connect(Seconds timeOut, Callbacks callbacks);
    bool Send(const QByteArray& buffer);
    /// Raises `OnDisconnected` at once, then closes. The server is not told the reason.
    void Disconnect(const QString& reason);

private:
    void Open();
    void HandleOpen();
    void HandleError(const QString& error);
    void HandleClose(int code, const QString& reason);
    void ReportDisconnected(const QString& reason);

    IWebSocketFactory& _webSockets;
    QUrl _serverUrl;
    std::int32_t _id;
    Logger::DebugLogger _logger{"ClientSocket"};
    Callbacks _callbacks;
    bool _isConnected = false;
    bool _hasEnded = false;
    std::unique_ptr<IWebSocket> _socket;
};

} // namespace Nimbra::Tarn::Networking::Client
