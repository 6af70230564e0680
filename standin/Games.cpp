#include "standin/Games.h"

#include "standin/poker/PokerTable.h"
#include "standin/tablecontroller/BaccaratTable.h"
#include "standin/tablecontroller/BigTwoTable.h"
#include "standin/tablecontroller/CapsaTable.h"

namespace Nimbra::StandIn {

GameRegistry AllGames() {
    GameRegistry games;
    AddPokerGames(games);
    AddCapsaGames(games);
    AddBigTwoGame(games);
    AddBaccaratGames(games);
    return games;
}

} // namespace Nimbra::StandIn
