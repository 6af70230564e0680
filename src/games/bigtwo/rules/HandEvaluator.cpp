/*
 * Decides what a choice of cards is worth and whether it may be played. `HandValue` reduces the
 * cards to a kind and a deciding card, `CompareHandValue` ranks two such values, and `IsValidPlay`
 * adds the rules for the three of diamonds and for five cards to that comparison.
 */
#include "games/bigtwo/rules/HandEvaluator.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Nimbra::BigTwo {
namespace {

bool IsSinglePairOrTriple(HandRank kind) {
    return kind == HandRank::HighCard || kind == HandRank::Pairs || kind == HandRank::ThreeOfKind;
}

bool Holds(std::span<const Card> cards, Card card) {
    return std::ranges::find(cards, card) != cards.end();
}

} // namespace

HandValue::HandValue(std::span<const Card> cards) {
    const Cards sorted = TableController::Sorted(cards);
    const auto [kind, top] = TableController::RankHand(sorted);
    // Leaves the defaults: three cards count only as three of a kind, so a pair with a loose card
    // is worth nothing.
    if (kind == HandRank::none || (cards.size() == 3 && kind != HandRank::ThreeOfKind))
        return;
    handRank = kind;
    // In ascending order the fourth card is in the higher pair wherever the odd one falls: 3 3 9 K
    // K, 3 9 9 K K or 3 3 9 9 K.
    highestCard = kind == HandRank::TwoPairs ? sorted[3] : top;
}

namespace HandEvaluator {

HandValue Evaluate(std::span<const Card> cards) {
    const HandValue value(cards);
    if (cards.size() != MostCardsInAPlay)
        return value;
    TableController::LogFiveCards(value.handRank);
    if (value.handRank == HandRank::TwoPairs || value.handRank == HandRank::Pairs)
        Log::Line(value.handRank == HandRank::Pairs ? "ONE PAIRS" : "TWO PAIRS");
    return value;
}

bool CompareHandValue(const HandValue& previousPlayerHand, const HandValue& currentPlayerHand) {
    const HandRank previous = previousPlayerHand.handRank;
    const HandRank current = currentPlayerHand.handRank;
    if (current == previous)
        return currentPlayerHand.highestCard > previousPlayerHand.highestCard;
    // A single, pair or triple is beaten only by its own kind; a higher kind wins only among the
    // others.
    return !IsSinglePairOrTriple(previous) && !IsSinglePairOrTriple(current) && current > previous;
}

} // namespace HandEvaluator

bool IsValidPlay(std::span<const Card> hand, std::span<const Card> chosen, const HandValue& table) {
    const bool opens = Holds(chosen, ThreeOfDiamonds);
    if (Holds(hand, ThreeOfDiamonds) && !opens)
        return false;
    const HandValue play(chosen);
    if (play.handRank == HandRank::none || (chosen.size() == MostCardsInAPlay && play.handRank < HandRank::Straight))
        return false;
    // A play with the three of diamonds needs no comparison, nor does one on an empty table.
    return opens || !table.highestCard || HandEvaluator::CompareHandValue(table, play);
}

std::optional<JackpotHand> JackpotHandOf(const HandValue& play) {
    if (play.handRank == HandRank::FourOfAKind && play.highestCard->Rank() == Card::HighTwo)
        return JackpotHand::FourTwos;
    if (play.handRank != HandRank::StraightFlush)
        return std::nullopt;
    return play.highestCard->Rank() == Card::Ace ? JackpotHand::AceHighStraightFlush : JackpotHand::StraightFlush;
}

} // namespace Nimbra::BigTwo
