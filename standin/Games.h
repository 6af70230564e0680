#pragma once

#include "standin/core/Rooms.h"

namespace Nimbra::StandIn {

/// Every game that the stand-in can host.
GameRegistry AllGames();

} // namespace Nimbra::StandIn
