/*
 * Derives from a room's limits what the table needs: the money for a seat, the slider's step, the
 * label, the chips to show and the possible side-bet opponents. Chips are passed around as indices
 * into CoinAmounts, not as amounts, and the agent name selects the currency's set.
 */
#include "games/capsa/rules/RoomLimits.h"

#include "framework/SharedState.h"
#include "framework/ui/Extensions.h"

namespace Nimbra::Capsa {
namespace {

using Extensions::ToStringWithCommas;
using TableController::SliderIncrement;

/// The dealer's seat needs this many of the largest bet, and a seat in a player room this many stakes.
constexpr std::int64_t BetsToDeal = 18;
// Both factors are 64-bit so that the products with 32-bit bets cannot overflow. A largest bet of
// 5000 asks 90,000 of the dealer; stakes of 200 ask 20,000 of a seat.
constexpr std::int64_t StakesToSit = 100;
constexpr TableController::UsdSteps UsdStepsByStakes{10, 50};

QString DealerRoomLabel(const RoomLimits& limits, const QString& roomName) {
    // Integer division would turn half of 1 into 0, hence the fixed text. Bets of 1000 to 5000 end
    // in a half bet of 500.
    const QString halfBet = limits.minBet == 1 ? "0.5" : ToStringWithCommas(limits.minBet / 2);
    return roomName + u'-' + ToStringWithCommas(limits.minBet) + u':' + ToStringWithCommas(limits.maxBet) + u'-' +
           halfBet;
}

std::vector<int> UsdCoins(std::int32_t maxBet) {
    if (maxBet < 10 || maxBet >= 1000)
        return {11, 12, 13, 14};
    // The limits are tested from high to low, each relying on the returns above it. A largest bet
    // of 200 gives indices 9 to 12, the chips 5, 10, 50 and 100.
    if (maxBet >= 800)
        return {10, 11, 12, 13};
    if (maxBet >= 100)
        return {9, 10, 11, 12};
    if (maxBet >= 80)
        return {8, 9, 10, 11};
    return {8, 9, 10};
}

} // namespace

TableController::RoomRules RulesOf(const RoomLimits& limits, const QString& roomName, const QString& agentName) {
    const bool showsCommission = agentName != CurrencyServer::Casual;
    if (limits.capsaDealer) {
        return {.IsDealerRoom = true,
                .SeatMinimum = limits.maxBet,
                .DealerMinimum = limits.maxBet * BetsToDeal,
                .sliderIncrement = SliderIncrement(agentName, limits.maxBet, TableController::UsdStepsByMaxBet),
                .Label = DealerRoomLabel(limits, roomName),
                .TutorialAnchor = "#bcapsa-content",
                .ShowsCommission = showsCommission};
    }
    // DealerMinimum and IsDealerRoom are left at their defaults, as a player room has no dealer's
    // seat.
    return {.SeatMinimum = limits.stakes * StakesToSit,
            .sliderIncrement = SliderIncrement(agentName, limits.stakes, UsdStepsByStakes),
            .Label = roomName + " - " + ToStringWithCommas(limits.stakes),
            .TutorialAnchor = "#capsa-content",
            .ShowsCommission = showsCommission};
}

std::vector<int> CoinsOf(const QString& agentName, std::int32_t maxBet) {
    if (agentName == CurrencyServer::Usd)
        return UsdCoins(maxBet);
    if (agentName == CurrencyServer::Casual)
        return {5, 6, 7};
    std::vector<int> coins{3, 4};
    // Chips 3 and 4, worth 1000 and 5000, are there at any limit; a larger one joins once a single
    // chip fits the largest bet. At 30,000 the result is 3, 4, 0, 1, which adds 10,000 and 25,000.
    for (const int large : {0, 1, 2}) {
        if (maxBet >= CoinAmounts.at(large))
            coins.push_back(large);
    }
    return coins;
}

std::vector<int> OpponentsOf(int seatNumber, bool isDealerRoom) {
    if (isDealerRoom && seatNumber == 0)
        return {};
    // Seat 0 comes last. Seat 2 gets 1, 3, 0 in a player room, and 1, 3 in a dealer room.
    std::vector<int> opponents{1, 2, 3, 0};
    std::erase_if(opponents, [=](int other) { return other == seatNumber || (isDealerRoom && other == 0); });
    return opponents;
}

} // namespace Nimbra::Capsa
