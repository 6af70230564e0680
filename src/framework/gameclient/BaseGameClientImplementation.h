#pragma once

#include "framework/gameclient/Contracts.h"
#include "framework/net/ForwardingPeer.h"
#include "framework/net/Require.h"

namespace Nimbra::Tarn::GameClient {

/// The base of every game's client: the game-server connection as the rest of the game sees it, across reconnections.
/// `OnDisconnected` is raised only while `GameClientEntry::reconnectable` is clear.
///
/// A handler of `OnMessageReceived` drops a bad message by throwing before it changes anything:
///
///     case ServerToClient::PlayerChat: {
///         const auto chat = message.Read<Room::ChatPacket>();    // throws when the payload is short
///         RequireIndex(chat.Seat, SeatCount, "seat");
class BaseGameClientImplementation : public IGameClientImplementation, public Networking::ForwardingPeer, public Scope {
protected:
    /// Take the room's and the player's data from the welcome, and subscribe to `OnMessageReceived`.
    virtual void OnValidated(const JoinedGameServerPacket& packet) = 0;
    /// Bring the game back in step. `reconnectable` has just been cleared; set it again if the round goes on.
    virtual void OnReconnected() {}

private:
    void OnValidated(Networking::IPeer& peer, const JoinedGameServerPacket& packet) final;
    void OnReconnected(Networking::IPeer& peer) final;
    bool ReportsLoss() const final;
};

} // namespace Nimbra::Tarn::GameClient
