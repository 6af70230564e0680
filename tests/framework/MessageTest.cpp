/*
 * Pins the binary frame of a message byte for byte, for writing and for reading. A frame holds a
 * flag byte, a two-byte op code, a four-byte payload length and the payload, then whatever ids and
 * status the flags announce, high byte first. Both directions are held against literals, so a
 * mistake shared by writer and reader still shows.
 */
#include "framework/net/Message.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace Nimbra::Tarn::Networking {
namespace {

using Testing::Hex;

TEST(Frame, CarriesEachKindOfPayloadBare) {
    // The length counts bytes, not characters: é is 2. The decimal 1.5 goes as the integer 15 in
    // three words, lowest first, then a word with its scale of 1.
    const std::pair<Payload, const char*> cases[] = {
        {{}, "00 0003 00000000"},
        {QString("é"), "00 0003 00000002 C3A9"},
        {-2, "00 0003 00000004 FFFFFFFE"},
        {std::int64_t{5}, "00 0003 00000008 0000000000000005"},
        {*Decimal::Parse(u"1.5"), "00 0003 00000010 0000000F 00000000 00000000 00010000"},
        {ListPacket<std::uint8_t>{{7}}, "00 0003 00000005 00000001 07"},
    };
    for (const auto& [payload, bytes] : cases)
        EXPECT_EQ(OutgoingMessage(3, payload).ToBytes(), Hex(bytes)) << bytes;
}

TEST(Frame, PutsTheRequestIdBeforeTheResponseIdAndStatus) {
    OutgoingMessage message(7002, Hex("AB"));
    message.AckRequestId = 1;
    message.Status = ResponseStatus::Failed;
    EXPECT_EQ(message.ToBytes(), Hex("01 1B5A 00000001 AB 00000001"));
    message.AckResponseId = 9;
    // Flag 03 joins 01 for the request id and 02 for the response id. The status travels only with
    // the latter, so it was absent above.
    EXPECT_EQ(message.ToBytes(), Hex("03 1B5A 00000001 AB 00000001 00000009 06"));

    const auto parsed = IncommingMessage::Parse(Hex("03 1B5A 00000001 AB 00000001 00000009 06 FFFF"));
    EXPECT_EQ(parsed.OpCode, 7002);
    EXPECT_EQ(parsed.AsBytes(), Hex("AB"));
    // The ids change sides: the sender's request id is the one this side answers.
    EXPECT_EQ(parsed.AckResponseId, 1);
    EXPECT_EQ(parsed.AckRequestId, 9);
    EXPECT_EQ(parsed.Status, ResponseStatus::Failed);
}

TEST(Frame, TakesATextFrameWhole) {
    const auto message = IncommingMessage::Parse("HTML:6101:rest");
    EXPECT_EQ(message.OpCode, 6101);
    EXPECT_EQ(message.AsString(), "HTML:6101:rest");
    EXPECT_FALSE(message.IsExpectingResponse());
}

TEST(Frame, ReadsBareValuesAndRefusesShortOnes) {
    const IncommingMessage message(1, Hex("00000102 FF"));
    EXPECT_EQ(message.AsInt(), 258);
    EXPECT_THROW(message.AsLong(), WireError);
    EXPECT_THROW(message.AsDecimal(), WireError);
    EXPECT_EQ(IncommingMessage(1).AsString("none"), "none");
    EXPECT_EQ(IncommingMessage(1, "text").Read<QString>(), "text");
}

} // namespace
} // namespace Nimbra::Tarn::Networking
