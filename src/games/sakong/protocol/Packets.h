#pragma once

#include "room/sakong/SakongPackets.h"

namespace Nimbra::BandarSakong::Shared {

using Sakong::Shared::HandCardPacket;
using Sakong::Shared::ThreeCards;

/// Seat 0 is the banker's; seats 1 to 8 bet against it.
inline constexpr int SeatCount = 9;
inline constexpr int BankerSeat = 0;

/// The three of a kind that win the free jackpot.
enum class JackpotHand : std::uint8_t { Unknown, AAA, KKK, QQQ, JJJ };

/// A seat's bet, as its new total.
struct SubmitBetPacket {
    std::uint8_t Seat{};
    std::int32_t betAmount{};
    void Fields(auto& wire) { wire(Seat, betAmount); }
};

/// A round starts. The banker always takes part, so seat 0 has no flag.
struct AllGameStartPacket {
    std::int32_t gameId{};
    std::array<bool, SeatCount - 1> IsParticipant{}; ///< Seats 1 to 8.
    void Fields(auto& wire) { wire(gameId, IsParticipant); }

    [[nodiscard]] bool TakesPart(int seat) const {
        return seat == BankerSeat ||
               (seat > 0 && seat < SeatCount && IsParticipant.at(static_cast<std::size_t>(seat - 1)));
    }
};

/// The player's own cards.
struct ParticipantGameStartPacket {
    ThreeCards Cards{};
    void Fields(auto& wire) { wire(Cards); }
};

/// What a seat won, above 0, or lost.
struct ShowWinAmountPacket {
    std::uint8_t Seat{};
    Decimal amount;
    void Fields(auto& wire) { wire(Seat, amount); }
};

struct WinFreeJackpotPacket {
    Shared::JackpotHand JackpotHand{};
    std::int32_t Amount{};
    void Fields(auto& wire) { wire(JackpotHand, Amount); }
};

/// Declared by the server; no client reads it.
struct FakeFreeJackpotPacket {
    std::int32_t JackpotId{};
    std::int32_t GameId{};
    void Fields(auto& wire) { wire(JackpotId, GameId); }
};

/// The server's shares of the jackpot, which the client never reads.
namespace Const {
inline constexpr float AAAWinPercentage = 0.6F;
inline constexpr float KKKPercentage = 0.3F;
inline constexpr float QQQPercentage = 0.2F;
inline constexpr float JJJPercentage = 0.1F;
inline constexpr int JackpotPercentage = 1;
} // namespace Const

} // namespace Nimbra::BandarSakong::Shared
