#pragma once

#include "games/tablecontroller/rules/RoomRules.h"

#include <array>
#include <vector>

namespace Nimbra::Capsa {

/// A dealer room has a smallest and a largest bet; a player room has the stake for one point.
struct RoomLimits {
    bool capsaDealer = true;
    std::int32_t stakes = 200;
    std::int32_t minBet = 1000;
    std::int32_t maxBet = 5000;
};

TableController::RoomRules RulesOf(const RoomLimits& limits, const QString& roomName, const QString& agentName);

/// What each chip button adds to the bet: five for "global", three for "casual", seven for "usd".
inline constexpr std::array<std::int32_t, 15> CoinAmounts{10'000, 25'000, 50'000, 1000, 5000, //
                                                          10,     100,    500,                //
                                                          1,      5,      10,     50,   100,  500, 1000};

/// The chip buttons that a dealer room shows.
std::vector<int> CoinsOf(const QString& agentName, std::int32_t maxBet);

/// The seats that the player at `seatNumber` can challenge to a side bet. The dealer takes part in none.
std::vector<int> OpponentsOf(int seatNumber, bool isDealerRoom);

} // namespace Nimbra::Capsa
