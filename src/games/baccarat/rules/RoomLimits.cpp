/*
 * Derives a room's rules and its chip buttons from the bet limits and the currency server.
 * Thresholds are written once, in "global" money, and divided by the scale of the server's group.
 * Buttons are indexes into CoinAmounts, where a group starts at its number times seven, so the
 * order of the groups must be the same in GroupOf, ScaleOf and that table.
 */
#include "games/baccarat/rules/RoomLimits.h"

#include "framework/SharedState.h"
#include "framework/ui/Extensions.h"

namespace Nimbra::Baccarat {
namespace {

using Extensions::ToStringWithCommas;

/// The banker's seat needs this many of the largest bet.
constexpr std::int64_t BetsToBank = 10;
constexpr int GroupSize = 7;

/// The first button of the server's group, and the room figures that decide the outer buttons, by the "global" scale.
int GroupOf(const QString& agentName) {
    if (agentName == CurrencyServer::Usd)
        return 2;
    return agentName == CurrencyServer::Casual ? 1 : 0;
}

/// The "global" figures divided by this give the group's.
std::int32_t ScaleOf(int group) {
    constexpr std::array Scales{1, 100, 1000};
    return Scales.at(static_cast<std::size_t>(group));
}

} // namespace

TableController::RoomRules RulesOf(const RoomLimits& limits, const QString& roomName, const QString& agentName) {
    return {.IsDealerRoom = limits.baccaratDealer,
            .SeatMinimum = limits.minBet,
            .DealerMinimum = limits.maxBet * BetsToBank,
            .sliderIncrement =
                TableController::SliderIncrement(agentName, limits.maxBet, TableController::UsdStepsByMaxBet),
            .Label = roomName + " - " + ToStringWithCommas(limits.minBet) + " / " + ToStringWithCommas(limits.maxBet),
            .TutorialAnchor = "#baccarat-content",
            .ShowsCommission = agentName != CurrencyServer::Casual};
}

// The result is an amount, not a button index. In "usd" the scale is 1000, so a least bet of 100
// or more gives 100, exactly 20 gives 25, and 5 gives 5.
std::int32_t FirstChosenCoin(const QString& agentName, std::int32_t minBet) {
    const std::int32_t scale = ScaleOf(GroupOf(agentName));
    if (minBet >= 100'000 / scale)
        return 100'000 / scale;
    return minBet == 20'000 / scale ? 25'000 / scale : 5000 / scale;
}

// The four middle chips are in every room; the limits decide on the two smallest and the largest.
// In "usd" with bets from 20 to 1000, 20 is not below 20 but is below 100, and 1000 is above 500,
// so the buttons are 15 to 20.
std::vector<int> CoinsOf(const QString& agentName, std::int32_t minBet, std::int32_t maxBet) {
    const int first = GroupOf(agentName) * GroupSize;
    const std::int32_t scale = ScaleOf(GroupOf(agentName));
    std::vector<int> coins;
    if (minBet < 20'000 / scale)
        coins.push_back(first);
    if (minBet < 100'000 / scale)
        coins.push_back(first + 1);
    for (int coin = first + 2; coin < first + 6; ++coin)
        coins.push_back(coin);
    if (maxBet > 500'000 / scale)
        coins.push_back(first + 6);
    return coins;
}

std::optional<int> CoinButtonOf(const QString& agentName, std::int32_t amount) {
    // GroupOf counts an unknown server as "global", so it has to be turned away first.
    if (agentName != CurrencyServer::Global && agentName != CurrencyServer::Casual && agentName != CurrencyServer::Usd)
        return std::nullopt;
    const int first = GroupOf(agentName) * GroupSize;
    // The search stays inside the group because values repeat across servers: 1000 is button 0 in
    // "global" and button 12 in "casual".
    for (int coin = first; coin < first + GroupSize; ++coin) {
        if (CoinAmounts.at(static_cast<std::size_t>(coin)) == amount)
            return coin;
    }
    return std::nullopt;
}

} // namespace Nimbra::Baccarat
