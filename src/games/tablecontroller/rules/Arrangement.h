#pragma once

#include "games/tablecontroller/rules/Card.h"

#include <array>

namespace Nimbra::TableController {

/// An arrangement is thirteen cards in three hands.
inline constexpr int CardCount = 13;

/// Where one of the three hands lies among the cards of an arrangement.
struct Row {
    std::size_t First;
    std::size_t Count;

    std::span<const Card> Of(std::span<const Card> arrangement) const { return arrangement.subspan(First, Count); }
};

/// The back hand, the middle hand and the front hand.
inline constexpr std::array<Row, 3> Rows{{{0, 5}, {5, 5}, {10, 3}}};

} // namespace Nimbra::TableController
