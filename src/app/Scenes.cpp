#include "app/Scenes.h"

#include "framework/SceneNames.h"

namespace Nimbra {

void AddAllScenes(SceneCatalogue& catalogue) {
    catalogue.Add(SceneNames::Login, "Framework/LoadingCover");
}

} // namespace Nimbra
