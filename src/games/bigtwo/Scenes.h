/*
 * Declares the call that adds the Big Two scene to a catalogue.
 */
#pragma once

#include "engine/scene/Installer.h"

namespace Nimbra::BigTwo {

void AddScenes(SceneCatalogue& catalogue);

} // namespace Nimbra::BigTwo
