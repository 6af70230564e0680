/*
 * Builds picture names from enum values and numbers, without loading anything or keeping state.
 * Numbers are handled in one of two ways: cards, tiles, digits and emoji indexes are checked and
 * fall back to a back or an empty name, while chips, portraits, felts, rooms and emoji frames wrap
 * round. The name tables are indexed by the enums' values, so their order must match the enums in
 * the header.
 */
#include "framework/ui/Art.h"

#include <algorithm>
#include <array>

namespace Nimbra::Art {
namespace {

constexpr std::array Suits{"spade", "heart", "clover", "diamond"};
// The ace stands at both ends, so that ranks 1 and 14 both find it at rank - 1.
constexpr std::array Ranks{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
// With the count given explicitly, a name left out would compile and leave a null pointer at the
// end.
constexpr std::array<const char*, ChipColourCount> ChipColours{"white",  "red",    "blue", "green", "black",
                                                               "purple", "orange", "teal", "pink",  "yellow"};
constexpr std::array ChipViews{"", "_side", "_stack"};
constexpr std::array<const char*, FeltCount> Felts{"green", "blue", "red", "purple", "teal", "slate"};
constexpr std::array<const char*, RoomCount> Rooms{"midnight", "wine", "forest"};
/// An emoji swings through its four poses and back, resting at both ends.
constexpr std::array<int, EmojiFrameCount> EmojiPoses{0, 0, 0, 0, 1, 2, 3, 3, 3, 3, 2, 1};
constexpr int MostDots = 6;

bool IsWithin(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

template <class T, std::size_t Count>
T Cyclic(const std::array<T, Count>& items, int index) {
    // The conversion to unsigned keeps a negative index inside the table, though -1 does not
    // generally give the last item.
    return items[static_cast<std::size_t>(index) % Count];
}

bool HasOwnArt(const QString& currencyServer) {
    return currencyServer == "casual" || currencyServer == "usd";
}

} // namespace

QString Card(Suit suit, int rank) {
    // Checked before the lookup, because Cyclic would turn a bad rank into some other valid card.
    if (suit < Suit::Spade || suit > Suit::Diamond || !IsWithin(rank, 1, Ace)) {
        return CardBack;
    }
    return QString("cards/%1_%2").arg(Cyclic(Suits, static_cast<int>(suit)), Cyclic(Ranks, rank - 1));
}

QString Tile(int oneHalf, int otherHalf) {
    // The smaller half comes first in the name, so (5, 2) and (2, 5) both give "tiles/2_5". Once
    // sorted, one test at each end covers both halves.
    const auto [low, high] = std::minmax(oneHalf, otherHalf);
    if (low < 0 || high > MostDots) {
        return TileBack;
    }
    return QString("tiles/%1_%2").arg(low).arg(high);
}

QString Chip(ChipColour colour, ChipView view) {
    return Chip(static_cast<int>(colour), view);
}

QString Chip(int denomination, ChipView view) {
    // Denomination 12 wraps to colour 2, so its side view is "chips/blue_side".
    return QString("chips/%1%2").arg(Cyclic(ChipColours, denomination), Cyclic(ChipViews, static_cast<int>(view)));
}

QString ChipColourName(ChipColour colour) {
    return Cyclic(ChipColours, static_cast<int>(colour));
}

QString Digit(int digit) {
    return IsWithin(digit, 0, 9) ? QString("digits/%1").arg(digit) : QString();
}

QString Emoji(int index, int frame) {
    if (!IsWithin(index, 0, EmojiCount - 1)) {
        return {};
    }
    // The name holds the pose and not the frame: frame 17 wraps to 5, which shows pose 2.
    return QString("emoji/%1_%2").arg(index).arg(Cyclic(EmojiPoses, frame));
}

QString Portrait(int index) {
    // Unsigned arithmetic keeps the result from 0 to 7: 10 gives 2, and -1 gives 7.
    return QString("avatars/%1").arg(static_cast<unsigned>(index) % PortraitCount);
}

QString Felt(int index) {
    return QString("felts/") + Cyclic(Felts, index);
}

QString Room(int index) {
    return QString("rooms/") + Cyclic(Rooms, index);
}

QString Logo(const QString& currencyServer) {
    // The comparison is exact, so a name in other letter case gets the global logo.
    return HasOwnArt(currencyServer) ? "logos/" + currencyServer : QString("logos/global");
}

QString Coin(const QString& currencyServer) {
    return HasOwnArt(currencyServer) ? "chips/coin_" + currencyServer : QString("chips/coin");
}

} // namespace Nimbra::Art
