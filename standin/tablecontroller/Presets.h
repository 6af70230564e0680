#pragma once

#include "standin/core/Rooms.h"

namespace Nimbra::StandIn {

/// The rooms of a four-seat game that is played for a stake a point, as Capsa's player rooms and Big Two are.
std::vector<RoomPreset> StakeRooms(const QString& agent);
std::vector<RoomPreset> CapsaDealerRooms(const QString& agent);

} // namespace Nimbra::StandIn
