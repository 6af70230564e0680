#include "games/dominotable/rules/Chips.h"

#include <algorithm>
#include <array>

namespace Nimbra::DominoTable {
namespace {

constexpr std::array UsdChips{100, 50, 10, 5, 1};
constexpr std::array Chips{100'000, 50'000, 10'000, 5'000, 1'000};

constexpr int ChipsInStack = 6;

/// The first chip of each stack, and how far each chip stands above the one below it.
struct StackPlaces {
    std::array<Point, 3> First;
    double Rise;
};
constexpr StackPlaces SeatStacks{{{{0, 0}, {-22, 8}, {22, 8}}}, 4};
constexpr StackPlaces PotStacks{{{{0, 0}, {-35, 15}, {35, 15}}}, 6};

} // namespace

std::span<const int> ChipDenominations(bool isUsd) {
    if (isUsd)
        return UsdChips;
    return Chips;
}

std::vector<int> SplitIntoChips(const Decimal& amount, std::span<const int> denominations, Remainder remainder) {
    std::vector<int> chips;
    Decimal left = amount;
    for (std::size_t face = 0; face < denominations.size(); ++face) {
        const Decimal denomination(denominations[face]);
        while (left >= denomination && static_cast<int>(chips.size()) < MostChipsInPile) {
            chips.push_back(static_cast<int>(face));
            left -= denomination;
        }
    }
    const Decimal counted = remainder == Remainder::WholePart ? left.Truncate() : left;
    if (counted > 0 && !denominations.empty() && static_cast<int>(chips.size()) < MostChipsInPile)
        chips.push_back(static_cast<int>(denominations.size()) - 1);
    return chips;
}

Point ChipSlot(int index, PileLayout layout) {
    const StackPlaces& places = layout == PileLayout::Pot ? PotStacks : SeatStacks;
    // A pile holds at most three stacks; anything past them would lie on top of the third.
    const auto stack = static_cast<std::size_t>(std::clamp(index / ChipsInStack, 0, 2));
    const int level = index - static_cast<int>(stack) * ChipsInStack;
    const Point first = places.First.at(stack);
    return {first.X, first.Y + level * places.Rise};
}

int ChipDrawOrder(int index) {
    return index < ChipsInStack ? 1 : 0;
}

} // namespace Nimbra::DominoTable
