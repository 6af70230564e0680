/*
 * Checks the domino rules as plain functions, without a scene or server: tile ids against their
 * halves and pictures, the shown digit of a pair's total, and how an amount becomes chips and
 * where each lies.
 */
#include "games/dominotable/rules/Chips.h"
#include "games/dominotable/rules/Tiles.h"

namespace Nimbra::DominoTable {
namespace {

TEST(DominoRules, EveryTileHasOneIdAndOnePicture) {
    std::set<QString> sprites;
    for (int id = 0; id < TileCount; ++id) {
        const Tile tile = TileOf(id).value();
        EXPECT_EQ(TileId(tile.High, tile.Low), id);
        sprites.insert(TileSprite(id));
    }
    // The set drops duplicates, so 28 entries mean that no two ids share a picture.
    EXPECT_EQ(sprites.size(), 28U);
    EXPECT_EQ(TileSprite(0), "tiles/0_0");
    EXPECT_EQ(TileSprite(27), "tiles/6_6");
    for (const int outside : {-1, BackTile, 1000}) {
        EXPECT_FALSE(TileOf(outside));
        EXPECT_EQ(TileSprite(outside), "tiles/back");
    }
    EXPECT_THROW(TileId(7, 0), std::out_of_range);
}

TEST(DominoRules, APairShowsItsLastDigit) {
    for (const auto& [total, shown] : std::vector<std::pair<int, int>>{{17, 7}, {20, 0}, {25, 5}, {9, 9}, {10, 0}})
        EXPECT_EQ(PairRule(total), shown) << total;
}

TEST(DominoRules, ChipsAreLargestFirstAndAtMostEighteen) {
    // 100,000 + 50,000 + 10,000 + 5,000 + 1,000 + 1,000; the numbers are indexes of faces, 0 the
    // largest.
    EXPECT_EQ(SplitIntoChips(167'000, ChipDenominations(false)), (std::vector{0, 1, 2, 3, 4, 4}));
    // What is below the smallest chip adds one more of it; a pot counts only its whole part.
    EXPECT_EQ(SplitIntoChips(Decimal::Parse(u"12.75").value(), ChipDenominations(true)), (std::vector{2, 4, 4, 4}));
    EXPECT_EQ(SplitIntoChips(Decimal::Parse(u"37.5").value(), ChipDenominations(true)),
              (std::vector{2, 2, 2, 3, 4, 4, 4}));
    // Uncut this would be 20 chips: 12 of 100,000, 3 of 10,000, 4 of 1,000 and one for the last
    // 500.
    EXPECT_EQ(SplitIntoChips(1'234'500, ChipDenominations(false)).size(), 18U);
    EXPECT_EQ(SplitIntoChips(500'000'000, ChipDenominations(false)).size(), 18U);
    EXPECT_EQ(SplitIntoChips(999, ChipDenominations(false)), (std::vector{4}));
    // The whole part, 250, is below the smallest chip and still shows one; 0.50 has a whole part
    // of 0 and shows none.
    const Decimal usdPot = Decimal::Parse(u"250.50").value();
    EXPECT_EQ(SplitIntoChips(usdPot, ChipDenominations(false), Remainder::WholePart), (std::vector{4}));
    EXPECT_TRUE(
        SplitIntoChips(Decimal::Parse(u"0.50").value(), ChipDenominations(false), Remainder::WholePart).empty());
    EXPECT_EQ(SplitIntoChips(275'000, ChipDenominations(false)), (std::vector{0, 0, 1, 2, 2, 3}));
    EXPECT_EQ(ChipSlot(0).Y, 0);
    // Slots 0 to 5 rise in one stack; slot 6 starts another beside it.
    EXPECT_GT(ChipSlot(5).Y, ChipSlot(4).Y);
    EXPECT_NE(ChipSlot(6).X, ChipSlot(5).X);
}

} // namespace
} // namespace Nimbra::DominoTable
