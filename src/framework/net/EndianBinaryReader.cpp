/*
 * Decodes values from big-endian bytes, front to back, with the type of the target choosing the
 * wire form. Fixed-size reads pass through `Take`, which checks the length before it moves the
 * position, so a message that is too short ends in a `WireError`.
 */
#include "framework/net/EndianBinaryReader.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <string>

namespace Nimbra::Tarn::Networking::Endian {

// Asking for 4 bytes with 1 remaining reports 3 missing and leaves the position where it was. The
// result is a view into `_bytes`, not a copy.
QByteArrayView EndianBinaryReader::Take(qsizetype count) {
    if (count < 0)
        throw WireError("A count of bytes is negative");
    if (const qsizetype missing = count - Remaining(); missing > 0) {
        const char* unit = missing == 1 ? " byte" : " bytes";
        throw WireError("End of stream reached with " + std::to_string(missing) + unit + " left to read.");
    }
    const QByteArrayView taken = QByteArrayView(_bytes).sliced(_position, count);
    _position += count;
    return taken;
}

template <class Number>
Number EndianBinaryReader::TakeNumber() {
    return qFromBigEndian<Number>(Take(sizeof(Number)).data());
}

// Gives what there is instead of throwing: 10 asked with 6 remaining returns 6.
QByteArray EndianBinaryReader::ReadBytes(qsizetype count) {
    return ReadExactly(std::min(count, Remaining()));
}

// Any byte other than 0 counts as true.
void EndianBinaryReader::Read(bool& value) {
    value = ReadByte() != 0;
}

void EndianBinaryReader::Read(std::uint8_t& value) {
    value = TakeNumber<std::uint8_t>();
}

void EndianBinaryReader::Read(std::int16_t& value) {
    value = TakeNumber<std::int16_t>();
}

void EndianBinaryReader::Read(std::uint16_t& value) {
    value = TakeNumber<std::uint16_t>();
}

void EndianBinaryReader::Read(std::int32_t& value) {
    value = TakeNumber<std::int32_t>();
}

void EndianBinaryReader::Read(std::int64_t& value) {
    value = TakeNumber<qint64>();
}

void EndianBinaryReader::Read(float& value) {
    // The bits are taken over unchanged from an integer of the same width; no number is converted.
    value = std::bit_cast<float>(ReadInt32());
}

void EndianBinaryReader::Read(double& value) {
    value = std::bit_cast<double>(ReadInt64());
}

void EndianBinaryReader::Read(Decimal& value) {
    constexpr qsizetype WordCount = 4;
    std::array<std::uint32_t, WordCount> words{};
    // Takes 16 bytes and swaps the bytes within each word; the words keep their order.
    qFromBigEndian<std::uint32_t>(Take(sizeof(words)).data(), WordCount, words.data());
    const auto amount = Decimal::FromWords({words[0], words[1], words[2], words[3]});
    if (!amount)
        throw WireError("The flags word is not that of a decimal");
    value = *amount;
}

void EndianBinaryReader::Read(QString& value) {
    // The length is a signed 16-bit count of UTF-8 bytes, not characters. A negative one is
    // refused by `Take`, and 0 gives an empty string.
    value = QString::fromUtf8(Take(ReadInt16()));
}

void EndianBinaryReader::Read(QByteArray& value) {
    // Has no length in front and takes all that remains, so nothing can follow it in a message.
    value = ReadExactly(Remaining());
}

void EndianBinaryReader::Read(StringDictionary& dictionary) {
    dictionary.clear();
    // The length counts bytes, not pairs, and 0 or less leaves the dictionary empty. A reader of
    // its own keeps the pairs within those bytes.
    if (const auto length = ReadInt32(); length > 0)
        EndianBinaryReader(ReadBytes(length)).ReadPairs(dictionary);
}

} // namespace Nimbra::Tarn::Networking::Endian
