/*
 * Hands each new peer to `HandlePeer` before the game's own handler runs, and ties the reporting
 * of a loss to `reconnectable`.
 */
#include "framework/gameclient/BaseGameClientImplementation.h"

#include "framework/gameclient/GameClientEntry.h"

namespace Nimbra::Tarn::GameClient {

void BaseGameClientImplementation::OnValidated(Networking::IPeer& peer, const JoinedGameServerPacket& packet) {
    HandlePeer(peer);
    OnValidated(packet);
}

void BaseGameClientImplementation::OnReconnected(Networking::IPeer& peer) {
    HandlePeer(peer);
    // Must precede the game's handler, which may set it again.
    GameClientEntry::reconnectable = false;
    OnReconnected();
}

bool BaseGameClientImplementation::ReportsLoss() const {
    return !GameClientEntry::reconnectable;
}

} // namespace Nimbra::Tarn::GameClient
