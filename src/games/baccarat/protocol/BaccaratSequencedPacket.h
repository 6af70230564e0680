#pragma once

#include "framework/packets/CommonSequencedPacket.h"

/// The Baccarat table's packets. Those whose layout is the Capsa table's are shared; the Poker Dealer table uses the
/// seat result and the table's hands as they are here.
namespace Nimbra::BaccaratSequencedPacket {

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
using CommonSequencedPacket::SeatDetailPacket;
using CommonSequencedPacket::SideBetPacket;
using CommonSequencedPacket::StringPacket;
using CommonSequencedPacket::TripleBytePacket;

/// The player's bets on the five areas.
struct BetAmountPacket {
    std::int32_t player{};
    std::int32_t banker{};
    std::int32_t tie{};
    std::int32_t playersPair{};
    std::int32_t bankersPair{};
    QString username;
    void Fields(auto& wire) { wire(player, banker, tie, playersPair, bankersPair, username); }
};

/// What the whole table has bet on the three main areas.
struct TotalBetAmountPacket {
    std::int32_t player{};
    std::int32_t banker{};
    std::int32_t tie{};
    void Fields(auto& wire) { wire(player, banker, tie); }
};

/// The two hands on the table, and their points, for a newcomer.
struct TableDetailPacket {
    QString playerCard;
    QString bankerCard;
    std::int32_t playerPoint{};
    std::int32_t bankerPoint{};
    void Fields(auto& wire) { wire(playerCard, bankerCard, playerPoint, bankerPoint); }
};

/// A seat's win, or its loss as a negative amount.
struct ScoringResultPacket {
    std::int32_t seatNumber{};
    Decimal amount;
    void Fields(auto& wire) { wire(seatNumber, amount); }
};

/// The state of one seat, for a player who enters the room.
struct PlayerDetails {
    std::int32_t seatNumber{};
    std::int32_t connectionId{};
    std::int32_t betAmount{};
    Decimal money;
    bool submittedCards{};
    QString username;
    std::int32_t reservedTimer{};
    bool isPlaying{};
    void Fields(auto& wire) {
        wire(seatNumber, connectionId, betAmount, money, submittedCards, username, reservedTimer, isPlaying);
    }
};

} // namespace Nimbra::BaccaratSequencedPacket
