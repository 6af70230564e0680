#include "app/Scenes.h"

#include "games/bigtwo/Scenes.h"
#include "games/capsa/Scenes.h"
#include "lobby/Scenes.h"

namespace Nimbra {

void AddAllScenes(SceneCatalogue& catalogue) {
    Lobby::AddScenes(catalogue);
    Capsa::AddScenes(catalogue);
    BigTwo::AddScenes(catalogue);
}

} // namespace Nimbra
