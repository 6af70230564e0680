#pragma once

#include "engine/scene/Installer.h"

namespace Nimbra::DominoPlayer {

/// The Domino QiuQiu table.
void AddScenes(SceneCatalogue& catalogue);

} // namespace Nimbra::DominoPlayer
