#pragma once

#include "player/AppDriver.h"

#include <QString>

namespace Nimbra::Testing {

/// Has an opponent at the table say `line`, as the table's chat tells it; the `turn`th opponent, counting round.
/// Says whether there was one.
bool SayAtAnOpponentsSeat(AppDriver& app, GameType game, int turn, const QString& line);

} // namespace Nimbra::Testing
