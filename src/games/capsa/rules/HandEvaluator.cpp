/*
 * Ranks the hands of an arrangement and checks that they do not grow stronger from back to front.
 * A hand is sorted and classed once, when its HandValue is built; Beats then compares first the
 * classes, then the ranks in deciding order, then the highest card. CardInOrder applies this to
 * the back and middle rows, then to the middle and front ones.
 */
#include "games/capsa/rules/HandEvaluator.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Nimbra::Capsa {
namespace {

/// The ranks in the order in which they decide: pairs before single cards, higher before lower.
std::vector<int> DecidingRanks(const HandValue& hand) {
    std::vector<int> ranks;
    for (const Card card : hand.highlightCard)
        ranks.push_back(card.Rank());
    const auto weight = [&](int rank) {
        return std::pair(std::ranges::count(hand.highlightCard, rank, &Card::Rank), rank);
    };
    // Sorts by count and then rank, both descending: 4, 7, 7, K, K becomes K, K, 7, 7, 4.
    std::ranges::sort(ranks, std::greater(), weight);
    return ranks;
}

/// Over as many cards as the other hand has.
std::strong_ordering CompareRanks(const HandValue& hand, const HandValue& other) {
    std::vector<int> ranks = DecidingRanks(hand);
    // A five-card hand is cut to three ranks against the front hand: A, A, 9, 5, 3 is compared as
    // A, A, 9. Uncut, it would win a tie merely by being longer.
    ranks.resize(other.highlightCard.size());
    return ranks <=> DecidingRanks(other);
}

} // namespace

HandValue::HandValue(std::span<const Card> cards) : highlightCard(TableController::Sorted(cards)) {
    // RankHand gets the sorted cards, so highlightCard must be filled first. It reports a royal
    // flush as a straight flush, which the ace on top tells apart here.
    const auto [kind, top] = TableController::RankHand(highlightCard);
    handRank = kind == HandRank::StraightFlush && top.Rank() == Card::Ace ? HandRank::RoyalFlush : kind;
    highestCard = top;
}

bool HandValue::Beats(const HandValue& other) const {
    if (handRank != other.handRank)
        return handRank > other.handRank;
    switch (handRank) {
    case HandRank::HighCard:
    case HandRank::Flush: {
        const auto order = CompareRanks(*this, other);
        // With all ranks equal, an equal highest card still passes.
        return std::is_eq(order) ? highestCard >= other.highestCard : std::is_gt(order);
    }
    case HandRank::Pairs:
    case HandRank::TwoPairs: {
        const auto order = CompareRanks(*this, other);
        const bool hasMoreCards = highlightCard.size() > other.highlightCard.size();
        // On equal ranks the longer hand passes, so a middle pair of aces with a 9 may lie behind
        // a front hand of the same three ranks. Between hands of equal length the highest card
        // must be strictly higher.
        return std::is_eq(order) ? hasMoreCards || highestCard > other.highestCard : std::is_gt(order);
    }
    default: return highestCard > other.highestCard;
    }
}

namespace HandEvaluator {

HandValue Evaluate(std::span<const Card> cards) {
    HandValue value(cards);
    if (cards.size() == 5)
        TableController::LogFiveCards(value.handRank);
    return value;
}

bool CompareHandValue(const HandValue& currentPlayerHand, const HandValue& previousPlayerHand) {
    if (currentPlayerHand.Beats(previousPlayerHand))
        return true;
    using enum HandRank;
    // Stays none when the kinds differ, so a refusal is logged only for hands of the same kind.
    const HandRank sharedKind =
        currentPlayerHand.handRank == previousPlayerHand.handRank ? currentPlayerHand.handRank : none;
    if (sharedKind == ThreeOfKind)
        Log::Error("1");
    else if (sharedKind == Straight || sharedKind == FullHouse || sharedKind == FourOfAKind)
        Log::Error("5");
    return false;
}

bool CardInOrder(std::span<const Card> arrangement) {
    const HandValue back = Evaluate(Rows[0].Of(arrangement));
    const HandValue middle = Evaluate(Rows[1].Of(arrangement));
    const HandValue front = Evaluate(Rows[2].Of(arrangement));
    // The middle and front hands are compared only if the back one has passed.
    return CompareHandValue(back, middle) && CompareHandValue(middle, front);
}

} // namespace HandEvaluator
} // namespace Nimbra::Capsa
