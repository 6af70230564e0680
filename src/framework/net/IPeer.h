#pragma once

#include "engine/core/Event.h"
#include "framework/net/Message.h"

namespace Nimbra::Tarn::Networking {

/// One connection's message endpoint.
///
///     peer.SendMessage(ClientToServer::Call);
///     peer.SendMessage(ClientToServer::Raise, amount);
///     peer.SendMessage(Op::RequestViewRoom, roomId, [this](ResponseStatus status, const auto& reply) {...}, 15s);
class IPeer {
public:
    /// Carries the reason. After a local disconnect or a socket error it comes a second time, with "Not Connected".
    Event<QString> OnDisconnected;
    /// Every message that is not a reply, in the order of arrival.
    Event<IncommingMessage> OnMessageReceived;

    /// Notes that the peer's holder keeps; the peer itself never reads them.
    bool IsValidated = false;
    bool IsViewer = false;
    QString IpAddress;
    std::int32_t noResponeCount = 0;

    virtual ~IPeer() = default;

    virtual std::int32_t Id() const = 0;
    virtual void SetId(std::int32_t id) = 0;
    virtual bool IsDisconnected() const = 0;

    /// With a callback the message is a request: the callback gets the reply, `Timeout` after `timeOut` of real time,
    /// or `NotConnected` before this call returns. A callback that throws on a reply ends the connection.
    void SendMessage(AnyOpCode opCode, Payload payload = {}, ResponseCallback responseCallback = {},
                     Seconds timeOut = DefaultResponseCallbackTimeOutSec) {
        Send(OutgoingMessage(opCode, std::move(payload)), std::move(responseCallback), timeOut);
    }

    void SendMessage(OutgoingMessage message, ResponseCallback responseCallback = {},
                     Seconds timeOut = DefaultResponseCallbackTimeOutSec) {
        Send(std::move(message), std::move(responseCallback), timeOut);
    }

    /// Sends the text's UTF-8 bytes with no frame around them.
    void SendMessage(const QString& data) { SendUnframed(data); }

    /// The reason stays on this side, and comes back through `OnDisconnected` in the next frame.
    virtual void Disconnect(const QString& reason) = 0;

private:
    virtual void Send(OutgoingMessage message, ResponseCallback responseCallback, Seconds timeOut) = 0;
    virtual void SendUnframed(const QString& data) = 0;
};

} // namespace Nimbra::Tarn::Networking
