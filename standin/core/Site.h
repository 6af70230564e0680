#pragma once

#include "standin/core/GameServer.h"
#include "standin/core/Master.h"

namespace Nimbra::StandIn {

/// A master and a game server on one loopback address, with the records that they share. It stores nothing.
/// Messages are answered from Qt's event loop; everything timed follows the clock.
class Site {
public:
    const QString Address;
    const GameRegistry Games;
    StandIn::Accounts Accounts;
    StandIn::Rooms Rooms{Games};
    StandIn::Tickets Tickets;
    StandIn::GameServer GameServer;
    StandIn::Master Master;

    /// The same seed deals the same cards. Throws when the site cannot listen.
    Site(Clock& clock, const QString& address, std::uint32_t seed, GameRegistry games)
        : Address(address), Games(std::move(games)), GameServer(clock, address, seed, Games, Rooms, Tickets),
          Master(clock, address, Accounts, Tickets, GameServer.Frames().Port()) {}
};

} // namespace Nimbra::StandIn
