#pragma once

#include "games/capsa/rules/HandEvaluator.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

namespace Nimbra::StandIn {

/// Calls `take` with every way to take `size` of the cards, those with the earliest cards first, each in the cards'
/// order. What it is given lasts for the call alone.
void ForEachCombination(std::span<const TableController::Card> cards, std::size_t size, auto&& take) {
    if (size > cards.size())
        return;
    std::vector<char> isTaken(size, 1);
    isTaken.resize(cards.size());
    TableController::Cards taken;
    do {
        taken.clear();
        for (std::size_t index = 0; index < cards.size(); ++index) {
            if (isTaken[index] != 0)
                taken.push_back(cards[index]);
        }
        take(std::as_const(taken));
    } while (std::ranges::prev_permutation(isTaken).found);
}

/// Every way to take `size` of the cards, those with the earliest cards first.
inline std::vector<TableController::Cards> Combinations(const TableController::Cards& cards, std::size_t size) {
    std::vector<TableController::Cards> combinations;
    ForEachCombination(cards, size, [&](const TableController::Cards& taken) { combinations.push_back(taken); });
    return combinations;
}

/// The best five of the cards, the first found of equal ones. A kind below the best so far is passed over before the
/// hand is valued, since at the deal this runs for every seat in the same frame.
inline Capsa::HandValue BestFive(std::span<const TableController::Card> cards) {
    Capsa::HandValue best;
    ForEachCombination(cards, 5, [&](const TableController::Cards& five) {
        std::array<TableController::Card, 5> sorted;
        std::ranges::copy(five, sorted.begin());
        std::ranges::sort(sorted);
        if (TableController::RankHand(sorted).Kind < std::min(best.handRank, TableController::HandRank::StraightFlush))
            return;
        if (Capsa::HandValue value(five); value.Beats(best))
            best = std::move(value);
    });
    return best;
}

} // namespace Nimbra::StandIn
