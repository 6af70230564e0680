#pragma once

#include "engine/core/Decimal.h"
#include "framework/net/WireError.h"
#include "framework/net/WireTypes.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <vector>

namespace Nimbra::Tarn::Networking::Endian {

/// Reads big-endian values from bytes that nobody vouches for. Every read throws WireError when its bytes are missing
/// or malformed, and no count or length makes it allocate before the bytes are seen to be there.
class EndianBinaryReader {
public:
    explicit EndianBinaryReader(QByteArray bytes) : _bytes(std::move(bytes)) {}

    /// Fills the fields in order: what a packet's `Fields` calls.
    void operator()(auto&&... fields) { (Read(fields), ...); }

    /// The next value of any type that a packet can hold.
    template <class T>
    T Read() {
        T value{};
        Read(value);
        return value;
    }

    bool ReadBoolean() { return Read<bool>(); }
    std::uint8_t ReadByte() { return Read<std::uint8_t>(); }
    std::int16_t ReadInt16() { return Read<std::int16_t>(); }
    std::int32_t ReadInt32() { return Read<std::int32_t>(); }
    std::int64_t ReadInt64() { return Read<std::int64_t>(); }
    float ReadSingle() { return Read<float>(); }
    double ReadDouble() { return Read<double>(); }
    Decimal ReadDecimal() { return Read<Decimal>(); }
    QString ReadString() { return Read<QString>(); }
    /// Up to `count` bytes: fewer, without an error, when the bytes end first.
    QByteArray ReadBytes(qsizetype count);
    /// Exactly `count` bytes.
    QByteArray ReadExactly(qsizetype count) { return Take(count).toByteArray(); }

    qsizetype Remaining() const { return _bytes.size() - _position; }

    void Read(bool& value);
    void Read(std::uint8_t& value);
    void Read(std::int16_t& value);
    void Read(std::uint16_t& value);
    void Read(std::int32_t& value);
    void Read(std::int64_t& value);
    void Read(float& value);
    void Read(double& value);
    void Read(Decimal& value);
    void Read(QString& value);
    /// Raw bytes have no count, so they take all that is left.
    void Read(QByteArray& value);
    void Read(StringDictionary& dictionary);

    /// Any number is accepted, named or not: check an enum before it indexes anything.
    template <WireEnum Enum>
    void Read(Enum& value) {
        value = static_cast<Enum>(Read<std::underlying_type_t<Enum>>());
    }

    template <SerializablePacket Packet>
    void Read(Packet& packet) {
        packet.Fields(*this);
    }

    template <class Item, std::size_t Count>
    void Read(std::array<Item, Count>& items) {
        for (Item& item : items)
            Read(item);
    }

    template <class Item>
    void Read(std::vector<Item>& items) {
        ReadItems(items, ReadInt32());
    }

    template <class Key, class Value>
    void Read(std::map<Key, Value>& entries) {
        for (auto left = ReadInt32(); left > 0; --left) {
            auto key = Read<Key>();
            if (!entries.emplace(std::move(key), Read<Value>()).second)
                throw WireError("A key is repeated in a dictionary");
        }
    }

    /// Appends `count` items; none for a count below one.
    template <class Item>
    void ReadItems(std::vector<Item>& items, std::int64_t count) {
        for (; count > 0; --count)
            items.push_back(Read<Item>());
    }

    /// A 32-bit count and the pairs, of which a repeated key keeps its last value.
    template <class Key, class Value>
    void ReadPairs(std::map<Key, Value>& entries) {
        for (auto left = ReadInt32(); left > 0; --left) {
            auto key = Read<Key>();
            entries.insert_or_assign(std::move(key), Read<Value>());
        }
    }

private:
    QByteArrayView Take(qsizetype count);
    template <class Number>
    Number TakeNumber();

    QByteArray _bytes;
    qsizetype _position = 0;
};

} // namespace Nimbra::Tarn::Networking::Endian
