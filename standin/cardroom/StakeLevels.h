#pragma once

#include "standin/core/Rooms.h"

namespace Nimbra::StandIn {

/// The least stake of a currency server: 1 on "usd", 10 on "casual" and 1,000 elsewhere.
std::int64_t LowestStake(const QString& agent);

/// Three levels, "Small", "Medium" and "Large" of rank 1 to 3, at 1, 5 and 10 times the least stake. `levelOf` makes
/// a level's preset from its stake; its name and rank are then set.
std::vector<RoomPreset> ThreeLevels(const QString& agent, const std::function<RoomPreset(std::int64_t stake)>& levelOf);

} // namespace Nimbra::StandIn
