#pragma once

#include "framework/net/Packet.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <type_traits>
#include <utility>

namespace Nimbra::Tarn::Networking {

/// A member of any op-code table. Tables overlap; the connection tells which one applies.
struct AnyOpCode {
    std::int16_t Value;

    constexpr AnyOpCode(std::int16_t value) : Value(value) {}

    template <class Table>
    requires std::is_enum_v<Table>
    constexpr AnyOpCode(Table opCode) : Value(static_cast<std::int16_t>(opCode)) {}

    friend constexpr bool operator==(AnyOpCode, AnyOpCode) = default;
};

/// What a message carries: nothing, a packet, raw bytes or one bare value.
struct Payload {
    QByteArray Bytes;

    Payload() = default;
    Payload(QByteArray bytes) : Bytes(std::move(bytes)) {}
    /// UTF-8 with no count.
    Payload(const QString& text) : Bytes(text.toUtf8()) {}
    Payload(const char* text) : Bytes(text) {}
    Payload(std::int32_t value) : Bytes(ToBytes(value)) {}
    Payload(std::int64_t value) : Bytes(ToBytes(value)) {}
    Payload(const Decimal& value) : Bytes(ToBytes(value)) {}

    template <SerializablePacket Packet>
    Payload(const Packet& packet) : Bytes(ToBytes(packet)) {}

    /// The type decides the width on the wire, so no other number is converted silently.
    template <class Number>
    requires std::is_arithmetic_v<Number> Payload(Number)
    = delete;
};

} // namespace Nimbra::Tarn::Networking
