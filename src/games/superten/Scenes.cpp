/*
 * Registers the table's installer class in the scene catalogue under its scene name and path.
 */
#include "games/superten/Scenes.h"

#include "framework/SceneNames.h"
#include "games/superten/SuperTenClientEntry.h"

namespace Nimbra::SuperTen {

void AddScenes(SceneCatalogue& catalogue) {
    catalogue.Add<Client::SuperTenClientEntry>(SceneNames::SuperTen, "SuperTen/SuperTen");
}

} // namespace Nimbra::SuperTen
