#pragma once

#include "engine/time/Actor.h"
#include "framework/packets/MasterPackets.h"
#include "standin/core/Site.h"

#include <set>

namespace Nimbra::StandIn {

/// The master's side of the lobby: room lists, tickets, wallets, jackpots, and the queues for a banker's seat.
/// A queued player is offered the seat after a short wait.
class LobbyDesk : public Actor {
public:
    LobbyDesk(Clock& clock, Site& site);

private:
    void Greet(Account& account);
    void PushWallets(Account& account);
    Routine GrowJackpots();
    void PushJackpots();

    void ListRooms(Account& account, const IncommingMessage& request);
    void GiveDailyBonus(Account& account, const IncommingMessage& request);
    void Watch(Account& account, const IncommingMessage& request);
    void QuickSeat(Account& account, const IncommingMessage& request);
    void TakeOfferedSeat(Account& account, const IncommingMessage& request);
    void LeaveQueue(Account& account, const IncommingMessage& request);
    void PushQueue(GameType game);

    Site& _site;
    /// The tickets that wait to be handed over, in the order of the queue.
    std::map<GameType, std::vector<Ticket>> _queues;
    std::set<const Account*> _hadDailyBonus;
    std::int64_t _jackpotGrowth = 0;
};

} // namespace Nimbra::StandIn
