#pragma once

#include <cstdint>

namespace Nimbra {

/// The kinds of game. DiZhu, LieDice, BlindDice and ZhaJinHua have no table in this client, and a value from the wire
/// may be none of these.
enum class GameType : std::uint8_t {
    Poker = 0,
    DominoPlayer = 1,
    DominoDealer = 2,
    CapsaPlayer = 3,
    CapsaDealer = 4,
    DiZhu = 5,
    BigTwo = 6,
    Ceme = 7,
    LieDice = 8,
    BlindDice = 9,
    OmahaPoker = 10,
    BaccaratDealer = 11,
    Baccarat = 12,
    BandarSakong = 13,
    SuperTen = 14,
    ZhaJinHua = 15,
    PrivatePoker = 16,
    PokerDealer = 17,
    CemeAdu = 18,
    ThreeCardPokerPlayer = 19,
    ThreeCardPokerDealer = 20,
};

} // namespace Nimbra
