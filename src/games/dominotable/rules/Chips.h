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

/// What is left below the smallest chip: any of it adds one chip of the smallest face at a seat, while a pot counts
/// only its whole part, so that a pot under 1 shows no chip.
enum class Remainder { AnyPart, WholePart };

/// The chips that make up `amount`, largest first, each given as its index in `denominations`, and at most
/// MostChipsInPile of them; a remainder below the smallest chip adds one chip of the smallest.
std::vector<int> SplitIntoChips(const Decimal& amount, std::span<const int> denominations,
                                Remainder remainder = Remainder::AnyPart);

/// How a pile stands: in front of a seat, or in a pot. Each has three stacks of six growing upwards, the first in the
/// middle and the next two behind it, to its left and then to its right; a pot's chips stand further apart.
enum class PileLayout { Seat, Pot };

/// Where the chip at this place in a pile lies, in the pile's own space with y up.
Point ChipSlot(int index, PileLayout layout = PileLayout::Seat);

/// The order in which the chip at this place in a pile is drawn among the pile's chips: the middle stack, which stands
/// in front, over the two behind it, where a seat's stacks overlap.
int ChipDrawOrder(int index);

} // namespace Nimbra::DominoTable
