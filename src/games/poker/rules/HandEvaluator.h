#pragma once

#include "games/poker/rules/Hand.h"

#include <array>
#include <optional>

/// Finds the best five cards. The server judges every hand; the table itself never asks.
namespace Nimbra::Poker::Shared::HandEvaluator {

/// Nothing for more than seven cards. Fewer than five are not judged: they count as a high card, or with
/// `pairChecking` as a pair.
std::optional<Hand> Evaluate(std::span<const Card> allCards, bool pairChecking = false);

/// Hold'em: any five of the board and the player's two.
std::optional<Hand> Evaluate(std::span<const Card> communityCards, Card playerCard1, Card playerCard2);

/// Omaha: exactly two of the player's four with three of the board. Nothing unless the board has three to five cards.
std::optional<Hand> EvaluateForOmaha(std::span<const Card> communityCards, const std::array<Card, 4>& playerCards);

} // namespace Nimbra::Poker::Shared::HandEvaluator
