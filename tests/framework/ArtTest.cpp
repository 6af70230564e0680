/*
 * Checks that the names handed out for pictures and sounds lead to files in Qt's resource system,
 * and that numbers out of range give a neutral name. ExpectPictures calls a naming function over a
 * run of indexes and counts the distinct names, so a name that is wrongly shared or wrongly split
 * shows up as a wrong count.
 */
#include "framework/ui/Art.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace Nimbra {
namespace {

/// Expects `count` different pictures from `nameOf(0)` to `nameOf(calls - 1)`.
void ExpectPictures(int calls, int count, const auto& nameOf) {
    QSet<QString> names;
    for (int index = 0; index < calls; ++index) {
        const QString name = nameOf(index);
        EXPECT_TRUE(QFile::exists(":/art/" + name + ".svg")) << qPrintable(name);
        names.insert(name);
    }
    EXPECT_EQ(names.size(), count) << qPrintable(nameOf(0));
}

TEST(Art, EveryNameResolves) {
    using namespace Art;
    const QStringList servers{"global", "casual", "usd", "../unknown"};
    const QStringList singles{CardBack, TileBack, DealerButton, DefaultAvatar};
    // Ranks run from 1 to 14, and 1 shares its picture with the ace, so 56 calls give 52 names. If
    // rank 1 fell back to the card back, there would be 53.
    ExpectPictures(4 * 14, 52, [](int i) { return Card(static_cast<Suit>(i / 14), i % 14 + 1); });
    // Both orders of a tile's two numbers give one picture: 49 pairs, 28 tiles.
    ExpectPictures(7 * 7, 28, [](int i) { return Tile(i / 7, i % 7); });
    ExpectPictures(99, 3 * ChipColourCount, [](int i) { return Chip(i / 3, static_cast<ChipView>(i % 3)); });
    ExpectPictures(10, 10, Digit);
    ExpectPictures(20 * EmojiCount, 4 * EmojiCount, [](int i) { return Emoji(i / 20, i % 20); });
    ExpectPictures(20, PortraitCount, Portrait);
    ExpectPictures(20, FeltCount, Felt);
    ExpectPictures(20, RoomCount, Room);
    // The unknown server must share a picture with one of the three known ones, hence 3 names from
    // 4 calls.
    ExpectPictures(4, 3, [&](int i) { return Logo(servers[i]); });
    ExpectPictures(4, 3, [&](int i) { return Coin(servers[i]); });
    ExpectPictures(4, 4, [&](int i) { return singles[i]; });

    for (const QString sound : {Sound::Shuffle, Sound::Deal, Sound::Flip, Sound::Chip, Sound::Chips, Sound::Check,
                                Sound::Fold, Sound::Raise, Sound::AllIn, Sound::Turn, Sound::Tick, Sound::Win,
                                Sound::Jackpot, Sound::Tile, Sound::Pass, Sound::Shoot, Sound::Click}) {
        EXPECT_TRUE(QFile::exists(":/sounds/" + sound + ".wav")) << qPrintable(sound);
    }
}

TEST(Art, ANumberOutOfRangeNeverShowsAWrongFace) {
    using namespace Art;
    EXPECT_EQ(Card(Suit::Heart, Jack), "cards/heart_J");
    EXPECT_EQ(Card(Suit::Heart, 0), CardBack);
    EXPECT_EQ(Card(Suit::Heart, Ace + 1), CardBack);
    // The suits are numbered 0 to 3, so 4 is the first value past them.
    EXPECT_EQ(Card(static_cast<Suit>(4), 2), CardBack);
    EXPECT_EQ(Tile(7, 0), TileBack);
    EXPECT_EQ(Tile(3, -1), TileBack);
    EXPECT_EQ(Digit(10), "");
    EXPECT_EQ(Emoji(EmojiCount), "");
}

} // namespace
} // namespace Nimbra
