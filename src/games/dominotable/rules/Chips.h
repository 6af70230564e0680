#pragma once

#include "engine/core/Decimal.h"
#include "engine/scene/Geometry.h"

#include <span>
#include <vector>

namespace Nimbra::DominoTable {

/// A pile never has more chips than this, whatever the amount.
inline constexpr int MostChipsInPile = 18;

/// The denominations of the chips, largest first.
std::span<const int> ChipDenominations(bool isUsd);

/// The chips that make up `amount`, largest first, each given as its index in `denominations`, and at most
/// MostChipsInPile of them. What is below the smallest chip is left out, or with `remainderChip` shown as one more
/// chip of the smallest face.
std::vector<int> SplitIntoChips(const Decimal& amount, std::span<const int> denominations, bool remainderChip = false);

/// Where the chip at this place in a pile lies: three columns of six, each growing upwards.
Point ChipSlot(int index);

} // namespace Nimbra::DominoTable
