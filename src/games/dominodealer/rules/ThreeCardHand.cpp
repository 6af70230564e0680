/*
 * Ranks a three-card hand and compares two ranked hands. `Evaluate` turns the card numbers into
 * two sorted copies, one with aces high and one with aces below the two, tests them for one hand
 * after another, and keeps the deciding cards beside the rank. `CompareHandValue` looks at the
 * hand ranks first and then at those cards in order; suits never break a tie.
 */
#include "games/dominodealer/rules/ThreeCardHand.h"

#include "engine/core/Log.h"
#include "framework/ui/Art.h"

#include <algorithm>
#include <vector>

namespace Nimbra::ThreeCardPoker {
namespace {

using Cards = std::vector<CardData>;

// Needs the cards sorted upwards. Queen, king, ace have ranks 11, 12, 13 and pass; king, ace, two
// never do, in either copy.
bool IsConsecutive(const Cards& cards) {
    return static_cast<int>(cards[1].rank) == static_cast<int>(cards[0].rank) + 1 &&
           static_cast<int>(cards[2].rank) == static_cast<int>(cards[1].rank) + 1;
}

bool IsSuited(const Cards& cards) {
    return cards[0].suit == cards[1].suit && cards[1].suit == cards[2].suit;
}

void SortByNumber(Cards& cards) {
    std::ranges::stable_sort(cards, {}, &CardData::rankInNumber);
}

// The names stand in the order of `HandRank`, whose value is the index, so a new rank needs its
// name at the same place.
const char* NameOf(HandRank rank) {
    constexpr std::array Names{"none",     "HighCard",     "Pairs",         "Flush",
                               "Straight", "ThreeOfAKind", "StraightFlush", "RoyalFlush"};
    return Names.at(static_cast<std::size_t>(rank));
}

} // namespace

// Four numbers share a rank, one for each suit: 51 gives suit 3, spades, and rank 51 / 4 + 1 = 13,
// the ace. The range is not checked here.
CardData::CardData(int number)
    : suit(static_cast<Suit>(number % 4)), rank(static_cast<Rank>(number / 4 + 1)), rankInNumber(number) {}

CardData::CardData(Rank rank, int number) : CardData(number) {
    this->rank = rank;
}

QString CardData::Sprite(int number) {
    if (number < 0 || number >= DeckSize)
        return Art::CardBack;
    // In the order of `Suit`. The art counts the two as 2, so 51 asks for 51 / 4 + 2 = 14, one
    // more than the ace's `Rank`.
    constexpr std::array Suits{Art::Suit::Diamond, Art::Suit::Clover, Art::Suit::Heart, Art::Suit::Spade};
    return Art::Card(Suits.at(static_cast<std::size_t>(number % 4)), number / 4 + 2);
}

HandValue Evaluate(const std::array<int, 3>& numbers) {
    Cards high;
    for (const int number : numbers)
        high.emplace_back(number);
    SortByNumber(high);
    Cards low;
    // Numbers 0, 4 and 48, the two, three and ace of diamonds, have ranks 1, 2, 13 in the high
    // copy and make no run. With the ace at -8 the low copy has ranks 0, 1, 2: a straight flush up
    // to the three.
    for (const CardData& card : high) {
        if (card.rank != CardData::Rank::Ace) {
            low.push_back(card);
            continue;
        }
        // A low ace sorts below every two: -5 for the ace of spades down to -8 for the ace of diamonds.
        CardData ace(CardData::Rank::LowAce, card.rankInNumber);
        ace.rankInNumber = card.rankInNumber - 56;
        low.push_back(ace);
    }
    SortByNumber(low);

    HandValue value;
    // Both straight flushes must be tried before the plain flush and straight, which would match
    // them too.
    if (IsConsecutive(high) && IsSuited(high)) {
        value.handRank = high[2].rank == CardData::Rank::Ace ? HandRank::RoyalFlush : HandRank::StraightFlush;
        value.highestCard = high[2];
        if (value.handRank == HandRank::RoyalFlush)
            Log::Line("GOT RoyalFlush");
    } else if (IsConsecutive(low) && IsSuited(low)) {
        value.handRank = HandRank::StraightFlush;
        value.highestCard = low[2];
    } else if (IsSuited(high)) {
        value = {high[2], high[1], high[0], HandRank::Flush};
    } else if (IsConsecutive(high)) {
        value.handRank = HandRank::Straight;
        value.highestCard = high[2];
    } else if (IsConsecutive(low)) {
        value.handRank = HandRank::Straight;
        value.highestCard = low[2];
    } else if (high[0].rank == high[1].rank && high[1].rank == high[2].rank) {
        value.handRank = HandRank::ThreeOfAKind;
        value.highestCard = high[2];
    } else if (high[0].rank == high[1].rank) {
        // The pair decides first and the odd card second; `kicker2` stays empty.
        value = {high[1], high[2], std::nullopt, HandRank::Pairs};
    } else if (high[1].rank == high[2].rank) {
        value = {high[2], high[0], std::nullopt, HandRank::Pairs};
    } else {
        value = {high[2], high[1], high[0], HandRank::HighCard};
    }
    return value;
}

int CompareHandValue(const HandValue& current, const HandValue& previous) {
    if (current.handRank != previous.handRank)
        return current.handRank > previous.handRank ? 1 : 2;
    const auto byCards =
        [](std::initializer_list<std::pair<const std::optional<CardData>*, const std::optional<CardData>*>> pairs) {
            for (const auto& [mine, theirs] : pairs) {
                // A card missing on either side counts as equal, and the next pair decides.
                if (!*mine || !*theirs || (*mine)->rank == (*theirs)->rank)
                    continue;
                return (*mine)->rank > (*theirs)->rank ? 1 : 2;
            }
            return 0;
        };
    switch (current.handRank) {
    case HandRank::HighCard:
    case HandRank::Flush:
        return byCards({{&current.highestCard, &previous.highestCard},
                        {&current.kicker1, &previous.kicker1},
                        {&current.kicker2, &previous.kicker2}});
    case HandRank::Pairs:
        return byCards({{&current.highestCard, &previous.highestCard}, {&current.kicker1, &previous.kicker1}});
    case HandRank::Straight:
    case HandRank::StraightFlush: return byCards({{&current.highestCard, &previous.highestCard}});
    case HandRank::ThreeOfAKind:
        if (const int result = byCards({{&current.highestCard, &previous.highestCard}}); result != 0)
            return result;
        break;
    case HandRank::none:
    case HandRank::RoyalFlush: break;
    }
    Log::Line(QString("IF THIS APPEAR THEN SOMETHING WRONG!! currentPlayerHand = ") + NameOf(current.handRank) +
              " - PreviousPlayerHand = " + NameOf(previous.handRank));
    return -1;
}

} // namespace Nimbra::ThreeCardPoker
