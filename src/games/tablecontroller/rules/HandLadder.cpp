/*
 * Finds what kind of hand some sorted cards make, and the card that tops it. RankHand chooses by
 * count: groups of one rank are looked for first, and five cards without any are then tested for a
 * straight and a flush. The input must be sorted, because the top card is taken from its order.
 */
#include "games/tablecontroller/rules/HandLadder.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Nimbra::TableController {
namespace {

constexpr std::size_t FullHand = 5;

/// The top card, if the five cards are in sequence.
std::optional<Card> StraightTop(std::span<const Card> hand) {
    // The ace is tried high, then low. Ace to five has the ranks 13, 1, 2, 3, 4: the first pass
    // finds a gap before 13, the second gets 0 to 4 and returns the five.
    for (const int aceRank : {Card::Ace, 0}) {
        const auto rankInSequence = [aceRank](Card card) {
            // A high two has rank 14, and 14 % 13 is 1, the same as a low two.
            return card.Rank() == Card::Ace ? aceRank : card.Rank() % Card::Ace;
        };
        std::array<Card, FullHand> cards;
        // The array holds exactly five cards, so the hand must not be longer. RankHand ensures
        // this.
        std::ranges::copy(hand, cards.begin());
        std::ranges::sort(cards, {}, rankInSequence);
        const auto isGap = [&](Card low, Card high) { return rankInSequence(high) != rankInSequence(low) + 1; };
        if (std::ranges::adjacent_find(cards, isGap) == cards.end())
            return cards.back();
    }
    return std::nullopt;
}

/// By the groups of one rank alone.
RankedHand RankGroups(std::span<const Card> sorted) {
    std::ptrdiff_t largest = 0;
    int cardsInGroups = 0;
    Card top;
    for (const Card card : sorted) {
        const std::ptrdiff_t size = std::ranges::count(sorted, card.Rank(), &Card::Rank);
        cardsInGroups += size > 1 ? 1 : 0;
        // On equal sizes the later, higher group wins: 7 7 9 9 K is topped by a nine. In 5 5 5 K K
        // the kings are fewer, so a five stays on top.
        if (size >= largest) {
            largest = size;
            top = card;
        }
    }
    using enum HandRank;
    switch (largest) {
    case 1: return {HighCard, top};
    case 2: return {cardsInGroups == 4 ? TwoPairs : Pairs, top};
    // A full house has all five cards in groups, three of a kind only three.
    case 3: return {cardsInGroups == FullHand ? FullHouse : ThreeOfKind, top};
    default: return {FourOfAKind, top};
    }
}

RankedHand RankFive(std::span<const Card> sorted) {
    const RankedHand groups = RankGroups(sorted);
    if (groups.Kind != HandRank::HighCard)
        return groups;
    const bool isFlush = std::ranges::all_of(sorted, [&](Card card) { return card.Suit() == sorted[0].Suit(); });
    if (const auto top = StraightTop(sorted))
        return {isFlush ? HandRank::StraightFlush : HandRank::Straight, *top};
    // The last card is highest in the game's own order, so a high two can top a flush, though
    // never a straight.
    return {isFlush ? HandRank::Flush : HandRank::HighCard, sorted.back()};
}

} // namespace

RankedHand RankHand(std::span<const Card> sorted) {
    switch (sorted.size()) {
    case 1:
    case 3: return RankGroups(sorted);
    // Without this check two unequal cards would count as a high card.
    case 2: return sorted[0].Rank() == sorted[1].Rank() ? RankGroups(sorted) : RankedHand{};
    case FullHand: return RankFive(sorted);
    default: return {};
    }
}

void LogFiveCards(HandRank kind) {
    Log::Line("YES 5 CARDS!!");
    using enum HandRank;
    // High cards and lower pairs get only the line above.
    switch (kind) {
    case ThreeOfKind: return Log::Line("THREE OF A KIND");
    case Straight: return Log::Line("STRAIGHT");
    case Flush: return Log::Line("FLUSH");
    case FullHouse: return Log::Line("FULL HOUSE");
    case FourOfAKind: return Log::Line("FOUR OF A KIND");
    case StraightFlush: return Log::Line("STRAIGHT FLUSH");
    case RoyalFlush: return Log::Line("GOT RoyalFlush");
    default: return;
    }
}

} // namespace Nimbra::TableController
