#pragma once

#include "framework/net/IPeer.h"

namespace Nimbra::Tarn::Networking {

/// Stands in for whichever peer it was last given, so that its users can subscribe before there is a connection and
/// stay subscribed across reconnections. Without a peer, sends are dropped and their callbacks never run.
///
/// When a subscriber of `OnMessageReceived` throws, as the message's readers do on a short payload, that message is
/// logged and dropped; the connection and the later messages are not affected.
class ForwardingPeer : public IPeer {
public:
    std::int32_t Id() const final { return _peer ? _peer->Id() : -1; }
    void SetId(std::int32_t id) final;
    /// Always false: what is lost is the peer behind, not this.
    bool IsDisconnected() const final { return false; }
    void Disconnect(const QString& reason) override;

protected:
    /// From now on only this peer is heard. It must stay alive for as long as this object is used.
    void HandlePeer(IPeer& peer);

    /// Whether the loss of the peer is raised as `OnDisconnected` at this moment.
    virtual bool ReportsLoss() const { return true; }

private:
    void Send(OutgoingMessage message, ResponseCallback responseCallback, Seconds timeOut) override;
    void SendUnframed(const QString& data) override;
    void Dispatch(const IncommingMessage& message);

    IPeer* _peer = nullptr;
    Scope _peerSubscriptions;
};

} // namespace Nimbra::Tarn::Networking
