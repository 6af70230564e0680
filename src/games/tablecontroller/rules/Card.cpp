/*
 * Converts cards between their numbers, the text of the messages, picture names and readable
 * names. ReadCards checks the count and each number before it returns, so callers get a complete
 * hand or an exception.
 */
#include "games/tablecontroller/rules/Card.h"

#include "framework/net/Require.h"
#include "framework/ui/Art.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace Nimbra::TableController {
namespace {

/// 0 for a two, high or low, up to 12 for an ace.
std::size_t FaceOf(Card card) {
    // The remainder folds high twos onto low ones: 55 becomes 3, and 3 / 4 is 0. The ace of
    // spades, 51, gives 12.
    return static_cast<std::size_t>(card.rankInNumber % Card::DeckSize / 4);
}

} // namespace

QString Card::Sprite() const {
    constexpr std::array Suits{Art::Suit::Diamond, Art::Suit::Clover, Art::Suit::Heart, Art::Suit::Spade};
    // The order must match the Suit enum, whose value is the index. Adding 2 makes a two 2 and an
    // ace 14.
    return Art::Card(Suits.at(static_cast<std::size_t>(Suit())), static_cast<int>(FaceOf(*this)) + 2);
}

QString Card::ToString() const {
    constexpr std::array Suits{"Diamonds", "Clubs", "Hearts", "Spades"};
    constexpr std::array Ranks{"Two",  "Three", "Four", "Five",  "Six",  "Seven", "Eight",
                               "Nine", "Ten",   "Jack", "Queen", "King", "Ace"};
    return QString("Suit: %1 Rank: %2").arg(Suits.at(static_cast<std::size_t>(Suit())), Ranks.at(FaceOf(*this)));
}

Cards ReadCards(const QString& text, const CardLimits& limits) {
    // Splitting an empty text would yield one empty piece, which fails as a number below. A double
    // blank fails in that way.
    const QStringList pieces = text.isEmpty() ? QStringList() : text.split(u' ');
    Require(pieces.size() >= limits.Fewest && pieces.size() <= limits.Most, "The number of cards is wrong.");
    Cards cards;
    for (const QString& piece : pieces) {
        bool isInteger = false;
        const int number = piece.toInt(&isInteger);
        Require(isInteger && number >= limits.Lowest && number <= limits.Highest, "No such card.");
        cards.push_back({number});
    }
    return cards;
}

QString StringOfCards(std::span<const Card> cards) {
    QStringList numbers;
    for (const Card card : cards)
        numbers.append(QString::number(card.rankInNumber));
    return numbers.join(u' ');
}

Cards Sorted(std::span<const Card> cards) {
    Cards sorted(cards.begin(), cards.end());
    std::ranges::sort(sorted);
    return sorted;
}

} // namespace Nimbra::TableController
