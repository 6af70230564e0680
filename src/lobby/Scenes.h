#pragma once

#include "engine/scene/Installer.h"

namespace Nimbra::Lobby {

/// The login, selection and lobby scenes.
void AddScenes(SceneCatalogue& catalogue);

} // namespace Nimbra::Lobby
