/*
 * Passes sends, id changes and disconnects on to the current peer, and raises that peer's events
 * again as its own. Both directions depend on HandlePeer, which sets the target and moves the
 * subscriptions to it.
 */
#include "framework/net/ForwardingPeer.h"

#include "engine/core/Log.h"

namespace Nimbra::Tarn::Networking {

void ForwardingPeer::SetId(std::int32_t id) {
    if (_peer)
        _peer->SetId(id);
}

void ForwardingPeer::Disconnect(const QString& reason) {
    if (_peer)
        _peer->Disconnect(reason);
}

void ForwardingPeer::HandlePeer(IPeer& peer) {
    _peer = &peer;
    // Must come before the two subscriptions below, which are kept in the same scope and would
    // otherwise be dropped along with the old ones.
    _peerSubscriptions.Clear();
    peer.OnDisconnected.Subscribe(_peerSubscriptions, [this](const QString& reason) {
        // Asked when the loss happens, not when subscribing, so an override may change its answer
        // in between.
        if (ReportsLoss())
            OnDisconnected.Raise(reason);
    });
    peer.OnMessageReceived.Subscribe(_peerSubscriptions,
                                     [this](const IncommingMessage& message) { Dispatch(message); });
}

void ForwardingPeer::Send(OutgoingMessage message, ResponseCallback responseCallback, Seconds timeOut) {
    if (_peer)
        _peer->SendMessage(std::move(message), std::move(responseCallback), timeOut);
}

void ForwardingPeer::SendUnframed(const QString& data) {
    if (_peer)
        _peer->SendMessage(data);
}

void ForwardingPeer::Dispatch(const IncommingMessage& message) {
    // Peer raises plain messages outside its own try block, so a subscriber's exception has to be
    // stopped here.
    try {
        OnMessageReceived.Raise(message);
    } catch (const std::exception& error) {
        const QString complaint = QStringLiteral("Unhandled error in message %1, which is dropped: %2");
        Log::Error(complaint.arg(message.OpCode).arg(QString::fromUtf8(error.what())));
    }
}

} // namespace Nimbra::Tarn::Networking
