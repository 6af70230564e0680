/*
 * Runs one WebSocket attempt as a routine that waits frame by frame while the socket's handlers
 * set two flags. `_isConnected` means that data can be sent and `_hasEnded` that an error or a
 * close has come; `Connect` checks both after each frame to pick its outcome. An error, a close or
 * a call to `Disconnect` on an open socket ends in `ReportDisconnected`, which clears
 * `_isConnected` first, so a later close does not raise `OnDisconnected` again.
 */
#include "framework/connection/ClientSocket.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace Nimbra::Tarn::Networking::Client {
namespace {

void CallIfGiven(const auto& callback, const auto&... arguments) {
    if (callback)
        callback(arguments...);
}

} // namespace

std::unique_ptr<ClientSocket> ClientSocket::Factory::Create(const QUrl& serverUrl) {
    return std::make_unique<ClientSocket>(_clock, _webSockets, serverUrl, _nextId++);
}

ClientSocket::ClientSocket(Clock& clock, IWebSocketFactory& webSockets, const QUrl& serverUrl, std::int32_t id)
    : Actor(clock), _webSockets(webSockets), _serverUrl(serverUrl), _id(id) {
    if (serverUrl.scheme() != u"ws" && serverUrl.scheme() != u"wss")
        throw std::invalid_argument("Unsupported protocol: " + serverUrl.scheme().toStdString());
}

Routine ClientSocket::Connect(Seconds timeOut, Callbacks callbacks) {
    // Must come before `Open`, which copies `OnReceived` into the socket's handlers.
    _callbacks = std::move(callbacks);
    Open();
    Seconds timeUsed{};
    // With a limit of 5 s and frames of 2 s, the time used goes 0, 2, 4, 6, so the loop ends after
    // the third frame.
    while (!_hasEnded && !_isConnected && !HasReached(timeUsed, timeOut)) {
        co_await NextFrame();
        timeUsed += GetClock().DeltaTime();
    }

    // A socket that opens and closes between two frames has `_isConnected` clear again by now, so
    // it counts as failed.
    if (_isConnected && !_hasEnded) {
        CallIfGiven(_callbacks.OnConnected, timeUsed);
    } else if (_hasEnded) {
        CallIfGiven(_callbacks.OnFailed);
    } else {
        // `_socket` is null from here on. `Send` and `Disconnect` use it only while `_isConnected`
        // is set, which it is not here.
        _socket.reset();
        CallIfGiven(_callbacks.OnTimedOut);
    }
}

bool ClientSocket::Send(const QByteArray& buffer) {
    if (_isConnected)
        return _socket->Send(buffer);
    _logger.Warn(QStringLiteral("%1: You're sending data while Socket is not connected!").arg(_id));
    return false;
}

void ClientSocket::Disconnect(const QString& reason) {
    if (!_isConnected) {
        _logger.Warn(QStringLiteral("%1: Socket are already disconnected!").arg(_id));
        return;
    }
    ReportDisconnected(reason);
    // A close that the socket reports from here on finds `_isConnected` clear and reaches
    // `OnClosed` as "Not Connected".
    _socket->Close();
}

void ClientSocket::Open() {
    WebSocketHandlers handlers{
        .Opened = [this] { HandleOpen(); },
        .Received = _callbacks.OnReceived,
        .Failed = [this](const QString& error) { HandleError(error); },
        .Closed = [this](int code, const QString& reason) { HandleClose(code, reason); },
    };
    _socket = _webSockets.Open(_serverUrl, std::move(handlers));
}

void ClientSocket::HandleOpen() {
    _isConnected = true;
    _logger.Debug(QStringLiteral("%1: Connected to server at %2").arg(_id).arg(_serverUrl.toString()));
}

void ClientSocket::HandleError(const QString& error) {
    _hasEnded = true;
    _logger.Error(QStringLiteral("%1: Connection error: %2\n, stack: ").arg(_id).arg(error));
    if (_isConnected)
        Disconnect("Error occured: " + error);
}

void ClientSocket::HandleClose(int code, const QString& reason) {
    _hasEnded = true;
    _logger.Debug(QStringLiteral("WebSocket closed with error code: %1 Reason: %2").arg(code).arg(reason));
    if (_isConnected)
        ReportDisconnected("^disconnected_from_server");
    else
        CallIfGiven(_callbacks.OnClosed, QStringLiteral("Not Connected"));
}

void ClientSocket::ReportDisconnected(const QString& reason) {
    _isConnected = false;
    Log::Line("Socket disconnected.");
    OnDisconnected.Raise(reason);
    CallIfGiven(_callbacks.OnClosed, reason);
}

} // namespace Nimbra::Tarn::Networking::Client
