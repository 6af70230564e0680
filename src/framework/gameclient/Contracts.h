#pragma once

#include "framework/net/IPeer.h"
#include "framework/packets/GameServerPackets.h"

namespace Nimbra::Tarn::GameClient {

/// A game's end of the game-server connection; there is one in each table scene.
class IGameClientImplementation {
public:
    virtual ~IGameClientImplementation() = default;

    /// The game server accepted the player. Called once, before anyone else hears of the join.
    virtual void OnValidated(Networking::IPeer& peer, const JoinedGameServerPacket& packet) = 0;
    /// A reconnection succeeded: `peer` is the game's connection from now on.
    virtual void OnReconnected(Networking::IPeer& peer) = 0;
};

/// Where a table scene gets the room ticket that it presents to the master and the game server.
class IUid {
public:
    virtual ~IUid() = default;
    virtual QString Uid() const = 0;
};

/// The ticket that the lobby, or a table's quick seat, left before it loaded the scene.
class UidFromLobby final : public IUid {
public:
    static inline QString JoiningRoomUid;

    QString Uid() const override { return JoiningRoomUid; }
};

/// The bridge to a hosting browser page. A phone has none, so it does nothing.
class BrowserCall {
public:
    void Close() {}
    static void Close_() {}
};

} // namespace Nimbra::Tarn::GameClient
