#pragma once

#include "engine/scene/Installer.h"

namespace Nimbra::DominoDealer {

/// The banker domino tables: Domino Dealer, Ceme and Ceme Adu.
void AddScenes(SceneCatalogue& catalogue);

} // namespace Nimbra::DominoDealer
