/*
 * Turns values into big-endian bytes at the end of one growing buffer. Integers go through a
 * single template, while floats, decimals, strings and dictionaries are first reduced to integers
 * and raw bytes. Nothing already appended is changed, so the order of the calls is the layout on
 * the wire.
 */
#include "framework/net/EndianBinaryWriter.h"

#include <QtEndian>

#include <bit>
#include <limits>

namespace Nimbra::Tarn::Networking::Endian {

template <class Number>
void EndianBinaryWriter::Append(Number value) {
    // The argument's type alone sets the width: 258 becomes the bytes 01 02 as an std::int16_t,
    // but 00 00 01 02 as an std::int32_t.
    std::array<char, sizeof(Number)> bytes{};
    qToBigEndian(value, bytes.data());
    _bytes.append(bytes.data(), sizeof(Number));
}

void EndianBinaryWriter::Write(bool value) {
    Append<std::uint8_t>(value ? 1 : 0);
}

void EndianBinaryWriter::Write(std::uint8_t value) {
    Append(value);
}

void EndianBinaryWriter::Write(std::int16_t value) {
    Append(value);
}

void EndianBinaryWriter::Write(std::uint16_t value) {
    Append(value);
}

void EndianBinaryWriter::Write(std::int32_t value) {
    Append(value);
}

void EndianBinaryWriter::Write(std::int64_t value) {
    Append<qint64>(value);
}

void EndianBinaryWriter::Write(float value) {
    // The bit pattern travels, not a converted number: 1.0f goes out as 3F 80 00 00.
    Write(std::bit_cast<std::int32_t>(value));
}

void EndianBinaryWriter::Write(double value) {
    Write(std::bit_cast<std::int64_t>(value));
}

void EndianBinaryWriter::Write(const Decimal& value) {
    const Decimal::Words words = value.ToWords();
    for (const std::uint32_t word : {words.Lo, words.Mid, words.Hi, words.Flags})
        Append(word);
}

void EndianBinaryWriter::Write(const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    if (utf8.size() > std::numeric_limits<std::int16_t>::max())
        throw WireError("String is too long to be written like this");
    (*this)(static_cast<std::int16_t>(utf8.size()), utf8);
}

void EndianBinaryWriter::Write(const QByteArray& value) {
    _bytes.append(value);
}

void EndianBinaryWriter::Write(const StringDictionary& dictionary) {
    // The byte length stands before the pairs and is known only once they are written, hence the
    // second writer. An empty dictionary takes eight bytes: length 4, then count 0.
    EndianBinaryWriter pairs;
    pairs.WritePairs(dictionary);
    (*this)(static_cast<std::int32_t>(pairs.Bytes().size()), pairs.Bytes());
}

} // namespace Nimbra::Tarn::Networking::Endian
