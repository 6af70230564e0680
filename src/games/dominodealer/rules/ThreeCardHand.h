#pragma once

#include <QString>

#include <array>
#include <optional>

namespace Nimbra::ThreeCardPoker {

/// A playing card by its number on the wire: 0 is the two of diamonds, 1 the two of clubs, 2 of hearts, 3 of spades,
/// 4 the three of diamonds, and so on to 51, the ace of spades.
struct CardData {
    enum class Suit { Diamonds, Clubs, Hearts, Spades };
    enum class Rank { LowAce, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace };

    static constexpr int DeckSize = 52;

    explicit CardData(int number);
    /// A card of another rank, as the evaluator makes an ace that counts below the two.
    CardData(Rank rank, int number);

    Suit suit;
    Rank rank;
    int rankInNumber;

    /// "cards/spade_A" and the like; the back for a number outside 0 to 51.
    [[nodiscard]] static QString Sprite(int number);
};

/// The hands of three cards, lowest first. A straight ranks above a flush; the server reports a bonus win with these
/// numbers.
enum class HandRank { none, HighCard, Pairs, Flush, Straight, ThreeOfAKind, StraightFlush, RoyalFlush };

struct HandValue {
    std::optional<CardData> highestCard;
    std::optional<CardData> kicker1;
    std::optional<CardData> kicker2;
    HandRank handRank = HandRank::none;
};

/// Judges three cards. The ace is high, or low below the two in a straight.
HandValue Evaluate(const std::array<int, 3>& cards);

/// 1 when `current` wins, 2 when `previous` wins, 0 for a tie, and -1 for two hands that the ranks cannot tell apart
/// (two royal flushes, or two three of a kind of one rank, which one deck cannot give).
int CompareHandValue(const HandValue& current, const HandValue& previous);

} // namespace Nimbra::ThreeCardPoker
