/*
 * Registers the table's installer in the catalogue under its scene name, together with the path of
 * its scene.
 */
#include "games/sakong/Scenes.h"

#include "framework/SceneNames.h"
#include "games/sakong/BandarSakongClientEntry.h"

namespace Nimbra::BandarSakong {

void AddScenes(SceneCatalogue& catalogue) {
    catalogue.Add<Client::BandarSakongClientEntry>(SceneNames::BandarSakong, "Sakong/BandarSakong");
}

} // namespace Nimbra::BandarSakong
