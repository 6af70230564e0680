#pragma once

#include "engine/platform/WebSocket.h"

#include <deque>
#include <utility>
#include <vector>

namespace Nimbra::Testing {

/// The far end of a fake socket. The test plays the network: nothing happens until it says so.
struct FakeWebSocket {
    QUrl Url;
    std::vector<QByteArray> Sent;
    bool IsOpen = false;
    /// The client closed the socket or let go of it. `Drop` completes the close.
    bool ClosedByClient = false;
    WebSocketHandlers Handlers;

    void Accept() {
        IsOpen = !ClosedByClient;
        Call(Handlers.Opened);
    }

    void Receive(const QByteArray& data) { Call(Handlers.Received, data); }

    void Fail(const QString& error) { Call(Handlers.Failed, error); }

    /// Refuses the connection, or ends it.
    void Drop(int code = 1006, const QString& reason = {}) {
        IsOpen = false;
        Call(Handlers.Closed, code, reason);
    }

private:
    /// Takes a copy, because a handler may destroy the client's socket.
    static void Call(auto handler, const auto&... arguments) {
        if (handler)
            handler(arguments...);
    }
};

/// Keeps the far end of every socket that was opened, in order.
class FakeWebSocketFactory final : public IWebSocketFactory {
public:
    std::deque<FakeWebSocket> Sockets;

    FakeWebSocket& Last() { return Sockets.at(Sockets.size() - 1); }

    std::unique_ptr<IWebSocket> Open(const QUrl& url, WebSocketHandlers handlers) override {
        return std::make_unique<NearEnd>(
            Sockets.emplace_back(FakeWebSocket{.Url = url, .Handlers = std::move(handlers)}));
    }

private:
    class NearEnd final : public IWebSocket {
    public:
        explicit NearEnd(FakeWebSocket& farEnd) : _farEnd(farEnd) {}

        ~NearEnd() override {
            Close();
            _farEnd.Handlers = {};
        }

        bool Send(const QByteArray& data) override {
            if (_farEnd.IsOpen)
                _farEnd.Sent.push_back(data);
            return _farEnd.IsOpen;
        }

        void Close() override {
            _farEnd.IsOpen = false;
            _farEnd.ClosedByClient = true;
        }

    private:
        FakeWebSocket& _farEnd;
    };
};

} // namespace Nimbra::Testing
