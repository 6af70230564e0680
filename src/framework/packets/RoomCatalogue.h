#pragma once

#include "framework/net/WireTypes.h"

#include <cstdint>
#include <optional>

// Each game's keys into a room's extra properties, its ranks and its table sizes. One letter means different things in
// different games. `Dealer_` and `Bandar` are the banker's minimum buy-in, and `Stake` is the stake for one point.

namespace Nimbra {

/// The whole number under `key`; empty when it is missing or is no 32-bit integer.
std::optional<std::int32_t> FindRoomProperty(const StringDictionary& properties, const QString& key);
/// The same for a property that must be there. Throws WireError, naming the key.
std::int32_t RoomProperty(const StringDictionary& properties, const QString& key);

/// The two ways in which games rank their rooms.
enum class MetalRank : std::int32_t { Regular = 1, Silver, Gold, Platinum };
enum class SizeRank : std::int32_t { Small = 1, Medium, Large };

/// Hold'em and Omaha.
namespace PokerGame {
namespace RoomPropertiesKey {
inline constexpr auto MinimumBuyIn = "a";
inline constexpr auto MaximumBuyIn = "b";
inline constexpr auto Blind = "c";
inline constexpr auto JackpotId = "e";
inline constexpr auto JackpotPrice = "f";
inline constexpr auto JackpotCommission = "g";
inline constexpr auto MinimumBonusPrice = "h";
inline constexpr auto MaximumBonusPrice = "i";
inline constexpr auto Room_Rank = "k";
} // namespace RoomPropertiesKey
using RoomRank = MetalRank;
enum class SeatCount : std::int32_t { Six = 6, Nine = 9 };
} // namespace PokerGame

namespace PrivatePokerGame {
namespace RoomPropertiesKey = PokerGame::RoomPropertiesKey;
enum class RoomRank : std::int32_t { Regular = 1 };
enum class SeatCount : std::int32_t { Five = 5, Nine = 9 };
} // namespace PrivatePokerGame

namespace CapsaGame {
enum class SeatCount : std::uint8_t { Four = 4, Three = 3 };
}

namespace CapsaGame::Dealer {
namespace RoomPropertiesKey {
inline constexpr auto MinimunBuyIn = "a";
inline constexpr auto MaximunBuyIn = "b";
inline constexpr auto Dealer_ = "c";
inline constexpr auto RoomRank = "d";
} // namespace RoomPropertiesKey
using RoomRank = SizeRank;
/// The server's named room presets, of which the client reads none. Only this one is known here.
enum class RoomPropertiesConfig : std::int32_t { Min1000_Max3000_Dealer54000 = 1 };
} // namespace CapsaGame::Dealer

namespace CapsaGame::Player {
namespace RoomPropertiesKey {
inline constexpr auto MinimunBuyIn = "a";
inline constexpr auto Stake = "b";
inline constexpr auto RoomRank = "c";
} // namespace RoomPropertiesKey
using RoomRank = SizeRank;
} // namespace CapsaGame::Player

namespace DominoGame::Dealer {
namespace RoomPropertiesKey {
inline constexpr auto MinimumBet = "a";
inline constexpr auto MaximunBet = "b";
inline constexpr auto Bandar = "c";
inline constexpr auto RoomRank = "d";
inline constexpr auto MinimumBonusPrice = "e";
inline constexpr auto MaximumBonusPrice = "f";
inline constexpr auto MinimumBuy = "g";
} // namespace RoomPropertiesKey
using RoomRank = SizeRank;
enum class SeatCount : std::uint8_t { Eight = 8 };
} // namespace DominoGame::Dealer

namespace DominoGame::Ceme {
namespace RoomPropertiesKey = Dealer::RoomPropertiesKey;
using RoomRank = SizeRank;
enum class SeatCount : std::uint8_t { Eight = 8 };
} // namespace DominoGame::Ceme

namespace DominoGame::Player {
namespace RoomPropertiesKey {
inline constexpr auto MinimunBuyIn = "a";
inline constexpr auto MaximunBuyIn = "b";
inline constexpr auto Blind = "c";
inline constexpr auto RoomRank = "d";
inline constexpr auto MinimumBonusPrice = "e";
inline constexpr auto MaximumBonusPrice = "f";
} // namespace RoomPropertiesKey
using RoomRank = SizeRank;
enum class SeatCount : std::uint8_t { Six = 6, Five = 5 };
} // namespace DominoGame::Player

/// Its letters are not those of the other banker games.
namespace DominoGame::Adu {
namespace RoomPropertiesKey {
inline constexpr auto MinimumBet = "a";
inline constexpr auto MinimumBuy = "b";
inline constexpr auto RoomRank = "c";
inline constexpr auto MaximumBet = "d";
inline constexpr auto MinimumBonusPrice = "e";
inline constexpr auto MaximumBonusPrice = "f";
} // namespace RoomPropertiesKey
using RoomRank = SizeRank;
enum class SeatCount : std::uint8_t { Eight = 8 };
} // namespace DominoGame::Adu

/// "b" and "g" are the other way round in the dealer rooms.
namespace ThreeCardPokerGame::Player {
namespace RoomPropertiesKey {
inline constexpr auto MinimumBet = "a";
inline constexpr auto MinimumBuy = "b";
inline constexpr auto Bandar = "c";
inline constexpr auto RoomRank = "d";
inline constexpr auto MinimumBonusPrice = "e";
inline constexpr auto MaximumBonusPrice = "f";
inline constexpr auto MaximunBet = "g";
} // namespace RoomPropertiesKey
using RoomRank = SizeRank;
enum class SeatCount : std::uint8_t { Eight = 8 };
} // namespace ThreeCardPokerGame::Player

namespace ThreeCardPokerGame::Dealer {
namespace RoomPropertiesKey = DominoGame::Dealer::RoomPropertiesKey;
using RoomRank = SizeRank;
enum class SeatCount : std::uint8_t { Eight = 8 };
} // namespace ThreeCardPokerGame::Dealer

namespace BigTwoGame {
namespace RoomPropertiesKey = CapsaGame::Player::RoomPropertiesKey;
using RoomRank = SizeRank;
enum class SeatCount : std::uint8_t { Four = 4 };
} // namespace BigTwoGame

namespace BaccaratDealerGame {
namespace RoomPropertiesKey = CapsaGame::Dealer::RoomPropertiesKey;
using RoomRank = MetalRank;
enum class SeatCount : std::uint8_t { Nine = 9 };
} // namespace BaccaratDealerGame

namespace BaccaratGame {
namespace RoomPropertiesKey {
inline constexpr auto MinimunBuyIn = "a";
inline constexpr auto MaximunBuyIn = "b";
inline constexpr auto RoomRank = "d";
} // namespace RoomPropertiesKey
using RoomRank = MetalRank;
enum class SeatCount : std::uint8_t { Eight = 8 };
} // namespace BaccaratGame

namespace PokerDealerGame {
namespace RoomPropertiesKey {
inline constexpr auto MinimunBuyIn = "a";
inline constexpr auto MaximunBuyIn = "b";
inline constexpr auto Dealer_ = "c";
inline constexpr auto RoomRank = "d";
inline constexpr auto MinimumBonusPrice = "e";
inline constexpr auto MaximumBonusPrice = "f";
} // namespace RoomPropertiesKey
using RoomRank = MetalRank;
enum class SeatCount : std::uint8_t { Seven = 7 };
} // namespace PokerDealerGame

namespace BandarSakongGame {
namespace RoomPropertiesKey {
inline constexpr auto MinimumBet = "a";
inline constexpr auto MaximumBet = "b";
inline constexpr auto Bandar = "c";
inline constexpr auto RoomRank = "d";
} // namespace RoomPropertiesKey
using RoomRank = SizeRank;
enum class SeatCount : std::uint8_t { Nine = 9, Eight = 8 };
} // namespace BandarSakongGame

namespace SuperTenGame {
namespace RoomPropertiesKey {
inline constexpr auto MinimumBuyIn = "a";
inline constexpr auto MaximumBuyIn = "b";
inline constexpr auto Blind = "c";
inline constexpr auto RoomRank = "d";
} // namespace RoomPropertiesKey
using RoomRank = SizeRank;
enum class SeatCount : std::uint8_t { Eight = 8 };
} // namespace SuperTenGame

// The games that have no table in this client.

namespace DiZhuGame {
using RoomRank = SizeRank;
enum class SeatCount : std::uint8_t { Three = 3 };
} // namespace DiZhuGame

namespace LieDiceGame {
using RoomRank = SizeRank;
enum class SeatCount : std::uint8_t { Six = 6 };
} // namespace LieDiceGame

namespace BlindDiceGame {
using RoomRank = SizeRank;
enum class SeatCount : std::uint8_t { Six = 6 };
} // namespace BlindDiceGame

namespace ZhaJinHuaGame {
using RoomRank = SizeRank;
enum class SeatCount : std::uint8_t { Eight = 8 };
} // namespace ZhaJinHuaGame

} // namespace Nimbra
