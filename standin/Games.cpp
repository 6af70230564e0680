/*
 * Builds the registry of games by passing one object through the Add function of each family in
 * turn, and returns it by value. A family whose Add function isn't called here is missing from the
 * result.
 */
#include "standin/Games.h"

#include "standin/domino/BankerTable.h"
#include "standin/domino/QiuQiuTable.h"
#include "standin/poker/PokerTable.h"
#include "standin/sakong/BandarSakongTable.h"
#include "standin/superten/SuperTenTable.h"
#include "standin/tablecontroller/BaccaratTable.h"
#include "standin/tablecontroller/BigTwoTable.h"
#include "standin/tablecontroller/CapsaTable.h"
#include "standin/tablecontroller/PokerDealerTable.h"

namespace Nimbra::StandIn {

GameRegistry AllGames() {
    GameRegistry games;
    AddPokerGames(games);
    AddBandarSakongGame(games);
    AddSuperTenGame(games);
    AddCapsaGames(games);
    AddBigTwoGame(games);
    AddBaccaratGames(games);
    AddPokerDealerGame(games);
    AddDominoGames(games);
    AddBankerDominoGames(games);
    return games;
}

} // namespace Nimbra::StandIn
