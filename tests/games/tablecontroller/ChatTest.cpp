#include "Rooms.h"

namespace Nimbra::Testing {
namespace {

namespace Packets = CommonSequencedPacket;

TEST(Chat, OnlyASeatedPlayerSendsAndOthersLinesLeaveTheFieldAlone) {
    BigTwoRoom table;
    table.Join();
    table.Tap("chatButton");
    table.Type("inputText", "hi");
    table.PressKey(Qt::Key_Return);
    EXPECT_EQ(table.CountSent(20008), 0);

    table.Seat(0, "Bob");
    table.Seat(2, "Ann");
    table.Push(10011, Hex("0003 'Bob' 0008 '<b>x</b>'"));
    table.Push(10010, Packets::DoubleStringPacket{"Ann", "A rather long line that takes up more than one row"});
    table.Push(10011, Hex("0000 0006 'nobody'"));
    EXPECT_EQ(table.FindAllVisible("chatBubble").size(), 2);
    EXPECT_EQ(table.Find("seat0/bubbleText").Get("textFormat").toInt(), Qt::PlainText);
    table.Screenshot("family/chat");
    table.PressKey(Qt::Key_Enter);
    EXPECT_EQ(table.SentBytes(20008), Hex("0003 'Ann' 0002 'hi'"));
    table.Pass(5s);
    EXPECT_FALSE(table.IsShown("chatBubble"));

    table.Tap("chatButton");
    table.Find("inputText").Set("text", QString(11'000, u'ก'));
    table.PressKey(Qt::Key_A);
    table.Tap("sendButton");
    EXPECT_EQ(table.CountSent(20008), 1) << "too long for the wire";
    EXPECT_EQ(table.Text("inputText"), "");
}

TEST(Emoji, ShowsForFiveSecondsAndAnUnknownOneShowsNothing) {
    BigTwoRoom table;
    table.Join();
    table.Tap("emojiButton");
    table.Tap("emoji7");
    EXPECT_EQ(table.CountSent(20009), 0);
    table.Seat(1, "Ann");
    table.Push(10012, Hex("00000003 0003 'Ann'"));
    table.Screenshot("family/emoji");
    table.Tap("emoji7");
    EXPECT_EQ(table.SentBytes(20009), Hex("00000007"));
    EXPECT_FALSE(table.IsShown("emojiPackage"));

    table.Pass(3s);
    table.Push(10012, Hex("00000007 0003 'Ann'"));
    table.Pass(4s);
    EXPECT_TRUE(table.IsShown("seat1/emoji"));
    EXPECT_TRUE(table.Find("seat1/emoji").Get("name").toString().startsWith("emoji/7_"));
    table.Pass(1.1s);
    for (const std::int32_t unknown : {25, -1})
        table.Push(10012, Packets::Int32StringPacket{unknown, "Ann"});
    EXPECT_FALSE(table.IsShown("seat1/emoji"));
}

TEST(Emoji, TheCapsaTableSendsThemButShowsNone) {
    CapsaDealerRoom table;
    table.Join();
    table.Seat(1, "Ann");
    table.Tap("emojiButton");
    table.Tap("emoji24");
    EXPECT_EQ(table.SentBytes(20007), Hex("00000018"));
    table.Push(10011, Hex("00000018 0003 'Ann'"));
    EXPECT_FALSE(table.IsShown("seat1/emoji"));

    table.Tap("chatButton");
    table.Type("inputText", " ");
    table.Tap("sendButton");
    EXPECT_EQ(table.SentBytes(20006), Hex("0003 'Ann' 0001 ' '"));
    table.Push(10009, Hex("0003 'Ann' 0001 'a'"));
    table.Push(10010, Hex("0003 'Ann' 0001 'b'"));
    EXPECT_EQ(table.FindAllVisible("chatBubble").size(), 2);
}

} // namespace
} // namespace Nimbra::Testing
