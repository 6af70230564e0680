#pragma once

#include "framework/net/EndianBinaryReader.h"
#include "framework/net/EndianBinaryWriter.h"

#include <utility>

// A packet is a plain struct that lists its fields once; reading and writing both follow the list. It has no base
// class, so it is made in one expression: `SitDownPacket{2, 500}` or `SitDownPacket{.Seat = 2, .Amount = 500}`.
//
//     struct SitDownPacket {
//         std::int32_t Seat{};
//         Decimal Amount;
//         void Fields(auto& wire) { wire(Seat, Amount); }
//     };
//
// A field's type decides its form:
//
//     bool, std::uint8_t, std::int16_t, std::int32_t, std::int64_t, float, double   big-endian
//     an enum             as its underlying type, unless Wire::As says otherwise
//     Decimal             16 bytes, scale included
//     QString             a 16-bit count of UTF-8 bytes, then the bytes
//     QByteArray          raw, to the end of the payload
//     another packet      its fields
//     std::array          the items, with no count
//     std::vector         a 32-bit count, then the items, unless a form in Wire says otherwise
//     std::map            a 32-bit count, then the pairs; a repeated key is an error
//     StringDictionary    a 32-bit byte length, then a count and the pairs; a repeated key keeps its last value
//
// A field that is not always there stands under a plain `if` on a field before it. A packet that extends another
// derives from it and calls `Base::Fields(wire)` first.

namespace Nimbra {

/// The bytes of a packet, or of any value that a packet can hold (a string goes with its count).
QByteArray ToBytes(const auto& value) {
    Tarn::Networking::EndianBinaryWriter writer;
    writer.Write(value);
    return writer.Bytes();
}

/// Fills `packet` from the start of `bytes` and ignores what is left over. Throws WireError.
template <class T>
T FromBytes(const QByteArray& bytes, T packet = {}) {
    Tarn::Networking::EndianBinaryReader(bytes).Read(packet);
    return packet;
}

/// A 32-bit count followed by the packets.
template <class T>
struct ListPacket {
    std::vector<T> List;
    void Fields(auto& wire) { wire(List); }
};

/// Forms for a field that travels otherwise than its type says: `wire(Wire::As<std::int32_t>(Game), Seat)`.
namespace Wire {

using Reader = Tarn::Networking::EndianBinaryReader;
using Writer = Tarn::Networking::EndianBinaryWriter;

template <class Number, class Field>
struct AsForm {
    Field& Value;
    void Fields(Reader& wire) { Value = static_cast<Field>(wire.Read<Number>()); }
    void Fields(Writer& wire) { wire(static_cast<Number>(Value)); }
};

/// An enum or integer that travels as `Number`. The narrower of the two keeps the low bytes.
template <class Number, class Field>
AsForm<Number, Field> As(Field& field) {
    return {field};
}

/// A list behind a one-byte count, so of at most 255 items.
template <class Item>
struct ByteCounted {
    explicit ByteCounted(std::vector<Item>& items) : Items(items) {}
    void Fields(Reader& wire) { wire.ReadItems(Items, wire.ReadByte()); }
    void Fields(Writer& wire) {
        if (!std::in_range<std::uint8_t>(Items.size()))
            throw WireError("A list is too long for a one-byte count");
        wire(static_cast<std::uint8_t>(Items.size()));
        wire.WriteItems(Items);
    }

    std::vector<Item>& Items;
};

/// A list with no count of its own. When an earlier field gives the count, list that field in an earlier `wire` call.
template <class Item>
struct Exactly {
    Exactly(std::int64_t count, std::vector<Item>& items) : Count(count), Items(items) {}
    void Fields(Reader& wire) { wire.ReadItems(Items, Count); }
    void Fields(Writer& wire) {
        if (std::cmp_not_equal(Items.size(), Count))
            throw WireError("A list does not have the length that its packet states");
        wire.WriteItems(Items);
    }

    std::int64_t Count;
    std::vector<Item>& Items;
};

/// A list with no count that runs to the end of the payload.
template <class Item>
struct Remaining {
    explicit Remaining(std::vector<Item>& items) : Items(items) {}
    void Fields(Reader& wire) {
        while (wire.Remaining() > 0)
            Items.push_back(wire.Read<Item>());
    }
    void Fields(Writer& wire) { wire.WriteItems(Items); }

    std::vector<Item>& Items;
};

} // namespace Wire
} // namespace Nimbra
