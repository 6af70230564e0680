/*
 * Ties the Big Two manager and its server client into one entry type and adds that to the
 * catalogue under the scene's name.
 */
#include "games/bigtwo/Scenes.h"

#include "games/bigtwo/BigTwoClientImplementation.h"
#include "games/bigtwo/BigTwoClientManager.h"
#include "games/tablecontroller/TableClientEntry.h"

namespace Nimbra::BigTwo {

using BigTwoClientEntry = TableController::TableClientEntry<BigTwoClientManager, BigTwoClientImplementation>;

void AddScenes(SceneCatalogue& catalogue) {
    catalogue.Add<BigTwoClientEntry>(SceneNames::BigTwo, "BigTwo/BigTwoScene");
}

} // namespace Nimbra::BigTwo
