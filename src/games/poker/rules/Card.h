#pragma once

#include "room/cards/Card.h"

namespace Nimbra::Poker::Shared {

using Room::Card;
using Room::CardRank;
using Room::CardSuit;

} // namespace Nimbra::Poker::Shared
