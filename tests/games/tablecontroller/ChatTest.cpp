/*
 * Plays the server at a Big Two and a Capsa table, and checks both what chat and emojis send and
 * what they draw. Each test joins, seats players, pushes packets, then reads the sent bytes or the
 * visible items. Seating "Ann" gives the player a seat; any other name is somebody else. The two
 * tables number their messages differently: 10011 carries a chat line at Big Two but an emoji at
 * Capsa.
 */
#include "Rooms.h"
#include "support/ItemSearch.h"

#include <QQuickItem>

namespace Nimbra::Testing {
namespace {

namespace Packets = CommonSequencedPacket;

TEST(Chat, OnlyASeatedPlayerSendsAndOthersLinesLeaveTheFieldAlone) {
    BigTwoRoom table;
    table.Join();
    table.Tap("chatButton");
    table.Type("inputText", "hi");
    table.PressKey(Qt::Key_Return);
    // The player has no seat yet, so nothing goes out, and "hi" must stay in the field until the
    // send further down.
    EXPECT_EQ(table.CountSent(20008), 0);

    table.Seat(0, "Bob");
    table.Seat(2, "Ann");
    table.Push(10011, Hex("0003 'Bob' 0008 '<b>x</b>'"));
    table.Push(10010, Packets::DoubleStringPacket{"Ann", "A rather long line that takes up more than one row"});
    table.Push(10011, Hex("0000 0006 'nobody'"));
    // Three lines arrived, but the last one's sender matches neither seated name.
    EXPECT_EQ(table.FindAllVisible("chatBubble").size(), 2);
    EXPECT_EQ(table.Find("remarks/bubbleText").Get("textFormat").toInt(), Qt::PlainText);
    table.Screenshot("family/chat");
    table.PressKey(Qt::Key_Enter);
    EXPECT_EQ(table.SentBytes(20008), Hex("0003 'Ann' 0002 'hi'"));
    table.Pass(5s);
    EXPECT_FALSE(table.IsShown("chatBubble"));

    table.Tap("chatButton");
    // Each of these characters takes three bytes in UTF-8: 33,000 in all, over the 32,767 of a
    // signed 16-bit length, though 11,000 would fit.
    table.Find("inputText").Set("text", QString(11'000, u'ก'));
    table.PressKey(Qt::Key_A);
    table.Tap("sendButton");
    // The one counted is the earlier "hi".
    EXPECT_EQ(table.CountSent(20008), 1) << "too long for the wire";
    EXPECT_EQ(table.Text("inputText"), "");
}

TEST(Chat, EachBubbleStandsOverItsSeatAboveEverySeatAndRaisesNone) {
    CapsaDealerRoom table;
    table.Join();
    const QStringList names{"Bob", "Cat", "Dan", "Eve"};
    std::vector<QQuickItem*> seats;
    for (int seat = 0; seat < 4; ++seat) {
        table.Seat(seat, names[seat]);
        seats.push_back(table.Find(QString("seat%1").arg(seat)).Item());
    }
    // Which of the table's items each seat is drawn over: a bubble must change none of it.
    const auto stacking = [&seats] {
        // One flat list, seat by seat and sibling by sibling, so an item added or reordered among
        // the siblings also makes the lists differ.
        std::vector<bool> over;
        for (const QQuickItem* seat : seats)
            for (const QQuickItem* other : seat->parentItem()->childItems())
                over.push_back(DrawnOver(*seat, *other));
        return over;
    };
    const std::vector<bool> before = stacking();

    // Each name is also the text, which lets the loop below trace a bubble back to its seat.
    for (const QString& name : names)
        table.Push(10010, Packets::DoubleStringPacket{name, name});
    table.Screenshot("family/chat-everyone");
    const std::vector<Node> bubbles = table.FindAllVisible("chatBubble");
    ASSERT_EQ(bubbles.size(), 4);
    for (const Node& bubble : bubbles) {
        const int seat = static_cast<int>(names.indexOf(Node(bubble, "bubbleText").Get("text").toString()));
        ASSERT_GE(seat, 0);
        SCOPED_TRACE(names[seat].toStdString());
        const QRectF drawn = DrawnRect(*bubble.Item());
        const QRectF place = CanvasRect(*seats[seat]);
        EXPECT_NEAR(drawn.center().x(), place.center().x(), 1);
        // Above the seat's picture; below the plate at a lower seat, whose bets take the room above its picture.
        const bool lower = seat == 1 || seat == 2;
        EXPECT_EQ(bubble.Children().front().Get("pointsUp").toBool(), lower);
        if (lower) {
            // Here y grows downwards, so the bubble starts 0 to 12 under the seat.
            EXPECT_GE(drawn.top(), place.bottom());
            EXPECT_LE(drawn.top(), place.bottom() + 12);
        } else {
            EXPECT_NEAR(drawn.bottom(), place.top() - 4, 1);
        }
        // Neighbours count too, since a bubble may reach over them.
        for (QQuickItem* other : seats)
            for (const QQuickItem* item : Descendants(*other))
                EXPECT_TRUE(!CanBeSeen(*item) || DrawnOver(*bubble.Item(), *item)) << item->objectName().toStdString();
    }
    EXPECT_EQ(stacking(), before);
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
    // The refused tap left the panel open; this one sends and closes it.
    table.Tap("emoji7");
    EXPECT_EQ(table.SentBytes(20009), Hex("00000007"));
    EXPECT_FALSE(table.IsShown("emojiPackage"));

    table.Pass(3s);
    table.Push(10012, Hex("00000007 0003 'Ann'"));
    // Seven seconds after emoji 3 but four after emoji 7: the first one's time must not end the
    // second.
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
    // 24 is hexadecimal 18, in four bytes.
    EXPECT_EQ(table.SentBytes(20007), Hex("00000018"));
    table.Push(10011, Hex("00000018 0003 'Ann'"));
    EXPECT_FALSE(table.IsShown("seat1/emoji"));

    table.Tap("chatButton");
    table.Type("inputText", " ");
    table.Tap("sendButton");
    // A lone space counts as text.
    EXPECT_EQ(table.SentBytes(20006), Hex("0003 'Ann' 0001 ' '"));
    table.Push(10009, Hex("0003 'Ann' 0001 'a'"));
    table.Push(10010, Hex("0003 'Ann' 0001 'b'"));
    // Both codes bring chat, and Ann's second line leaves her first standing.
    EXPECT_EQ(table.FindAllVisible("chatBubble").size(), 2);
}

} // namespace
} // namespace Nimbra::Testing
