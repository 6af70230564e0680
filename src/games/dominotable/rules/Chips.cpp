#include "games/dominotable/rules/Chips.h"

#include <array>

namespace Nimbra::DominoTable {
namespace {

constexpr std::array UsdChips{100, 50, 10, 5, 1};
constexpr std::array Chips{100'000, 50'000, 10'000, 5'000, 1'000};

constexpr int ChipsInColumn = 6;
constexpr double ChipRise = 5;
constexpr double ColumnGap = 30;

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

Point ChipSlot(int index) {
    const int column = index / ChipsInColumn;
    const int level = index % ChipsInColumn;
    return {(column - 1) * ColumnGap, level * ChipRise};
}

} // namespace Nimbra::DominoTable
