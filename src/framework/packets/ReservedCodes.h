#pragma once

#include <cstdint>

// The vocabulary of the servers, the browser client and the administration tool. This client uses none of it, and must
// not give these numbers another meaning.

namespace Nimbra {

enum class HTMLClientToMaster : std::int16_t {
    RequestServerAddress = 6100,
    RequestNotAfk = 6101,
    BORequestOnlineUser = 6102,
    RequestCurrencyRate = 6103,
};

enum class HTMLClientToGameServer : std::int16_t { Identity = 6200, Reconnect = 6201, Ping = 6202 };

/// The requests that carry the packets of JackpotPackets.h. The whole table runs from 4100.
enum class MasterToGameServer : std::int16_t {
    FreeJackpot = 4128,
    JackpotDetailCeme = 4129,
    JackpotDetailSakong = 4130,
    JackpotDetail3CPoker = 4131,
};

/// The order in which a server sends the blocks of a room's state.
enum class RoomSyncPriority : std::int32_t {
    SeatModule = 0,
    AfkReservedPlayers = 1,
    BuyBackReservedPlayers = 2,
    GameSessionStarterTimer = 3,
};

/// The servers' room timing.
namespace RoomConstance {
inline constexpr int ReservedTimer = 20;
inline constexpr int RobotBuybackDelayMinimum = 1;
inline constexpr int RobotBuybackDelayMaximum = 10;
} // namespace RoomConstance

/// The tables whose members only the servers name.
namespace ReservedCodes {

/// Both ends belong to the range.
struct Range {
    std::int16_t First;
    std::int16_t Last;
};

inline constexpr Range MasterToAdmin{0, 10};
inline constexpr Range MasterToGameServer{4100, 4131};
inline constexpr Range GameServerToMaster{5000, 5029};
inline constexpr Range HTMLToMaster{6000, 6010};
inline constexpr Range AdminToMaster{10000, 10077};

/// Reasons in the money logs: a game's block times 1000, plus an action.
inline constexpr Range MoneyLogId{1001, 26005};
inline constexpr Range SitInMoneyLogId{2001, 26006};

} // namespace ReservedCodes
} // namespace Nimbra
