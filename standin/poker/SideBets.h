#pragma once

#include "games/poker/rules/Hand.h"

/// Which cards win the poker side bets, and what they pay.
namespace Nimbra::StandIn::SideBets {

using namespace Poker::Shared;

BonusHand BonusHandOf(Card first, Card second);
/// In times the bet; 0 for no hand.
int BonusOdds(BonusHand hand);

/// `cards` are the two hole cards, and then the board in the order it was dealt.
JackpotHand JackpotHandOf(std::span<const Card> cards);
/// In hundredths of the jackpot; 0 for no hand.
int JackpotShare(JackpotHand hand);

} // namespace Nimbra::StandIn::SideBets
