#pragma once

#include "games/tablecontroller/rules/HandLadder.h"

#include <array>

namespace Nimbra::Capsa {

using TableController::Card;
using TableController::Cards;
using TableController::HandRank;

inline constexpr int CardCount = 13;
inline constexpr TableController::CardLimits ThirteenCards{.Fewest = CardCount, .Most = CardCount};

/// Where one of the three hands lies among the thirteen cards of an arrangement.
struct Row {
    std::size_t First;
    std::size_t Count;

    std::span<const Card> Of(std::span<const Card> arrangement) const { return arrangement.subspan(First, Count); }
};

/// The back hand, the middle hand and the front hand.
inline constexpr std::array<Row, 3> Rows{{{0, 5}, {5, 5}, {10, 3}}};

struct HandValue {
    HandRank handRank = HandRank::none;
    Card highestCard;
    /// The whole hand, lowest first.
    Cards highlightCard;

    HandValue() = default;
    explicit HandValue(std::span<const Card> cards);

    /// Whether this hand may lie behind `other`, which has no more cards than it.
    bool Beats(const HandValue& other) const;
};

/// `HandValue` with its debug lines. It only decides whether an arrangement may be sent: the server judges the round.
namespace HandEvaluator {

HandValue Evaluate(std::span<const Card> cards);
bool CompareHandValue(const HandValue& currentPlayerHand, const HandValue& previousPlayerHand);
/// The back hand beats the middle one, and that the front one.
bool CardInOrder(std::span<const Card> arrangement);

} // namespace HandEvaluator
} // namespace Nimbra::Capsa
