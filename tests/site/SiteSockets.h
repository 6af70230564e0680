#pragma once

#include "engine/core/Event.h"
#include "engine/platform/WebSocket.h"
#include "standin/core/FrameServer.h"

#include <vector>

namespace Nimbra::Testing {

/// A loopback address (127.x.y.z) that no other running test has, since every master listens on the same port.
QString OwnLoopbackAddress();

/// Runs Qt's event loop until the condition holds. Throws after a wait that no loaded machine would need.
void AwaitNetwork(const std::function<bool()>& condition);

/// Real WebSockets to servers in this process, with a record of what the client sends, and a way to wait until nothing
/// is on its way. Settled between the steps of a clock, the network takes no stepped time however slow the machine is.
class SiteSockets final : public IWebSocketFactory {
public:
    /// Every frame that the client has put on a socket, but for its pings.
    std::vector<StandIn::IncommingMessage> Sent;

    /// Every frame that a server has sent the client, before the client hears of it.
    Event<QByteArray> OnReceived;
    /// Each frame of `Sent` as it is added, just before it goes to the real socket.
    Event<StandIn::IncommingMessage> OnSent;

    /// Hands the client a frame as if its newest open socket had received it. False if none is open.
    bool Inject(const QByteArray& frame);

    std::unique_ptr<IWebSocket> Open(const QUrl& url, WebSocketHandlers handlers) override;

    /// Returns when both sides have heard every open, message and close so far. It is free when there were none.
    void Settle(const std::vector<const StandIn::FrameServer*>& servers);

private:
    class Socket;

    std::unique_ptr<IWebSocketFactory> _real = MakeWebSocketFactory();
    std::vector<Socket*> _sockets;
    bool _clientWasActive = false;
    std::uint64_t _settledActivity = 0;
};

} // namespace Nimbra::Testing
