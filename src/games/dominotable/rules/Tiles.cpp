/*
 * Turns tile ids into pips and back through one table built at compile time, so both directions
 * and the sprite names follow the same order. An id outside the table gives nothing, or the back's
 * sprite, while pips outside 0 to 6 throw.
 */
#include "games/dominotable/rules/Tiles.h"

#include <array>
#include <stdexcept>

namespace Nimbra::DominoTable {
namespace {

constexpr int HighestPips = 6;

/// The one table of tile ids: ids go up with the low number, and then with the high one.
constexpr std::array<Tile, TileCount> Tiles = [] {
    std::array<Tile, TileCount> tiles{};
    int id = 0;
    for (int low = 0; low <= HighestPips; ++low) {
        for (int high = low; high <= HighestPips; ++high)
            tiles[static_cast<std::size_t>(id++)] = {low, high};
    }
    return tiles;
}();

} // namespace

std::optional<Tile> TileOf(int id) {
    if (id < 0 || id >= TileCount)
        return std::nullopt;
    return Tiles[static_cast<std::size_t>(id)];
}

int TileId(int first, int second) {
    if (first < 0 || second < 0 || first > HighestPips || second > HighestPips)
        throw std::out_of_range("A tile has 0 to 6 pips on each half");
    // The table holds only low-high pairs, so the two halves are sorted first: 5 and 2 become 2-5,
    // found at id 16.
    const Tile wanted{std::min(first, second), std::max(first, second)};
    for (int id = 0; id < TileCount; ++id) {
        if (Tiles[static_cast<std::size_t>(id)] == wanted)
            return id;
    }
    throw std::logic_error("The tile table is incomplete");
}

QString TileSprite(int id) {
    const std::optional<Tile> tile = TileOf(id);
    if (!tile)
        return QStringLiteral("tiles/back");
    return QStringLiteral("tiles/%1_%2").arg(tile->Low).arg(tile->High);
}

// Gives one digit for totals up to 29; 30 would come out as 10.
int PairRule(int total) {
    if (total >= 20)
        return total - 20;
    if (total >= 10)
        return total - 10;
    return total;
}

} // namespace Nimbra::DominoTable
