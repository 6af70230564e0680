#pragma once

#include "games/tablecontroller/rules/RoomRules.h"

#include <array>
#include <vector>

namespace Nimbra::Baccarat {

/// The smallest and the largest bet on one area. In a dealer room seat 0 is the banker's.
struct RoomLimits {
    bool baccaratDealer = true;
    std::int32_t minBet = 1000;
    std::int32_t maxBet = 5000;
};

TableController::RoomRules RulesOf(const RoomLimits& limits, const QString& roomName, const QString& agentName);

/// What each of the 21 chip buttons is worth: seven for "global", then seven for "casual", then seven for "usd".
inline constexpr std::array<std::int32_t, 21> CoinAmounts{1000, 5000, 10'000, 25'000, 50'000, 100'000, 500'000, //
                                                          10,   50,   100,    250,    500,    1000,    5000,    //
                                                          1,    5,    10,     25,     50,     100,     500};

/// The chip that is chosen when the player enters.
std::int32_t FirstChosenCoin(const QString& agentName, std::int32_t minBet);
/// The chip buttons that the room shows.
std::vector<int> CoinsOf(const QString& agentName, std::int32_t minBet, std::int32_t maxBet);
/// The button of that value in the server's group, if it has one.
std::optional<int> CoinButtonOf(const QString& agentName, std::int32_t amount);

} // namespace Nimbra::Baccarat
