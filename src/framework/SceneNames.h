#pragma once

/// The names under which the scenes are loaded.
namespace Nimbra::SceneNames {

inline constexpr auto Login = "_LOGIN_ANDROID_";
inline constexpr auto GameSelection = "_GAME_SELECTION_";
inline constexpr auto Lobby = "_ANDROID_MENU_";

inline constexpr auto Poker = "AndroidPoker"; ///< Hold'em, Omaha and private poker.
inline constexpr auto BandarSakong = "AndroidBandarSakong";
inline constexpr auto SuperTen = "AndroidSuperTen";
inline constexpr auto DominoPlayer = "AndroidDominoPlayer";
inline constexpr auto DominoDealer = "AndroidDominoDealer"; ///< Also called Ceme Keliling.
inline constexpr auto Ceme = "AndroidDominoCeme";
inline constexpr auto CemeAdu = "AndroidDominoAdu";
inline constexpr auto ThreeCardPokerPlayer = "AndroidThreeCardPokerPlayer";
inline constexpr auto ThreeCardPokerDealer = "AndroidThreeCardPokerDealer";
inline constexpr auto Capsa = "AndroidCapsa"; ///< Player and dealer rooms.
inline constexpr auto Baccarat = "AndroidBaccarat";
inline constexpr auto BaccaratDealer = "AndroidBaccaratDealer";
inline constexpr auto PokerDealer = "AndroidPokerDealer";
inline constexpr auto BigTwo = "AndroidBigTwo";

} // namespace Nimbra::SceneNames
