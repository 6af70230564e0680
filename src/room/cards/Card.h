#pragma once

#include <QString>

#include <cstdint>

// The cards of the games played with one 52-card deck, as their servers number them.
namespace Nimbra::Room {

enum class CardSuit : std::int32_t { Spades, Hearts, Clubs, Diamonds };

/// No card is a `LowAce`; it stands for an ace at the foot of a straight.
enum class CardRank : std::int32_t {
    LowAce,
    Two,
    Three,
    Four,
    Five,
    Six,
    Seven,
    Eight,
    Nine,
    Ten,
    Jack,
    Queen,
    King,
    Ace
};

/// A card by its id, from 0 (the two of spades) to 51 (the ace of diamonds).
struct Card {
    static constexpr int RanksInSuit = 13;
    static constexpr int DeckSize = 52;

    constexpr Card() = default;
    constexpr explicit Card(int id) : Id(id) {}
    constexpr Card(CardSuit suit, CardRank rank)
        : Id(static_cast<int>(suit) * RanksInSuit + static_cast<int>(rank) - 1) {}

    static constexpr CardSuit GetSuitOfId(int id) { return static_cast<CardSuit>(id / RanksInSuit); }
    static constexpr CardRank GetRankOfId(int id) { return static_cast<CardRank>(id % RanksInSuit + 1); }

    [[nodiscard]] constexpr CardSuit Suit() const { return GetSuitOfId(Id); }
    [[nodiscard]] constexpr CardRank Rank() const { return GetRankOfId(Id); }
    /// "Suit: Hearts Rank: Queen".
    [[nodiscard]] QString ToString() const;

    bool operator==(const Card&) const = default;

    int Id = 0;
};

} // namespace Nimbra::Room
