#pragma once

#include <QString>

/// The names of the pictures that the tables share. Numbers come from the server, so one that is out of range gives
/// a harmless picture (a back, or none) rather than an error.
namespace Nimbra::Art {

enum class Suit { Spade, Heart, Clover, Diamond };
enum class ChipColour { White, Red, Blue, Green, Black, Purple, Orange, Teal, Pink, Yellow };
enum class ChipView { Face, Side, Stack };

inline constexpr int Jack = 11;
inline constexpr int Queen = 12;
inline constexpr int King = 13;
inline constexpr int Ace = 14;

inline constexpr int ChipColourCount = 10;
inline constexpr int EmojiCount = 25;
/// The frames in one loop of an emoji, made to be shown for 0.05 s each.
inline constexpr int EmojiFrameCount = 12;
inline constexpr int PortraitCount = 8;
inline constexpr int FeltCount = 6;
inline constexpr int RoomCount = 3;

inline constexpr auto CardBack = "cards/card_back";
inline constexpr auto TileBack = "tiles/back";
inline constexpr auto DealerButton = "chips/dealer";
inline constexpr auto DefaultAvatar = "avatars/default";

/// A card's face by its rank from 2 to Ace; 1 is an ace too. Any other rank gives the back.
QString Card(Suit suit, int rank);
/// A tile by the dots on its halves, in either order. More than six dots, or fewer than none, give the back.
QString Tile(int oneHalf, int otherHalf);
QString Chip(ChipColour colour, ChipView view = ChipView::Face);
/// The chip for the nth denomination of a table. The colours repeat after ChipColourCount.
QString Chip(int denomination, ChipView view = ChipView::Face);
/// A chip's colour as the pictures of the group "chips" name it, such as "red".
QString ChipColourName(ChipColour colour);
/// Empty unless `digit` is from 0 to 9.
QString Digit(int digit);
/// Empty for an unknown emoji. Frames repeat after EmojiFrameCount.
QString Emoji(int index, int frame = 0);
/// These three repeat after their counts.
QString Portrait(int index);
QString Felt(int index);
QString Room(int index);
/// The logo and the money's icon on the "global", "casual" or "usd" server. Any other counts as "global".
QString Logo(const QString& currencyServer);
QString Coin(const QString& currencyServer);

} // namespace Nimbra::Art

/// The names of the sound cues.
namespace Nimbra::Sound {

inline constexpr auto Shuffle = "shuffle";
inline constexpr auto Deal = "deal";
inline constexpr auto Flip = "flip";
inline constexpr auto Chip = "chip";
inline constexpr auto Chips = "chips";
inline constexpr auto Check = "check";
inline constexpr auto Fold = "fold";
inline constexpr auto Raise = "raise";
inline constexpr auto AllIn = "all_in";
inline constexpr auto Turn = "turn";
inline constexpr auto Tick = "tick";
inline constexpr auto Win = "win";
inline constexpr auto Jackpot = "jackpot";
inline constexpr auto Tile = "tile";
inline constexpr auto Pass = "pass";
inline constexpr auto Shoot = "shoot";
inline constexpr auto Click = "click";

} // namespace Nimbra::Sound
