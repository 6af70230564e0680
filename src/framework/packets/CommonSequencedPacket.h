#pragma once

#include "framework/packets/ValuePackets.h"

/// The Capsa table's packets. The Baccarat, Poker Dealer and Big Two tables share those whose layout is the same.
namespace Nimbra::CommonSequencedPacket {

using Nimbra::BytePacket;
using Nimbra::DoubleBytePacket;
using Nimbra::DoublePacket;
using Nimbra::Int32Packet;
using Nimbra::StringPacket;
using Nimbra::TripleBytePacket;

/// Two integers, unlike its namesake outside this namespace.
struct DoubleInt32Packet {
    std::int32_t value1{};
    std::int32_t value2{};
    void Fields(auto& wire) { wire(value1, value2); }
};

struct IntLongPacket {
    std::int32_t value1{};
    std::int64_t value2{};
    void Fields(auto& wire) { wire(value1, value2); }
};

struct IntDecimalPacket {
    std::int32_t value1{};
    Decimal value2;
    void Fields(auto& wire) { wire(value1, value2); }
};

struct DoubleStringPacket {
    QString value1;
    QString value2;
    void Fields(auto& wire) { wire(value1, value2); }
};

struct ByteBooleanPacket {
    std::uint8_t value1{};
    bool value2{};
    void Fields(auto& wire) { wire(value1, value2); }
};

struct Int32StringPacket {
    std::int32_t value1{};
    QString value2;
    void Fields(auto& wire) { wire(value1, value2); }
};

struct Int32DoubleStringPacket {
    std::int32_t value1{};
    QString value2;
    QString value3;
    void Fields(auto& wire) { wire(value1, value2, value3); }
};

struct DoubleInt32StringPacket {
    std::int32_t value1{};
    std::int32_t value2{};
    QString value3;
    void Fields(auto& wire) { wire(value1, value2, value3); }
};

/// Asks to bring an amount to a seat.
struct BuyInPacket {
    std::int32_t userId{};
    std::int32_t seatNumber{};
    Decimal buyInAmount;
    void Fields(auto& wire) { wire(userId, seatNumber, buyInAmount); }
};

/// The two players of a side bet.
struct SideBetPacket {
    std::int32_t seatNumber1{};
    QString username1;
    std::int32_t seatNumber2{};
    QString username2;
    void Fields(auto& wire) { wire(seatNumber1, username1, seatNumber2, username2); }
};

/// Takes a seat or stands up; from the server, the player who took one.
struct SeatDetailPacket {
    std::int32_t seatNumber{};
    Decimal sitInMoney;
    std::int32_t betAmount{};
    std::int32_t userId{};
    QString token;
    QString username;
    void Fields(auto& wire) { wire(seatNumber, sitInMoney, betAmount, userId, token, username); }
};

/// The player's connection id and how far the round has come.
struct RoomDetailPacket {
    std::int32_t connectionId{};
    bool preStartGame{};
    bool isOnGame{};
    void Fields(auto& wire) { wire(connectionId, preStartGame, isOnGame); }
};

/// One seat's result of a round.
struct ScoringResultPacket {
    std::int32_t seatNumber{};
    Decimal betAmount;
    std::int32_t score{};
    bool isWon{};
    void Fields(auto& wire) { wire(seatNumber, betAmount, score, isWon); }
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
    bool showCloseCards{};

    void Fields(auto& wire) {
        wire(seatNumber, connectionId, betAmount, money, submittedCards, username, reservedTimer, isPlaying,
             showCloseCards);
    }
};

} // namespace Nimbra::CommonSequencedPacket
