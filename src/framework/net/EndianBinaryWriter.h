#pragma once

#include "engine/core/Decimal.h"
#include "framework/net/WireError.h"
#include "framework/net/WireTypes.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <vector>

namespace Nimbra::Tarn::Networking::Endian {

/// Writes big-endian values into one growing buffer.
class EndianBinaryWriter {
public:
    /// Enough for nearly every packet, so that the buffer is allocated once.
    static constexpr qsizetype UsualCapacity = 128;

    explicit EndianBinaryWriter(qsizetype capacity = UsualCapacity) { _bytes.reserve(capacity); }

    /// Writes the fields in order: what a packet's `Fields` calls.
    void operator()(const auto&... fields) { (Write(fields), ...); }

    const QByteArray& Bytes() const { return _bytes; }

    void Write(bool value);
    void Write(std::uint8_t value);
    void Write(std::int16_t value);
    void Write(std::uint16_t value);
    void Write(std::int32_t value);
    void Write(std::int64_t value);
    void Write(float value);
    void Write(double value);
    void Write(const Decimal& value);
    /// Throws WireError, with nothing written, for more than 32767 bytes of UTF-8.
    void Write(const QString& value);
    /// Without this a literal would travel as a bool.
    void Write(const char* value) { Write(QString::fromUtf8(value)); }
    /// Raw bytes, with no count.
    void Write(const QByteArray& value);
    void Write(const StringDictionary& dictionary);

    template <WireEnum Enum>
    void Write(Enum value) {
        Write(static_cast<std::underlying_type_t<Enum>>(value));
    }

    /// One `Fields` serves both directions and so cannot be const; the writer only looks at what it is shown.
    template <SerializablePacket Packet>
    void Write(const Packet& packet) {
        const_cast<Packet&>(packet).Fields(*this);
    }

    template <class Item, std::size_t Count>
    void Write(const std::array<Item, Count>& items) {
        WriteItems(items);
    }

    template <class Item>
    void Write(const std::vector<Item>& items) {
        Write(static_cast<std::int32_t>(items.size()));
        WriteItems(items);
    }

    template <class Key, class Value>
    void Write(const std::map<Key, Value>& entries) {
        WritePairs(entries);
    }

    /// The items with no count.
    void WriteItems(const auto& items) {
        for (const auto& item : items)
            Write(item);
    }

    /// A 32-bit count and the pairs, in the order of their keys.
    template <class Key, class Value>
    void WritePairs(const std::map<Key, Value>& entries) {
        Write(static_cast<std::int32_t>(entries.size()));
        for (const auto& [key, value] : entries)
            (*this)(key, value);
    }

private:
    template <class Number>
    void Append(Number value);

    QByteArray _bytes;
};

} // namespace Nimbra::Tarn::Networking::Endian
