#pragma once

#include "framework/connection/UpdateRunner.h"
#include "framework/net/Peer.h"
#include "standin/core/Wire.h"

#include <memory>
#include <vector>

class QTcpServer;
class QWebSocket;
class QWebSocketServer;

namespace Nimbra::StandIn {

/// A WebSocket server on a loopback address that gives each client a peer and answers its pings.
/// Its events come from the event loop, never from inside a send or a disconnect. What a handler throws is logged.
class FrameServer {
public:
    enum class Parting { Closed, Lost };

    /// Every message but the pings.
    Event<IncommingMessage> OnMessage;
    /// The peer is destroyed after this. `Lost` means that neither side said goodbye.
    Event<IPeer*, Parting> OnParted;

    /// Port 0 lets the system choose. Throws when the address is not a loopback address, or the port is taken.
    FrameServer(Clock& clock, const QString& address, std::uint16_t port);
    ~FrameServer();

    std::uint16_t Port() const;
    std::size_t ConnectionCount() const { return _links.size(); }
    /// Grows whenever the server sends or closes, which tells a test that there is traffic to wait for.
    std::uint64_t Activity() const { return _activity; }

    /// Breaks every connection as a failing network would.
    void CutConnections();
    /// Sends the bytes to every client as one WebSocket message, whether or not they are a frame.
    void SendRaw(const QByteArray& bytes);

private:
    class Link;

    void Accept(std::unique_ptr<QWebSocket> socket);
    void Receive(const IncommingMessage& message);
    void Remove(Link& link, Parting parting);

    UpdateRunner _runner;
    AppEventListener _appEvents;
    Tarn::Networking::Peer::Factory _peerFactory{_runner, _appEvents};
    std::uint64_t _activity = 0;
    std::unique_ptr<QTcpServer> _listener;
    std::unique_ptr<QWebSocketServer> _upgrader;
    std::vector<std::unique_ptr<Link>> _links;
};

} // namespace Nimbra::StandIn
