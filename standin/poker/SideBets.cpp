/*
 * Classifies cards for the two poker side bets and gives the payout of each class. The bonus looks
 * at the two hole cards alone, the jackpot at the hole cards and the board together. The functions
 * keep no state, and the payouts rely on the order of the enumerators.
 */
#include "standin/poker/SideBets.h"

#include "games/poker/rules/HandEvaluator.h"

namespace Nimbra::StandIn::SideBets {

BonusHand BonusHandOf(Card first, Card second) {
    using enum BonusHand;
    const CardRank low = std::min(first.Rank(), second.Rank());
    const CardRank high = std::max(first.Rank(), second.Rank());
    if (low == high) {
        // The list runs upward from the twos, and ranks count from 1: a ten has rank 9, so a pair
        // of tens is at index 8.
        static constexpr std::array Pairs{_22, _33, _44, _55, _66, _77, _88, _99, _1010, JJ, QQ, KK, AA};
        return Pairs.at(static_cast<std::size_t>(low) - 1);
    }
    if (high != CardRank::Ace)
        return Unknown;
    const bool isSuited = first.Suit() == second.Suit();
    switch (low) {
    case CardRank::King: return isSuited ? AKSameSuit : AK;
    case CardRank::Queen: return isSuited ? AQSameSuit : AQ;
    case CardRank::Jack: return isSuited ? AJSameSuit : AJ;
    default: return Unknown;
    }
}

// The comparisons follow the declaration order of BonusHand, so moving an enumerator changes what
// it pays.
int BonusOdds(BonusHand hand) {
    if (hand == BonusHand::Unknown)
        return 0;
    if (hand <= BonusHand::AK)
        return 20;
    return hand <= BonusHand::AJ ? 8 : 4;
}

// The evaluator's result is used unchecked, so there must be enough cards to form a hand.
JackpotHand JackpotHandOf(std::span<const Card> cards) {
    const auto rankAfter = [cards](std::size_t count) {
        return HandEvaluator::Evaluate(cards.first(std::min(count, cards.size())))->HandRank;
    };
    switch (rankAfter(cards.size())) {
    case HandRank::FullHouse: return JackpotHand::FullHouse;
    case HandRank::FourOfAKind: return JackpotHand::FourOfAKind;
    case HandRank::StraightFlush: return JackpotHand::StraightFlush;
    // A royal flush is graded by how early it was complete. Holding ace and king, with queen, jack
    // and an unrelated card next and the ten sixth, it counts as a six-card one.
    case HandRank::RoyalFlush:
        if (rankAfter(5) == HandRank::RoyalFlush)
            return JackpotHand::RoyalFlush5Card;
        return rankAfter(6) == HandRank::RoyalFlush ? JackpotHand::RoyalFlush6Card : JackpotHand::RoyalFlush7Card;
    default: return JackpotHand::Unknown;
    }
}

// Indexed by the value of JackpotHand, so the shares must keep its order.
int JackpotShare(JackpotHand hand) {
    static constexpr std::array Shares{0, 10, 3, 1, 80, 50, 30};
    return Shares.at(static_cast<std::size_t>(hand));
}

} // namespace Nimbra::StandIn::SideBets
