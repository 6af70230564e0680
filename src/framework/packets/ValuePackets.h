#pragma once

#include "framework/net/Packet.h"

// General-purpose packets. The op code that carries one says what its values mean.

namespace Nimbra {

struct Int32Packet {
    std::int32_t value{};
    void Fields(auto& wire) { wire(value); }
};

/// A decimal, whatever the name says.
struct Int64Packet {
    Decimal value;
    void Fields(auto& wire) { wire(value); }
};

struct LongPacket {
    std::int64_t value{};
    void Fields(auto& wire) { wire(value); }
};

struct BoolPacket {
    std::int32_t value{};
    bool boolValue{};
    void Fields(auto& wire) { wire(value, boolValue); }
};

struct BytePacket {
    std::uint8_t value{};
    void Fields(auto& wire) { wire(value); }
};

struct DoubleBytePacket {
    std::uint8_t value1{};
    std::uint8_t value2{};
    void Fields(auto& wire) { wire(value1, value2); }
};

struct TripleBytePacket {
    std::uint8_t value1{};
    std::uint8_t value2{};
    std::uint8_t value3{};
    void Fields(auto& wire) { wire(value1, value2, value3); }
};

struct DoublePacket {
    double value{};
    void Fields(auto& wire) { wire(value); }
};

struct StringPacket {
    QString value;
    void Fields(auto& wire) { wire(value); }
};

/// Two decimals, whatever the name says.
struct DoubleInt32Packet {
    Decimal value1;
    Decimal value2;
    void Fields(auto& wire) { wire(value1, value2); }
};

/// An integer and two decimals.
struct TripleInt32Packet {
    std::int32_t value1{};
    Decimal value2;
    Decimal value3;
    void Fields(auto& wire) { wire(value1, value2, value3); }
};

/// An integer and three decimals, unlike its namesake in Tarn::GameShared.
struct QuadInt32Packet {
    std::int32_t value1{};
    Decimal value2;
    Decimal value3;
    Decimal value4;
    void Fields(auto& wire) { wire(value1, value2, value3, value4); }
};

struct PentInt32Packet {
    std::int32_t value1{};
    std::int32_t value2{};
    std::int32_t value3{};
    std::int32_t value4{};
    std::int32_t value5{};
    void Fields(auto& wire) { wire(value1, value2, value3, value4, value5); }
};

/// Takes a seat, buys back or tops up.
struct SeatPacket {
    std::int32_t seat_value{};
    Decimal money_value;
    std::int32_t userID{};
    QString playerName;
    QString playerToken;
    void Fields(auto& wire) { wire(seat_value, money_value, userID, playerName, playerToken); }
};

/// A timer: whose it is, its length and what is left of it, in seconds.
struct BetPacket {
    std::int32_t seat_value{};
    std::int32_t betTime_value{};
    double remainTime_value{};
    void Fields(auto& wire) { wire(seat_value, betTime_value, remainTime_value); }
};

/// A text and a number: chat, an emoticon, or the token and user id sent on entry.
struct EmoticonPacket {
    QString string_value;
    std::int32_t int_value{};
    void Fields(auto& wire) { wire(string_value, int_value); }
};

/// A held seat, and the seconds for which it is held.
struct EndCheckInsufficientAFK {
    std::int32_t value1{};
    std::int32_t value2{};
    void Fields(auto& wire) { wire(value1, value2); }
};

/// The state of the seat `value`.
struct Domino_ToClientPacket {
    std::int32_t value{};
    std::int32_t connectionID{};
    Decimal tableMoney;
    QString userName;
    bool isOccupied{};
    bool roundStart{};
    bool isFold{};
    void Fields(auto& wire) { wire(value, connectionID, tableMoney, userName, isOccupied, roundStart, isFold); }
};

/// The same layouts under the names that the banker tables use, but for QuadInt32Packet.
namespace Tarn::GameShared {

using Nimbra::BetPacket;
using Nimbra::BoolPacket;
using Nimbra::BytePacket;
using Nimbra::Domino_ToClientPacket;
using Nimbra::DoubleBytePacket;
using Nimbra::DoubleInt32Packet;
using Nimbra::DoublePacket;
using Nimbra::EmoticonPacket;
using Nimbra::EndCheckInsufficientAFK;
using Nimbra::Int32Packet;
using Nimbra::PentInt32Packet;
using Nimbra::SeatPacket;
using Nimbra::StringPacket;
using Nimbra::TripleBytePacket;
using Nimbra::TripleInt32Packet;

/// Four integers.
struct QuadInt32Packet {
    std::int32_t value1{};
    std::int32_t value2{};
    std::int32_t value3{};
    std::int32_t value4{};
    void Fields(auto& wire) { wire(value1, value2, value3, value4); }
};

} // namespace Tarn::GameShared

} // namespace Nimbra
