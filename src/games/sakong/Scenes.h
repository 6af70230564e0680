/*
 * Declares the function that adds this game's scene to a catalogue.
 */
#pragma once

#include "engine/scene/Installer.h"

namespace Nimbra::BandarSakong {

void AddScenes(SceneCatalogue& catalogue);

} // namespace Nimbra::BandarSakong
