#include "app/Scenes.h"

#include "framework/SceneNames.h"
#include "games/capsa/Scenes.h"

namespace Nimbra {

void AddAllScenes(SceneCatalogue& catalogue) {
    catalogue.Add(SceneNames::Login, "Framework/LoadingCover");
    Capsa::AddScenes(catalogue);
}

} // namespace Nimbra
