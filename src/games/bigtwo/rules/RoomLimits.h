#pragma once

#include "games/tablecontroller/rules/RoomRules.h"

namespace Nimbra::BigTwo {

struct RoomLimits {
    /// The lobby's minimum buy-in. At the table it only sets the sliders' step.
    std::int32_t blind = 0;
    std::int32_t stakes = 200;
};

TableController::RoomRules RulesOf(const RoomLimits& limits, const QString& roomName, const QString& agentName);

/// The server does not tell the price; both sides work it out from the stake.
std::int32_t JackpotPriceOf(std::int32_t stakes);

} // namespace Nimbra::BigTwo
