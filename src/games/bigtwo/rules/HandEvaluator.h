#pragma once

#include "games/tablecontroller/rules/HandLadder.h"

#include <optional>

namespace Nimbra::BigTwo {

using TableController::Card;
using TableController::Cards;
using TableController::HandRank;

/// The lowest card. Whoever holds it must play it.
inline constexpr Card ThreeOfDiamonds{4};
inline constexpr int CardsDealt = 13;
inline constexpr std::size_t MostCardsInAPlay = 5;
/// From the three of diamonds to the two of spades.
inline constexpr TableController::CardLimits AnyCards{.Lowest = 4, .Highest = 55, .Most = CardsDealt};

/// A fresh one stands for no choice, or for an empty table.
struct HandValue {
    HandRank handRank = HandRank::none;
    std::optional<Card> highestCard;

    HandValue() = default;
    explicit HandValue(std::span<const Card> cards);
};

namespace HandEvaluator {

/// `HandValue`, with its debug lines.
HandValue Evaluate(std::span<const Card> cards);
/// Whether the current hand beats the previous one.
bool CompareHandValue(const HandValue& previousPlayerHand, const HandValue& currentPlayerHand);

} // namespace HandEvaluator

/// Whether the `chosen` cards of `hand` may be played on `table`. The server keeps the real rules.
bool IsValidPlay(std::span<const Card> hand, std::span<const Card> chosen, const HandValue& table);

/// The numbers are those of the animations.
enum class JackpotHand { FourTwos = 1, AceHighStraightFlush = 2, StraightFlush = 3 };

std::optional<JackpotHand> JackpotHandOf(const HandValue& play);

} // namespace Nimbra::BigTwo
