/*
 * Pins down the byte layout of values and packets, in both directions and for bad input.
 * ExpectForm writes a value, compares it with the expected hex, then reads that hex and writes it
 * again. The other tests cover what has no such round trip: input the reader tolerates, input it
 * refuses, and values the writer turns down. Numbers stand with their highest byte first.
 */
#include "framework/net/SerializationExtension.h"
#include "support/Bytes.h"

#include <gmock/gmock.h>

namespace Nimbra {
namespace {

using Testing::Hex;
using testing::StrEq;
using testing::ThrowsMessage;

enum class Suit : std::uint8_t { Clubs, Spades = 3 };

struct HandPacket {
    Suit Trump{};
    Suit Led{};
    std::array<std::uint8_t, 2> Hole{};
    bool Shown{};
    std::vector<std::uint8_t> Board;
    std::uint8_t PotCount{};
    std::vector<std::int16_t> Pots;
    std::vector<bool> Folded;

    // One list serves writing and reading, so the order of the calls is the order on the wire.
    // Shown and PotCount must come before the fields that depend on them, since a reader has just
    // filled them in.
    void Fields(auto& wire) {
        wire(Trump, Wire::As<std::int32_t>(Led), Hole, Shown);
        if (Shown)
            wire(Wire::ByteCounted(Board));
        wire(PotCount);
        // Pots carries no count of its own and relies on PotCount. Folded takes whatever bytes are
        // left, so nothing can follow it.
        wire(Wire::Exactly(PotCount, Pots), Wire::Remaining(Folded));
    }
};

template <class T>
void ExpectForm(const T& value, std::string_view hex) {
    EXPECT_EQ(ToBytes(value), Hex(hex)) << hex;
    // Compares bytes again rather than values, so T needs no equality operator.
    EXPECT_EQ(ToBytes(FromBytes<T>(Hex(hex))), Hex(hex)) << hex;
}

TEST(Wire, ValuesHaveTheirForms) {
    ExpectForm(true, "01");
    ExpectForm(std::uint8_t{200}, "C8");
    ExpectForm(std::int16_t{-2}, "FFFE");
    ExpectForm(0x0102'0304, "01020304");
    ExpectForm(std::int64_t{-0x0102'0304'0506}, "FFFFFEFD FCFBFAFA");
    ExpectForm(1.5F, "3FC00000");
    ExpectForm(-2.5, "C0040000 00000000");
    // The number without its point comes first, lowest word leading, and the last word holds the
    // scale: hex 96 is 150, and with scale 2 that is 1.50. A negative number sets the top bit of
    // the last word.
    ExpectForm("1.50"_m, "00000096 00000000 00000000 00020000");
    ExpectForm("-0.01"_m, "00000001 00000000 00000000 80020000");
    // Fills all three words: 1 + 2 * 2^32 + 3 * 2^64.
    ExpectForm("55340232229718589441"_m, "00000001 00000002 00000003 00000000");
    ExpectForm(QString(), "0000");
    // The length counts UTF-8 bytes and not characters, so one é has length 2.
    ExpectForm(QString("é"), "0002 C3A9");
    ExpectForm(QByteArray("raw"), "'raw'");
    ExpectForm(ListPacket<QString>{{"a", "bc"}}, "00000002 0001 'a' 0002 'bc'");
    ExpectForm(std::map<int, QString>{{7, "a"}}, "00000001 00000007 0001 'a'");
    ExpectForm(StringDictionary{}, "00000004 00000000");
    // The leading byte length leaves itself out: 4 for the count, 3 for the key and 4 for the
    // value make 11, or 0B.
    ExpectForm(StringDictionary{{"a", "10"}}, "0000000B 00000001 0001 'a' 0002 '10'");
}

TEST(Wire, APacketFollowsItsListOfFields) {
    // With Shown false the board is absent altogether, its count included.
    ExpectForm(HandPacket{.Led = Suit::Spades, .Hole = {9, 10}}, "00 00000003 090A 00 00");
    ExpectForm(HandPacket{Suit::Spades, Suit::Clubs, {1, 2}, true, {5, 6, 7}, 1, {300}, {true, false}},
               "03 00000000 0102 01 03 050607 01 012C 01 00");
}

TEST(Wire, TheReaderIsLenientWhereServersMayRelyOnIt) {
    EXPECT_TRUE(FromBytes<bool>(Hex("7F 'left over'")));
    EXPECT_EQ(FromBytes<QString>(Hex("0002 FF 'a'")), QString("\uFFFDa"));
    EXPECT_TRUE(FromBytes<std::vector<int>>(Hex("FFFFFFFF")).empty());
    // A repeated key is accepted here and the last value wins, whereas a map with a repeated key
    // is refused.
    EXPECT_EQ(FromBytes<StringDictionary>(Hex("00000010 00000002 0001 'a' 0001 '1' 0001 'a' 0001 '2'")),
              (StringDictionary{{"a", "2"}}));

    // A byte length of zero or below ends the dictionary at once, with no count after it, so both
    // reads leave the rest untouched. ReadBytes then returns the four bytes there are, not ten.
    Wire::Reader reader(Hex("00000000 FFFFFFFF 'rest'"));
    EXPECT_TRUE(reader.Read<StringDictionary>().empty());
    EXPECT_TRUE(reader.Read<StringDictionary>().empty());
    EXPECT_EQ(reader.ReadBytes(10), "rest");
}

TEST(Wire, MalformedBytesAreRefused) {
    EXPECT_THAT([] { FromBytes<std::int32_t>(Hex("00")); },
                ThrowsMessage<WireError>(StrEq("End of stream reached with 3 bytes left to read.")));
    EXPECT_THAT([] { FromBytes<std::int16_t>(Hex("00")); },
                ThrowsMessage<WireError>(StrEq("End of stream reached with 1 byte left to read.")));
    EXPECT_THROW(FromBytes<QString>(Hex("FFFF 'a'")), WireError);
    // The scale byte 1D is 29, one more than the 28 decimal places this layout allows.
    EXPECT_THROW(FromBytes<Decimal>(Hex("00000001 00000000 00000000 001D0000")), WireError);
    EXPECT_THROW((FromBytes<std::map<int, bool>>(Hex("00000002 00000001 00 00000001 01"))), WireError);
    // Were these counts believed, they would ask for gigabytes.
    EXPECT_THROW(FromBytes<std::vector<HandPacket>>(Hex("7FFFFFFF 00")), WireError);
    EXPECT_THROW(FromBytes<StringDictionary>(Hex("7FFFFFFF 7FFFFFFF")), WireError);
}

TEST(Wire, WhatACountCannotHoldIsNotWritten) {
    Wire::Writer writer;
    // 16,384 times two bytes is 32,768, one more than a signed 16-bit length can hold. The limit
    // itself, 32,767, is written further down.
    EXPECT_THAT([&] { writer.Write(QString(16'384, u'é')); },
                ThrowsMessage<WireError>(StrEq("String is too long to be written like this")));
    EXPECT_THROW(SerializationExtension::WriteSmallArray(std::vector<float>(256), writer), WireError);
    // Both refusals come before any byte is written, so the writer is left as it was.
    EXPECT_TRUE(writer.Bytes().isEmpty());
    EXPECT_THROW(ToBytes(HandPacket{.PotCount = 2, .Pots = {1}}), WireError);
    EXPECT_TRUE(ToBytes(QString(32'767, u'a')).startsWith(Hex("7FFF")));
}

TEST(Wire, ADictionaryOnItsOwnHasNoByteLength) {
    const QByteArray bytes = Hex("00000001 0001 'a' 0001 '2'");
    EXPECT_EQ(SerializationExtension::ToBytes(StringDictionary{{"a", "2"}}), bytes);
    // The bytes are laid over the given dictionary: "a" is replaced, and "b", which they do not
    // mention, stays.
    const auto merged = SerializationExtension::FromBytes(StringDictionary{{"a", "1"}, {"b", "3"}}, bytes);
    EXPECT_EQ(SerializationExtension::ToReadableString(merged), "[a : 2; b : 3]");
    EXPECT_EQ(SerializationExtension::ToReadableString({}), "[none]");
}

} // namespace
} // namespace Nimbra
