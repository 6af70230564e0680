/*
 * Adds the Capsa scene to the catalogue under its scene name.
 */
#pragma once

#include "engine/scene/Installer.h"

namespace Nimbra::Capsa {

void AddScenes(SceneCatalogue& catalogue);

} // namespace Nimbra::Capsa
