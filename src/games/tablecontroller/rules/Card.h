#pragma once

#include <QString>

#include <compare>
#include <span>
#include <vector>

namespace Nimbra::TableController {

enum class Suit { Diamonds, Clubs, Hearts, Spades };

/// A card by its number: four times its rank less one, plus its suit. 0 is the two of diamonds and 51 the ace of
/// spades. Big Two, where twos are high, numbers them 52 to 55. Cards compare by rank, then by suit.
struct Card {
    static constexpr int DeckSize = 52;
    static constexpr int Ace = 13;
    static constexpr int HighTwo = 14;

    int rankInNumber = 0;

    constexpr TableController::Suit Suit() const { return static_cast<TableController::Suit>(rankInNumber % 4); }
    /// From 1, a two, to `Ace` or `HighTwo`.
    constexpr int Rank() const { return rankInNumber / 4 + 1; }

    /// The name of its picture.
    QString Sprite() const;
    /// "Suit: Spades Rank: Ace".
    QString ToString() const;

    auto operator<=>(const Card&) const = default;
};

using Cards = std::vector<Card>;

/// What a string of cards may hold.
struct CardLimits {
    int Lowest = 0;
    int Highest = Card::DeckSize - 1;
    int Fewest = 0;
    int Most = 13;
};

/// Reads card numbers with single blanks between them; the empty text is no cards. Throws for anything else.
Cards ReadCards(const QString& text, const CardLimits& limits);
QString StringOfCards(std::span<const Card> cards);

/// Lowest first.
Cards Sorted(std::span<const Card> cards);

} // namespace Nimbra::TableController
