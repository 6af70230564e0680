#pragma once

#include <QString>

#include <optional>

namespace Nimbra::DominoTable {

/// A domino tile, with the smaller number first.
struct Tile {
    int Low{};
    int High{};
    bool operator==(const Tile&) const = default;
};

/// The id of a tile on the wire. The server and this client must agree on it: 0 is 0-0, then 0-1 up to 0-6, 1-1 up
/// to 1-6, and so on to 27, which is 6-6. Id 28 is the back, which a face-down tile shows.
inline constexpr int TileCount = 28;
inline constexpr int BackTile = 28;

/// Nothing for an id outside 0 to 27.
std::optional<Tile> TileOf(int id);
/// The id of the tile with these two numbers, in either order. Throws std::out_of_range for a number outside 0 to 6.
int TileId(int first, int second);
/// "tiles/2_5", or "tiles/back" for the back and for an unknown id.
QString TileSprite(int id);

/// What a pair's total shows: its last digit, as 17 shows 7 and 20 shows 0.
int PairRule(int total);

} // namespace Nimbra::DominoTable
