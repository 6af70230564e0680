#pragma once

#include "engine/scene/Installer.h"

namespace Nimbra::Poker {

/// The table arranged for a wide screen. The setting NIMBRA_POKER_SCENE can name it in place of the phone's.
inline constexpr auto WideScene = "WidePoker";

void AddScenes(SceneCatalogue& catalogue);

} // namespace Nimbra::Poker
