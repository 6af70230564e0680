/*
 * Fills one catalogue with the scenes of the lobby and of each game. Every module adds its own
 * through its `AddScenes`, so the scenes of a new game need a call here as well.
 */
#include "app/Scenes.h"

#include "games/baccarat/Scenes.h"
#include "games/bigtwo/Scenes.h"
#include "games/capsa/Scenes.h"
#include "games/domino/Scenes.h"
#include "games/dominodealer/Scenes.h"
#include "games/poker/Scenes.h"
#include "games/sakong/Scenes.h"
#include "games/superten/Scenes.h"
#include "lobby/Scenes.h"

namespace Nimbra {

void AddAllScenes(SceneCatalogue& catalogue) {
    Lobby::AddScenes(catalogue);
    Poker::AddScenes(catalogue);
    BandarSakong::AddScenes(catalogue);
    SuperTen::AddScenes(catalogue);
    Capsa::AddScenes(catalogue);
    BigTwo::AddScenes(catalogue);
    Baccarat::AddScenes(catalogue);
    DominoPlayer::AddScenes(catalogue);
    DominoDealer::AddScenes(catalogue);
}

} // namespace Nimbra
