#pragma once

#include "framework/packets/CommonSequencedPacket.h"

/// The Big Two table's packets. Most have the layout of the Capsa table's.
namespace Nimbra::BigTwoSequencedPacket {

using CommonSequencedPacket::BuyInPacket;
using CommonSequencedPacket::ByteBooleanPacket;
using CommonSequencedPacket::BytePacket;
using CommonSequencedPacket::DoubleBytePacket;
using CommonSequencedPacket::DoubleInt32Packet;
using CommonSequencedPacket::DoubleInt32StringPacket;
using CommonSequencedPacket::DoublePacket;
using CommonSequencedPacket::DoubleStringPacket;
using CommonSequencedPacket::Int32DoubleStringPacket;
using CommonSequencedPacket::Int32Packet;
using CommonSequencedPacket::Int32StringPacket;
using CommonSequencedPacket::IntDecimalPacket;
using CommonSequencedPacket::IntLongPacket;
using CommonSequencedPacket::RoomDetailPacket;
using CommonSequencedPacket::ScoringResultPacket;
using CommonSequencedPacket::SeatDetailPacket;
using CommonSequencedPacket::SideBetPacket;
using CommonSequencedPacket::StringPacket;
using CommonSequencedPacket::TripleBytePacket;

struct BooleanPacket {
    bool value{};
    void Fields(auto& wire) { wire(value); }
};

struct Int32BooleanPacket {
    std::int32_t value1{};
    bool value2{};
    void Fields(auto& wire) { wire(value1, value2); }
};

/// The state of one seat, for a player who enters the room.
struct PlayerDetails {
    std::int32_t seatNumber{};
    std::int32_t connectionId{};
    std::int32_t betAmount{};
    Decimal money;
    std::int32_t remainingCards{};
    QString username;
    void Fields(auto& wire) { wire(seatNumber, connectionId, betAmount, money, remainingCards, username); }
};

/// The play to beat, and who made it. No cards clear the table.
struct TableCardPacket {
    static constexpr std::int32_t Nobody = -1;

    QString tableCards;
    std::int32_t seatNumber{};
    void Fields(auto& wire) { wire(tableCards, seatNumber); }
};

struct BuyJackpotPacket {
    QString username;
    bool status{};
    void Fields(auto& wire) { wire(username, status); }
};

} // namespace Nimbra::BigTwoSequencedPacket

namespace Nimbra::BigTwo {

/// A whole turn. ASSIGN_SEAT_TIMER with exactly this also takes away what the seat played before.
inline constexpr std::int32_t TurnSeconds = 15;
/// TIMER with this as its first byte means nothing to the client.
inline constexpr std::uint8_t IgnoredTimer = 44;

} // namespace Nimbra::BigTwo
