#pragma once

#include "standin/core/Rooms.h"

namespace Nimbra::StandIn {

/// The rooms of a four-seat game that is played for a stake a point, as Capsa's player rooms and Big Two are.
std::vector<RoomPreset> StakeRooms(const QString& agent);
std::vector<RoomPreset> CapsaDealerRooms(const QString& agent);
/// Eight seats that bet against the house, or nine with a banker at seat 0.
std::vector<RoomPreset> BaccaratRooms(const QString& agent, bool hasBanker);

} // namespace Nimbra::StandIn
