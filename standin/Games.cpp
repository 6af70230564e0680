#include "standin/Games.h"

#include "standin/domino/BankerTable.h"
#include "standin/domino/QiuQiuTable.h"
#include "standin/poker/PokerTable.h"
#include "standin/tablecontroller/BigTwoTable.h"
#include "standin/tablecontroller/CapsaTable.h"

namespace Nimbra::StandIn {

GameRegistry AllGames() {
    GameRegistry games;
    AddPokerGames(games);
    AddCapsaGames(games);
    AddBigTwoGame(games);
    AddDominoGames(games);
    AddBankerDominoGames(games);
    return games;
}

} // namespace Nimbra::StandIn
