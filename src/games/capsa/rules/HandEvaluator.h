#pragma once

#include "games/tablecontroller/rules/Arrangement.h"
#include "games/tablecontroller/rules/HandLadder.h"

namespace Nimbra::Capsa {

using TableController::Card;
using TableController::CardCount;
using TableController::Cards;
using TableController::HandRank;
using TableController::Row;
using TableController::Rows;

inline constexpr TableController::CardLimits ThirteenCards{.Fewest = CardCount, .Most = CardCount};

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
