/*
 * Declares the hook that adds this game's scene to a catalogue.
 */
#pragma once

#include "engine/scene/Installer.h"

namespace Nimbra::SuperTen {

void AddScenes(SceneCatalogue& catalogue);

} // namespace Nimbra::SuperTen
