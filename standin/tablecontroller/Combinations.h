#pragma once

#include "games/tablecontroller/rules/Card.h"

#include <algorithm>

namespace Nimbra::StandIn {

/// Every way to take `size` of the cards, those with the earliest cards first.
inline std::vector<TableController::Cards> Combinations(const TableController::Cards& cards, std::size_t size) {
    if (size > cards.size())
        return {};
    std::vector<char> isTaken(size, 1);
    isTaken.resize(cards.size());
    std::vector<TableController::Cards> combinations;
    do {
        TableController::Cards& taken = combinations.emplace_back();
        for (std::size_t index = 0; index < cards.size(); ++index) {
            if (isTaken[index] != 0)
                taken.push_back(cards[index]);
        }
    } while (std::ranges::prev_permutation(isTaken).found);
    return combinations;
}

} // namespace Nimbra::StandIn
