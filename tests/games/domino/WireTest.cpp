// The test plays the server. Op codes are numbers and payloads bytes, written from the message tables.

#include "engine/platform/Localization.h"
#include "engine/scene/Stage.h"
#include "framework/SceneNames.h"
#include "framework/packets/JackpotPackets.h"
#include "framework/packets/ValuePackets.h"
#include "games/domino/Scenes.h"
#include "games/dominotable/rules/Chips.h"
#include "site/TableDriver.h"
#include "support/Bytes.h"
#include "support/ChromePlaces.h"
#include "support/FakeSettings.h"
#include "support/ItemSearch.h"
#include "support/LayoutCheck.h"
#include "support/LayoutItems.h"
#include "support/SeatPlaces.h"
#include "support/Timeline.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

namespace Nimbra::Testing {
namespace {

/// A decimal on the wire: its 96-bit magnitude from the low word up, then the flags with the scale in bits 16 to 23.
QByteArray Dec(std::uint32_t magnitude, int scale = 0) {
    return Hex(QString("%1 00000000 00000000 %2")
                   .arg(magnitude, 8, 16, QChar(u'0'))
                   .arg(scale << 16, 8, 16, QChar(u'0'))
                   .toStdString());
}

QByteArray Text(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Hex(QString("%1").arg(utf8.size(), 4, 16, QChar(u'0')).toStdString()) + utf8;
}

QRectF OnScreen(const Node& node) {
    const QQuickItem& item = *node.Item();
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

/// The kind of the pill that a result stands in, or -1 where it stands in none.
int PillKind(const Node& result) {
    const std::vector<Node> parts = result.Children();
    return parts.empty() ? -1 : parts.front().Get("kind").toInt();
}

QByteArray Int(std::int32_t value) {
    return Hex(QString("%1").arg(static_cast<std::uint32_t>(value), 8, 16, QChar(u'0')).toStdString());
}

/// Domino_ToClientPacket: seat, connection id, money, name and three flags.
QByteArray SeatBytes(int seat, const QByteArray& money, const QString& name, bool roundStart = false) {
    return Int(seat) + Hex("00000000") + money + Text(name) + Hex(roundStart ? "01 01 00" : "01 00 00");
}
QByteArray SeatBytes(int seat, std::uint32_t money, const QString& name, bool roundStart = false) {
    return SeatBytes(seat, Dec(money), name, roundStart);
}

/// The room's extra properties: minimum and maximum buy-in, blind, and the bonus range.
using RoomProperties = std::map<QString, QString>;
const RoomProperties Meja{{"a", "50000"}, {"b", "500000"}, {"c", "1000"}, {"e", "1000"}, {"f", "5000"}};

/// A chat line in each of the longest language and two drawn in other letters, long enough for three lines.
const std::pair<Language, const char*> LongChatLines[] = {
    {Language::PT, "Selamat malam semua, siapa yang mau main sampai pagi nanti? Ayo!"},
    {Language::CN, "大家晚上好，谁想一直玩到明天早上？我们一起来吧，好不好呢朋友们"},
    {Language::TH, "สวัสดีตอนเย็นทุกคน ใครอยากเล่นจนถึงเช้าบ้าง มาเล่นด้วยกันเถอะนะเพื่อน"}};

class QiuQiuWire : public testing::Test, protected ScriptedTableDriver {
protected:
    QiuQiuWire() : ScriptedTableDriver(DominoPlayer::AddScenes) {}

    void Join(const QString& agent = "global", const RoomProperties& properties = Meja,
              const QByteArray& wallet = Dec(2'000'000)) {
        JoinedGameServerPacket welcome;
        welcome.DatabaseUserId = 7;
        welcome.DatabaseToken = "tk";
        welcome.GameType = GameType::DominoPlayer;
        welcome.AgentName = agent;
        welcome.RoomName = "Meja";
        welcome.RoomExtraProperties = properties;
        Enter(SceneNames::DominoPlayer, welcome);
        Push(59, QString("Ann"));
        Push(60, wallet);
        Step();
    }

    /// Takes seat 3 with this much on the table.
    void SitWith(const QByteArray& money) {
        Push(3, SeatBytes(3, money, "Ann"));
        Push(1, SeatBytes(3, money, "Ann"));
        Step();
    }

    /// Takes seat 3 with 50,000 on the table, and seats a player at each other seat.
    void FillTheTable() {
        Join();
        SitWith(Dec(50'000));
        for (int seat = 0; seat < 6; ++seat) {
            if (seat != 3)
                Push(1, SeatBytes(seat, 123'000, "Bob"));
        }
    }

    /// A full table where every seat says `said` and then wins at the show-down, every seat's four tiles face up with
    /// their totals over them.
    void EveryoneWinsAfterSaying(const char* said) {
        FillTheTable();
        for (int seat = 0; seat < 6; ++seat)
            Push(46, Testing::Text(QString::fromUtf8(said)) + Int(seat));
        Push(34);
        for (int seat = 0; seat < 6; ++seat) {
            for (int slot = 0; slot < 4; ++slot)
                Push(35, Int(7) + Int(5) + Int(slot) + Int(seat) + Int(4 * seat + slot));
        }
        for (int seat = 0; seat < 6; ++seat)
            Push(38, Int(seat) + Dec(0) + Dec(130'000) + Dec(25'000'000));
        Pass(0.5s);
    }

    /// Seats a player with 25,000,000 and the longest name at each other seat, starts a round and deals every seat
    /// three tiles, the player's own 20, 21 and 22.
    void DealThreeTilesToAFullTableOfLongNames() {
        for (const int seat : {0, 1, 2, 4, 5})
            Push(1, SeatBytes(seat, 25'000'000, "Nguyễn Thị Minh Khai"));
        Push(11);
        Push(10, Int(0));
        for (int tile = 0; tile < 3; ++tile) {
            for (const int seat : {0, 1, 2, 4, 5})
                Push(12, Int(seat));
            Push(13, Int(20 + tile));
        }
    }

    /// The box on the screen of each of `parts` of every seat, by its path, such as "seat2/profile/nameText".
    std::vector<std::pair<QString, QRectF>> EverySeats(std::initializer_list<const char*> parts) const {
        std::vector<std::pair<QString, QRectF>> boxes;
        for (int seat = 0; seat < 6; ++seat) {
            for (const char* part : parts) {
                const QString path = QString("seat%1/%2").arg(seat).arg(part);
                boxes.emplace_back(path, OnScreen(Find(path)));
            }
        }
        return boxes;
    }

    /// The chips that lie in a pile, by face.
    std::vector<int> Faces(const QString& stack) const {
        std::vector<int> faces;
        for (const Node& chip : Find(stack).Children())
            faces.push_back(chip.Get("face").toInt());
        return faces;
    }

    /// Every chip of the table, wherever it lies or flies.
    int ChipsOnTable() const {
        const std::function<int(const Node&)> count = [&count](const Node& node) {
            int chips = node.Get("face").isValid() && node.Get("colour").isValid() ? 1 : 0;
            for (const Node& child : node.Children())
                chips += count(child);
            return chips;
        };
        return count(Find("cardPool").Parent());
    }

    QByteArray SentBytes(std::int16_t opCode) const { return LastSent(opCode).AsBytes(); }
};

TEST_F(QiuQiuWire, TheRoomAndTheSeatsComeFromTheirBytes) {
    Join();
    EXPECT_FALSE(IsShown("loadingScreen"));
    EXPECT_EQ(Text("roomName"), "Meja - 50,000:500,000/1,000");
    EXPECT_EQ(Text("accountMoney"), "2,000,000");
    // The token and the user id go out at once and then every second.
    Pass(1.1s);
    EXPECT_EQ(SentBytes(12), Hex("0002 'tk' 00000007"));

    Push(1, SeatBytes(2, 123'000, "Bob"));
    Step();
    EXPECT_EQ(Text("seat2/nameText"), "Bob");
    EXPECT_EQ(Text("seat2/moneyText"), "123,000");
    EXPECT_TRUE(IsShown("minimumPlayer"));

    Tap("seat3/seatButton");
    Tap("buyInDialog/confirmButton");
    EXPECT_EQ(SentBytes(1), Hex("00000003") + Dec(50'000) + Hex("00000007 0003 'Ann' 0002 'tk'"));
    Push(3, SeatBytes(3, 50'000, "Ann"));
    Push(1, SeatBytes(3, 50'000, "Ann"));
    Step();
    EXPECT_FALSE(IsShown("seat0/seatButton"));
    EXPECT_TRUE(IsShown("standUpButton"));
}

TEST_F(QiuQiuWire, ATurnSendsOneActionAndTheExactRaise) {
    Join("usd");
    Push(3, SeatBytes(3, 50'000, "Ann"));
    Push(1, SeatBytes(3, 50'000, "Ann"));
    // The own turn, with a minimum raise of 12.50.
    Push(29, Dec(1250, 2));
    Step();
    ASSERT_TRUE(IsShown("raiseBar"));
    // The raise button opens the slider, and a second tap closes it.
    EXPECT_FALSE(IsShown("raiseBar/raiseSlider"));
    Tap("raiseBar/raiseToggle");
    EXPECT_TRUE(IsShown("raiseBar/raiseSlider"));
    Tap("raiseBar/raiseToggle");
    EXPECT_FALSE(IsShown("raiseBar/raiseSlider"));
    Tap("raiseBar/raiseToggle");
    Type("raiseBar/amountField", "2.10");
    PressKey(Qt::Key_Return);
    Step();
    Type("raiseBar/amountField", "21.10");
    PressKey(Qt::Key_Return);
    Tap("raiseBar/raiseButton");
    // Seat 3 and 21.10, both decimals, cut to the cent and never through a float.
    EXPECT_EQ(SentBytes(6), Dec(3) + Dec(211, 1));
    Tap("raiseBar/raiseButton");
    Tap("raiseBar/checkButton");
    EXPECT_EQ(CountSent(6), 1);
    EXPECT_EQ(CountSent(3), 0);

    // After the confirmation, a time-out draws the fold or check that the player still owes.
    Push(22, Dec(4000));
    Push(29, Dec(1000));
    Step();
    Push(32);
    Step();
    EXPECT_EQ(SentBytes(3), Hex("00000003"));
}

TEST_F(QiuQiuWire, BadMessagesAreDroppedWholeAndChangeNothing) {
    Join();
    Push(1, SeatBytes(2, 123'000, "Bob"));
    Step();
    AllowErrors();
    const std::vector<std::pair<std::int16_t, QByteArray>> bad{
        {1, SeatBytes(6, 1, "Eve")},                               // a seventh seat
        {1, Hex("00000002 00000000")},                             // short
        {17, Hex("00000002") + Dec(5) + Dec(1) + Dec(5)},          // a call whose seat is fine: the control case below
        {17, Hex("FFFFFFFF") + Dec(5) + Dec(1) + Dec(5)},          // seat -1
        {14, Hex("00000001 00000002 00000004 00000002 00000003")}, // a fifth tile slot
        {14, Hex("00000001 00000002 00000000 00000002 0000001C")}, // tile 28 is the back
        {38, Hex("00000002") + Dec(9) + Dec(1) + Dec(1)},          // pot 9
        {46, Hex("0002 'hi' 00000063")},                           // chat from seat 99
        {13, Hex("0000")},                                         // half a tile id
    };
    for (const auto& [op, bytes] : bad) {
        Push(op, bytes);
        Step();
    }
    EXPECT_EQ(Text("seat2/nameText"), "Bob");
    EXPECT_EQ(Text("seat2/moneyText"), "1");
    EXPECT_FALSE(IsShown("seat6"));
    EXPECT_TRUE(Find("playerCardHolder").Children().empty());
    EXPECT_FALSE(Sees("hi"));
}

TEST_F(QiuQiuWire, TilesComeFromOnePoolAndGoBackToItFaceDown) {
    Join();
    Push(1, SeatBytes(2, 123'000, "Bob"));
    const auto sprites = [](const std::vector<Node>& tiles) {
        QStringList names;
        for (const Node& tile : tiles)
            names << tile.Get("name").toString();
        return names;
    };
    // The player's tiles stand in the order they came; 9 is 1-3 and 27 is 6-6.
    for (const char* tile : {"00000005", "00000009", "00000000", "0000001B"})
        Push(13, Hex(tile));
    Step(2);
    const std::vector<Node> hand = Find("playerCardHolder").Children();
    ASSERT_EQ(hand.size(), 4U);
    EXPECT_EQ(sprites(hand), QStringList({"tiles/0_5", "tiles/1_3", "tiles/0_0", "tiles/6_6"}));
    std::vector<double> xs;
    for (const Node& tile : hand)
        xs.push_back(tile.Position().X);
    EXPECT_THAT(xs, testing::ElementsAre(-130, -47, 49, 132));

    // A third tile at a seat flies from the dealer into the third slot, and lands on it exactly.
    Push(12, Hex("00000002"));
    Push(12, Hex("00000002"));
    Pass(1s);
    Push(12, Hex("00000002"));
    Step();
    const std::vector<Node> dealt = Find("seat2/cardHolder").Children();
    ASSERT_EQ(dealt.size(), 3U);
    const Node holder = Find("seat2/cardHolder");
    const double slot = (2 - 1.5) * (holder.Get("tileWidth").toDouble() + holder.Get("gap").toDouble());
    EXPECT_NE(dealt[2].Position(), Point(slot, 0));
    Pass(1s);
    EXPECT_EQ(dealt[2].Position(), Point(slot, 0));
    EXPECT_EQ(sprites(dealt), QStringList({"tiles/back", "tiles/back", "tiles/back"}));

    // The round's end gives every tile back to the pool, hidden and face down, and the next round takes the same ones
    // in the order they were made.
    Push(40);
    Step();
    EXPECT_TRUE(Find("playerCardHolder").Children().empty());
    EXPECT_TRUE(Find("seat2/cardHolder").Children().empty());
    const std::vector<Node> pool = Find("cardPool").Children();
    int tiles = 0;
    for (const Node& tile : pool) {
        if (tile.Get("name").isValid()) {
            ++tiles;
            EXPECT_FALSE(tile.IsShown());
            EXPECT_EQ(tile.Get("name").toString(), "tiles/back");
        }
    }
    EXPECT_EQ(tiles, 28 + 4);
    Push(12, Hex("00000002"));
    Push(13, Hex("00000003"));
    Step();
    EXPECT_TRUE(Find("seat2/cardHolder").Children().front().Is(dealt[0]));
    EXPECT_TRUE(Find("playerCardHolder").Children().front().Is(hand[0]));
    EXPECT_EQ(sprites(Find("playerCardHolder").Children()), QStringList({"tiles/0_3"}));
}

TEST_F(QiuQiuWire, AmountsGoOutAsTypedAndTextThatIsNoNumberIsIgnored) {
    // The room's limits, the wallet, what is typed and what the buy-in sends.
    const RoomProperties cents{{"a", "1"}, {"b", "100"}, {"c", "1"}, {"e", "1"}, {"f", "5"}};
    const RoomProperties wide{{"a", "1000"}, {"b", "50000000"}, {"c", "1000"}, {"e", "1000"}, {"f", "5000"}};
    const struct {
        const char* agent;
        RoomProperties properties;
        QString typed;
        const char16_t* sent;
    } cases[] = {
        {"usd", cents, "2.10", u"2.10"},
        {"usd", cents, "99.99", u"99.99"},
        {"usd", cents, "2.109", u"2.10"}, // cut, not rounded
        {"usd", cents, "0.015", u"1"},    // below the minimum
        {"usd", cents, "abc", u"1"},      // the minimum stays
        {"usd", cents, "", u"1"},         // likewise
        {"usd", cents, "1,5", u"15"},     // commas group thousands
        {"global", wide, "12,345,678", u"12345678"},
    };
    for (const auto& [agent, properties, typed, sent] : cases) {
        SCOPED_TRACE(typed.toStdString());
        Join(agent, properties, Dec(20'000'000));
        Tap("seat3/seatButton");
        Type("buyInDialog/amountPicker/amountField", typed);
        PressKey(Qt::Key_Return);
        Tap("buyInDialog/confirmButton");
        EXPECT_EQ(LastSent(1).Read<SeatPacket>().money_value, Decimal::Parse(sent).value());
    }
}

TEST_F(QiuQiuWire, TheMaxRaiseIsTheWholeTableAndBadTextKeepsTheTurn) {
    Join("global", {{"a", "1000"}, {"b", "50000000"}, {"c", "1000"}, {"e", "1000"}, {"f", "5000"}});
    SitWith(Dec(20'000'003));
    Push(29, Dec(1000));
    Step();
    Tap("raiseBar/raiseToggle");
    // Text that is no number takes nothing, and leaves the turn's one action.
    Type("raiseBar/amountField", "lots");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(CountSent(6), 0);
    Tap("raiseBar/maxButton");
    EXPECT_EQ(SentBytes(6), Dec(3) + Dec(20'000'003));
}

TEST_F(QiuQiuWire, ABuyBackBelowAFractionalMinimumIsTheMinimumExactly) {
    Join("usd", {{"a", "10"}, {"b", "100"}, {"c", "1"}, {"e", "1"}, {"f", "5"}});
    SitWith(Dec(350, 2));
    Push(43, Int(20));
    Step();
    ASSERT_TRUE(IsShown("buyBackDialog"));
    Type("buyBackDialog/amountPicker/amountField", "5");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Text("buyBackDialog/amountPicker/amountField"), "6.50");
    Tap("buyBackDialog/confirmButton");
    EXPECT_EQ(LastSent(13).Read<SeatPacket>().money_value, Decimal::Parse(u"6.50").value());
}

TEST_F(QiuQiuWire, TheRoundsEndTakesEverythingOffTheTable) {
    Join();
    Push(1, SeatBytes(2, 123'000, "Bob"));
    // Totals over a seat's pairs, and a held seat's bubble.
    Push(14, Int(7) + Int(3) + Int(0) + Int(2) + Int(5));
    Push(14, Int(7) + Int(3) + Int(2) + Int(2) + Int(9));
    Push(42, Int(2) + Int(10));
    Step();
    EXPECT_EQ(Text("seat2/point01"), "7");
    EXPECT_TRUE(IsShown("seat2/point02"));
    EXPECT_EQ(Text("seat2/betResult/text"), Tr("^reserved") + "\n10");
    // A fifth tile has no slot, and is dropped.
    for (int tile = 0; tile < 5; ++tile)
        Push(12, Int(2));
    Step();
    EXPECT_EQ(Find("seat2/cardHolder").Children().size(), 4U);

    // The pot that the blinds make is redrawn 0.3 s later, unless the round has ended by then.
    Push(28, Dec(5000));
    Step();
    Push(40);
    Pass(1s);
    EXPECT_FALSE(IsShown("seat2/point01"));
    EXPECT_FALSE(IsShown("seat2/point02"));
    EXPECT_TRUE(Faces("pot0/stack").empty());
    EXPECT_FALSE(IsShown("pot0/amountText"));
}

/// Every seat's shown tiles, 31 x 62 at least so that their pips read on a phone, and pair totals stand clear of every
/// plate, its name and its money.
TEST_F(QiuQiuWire, ShownTilesAndTheirTotalsLeaveEveryPlateClear) {
    Join();
    for (int seat = 0; seat < 6; ++seat) {
        Push(1, SeatBytes(seat, 123'000, "Bob"));
        // GET_CARDTOTAL: the totals of the two pairs, and each tile of the seat in its place, face up.
        for (int slot = 0; slot < 4; ++slot)
            Push(14, Int(7) + Int(3) + Int(slot) + Int(seat) + Int(5 + slot));
    }
    Step();
    for (int seat = 0; seat < 6; ++seat) {
        const QString at = QString("seat%1/").arg(seat);
        for (const char* part : {"point01", "point02", "shown0", "shown1", "shown2", "shown3"}) {
            ASSERT_TRUE(IsShown(at + part)) << seat << ' ' << part;
            const QRectF place = OnScreen(Find(at + part));
            if (QString(part).startsWith("shown")) {
                EXPECT_GE(place.width(), 31) << seat << ' ' << part;
                EXPECT_GE(place.height(), 62) << seat << ' ' << part;
            }
            for (int plate = 0; plate < 6; ++plate)
                EXPECT_FALSE(place.intersects(OnScreen(Find(QString("seat%1/profile").arg(plate)))))
                    << seat << ' ' << part << " over " << plate;
        }
    }
}

/// At the showdown the server arranges the own four tiles into two pairs: each total drawn over the own tray reads the
/// pips of the two tiles under it, whatever order they were dealt in, as it does at the seat.
TEST_F(QiuQiuWire, TheOwnTraysTotalsReadThePairsUnderThem) {
    Join();
    Push(3, SeatBytes(0, 50'000, "Ann"));
    Push(1, SeatBytes(0, 50'000, "Ann"));
    // Dealt 0-2, 0-1, 4-5, 3-6; arranged 4-5 and 3-6 (18, shown as 8) before 0-2 and 0-1 (3).
    for (const int tile : {2, 1, 23, 21})
        Push(13, Int(tile));
    const std::array arranged{23, 21, 2, 1};
    for (int slot = 0; slot < 4; ++slot)
        Push(33, Int(18) + Int(3) + Int(slot) + Int(0) + Int(arranged[static_cast<std::size_t>(slot)]));
    Step(2);
    std::vector<Node> seatTiles;
    for (int slot = 0; slot < 4; ++slot)
        seatTiles.push_back(Find(QString("seat0/shown%1").arg(slot)));
    const auto pipsUnder = [this](const QString& label, const std::vector<Node>& row) {
        const QRectF over = OnScreen(Find(label));
        int pips = 0;
        int tiles = 0;
        for (const Node& tile : row) {
            const QRectF drawn = OnScreen(tile);
            if (!tile.IsShown() || drawn.right() < over.left() || drawn.left() > over.right())
                continue;
            const QStringList halves = tile.Get("name").toString().section('/', 1).split('_');
            pips += halves.value(0).toInt() + halves.value(1).toInt();
            ++tiles;
        }
        return std::pair{tiles, pips % 10};
    };
    const std::vector<Node> tray = Find("playerCardHolder").Children();
    for (const auto& [label, row] : {std::pair<QString, const std::vector<Node>&>{"cardTotal01", tray},
                                     {"cardTotal02", tray},
                                     {"seat0/point01", seatTiles},
                                     {"seat0/point02", seatTiles}}) {
        ASSERT_TRUE(IsShown(label)) << label.toStdString();
        const auto [tiles, total] = pipsUnder(label, row);
        EXPECT_EQ(tiles, 2) << label.toStdString();
        EXPECT_EQ(Text(label), QString::number(total)) << label.toStdString();
    }
}

/// Wherever the player sits, the seats turn round the felt so that the own plate stands at the lower left, the
/// nearest to the own tiles at the bottom, and the others keep their order round it. The own tiles show both at the
/// seat and at the bottom; leaving the seat turns the table back.
TEST_F(QiuQiuWire, TheOwnPlateStandsBesideTheOwnTiles) {
    const auto plateOf = [this](int seat) { return OnScreen(Find(QString("seat%1/profile").arg(seat))); };
    const auto fill = [this](int own) {
        for (int seat = 0; seat < 6; ++seat) {
            if (seat != own)
                Push(1, SeatBytes(seat, 40'000, "Bob"));
        }
        Step();
    };
    Join();
    fill(-1);
    std::vector<QPointF> places;
    for (int seat = 0; seat < 6; ++seat)
        places.push_back(plateOf(seat).center());
    for (const int own : {0, 2, 3, 5}) {
        SCOPED_TRACE(own);
        Join();
        Push(3, SeatBytes(own, Dec(50'000), "Ann"));
        Push(1, SeatBytes(own, Dec(50'000), "Ann"));
        fill(own);
        for (const char* tile : {"00000005", "00000009", "00000000", "0000001B"})
            Push(13, Hex(tile));
        Step(2);
        const QRectF hand = OnScreen(Find("inRound"));
        const QPointF handsEdge(hand.left(), hand.center().y());
        const QRectF plate = plateOf(own);
        EXPECT_GT(hand.left(), plate.right()) << "the hand lies right of the plate";
        EXPECT_TRUE(plate.intersects(QRectF(0, hand.top(), 1280, hand.height()))) << "in its row";
        for (int seat = 0; seat < 6; ++seat) {
            EXPECT_EQ(plateOf(seat).center(), places[static_cast<std::size_t>((seat - own + 6) % 6)]) << seat;
            if (seat != own) {
                EXPECT_LT(QLineF(plate.center(), handsEdge).length(),
                          QLineF(plateOf(seat).center(), handsEdge).length())
                    << "no plate stands nearer the hand than the own, but " << seat;
            }
        }
        // The own tiles, face up at the seat and at the bottom.
        for (const char* slot : {"shown0", "shown1", "shown2", "shown3"})
            EXPECT_TRUE(IsShown(QString("seat%1/%2").arg(own).arg(slot))) << slot;
        EXPECT_EQ(Find("playerCardHolder").Children().size(), 4U);
        EXPECT_EQ(LayoutFaults(*this, false), "");
        Resize({1280, 720});
        Screenshot(QString("domino/own-seat-%1").arg(own));

        // Leaving the seat turns the table back.
        Push(4);
        Step();
        EXPECT_EQ(plateOf(own).center(), places[static_cast<std::size_t>(own)]);
    }
}

/// Every seat sits at the table: at each size, the greater part of its plate and of its picture lies on the felt, cloth
/// or rail, also at the felt's curved ends. The felt is drawn as cloth in a rail whose ends are half circles, stretched
/// to its box.
TEST_F(QiuQiuWire, EverySeatSitsOnTheFelt) {
    // The share of a box that lies on the felt, over a grid of points.
    const auto shareOnTheFelt = [](const QRectF& felt, const QRectF& box) {
        const double halfWidth = felt.width() / 2;
        // The felt is drawn 1120 x 500, its ends' half circles 250 across.
        const double ends = halfWidth * (560.0 - 250.0) / 560.0;
        int on = 0;
        constexpr int Steps = 20;
        for (int i = 0; i < Steps; ++i) {
            for (int j = 0; j < Steps; ++j) {
                const QPointF point(box.left() + box.width() * (i + 0.5) / Steps,
                                    box.top() + box.height() * (j + 0.5) / Steps);
                const double dy = std::abs(point.y() - felt.center().y()) / (felt.height() / 2);
                const double dx = std::abs(point.x() - felt.center().x());
                on += dy <= 1 && dx <= ends + (halfWidth - ends) * std::sqrt(1 - dy * dy) ? 1 : 0;
            }
        }
        return static_cast<double>(on) / (Steps * Steps);
    };
    FillTheTable();
    Step();
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
        SCOPED_TRACE(screen.width());
        Resize(screen);
        const QRectF felt = OnScreen(Find("tableFelt"));
        for (int seat = 0; seat < 6; ++seat) {
            for (const char* part : {"profile", "profile/avatar"}) {
                const QString path = QString("seat%1/%2").arg(seat).arg(part);
                EXPECT_GT(shareOnTheFelt(felt, OnScreen(Find(path))), 0.5) << path.toStdString();
            }
        }
    }
    Resize({1280, 720});
}

/// Every seat keeps its things in the same places round its plate, mirrored on the other half of the felt: its tiles,
/// its mark, its bet, and at the win its ribbon and its won amount, which stand alike at the seats of each row's
/// kind (the lower two, the upper inner two, the upper outer two). The table's mark
/// lies clear of every seat.
TEST_F(QiuQiuWire, EverySeatsThingsStandInTheSamePlacesRoundItsPlate) {
    FillTheTable();
    for (int seat = 0; seat < 6; ++seat) {
        for (int slot = 0; slot < 4; ++slot)
            Push(14, Int(7) + Int(3) + Int(slot) + Int(seat) + Int(5 + slot));
        Push(17, Int(seat) + Dec(1'000) + Dec(122'000) + Dec(1'000));
    }
    Pass(1s);
    // Where each of a seat's things stands from its plate's middle, on the side of its tiles.
    const auto placesOf = [this](int seat, std::span<const char* const> parts) {
        const QString at = QString("seat%1/").arg(seat);
        const QPointF plate = OnScreen(Find(at + "profile")).center();
        const double side = OnScreen(Find(at + "cardHolder")).center().x() < plate.x() ? -1 : 1;
        // Each as "part x,y"; the two pair totals, which stand over the first and the last two tiles whichever
        // way the seat faces, in the order they stand from the plate.
        std::vector<std::string> places;
        for (const char* part : parts) {
            EXPECT_TRUE(IsShown(at + part)) << seat << ' ' << part;
            const QPointF from = OnScreen(Find(at + part)).center() - plate;
            places.push_back(QString("%1 %2,%3")
                                 .arg(QString(part).startsWith("point") ? "total" : part)
                                 .arg(std::round(side * from.x()))
                                 .arg(std::round(from.y()))
                                 .toStdString());
        }
        std::ranges::sort(places);
        return places;
    };
    const auto logoIsClear = [this] {
        QQuickItem& seats = *Find("seat0").Item()->parentItem();
        const QRectF logo = OnScreen(Find("tableLogo")).adjusted(-12, -12, 12, 12);
        std::string over;
        for (const auto& [part, box] : SeatParts(seats, [](const QString& name) { return name == "chatBox"; })) {
            if (box.intersects(logo))
                over += part.toStdString() + ' ';
        }
        return over;
    };
    // The first seat of the row of `seat`, whose results stand alike: the lower two, the upper row's inner two and
    // its outer two, whose results stand inwards on the cloth rather than under the plate on the rail.
    const auto firstOfItsRow = [this](int seat) {
        const auto row = [this](int of) {
            const QPointF plate = OnScreen(Find(QString("seat%1/profile").arg(of))).center();
            const QRectF felt = OnScreen(Find("tableFelt"));
            if (plate.y() > felt.center().y())
                return 0;
            return std::abs(plate.x() - felt.center().x()) > felt.width() / 3 ? 2 : 1;
        };
        int first = 0;
        while (row(first) != row(seat))
            ++first;
        return first;
    };
    // At each size, every seat's things as seat 0's, or where `byRow` as the first seat's of its row, and the
    // table's mark clear of them all.
    const auto expectAlike = [&](std::span<const char* const> parts, const char* moment, bool byRow) {
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            SCOPED_TRACE(screen.width());
            Resize(screen);
            for (int seat = 1; seat < 6; ++seat) {
                const int like = byRow ? firstOfItsRow(seat) : 0;
                EXPECT_EQ(placesOf(seat, parts), placesOf(like, parts)) << "seat " << seat << ' ' << moment;
            }
            EXPECT_EQ(logoIsClear(), "") << moment;
        }
    };
    constexpr const char* AtTheBets[] = {"cardHolder", "point01", "point02", "mark2", "chips"};
    expectAlike(AtTheBets, "at the bets", false);
    for (int seat = 0; seat < 6; ++seat)
        Push(38, Int(seat) + Dec(0) + Dec(130'000) + Dec(8'000));
    Pass(0.5s);
    constexpr const char* AtTheWin[] = {"cardHolder", "winnerSign", "winAmount"};
    expectAlike(AtTheWin, "at the win", true);
    Resize({1280, 720});
}

/// Every chip reads on the cloth it lies on: in each of the table's designs, no chip of a bet that holds one of every
/// face wears the cloth's own colour, as the red 1,000 chip did on the red felt.
TEST_F(QiuQiuWire, EveryChipReadsOnEveryCloth) {
    FillTheTable();
    Push(11);
    // 166,000: one chip of each of the five faces, at every seat.
    for (int seat = 0; seat < 6; ++seat)
        Push(21, Int(seat) + Dec(166'000) + Dec(166'000) + Dec(25'000'000));
    Pass(1s);
    for (const char* design : {"design0", "design1", "design2"}) {
        SCOPED_TRACE(design);
        Tap("menuButton");
        Pass(0.3s);
        Tap("designButton");
        Tap(QString("designPicker/") + design);
        Pass(0.3s);
        const QString cloth = Find("tableFelt").Get("cloth").toString();
        std::set<QString> faces;
        int chips = 0;
        for (const QQuickItem* part : Descendants(*Find("seat0").Item()->parentItem())) {
            if (!Layout::IsA(*part, "DominoChip") || !part->isVisible())
                continue;
            ++chips;
            const QString colour = part->property("colour").toString();
            faces.insert(colour);
            EXPECT_NE(colour, cloth) << "a chip of face " << part->property("face").toInt();
        }
        EXPECT_EQ(chips, 6 * 5) << cloth.toStdString();
        EXPECT_EQ(faces.size(), 5U) << "the five faces apart on " << cloth.toStdString();
        Screenshot(QString("domino/chips-%1").arg(cloth));
    }
}

/// A winner's result is one thing in one place, as at every table: the gold ribbon with the won amount right under
/// it, centred on it, by its own plate and clear of it, and of every seat's picture, name and balance and chat
/// bubble: all six seats win at once, each with a long chat line said just before, at every size and in the longest
/// language and two drawn in other letters.
TEST_F(QiuQiuWire, EveryWinnersRibbonAndAmountStandTogetherAndLeaveEveryPictureNameAndBalanceClear) {
    constexpr double Clear = 8;
    for (const auto& [language, said] : LongChatLines) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        Localization::Instance().SetLanguage(language);
        EveryoneWinsAfterSaying(said);
        QQuickItem& seats = *Find("seat0").Item()->parentItem();
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            SCOPED_TRACE(screen.width());
            Resize(screen);
            const double scale = CanvasRect(*Find("seat0").Item()).width() / 148;
            // The picture with its ring, which the turn's timer fills, and the plate's two lines.
            const auto needed = EverySeats({"timer", "profile/nameText", "profile/moneyText"});
            const QImage cloth = ClothOf(*Find("tableFelt").Item());
            for (int seat = 0; seat < 6; ++seat) {
                const QString at = QString("seat%1").arg(seat);
                ASSERT_TRUE(IsShown(at + "/winnerSign")) << seat;
                const QRectF ribbon = OnScreen(Find(at + "/winnerSign"));
                for (const auto& [path, part] : needed)
                    EXPECT_GE(std::round(Gap(ribbon, part) / scale), Clear)
                        << at.toStdString() << "'s ribbon by " << path.toStdString();
                EXPECT_EQ(AwayFromItsPlate(seats, ribbon, at, 16 * scale), "") << "the ribbon of " << seat;
                ASSERT_TRUE(IsShown(at + "/winAmount")) << seat;
                const QRectF amount = OnScreen(Find(at + "/winAmount"));
                const double under = (amount.top() - ribbon.bottom()) / scale;
                EXPECT_TRUE(under >= 0 && under <= 8)
                    << at.toStdString() << "'s amount " << under << " under its ribbon";
                EXPECT_NEAR(amount.center().x(), ribbon.center().x(), scale) << at.toStdString();
                for (const auto& [path, part] : needed)
                    EXPECT_GE(std::round(Gap(amount, part) / scale), Clear)
                        << at.toStdString() << "'s amount by " << path.toStdString();
                // Every seat's result stands on the cloth, clear of every seat's bubble, its own too, which makes way
                // for it, as well as of the tiles and their totals.
                for (const auto& [path, part] : EverySeats({"shown0", "shown3", "point01", "point02", "chatBox"})) {
                    EXPECT_FALSE(ribbon.intersects(part)) << at.toStdString() << "'s ribbon by " << path.toStdString();
                    EXPECT_FALSE(amount.intersects(part)) << at.toStdString() << "'s amount by " << path.toStdString();
                }
                EXPECT_TRUE(OnTheCloth(cloth, ribbon) && OnTheCloth(cloth, amount)) << at.toStdString();
            }
            Screenshot(QString("domino/winners-chat-%1-%2").arg(LanguageCode(language)).arg(screen.width()));
        }
        Resize({1280, 720});
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// At the result, when every upper seat's result takes its bubble's place under its plate, what each seat says still
/// reads plainly as its own: of every seat's picture the bubble stands nearest its own, a side bubble's tail points
/// towards it, and it covers no seat's picture, name, balance, tiles, totals or result, nor another bubble. All six win
/// at once, each with a long line and with a word, at every size and in the longest language and two drawn in other
/// letters.
TEST_F(QiuQiuWire, AtTheResultEverySeatsChatBubbleReadsAsItsOwn) {
    for (const auto& [language, long_] : LongChatLines) {
        for (const char* said : {long_, "Ayo!"}) {
            SCOPED_TRACE(testing::Message() << LanguageCode(language).toStdString() << " " << said);
            Localization::Instance().SetLanguage(language);
            EveryoneWinsAfterSaying(said);
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                SCOPED_TRACE(screen.width());
                Resize(screen);
                const auto needed = EverySeats({"timer", "profile/nameText", "profile/moneyText", "shown0", "shown1",
                                                "shown2", "shown3", "point01", "point02", "winnerSign", "winAmount"});
                for (int seat = 0; seat < 6; ++seat) {
                    const QString at = QString("seat%1").arg(seat);
                    ASSERT_TRUE(IsShown(at + "/chatBox")) << seat;
                    const QRectF bubble = OnScreen(Find(at + "/chatBox"));
                    const QRectF own = OnScreen(Find(at + "/timer"));
                    for (int other = 0; other < 6; ++other) {
                        EXPECT_TRUE(other == seat ||
                                    Gap(bubble, own) < Gap(bubble, OnScreen(Find(QString("seat%1/timer").arg(other)))))
                            << seat << " nearer the picture of " << other;
                        if (other != seat) {
                            EXPECT_FALSE(bubble.intersects(OnScreen(Find(QString("seat%1/chatBox").arg(other)))))
                                << seat << " over the bubble of " << other;
                        }
                    }
                    const int side = Find(at + "/chatBox").Get("pointsSide").toInt();
                    if (side != 0) {
                        EXPECT_EQ(side, own.center().x() < bubble.center().x() ? -1 : 1) << seat;
                    }
                    for (const auto& [path, part] : needed)
                        EXPECT_FALSE(bubble.intersects(part)) << seat << " over " << path.toStdString();
                }
            }
            Resize({1280, 720});
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// Every seat's tiles and bet, at its widest and tallest, read as its own: the row of four tiles plainly nearer its
/// own plate than any other, and the bet nearer its own seat, picture and plate, wherever the seats turn, at every
/// size. That they cover nothing the layout check reads below.
TEST_F(QiuQiuWire, EverySeatsTilesAndBetStandByItsOwnSeat) {
    // The least by which a bet, and the tiles, stand nearer their own seat's plate than any other's, on the canvas.
    constexpr double Margin = 16;
    constexpr double TilesMargin = 32;
    // How far the tiles stand from their own plate at most, and the bets' amounts from each other at least.
    constexpr double NextToThePlate = 10;
    constexpr double BetsApart = 48;
    // How far a bet's chips stand under its tiles at least.
    constexpr double BetUnderTiles = 6;
    for (const int own : {3, 0}) {
        Join();
        Push(3, SeatBytes(own, 50'000'000, "Ann"));
        for (int seat = 0; seat < 6; ++seat)
            Push(1, SeatBytes(seat, 50'000'000, seat == own ? "Ann" : "Nguyễn Thị Minh Khai"));
        // Three tiles each, and a raise of 25,000,000 at every seat: the most chips and the widest label.
        Push(11);
        for (int tile = 0; tile < 3; ++tile) {
            for (int seat = 0; seat < 6; ++seat) {
                if (seat != own)
                    Push(12, Int(seat));
            }
            Push(13, Int(20 + tile));
        }
        for (int seat = 0; seat < 6; ++seat)
            Push(21, Int(seat) + Dec(25'000'000) + Dec(25'000'000) + Dec(25'000'000));
        Pass(1s);
        QQuickItem& seats = *Find("seat0").Item()->parentItem();
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            SCOPED_TRACE(
                QString("own seat %1, %2 x %3").arg(own).arg(screen.width()).arg(screen.height()).toStdString());
            Resize(screen);
            const double scale = CanvasRect(*Find("seat0").Item()).width() / 148;
            for (int seat = 0; seat < 6; ++seat) {
                const QString at = QString("seat%1").arg(seat);
                ASSERT_TRUE(IsShown(at + "/amountText")) << seat;
                const QRectF bet = ShownRect(*Find(at + "/chips").Item());
                EXPECT_EQ(AwayFromItsSeat(seats, bet, at, Margin * scale), "") << "the bet of " << seat;
                EXPECT_EQ(AwayFromItsPlate(seats, bet, at, Margin * scale), "") << "the bet of " << seat;
                // The face-down tiles as drawn, three of the row's four places: they stand by their own plate, as
                // near it on either half of the felt. The player's own lie face up by the plate.
                const QRectF tiles = seat == own ? ShownRect(*Find(at + "/shown0").Item()->parentItem())
                                                 : ShownRect(*Find(at + "/cardHolder").Item());
                EXPECT_EQ(AwayFromItsPlate(seats, tiles, at, TilesMargin * scale), "") << "the tiles of " << seat;
                EXPECT_LE(std::round(Gap(tiles, PlateOf(*Find(at).Item())) / scale), NextToThePlate)
                    << "the tiles of " << seat;
                // Just under its tiles, yet apart from them, its chips' tops not touching their foot.
                EXPECT_GE(std::round(Gap(bet, tiles) / scale), BetUnderTiles) << "the bet of " << seat;
            }
            for (int seat = 0; seat < 6; ++seat) {
                for (int other = seat + 1; other < 6; ++other) {
                    const double apart = Gap(OnScreen(Find(QString("seat%1/amountText").arg(seat))),
                                             OnScreen(Find(QString("seat%1/amountText").arg(other))));
                    EXPECT_GE(std::round(apart / scale), BetsApart) << "the bets of " << seat << " and " << other;
                }
            }
        }
        EXPECT_EQ(LayoutFaults(*this, false, {"Meja"}), "") << "own seat " << own;
        // On the canvas's own units, at the size that shows them one to one.
        Resize({1280, 720});
        EXPECT_EQ(NeighboursTooNear(SeatParts(seats, [](const QString& name) { return name == "chatBox"; }), 24), "")
            << "own seat " << own;
        Screenshot(QString("domino/bets-own-seat-%1").arg(own));
    }
}

/// What a player says stands in the chat bubble of every table, its tail pointing at its own seat: at every seat, in
/// three lines at the most, at every size and in the longest language and two drawn in other letters, it stands on
/// its own plate's middle, touching its own plate, below the top bar and above the bottom row's buttons, and covers
/// no seat's picture, name, balance or tiles, its own seat's neither, nor another seat's bubble, all six speaking at
/// once.
TEST_F(QiuQiuWire, EverySeatsChatBubblePointsAtItsOwnSeatAndCoversNoPictureNameBalanceOrTiles) {
    for (const auto& [language, text] : LongChatLines) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        Localization::Instance().SetLanguage(language);
        Join();
        SitWith(Dec(500'000));
        DealThreeTilesToAFullTableOfLongNames();
        for (int seat = 0; seat < 6; ++seat)
            Push(46, Testing::Text(QString::fromUtf8(text)) + Int(seat));
        Step();
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            SCOPED_TRACE(screen.width());
            Resize(screen);
            const double scale = CanvasRect(*Find("seat0").Item()).width() / 148;
            std::vector<std::pair<QString, QRectF>> needed =
                EverySeats({"profile/avatar", "profile/nameText", "profile/moneyText"});
            for (int seat = 0; seat < 6; ++seat) {
                const QString tiles = QString("seat%1/cardHolder").arg(seat);
                needed.emplace_back(tiles, ShownRect(*Find(tiles).Item()));
            }
            // The bottom band's buttons, which every bubble keeps 12 clear of, as of the canvas's edges.
            double bandTop = 720;
            for (const char* button : {"chatButton", "emoticonButton", "bonusButton", "preTurn/Fold", "preTurn/Call"}) {
                needed.emplace_back(button, OnScreen(Find(button)));
                bandTop = std::min(bandTop, OnScreen(Find(button)).top());
            }
            const double barBottom = OnScreen(Find("standUpButton")).bottom();
            const QQuickItem& table = *Find("seat0").Item()->parentItem();
            const QRectF canvas = table.mapRectToScene(QRectF(0, 0, table.width(), table.height()))
                                      .adjusted(12 * scale, 0, -12 * scale, 0);
            for (int seat = 0; seat < 6; ++seat) {
                const QString at = QString("seat%1").arg(seat);
                ASSERT_TRUE(IsShown(at + "/chatBox")) << seat;
                EXPECT_TRUE(Layout::IsA(*Find(at + "/chatBox").Item(), "ChatBubble")) << seat;
                const QRectF bubble = OnScreen(Find(at + "/chatBox"));
                const QRectF plate = OnScreen(Find(at + "/profile"));
                EXPECT_NEAR(bubble.center().x(), plate.center().x(), 1) << seat;
                EXPECT_LE(std::round(Gap(bubble, plate) / scale), 8) << seat;
                EXPECT_EQ(Find(at + "/chatBox").Get("pointsUp").toBool(), bubble.top() > plate.center().y()) << seat;
                EXPECT_GT(bubble.top(), barBottom) << seat;
                EXPECT_LE(bubble.bottom(), bandTop - 12 * scale) << seat;
                EXPECT_TRUE(canvas.contains(bubble)) << seat;
                for (const auto& [path, part] : needed)
                    EXPECT_FALSE(bubble.intersects(part)) << seat << " over " << path.toStdString();
                for (int other = 0; other < seat; ++other)
                    EXPECT_FALSE(bubble.intersects(OnScreen(Find(QString("seat%1/chatBox").arg(other)))))
                        << seat << " over the bubble of " << other;
            }
            Screenshot(QString("domino/chat-%1-%2").arg(LanguageCode(language)).arg(screen.width()));
        }
        Resize({1280, 720});
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// Every seat's bubble, a held seat's count of two lines at its largest, leaves every name, amount and picture clear,
/// and the bonus button too.
TEST_F(QiuQiuWire, HeldSeatsBubblesLeaveEveryNameAndPictureClear) {
    FillTheTable();
    // END_CHECK_AFK_ALL: every seat is held for 20 s.
    for (int seat = 0; seat < 6; ++seat)
        Push(42, Int(seat) + Int(20));
    Step();
    std::vector<std::pair<QString, QRectF>> needed =
        EverySeats({"profile/avatar", "profile/nameText", "profile/moneyText"});
    needed.emplace_back("bonusButton", OnScreen(Find("bonusButton")));
    for (int seat = 0; seat < 6; ++seat) {
        const QString bubble = QString("seat%1/betResult").arg(seat);
        ASSERT_TRUE(IsShown(bubble));
        const QRectF place = OnScreen(Find(bubble));
        EXPECT_TRUE(QRectF(0, 72, 1280, 720 - 72 - 88).contains(place)) << seat;
        for (const auto& [path, part] : needed)
            EXPECT_FALSE(place.intersects(part)) << seat << " over " << path.toStdString();
    }
}

/// Every seat's last action stands as a mark in its place of status beside its picture, and its result as a pill:
/// at the bets, at the show-down and at the win, in the longest language and in two drawn in other letters, nothing
/// covers a name, an amount, a tile, a picture or a button that may be pressed.
TEST_F(QiuQiuWire, EverySeatsMarkAndResultLeaveWhatThePlayerNeedsUncovered) {
    using Mark = std::pair<std::int16_t, QByteArray>;
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        Localization::Instance().SetLanguage(language);
        const bool checksEnglish = language != Language::PT;
        Join();
        SitWith(Dec(500'000));
        DealThreeTilesToAFullTableOfLongNames();
        // A check, a call, a raise, an all-in and a fold, and then the player's own turn: its ring (BET_STATE_OTHER of
        // the own seat) with the turn's actions (BET_STATE_SELF), as the server sends them, never the ring alone.
        const Mark marks[] = {{15, Int(0)},
                              {17, Int(1) + Dec(1'000) + Dec(24'999'000) + Dec(1'000)},
                              {21, Int(2) + Dec(2'500'000) + Dec(22'500'000) + Dec(2'500'000)},
                              {17, Int(4) + Dec(25'000'000) + Dec(0) + Dec(25'000'000)},
                              {19, Int(5)}};
        for (const auto& [op, bytes] : marks)
            Push(op, bytes);
        Push(30, Int(15) + Dec(0) + Dec(3));
        Push(29, Dec(1'000));
        Pass(1s);
        ASSERT_TRUE(IsShown("seat3/timer"));
        EXPECT_TRUE(CanTap("raiseBar/foldButton")) << "the player's turn shows its actions";
        for (const auto& [seat, mark] : {std::pair{0, 1}, {1, 2}, {2, 3}, {4, 4}, {5, 0}}) {
            const QString at = QString("seat%1/").arg(seat);
            ASSERT_TRUE(IsShown(at + QString("mark%1").arg(mark))) << seat;
            // Beside the picture, never on it.
            EXPECT_FALSE(
                OnScreen(Find(at + QString("mark%1").arg(mark))).intersects(OnScreen(Find(at + "profile/avatar"))))
                << seat;
        }
        // A check is a pass, in the dark pill of every table's pass; the other actions keep their colours.
        EXPECT_EQ(Find("seat0/mark1").Get("kind").toInt(), 0) << "the check's pill is the pass's";
        EXPECT_EQ(Find("seat1/mark2").Get("kind").toInt(), 2) << "the call's pill is green";
        EXPECT_EQ(LayoutFaults(*this, checksEnglish, {"Meja"}), "") << "at the bets";
        Screenshot("domino/marks-bets-" + LanguageCode(language));
        // Measured on the canvas's own units, at the size that shows them one to one, whichever size the layout
        // check left the screen at.
        const auto neighbours = [this] {
            Resize({1280, 720});
            QQuickItem& seats = *Find("seat0").Item()->parentItem();
            return NeighboursTooNear(SeatParts(seats, [](const QString& name) { return name == "chatBox"; }), 24);
        };
        EXPECT_EQ(neighbours(), "") << "at the bets";

        // BET_STATE_END: the bets go into the main pot before the show-down, as every round's do.
        Push(31, Int(0) + Dec(52'501'000) + Dec(1));
        Pass(1s);
        Push(34);
        for (int seat = 0; seat < 6; ++seat) {
            for (int slot = 0; slot < 4; ++slot)
                Push(35, Int(17) + Int(25) + Int(slot) + Int(seat) + Int(4 * seat + slot));
        }
        Push(36, Testing::Text("^domino_pure_big") + Int(2));
        Pass(0.5s);
        EXPECT_EQ(LayoutFaults(*this, checksEnglish, {"Meja"}), "") << "at the show-down";
        EXPECT_EQ(neighbours(), "") << "at the show-down";

        Push(38, Int(2) + Dec(0) + Dec(60'000'000) + Dec(35'000'000));
        Pass(0.5s);
        EXPECT_TRUE(IsShown("seat2/winnerSign"));
        EXPECT_EQ(Text("seat2/winAmount"), "+ 35,000,000");
        EXPECT_EQ(PillKind(Find("seat2/winAmount")), 2) << "a win's pill is green";
        // The special hand's name under the tiles and the won amount under the plate stand apart, at every size.
        ASSERT_TRUE(IsShown("seat2/jackpotTypeText"));
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            Resize(screen);
            EXPECT_FALSE(OnScreen(Find("seat2/jackpotTypeText")).intersects(OnScreen(Find("seat2/winAmount"))))
                << screen.width();
        }
        Resize({1280, 720});
        EXPECT_EQ(LayoutFaults(*this, checksEnglish, {"Meja"}), "") << "at the win";
        EXPECT_EQ(neighbours(), "") << "at the win";
        // The winner wears the gold ribbon of every table, and nothing glows.
        const auto shows = [this](const char* picture) {
            return std::ranges::any_of(Descendants(*Find("seat2").Item()), [picture](const QQuickItem* part) {
                return CanBeSeen(*part) && part->property("name").toString() == picture;
            });
        };
        EXPECT_TRUE(shows("effects/ribbon"));
        EXPECT_FALSE(shows("effects/glow"));
        Screenshot("domino/marks-" + LanguageCode(language));
        Resize({1280, 720});
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// The tray's pair totals are the server's arranged ones: over a hand of four, before they come, the tray shows no
/// totals rather than "0" and "0"; they show once sent, and go again with the next round's deal. They stand over the
/// tray, clear of its gold rim, which would run through their digits, and of the table's mark, with which they would
/// read as one line, at every size.
TEST_F(QiuQiuWire, TheOwnTraysTotalsShowOnceTheServerHasArrangedTheHand) {
    Join();
    SitWith(Dec(50'000));
    const auto deal = [this] {
        Push(11);
        for (const int tile : {20, 21, 22, 23})
            Push(13, Int(tile));
        Step(2);
        ASSERT_EQ(Find("playerCardHolder").Children().size(), 4U);
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        deal();
        EXPECT_FALSE(IsShown("cardTotal01"));
        EXPECT_FALSE(IsShown("cardTotal02"));
        // ARRANGE_CARD: the totals, 18 and 5, with a tile of the own seat.
        Push(33, Int(18) + Int(5) + Int(0) + Int(3) + Int(20));
        Step();
        ASSERT_TRUE(IsShown("cardTotal01"));
        ASSERT_TRUE(IsShown("cardTotal02"));
        EXPECT_EQ(Text("cardTotal01"), "8");
        EXPECT_EQ(Text("cardTotal02"), "5");
    }
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
        SCOPED_TRACE(screen.width());
        Resize(screen);
        // The rim is the tray's top edge.
        const double rim = OnScreen(Find("inRound")).top();
        for (const char* total : {"cardTotal01", "cardTotal02"}) {
            const QRectF box = OnScreen(Find(total));
            EXPECT_LE(box.bottom(), rim + 0.5) << total << " on the tray's rim";
            EXPECT_FALSE(IsShown("tableLogo") && box.intersects(OnScreen(Find("tableLogo"))))
                << total << " beside the table's mark";
        }
        if (screen.width() == 1280)
            Screenshot("domino/own-totals");
    }
    Resize({1280, 720});
}

TEST_F(QiuQiuWire, AFoldTakesTheSeatsShownTilesAndTheirTotals) {
    Join();
    Push(1, SeatBytes(2, 123'000, "Bob"));
    Push(14, Int(7) + Int(3) + Int(0) + Int(2) + Int(5));
    Push(14, Int(7) + Int(3) + Int(2) + Int(2) + Int(9));
    Step();
    ASSERT_TRUE(IsShown("seat2/point01"));
    Push(19, Int(2));
    Step();
    EXPECT_TRUE(IsShown("seat2/mark0"));
    EXPECT_FALSE(IsShown("seat2/point01"));
    EXPECT_FALSE(IsShown("seat2/point02"));
}

/// At the win every seat's marks go, a fold's too; a folded seat's face-down tiles show the folded back until they
/// are taken back, so that at the show-down a folded hand reads apart from the hands still in, and the next round's
/// do not. A seat that has folded before the player joins shows it on the tiles it is dealt.
TEST_F(QiuQiuWire, AFoldedHandReadsAsFoldedAtTheShowDown) {
    Join();
    for (const int seat : {1, 2})
        Push(1, SeatBytes(seat, 123'000, "Bob"));
    const auto deal = [this] {
        for (int tile = 0; tile < 4; ++tile) {
            for (const int seat : {1, 2})
                Push(12, Int(seat));
        }
    };
    deal();
    // COMFIRM_FOLD_ALL for seat 2, then the show-down of seat 1's hand and its win.
    Push(19, Int(2));
    Push(34);
    for (int slot = 0; slot < 4; ++slot)
        Push(35, Int(7) + Int(5) + Int(slot) + Int(1) + Int(slot));
    Push(38, Int(1) + Dec(0) + Dec(130'000) + Dec(20'000));
    Step();
    EXPECT_FALSE(IsShown("seat2/mark0")) << "the win takes every mark";
    const auto backs = [this](int seat) {
        QStringList shown;
        for (const Node& tile : Find(QString("seat%1/cardHolder").arg(seat)).Children())
            shown << Layout::PictureOf(*tile.Item());
        return shown.join(' ').toStdString();
    };
    EXPECT_EQ(backs(2), "tiles/back_folded tiles/back_folded tiles/back_folded tiles/back_folded");
    EXPECT_EQ(backs(1), "tiles/back tiles/back tiles/back tiles/back");
    // The next round: RESET_HAND_ALL and a new deal.
    Push(11);
    deal();
    Step();
    EXPECT_EQ(backs(2), "tiles/back tiles/back tiles/back tiles/back");
    // COMFIRM_SEAT_ALL of a seat that has folded, then JOINED_DISTRIBUTE of its tiles, as a player who joins hears.
    Push(11);
    Push(1, Int(4) + Hex("00000000") + Dec(123'000) + Testing::Text("Bob") + Hex("01 00 01"));
    Push(52, Dec(4) + Dec(3));
    Step();
    EXPECT_EQ(backs(4), "tiles/back_folded tiles/back_folded tiles/back_folded");
}

TEST_F(QiuQiuWire, APaidPotIsNotRedrawnAndItsChipsArriveAtAnyFrameRate) {
    Join();
    Push(1, SeatBytes(2, 123'000, "Bob"));
    Push(1, SeatBytes(4, 123'000, "Cai"));
    // Two bets, gathered into the main pot and paid at once, before the pot's redraw is due.
    Push(17, Int(2) + Dec(5000) + Dec(118'000) + Dec(5000));
    Push(17, Int(4) + Dec(5000) + Dec(118'000) + Dec(5000));
    Pass(1s);
    EXPECT_GT(ChipsOnTable(), 0);
    Push(31, Int(0) + Dec(10'000) + Dec(1));
    Push(38, Int(2) + Dec(0) + Dec(128'000) + Dec(10'000));
    // Four frames a second: a chip that took more than the whole way left would fly past and never land.
    for (int frame = 0; frame < 12; ++frame) {
        Clock.Step(0.25s);
        Step();
    }
    EXPECT_EQ(ChipsOnTable(), 0);
    EXPECT_FALSE(IsShown("pot0/amountText"));
    EXPECT_EQ(Text("seat2/moneyText"), "128,000");
}

/// Chips paid to a seat fly under its plate and vanish there: none shows in the gap between its round picture and its
/// name, where the plate lets the felt through, at any frame of the payout, from any pot, at an upper seat, which the
/// chips reach from below, and at the lower two, which they reach from above.
TEST_F(QiuQiuWire, ChipsPaidToASeatShowNowhereBetweenItsPictureAndItsName) {
    for (const int winner : {2, 0, 5}) {
        for (int pot = 0; pot < 6; ++pot) {
            SCOPED_TRACE(testing::Message() << "seat " << winner << ", pot " << pot);
            Join();
            for (const int seat : {2, 4, winner})
                Push(1, SeatBytes(seat, 9'000'000, "Bob"));
            Push(17, Int(2) + Dec(1'234'500) + Dec(1'000'000) + Dec(1'234'500));
            Push(17, Int(4) + Dec(1'234'500) + Dec(1'000'000) + Dec(1'234'500));
            Pass(1s);
            Push(31, Int(pot) + Dec(2'469'000) + Dec(pot + 1));
            Pass(1s);
            Push(38, Int(winner) + Dec(pot) + Dec(3'469'000) + Dec(2'469'000));
            const QString at = QString("seat%1").arg(winner);
            const QRectF plate = OnScreen(Find(at + "/profile"));
            // The plate's box of the name and the balance, its lowest 58.
            const double nameTop = plate.bottom() - 58 * plate.width() / 148;
            int seen = 0;
            double radius = 0;
            for (int frame = 0; frame < 120; ++frame) {
                Clock.Step(1s / 60.0);
                Step();
                for (const Node& chip : Find(at + "/purse").Children()) {
                    // A chip is round: the highest point of it that lies over the plate.
                    const QRectF face = OnScreen(chip);
                    radius = face.width() / 2;
                    const double beside =
                        std::max({plate.left() - face.center().x(), face.center().x() - plate.right(), 0.0});
                    if (!face.intersects(plate) || beside >= radius)
                        continue;
                    ++seen;
                    const double top = face.center().y() - std::sqrt(radius * radius - beside * beside);
                    EXPECT_GE(top, nameTop) << "frame " << frame;
                }
            }
            EXPECT_GT(seen, 0);
            EXPECT_EQ(ChipsOnTable(), 0);
            // Where they land, the box hides a chip whole.
            const QPointF landing = OnScreen(Find(at + "/purse")).center();
            EXPECT_TRUE(QRectF(plate.left(), nameTop, plate.width(), plate.bottom() - nameTop)
                            .contains(QRectF(landing.x() - radius, landing.y() - radius, 2 * radius, 2 * radius)));
        }
    }
}

TEST_F(QiuQiuWire, AWinEndsAHeldSeatsCountdownAndItsBubbleGoesSoonAfter) {
    Join();
    Push(1, SeatBytes(2, 123'000, "Bob"));
    Push(42, Int(2) + Int(20));
    Step();
    Push(38, Int(2) + Dec(0) + Dec(128'000) + Dec(5000));
    Pass(1s);
    EXPECT_EQ(Text("seat2/betResult/text"), Tr("^reserved") + "\n20");
    Pass(2s);
    EXPECT_FALSE(IsShown("seat2/betResult"));
}

TEST_F(QiuQiuWire, ANewBetEndsTheBuildOfTheLastOne) {
    Join();
    Push(1, SeatBytes(2, 123'000, "Bob"));
    Push(17, Int(2) + Dec(5000) + Dec(118'000) + Dec(5000));
    Step();
    Push(21, Int(2) + Dec(60'000) + Dec(63'000) + Dec(55'000));
    Pass(2s);
    EXPECT_EQ(Text("seat2/chips/amountText"), "60,000");
    EXPECT_EQ(Faces("seat2/chips/stack"), DominoTable::SplitIntoChips(60'000, DominoTable::ChipDenominations(false)));
}

/// A seat's bet stands in three stacks, the first in the middle and the next two behind it to the left and the right;
/// its label comes once the last chip is down. A pot spreads its stacks wider.
TEST_F(QiuQiuWire, BetsAndPotsStandInTheirStacksAndTheLabelComesLast) {
    const struct {
        const char* agent;
        std::uint32_t bet;
        int scale;
        std::size_t chips;
        QString label;
    } cases[] = {
        {"global", 1'234'500, 0, 18, "1,234,500"},
        {"global", 275'000, 0, 6, "275,000"},
        {"usd", 375, 1, 7, "37.50"},
    };
    const auto places = [this](const QString& stack) {
        std::vector<Point> points;
        for (const Node& chip : Find(stack).Children())
            points.push_back(chip.Position());
        return points;
    };
    for (const auto& [agent, bet, scale, chips, label] : cases) {
        SCOPED_TRACE(label.toStdString());
        Join(agent);
        Push(1, SeatBytes(2, 9'000'000, "Bob"));
        Push(17, Int(2) + Dec(bet, scale) + Dec(1'000) + Dec(bet, scale));
        Step();
        EXPECT_EQ(Find("seat2/chips/stack").Children().size(), 1U);
        EXPECT_FALSE(IsShown("seat2/chips/amountText"));
        // Halfway through the build, a chip every 0.03 s.
        const int halfway = chips / 2;
        Pass(0.03s * static_cast<double>(halfway));
        EXPECT_FALSE(IsShown("seat2/chips/amountText"));
        Pass(2s);
        EXPECT_TRUE(IsShown("seat2/chips/amountText"));
        EXPECT_EQ(Text("seat2/chips/amountText"), label);
        const std::vector<Point> stacked = places("seat2/chips/stack");
        ASSERT_EQ(stacked.size(), chips);
        EXPECT_EQ(stacked[0], Point(0, 0));
        EXPECT_EQ(stacked[chips > 5 ? 5 : 0], chips > 5 ? Point(0, 20) : Point(0, 0));
        if (chips >= 13) {
            EXPECT_EQ(stacked[6], Point(-22, 8));
            EXPECT_EQ(stacked[11], Point(-22, 28));
            EXPECT_EQ(stacked[12], Point(22, 8));
            // The middle stack stands in front of the two behind it, so that its chips show whole over theirs.
            const std::vector<Node> drawn = Find("seat2/chips/stack").Children();
            for (std::size_t front = 0; front < 6; ++front) {
                for (std::size_t behind = 6; behind < chips; ++behind)
                    EXPECT_TRUE(DrawnOver(*drawn[front].Item(), *drawn[behind].Item())) << front << " over " << behind;
            }
        } else if (chips == 7) {
            EXPECT_EQ(stacked[6], Point(-22, 8));
        }
    }
    // The pot that the blinds make: its seventh chip opens the second stack.
    Join();
    Push(28, Dec(1'234'500));
    Pass(0.5s);
    const std::vector<Point> pot = places("pot0/stack");
    ASSERT_EQ(pot.size(), 18U);
    EXPECT_EQ(pot[1], Point(0, 6));
    EXPECT_EQ(pot[6], Point(-35, 15));
    EXPECT_EQ(pot[12], Point(35, 15));
    EXPECT_EQ(Text("pot0/amountText"), "1,234,500");
}

/// Money handed back leaves what is left standing, chip by chip in place, under a label that reads it at once.
/// The money's way into the pots, on the stepped clock: a blind's chip and every collected bet fly to the pot's centre
/// and lie there until the pot is drawn again, its label and its own chips 0.3 s after the message, one pot every
/// 0.3 s; a newcomer's pots are drawn at once.
TEST_F(QiuQiuWire, BetsGatherInThePotsUntilEachIsDrawnOnItsTime) {
    struct Moment {
        Seconds at;
        const char* pot;
        std::size_t chips;
        QString label;
    };
    const struct {
        const char* what;
        std::vector<std::pair<std::int16_t, QByteArray>> messages;
        std::vector<Moment> moments;
    } cases[] = {
        {"blinds",
         {{26, Int(2) + Dec(0) + Dec(0)}, {26, Int(4) + Dec(0) + Dec(0)}},
         {{0.1s, "pot0", 2, {}}, {3s, "pot0", 2, {}}}},
        {"blinds and their pot",
         {{26, Int(2) + Dec(0) + Dec(0)}, {26, Int(4) + Dec(0) + Dec(0)}, {28, Dec(2'000)}},
         {{0.25s, "pot0", 2, {}}, {0.35s, "pot0", 2, "2,000"}}},
        {"bets collected into the second of two pots",
         {{17, Int(2) + Dec(60'000) + Dec(60'000) + Dec(60'000)},
          {17, Int(4) + Dec(60'000) + Dec(60'000) + Dec(60'000)},
          {-1, {}},
          {31, Int(1) + Dec(120'000) + Dec(2)}},
         {{0.25s, "pot1", 4, {}}, {0.35s, "pot1", 4, {}}, {0.65s, "pot1", 3, "120,000"}}},
        {"a newcomer's pot", {{55, Int(0) + Dec(15'000) + Dec(1)}}, {{0s, "pot0", 2, "15,000"}}},
    };
    for (const auto& [what, messages, moments] : cases) {
        SCOPED_TRACE(what);
        Join();
        Push(1, SeatBytes(2, 900'000, "Bob"));
        Push(1, SeatBytes(4, 900'000, "Cai"));
        Step();
        for (const auto& [op, bytes] : messages) {
            // -1: the bets are built before they are collected.
            if (op < 0) {
                Pass(2s);
                continue;
            }
            Push(op, bytes);
        }
        Step();
        Timeline timeline(*this);
        for (const Moment& moment : moments) {
            timeline.PassTo(moment.at);
            SCOPED_TRACE(moment.at.count());
            const QString pot = moment.pot;
            EXPECT_EQ(Find(pot + "/stack").Children().size(), moment.chips);
            EXPECT_EQ(IsShown(pot + "/amountText"), !moment.label.isNull());
            if (!moment.label.isNull()) {
                EXPECT_EQ(Text(pot + "/amountText"), moment.label);
            }
        }
        // Whatever lies in a pot that is not drawn yet has come to its centre.
        for (const Node& chip : Find(moments.back().pot + QString("/stack")).Children())
            EXPECT_LT(std::hypot(chip.Position().X, chip.Position().Y), 40);
    }
}

/// The pots at rest, their chips and their amounts, stand clear of the table's mark on the felt at every size, so that
/// nothing but a pile on its way to a seat crosses it.
TEST_F(QiuQiuWire, ThePotsLieClearOfTheTablesMark) {
    // The least gap between a pot and the mark, on the canvas.
    constexpr double Clear = 12;
    Join();
    // JOINED_CHIP_POOL: six pots of a newcomer, each of the most chips and the widest amount.
    for (int pot = 0; pot < 6; ++pot)
        Push(55, Int(pot) + Dec(25'000'000) + Dec(6));
    Step();
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
        SCOPED_TRACE(screen.width());
        Resize(screen);
        const double scale = CanvasRect(*Find("seat0").Item()).width() / 148;
        const QRectF mark = CanvasRect(*Find("tableLogo").Item());
        for (int pot = 0; pot < 6; ++pot) {
            const QString name = QString("pot%1").arg(pot);
            ASSERT_EQ(Text(name + "/amountText"), "25,000,000");
            EXPECT_GE(Gap(ShownRect(*Find(name).Item()), mark), Clear * scale) << name.toStdString();
        }
    }
    Resize({1280, 720});
}

/// A special hand's big name stands clear of the pots' chips and amounts, and each notice of the felt stands in a place
/// of its own, not on the table's mark, whose letters would show under it: waiting for players, and the bonus bought,
/// at every size.
TEST_F(QiuQiuWire, TheSpecialHandsNameAndTheFeltsNoticesLeaveThePotsTheTilesAndTheMarkClear) {
    const auto sizes = {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)};
    const auto expectClearOfTheMark = [&](const QString& notice) {
        ASSERT_TRUE(IsShown(notice));
        for (const QSize screen : sizes) {
            SCOPED_TRACE(screen.width());
            Resize(screen);
            EXPECT_FALSE(IsShown("tableLogo") && OnScreen(Find("tableLogo")).intersects(OnScreen(Find(notice))))
                << notice.toStdString() << " lies on the table's mark";
        }
    };
    Join();
    Push(1, SeatBytes(2, 123'000, "Bob"));
    Step();
    expectClearOfTheMark("minimumPlayer");
    SitWith(Dec(20'000));
    Push(24, Int(3) + Dec(9'000) + Dec(1'000));
    Step();
    expectClearOfTheMark("jackpotFeedBack");
    // Both at once: the bonus's word and the wait for players, each readable.
    ASSERT_TRUE(IsShown("minimumPlayer"));
    for (const QSize screen : sizes) {
        SCOPED_TRACE(screen.width());
        Resize(screen);
        EXPECT_FALSE(OnScreen(Find("minimumPlayer")).intersects(OnScreen(Find("jackpotFeedBack"))))
            << "the bonus's word lies on the wait for players";
    }
    // Every other seat taken and dealt four tiles face down; JOINED_CHIP_POOL: the main pot and the two side pots
    // in its row, the most chips; then four balak.
    for (const int seat : {0, 1, 2, 4, 5}) {
        Push(1, SeatBytes(seat, 123'000, "Bob"));
        for (int tile = 0; tile < 4; ++tile)
            Push(12, Int(seat));
    }
    for (int pot = 0; pot < 3; ++pot)
        Push(55, Int(pot) + Dec(25'000'000) + Dec(6));
    Push(57, Int(2));
    Step();
    ASSERT_TRUE(IsShown("prizeEffect1"));
    for (const QSize screen : sizes) {
        SCOPED_TRACE(screen.width());
        Resize(screen);
        // The name's letters, as drawn.
        QRectF box;
        for (const QQuickItem* part : Descendants(*Find("prizeEffect1").Item())) {
            if (part->inherits("QQuickText"))
                box = part->mapRectToScene(Layout::DrawnArea(*part));
        }
        ASSERT_FALSE(box.isEmpty());
        for (int pot = 0; pot < 3; ++pot) {
            const QString at = QString("pot%1").arg(pot);
            EXPECT_FALSE(box.intersects(ShownRect(*Find(at).Item()))) << "the name over " << at.toStdString();
        }
        // Under the top row's tiles, clear of every seat's.
        for (int seat = 0; seat < 6; ++seat) {
            const QString tiles = QString("seat%1/cardHolder").arg(seat);
            EXPECT_FALSE(box.intersects(ShownRect(*Find(tiles).Item()))) << "the name over " << tiles.toStdString();
        }
    }
    // The rays light the felt under every seat's tiles and plate, and the seat's own name stands on the gold badge
    // of every hand's name: SHOW_CARD_SPECIAL for the own seat, and with no name, an ordinary hand's, for another.
    Push(36, Testing::Text("^domino_four_balak") + Int(3));
    Push(36, Testing::Text("") + Int(2));
    Step();
    EXPECT_FALSE(IsShown("seat2/jackpotTypeText")) << "an empty badge";
    const QQuickItem& rays = *Find("prizeEffect1/rays").Item();
    for (int seat = 0; seat < 6; ++seat) {
        for (const char* part : {"cardHolder", "profile"}) {
            const QString at = QString("seat%1/%2").arg(seat).arg(part);
            EXPECT_FALSE(DrawnOver(rays, *Find(at).Item())) << "the rays over " << at.toStdString();
        }
    }
    ASSERT_TRUE(IsShown("seat3/jackpotTypeText"));
    EXPECT_TRUE(Layout::IsA(*Find("seat3/jackpotTypeText").Item(), "Badge"));
    EXPECT_EQ(Text("seat3/jackpotTypeText"), Tr("^domino_four_balak"));
    Resize({1280, 720});
    Screenshot("domino/special-hand-pots");
}

/// Chat opens over the quick raises' place: the raise slider goes away, so that no button of it lies pressable under
/// the chat, and comes back from its button.
TEST_F(QiuQiuWire, ChatOpenedOverTheRaiseSliderPutsItAway) {
    Join();
    Push(3, SeatBytes(3, 50'000, "Ann"));
    Push(1, SeatBytes(3, 50'000, "Ann"));
    Push(29, Dec(1'000));
    Step();
    Tap("raiseBar/raiseToggle");
    ASSERT_TRUE(IsShown("raiseBar/minButton"));
    Tap("chatButton");
    ASSERT_TRUE(IsShown("chatField"));
    for (const char* button : {"minButton", "halfButton", "threeQuarterButton", "maxButton", "amountField"}) {
        const QString path = QString("raiseBar/") + button;
        EXPECT_FALSE(IsShown(path) && OnScreen(Find(path)).intersects(OnScreen(Find("chatField"))))
            << button << " lies under the chat";
    }
    EXPECT_FALSE(IsShown("raiseBar/raiseSlider"));
    Screenshot("domino/chat-over-raise");
    Tap("chatButton");
    Tap("raiseBar/raiseToggle");
    EXPECT_TRUE(IsShown("raiseBar/minButton"));
}

/// The emoticon picker lies over the own seat: it goes once a face is sent, as the chat field opens, as a message goes
/// out and at a tap on the table beside it, and leaves the own name, balance and chat bubble in sight.
TEST_F(QiuQiuWire, TheEmoticonPickerGoesOnceThePlayerIsDoneWithIt) {
    enum class Done { FaceSent, ChatOpened, FeltTapped, MessageSent };
    for (const auto& [done, name] :
         {std::pair{Done::FaceSent, "a face sent"}, std::pair{Done::ChatOpened, "the chat field opened"},
          std::pair{Done::FeltTapped, "a tap on the felt beside it"}, std::pair{Done::MessageSent, "a message sent"}}) {
        SCOPED_TRACE(name);
        Join();
        SitWith(Dec(50'000));
        if (done == Done::MessageSent)
            Tap("chatButton");
        Tap("emoticonButton");
        ASSERT_TRUE(IsShown("emoticonBox"));
        switch (done) {
        case Done::FaceSent: Tap("emoticonBox/emoticon1"); break;
        case Done::ChatOpened: Tap("chatButton"); break;
        case Done::FeltTapped: TapAt("emoticonShield", 0.5, 0.45); break;
        case Done::MessageSent:
            Type("chatField", "Salam");
            Tap("chatSend");
            Push(46, Testing::Text("Salam") + Int(3));
            Pass(0.2s);
            EXPECT_TRUE(IsShown("seat3/chatBox"));
            break;
        }
        EXPECT_FALSE(IsShown("emoticonBox"));
        EXPECT_FALSE(IsShown("emoticonShield"));
        EXPECT_EQ(CountSent(9), done == Done::FaceSent ? 1 : 0);
        EXPECT_EQ(Covers(*Find("tableFelt").Parent().Item(), "emoticonBox", {"nameText", "moneyText", "chatBox"})
                      .join(", ")
                      .toStdString(),
                  "");
    }
    // The bars' buttons stand above the shield: the picker's own button still puts it away.
    Tap("emoticonButton");
    Tap("emoticonButton");
    EXPECT_FALSE(IsShown("emoticonBox"));
}

TEST_F(QiuQiuWire, ReturnedMoneyLeavesTheRestInPlace) {
    Join();
    Push(1, SeatBytes(2, 900'000, "Bob"));
    Push(17, Int(2) + Dec(60'000) + Dec(840'000) + Dec(60'000));
    Pass(2s);
    Push(48, Int(2) + Dec(15'000) + Dec(885'000));
    Step();
    EXPECT_EQ(Text("seat2/chips/amountText"), "15,000");
    EXPECT_TRUE(IsShown("seat2/chips/amountText"));
    const std::vector<Node> first = Find("seat2/chips/stack").Children();
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first[0].Position(), Point(0, 0));
    Pass(1s);
    EXPECT_EQ(Faces("seat2/chips/stack"), (std::vector{2, 3}));
}

/// Plus and minus go to the next and the previous multiple of the step, within the dialog's range.
TEST_F(QiuQiuWire, TheMoneyDialogsStepToTheNextMultiple) {
    const RoomProperties room{{"a", "10000"}, {"b", "500000"}, {"c", "10000"}, {"e", "1000"}, {"f", "5000"}};
    const struct {
        const char* typed;
        const char* button;
        QString shown;
    } cases[] = {
        {"12000", "buttonIncrease", "15,000"}, {"15000", "buttonIncrease", "20,000"},
        {"12000", "buttonDecrease", "10,000"}, {"15000", "buttonDecrease", "10,000"},
        {"10000", "buttonDecrease", "10,000"}, {"499000", "buttonIncrease", "500,000"},
    };
    for (const auto& [typed, button, shown] : cases) {
        SCOPED_TRACE(std::string(typed) + " " + button);
        Join("global", room);
        Tap("seat3/seatButton");
        Type("buyInDialog/amountPicker/amountField", typed);
        PressKey(Qt::Key_Return);
        Tap(QString("buyInDialog/amountPicker/") + button);
        EXPECT_EQ(Text("buyInDialog/amountPicker/amountField"), shown);
    }
    // The buy-back dialog steps the same way.
    Join("global", room);
    SitWith(Dec(5'000));
    Push(43, Int(20));
    Step();
    Type("buyBackDialog/amountPicker/amountField", "12000");
    PressKey(Qt::Key_Return);
    Tap("buyBackDialog/amountPicker/buttonIncrease");
    EXPECT_EQ(Text("buyBackDialog/amountPicker/amountField"), "15,000");
}

/// The buy-back's time to answer shows the seconds left to the nearest, stops at 0 and leaves the dialog to the server.
TEST_F(QiuQiuWire, TheBuyBackCountdownStopsAtZeroAndTheDialogStays) {
    Join();
    SitWith(Dec(5'000));
    Push(43, Int(3));
    Step();
    const auto held = [this](int seconds) { return Tr("^hold_seat", {QString::number(seconds)}); };
    EXPECT_EQ(Text("buyBackDialog/holdSeatText"), held(3));
    const std::pair<Seconds, int> moments[] = {{0.72s, 2}, {1.6s, 1}, {2.6s, 0}, {5s, 0}};
    Seconds passed = Driver::FrameTime;
    for (const auto& [moment, shown] : moments) {
        Pass(moment - passed);
        passed = moment;
        EXPECT_EQ(Text("buyBackDialog/holdSeatText"), held(shown)) << moment.count();
    }
    EXPECT_TRUE(IsShown("buyBackDialog"));
    // The server's refusal closes it.
    Push(67);
    Step();
    EXPECT_FALSE(IsShown("buyBackDialog"));
}

/// The felt's timed widgets, read as the clock runs: the game-start countdown shows its seconds to the nearest and
/// stays for the table to hide; a seat's turn ring drains from the share of the turn that is left and goes when the
/// time is up; a held seat's bubble counts down under its word and goes at 0; the away question counts its seconds
/// and closes itself.
TEST_F(QiuQiuWire, TheTimedWidgetsCountDownOnTheFelt) {
    struct Moment {
        Seconds at;
        bool shown;
        QString text;
        double fill = -1;
    };
    const auto held = [](int seconds) { return Tr("^reserved") + "\n" + QString::number(seconds); };
    const auto away = [](int seconds) { return Tr("^continue_play", {QString::number(seconds)}); };
    const struct {
        const char* what;
        std::int16_t op;
        QByteArray bytes;
        QString widget;
        QString text;
        QString ring;
        std::vector<Moment> moments;
    } cases[] = {
        // 4.6 s of a 10 s countdown, as a newcomer is told it.
        {"countdown",
         51,
         Int(0) + Int(10) + Hex("4012666666666666"),
         "startCountdown",
         "startCountdown/text",
         "startCountdown/ring",
         {{0s, true, "5", 0.46}, {0.2s, true, "4", 0.44}, {4.2s, true, "0", 0.04}, {6s, true, "0"}}},
        // Seat 2's turn of 15 s with 9 s left.
        {"turn",
         53,
         Int(2) + Int(15) + Hex("4022000000000000"),
         "seat2/timer",
         {},
         "seat2/timer",
         {{0s, true, {}, 0.6}, {4.5s, true, {}, 0.3}, {8.9s, true, {}, 0.0067}, {9.1s, false}}},
        {"held seat",
         42,
         Int(2) + Int(20),
         "seat2/betResult",
         "seat2/betResult/text",
         {},
         {{0s, true, held(20)}, {5.3s, true, held(15)}, {19.6s, true, held(0)}, {20.1s, false}}},
        {"away",
         41,
         Int(10),
         "afkDialog",
         "afkDialog/afkText",
         {},
         {{0s, true, away(10)}, {3.3s, true, away(7)}, {9.7s, true, away(0)}, {10.1s, false}}},
    };
    for (const auto& [what, op, bytes, widget, text, ring, moments] : cases) {
        SCOPED_TRACE(what);
        Join();
        SitWith(Dec(50'000));
        Push(1, SeatBytes(2, 123'000, "Bob"));
        Push(op, bytes);
        Step();
        Timeline timeline(*this);
        for (const Moment& moment : moments) {
            timeline.PassTo(moment.at);
            SCOPED_TRACE(moment.at.count());
            EXPECT_EQ(IsShown(widget), moment.shown);
            if (!moment.text.isNull()) {
                EXPECT_EQ(Text(text), moment.text);
            }
            if (moment.fill >= 0) {
                EXPECT_NEAR(Find(ring).Get("fill").toDouble(), moment.fill, 0.005);
            }
        }
    }
}

/// The one chrome of the table: the prize button in the top bar's right half; chat and the emoticons first in the
/// bottom left, then in the player's turn the raise picker once opened; the pre-turn choices, and in the turn the
/// turn's actions, ending 12 from the right edge, the raise last: the picker's own once it is open. The quick raises
/// stand above the bottom band, clear of the player's own tiles and of every seat.
TEST_F(QiuQiuWire, TheControlsStandInTheOneChromesPlaces) {
    const struct {
        const char* moment;
        std::function<void()> comes;
        std::vector<BandPlace> places;
        // The gold actions shown, as at every table: the one main action, last.
        std::vector<std::string> gold;
    } moments[] = {
        // RESET_HAND deals the player in and FIRST_BET_COMFIRM takes the blind: the pre-turn choices show.
        {"blind",
         [this] {
             Push(10, Int(0));
             Push(27, Int(3) + Dec(49'000) + Dec(1'000));
         },
         {{"chatButton", 12}, {"emoticonButton", 80}, {"preTurn", -1, 1268}},
         {}},
        {"turn",
         [this] { Push(29, Dec(1'000)); },
         {{"chatButton", 12}, {"raiseBar/raiseToggle", -1, 1268}},
         {"raiseToggle"}},
        // The button that opened the picker closes it as a bare arrow, and the picker's raise is the gold one.
        {"raise",
         [this] { Tap("raiseBar/raiseToggle"); },
         {{"bonusButton", 148}, {"raiseBar/raisePicker"}, {"raiseBar/raiseButton", -1, 1268}},
         {"raiseButton"}},
    };
    FillTheTable();
    Step();
    ExpectInTopBarsRight(*this, "prizeButton");
    for (const auto& [moment, comes, places, gold] : moments) {
        SCOPED_TRACE(moment);
        comes();
        Step();
        ExpectInBottomBand(*this, places);
        std::vector<std::string> golden;
        for (const QQuickItem* item : Descendants(*Find("raiseBar").Item())) {
            if (item->isVisible() && item->property("golden").toBool())
                golden.push_back(item->objectName().toStdString());
        }
        EXPECT_EQ(golden, gold) << "the gold actions";
    }
    // The open picker stands clear of the turn's actions, and the quick raises of what the player needs.
    const QRectF picker = OnScreen(Find("raiseBar/raisePicker"));
    for (const char* action : {"foldButton", "checkButton", "callButton", "allInButton"})
        EXPECT_LT(picker.right(), OnScreen(Find(QString("raiseBar/") + action)).left()) << action;
    // The picker's opener as a bare arrow, and a slider that a thumb can travel along.
    EXPECT_EQ(Find("raiseBar/raiseToggle").Get("text").toString(), "");
    EXPECT_GE(OnScreen(Find("raiseBar/raisePicker/slider")).width(), 160);
    // The bonus keeps its place beside it, 8 before it, and may still be chosen.
    ASSERT_TRUE(IsShown("bonusButton"));
    EXPECT_NEAR(picker.left() - OnScreen(Find("bonusButton")).right(), 8, 0.5);
    Screenshot("domino/raise-picker");
    Tap("bonusButton");
    EXPECT_TRUE(IsShown("bonusDialog"));
    Tap("bonusDialog/bonusCancel");
    const QRectF quick = OnScreen(Find("raiseBar/minButton")).united(OnScreen(Find("raiseBar/maxButton")));
    EXPECT_LE(quick.bottom(), 720 - 88);
    EXPECT_FALSE(quick.intersects(OnScreen(Find("inRound"))));
    for (int seat = 0; seat < 6; ++seat)
        EXPECT_FALSE(quick.intersects(OnScreen(Find(QString("seat%1/profile").arg(seat))))) << seat;
}

/// The pre-turn choices are the seated player's, in a round: a viewer has the play-now button at the bottom right
/// alone, with nothing covering it or any other button, at every size. The choices come when the player is dealt in
/// and go with the seat.
TEST_F(QiuQiuWire, AViewerHasThePlayNowButtonAndNoPreTurnChoices) {
    constexpr const char* Choices[] = {"preTurn", "preTurn/Fold", "preTurn/Check_Fold", "preTurn/Check",
                                       "preTurn/Call"};
    const auto shownChoices = [&] {
        std::string shown;
        for (const char* choice : Choices)
            shown += IsShown(choice) ? std::string(choice) + ' ' : "";
        return shown;
    };
    Join();
    Push(1, SeatBytes(0, 123'000, "Bob"));
    Push(1, SeatBytes(5, 123'000, "Eve"));
    Step();
    ASSERT_TRUE(CanTap("Button_PlayNowDropdown"));
    EXPECT_EQ(shownChoices(), "") << "as a viewer";
    EXPECT_EQ(LayoutFaults(*this, false), "") << "as a viewer";
    Resize({1280, 720});

    SitWith(Dec(50'000));
    EXPECT_EQ(shownChoices(), "") << "seated, waiting for a round";
    Push(10, Int(0));
    Step();
    EXPECT_EQ(shownChoices(), "preTurn preTurn/Fold preTurn/Check_Fold preTurn/Check preTurn/Call ") << "dealt in";
    EXPECT_EQ(LayoutFaults(*this, false), "") << "dealt in";
    Resize({1280, 720});

    // The player leaves the seat.
    Push(4);
    Step();
    EXPECT_EQ(shownChoices(), "") << "after leaving the seat";
}

/// Each tile dealt to the player lies large in the tray at the bottom and is also shown face up at the player's own
/// seat, as the deal has it; a viewer holds no hand, and the tray stays dark. At the show-down the pre-turn choices,
/// which stay with the round after the player's last action, keep to the bottom band: nothing that the player reads
/// there, a hand, its totals, a result or a lower seat's message, lies over them or under them, wherever the player
/// sits, and a viewer is offered none.
TEST_F(QiuQiuWire, TheOwnHandAndThePreTurnChoicesAtTheShowDown) {
    constexpr int Viewer = -1;
    constexpr const char* Choices[] = {"preTurn/Fold", "preTurn/Check_Fold", "preTurn/Check", "preTurn/Call"};
    for (const int own : {3, 0, 5, Viewer}) {
        SCOPED_TRACE(own == Viewer ? std::string("a viewer") : "at seat " + std::to_string(own));
        Join();
        if (own != Viewer) {
            Push(3, SeatBytes(own, 50'000, "Ann"));
            Push(1, SeatBytes(own, 50'000, "Ann"));
        }
        for (int seat = 0; seat < 6; ++seat) {
            if (seat != own)
                Push(1, SeatBytes(seat, 25'000'000, "Nguyễn Thị Minh Khai"));
        }
        Push(11);
        if (own != Viewer)
            Push(10, Int(0));
        for (int tile = 0; tile < 4; ++tile) {
            for (int seat = 0; seat < 6; ++seat) {
                if (seat != own)
                    Push(12, Int(seat));
            }
            if (own != Viewer)
                Push(13, Int(20 + tile));
        }
        if (own != Viewer)
            Push(27, Int(own) + Dec(49'000) + Dec(1'000));
        Pass(0.5s);

        const std::size_t inTheTray =
            std::ranges::count_if(Find("playerCardHolder").Children(), [](const Node& tile) { return tile.IsShown(); });
        EXPECT_EQ(inTheTray, own == Viewer ? 0U : 4U) << "the tray's tiles";
        if (own != Viewer) {
            QRectF tray;
            for (const Node& tile : Find("playerCardHolder").Children())
                tray = tray.united(OnScreen(tile));
            for (int slot = 0; slot < 4; ++slot) {
                const Node faceUp = Find(QString("seat%1/shown%2").arg(own).arg(slot));
                EXPECT_TRUE(faceUp.IsShown()) << "the own seat's face-up tile " << slot;
                EXPECT_FALSE(OnScreen(faceUp).intersects(tray)) << "the own seat's face-up tile " << slot;
            }
        }

        // The show-down, with the totals over every hand, a winner, and the lower seats speaking.
        Push(34);
        for (int seat = 0; seat < 6; ++seat) {
            for (int slot = 0; slot < 4; ++slot)
                Push(35, Int(17) + Int(25) + Int(slot) + Int(seat) + Int(4 * seat + slot));
        }
        Push(38, Int((own + 1) % 6) + Dec(0) + Dec(60'000'000) + Dec(35'000'000));
        Pass(0.3s);
        for (int seat = 0; seat < 6; ++seat)
            Push(46, Testing::Text("Selamat malam semua, siapa yang mau main sampai pagi nanti? Ayo!") + Int(seat));
        Pass(0.6s);
        // Where the choices stand, as one row: none for a viewer.
        const auto choicesRow = [&] {
            QRectF row;
            for (const char* choice : Choices) {
                if (IsShown(choice))
                    row = row.united(OnScreen(Find(choice)));
            }
            return row;
        };
        if (own == Viewer) {
            EXPECT_TRUE(choicesRow().isNull()) << "choices offered to a viewer";
            continue;
        }
        QQuickItem& canvas = *GetStage().GetWindow().Canvas().Item();
        const QQuickItem& choices = *Find("preTurn").Item();
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360)}) {
            Resize(screen);
            const QRectF row = choicesRow();
            ASSERT_FALSE(row.isNull()) << "the choices that the round keeps";
            QStringList met;
            for (QQuickItem* item : Descendants(canvas)) {
                if (!CanBeSeen(*item) || !Layout::Paints(*item) || Layout::IsSameOrAncestor(choices, *item) ||
                    Layout::IsSameOrAncestor(*item, choices) ||
                    (Layout::KindOf(*item) == Layout::Kind::Other && !Layout::IsA(*item, "Bubble")))
                    continue;
                const QRectF drawn = canvas.mapRectToScene(canvas.mapRectFromItem(item, Layout::DrawnArea(*item)));
                const QRectF shared = drawn & row;
                if (shared.width() > 1 && shared.height() > 1)
                    met << Layout::Describe(*item);
            }
            EXPECT_EQ(met.join(", ").toStdString(), "") << screen.width() << "x" << screen.height();
        }
        Resize({1280, 720});
        Screenshot(QString("domino/show-down-choices-%1").arg(own));
    }
}

/// A seat taken while the play-now list is open (COMFIRM_SEAT) takes the list with its button: it could no longer be
/// closed, and would offer a seat to a player who has one.
TEST_F(QiuQiuWire, ASeatTakenClosesThePlayNowListWithItsButton) {
    Join();
    Push(1, SeatBytes(0, 123'000, "Bob"));
    Step();
    Tap("Button_PlayNowDropdown");
    ASSERT_TRUE(IsShown("Image_DropdownList"));
    SitWith(Dec(50'000));
    EXPECT_FALSE(IsShown("Button_PlayNowDropdown"));
    EXPECT_FALSE(IsShown("Image_DropdownList"));
    EXPECT_TRUE(FindAllVisible("playNowRow").empty());
}

/// A seat refused without a reason (FAILED_SEAT) shows the table's own notice that the seat is not free; one with a
/// reason shows the reason.
TEST_F(QiuQiuWire, ARefusedSeatSaysWhy) {
    for (const auto& [reason, notice, shown] :
         {std::tuple{QString(), "failedSeatDialog", Tr("^seat_not_free")},
          std::tuple{QString("Table closed"), "emptyGeneralDialog", QString("Table closed")}}) {
        SCOPED_TRACE(notice);
        Join();
        Push(5, reason);
        ASSERT_TRUE(IsShown(notice));
        EXPECT_EQ(Text(QString(notice) + "/messageText"), shown);
        Tap(QString(notice) + "/okButton");
        EXPECT_FALSE(IsShown(notice));
    }
}

/// The bonus button has the one shape of the banker tables' bonus in every language and at every size: its gift over
/// its word, which shows whole in the body's size, in one box as tall as a main action, that keeps its place and its
/// word, and stays clear of the raise picker, while the picker beside it is opened and closed again.
TEST_F(QiuQiuWire, TheBonusButtonShowsItsGiftOverItsWholeWordInOneBox) {
    struct Look {
        QRectF box;
        QRectF gift;
        QRectF word;
    };
    const auto look = [this] {
        Look seen{OnScreen(Find("bonusButton")), {}, {}};
        for (const QQuickItem* item : Descendants(*Find("bonusButton").Item())) {
            if (item->property("name").toString() == "icons/gift")
                seen.gift = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        }
        const QQuickItem& word = *Find("bonusButton/label").Item();
        const double drawn = std::min(word.implicitWidth(), word.width());
        seen.word = word.mapRectToScene(QRectF((word.width() - drawn) / 2, 0, drawn, word.height()));
        return seen;
    };
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            SCOPED_TRACE(testing::Message() << LanguageCode(language).toStdString() << " " << screen.width());
            Localization::Instance().SetLanguage(language);
            Join();
            Resize(screen);
            SitWith(Dec(50'000));
            Push(29, Dec(1'000));
            Step();
            const double unit = std::min(screen.width() / 1280.0, screen.height() / 720.0);
            const Look before = look();
            ASSERT_FALSE(before.gift.isEmpty());
            EXPECT_NEAR(before.box.height() / unit, 72, 0.5) << "as tall as a main action";
            EXPECT_LE(before.gift.bottom(), before.word.top() + 1) << "the gift over its word";
            EXPECT_TRUE(before.box.contains(before.gift) && before.box.contains(before.word)) << "in its box";
            const QQuickItem& word = *Find("bonusButton/label").Item();
            EXPECT_LE(word.implicitWidth(), word.width() + 0.5) << "its word whole";
            EXPECT_EQ(word.property("font").value<QFont>().pixelSize(), 24) << "in the body's size";
            Tap("raiseBar/raiseToggle");
            Step();
            const Look open = look();
            EXPECT_EQ(open.box, before.box) << "while the picker is open";
            EXPECT_EQ(Text("bonusButton/label"), Tr("^bonus")) << "its word while the picker is open";
            EXPECT_GE((OnScreen(Find("raiseBar/raisePicker")).left() - open.box.right()) / unit, 7.5)
                << "clear of the picker";
            Tap("raiseBar/raiseToggle");
            Step();
            EXPECT_EQ(look().box, before.box) << "after the picker";
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// One dialog at a time: the away question stands alone, and a buy-back waits behind it, its time running, until the
/// question is answered or has timed out. It comes back with the time that is left, 0 included, as when the two come
/// with the same time and the question runs out: at 0 it still stands for the server's answer and can be confirmed.
/// A buy-back and the away question at once: the question goes first, and the buy-back's count stands still behind
/// it, so that the player comes to the buy-back with the time that it had when it was covered. "To the lobby" leaves,
/// the buy-back with it.
TEST_F(QiuQiuWire, TheAwayQuestionGoesBeforeTheBuyBack) {
    struct Case {
        Seconds offeredBefore;                ///< How long the buy-back stood alone before the question came.
        std::optional<Seconds> answeredAfter; ///< Not answered: the question times out.
        int shownLeft;                        ///< The seconds that the buy-back reads as it comes back.
    };
    const auto held = [](int seconds) { return Tr("^hold_seat", {QString::number(seconds)}); };
    for (const auto& [offeredBefore, answeredAfter, shownLeft] : {
             Case{0s, 2s, 10},
             Case{0s, {}, 10},
             Case{3s, Seconds(9.7), 7},
             Case{3s, {}, 7},
         }) {
        SCOPED_TRACE(testing::Message() << "offered " << offeredBefore.count() << " s before, answered after "
                                        << (answeredAfter ? answeredAfter->count() : -1.0));
        Join();
        SitWith(Dec(5'000));
        Push(43, Int(10));
        Step();
        Pass(offeredBefore);
        Push(41, Int(10));
        Step();
        EXPECT_TRUE(IsShown("afkDialog"));
        EXPECT_FALSE(IsShown("buyBackDialog"));
        if (answeredAfter) {
            Pass(*answeredAfter);
            Tap("afkDialog/afkBackButton");
        } else {
            UntilHidden("afkDialog", 11s);
        }
        Step();
        EXPECT_FALSE(IsShown("afkDialog"));
        ASSERT_TRUE(IsShown("buyBackDialog"));
        EXPECT_EQ(Text("buyBackDialog/holdSeatText"), held(shownLeft));
        // From here the count runs in sight.
        Pass(1s);
        EXPECT_EQ(Text("buyBackDialog/holdSeatText"), held(shownLeft - 1));
    }

    Join();
    SitWith(Dec(5'000));
    Push(43, Int(10));
    Push(41, Int(10));
    Step();
    Pass(2s);
    Tap("afkDialog/afkLeaveButton");
    EXPECT_FALSE(IsShown("afkDialog"));
    EXPECT_FALSE(IsShown("buyBackDialog"));
    // REMOVE_SEAT_NUMBER with the own seat, and nothing for the buy-back.
    EXPECT_EQ(SentBytes(2), Int(3));
    EXPECT_EQ(CountSent(13), 0);
    Step();
    EXPECT_EQ(SceneName(), SceneNames::Lobby);
}

/// The bonus's two notices are the table's own words, which stand as they are in every language.
TEST_F(QiuQiuWire, TheBonusButtonGoesIdleWhenTheBonusIsDropped) {
    for (const Language language : {Language::EN, Language::PT, Language::CN}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        Localization::Instance().SetLanguage(language);
        Join();
        SitWith(Dec(20'000));
        Tap("bonusButton");
        Tap("bonusDialog/bonusConfirm");
        ASSERT_TRUE(Find("bonusButton").Get("armed").toBool());
        // Enough on the table: the bonus is bought, and the server's answer is shown.
        Push(27, Int(3) + Dec(10'000) + Dec(10'000));
        Step();
        EXPECT_EQ(CountSent(11), 1);
        Push(24, Int(3) + Dec(9'000) + Dec(1'000));
        Step();
        EXPECT_TRUE(IsShown("jackpotFeedBack"));
        EXPECT_EQ(Text("jackpotFeedBack"), "Bonus Purchased 1,000");
        // Less on the table than the bonus costs.
        Push(27, Int(3) + Dec(500) + Dec(500));
        Step();
        EXPECT_FALSE(Find("bonusButton").Get("armed").toBool());
        EXPECT_EQ(CountSent(11), 1);
        EXPECT_TRUE(IsShown("jackpotFeedBack"));
        EXPECT_EQ(Text("jackpotFeedBack"), "Insufficient Money To Buy Bonus.");

        // Leaving the seat and taking it again also leaves it idle.
        Tap("bonusButton");
        Tap("bonusDialog/bonusConfirm");
        Push(4);
        SitWith(Dec(20'000));
        EXPECT_FALSE(Find("bonusButton").Get("armed").toBool());
    }
    Localization::Instance().SetLanguage(Language::EN);
}

TEST_F(QiuQiuWire, TheBackgroundAndTheLogoFollowTheCurrencyServer) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"casual", "midnight", "logos/casual"}, {"global", "wine", "logos/global"}, {"usd", "wine", "logos/usd"}};
    for (const auto& [agent, room, logo] : cases) {
        Join(agent);
        EXPECT_EQ(Find("cardPool").Parent().Get("room").toString(), room) << agent;
        EXPECT_EQ(Find("tableLogo").Get("name").toString(), logo) << agent;
    }
}

TEST_F(QiuQiuWire, ARoomWithoutItsLimitsLeadsBackToTheLobby) {
    Join("global", {{"a", "50000"}, {"b", "lots"}, {"c", "1000"}, {"e", "1000"}, {"f", "5000"}});
    EXPECT_FALSE(IsShown("loadingScreen"));
    ASSERT_TRUE(IsShown("generalDialog"));
    EXPECT_TRUE(Sees(Tr("^table_unusable")));
    Tap("generalDialog/okButton");
    EXPECT_EQ(SceneName(), SceneNames::Lobby);
}

/// Names, chat, the prize ticker and the server's refusals: markup in them is shown as typed, and never fetches.
TEST_F(QiuQiuWire, OtherPlayersTextIsShownAsItStands) {
    Join();
    Push(1, SeatBytes(2, 1, "<b>Bob</b>"));
    Push(46, Hex("000F '<img src=\"x\">hi' 00000002"));
    Push(68, JackpotBonusPacket{"Meja", "<i>Cy</i>", "2", 1500});
    Push(5, QString("<img src=\"y\">"));
    Step();
    const Node tickerLine = Find("jackpotWinner/tickerLines").Children().at(0);
    const std::vector<std::pair<Node, QString>> labels{{Find("seat2/nameText"), "<b>Bob</b>"},
                                                       {Find("seat2/chatBox/text"), "<img src=\"x\">hi"},
                                                       {tickerLine, "<i>Cy</i> Win Empat Balak 1500"},
                                                       {Find("emptyGeneralDialog/messageText"), "<img src=\"y\">"}};
    for (const auto& [label, shown] : labels) {
        EXPECT_EQ(label.Get("text").toString(), shown);
        EXPECT_EQ(label.Get("textFormat").toInt(), Qt::PlainText) << shown.toStdString();
    }
}

/// A seat's picture, and the player's own in their details, come from the portal: a lookup by name, then the
/// picture at the address it answers. A lookup that fails is logged and leaves the picture as it was.
TEST_F(QiuQiuWire, EachPictureIsLookedUpByNameAndShownWhereItBelongs) {
    const auto colourAt = [this](const QString& path) {
        Step();
        const QRectF place = OnScreen(Find(path));
        return GetStage().GetWindow().Native().grabWindow().pixelColor(place.center().toPoint());
    };
    const auto portrait = [](const QColor& colour) {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    };
    const auto lookupOf = [this](const QString& name) {
        const auto lookup = std::ranges::find_if(Http.Calls, [&name](const FakeHttpCall& call) {
            return call.IsPending() && call.Field("userName") == name;
        });
        EXPECT_NE(lookup, Http.Calls.end()) << name.toStdString();
        EXPECT_TRUE(lookup->Url().endsWith("/GDZXC"));
        EXPECT_EQ(lookup->Form(), HttpForm({{"userName", name}, {"functionName", "Profile"}}));
        return *lookup;
    };
    const FakeSettings portal;
    Join();
    lookupOf("Ann").Reply("https://pictures.test/ann.png");
    Http.Last("ann.png").ReplyWithPicture(portrait(Qt::green));
    // The player's own picture shows with their name, beneath the money.
    Tap("ownDetails");
    EXPECT_EQ(colourAt("ownPicture"), Qt::green);

    Push(1, SeatBytes(2, 40'000, "Bob"));
    Push(1, SeatBytes(4, 40'000, "Cy"));
    Step();
    const QColor unknown = colourAt("seat4/profile/avatar");
    EXPECT_NE(unknown, Qt::red);
    lookupOf("Cy").Fail();
    lookupOf("Bob").Reply("https://pictures.test/bob.png");
    Http.Last("bob.png").ReplyWithPicture(portrait(Qt::red));
    EXPECT_EQ(colourAt("seat2/profile/avatar"), Qt::red);
    EXPECT_EQ(colourAt("seat4/profile/avatar"), unknown);
    EXPECT_EQ(colourAt("ownPicture"), Qt::green);
    EXPECT_TRUE(Logged("Failed to send, error : "));
}

TEST_F(QiuQiuWire, NeitherTheTokenNorAQuickSeatsTicketIsLogged) {
    JoinedGameServerPacket welcome;
    welcome.DatabaseUserId = 7;
    welcome.DatabaseToken = "S3CRET";
    welcome.GameType = GameType::DominoPlayer;
    welcome.AgentName = "global";
    welcome.RoomName = "Meja";
    welcome.RoomExtraProperties = Meja;
    Enter(SceneNames::DominoPlayer, welcome);
    Push(59, QString("Ann"));
    Push(60, Dec(2'000'000));
    // Every request that carries the token: the seat, the user id, a buy-back and a top-up.
    Tap("seat3/seatButton");
    Tap("buyInDialog/confirmButton");
    SitWith(Dec(40'000));
    Pass(1.1s);
    Push(43, Int(20));
    Step();
    Tap("buyBackDialog/confirmButton");
    Tap("topUpButton");
    Tap("topUpDialog/confirmButton");
    for (const std::int16_t op : {1, 12, 13, 17})
        EXPECT_TRUE(SentBytes(op).contains("S3CRET")) << op;
    // RETURN_PLAYNOW: the ticket of the table that the quick seat found.
    Push(70, QString("T1CKET"));
    Step();
    EXPECT_TRUE(Logged("opening game scene"));
    EXPECT_TRUE(std::ranges::none_of(
        LogLines(), [](const QString& line) { return line.contains("S3CRET") || line.contains("T1CKET"); }));
}

TEST_F(QiuQiuWire, QuittingAtTheTableForgetsTheStoredSettings) {
    Join();
    StoredSettings.Set("game_language", "ID");
    GetPlatform().Scenes.Quit();
    EXPECT_FALSE(StoredSettings.Get("game_language"));
}

/// Before the turn, each choice reads on one line, in one size no smaller than the look's smallest text, on both
/// screens and in the languages with the longest and the widest texts.
TEST_F(QiuQiuWire, ThePreTurnChoicesReadInOtherLanguages) {
    for (const char* code : {"TH", "PT", "CN", "VN", "ID"}) {
        Localization::Instance().SetLanguage(code);
        Join();
        SitWith(Dec(50'000));
        Push(10, Int(0));
        Step();
        ASSERT_TRUE(IsShown("preTurn")) << code;
        Screenshot(QString("domino/pre-turn-") + code);
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360)}) {
            Resize(screen);
            const QRectF window{QPointF(), QSizeF(screen)};
            std::set<int> sizes;
            for (const char* name : {"Check", "Call", "Fold", "Check_Fold"}) {
                const Node toggle = Find(QString("preTurn/") + name);
                const auto* caption = toggle.Get("contentItem").value<QQuickItem*>();
                EXPECT_EQ(caption->property("lineCount").toInt(), 1) << code << ' ' << name;
                sizes.insert(caption->property("font").value<QFont>().pixelSize());
                EXPECT_TRUE(window.contains(OnScreen(toggle))) << code << ' ' << name;
                EXPECT_FALSE(OnScreen(toggle).intersects(OnScreen(Find("inRound")))) << code << ' ' << name;
            }
            EXPECT_EQ(sizes.size(), 1U) << code;
            EXPECT_GE(*sizes.begin(), 20) << code;
        }
        Resize({1280, 720});
        // The turn, with the raise open.
        Push(29, Dec(1'000));
        Step();
        Tap("raiseBar/raiseToggle");
        Screenshot(QString("domino/raise-") + code);
    }
    Localization::Instance().SetLanguage("EN");
}

/// Every text of the turn's bar reads on one line, no smaller than the look's smallest text and whole, with the raise
/// picker open and closed, with and without a raise to call, at every size and in every language; and in the
/// languages not written as English is, none is left in English.
TEST_F(QiuQiuWire, EveryTextOfTheTurnReadsOnOneLineInItsLanguage) {
    // Each shown text of the bar, by the name of the control that holds it.
    const auto texts = [this] {
        std::map<QString, QQuickItem*> shown;
        for (QQuickItem* item : Descendants(*Find("raiseBar").Item())) {
            if (!item->property("lineCount").isValid() || !CanBeSeen(*item) || item->property("text").toString() == "")
                continue;
            const QQuickItem* named = item;
            while (named->objectName().isEmpty())
                named = named->parentItem();
            shown.emplace(named->objectName(), item);
        }
        return shown;
    };
    // Its letters alone, as a reader compares words: "All-in" is "All in".
    const auto letters = [](QString words) { return words.remove(QRegularExpression("\\W|_")).toLower(); };
    std::map<QString, QString> english;
    for (const Language language :
         {Language::EN, Language::PT, Language::CN, Language::TH, Language::VN, Language::ID}) {
        const std::string code = LanguageCode(language).toStdString();
        Localization::Instance().SetLanguage(language);
        Join();
        SitWith(Dec(50'000));
        Push(1, SeatBytes(0, 123'000, "Bob"));
        // The turn with nothing to call, and then after a raise, each with the picker closed and open.
        for (const bool raised : {false, true}) {
            if (raised)
                Push(21, Int(0) + Dec(2'000) + Dec(121'000) + Dec(2'000));
            Push(29, Dec(1'000));
            Step();
            for (const bool open : {false, true}) {
                if (open)
                    Tap("raiseBar/raiseToggle");
                ASSERT_EQ(IsShown("raiseBar/raisePicker"), open) << code;
                ASSERT_EQ(IsShown(raised ? "raiseBar/callButton" : "raiseBar/checkButton"), true) << code;
                for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                    Resize(screen);
                    for (const auto& [name, text] : texts()) {
                        const QString words = text->property("text").toString();
                        SCOPED_TRACE(QString("%1 %2 x %3, %4 \"%5\"")
                                         .arg(LanguageCode(language))
                                         .arg(screen.width())
                                         .arg(screen.height())
                                         .arg(name, words)
                                         .toStdString());
                        EXPECT_EQ(text->property("lineCount").toInt(), 1);
                        EXPECT_FALSE(text->property("truncated").toBool());
                        EXPECT_GE(Layout::FontSizeOf(*text), 20);
                        if (language == Language::EN) {
                            english[name] = words;
                        } else if (language != Language::VN && language != Language::ID && english.contains(name) &&
                                   words.contains(QRegularExpression("[A-Za-z]"))) {
                            EXPECT_NE(letters(words), letters(english[name])) << "left in English";
                        }
                    }
                }
                Resize({1280, 720});
            }
            Tap("raiseBar/raiseToggle");
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// With the raise picker open, in every language and at every size, its slider takes the room that the turn's
/// actions leave, so that a thumb travels far along it and reaches both ends; the amount it gives stands whole in its
/// field, a whole table's money too; and at a full table, with the bonus's notice out, nothing covers a text, a tile
/// or a button that the player may press.
TEST_F(QiuQiuWire, TheRaisePickersSliderIsLongAndItsAmountWhole) {
    for (const Language language :
         {Language::EN, Language::PT, Language::CN, Language::TH, Language::VN, Language::ID}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        Localization::Instance().SetLanguage(language);
        Join("global", {{"a", "1000"}, {"b", "50000000"}, {"c", "1000"}, {"e", "1000"}, {"f", "5000"}});
        SitWith(Dec(12'345'000));
        // A full table in the middle of a round: every seat's tiles and a bet of the widest amount, and the own tiles.
        DealThreeTilesToAFullTableOfLongNames();
        for (const int seat : {0, 1, 2, 4, 5})
            Push(21, Int(seat) + Dec(2'500'000) + Dec(22'500'000) + Dec(2'500'000));
        // The bonus is bought, and its notice stays on the felt for the round.
        Push(24, Int(3) + Dec(12'345'000) + Dec(1'000));
        Pass(1s);
        Push(29, Dec(1'000));
        Step();
        ASSERT_TRUE(IsShown("jackpotFeedBack"));
        Tap("raiseBar/raiseToggle");
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            Resize(screen);
            SCOPED_TRACE(QString("%1 x %2").arg(screen.width()).arg(screen.height()).toStdString());
            const QQuickItem& slider = *Find("raiseBar/raisePicker/slider").Item();
            EXPECT_GE(GetStage().GetWindow().Canvas().Item()->mapRectFromItem(&slider, slider.boundingRect()).width(),
                      260);
            for (const auto& [share, amount] : {std::pair{1.0, "12,345,000"}, std::pair{0.0, "1,000"}}) {
                Slide("raiseBar/raisePicker/slider", share);
                EXPECT_EQ(Text("raiseBar/amountField"), amount);
            }
            Slide("raiseBar/raisePicker/slider", 1);
            const QQuickItem& field = *Find("raiseBar/amountField").Item();
            EXPECT_LE(field.property("contentWidth").toDouble(), field.width() -
                                                                     field.property("leftPadding").toDouble() -
                                                                     field.property("rightPadding").toDouble());
            EXPECT_GE(Layout::FontSizeOf(field), 20);
        }
        // The room's name, and the bonus's notice, which is the table's own words in every language.
        EXPECT_EQ(
            LayoutFaults(*this, language == Language::CN || language == Language::TH, {"Meja", "Bonus Purchased"}), "");
        Resize({1280, 720});
        if (language == Language::TH)
            Screenshot("domino/raise-picker-full-TH");
    }
    Localization::Instance().SetLanguage(Language::EN);
}

} // namespace
} // namespace Nimbra::Testing
