/*
 * Splits the gathered chips into layers, one between each pair of neighbouring caps, and lists who
 * can win each.
 */
#include "standin/cardroom/Pots.h"

#include <set>

namespace Nimbra::StandIn {

std::vector<Pot> PotsOf(std::span<const Stake> stakes) {
    std::set<Decimal> caps{std::ranges::max(stakes, {}, &Stake::Gathered).Gathered};
    for (const Stake& stake : stakes) {
        // An all-in still in front of its seat is not a cap yet, as part of it is missing from
        // Gathered.
        if (stake.IsAllIn && stake.Bet == 0)
            caps.insert(stake.Gathered);
    }

    std::vector<Pot> pots;
    Decimal floor;
    for (const Decimal& cap : caps) {
        Pot pot;
        for (int seat = 0; const Stake& stake : stakes) {
            // Takes the seat's share between floor and cap. All-in for 100 against two seats with
            // 300 gives 3 x 100 = 300, then 2 x 200 = 400.
            pot.Amount += std::clamp(stake.Gathered, floor, cap) - floor;
            if (stake.Contends() && stake.Gathered > floor)
                pot.Contesters.push_back(seat);
            ++seat;
        }
        // Everyone who paid into it has left; it goes the way of the pot below.
        if (pot.Contesters.empty() && !pots.empty())
            pot.Contesters = pots.back().Contesters;
        if (pot.Amount > 0)
            pots.push_back(std::move(pot));
        floor = cap;
    }
    return pots;
}

} // namespace Nimbra::StandIn
