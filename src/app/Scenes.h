#pragma once

#include "engine/scene/Installer.h"

namespace Nimbra {

/// Adds every scene of the app.
void AddAllScenes(SceneCatalogue& catalogue);

} // namespace Nimbra
