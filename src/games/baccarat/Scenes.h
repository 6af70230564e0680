/*
 * Registers the Baccarat and Poker Dealer scenes with a catalogue.
 */
#pragma once

#include "engine/scene/Installer.h"

namespace Nimbra::Baccarat {

void AddScenes(SceneCatalogue& catalogue);

} // namespace Nimbra::Baccarat
