#include "standin/Games.h"

namespace Nimbra::StandIn {

GameRegistry AllGames() {
    GameRegistry games;
    return games;
}

} // namespace Nimbra::StandIn
