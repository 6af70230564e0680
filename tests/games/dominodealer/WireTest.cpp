// The test plays the server of a banker table. Op codes are numbers and payloads bytes, from the message tables.

#include "engine/platform/Localization.h"
#include "engine/scene/Stage.h"
#include "framework/SceneNames.h"
#include "framework/packets/ValuePackets.h"
#include "games/dominodealer/Scenes.h"
#include "games/dominodealer/protocol/ThreeCardPackets.h"
#include "site/TableDriver.h"
#include "support/BankerMarks.h"
#include "support/Bytes.h"
#include "support/ChromePlaces.h"
#include "support/ItemSearch.h"
#include "support/LayoutCheck.h"
#include "support/SeatPlaces.h"
#include "support/Timeline.h"

#include <QColor>
#include <QLineF>
#include <QQuickItem>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>

namespace Nimbra::Testing {
namespace {

QByteArray Dec(std::uint32_t magnitude) {
    return Hex(QString("%1 00000000 00000000 00000000").arg(magnitude, 8, 16, QChar(u'0')).toStdString());
}

/// An amount with places, as the wire's decimal holds it: the digits, then the scale in the flags.
QByteArray Dec(std::uint32_t digits, int scale) {
    return Hex(QString("%1 00000000 00000000 %2")
                   .arg(digits, 8, 16, QChar(u'0'))
                   .arg(static_cast<std::uint32_t>(scale) << 16U, 8, 16, QChar(u'0'))
                   .toStdString());
}

/// The kind of the pill that a result stands in, or -1 where it stands in none.
int PillKind(const Node& result) {
    const std::vector<Node> parts = result.Children();
    return parts.empty() ? -1 : parts.front().Get("kind").toInt();
}

QByteArray Int(std::int32_t value) {
    return Hex(QString("%1").arg(static_cast<std::uint32_t>(value), 8, 16, QChar(u'0')).toStdString());
}

QRectF OnScreen(const Node& node) {
    const QQuickItem& item = *node.Item();
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

QByteArray SeatBytes(int seat, std::uint32_t money, const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    return Int(seat) + Int(0) + Dec(money) + Hex(QString("%1").arg(utf8.size(), 4, 16, QChar(u'0')).toStdString()) +
           utf8 + Hex("01 00 00");
}

class BankerWire : public testing::Test, protected ScriptedTableDriver {
protected:
    BankerWire() : ScriptedTableDriver(DominoDealer::AddScenes) {}

    /// FIRST_BET_END, the own hand of `ownCards` dealt (none for a viewer), GET_CARDTOTAL and CARDHOLD_COUNTDOWN_START,
    /// after the betting time's 11 s.
    void BetsEndAndTheHandIsPeeked(int ownCards) {
        Pass(11s);
        Push(14, Int(1'000));
        for (int card = 1; card <= ownCards; ++card)
            Push(12, Int(card));
        Push(49);
        Push(50, Int(9));
        Step();
    }

    /// A Domino Dealer room with bets from 1,000 to 10,000; the player sits at seat 3 with 50,000, the banker at 0.
    static JoinedGameServerPacket Welcome(GameType game = GameType::DominoDealer, const QString& agent = "global") {
        JoinedGameServerPacket welcome;
        welcome.DatabaseUserId = 7;
        welcome.DatabaseToken = "tk";
        welcome.GameType = game;
        welcome.AgentName = agent;
        welcome.RoomName = "Table 3";
        welcome.RoomExtraProperties = {{"a", "1000"}, {"b", "10000"}, {"c", "200000"},
                                       {"e", "1000"}, {"f", "5000"},  {"g", "20000"}};
        if (agent == "usd")
            welcome.RoomExtraProperties = {{"a", "1"}, {"b", "100"}, {"c", "500"},
                                           {"e", "1"}, {"f", "50"},  {"g", "20"}};
        welcome.QuickSeatSettings = {{3, 20'000, 0, 200'000, {"1,000", "10,000", "200,000"}}};
        return welcome;
    }

    void Join(bool withBanker = true, GameType game = GameType::DominoDealer, bool sits = true,
              const QString& agent = "global") {
        JoinWith(Welcome(game, agent), withBanker, sits);
    }

    void JoinWith(const JoinedGameServerPacket& welcome, bool withBanker = true, bool sits = true) {
        const GameType game = welcome.GameType;
        Enter(game == GameType::Ceme                   ? SceneNames::Ceme
              : game == GameType::CemeAdu              ? SceneNames::CemeAdu
              : game == GameType::ThreeCardPokerDealer ? SceneNames::ThreeCardPokerDealer
              : game == GameType::ThreeCardPokerPlayer ? SceneNames::ThreeCardPokerPlayer
                                                       : SceneNames::DominoDealer,
              welcome);
        Push(40, QString("Ann"));
        Push(41, Dec(2'000'000));
        Push(1, SeatBytes(0, 900'000, "Bandar"));
        Push(1, SeatBytes(5, 40'000, "Bob"));
        if (sits) {
            Push(3, SeatBytes(3, 50'000, "Ann"));
            Push(1, SeatBytes(3, 50'000, "Ann"));
        }
        if (withBanker)
            Push(44, Int(0));
        Step();
    }

    void OpenBetting() {
        Push(19);
        Push(13, Int(10));
        Step();
    }

    /// All eight seats taken: the banker at 0, the player at 3 (or, for a viewer, another) and the others by players
    /// with long names.
    void JoinAFullTable(GameType game, bool sits = true) {
        Join(true, game, sits);
        for (const int seat : {1, 2, 4, 6, 7})
            Push(1, SeatBytes(seat, 25'000'000, "Nguyễn Thị Minh Khai"));
        if (!sits)
            Push(1, SeatBytes(3, 50'000, "Dewi"));
    }

    /// Every seat dealt its `dealt` tiles or cards, a round at a time: the others' face down, and the player's own at
    /// seat 3 the first ones of the pool; a viewer is dealt none, and sees seat 3's face down too.
    void DealEveryHand(int dealt, bool sits = true) {
        for (int card = 0; card < dealt; ++card) {
            for (int seat = 0; seat < 8; ++seat) {
                if (seat != 3 || !sits)
                    Push(11, Int(seat));
            }
            if (sits)
                Push(12, Int(card + 1));
        }
    }

    /// Every seat's hand shown and named: two tiles of 7 points, or a straight flush at Three Card Poker.
    void RevealEveryHand(GameType game) {
        for (int seat = 0; seat < 8; ++seat) {
            if (game == GameType::ThreeCardPokerDealer) {
                Push(18, Int(seat) + Int(12) + Int(25) + Int(38));
                Push(79, ThreeCardPoker::CardDetailPacket{seat, "^straight_flush", "A K Q"});
            } else {
                Push(18, Int(seat) + Int(17) + Int(6) + Int(7));
            }
        }
    }

    QByteArray SentBytes(std::int16_t opCode) const { return LastSent(opCode).AsBytes(); }
};

/// Every seat's bet stands by its own seat: of all the seats' plates and cards, the nearest to the pile is the seat's
/// own, so that a side seat's bet, beyond its cards, is never read as its neighbour's. At each banker table, with the
/// player seated (the own hand at the bottom) and as a viewer.
TEST_F(BankerWire, EverySeatsBetStandsByItsOwnSeat) {
    const auto distance = [](const QPointF& point, const QRectF& box) {
        const double dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
        const double dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
        return std::hypot(dx, dy);
    };
    for (const GameType game :
         {GameType::DominoDealer, GameType::Ceme, GameType::CemeAdu, GameType::ThreeCardPokerDealer}) {
        for (const bool sits : {true, false}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(game) << (sits ? " seated" : " viewing"));
            const bool hasBanker = game != GameType::CemeAdu;
            Join(hasBanker, game, sits);
            for (const int seat : {1, 2, 4, 6, 7})
                Push(1, SeatBytes(seat, 25'000'000, "Nguyễn Thị Minh Khai"));
            if (!sits)
                Push(1, SeatBytes(3, 25'000'000, "Nguyễn Thị Minh Khai"));
            // A round clears the banker's mark and then names the banker again, which brings the mark back.
            Push(10);
            if (hasBanker)
                Push(44, Int(0));
            EXPECT_EQ(IsShown("seat0/dealerMark"), hasBanker);
            for (int card = 0; card < (game == GameType::ThreeCardPokerDealer ? 3 : 2); ++card) {
                for (int seat = 0; seat < 8; ++seat)
                    Push(11, Int(seat));
                Push(12, Int(card + 1));
            }
            OpenBetting();
            for (int seat = 1; seat < 8; ++seat)
                Push(16, Dec(static_cast<std::uint32_t>(seat)) + Dec(9'000));
            Pass(1s);
            // Each seat's own things: its plate, and its cards at the seat or, for the player's own hand, at the
            // bottom. A viewer holds no hand: whatever reaches its holder, nothing lies at the bottom, and seat 0,
            // which it counts as its own, keeps its cards at its seat.
            if (!sits) {
                EXPECT_FALSE(IsShown("playerCardHolder")) << "a viewer's hand at the bottom";
                EXPECT_FALSE(IsShown("cardBlockLeft") || IsShown("cardBlockRight")) << "a viewer's peek";
                EXPECT_FALSE(Find("seat0").Get("handAtBottom").toBool());
                EXPECT_TRUE(IsShown("seat0/cardHolder")) << "seat 0's cards at its seat";
            }
            std::vector<std::vector<QRectF>> parts(8);
            for (int seat = 0; seat < 8; ++seat) {
                const QString at = QString("seat%1/").arg(seat);
                parts[static_cast<std::size_t>(seat)].push_back(OnScreen(Find(at + "profile")));
                if (!Find(QString("seat%1").arg(seat)).Get("handAtBottom").toBool())
                    parts[static_cast<std::size_t>(seat)].push_back(OnScreen(Find(at + "cardHolder")));
                else if (sits)
                    parts[static_cast<std::size_t>(seat)].push_back(OnScreen(Find("playerCardHolder")));
            }
            for (int seat = 1; seat < 8; ++seat) {
                const QString chips = QString("seat%1/chips").arg(seat);
                ASSERT_TRUE(IsShown(chips + "/amountText")) << seat;
                // Its amount stands under the pile and hides no part of a chip; at Three Card Poker it meets the
                // lowest chip's foot, since the hand's name runs under the cards there.
                const QRectF label = OnScreen(Find(chips + "/amountText"));
                for (const Node& chip : Find(chips + "/stack").Children()) {
                    if (game != GameType::ThreeCardPokerDealer) {
                        EXPECT_FALSE(OnScreen(chip).intersects(label)) << "a chip of seat " << seat;
                    }
                }
                // The foot of the pile, over which its chips stand and under which its amount.
                const QPointF middle = OnScreen(Find(chips)).topLeft();
                int nearest = -1;
                double least = 1e9;
                for (int other = 0; other < 8; ++other) {
                    for (const QRectF& part : parts[static_cast<std::size_t>(other)]) {
                        if (distance(middle, part) < least) {
                            least = distance(middle, part);
                            nearest = other;
                        }
                    }
                }
                EXPECT_EQ(nearest, seat) << "the bet of seat " << seat << " at " << middle.x() << ", " << middle.y()
                                         << " is nearer seat " << nearest;
            }
            Screenshot(QString("dominodealer/bets-%1-%2").arg(static_cast<int>(game)).arg(sits ? "seated" : "viewing"));
        }
    }
}

TEST_F(BankerWire, TheWholeBetGoesOutAfterEveryChip) {
    Join();
    EXPECT_EQ(Text("roomName"), "Table 3 - 1,000:10,000");
    EXPECT_TRUE(IsShown("seat0/dealerMark"));
    OpenBetting();
    Tap("chipHolder/chip0");
    Tap("chipHolder/chip1");
    // SEND_BET: the seat and the whole bet, both decimals.
    EXPECT_EQ(SentBytes(6), Dec(3) + Dec(3'000));
    EXPECT_EQ(Text("chipHolder/betTotal"), "3,000");
    for (int chip = 0; chip < 5; ++chip)
        Tap("chipHolder/chip2");
    // Never above the room's maximum.
    EXPECT_EQ(SentBytes(6), Dec(3) + Dec(10'000));

    // Another seat leaving, or clearing its bet, leaves the player's own bet alone.
    Push(71, Int(5));
    Push(2, SeatBytes(5, 0, ""));
    Step();
    Tap("chipHolder/chip0");
    EXPECT_EQ(SentBytes(6), Dec(3) + Dec(10'000));
    Tap("chipHolder/clearBetButton");
    EXPECT_EQ(SentBytes(6), Dec(3) + Dec(0));
}

TEST_F(BankerWire, AChipIsHeldByTheTableMoneyAndTheMaximum) {
    struct Case {
        GameType game;
        std::uint32_t tableMoney;
        int chip;
        int taps;
        std::uint32_t sent;
        int clicks;
    };
    // Chips 0 to 2 are 1,000, 2,000 and 3,000; the maximum is 10,000. Only a bet held by the maximum clicks, and a
    // room without a maximum adds nothing but still sends the bet.
    for (const Case& test : std::vector<Case>{{GameType::DominoDealer, 3'000, 1, 3, 3'000, 0},
                                              {GameType::DominoDealer, 50'000, 2, 4, 10'000, 4},
                                              {GameType::CemeAdu, 50'000, 0, 2, 0, 0}}) {
        Join(true, test.game);
        Push(39, Dec(3) + Dec(test.tableMoney));
        OpenBetting();
        Audio.Played.clear();
        for (int tap = 0; tap < test.taps; ++tap)
            Tap(QString("chipHolder/chip%1").arg(test.chip));
        EXPECT_EQ(SentBytes(6), Dec(3) + Dec(test.sent)) << test.tableMoney;
        EXPECT_EQ(CountSent(6), test.taps) << test.tableMoney;
        EXPECT_EQ(Audio.Played.count("chip"), test.clicks) << test.tableMoney;
    }
}

TEST_F(BankerWire, AnUnlistedMinimumBetGetsMadeUpChips) {
    JoinedGameServerPacket welcome = Welcome();
    welcome.RoomExtraProperties["a"] = "5000";
    welcome.RoomExtraProperties["b"] = "50000";
    JoinWith(welcome, false);
    OpenBetting();
    for (int chip = 0; chip < 5; ++chip)
        EXPECT_EQ(Text(QString("chipHolder/chip%1").arg(chip)), QString::number(50 * (chip + 1)));
    EXPECT_FALSE(IsShown("chipHolder/chip5"));
    // The bet, then the presence signal: SEND_BET and SEND_CHECK_AFK.
    Tap("chipHolder/chip1");
    EXPECT_EQ(SentBytes(6), Dec(3) + Dec(100));
    EXPECT_EQ(SentBytes(5), Int(3));
    const std::vector<int> ops = SentOpCodes();
    ASSERT_GE(ops.size(), 2U);
    EXPECT_EQ((std::vector<int>{ops.end() - 2, ops.end()}), (std::vector<int>{6, 5}));
}

TEST_F(BankerWire, CemesSeatZeroAsksForTheBankersMoney) {
    // A wallet of 100,000: enough for a seat, not for Ceme's banker at 200,000.
    for (const GameType game : {GameType::Ceme, GameType::DominoDealer}) {
        Join(false, game, false);
        Push(41, Dec(100'000));
        Push(2, SeatBytes(0, 0, ""));
        Tap("seat0/seatButton");
        EXPECT_EQ(IsShown("insufficientNotice"), game == GameType::Ceme);
        EXPECT_EQ(IsShown("buyInDialog"), game != GameType::Ceme);
        if (game != GameType::Ceme) {
            EXPECT_EQ(Text("buyInDialog/amountField"), "20,000");
        }
    }
}

TEST_F(BankerWire, EachOwnTileTakesTheFirstPlace) {
    Join();
    const auto tiles = [this] { return Find("playerCardHolder").Children(); };
    // DISTRIBUTE_CARD: 0-6, then 1-1, then one too many.
    Push(12, Int(6));
    ASSERT_EQ(tiles().size(), 1U);
    const QString first = tiles()[0].Get("name").toString();
    const Point firstPlace = tiles()[0].Position();
    EXPECT_TRUE(IsShown("cardBlockLeft"));
    Push(12, Int(7));
    Push(12, Int(8));
    ASSERT_EQ(tiles().size(), 2U);
    EXPECT_EQ(tiles()[1].Get("name").toString(), first);
    EXPECT_NE(tiles()[0].Get("name").toString(), first);
    EXPECT_EQ(tiles()[0].Position(), firstPlace);
    EXPECT_GT(tiles()[1].Position().X, firstPlace.X);
}

TEST_F(BankerWire, TheEndOfTheWindowStoresTheStandingBet) {
    // The room's minimum is 2,000. FIRST_BET_END carries the bet that stands for a bet below it.
    for (const auto& [chip, standing, repeated] :
         std::vector<std::tuple<int, int, std::uint32_t>>{{0, 5'000, 5'000}, {2, 5'000, 3'000}}) {
        JoinedGameServerPacket welcome = Welcome();
        welcome.RoomExtraProperties["a"] = "2000";
        JoinWith(welcome);
        OpenBetting();
        Tap(QString("chipHolder/chip%1").arg(chip));
        Push(14, Int(standing));
        Push(24);
        Push(10);
        OpenBetting();
        Tap("chipHolder/lastBetButton");
        EXPECT_EQ(SentBytes(6), Dec(3) + Dec(repeated)) << chip;
    }
}

/// A seat's bet stands in three stacks, the first in the middle and the next two behind it to the left and the right;
/// its label comes once the last chip is down.
TEST_F(BankerWire, ABetStandsInThreeStacksAndItsLabelComesLast) {
    for (const GameType game : {GameType::DominoDealer, GameType::ThreeCardPokerDealer}) {
        SCOPED_TRACE(static_cast<int>(game));
        Join(true, game);
        OpenBetting();
        // RETURN_BET_ALL: seat 5 bets 1,234,500, which asks for more chips than a pile holds.
        Push(16, Dec(5) + Dec(1'234'500));
        Step();
        EXPECT_EQ(Find("seat5/chips/stack").Children().size(), 1U);
        EXPECT_FALSE(IsShown("seat5/chips/amountText"));
        Pass(2s);
        EXPECT_EQ(Text("seat5/chips/amountText"), "1,234,500");
        EXPECT_TRUE(IsShown("seat5/chips/amountText"));
        std::vector<Point> places;
        for (const Node& chip : Find("seat5/chips/stack").Children())
            places.push_back(chip.Position());
        ASSERT_EQ(places.size(), 18U);
        EXPECT_EQ(places[0], Point(0, 0));
        EXPECT_EQ(places[5], Point(0, 20));
        EXPECT_EQ(places[6], Point(-22, 8));
        EXPECT_EQ(places[12], Point(22, 8));
        EXPECT_EQ(places[17], Point(22, 28));
    }
}

/// A bet stands in its faces, largest first, with one chip of the smallest face for any remainder; a report of a bet of
/// nothing changes nothing.
TEST_F(BankerWire, ABetStandsInItsFacesLargestFirst) {
    const struct {
        GameType game;
        const char* agent;
        QByteArray bet;
        std::vector<int> faces;
        QString label;
    } cases[] = {
        {GameType::DominoDealer, "global", Dec(9'000), {3, 4, 6}, "9,000"},
        {GameType::DominoDealer, "global", Dec(4'000), {4, 6}, "4,000"},
        {GameType::DominoDealer, "global", Dec(2'500), {5, 6}, "2,500"},
        {GameType::DominoDealer, "global", Dec(0), {}, {}},
        {GameType::DominoDealer, "usd", Dec(655, 1), {3, 4, 5, 6}, "65.50"},
        {GameType::ThreeCardPokerDealer, "global", Dec(9'000), {3, 4, 6}, "9,000"},
    };
    for (const auto& [game, agent, bet, faces, label] : cases) {
        SCOPED_TRACE(label.toStdString());
        JoinWith(Welcome(game, agent));
        OpenBetting();
        Push(16, Dec(5) + bet);
        Pass(1s);
        std::vector<int> stacked;
        for (const Node& chip : Find("seat5/chips/stack").Children())
            stacked.push_back(chip.Get("face").toInt());
        EXPECT_EQ(stacked, faces);
        EXPECT_EQ(IsShown("seat5/chips/amountText"), !label.isEmpty());
        if (!label.isEmpty()) {
            EXPECT_EQ(Text("seat5/chips/amountText"), label);
        }
    }
}

/// The one chrome of the tables: the prize button in the top bar's right half; chat, the emoticons and the round's
/// count, at its full size, first in the bottom left and the bonus after them; the chip bar while bets are taken, and
/// then the peek's flip and show, the show last, ending 12 from the right edge.
TEST_F(BankerWire, TheControlsStandInTheOneChromesPlaces) {
    const struct {
        const char* moment;
        QByteArray op;
        std::vector<BandPlace> places;
    } moments[] = {
        {"betting",
         {},
         {{"chatButton", 12},
          {"emoticonButton", 80},
          {"betTime", 148},
          {"bonusButton", 148 + 148 + 8},
          {"chipHolder", -1, 1268}}},
        {"peek",
         Int(0),
         {{"cardControls/flipCardButton", -1, 1268 - 220 - 8}, {"cardControls/showCardButton", -1, 1268}}},
    };
    for (const GameType game : {GameType::DominoDealer, GameType::ThreeCardPokerDealer}) {
        SCOPED_TRACE(static_cast<int>(game));
        Join(true, game);
        OpenBetting();
        ExpectInTopBarsRight(*this, "prizeButton");
        for (const auto& [moment, op, places] : moments) {
            SCOPED_TRACE(moment);
            if (!op.isEmpty()) {
                // FIRST_BET_END: the window closes and the hand is dealt.
                Push(14, op);
                Step();
            }
            ExpectInBottomBand(*this, places);
        }
    }
}

/// At Three Card Poker, as at QiuQiu, the emoticon picker lies over the own seat until the player is done with it: it
/// goes as a message is sent and at a tap on the table beside it, and leaves the own name, balance and bubble in sight.
TEST_F(BankerWire, TheEmoticonPickerGoesAfterAMessageOrATapBesideIt) {
    Localization::Instance().SetLanguage(Language::CN);
    Resize({1280, 720});
    for (const bool sendsMessage : {true, false}) {
        SCOPED_TRACE(sendsMessage ? "a message" : "a tap beside it");
        Join(true, GameType::ThreeCardPokerPlayer);
        OpenBetting();
        if (sendsMessage)
            Tap("chatButton");
        Tap("emoticonButton");
        ASSERT_TRUE(IsShown("emoticonBox"));
        if (sendsMessage) {
            Type("chatField", "好牌");
            Tap("chatSend");
            const QByteArray utf8 = QString("好牌").toUtf8();
            Push(30, Hex(QString("%1").arg(utf8.size(), 4, 16, QChar(u'0')).toStdString()) + utf8 + Int(3));
            Pass(0.2s);
            EXPECT_TRUE(IsShown("seat3/chatBox"));
        } else {
            TapAt("emoticonShield", 0.5, 0.45);
        }
        EXPECT_FALSE(IsShown("emoticonBox"));
        EXPECT_EQ(Covers(*Find("tableFelt").Parent().Item(), "emoticonBox", {"nameText", "moneyText", "chatBox"})
                      .join(", ")
                      .toStdString(),
                  "");
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// Plus and minus go to the next and the previous multiple of the step.
TEST_F(BankerWire, TheMoneyDialogsStepToTheNextMultiple) {
    const struct {
        const char* typed;
        const char* button;
        QString shown;
    } cases[] = {
        {"12500", "buttonIncrease", "13,000"},
        {"13000", "buttonIncrease", "14,000"},
        {"12500", "buttonDecrease", "12,000"},
        {"12000", "buttonDecrease", "11,000"},
    };
    for (const auto& [typed, button, shown] : cases) {
        SCOPED_TRACE(std::string(typed) + " " + button);
        Join();
        Tap("topUpButton");
        Type("topUpDialog/amountField", typed);
        PressKey(Qt::Key_Return);
        Tap(QString("topUpDialog/") + button);
        EXPECT_EQ(Text("topUpDialog/amountField"), shown);
    }
}

/// The buy-back's time to answer shows the seconds left to the nearest, stops at 0 and leaves the dialog to the client.
TEST_F(BankerWire, TheBuyBackCountdownStopsAtZeroAndTheDialogStays) {
    Join();
    Push(39, Dec(3) + Dec(4'000));
    Push(25, Dec(10'000) + Dec(3));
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
}

/// The peek's blocks cover the player's own hand alone: a viewer, or a player seated while a round runs, who is dealt
/// nothing, is shown no block through the deal, the reveals and the result, though the table tells everyone that the
/// right block may show; with a hand, both show.
TEST_F(BankerWire, OnlyAHandThisRoundHasItsPeek) {
    const struct {
        const char* who;
        GameType game;
        bool sits;
        bool waits;
        int dealt;
    } cases[] = {
        {"a viewer at Three Card Poker", GameType::ThreeCardPokerDealer, false, false, 0},
        {"a viewer at Domino Dealer", GameType::DominoDealer, false, false, 0},
        {"waiting at Three Card Poker", GameType::ThreeCardPokerPlayer, true, true, 0},
        {"waiting at Domino Dealer", GameType::DominoDealer, true, true, 0},
        {"in the round at Three Card Poker", GameType::ThreeCardPokerDealer, true, false, 3},
        {"in the round at Domino Dealer", GameType::DominoDealer, true, false, 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.who);
        Join(true, each.game, false);
        OpenBetting();
        if (each.sits) {
            QByteArray seat = SeatBytes(3, 50'000, "Ann");
            seat[seat.size() - 2] = each.waits ? 1 : 0;
            Push(3, seat);
            Push(1, SeatBytes(3, 50'000, "Ann"));
        }
        const int slots = each.game == GameType::DominoDealer ? 2 : 3;
        for (int card = 0; card < slots; ++card) {
            for (const int seat : {0, 5})
                Push(11, Int(seat));
            if (card < each.dealt)
                Push(12, Int(card + 1));
        }
        // GET_CARDTOTAL, to the whole table.
        Push(49);
        Step();
        if (each.waits) {
            ASSERT_TRUE(IsShown("waitNextRound"));
        }
        EXPECT_EQ(IsShown("cardBlockLeft"), each.dealt > 0);
        EXPECT_EQ(IsShown("cardBlockRight"), each.dealt > 0);
        if (each.dealt > 0)
            continue;
        const QByteArray hand =
            each.game == GameType::DominoDealer ? Int(17) + Int(1) + Int(2) : Int(1) + Int(2) + Int(3);
        // The reveals, a loss and the banker's result.
        Push(18, Int(5) + hand);
        Push(18, Int(0) + hand);
        Push(21, Int(5) + Dec(1'000) + Dec(39'000));
        Push(23, Int(0) + Dec(1'000) + Dec(901'000));
        Step();
        Pass(1s);
        for (const char* block : {"cardBlockLeft", "cardBlockRight"})
            EXPECT_FALSE(IsShown(block)) << block;
        if (std::string_view(each.who) == "a viewer at Three Card Poker")
            Screenshot("threecard/viewer-no-peek");
    }
}

/// One dialog at a time: the banker's seat offered while the away question stands (or the question asked over the
/// offer) waits hidden behind it, its 5 s running, and comes back for what is left of them once the question is
/// answered; had they run out, it does not.
TEST_F(BankerWire, TheAwayQuestionGoesBeforeTheBankersOffer) {
    const struct {
        const char* what;
        bool offerFirst;
        Seconds answeredAfter;
        bool offerBack;
    } cases[] = {
        {"asked, then offered", false, 2s, true},
        {"offered, then asked", true, 2s, true},
        {"answered after the offer's time", false, 6s, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Join();
        // SEND_NEWDEALER_START and END_CHECK_AFK, one frame apart.
        Push(each.offerFirst ? 60 : 27, each.offerFirst ? QByteArray() : Int(10));
        Step();
        Push(each.offerFirst ? 27 : 60, each.offerFirst ? Int(10) : QByteArray());
        Step();
        EXPECT_TRUE(IsShown("afkDialog"));
        EXPECT_FALSE(IsShown("dealerOffer"));
        Pass(each.answeredAfter);
        EXPECT_FALSE(IsShown("dealerOffer"));
        Tap("afkDialog/afkBackButton");
        Step();
        EXPECT_FALSE(IsShown("afkDialog"));
        EXPECT_EQ(IsShown("dealerOffer"), each.offerBack);
        Pass(3.2s);
        EXPECT_FALSE(IsShown("dealerOffer")) << "its 5 s are over";
    }
}

/// A taken seat's sit button is neither seen nor pressed under its plate, and the player's own hand lies only at the
/// bottom while it is there, its seat's place for tiles left empty.
TEST_F(BankerWire, ATakenSeatHasNoSitButtonAndTheOwnHandLiesOnce) {
    for (const GameType game : {GameType::DominoDealer, GameType::ThreeCardPokerPlayer}) {
        SCOPED_TRACE(static_cast<int>(game));
        Join(true, game);
        for (const int taken : {0, 3, 5}) {
            EXPECT_FALSE(IsShown(QString("seat%1/seatButton").arg(taken))) << taken;
            EXPECT_THROW(Tap(QString("seat%1/seatButton").arg(taken)), std::exception) << taken;
        }
        EXPECT_FALSE(IsShown("seat4/seatButton"));
        // DISTRIBUTE_CARD_OTHER to the player's seat and to seat 5, then the player's own.
        Push(11, Int(3));
        Push(11, Int(5));
        Push(12, Int(6));
        Step();
        EXPECT_FALSE(IsShown("seat3/cardHolder"));
        EXPECT_TRUE(IsShown("seat5/cardHolder"));
        EXPECT_TRUE(IsShown("playerCardHolder"));
        // END_CHECK takes the hand off the table, and the seat's place is its own again.
        Push(24);
        Step();
        EXPECT_TRUE(IsShown("seat3/cardHolder"));
    }
}

/// What a player says stands in the chat bubble of every table beside its own row, pointing at its plate: at every
/// seat of a full table, in three lines at the most, at every size and in the longest language and two drawn in
/// other letters, it touches its own seat's row, stands on the canvas, grows wide enough for more than a word a line,
/// and covers no seat's picture, name, balance, tiles or cards, bet or result, its own ones too, nor another seat's
/// bubble, nor the own hand and its name, nor the bet window's count: while bets are taken, once every hand is dealt,
/// and at the result. Only in the lowest row, where no room is left past a seat's column, does its bubble stand in
/// that column, risen over its plate into the room between the rows, over its bet's chips, which stand lower there.
TEST_F(BankerWire, EverySeatsChatBubblePointsAtItsOwnPlateAndCoversNoPictureNameBalanceBetOrHand) {
    // How wide a bubble of a long line grows at the least, and the column of a bet and a result, on the canvas.
    constexpr double MinimumWidth = 160;
    constexpr double ColumnWidth = 150;
    const std::pair<Language, const char*> said[] = {
        {Language::PT, "Selamat malam semua, siapa yang mau main sampai pagi nanti? Ayo!"},
        {Language::CN, "大家晚上好，谁想一直玩到明天早上？我们一起来吧，好不好呢朋友们"},
        {Language::TH, "สวัสดีตอนเย็นทุกคน ใครอยากเล่นจนถึงเช้าบ้าง มาเล่นด้วยกันเถอะนะเพื่อน"}};
    // The seats whose bubble stands in their own column once the hand is dealt and still under its blocks, and how
    // far it rises over its plate there: past the column the row leaves less than the bubble's least width, between
    // the column and the own hand and its grips in the lowest row (the seat beside the player's, and at Three Card
    // Poker, whose rows are the longest, the player's too). While bets are taken every bubble stands past its column,
    // and at the result the own tiles lie open at the others' size, and Three Card Poker's own cards at the own seat,
    // and leave room past both columns.
    const std::map<GameType, std::pair<std::set<int>, double>> inTheColumn{
        {GameType::DominoDealer, {{2}, 32}}, {GameType::ThreeCardPokerDealer, {{2, 3}, 43}}};
    for (const GameType game : {GameType::DominoDealer, GameType::ThreeCardPokerDealer}) {
        const int dealt = game == GameType::ThreeCardPokerDealer ? 3 : 2;
        for (const auto& [language, text] : said) {
            SCOPED_TRACE(testing::Message() << LanguageCode(language).toStdString() << " " << static_cast<int>(game));
            Localization::Instance().SetLanguage(language);
            JoinAFullTable(game);
            const QByteArray utf8 = QString::fromUtf8(text).toUtf8();
            const auto everyoneSays = [&] {
                for (int seat = 0; seat < 8; ++seat)
                    Push(30, Hex(QString("%1").arg(utf8.size(), 4, 16, QChar(u'0')).toStdString()) + utf8 + Int(seat));
            };
            const auto check = [&](const char* moment) {
                SCOPED_TRACE(moment);
                for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                    SCOPED_TRACE(screen.width());
                    Resize(screen);
                    const double scale = CanvasRect(*Find("seat0").Item()).width() / 148;
                    // What no bubble may cover.
                    std::vector<std::pair<QString, QRectF>> needed;
                    const auto need = [&](const QString& path) {
                        if (IsShown(path))
                            needed.emplace_back(path, ShownRect(*Find(path).Item()));
                    };
                    for (const char* part : {"playerCardHolder", "cardBlockLeft", "cardBlockRight", "betTime"})
                        need(part);
                    for (int seat = 0; seat < 8; ++seat) {
                        const QString at = QString("seat%1/").arg(seat);
                        for (const char* part : {"profile/avatar", "profile/nameText", "profile/moneyText",
                                                 "cardHolder", "handRank", "point01", "point02"})
                            need(at + part);
                        for (const char* part : {"chips/amountText", "betResult", "winAmount", "winnerSign"})
                            need(at + part);
                        for (const Node& chip : Find(at + "chips/stack").Children()) {
                            if (chip.IsShown())
                                needed.emplace_back(at + "chips", OnScreen(chip));
                        }
                    }
                    const QQuickItem& table = *Find("seat0").Item()->parentItem();
                    const QRectF canvas = table.mapRectToScene(QRectF(0, 0, table.width(), table.height()));
                    std::vector<QRectF> bubbles;
                    double topRow = canvas.bottom();
                    for (int seat = 0; seat < 8; ++seat)
                        topRow = std::min(topRow, OnScreen(Find(QString("seat%1/profile").arg(seat))).top());
                    for (int seat = 0; seat < 8; ++seat) {
                        const QString at = QString("seat%1").arg(seat);
                        ASSERT_TRUE(IsShown(at + "/chatBox")) << seat;
                        const QRectF bubble = OnScreen(Find(at + "/chatBox"));
                        const QRectF plate = OnScreen(Find(at + "/profile"));
                        const std::string_view now(moment);
                        const auto& [risers, risen] = inTheColumn.at(game);
                        const bool overItsColumn = now == "dealt" && risers.contains(seat);
                        // Level with its plate, its top at the plate's, the top row's 16 higher, over the rail,
                        // its tail on the side towards it; in its column beside the hand under its blocks, higher,
                        // so that its two lines end over its bet's chips.
                        const double rise = plate.top() < topRow + 1 ? 16 : overItsColumn ? risen : 0;
                        EXPECT_NEAR(bubble.top(), plate.top() - rise * scale, 1) << seat;
                        EXPECT_EQ(Find(at + "/chatBox").Get("pointsSide").toInt(),
                                  bubble.center().x() < plate.center().x() ? 1 : -1)
                            << seat;
                        // Right by its row, its plate and its tiles or cards, or past its bet or result and the
                        // column that holds them, nearer its own plate and hand than any other seat's.
                        // Its tiles' or cards' slots, dealt or not; past the column, 10 after them, it stands 12
                        // after that.
                        const QRectF row = plate.united(OnScreen(Find(at + "/cardHolder")));
                        EXPECT_LE(std::round(Gap(bubble, row) / scale), 12 + (overItsColumn ? 0 : 10 + ColumnWidth))
                            << seat;
                        // Its tail's tip, on its side, nearer its own row than any other seat's too; risen in its
                        // column, the bubble reaches as high as the plate above, and its tail alone points at its own.
                        const QPointF tip(bubble.center().x() < plate.center().x() ? bubble.right() : bubble.left(),
                                          bubble.top() + Find(at + "/chatBox").Get("sideTailY").toDouble() * scale);
                        const QRectF tipAt(tip, QSizeF());
                        for (int other = 0; other < 8; ++other) {
                            const QString them = QString("seat%1").arg(other);
                            QRectF theirs = OnScreen(Find(them + "/profile"));
                            for (const Node& card : Find(them + "/cardHolder").Children()) {
                                if (card.IsShown())
                                    theirs = theirs.united(OnScreen(card));
                            }
                            if (other == seat)
                                continue;
                            EXPECT_TRUE(overItsColumn || Gap(bubble, theirs) > Gap(bubble, row))
                                << seat << " nearer " << other;
                            EXPECT_GT(Gap(tipAt, theirs), Gap(tipAt, row)) << seat << "'s tail nearer " << other;
                        }
                        EXPECT_TRUE(canvas.contains(bubble)) << seat;
                        // Wide enough for two words on a line, at the lowest row beside the own hand too: its lines
                        // have the room of a bubble of the least width with the common padding beside them (14).
                        EXPECT_GE(std::round(OnScreen(Find(at + "/chatBox/text")).width() / scale), MinimumWidth - 28)
                            << seat;
                        for (const auto& [path, part] : needed)
                            EXPECT_FALSE(bubble.intersects(part)) << seat << " over " << path.toStdString();
                        for (const QRectF& other : bubbles)
                            EXPECT_FALSE(bubble.intersects(other)) << seat << " over another bubble";
                        bubbles.push_back(bubble);
                    }
                    Screenshot(QString("%1/chat-%2-%3-%4")
                                   .arg(game == GameType::DominoDealer ? "dominodealer" : "threecard",
                                        LanguageCode(language), moment)
                                   .arg(screen.width()));
                }
                Resize({1280, 720});
            };
            // While bets are taken, every seat but the banker's has bet.
            OpenBetting();
            for (int seat = 1; seat < 8; ++seat)
                Push(16, Dec(static_cast<std::uint32_t>(seat)) + Dec(1'234'500));
            everyoneSays();
            Pass(1s);
            check("bets");
            // Every hand dealt once the window has closed, the bets still down.
            Pass(10s);
            DealEveryHand(dealt);
            everyoneSays();
            Pass(1s);
            check("dealt");
            // Every hand shown and named, the own one at the bottom, and every bet paid.
            RevealEveryHand(game);
            everyoneSays();
            for (int seat = 1; seat < 8; ++seat)
                Push(seat % 2 == 0 ? 20 : 21, Int(seat) + Dec(1'234'500) + Dec(20'000'000));
            Push(23, Int(0) + Dec(1'234'500) + Dec(901'000));
            Pass(0.5s);
            check("result");
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// What every seat says, a word or three lines of it, stands where it covers nothing that the player needs: no seat's
/// picture, name, balance, tiles or cards, bet or result, nor the own hand, the count of the bet window or of the
/// peek, the free jackpot's amount or the notice of the bonus bought in the felt's middle, nor another bubble, and is
/// not cut short. At every banker table, with every seat speaking at once, while bets are taken, while the hand is
/// peeked at and at the result, at the three sizes, in the longest language and two drawn in other letters, for a
/// seated player and for a viewer, whose table holds no own hand and whose own row is full of seat 0's things.
/// The exceptions are the lowest row beside the player's own hand, where the rows leave no room: while the hand lies
/// under its blocks, past the other seat's column (seat 2) there is less than a bubble's least width, and at Three
/// Card Poker past the player's own too (seat 3), so that the bubble stands over its own column, in two lines, over its
/// own bet's chips and clear of its amount; at Three Card Poker's result, where its three wide cards keep their size,
/// it stands over its own result there; and at Three Card Poker the row over the lowest (seats 1 and 4) keeps to two
/// lines, over the own hand's name. The tile tables' own tiles lie open at the others' size at the result, and leave
/// room past both.
/// Each banker table with a column of bets beside every plate, a case of its own, so that no case runs long.
class BankerWireAtEachTable : public BankerWire, public testing::WithParamInterface<GameType> {};

TEST_P(BankerWireAtEachTable, EverySeatsChatBubbleCoversNothingThePlayerNeeds) {
    enum class Moment { Bets, Peek, Result };
    const auto faults = [&](GameType game, bool checksEnglish, bool sits, Moment moment) {
        const bool threeCard = game == GameType::ThreeCardPokerDealer;
        std::set<int> inTwoLines;
        if (sits && moment == Moment::Peek)
            inTwoLines = threeCard ? std::set<int>{1, 2, 3, 4} : std::set<int>{2};
        else if (sits && moment == Moment::Result && threeCard)
            inTwoLines = {1, 4};
        const QRegularExpression cutShort(R"(/seat(\d)/chatBox/text .* is cut short)");
        QStringList left;
        for (const QString& line :
             QString::fromStdString(LayoutFaults(*this, checksEnglish, {"Table 3"})).split('\n')) {
            const QRegularExpressionMatch cut = cutShort.match(line);
            if (line.isEmpty() || (cut.hasMatch() && inTwoLines.contains(cut.captured(1).toInt())))
                continue;
            left << line;
        }
        return left.join('\n').toStdString();
    };
    const std::pair<Language, std::pair<const char*, const char*>> said[] = {
        {Language::PT, {"Ayo!", "Selamat malam semua, siapa mau main?"}},
        {Language::CN, {"好", "大家晚上好，谁想一直玩到明天早上"}},
        {Language::TH, {"ดี", "สวัสดีตอนเย็นทุกคน ใครอยากเล่นบ้าง"}}};
    const GameType game = GetParam();
    const bool hasBanker = game != GameType::CemeAdu;
    const int dealt = game == GameType::ThreeCardPokerDealer ? 3 : 2;
    for (const auto& [language, texts] : said) {
        for (const auto& [sits, text] :
             {std::pair{true, texts.first}, std::pair{true, texts.second}, std::pair{false, texts.second}}) {
            SCOPED_TRACE(testing::Message() << LanguageCode(language).toStdString() << " " << static_cast<int>(game)
                                            << (sits ? " seated " : " viewer ") << text);
            Localization::Instance().SetLanguage(language);
            const bool checksEnglish = language != Language::PT;
            JoinAFullTable(game, sits);
            const QByteArray utf8 = QString::fromUtf8(text).toUtf8();
            const auto everyoneSays = [&] {
                for (int seat = 0; seat < 8; ++seat)
                    Push(30, Hex(QString("%1").arg(utf8.size(), 4, 16, QChar(u'0')).toStdString()) + utf8 + Int(seat));
            };
            const auto shoot = [&](const char* moment) {
                Screenshot(QString("%1/chat-every-seat-%2%3%4-%5")
                               .arg(game == GameType::DominoDealer ? "dominodealer"
                                    : game == GameType::CemeAdu    ? "ceme-adu"
                                                                   : "threecard",
                                    sits ? "" : "viewer-", moment, LanguageCode(language),
                                    text == texts.first ? "short" : "long"));
            };
            // FREE_JACKPOT_AMOUNT, and RETURN_BONUS_SUCCESS: the bonus bought stays for the round.
            Push(77, Dec(123'456'789));
            if (sits)
                Push(54, Dec(48'000) + Dec(2'000));
            OpenBetting();
            for (int seat = 1; seat < 8; ++seat)
                Push(16, Dec(static_cast<std::uint32_t>(seat)) + Dec(1'234'500));
            everyoneSays();
            Pass(1s);
            EXPECT_EQ(faults(game, checksEnglish, sits, Moment::Bets), "") << "while bets are taken";
            // The notice of the bonus bought has clear room between the two top rows' bubbles, as much as a
            // bubble keeps from the one facing it.
            if (hasBanker && sits) {
                for (const QSize screen : {QSize(1280, 720), QSize(800, 360)}) {
                    Resize(screen);
                    const double scale = CanvasRect(*Find("seat0").Item()).width() / 148;
                    ASSERT_TRUE(IsShown("jackpotFeedBack"));
                    const QRectF notice = OnScreen(Find("jackpotFeedBack"));
                    for (int seat = 0; seat < 8; ++seat) {
                        EXPECT_GE(Gap(notice, OnScreen(Find(QString("seat%1/chatBox").arg(seat)))) / scale, 8)
                            << seat << " at " << screen.width();
                    }
                }
                Resize({1280, 720});
            }
            shoot("bets-");

            // FIRST_BET_END, every hand dealt, GET_CARDTOTAL and CARDHOLD_COUNTDOWN_START: the peek's count runs.
            Pass(10s);
            if (sits)
                Push(14, Int(1'000));
            DealEveryHand(dealt, sits);
            Push(49);
            Push(50, Int(9));
            everyoneSays();
            Pass(1s);
            ASSERT_TRUE(IsShown("betTime"));
            EXPECT_EQ(faults(game, checksEnglish, sits, Moment::Peek), "") << "while the hand is peeked at";
            shoot("peek-");

            // CARDHOLD_COUNTDOWN_END and SHOW_CARD: every hand shown and named, and every bet paid.
            Pass(8s);
            Push(51);
            Push(17);
            RevealEveryHand(game);
            for (int seat = 1; seat < 8; ++seat)
                Push(seat % 2 == 0 ? 20 : 21, Int(seat) + Dec(1'234'500) + Dec(20'000'000));
            if (hasBanker)
                Push(23, Int(0) + Dec(1'234'500) + Dec(901'000));
            everyoneSays();
            Pass(0.5s);
            EXPECT_EQ(faults(game, checksEnglish, sits, Moment::Result), "") << "at the result";
            // At Three Card Poker the revealed own hand shows once, at the own seat, and not at the bottom.
            if (sits && game == GameType::ThreeCardPokerDealer) {
                EXPECT_FALSE(IsShown("playerCardHolder"));
                EXPECT_TRUE(IsShown("seat3/shown2"));
                EXPECT_TRUE(IsShown("seat3/handRank"));
            }
            shoot("");
            Resize({1280, 720});
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

INSTANTIATE_TEST_SUITE_P(, BankerWireAtEachTable,
                         testing::Values(GameType::DominoDealer, GameType::CemeAdu, GameType::ThreeCardPokerDealer),
                         [](const testing::TestParamInfo<GameType>& info) {
                             return info.param == GameType::DominoDealer ? "DominoDealer"
                                    : info.param == GameType::CemeAdu    ? "CemeAdu"
                                                                         : "ThreeCardPoker";
                         });

/// Between rounds, with nothing of a seat's beside its plate, its chat bubble stands right by the plate, so that it
/// reads as that seat's and not as the one's above: its near end within 40 of the plate, and covering nothing. At
/// every banker table, both Three Card Poker rooms, seated and as a viewer.
TEST_F(BankerWire, BetweenRoundsEverySeatsChatBubbleStandsByItsPlate) {
    for (const GameType game : {GameType::DominoDealer, GameType::Ceme, GameType::CemeAdu,
                                GameType::ThreeCardPokerDealer, GameType::ThreeCardPokerPlayer}) {
        for (const bool sits : {true, false}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(game) << (sits ? " seated" : " viewing"));
            Localization::Instance().SetLanguage(Language::PT);
            JoinAFullTable(game, sits);
            const QByteArray said = QString("oi pessoal, boa noite a todos").toUtf8();
            for (int seat = 0; seat < 8; ++seat)
                Push(30, Hex(QString("%1").arg(said.size(), 4, 16, QChar(u'0')).toStdString()) + said + Int(seat));
            Pass(1s);
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360)}) {
                Resize(screen);
                const double scale = CanvasRect(*Find("seat0").Item()).width() / 148;
                for (int seat = 0; seat < 8; ++seat) {
                    ASSERT_TRUE(IsShown(QString("seat%1/chatBox").arg(seat))) << seat;
                    EXPECT_LE(Gap(OnScreen(Find(QString("seat%1/chatBox").arg(seat))),
                                  OnScreen(Find(QString("seat%1/profile").arg(seat)))) /
                                  scale,
                              40)
                        << seat << " at " << screen.width();
                }
                EXPECT_EQ(LayoutFaults(*this, false, {"Table 3"}), "") << screen.width();
            }
            Resize({1280, 720});
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// The prize button carries the word of the language at every banker table.
TEST_F(BankerWire, ThePrizeButtonSpeaksTheLanguage) {
    for (const GameType game :
         {GameType::DominoDealer, GameType::Ceme, GameType::CemeAdu, GameType::ThreeCardPokerDealer}) {
        for (const char* code : {"CN", "TH"}) {
            Localization::Instance().SetLanguage(code);
            Join(true, game);
            EXPECT_EQ(Find("prizeButton/image").Get("name").toString(), "prize/" + QString(code).toLower() + "_normal")
                << code << static_cast<int>(game);
        }
    }
    Localization::Instance().SetLanguage("EN");
}

/// Once the hand is dealt, the button that lays it open names tiles at the domino tables and cards at Three Card Poker,
/// in the player's language.
TEST_F(BankerWire, TheShowButtonNamesTilesOrCards) {
    const std::map<QString, std::pair<QString, QString>> words{
        {"PT", {"Mostrar pedras", "Mostrar cartas"}}, {"CN", {"亮骨牌", "亮牌"}}, {"TH", {"เปิดโดมิโน", "เปิดไพ่"}}};
    for (const auto& [code, shown] : words) {
        Localization::Instance().SetLanguage(code);
        for (const GameType game : {GameType::DominoDealer, GameType::Ceme, GameType::CemeAdu,
                                    GameType::ThreeCardPokerDealer, GameType::ThreeCardPokerPlayer}) {
            const bool cards = game == GameType::ThreeCardPokerDealer || game == GameType::ThreeCardPokerPlayer;
            Join(true, game);
            // FIRST_BET_END: the own-card controls come up.
            Push(14, Int(1'000));
            Step();
            EXPECT_TRUE(IsShown("cardControls/showCardButton"));
            EXPECT_EQ(Text("cardControls/showCardButton"), cards ? shown.second : shown.first)
                << code.toStdString() << " " << static_cast<int>(game);
        }
    }
    Localization::Instance().SetLanguage("EN");
}

TEST_F(BankerWire, AShortTableBuysBackOnlyWithMoreThanTheShortfall) {
    // END_CHECK_INSUFFICIENT: 10,000 is needed and the table holds 4,000. A wallet of exactly 6,000 gives up the seat.
    for (const auto& [wallet, buysBack] :
         std::vector<std::pair<QByteArray, bool>>{{Dec(6'000), false}, {Dec(600'001, 2), true}}) {
        Join();
        Push(39, Dec(3) + Dec(4'000));
        Push(41, wallet);
        ForgetSent();
        Push(25, Dec(10'000) + Dec(20));
        Step();
        EXPECT_EQ(IsShown("buyBackDialog"), buysBack);
        EXPECT_EQ(CountSent(2), buysBack ? 0 : 1);
        if (buysBack) {
            EXPECT_EQ(Text("buyBackDialog/amountField"), "6,000");
        }
    }
}

TEST_F(BankerWire, TheBankersMarkLeavesWithTheBankerButNotFromCemesSeatZero) {
    for (const auto& [game, bankerSeat, kept] :
         std::vector<std::tuple<GameType, int, bool>>{{GameType::Ceme, 0, true}, {GameType::DominoDealer, 5, false}}) {
        Join(false, game);
        Push(44, Int(bankerSeat));
        Push(2, SeatBytes(bankerSeat, 0, ""));
        EXPECT_EQ(IsShown(QString("seat%1/dealerMark").arg(bankerSeat)), kept) << bankerSeat;
    }
}

/// Becoming the banker hides the bonus button; the round's end shows it again to every seated player, the banker
/// too, who still cannot arm it. Ceme Adu has no bonus at all.
TEST_F(BankerWire, TheRoundsEndShowsTheBonusAgainButTheBankerCannotArmIt) {
    for (const GameType game : {GameType::DominoDealer, GameType::Ceme, GameType::CemeAdu}) {
        SCOPED_TRACE(static_cast<int>(game));
        Join(false, game);
        // DEALER_POS: the player's seat.
        Push(44, Int(3));
        Step();
        EXPECT_FALSE(IsShown("bonusButton"));
        // END_CHECK.
        Push(24);
        Step();
        const bool hasBonus = game != GameType::CemeAdu;
        ASSERT_EQ(IsShown("bonusButton"), hasBonus);
        if (!hasBonus)
            continue;
        Tap("bonusButton");
        Step();
        EXPECT_FALSE(IsShown("bonusDialog"));
    }
}

/// The server's answer to a quick seat, or its refusal of a seat, closes the play-now list that a viewer left open
/// under the buy-in dialog: the waiting-list notice or the reason stands alone.
TEST_F(BankerWire, TheAnswerToAQuickSeatClosesThePlayNowList) {
    // RETURN_PLAYNOW, and FAILED_SEAT with an empty reason: bare strings.
    for (const auto& [op, answer, shown] :
         {std::tuple{59, "AddedIntoQueueList", "waitingList"}, std::tuple{5, "", "failedRequestSeat"}}) {
        for (const GameType game : {GameType::Ceme, GameType::ThreeCardPokerDealer}) {
            SCOPED_TRACE(QStringLiteral("op %1 at game %2").arg(op).arg(int(game)).toStdString());
            Join(true, game, false);
            Tap("Button_PlayNowDropdown");
            Tap("playNowRow");
            ASSERT_TRUE(IsShown("buyInDialog"));
            ASSERT_TRUE(IsShown("Image_DropdownList")) << "open under the dialog, until the server answers";
            Push(op, QByteArray(answer));
            EXPECT_TRUE(IsShown(shown));
            EXPECT_FALSE(IsShown("buyInDialog"));
            EXPECT_FALSE(IsShown("Image_DropdownList"));
            EXPECT_TRUE(FindAllVisible("playNowRow").empty());
        }
    }
}

/// A seat taken by a tap on the felt while the play-now list is open (COMFIRM_SEAT) takes the list with its button: it
/// could no longer be closed, and would offer a seat to a player who has one.
TEST_F(BankerWire, ASeatTakenClosesThePlayNowListWithItsButton) {
    for (const GameType game : {GameType::DominoDealer, GameType::Ceme, GameType::ThreeCardPokerDealer}) {
        SCOPED_TRACE(int(game));
        Join(true, game, false);
        Tap("Button_PlayNowDropdown");
        ASSERT_TRUE(IsShown("Image_DropdownList"));
        Push(3, SeatBytes(3, 50'000, "Ann"));
        EXPECT_FALSE(IsShown("Button_PlayNowDropdown"));
        EXPECT_FALSE(IsShown("Image_DropdownList"));
        EXPECT_TRUE(FindAllVisible("playNowRow").empty());
    }
}

TEST_F(BankerWire, AQuickSeatInTheBankersQueueSaysSoAndLeads) {
    Join(true, GameType::Ceme, false);
    // RETURN_PLAYNOW: a bare string.
    Push(59, QByteArray("AddedIntoQueueList"));
    ASSERT_TRUE(IsShown("waitingList"));
    EXPECT_EQ(Text("waitingList/text"), "You are added into dealer's waiting list. Please check your queue at Lobby.");
    Screenshot("ceme/queued");
    Tap("waitingList/okButton");
    UntilScene(SceneNames::Lobby);
}

TEST_F(BankerWire, ARefusedRepeatKeepsTheBet) {
    Join();
    OpenBetting();
    Tap("chipHolder/chip1");
    // Nothing to repeat yet: the bet stays as the server and the label hold it.
    Tap("chipHolder/lastBetButton");
    Tap("chipHolder/chip0");
    EXPECT_EQ(SentBytes(6), Dec(3) + Dec(3'000));
    Push(14, Int(1000));
    Push(24);
    Push(10);
    Step();
    OpenBetting();
    Tap("chipHolder/lastBetButton");
    EXPECT_EQ(SentBytes(6), Dec(3) + Dec(3'000));
}

TEST_F(BankerWire, AReturnedBonusStaysSpentWhenAnotherSeatsMoneyChanges) {
    Join();
    // RETURN_BONUS_SUCCESS_ALL for the player's seat, then UPDATE_MONEY for another.
    Push(53, Dec(3) + Dec(2'000));
    Push(39, Dec(5) + Dec(41'000));
    Step();
    EXPECT_EQ(Text("seat3/moneyText"), "2,000");
    OpenBetting();
    Tap("chipHolder/chip2");
    EXPECT_EQ(SentBytes(6), Dec(3) + Dec(2'000));
}

TEST_F(BankerWire, RevealsAndResultsFollowTheirBytes) {
    Join();
    // SHOW_CARD_ALL: four ints, the seat, the total and two tile ids (0-6 and 1-1).
    Push(18, Int(5) + Int(17) + Int(6) + Int(7));
    Step();
    EXPECT_EQ(Text("seat5/point01"), "7");
    EXPECT_TRUE(IsShown("seat5/shown1"));
    Push(21, Int(5) + Dec(2'000) + Dec(38'000));
    Push(23, Int(0) + Dec(2'000) + Dec(902'000));
    Step();
    EXPECT_EQ(Text("seat5/moneyText"), "38,000");
    EXPECT_EQ(Text("seat0/moneyText"), "902,000");
}

TEST_F(BankerWire, BadMessagesAreDroppedWhole) {
    Join();
    AllowErrors();
    const std::vector<std::pair<std::int16_t, QByteArray>> bad{
        {18, Int(9) + Int(1) + Int(2) + Int(3)},  // seat 9
        {18, Int(5) + Int(1) + Int(2) + Int(28)}, // the back is no tile
        {16, Dec(8) + Dec(5'000)},                // seat 8 of eight
        {20, Int(-1) + Dec(1) + Dec(1)},
        {44, Int(12)},
        {39, Dec(3)}, // short
    };
    for (const auto& [op, bytes] : bad) {
        Push(op, bytes);
        Step();
    }
    EXPECT_EQ(Text("seat3/moneyText"), "50,000");
    EXPECT_TRUE(IsShown("seat0/dealerMark"));
    EXPECT_FALSE(IsShown("seat5/shown0"));
}

TEST_F(BankerWire, WithNoBankerSeatALosersChipsJustGo) {
    Join(false);
    Push(16, Dec(5) + Dec(2'000));
    Push(21, Int(5) + Dec(2'000) + Dec(38'000));
    Push(23, Int(0) + Dec(2'000) + Dec(902'000));
    Step();
    Pass(0.5s);
    EXPECT_EQ(Text("seat5/moneyText"), "38,000");
    EXPECT_TRUE(Find("seat5/stack").Children().empty());
}

TEST_F(BankerWire, TheBankersToggleRaisesTheQuickSeatsAmount) {
    Join(true, GameType::Ceme, false);
    Tap("Button_PlayNowDropdown");
    Tap("playNowRow[0]");
    EXPECT_EQ(Text("buyInDialog/amountField"), "20,000");
    // The minimum shows both the seat's and the banker's, before the toggle and after it.
    EXPECT_EQ(Text("buyInDialog/minimumText"), "20,000 / 200,000");
    Tap("buyInDialog/optionToggle");
    // The text follows the slider, and the request goes out at the banker's minimum.
    EXPECT_EQ(Text("buyInDialog/amountField"), "200,000");
    EXPECT_EQ(Text("buyInDialog/minimumText"), "20,000 / 200,000");
    EXPECT_TRUE(IsShown("buyInDialog/minimumText"));
    Screenshot("dominodealer/quick-seat");
    Tap("buyInDialog/confirmButton");
    const auto request = LastSent(13).Read<ClientViewerRequestQuickSeatPacket>();
    EXPECT_EQ(request.SitInAmount, 200'000);
    EXPECT_TRUE(request.CapsaSitAsDealer);
    EXPECT_FALSE(request.FastRoom);

    // Every table with a banker writes both minimums; a head-to-head table has none but the seat's.
    for (const auto& [game, minimum] : {std::pair{GameType::DominoDealer, "20,000 / 200,000"},
                                        {GameType::ThreeCardPokerDealer, "20,000 / 200,000"},
                                        {GameType::CemeAdu, "20,000"}}) {
        Join(true, game, false);
        Tap("Button_PlayNowDropdown");
        Tap("playNowRow[0]");
        EXPECT_EQ(Text("buyInDialog/minimumText").toStdString(), minimum) << static_cast<int>(game);
    }
}

TEST_F(BankerWire, TypedAmountsGoOutExactly) {
    struct Case {
        QString agent;
        QStringList typed;
        QString shown;
        Decimal sent;
    };
    // Text that is not an amount is ignored, and what stood before is sent; "usd" takes cents.
    for (const Case& test : std::vector<Case>{{"global", {"12,345,678"}, "12,345,678", 12'345'678},
                                              // Text that is no number is ignored; an empty field takes the least.
                                              {"global", {"25,000", "abc"}, "25,000", 25'000},
                                              {"global", {"25,000", ""}, "20,000", 20'000},
                                              {"usd", {"21.35", "x"}, "21.35", "21.35"_m},
                                              {"usd", {"22.10"}, "22.10", "22.10"_m},
                                              {"usd", {"21.35"}, "21.35", "21.35"_m}}) {
        Join(true, GameType::DominoDealer, false, test.agent);
        Push(41, Dec(50'000'000));
        Tap("seat2/seatButton");
        for (const QString& text : test.typed) {
            Type("buyInDialog/amountField", text);
            PressKey(Qt::Key_Return);
        }
        EXPECT_EQ(Text("buyInDialog/amountField").toStdString(), test.shown.toStdString())
            << test.typed.join(" ").toStdString();
        Tap("buyInDialog/confirmButton");
        EXPECT_EQ(LastSent(1).Read<SeatPacket>().money_value, test.sent) << test.typed.join(" ").toStdString();
    }
}

/// A sit-down that the server refuses says so: the seat taken by another at the same moment, or the buy-in turned
/// down, leaves the player standing with the refusal's message, at every kind of table.
TEST_F(BankerWire, ARefusedSeatSaysWhy) {
    const struct {
        GameType game;
        std::int16_t op;
        QByteArray reason;
        QString shown;
        QString notice = "emptyGeneralDialog";
    } cases[] = {
        // FAILED_TO_SIT, the seat taken, and FAILED_SEAT with a reason and without: then the table's own notice.
        {GameType::ThreeCardPokerDealer, 6, {}, Tr("^seat_not_free")},
        {GameType::DominoDealer, 6, {}, Tr("^seat_not_free")},
        {GameType::DominoDealer, 5, QString("Table closed").toUtf8(), "Table closed"},
        {GameType::Ceme, 5, {}, Tr("^seat_not_free"), "failedRequestSeat"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(each.game) << " op " << each.op);
        Join(true, each.game, false);
        Push(41, Dec(500'000));
        Tap("seat4/seatButton");
        Tap("buyInDialog/confirmButton");
        ASSERT_EQ(LastSent(1).Read<SeatPacket>().seat_value, 4);
        EXPECT_FALSE(IsShown("buyInDialog"));
        if (each.op == 6)
            Push(1, SeatBytes(4, 20'000, "Indra"));
        Push(each.op, each.reason);
        Step();
        ASSERT_TRUE(IsShown(each.notice));
        EXPECT_EQ(Text(each.notice + "/messageText"), each.shown);
        EXPECT_FALSE(IsShown("standUpButton")) << "the player stands";
        if (each.op == 6 && each.game == GameType::ThreeCardPokerDealer)
            Screenshot("threecard/seat-taken");
        Tap(each.notice + "/okButton");
        EXPECT_FALSE(IsShown(each.notice));
    }
}

TEST_F(BankerWire, ABuyBackBelowAFractionalMinimumTakesTheMinimumExactly) {
    Join(true, GameType::DominoDealer, true, "usd");
    Push(39, Dec(3) + Dec(4));
    // END_CHECK_INSUFFICIENT: 10.50 is needed, and the player has 4 on the table.
    Push(25, Dec(1050, 2) + Dec(20));
    Step();
    ASSERT_TRUE(IsShown("buyBackDialog"));
    EXPECT_EQ(Text("buyBackDialog/amountField"), "6.50");
    Type("buyBackDialog/amountField", "5");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Text("buyBackDialog/amountField"), "6.50");
    Tap("buyBackDialog/confirmButton");
    EXPECT_EQ(LastSent(8).Read<SeatPacket>().money_value, "6.50"_m);
}

TEST_F(BankerWire, ANewBetOrAClearStopsTheSeatsRunningPile) {
    Join();
    // Ten chips of 3,000 drop one by one; the second bet replaces them before they are all down.
    Push(16, Dec(5) + Dec(30'000));
    Step(2);
    // The amount waits for the last chip.
    EXPECT_FALSE(IsShown("seat5/chips/amountText"));
    Push(16, Dec(5) + Dec(2'000));
    Pass(1s);
    EXPECT_EQ(Find("seat5/stack").Children().size(), 1U);
    EXPECT_EQ(Text("seat5/chips/amountText"), "2,000");

    Push(16, Dec(5) + Dec(30'000));
    Step(2);
    // RETURN_CLEARBET while the pile is still growing.
    Push(71, Int(5));
    Pass(1s);
    EXPECT_TRUE(Find("seat5/stack").Children().empty());
    EXPECT_FALSE(IsShown("seat5/chips/amountText"));
}

TEST_F(BankerWire, ChipsLandAndGoAtAnyFrameRate) {
    Join();
    Push(16, Dec(5) + Dec(6'000));
    Pass(1s);
    ASSERT_EQ(Find("seat5/stack").Children().size(), 2U);
    const std::size_t bankersOwn = Find("purse0").Children().size();
    Push(21, Int(5) + Dec(6'000) + Dec(34'000));
    Push(23, Int(0) + Dec(6'000) + Dec(906'000));
    Step();
    // Four frames a second: an uncapped step would carry a chip past the banker, and further each frame.
    for (int frame = 0; frame < 20; ++frame)
        Clock.Step(0.25s);
    Step();
    EXPECT_TRUE(Find("seat5/stack").Children().empty());
    EXPECT_EQ(Find("purse0").Children().size(), bankersOwn);

    // A tile dealt at that rate lands where a latecomer's tile is laid at once.
    Push(11, Int(6));
    for (int frame = 0; frame < 20; ++frame)
        Clock.Step(0.25s);
    Step();
    ASSERT_EQ(Find("seat6/cardHolder").Children().size(), 1U);
    const Point dealt = Find("seat6/cardHolder").Children().front().Position();
    Push(10);
    Push(34, Dec(6) + Dec(1));
    ASSERT_EQ(Find("seat6/cardHolder").Children().size(), 1U);
    EXPECT_EQ(Find("seat6/cardHolder").Children().front().Position(), dealt);
}

/// Chips paid to a winner land under its plate's box of the name and the balance, which hides them whole, and never
/// show between its picture and its name.
TEST_F(BankerWire, ChipsPaidToASeatShowNowhereBetweenItsPictureAndItsName) {
    Join();
    Push(16, Dec(5) + Dec(6'000));
    Pass(1s);
    // SHOW_WINNER_ALL for seat 5, then SHOW_DEALER_MONEY, which starts the payout.
    Push(20, Int(5) + Dec(6'000) + Dec(46'000));
    Push(23, Int(0) + Dec(6'000) + Dec(894'000));
    const QRectF plate = OnScreen(Find("seat5/profile"));
    // The plate's box of the name and the balance, its lowest 54.
    const double nameTop = plate.bottom() - 54 * plate.width() / 148;
    int seen = 0;
    for (int frame = 0; frame < 240; ++frame) {
        Clock.Step(1s / 60.0);
        Step();
        for (const QQuickItem* chip : Descendants(*Find("purse5").Item())) {
            if (!chip->property("face").isValid() || !CanBeSeen(*chip))
                continue;
            const QRectF face = chip->mapRectToScene(QRectF(0, 0, chip->width(), chip->height()));
            if (!face.intersects(plate))
                continue;
            ++seen;
            EXPECT_GE(face.top(), nameTop) << "frame " << frame;
        }
    }
    EXPECT_GT(seen, 0);
}

TEST_F(BankerWire, AWelcomeWithoutItsLimitsLeadsBackToTheLobby) {
    AllowErrors();
    for (const char* missing : {"a", "g"}) {
        JoinedGameServerPacket welcome = Welcome();
        welcome.RoomExtraProperties.erase(missing);
        Enter(SceneNames::DominoDealer, welcome);
        Step();
        ASSERT_TRUE(IsShown("generalDialog")) << missing;
        Tap("generalDialog/okButton");
        UntilScene(SceneNames::Lobby);
    }
    JoinedGameServerPacket welcome = Welcome();
    welcome.RoomExtraProperties["b"] = "lots";
    Enter(SceneNames::DominoDealer, welcome);
    Step();
    EXPECT_TRUE(IsShown("generalDialog"));

    // The head-to-head rooms read "a" and "b" alone.
    for (const auto& [scene, game] : std::vector<std::pair<QString, GameType>>{
             {SceneNames::CemeAdu, GameType::CemeAdu},
             {SceneNames::ThreeCardPokerPlayer, GameType::ThreeCardPokerPlayer}}) {
        JoinedGameServerPacket bare = Welcome(game);
        bare.RoomExtraProperties = {{"a", "1000"}, {"b", "20000"}};
        Enter(scene, bare);
        Step();
        EXPECT_FALSE(IsShown("generalDialog")) << scene.toStdString();
        EXPECT_EQ(Text("roomName"), "Table 3 - 1,000") << scene.toStdString();
    }
}

TEST_F(BankerWire, ADealPastASeatsLastSlotIsSkipped) {
    for (const auto& [game, slots] :
         std::vector<std::pair<GameType, int>>{{GameType::DominoDealer, 2}, {GameType::ThreeCardPokerDealer, 3}}) {
        Join(true, game);
        for (int deal = 0; deal < 4; ++deal)
            Push(11, Int(5));
        // JOINED_DISTRIBUTE of five cards, and of a count below 0.
        Push(34, Dec(1) + Dec(5));
        Push(34, Dec(2) + Hex("00000005 00000000 00000000 80000000"));
        Pass(1s);
        EXPECT_EQ(Find("seat5/cardHolder").Children().size(), static_cast<std::size_t>(slots));
        EXPECT_EQ(Find("seat1/cardHolder").Children().size(), static_cast<std::size_t>(slots));
        EXPECT_TRUE(Find("seat2/cardHolder").Children().empty());
    }
}

TEST_F(BankerWire, ThreeCardPokerSharesATopWinFromTheTablesMiddle) {
    Join(true, GameType::ThreeCardPokerDealer, true);
    Push(1, SeatBytes(6, 40'000, "Cai"));
    for (const int seat : {3, 5, 6})
        Push(16, Dec(seat) + Dec(1'000));
    Pass(1s);
    Audio.Played.clear();
    // Seat 6 loses; seats 3 and 5 share the top win.
    Push(21, Int(6) + Dec(1'000) + Dec(39'000));
    Push(20, Int(3) + Dec(500) + Dec(50'500));
    Push(20, Int(5) + Dec(500) + Dec(40'500));
    Push(80);
    const Point middle = Find("tableCenter").WorldPosition();
    EXPECT_TRUE(Find("seat6/stack").Children().empty());
    EXPECT_FALSE(Find("seat3/stack").Children().empty());
    Pass(1.1s);
    EXPECT_FALSE(Find("seat3/stack").Children().empty()) << "the winners wait for the losers' chips";
    Until([this] { return Find("seat5/stack").Children().empty(); });
    // Each share sets out from the middle, with a payout sound of its own.
    const std::vector<Node> flying = Find("purse5").Children();
    const Point start = flying.back().WorldPosition();
    EXPECT_LT(std::hypot(start.X - middle.X, start.Y - middle.Y), 60);
    EXPECT_EQ(Audio.Played.count("chips"), 3);
    Pass(1s);
    EXPECT_EQ(Text("seat5/moneyText"), "40,500");
}

/// Chips paid to a seat pass under its plate and are gone once they land: one that arrives shows at the edge of the
/// plate's box of the name and the balance for a frame or two on its way in, and none stays there, at any size, for
/// the loser's chips that go to the banker and for the shares of a top win that set out from the table's middle.
TEST_F(BankerWire, NoChipPaidToASeatStaysByItsPlate) {
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360)}) {
        SCOPED_TRACE(screen.width());
        Join(true, GameType::ThreeCardPokerDealer, true);
        Resize(screen);
        Push(1, SeatBytes(6, 40'000, "Cai"));
        for (const int seat : {3, 5, 6})
            Push(16, Dec(seat) + Dec(1'000));
        Pass(1s);
        std::map<int, std::size_t> before;
        for (int seat = 0; seat < 8; ++seat)
            before[seat] = Find(QString("purse%1").arg(seat)).Children().size();
        // Seat 6 loses; seats 3 and 5 share the top win.
        Push(21, Int(6) + Dec(1'000) + Dec(39'000));
        Push(20, Int(3) + Dec(500) + Dec(50'500));
        Push(20, Int(5) + Dec(500) + Dec(40'500));
        Push(80);
        std::map<int, int> atTheEdge;
        int flying = 0;
        for (int frame = 0; frame < 4 * 60; ++frame) {
            Clock.Step(1s / 60.0);
            Step();
            for (int seat = 0; seat < 8; ++seat) {
                const Node profile = Find(QString("seat%1/profile").arg(seat));
                QQuickItem& plate = *profile.Item();
                if (!CanBeSeen(plate))
                    continue;
                const QRectF box = OnScreen(profile);
                const QRectF nameBox(box.left(), box.bottom() - 54 * box.width() / 148, box.width(),
                                     54 * box.width() / 148);
                bool poking = false;
                for (QQuickItem* chip : Descendants(*Find(QString("purse%1").arg(seat)).Item())) {
                    if (!QString(chip->metaObject()->className()).startsWith("DominoChip") || !CanBeSeen(*chip))
                        continue;
                    ++flying;
                    const QRectF face = chip->mapRectToScene(QRectF(0, 0, chip->width(), chip->height()));
                    if (face.intersects(box)) {
                        EXPECT_FALSE(DrawnOver(*chip, plate)) << "seat " << seat << " frame " << frame;
                    }
                    poking = poking || (face.intersects(nameBox) && !nameBox.contains(face));
                }
                if (poking)
                    ++atTheEdge[seat];
            }
        }
        EXPECT_GT(flying, 0);
        for (const auto& [seat, frames] : atTheEdge) {
            EXPECT_LE(frames, 2) << "seat " << seat << ": a chip at its name's edge for " << frames << " frames";
        }
        for (int seat = 0; seat < 8; ++seat)
            EXPECT_LE(Find(QString("purse%1").arg(seat)).Children().size(), before[seat]) << "seat " << seat;
    }
}

/// The count shows two digits while it counts, and between its counts rests in its place at "00", drained and dimmed,
/// as before the first.
TEST_F(BankerWire, TheBetWindowShowsTwoDigits) {
    Join();
    const auto expectAtRest = [this](const char* moment) {
        SCOPED_TRACE(moment);
        ASSERT_TRUE(IsShown("betTime"));
        EXPECT_EQ(Text("betTime/text"), "00");
        EXPECT_EQ(Find("betTime/ring").Get("fill").toDouble(), 0);
        EXPECT_LT(Find("betTime/text").Get("opacity").toDouble(), 0.5);
    };
    expectAtRest("before the first count");
    // FIRST_BET_START as a bare int, then JOINED_GAMETIME as a double.
    const std::vector<std::pair<QByteArray, QString>> cases{
        {Int(120), "12"}, {Hex("401CCCCCCCCCCCCD"), "07"}, {Hex("3FD999999999999A"), "00"}};
    for (const auto& [bytes, shown] : cases) {
        Push(bytes.size() == 4 ? 13 : 33, bytes);
        Step();
        EXPECT_EQ(Text("betTime/text"), shown) << shown.toStdString();
        EXPECT_EQ(Find("betTime/text").Get("opacity").toDouble(), 1) << "counting";
    }
    Pass(1s);
    expectAtRest("after the count");
}

/// The seats stand in the same two columns at every banker table, the tiles' as the cards': each plate's outer edge as
/// far from the canvas's edge, at every size.
TEST_F(BankerWire, EveryBankerTablesPlatesStandInOneColumn) {
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360)}) {
        SCOPED_TRACE(screen.width());
        std::optional<std::pair<double, double>> first;
        for (const GameType game :
             {GameType::DominoDealer, GameType::Ceme, GameType::ThreeCardPokerDealer, GameType::ThreeCardPokerPlayer}) {
            SCOPED_TRACE(static_cast<int>(game));
            Join(true, game);
            Resize(screen);
            // Each seat's place, taken or not, as wide as its plate.
            std::pair<double, double> edges{screen.width(), screen.width()};
            for (int seat = 0; seat < 8; ++seat) {
                const QRectF plate = OnScreen(Find(QString("seat%1").arg(seat)));
                edges.first = std::min(edges.first, plate.left());
                edges.second = std::min(edges.second, screen.width() - plate.right());
            }
            if (!first)
                first = edges;
            EXPECT_NEAR(edges.first, first->first, 0.5);
            EXPECT_NEAR(edges.second, first->second, 0.5);
        }
        Resize({1280, 720});
    }
}

/// The counts never cut the table's mark in the middle of the felt in two, and the mark stays: the bet window's and
/// the peek's stand in one place in the bottom band, after chat and the emoticons and before the bonus, at every
/// banker table and size.
TEST_F(BankerWire, TheTablesMarkStaysClearOfTheCounts) {
    for (const GameType game : {GameType::DominoDealer, GameType::ThreeCardPokerPlayer}) {
        SCOPED_TRACE(static_cast<int>(game));
        const auto clearOfTheMark = [&](const char* shot) {
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                SCOPED_TRACE(screen.width());
                Resize(screen);
                ASSERT_TRUE(IsShown("betTime"));
                ASSERT_TRUE(IsShown("tableLogo"));
                EXPECT_FALSE(OnScreen(Find("tableLogo")).intersects(OnScreen(Find("betTime"))));
            }
            Resize({1280, 720});
            Screenshot(QString(game == GameType::DominoDealer ? "dominodealer/%1" : "threecard/%1").arg(shot));
        };
        Join(true, game);
        OpenBetting();
        clearOfTheMark("count");
        const QRectF betsCount = OnScreen(Find("betTime"));
        // FIRST_BET_END, the own hand dealt, GET_CARDTOTAL and CARDHOLD_COUNTDOWN_START; between the counts it rests
        // in its place.
        Pass(11s);
        ASSERT_TRUE(IsShown("betTime"));
        EXPECT_EQ(OnScreen(Find("betTime")), betsCount);
        Push(14, Int(1'000));
        for (int card = 1; card <= (game == GameType::DominoDealer ? 2 : 3); ++card)
            Push(12, Int(card));
        Push(49);
        Push(50, Int(9));
        Step();
        clearOfTheMark("peek-count");
        const QRectF count = OnScreen(Find("betTime"));
        EXPECT_EQ(count, betsCount);
        // The count follows the emoticons; the bonus, which Three Card Poker's player room has not, follows it.
        EXPECT_EQ(IsShown("bonusButton"), game == GameType::DominoDealer);
        EXPECT_LT(OnScreen(Find("emoticonButton")).right(), count.left());
        if (IsShown("bonusButton")) {
            EXPECT_LT(count.right(), OnScreen(Find("bonusButton")).left());
        }
        EXPECT_LT(count.right(), OnScreen(Find("cardControls")).left());
    }
}

/// The round's count has one home at every banker table, the same seated at any seat and watching: in the bottom
/// band, right after chat and the emoticons and before the bonus, in one box while the bets are taken and while the
/// hand is peeked, and clear of the chip bar, whose five made-up chips and repeat toggle in the longest language make
/// it its widest.
TEST_F(BankerWire, TheRoundsCountKeepsOneHomeInTheBottomBand) {
    const auto box = [this](const char* path) { return OnScreen(Find(path)); };
    for (const Language language : {Language::PT, Language::TH}) {
        Localization::Instance().SetLanguage(language);
        for (const GameType game : {GameType::DominoDealer, GameType::Ceme, GameType::CemeAdu,
                                    GameType::ThreeCardPokerPlayer, GameType::ThreeCardPokerDealer}) {
            const int slots = game == GameType::ThreeCardPokerPlayer || game == GameType::ThreeCardPokerDealer ? 3 : 2;
            std::optional<QRectF> home;
            for (const int own : {3, 6, -1}) {
                SCOPED_TRACE(testing::Message()
                             << static_cast<int>(language) << " table " << static_cast<int>(game) << " seat " << own);
                JoinedGameServerPacket welcome = Welcome(game);
                welcome.RoomExtraProperties["a"] = "5000";
                welcome.RoomExtraProperties["b"] = "50000";
                JoinWith(welcome, game != GameType::CemeAdu, false);
                if (own >= 0) {
                    Push(3, SeatBytes(own, 50'000, "Ann"));
                    Push(1, SeatBytes(own, 50'000, "Ann"));
                }
                Resize({1280, 720});
                OpenBetting();
                // The repeat toggle joins the bar once a bet has stood; the seated bar keeps its room meanwhile.
                ASSERT_TRUE(IsShown("chipHolder/chip4"));
                ASSERT_TRUE(IsShown("betTime"));
                const QRectF count = box("betTime");
                if (!home)
                    home = count;
                EXPECT_EQ(count, *home) << "the bets' count";
                // Right after the emoticons, on chat's line, and 8 or more clear of the bar and of the bonus after it.
                const double hole = count.left() - box("emoticonButton").right();
                EXPECT_GT(hole, 0);
                EXPECT_LE(hole, 8.5) << "a hole before the count";
                EXPECT_NEAR(count.center().y(), box("chatButton").center().y(), 0.5);
                const QRectF bar = box("chipHolder");
                const QRectF last = IsShown("bonusButton") ? box("bonusButton") : count;
                EXPECT_GE(bar.left() - last.right(), 7.5) << "at the chip bar";
                if (IsShown("bonusButton")) {
                    EXPECT_GT(last.left(), count.right());
                    EXPECT_LE(last.left() - count.right(), 8.5) << "a hole before the bonus";
                }
                BetsEndAndTheHandIsPeeked(own >= 0 ? slots : 0);
                ASSERT_TRUE(IsShown("betTime"));
                EXPECT_EQ(box("betTime"), *home) << "the peek's count";
                if (IsShown("bonusButton")) {
                    EXPECT_LT(box("betTime").right(), box("bonusButton").left());
                }
                if (own >= 0) {
                    ASSERT_TRUE(IsShown("cardControls/flipCardButton"));
                    EXPECT_LT(box("betTime").right(), box("cardControls").left());
                }
            }
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// The bottom band's left part reads as one row without a hole at every banker table, seated, as the banker and
/// watching, between rounds, while the bets are taken and while the hand is peeked: chat, the emoticons, the round's
/// count and, where it shows, the bonus, each 8 after the one before it, the last 8 or more clear of the chip bar and
/// of the peek's buttons. The count stands at the one size of every table's in a room of four chips, as every listed
/// stake has at most, where the bonus's word stands in the body's size too; in a room of five made-up chips, whose
/// bar beside the play-now button holds its repeat toggle as well, at its one small size, seated, as the banker and
/// watching alike.
TEST_F(BankerWire, TheBottomBandsLeftPartReadsAsOneRowWithoutAHole) {
    constexpr QSizeF FullCount{148, 64};
    constexpr QSizeF SmallCount{91.76, 39.68};
    const struct Room {
        const char* minimumBet;
        int chips;
        std::vector<Language> languages;
    } rooms[] = {{"2000", 4, {Language::PT, Language::CN, Language::TH}},
                 {"5000", 5, {Language::PT, Language::CN, Language::TH}}};
    enum class Who { Seated, Banker, Viewer };
    const QSize screens[] = {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)};
    for (const GameType game : {GameType::DominoDealer, GameType::Ceme, GameType::CemeAdu,
                                GameType::ThreeCardPokerPlayer, GameType::ThreeCardPokerDealer}) {
        const bool threeCard = game == GameType::ThreeCardPokerPlayer || game == GameType::ThreeCardPokerDealer;
        for (const Room& room : rooms) {
            for (const Language language : room.languages) {
                Localization::Instance().SetLanguage(language);
                for (const Who who : {Who::Seated, Who::Banker, Who::Viewer}) {
                    SCOPED_TRACE(testing::Message()
                                 << "table " << static_cast<int>(game) << " " << room.chips << " chips "
                                 << LanguageCode(language).toStdString() << " who " << static_cast<int>(who));
                    JoinedGameServerPacket welcome = Welcome(game);
                    welcome.RoomExtraProperties["a"] = room.minimumBet;
                    welcome.RoomExtraProperties["b"] = "50000";
                    JoinWith(welcome, who != Who::Banker, who != Who::Viewer);
                    if (who == Who::Banker) {
                        // DEALER_POS: the player's own seat holds the bank.
                        Push(44, Int(3));
                        Step();
                    }
                    const auto check = [&](const char* moment) {
                        SCOPED_TRACE(moment);
                        for (const QSize screen : screens) {
                            SCOPED_TRACE(screen.width());
                            Resize(screen);
                            const double scale = CanvasRect(*Find("seat0").Item()).width() / 148;
                            std::vector<const char*> row{"chatButton", "emoticonButton", "betTime"};
                            if (IsShown("bonusButton"))
                                row.push_back("bonusButton");
                            for (std::size_t at = 1; at < row.size(); ++at) {
                                SCOPED_TRACE(row[at]);
                                ASSERT_TRUE(IsShown(row[at]));
                                const double gap =
                                    (OnScreen(Find(row[at])).left() - OnScreen(Find(row[at - 1])).right()) / scale;
                                EXPECT_GT(gap, 0);
                                EXPECT_LE(gap, 8.5) << "a hole";
                            }
                            const QRectF last = OnScreen(Find(row.back()));
                            for (const char* after : {"chipHolder", "cardControls/flipCardButton"}) {
                                if (IsShown(after)) {
                                    EXPECT_GE((OnScreen(Find(after)).left() - last.right()) / scale, 7.5) << after;
                                }
                            }
                            const QRectF count = OnScreen(Find("betTime"));
                            const QSizeF size = room.chips == 4 ? FullCount : SmallCount;
                            EXPECT_NEAR(count.width() / scale, size.width(), 0.5) << "the count's one size";
                            EXPECT_NEAR(count.height() / scale, size.height(), 0.5) << "the count's one size";
                            if (room.chips == 4 && IsShown("bonusButton")) {
                                const QFont font = Find("bonusButton/label").Get("font").value<QFont>();
                                EXPECT_EQ(font.pixelSize(), 24) << "the bonus's word in the body's size";
                            }
                        }
                        Resize({1280, 720});
                    };
                    check("between rounds");
                    OpenBetting();
                    check("while bets are taken");
                    BetsEndAndTheHandIsPeeked(who == Who::Viewer ? 0 : threeCard ? 3 : 2);
                    check("while the hand is peeked at");
                }
            }
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// The bonus button reads alike at every banker table that has it, at every size, in the longest language and two
/// drawn in other letters, and through the whole round: its word always shows whole on it, in the grey of the idle
/// bonus or, once it is armed, in orange; it keeps one box, right after the round's count, which stays in its place
/// between its counts, so that no hole opens before it, and it stays clear of the chip bar and of the peek's buttons.
TEST_F(BankerWire, TheBonusButtonShowsItsWordAndColourAtEverySizeInOneBox) {
    const QColor idle(211, 211, 211);
    const QColor armed(239, 165, 50);
    const QSize screens[] = {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)};
    for (const GameType game : {GameType::DominoDealer, GameType::Ceme, GameType::ThreeCardPokerDealer}) {
        const int slots = game == GameType::ThreeCardPokerDealer ? 3 : 2;
        for (const Language language : {Language::PT, Language::CN, Language::TH, Language::VN, Language::EN}) {
            SCOPED_TRACE(testing::Message() << LanguageCode(language).toStdString() << " " << static_cast<int>(game));
            Localization::Instance().SetLanguage(language);
            // The widest chip bar: five made-up chips.
            JoinedGameServerPacket welcome = Welcome(game);
            welcome.RoomExtraProperties["a"] = "5000";
            welcome.RoomExtraProperties["b"] = "50000";
            JoinWith(welcome);
            std::map<int, QRectF> home;
            const auto check = [&](const char* moment, const QColor& colour) {
                SCOPED_TRACE(moment);
                for (const QSize screen : screens) {
                    SCOPED_TRACE(screen.width());
                    Resize(screen);
                    const double scale = CanvasRect(*Find("seat0").Item()).width() / 148;
                    ASSERT_TRUE(IsShown("bonusButton"));
                    const QRectF bonus = OnScreen(Find("bonusButton"));
                    const Node label = Find("bonusButton/label");
                    EXPECT_TRUE(label.IsShown());
                    const QString word = label.Get("text").toString();
                    EXPECT_FALSE(word.isEmpty()) << "the word";
                    EXPECT_TRUE((language != Language::CN && language != Language::TH) || !word.contains("Bonus"))
                        << word.toStdString();
                    EXPECT_FALSE(label.Get("truncated").toBool()) << "the word cut short";
                    EXPECT_LE(label.Get("contentWidth").toDouble(), label.Get("width").toDouble() + 0.5);
                    EXPECT_TRUE(bonus.contains(OnScreen(label))) << "the word off the button";
                    EXPECT_EQ(label.Get("color").value<QColor>(), colour);
                    const QRectF canvasBox(bonus.topLeft() / scale, bonus.size() / scale);
                    const auto kept = home.try_emplace(screen.width(), canvasBox).first;
                    EXPECT_NEAR(kept->second.left(), canvasBox.left(), 0.5) << "moved";
                    EXPECT_NEAR(kept->second.width(), canvasBox.width(), 0.5) << "grew";
                    // The count, resting between its counts, stands right before it in every phase.
                    ASSERT_TRUE(IsShown("betTime"));
                    const QRectF count = OnScreen(Find("betTime"));
                    const double hole = bonus.left() - count.right();
                    EXPECT_GT(hole, 0);
                    EXPECT_LE(hole / scale, 8.5) << "a hole before the bonus";
                    for (const char* after : {"chipHolder", "cardControls/flipCardButton"}) {
                        if (IsShown(after)) {
                            EXPECT_GE((OnScreen(Find(after)).left() - bonus.right()) / scale, 7.5) << after;
                        }
                    }
                }
                Resize({1280, 720});
            };
            check("between rounds", idle);
            Tap("bonusButton");
            Step();
            ASSERT_TRUE(IsShown("bonusDialog"));
            Tap("bonusDialog/bonusConfirm");
            Step();
            check("armed", armed);
            OpenBetting();
            ASSERT_TRUE(IsShown("chipHolder/chip4"));
            check("while bets are taken", armed);
            BetsEndAndTheHandIsPeeked(slots);
            ASSERT_TRUE(IsShown("betTime"));
            check("while the hand is peeked at", armed);
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

TEST_F(BankerWire, ThreeCardPokersBonusShowsThePictureOfTheHand) {
    Join(true, GameType::ThreeCardPokerDealer);
    const auto picture = [this] { return Find("bonusHand/jpImage").Get("name").toString(); };
    // SHOW_WINBONUS: the rank of the hand; one that wins no bonus plays the effect with the last picture.
    for (const auto& [rank, shown] : std::vector<std::pair<int, QString>>{{7, "threecard/royal_flush"},
                                                                          {4, "threecard/royal_flush"},
                                                                          {6, "threecard/straight_flush"},
                                                                          {5, "threecard/three_of_a_kind"}}) {
        Push(22, Int(rank));
        Step();
        EXPECT_TRUE(IsShown("bonusHand")) << rank;
        EXPECT_EQ(picture(), shown) << rank;
    }
    Screenshot("threecard/bonus");
}

TEST_F(BankerWire, WithoutASeatTheSeatAskedForLastGoesOut) {
    // SEND_BET from the betting window, which opens for a viewer too: seat 0 before any seat is asked for, and then
    // the seat asked for last, also once it is left.
    Join(true, GameType::DominoDealer, false);
    OpenBetting();
    Tap("chipHolder/clearBetButton");
    EXPECT_EQ(SentBytes(6), Dec(0) + Dec(0));
    Push(3, SeatBytes(3, 50'000, "Ann"));
    Push(1, SeatBytes(3, 50'000, "Ann"));
    // REMOVE_SEAT, and the seat's REMOVE_SEAT_ALL.
    Push(4);
    Push(2, SeatBytes(3, 0, ""));
    EXPECT_TRUE(IsShown("seat3/seatButton"));
    OpenBetting();
    Tap("chipHolder/clearBetButton");
    EXPECT_EQ(SentBytes(6), Dec(3) + Dec(0));
}

/// The player's own hand lies at the bottom, and so do its total and its name, just over its middle: neither is left
/// by the seat's empty place, and neither meets the cards of another seat.
TEST_F(BankerWire, TheOwnHandsTotalAndNameStandJustOverIt) {
    const struct {
        GameType game;
        std::function<void()> shows;
        const char* label;
    } cases[] = {
        // SHOW_CARD_ALL for the player's seat: its total and its two tiles.
        {GameType::DominoDealer, [this] { Push(18, Int(3) + Int(17) + Int(6) + Int(7)); }, "seat3/point01"},
        // HAND_CARD_HINT for the player's seat.
        {GameType::ThreeCardPokerDealer,
         [this] {
             Push(79, ThreeCardPoker::CardDetailPacket{3, "^straight_flush", "9"});
         },
         "seat3/handRank"},
    };
    for (const auto& [game, shows, label] : cases) {
        SCOPED_TRACE(label);
        Join(true, game);
        // DISTRIBUTE_CARD_OTHER to the player's seat, then the player's own two.
        Push(11, Int(3));
        Push(12, Int(6));
        Push(12, Int(7));
        Step();
        shows();
        Step();
        ASSERT_TRUE(IsShown(label));
        const QRectF hand = OnScreen(Find("cardBlockLeft")).united(OnScreen(Find("cardBlockRight")));
        const QRectF text = OnScreen(Find(label));
        EXPECT_LE(text.bottom(), hand.top());
        EXPECT_GE(text.bottom(), hand.top() - 12);
        // The total is centred on the hand; the name, which fits there, stands over all but the first card, away
        // from the name of the row above.
        const QRectF cards = OnScreen(Find("playerCardHolder"));
        if (game == GameType::DominoDealer) {
            EXPECT_NEAR(text.center().x(), cards.center().x(), 1);
        } else {
            EXPECT_GE(text.left(), cards.left() + cards.width() / 3 - 1);
            EXPECT_LE(text.right(), cards.right() + 1);
        }
        for (int seat = 0; seat < 8; ++seat) {
            if (seat != 3) {
                EXPECT_FALSE(text.intersects(OnScreen(Find(QString("seat%1/cardHolder").arg(seat))))) << seat;
            }
        }
    }
}

TEST_F(BankerWire, AHandHintIsShownAsItStands) {
    Join(true, GameType::ThreeCardPokerDealer);
    // HAND_CARD_HINT: the server's key of the hand, and its detail.
    Push(79, ThreeCardPoker::CardDetailPacket{5, "^straight_flush", "<img src=\"x\">"});
    EXPECT_EQ(Text("seat5/handRank"), Tr("^straight_flush") + " <img src=\"x\">");
    EXPECT_EQ(Find("seat5/handRank/handRankText").Get("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(Text("seat5/handRank/handRankText"), Tr("^straight_flush") + " <img src=\"x\">");
}

/// Wherever the player sits, the seats turn so that the own plate stands at the bottom, left of the own hand, with
/// the column of its bet and result between them, and the hand past it in the middle of the felt (at Three Card
/// Poker a little towards the own seat);
/// the peek's eye lies on a grip beside the own tiles or cards, on none of them, both drawn at a phone's size at every
/// banker table. The thumb takes the whole cover, not the grip alone: the grip is its sign.
TEST_F(BankerWire, TheOwnPlateStandsBesideTheOwnHandAndThePeeksEyeOnNoCard) {
    for (const auto& [game, dealt] : {std::pair{GameType::DominoDealer, 2}, {GameType::ThreeCardPokerDealer, 3}}) {
        for (const int seat : {1, 3, 4, 6}) {
            SCOPED_TRACE(seat);
            Join(true, game, false);
            Push(3, SeatBytes(seat, 50'000, "Ann"));
            Push(1, SeatBytes(seat, 50'000, "Ann"));
            for (int card = 0; card < dealt; ++card)
                Push(12, Int(card + 1));
            Step();
            const QRectF plate = OnScreen(Find(QString("seat%1/profile").arg(seat)));
            const QRectF hand = OnScreen(Find("cardBlockLeft")).united(OnScreen(Find("cardBlockRight")));
            // The middle of the column where the seat's bet and result stand.
            const double column = OnScreen(Find(QString("seat%1/chips").arg(seat))).center().x();
            EXPECT_GT(hand.left(), plate.right()) << "the hand lies right of the plate";
            EXPECT_GT(hand.left() - column, 65) << "past the column of the bet and the result";
            // In the felt's middle; at Three Card Poker, whose rows are longer, 40 towards the own seat, so that the
            // chat bubble of the lowest row's other seat has room between its cards and the hand.
            const double scale = CanvasRect(*Find("seat0").Item()).width() / 148;
            EXPECT_NEAR(hand.center().x() - OnScreen(Find("tableFelt")).center().x(),
                        (game == GameType::DominoDealer ? 0 : -40) * scale, 1)
                << "in the felt's middle";
            EXPECT_TRUE(plate.intersects(QRectF(0, hand.top(), 1280, hand.height()))) << "in its row";
            for (const QString block : {"cardBlockLeft", "cardBlockRight"}) {
                const QRectF grip = OnScreen(Find(block + "/face"));
                for (const Node& card : Find("playerCardHolder").Children())
                    EXPECT_FALSE(grip.intersects(OnScreen(card))) << block.toStdString();
                const QRectF handle = OnScreen(Find(block + "/dragArea"));
                EXPECT_TRUE(handle.contains(OnScreen(Find(block))) && handle.contains(grip)) << block.toStdString();
                EXPECT_GE(std::min(handle.width(), handle.height()), 60) << block.toStdString();
                // The grip and its eye are drawn at a size that a thumb finds on a phone, the eye as large at
                // Three Card Poker, whose wider cards leave its grip a little narrower, as at the tile tables.
                const QRectF eye = OnScreen(Find(block + "/face/eye"));
                EXPECT_TRUE(grip.contains(eye)) << block.toStdString();
                EXPECT_GE(grip.width(), (game == GameType::DominoDealer ? 32 : 28) * scale) << block.toStdString();
                EXPECT_GE(std::min(eye.width(), eye.height()), 26 * scale) << block.toStdString();
            }
        }
    }
}

/// A winning banker wears the one crown, its banker's mark; a winner is lit instead, and each result stands in its
/// pill: green with "+" for a win, red with "-" for a loss.
/// At both kinds of banker table, the banker's and the losers' results show at once and the winners' 1.2 s later,
/// so that a shot between the two shows a winner's bet still down and no result of its own; a loss's amount shows
/// for 1.5 s, its status for 2.5 s.
TEST_F(BankerWire, AWinningBankerWearsOneCrownAndEachResultItsPill) {
    for (const GameType game : {GameType::DominoDealer, GameType::ThreeCardPokerDealer}) {
        SCOPED_TRACE(static_cast<int>(game));
        Join(true, game);
        OpenBetting();
        Push(16, Dec(3) + Dec(2'000));
        Push(16, Dec(5) + Dec(3'000));
        Push(14, Int(1'000));
        Push(21, Int(3) + Dec(2'000) + Dec(48'000));
        Push(20, Int(5) + Dec(3'000) + Dec(43'000));
        Push(23, Int(0) + Dec(1'000) + Dec(901'000));
        Step();
        const auto crowns = [this] {
            return std::ranges::count_if(Descendants(*Find("seat0").Item()->parentItem()), [](const QQuickItem* item) {
                return item->isVisible() && item->property("name").toString() == "icons/crown";
            });
        };
        EXPECT_EQ(crowns(), 1);
        EXPECT_TRUE(IsShown("seat0/winnerSign"));
        EXPECT_TRUE(IsShown("seat0/dealerMark"));
        EXPECT_EQ(Text("seat0/winAmount"), "+ 1,000");
        EXPECT_EQ(Text("seat3/winAmount"), "- 2,000");
        EXPECT_EQ(PillKind(Find("seat3/winAmount")), 3) << "a loss's pill is red";
        EXPECT_FALSE(IsShown("seat3/winnerSign"));
        EXPECT_FALSE(IsShown("seat5/winAmount")) << "a winner is paid after the losers";
        Pass(1.3s);
        EXPECT_EQ(Text("seat5/winAmount"), "+ 3,000");
        EXPECT_EQ(PillKind(Find("seat5/winAmount")), 2) << "a win's pill is green";
        EXPECT_TRUE(IsShown("seat5/winnerSign"));
        EXPECT_EQ(crowns(), 1);
        // A loss shows its amount for its 1.5 s beside its status, which stays a second longer, on its own.
        EXPECT_TRUE(IsShown("seat3/winAmount") && IsShown("seat3/betResult")) << "at 1.3 s";
        Pass(0.3s);
        EXPECT_FALSE(IsShown("seat3/winAmount")) << "at 1.6 s";
        EXPECT_TRUE(IsShown("seat3/betResult") && IsShown("seat5/winAmount")) << "at 1.6 s";
        Pass(1s);
        EXPECT_FALSE(IsShown("seat3/betResult")) << "at 2.6 s";
    }
}

/// At every banker table the own bet, its result and its won or lost amount stand by the own plate, between it and
/// the own hand at the bottom, wherever the player sits: the pile while the hand is covered, the result and the
/// amount once it lies open, each within 50 of the plate and nearer it than any other seat's picture, plate or cards.
/// By the plate they read as the seat's, as every other seat's bet and result read as its own, where by the hand,
/// 105 from the plate with the felt between, they would stand on their own in the middle of the lowest row; and the
/// hand, which the player drags open, keeps the bottom's middle to itself.
TEST_F(BankerWire, TheOwnBetAndResultStandByTheOwnPlate) {
    constexpr double ByThePlate = 50;
    const auto gap = [](const QRectF& a, const QRectF& b) {
        return std::hypot(std::max({a.left() - b.right(), 0.0, b.left() - a.right()}),
                          std::max({a.top() - b.bottom(), 0.0, b.top() - a.bottom()}));
    };
    for (const GameType game :
         {GameType::DominoDealer, GameType::Ceme, GameType::CemeAdu, GameType::ThreeCardPokerDealer}) {
        const bool threeCard = game == GameType::ThreeCardPokerDealer;
        for (const int own : {1, 3, 6}) {
            SCOPED_TRACE(testing::Message() << "table " << static_cast<int>(game) << " seat " << own);
            const bool hasBanker = game != GameType::CemeAdu;
            Join(hasBanker, game, false);
            Push(3, SeatBytes(own, 50'000, "Ann"));
            Push(1, SeatBytes(own, 50'000, "Ann"));
            for (const int seat : {2, 4, 7})
                Push(1, SeatBytes(seat, 25'000'000, "Nguyễn Thị Minh Khai"));
            OpenBetting();
            const QString at = QString("seat%1/").arg(own);
            Push(16, Dec(static_cast<std::uint32_t>(own)) + Dec(2'000));
            Pass(11s);
            Push(14, Int(1'000));
            DealEveryHand(threeCard ? 3 : 2, true);
            Push(49);
            Pass(1s);
            const QRectF plate = OnScreen(Find(at + "profile"));
            // Whatever is the other seats' as near to the box as the own plate is.
            const auto othersNearer = [&](const QRectF& box) {
                QStringList nearer;
                for (int seat = 0; seat < 8; ++seat) {
                    const QString them = QString("seat%1").arg(seat);
                    if (seat == own || !IsShown(them + "/profile"))
                        continue;
                    QRectF theirs = OnScreen(Find(them + "/profile"));
                    for (const Node& card : Find(them + "/cardHolder").Children()) {
                        if (card.IsVisible())
                            theirs = theirs.united(OnScreen(card));
                    }
                    if (gap(box, theirs) <= gap(box, plate))
                        nearer << them;
                }
                return nearer.join(", ").toStdString();
            };
            const auto expectByThePlate = [&](const QRectF& box, const QRectF& hand, const char* what) {
                EXPECT_LE(gap(box, plate), ByThePlate) << what;
                EXPECT_GE(box.left(), plate.right()) << what << " past the plate";
                EXPECT_LE(box.right(), hand.left()) << what << " short of the hand";
                EXPECT_EQ(othersNearer(box), "") << what;
            };
            const QRectF covered = OnScreen(Find("cardBlockLeft")).united(OnScreen(Find("cardBlockRight")));
            QRectF pile = OnScreen(Find(at + "chips/amountText"));
            for (const Node& chip : Find(at + "chips/stack").Children()) {
                if (chip.IsVisible())
                    pile = pile.united(OnScreen(chip));
            }
            expectByThePlate(pile, covered, "the pile");
            // The own hand shown, then its loss.
            Push(18, threeCard ? Int(own) + Int(12) + Int(25) + Int(38) : Int(own) + Int(17) + Int(1) + Int(2));
            Push(21, Int(own) + Dec(2'000) + Dec(48'000));
            if (hasBanker)
                Push(23, Int(0) + Dec(2'000) + Dec(902'000));
            Step();
            ASSERT_TRUE(IsShown(at + "betResult") && IsShown(at + "winAmount"));
            const QRectF open = OnScreen(Find("playerCardHolder"));
            for (const char* part : {"betResult", "winAmount"})
                expectByThePlate(OnScreen(Find(at + part)), open, part);
        }
    }
}

/// At Three Card Poker the own seat's column stands by its plate, the own hand far off at the bottom: its status and
/// its won or lost amount read as the own seat's, 12 or more nearer the own plate than any other seat's plate, cards
/// or hand's name, and cover no other seat's text, in both rooms, wherever the player sits and at every size.
TEST_F(BankerWire, ThreeCardPokersOwnResultReadsAsTheOwnSeats) {
    constexpr double Nearer = 12;
    const auto gap = [](const QRectF& a, const QRectF& b) {
        return std::hypot(std::max({a.left() - b.right(), 0.0, b.left() - a.right()}),
                          std::max({a.top() - b.bottom(), 0.0, b.top() - a.bottom()}));
    };
    for (const GameType game : {GameType::ThreeCardPokerPlayer, GameType::ThreeCardPokerDealer}) {
        for (const int own : {1, 3, 6}) {
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                SCOPED_TRACE(testing::Message()
                             << "table " << static_cast<int>(game) << " seat " << own << " at " << screen.width());
                Join(true, game, false);
                Resize(screen);
                Push(3, SeatBytes(own, 50'000, "Ann"));
                Push(1, SeatBytes(own, 50'000, "Ann"));
                for (const int seat : {1, 2, 3, 4, 6, 7}) {
                    if (seat != own)
                        Push(1, SeatBytes(seat, 25'000'000, "Nguyễn Thị Minh Khai"));
                }
                OpenBetting();
                for (int seat = 1; seat < 8; ++seat)
                    Push(16, Dec(static_cast<std::uint32_t>(seat)) + Dec(2'000));
                Pass(11s);
                Push(14, Int(1'000));
                for (int card = 0; card < 3; ++card) {
                    for (int seat = 0; seat < 8; ++seat) {
                        if (seat != own)
                            Push(11, Int(seat));
                    }
                    Push(12, Int(card + 1));
                }
                Push(49);
                Pass(1s);
                // Every hand shown and named, then the own seat's loss beside the others'.
                for (int seat = 0; seat < 8; ++seat) {
                    Push(18, Int(seat) + Int(12) + Int(25) + Int(38));
                    Push(79, ThreeCardPoker::CardDetailPacket{seat, "^high_card", "A K Q"});
                }
                for (int seat = 1; seat < 8; ++seat)
                    Push(21, Int(seat) + Dec(2'000) + Dec(48'000));
                Push(23, Int(0) + Dec(14'000) + Dec(914'000));
                Step();
                const QString at = QString("seat%1/").arg(own);
                ASSERT_TRUE(IsShown(at + "betResult") && IsShown(at + "winAmount"));
                const QRectF plate = OnScreen(Find(at + "profile"));
                // The canvas's units on the screen, where the canvas is scaled as a whole.
                const double unit = std::min(screen.width() / 1280.0, screen.height() / 720.0);
                for (const char* part : {"betResult", "winAmount"}) {
                    SCOPED_TRACE(part);
                    const QRectF box = OnScreen(Find(at + part));
                    const double ownGap = gap(box, plate);
                    for (int seat = 0; seat < 8; ++seat) {
                        const QString them = QString("seat%1/").arg(seat);
                        if (seat == own || !IsShown(them + "profile"))
                            continue;
                        QRectF theirs = OnScreen(Find(them + "profile"));
                        for (const Node& card : Find(them + "cardHolder").Children()) {
                            if (card.IsVisible())
                                theirs = theirs.united(OnScreen(card));
                        }
                        if (IsShown(them + "handRank"))
                            theirs = theirs.united(OnScreen(Find(them + "handRank")));
                        EXPECT_GE(gap(box, theirs), ownGap + Nearer * unit) << "nearer seat " << seat;
                        for (const char* text : {"handRank", "betResult", "winAmount", "nameText", "moneyText"}) {
                            if (IsShown(them + text)) {
                                EXPECT_FALSE(box.intersects(OnScreen(Find(them + text))))
                                    << "over seat " << seat << "'s " << text;
                            }
                        }
                    }
                }
                if (own == 3 && screen.width() != 1024)
                    Screenshot(QString("threecard/own-result-%1-%2").arg(static_cast<int>(game)).arg(screen.width()));
            }
        }
    }
}

/// Chips on their way to the seat that takes them, the banker's or a top winner's, or to the table's middle where a
/// shared win gathers, pass under every seat's result: from the frame that the results show, no status or won or lost
/// amount is covered, whichever seat the chips fly to.
TEST_F(BankerWire, ChipsOnTheirWayPassUnderEveryResult) {
    struct Payout {
        const char* name;
        GameType game;
        std::vector<int> losers;
        std::vector<int> winners;
        std::int16_t payout;
    };
    for (const Payout& round : {
             // The banker sits after the losers, at seat 5.
             Payout{"to the banker", GameType::DominoDealer, {1, 3}, {}, 23},
             Payout{"to the top winner", GameType::ThreeCardPokerDealer, {1, 3}, {5}, 80},
             Payout{"to the middle", GameType::ThreeCardPokerDealer, {6}, {3, 5}, 80},
         }) {
        SCOPED_TRACE(round.name);
        Join(false, round.game);
        for (const int seat : {1, 6})
            Push(1, SeatBytes(seat, 40'000, "Cai"));
        Push(10);
        if (round.payout == 23)
            Push(44, Int(5));
        OpenBetting();
        for (const int seat : {1, 3, 5, 6}) {
            if (round.payout != 23 || seat != 5)
                Push(16, Dec(static_cast<std::uint32_t>(seat)) + Dec(25'000));
        }
        Pass(1s);
        for (const int seat : round.losers)
            Push(21, Int(seat) + Dec(25'000) + Dec(15'000));
        for (const int seat : round.winners)
            Push(20, Int(seat) + Dec(25'000) + Dec(65'000));
        if (round.payout == 23)
            Push(23, Int(5) + Dec(50'000) + Dec(90'000));
        else
            Push(round.payout);
        QStringList covered;
        for (int frame = 0; frame < 12; ++frame) {
            for (const LayoutFinding& finding : InspectLayout(*this, false)) {
                const QString what = finding.Line.section(" is ", 0, 0);
                if (finding.Kind == LayoutFinding::Rule::Covered &&
                    (what.contains("/winAmount") || what.contains("/betResult")))
                    covered << finding.Line;
            }
            Step();
        }
        ASSERT_TRUE(IsShown(QString("seat%1/winAmount").arg(round.losers.front())));
        covered.removeDuplicates();
        EXPECT_EQ(covered.join(u'\n').toStdString(), "");
    }
}

/// A lost bet's chips leave for the banker as the loss shows, and a won bet's for its winner as the win does, and
/// start on their way at the next frame: in the frame that shows the result, its status or the winner's ribbon and
/// the amount stand as one block over the whole pile, so that no chip shows under them or peeks out between or round
/// them, whether the pile is one chip or three full stacks. The status stays solid under the result's tag, the
/// winner's ribbon or the loser's, which stands one gap over the amount and says the status's word in its place.
TEST_F(BankerWire, AResultHidesItsPileWholeUntilTheChipsLeave) {
    for (const GameType game : {GameType::DominoDealer, GameType::ThreeCardPokerDealer}) {
        for (const bool wins : {false, true}) {
            for (const std::uint32_t bet : {2'000U, 1'234'500U}) {
                SCOPED_TRACE(QString("game %1, %2 %3")
                                 .arg(static_cast<int>(game))
                                 .arg(wins ? "won" : "lost")
                                 .arg(bet)
                                 .toStdString());
                Join(true, game);
                OpenBetting();
                // The player's own seat at the bottom, and one in a row of the others.
                const std::vector<int> seats{3, 5};
                for (const int seat : seats)
                    Push(16, Dec(static_cast<std::uint32_t>(seat)) + Dec(bet));
                Pass(2s);
                Push(14, Int(1'000));
                // SHOW_WINNER_ALL or SHOW_LOSER_ALL, then the banker's result; winners are paid at the next frame.
                for (const int seat : seats)
                    Push(wins ? 20 : 21, Int(seat) + Dec(bet) + Dec(40'000));
                Push(23, Int(0) + Dec(2 * bet) + Dec(900'000 - 2 * bet));
                if (wins)
                    Step();
                std::vector<QRectF> results;
                std::vector<Node> chips;
                for (const int seat : seats) {
                    const QString path = QString("seat%1/").arg(seat);
                    ASSERT_TRUE(IsShown(path + "winAmount"));
                    const QRectF amount = OnScreen(Find(path + "winAmount"));
                    results.push_back(amount);
                    ASSERT_TRUE(IsShown(path + "betResult"));
                    const Node status = Find(path + "betResult");
                    // The status stays solid under the result's tag, which says its word for it, one gap over the
                    // amount.
                    EXPECT_EQ(status.Get("color").value<QColor>().alpha(), 255) << "the status is solid";
                    results.push_back(OnScreen(status));
                    const QString tag = path + (wins ? "winnerSign" : "lossSign");
                    ASSERT_TRUE(IsShown(tag));
                    const QRectF ribbon = OnScreen(Find(tag));
                    // The band: x -160 to 160 and y -40 to 26 of the art's 400 x 84.
                    results.push_back(ribbon.adjusted(ribbon.width() * 0.1, ribbon.height() * 2 / 84,
                                                      -ribbon.width() * 0.1, -ribbon.height() * 16 / 84));
                    const double scale = amount.height() / Find(path + "winAmount").Item()->height();
                    EXPECT_NEAR(amount.top() - ribbon.bottom(), 2 * scale, 0.5) << "seat " << seat;
                    EXPECT_FALSE(CanBeSeen(*Find(path + "betResult/text").Item())) << "seat " << seat;
                    if (wins) {
                        const std::vector<Node> own = Find(QString("purse%1").arg(seat)).Children();
                        chips.insert(chips.end(), own.begin(), own.end());
                    }
                }
                if (!wins)
                    chips = Find("purse0").Children();
                ASSERT_GE(chips.size(), 2U);
                for (const Node& chip : chips) {
                    // Points over the chip's round face, its rim included: how many lie under neither the status, the
                    // ribbon's band nor the amount.
                    const QRectF face = OnScreen(chip);
                    int showing = 0;
                    for (int row = 0; row <= 8; ++row) {
                        for (int column = 0; column <= 8; ++column) {
                            const QPointF point(face.left() + face.width() * column / 8,
                                                face.top() + face.height() * row / 8);
                            if (QLineF(point, face.center()).length() > face.width() / 2 * 0.97)
                                continue;
                            showing +=
                                std::ranges::none_of(results, [&](const QRectF& box) { return box.contains(point); });
                        }
                    }
                    EXPECT_EQ(showing, 0) << "a chip at " << face.x() << ", " << face.y();
                }
            }
        }
    }
}

/// At every moment of a round, in the longest language and in two drawn in other letters, at the three sizes of
/// screen and at a full table, nothing covers a name, an amount, a tile, a card, a picture or a button that may be
/// pressed: while bets are taken, at the reveal and at the payout.
TEST_F(BankerWire, EveryMomentOfARoundLeavesWhatThePlayerNeedsUncovered) {
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        Localization::Instance().SetLanguage(language);
        const bool checksEnglish = language != Language::PT;
        for (const auto& [game, dealt] :
             {std::pair{GameType::DominoDealer, 2}, {GameType::CemeAdu, 2}, {GameType::ThreeCardPokerDealer, 3}}) {
            SCOPED_TRACE(static_cast<int>(game));
            const bool hasBanker = game != GameType::CemeAdu;
            Join(hasBanker, game);
            for (const int seat : {1, 2, 4, 6, 7})
                Push(1, SeatBytes(seat, 25'000'000, "Nguyễn Thị Minh Khai"));
            // RESET_HAND_ALL takes every banker's mark away, and the server names the banker again after it.
            Push(10);
            if (hasBanker)
                Push(44, Int(0));
            DealEveryHand(dealt);
            OpenBetting();
            Tap("chipHolder/chip0");
            for (int seat = 1; seat < 8; ++seat)
                Push(16, Dec(static_cast<std::uint32_t>(seat)) + Dec(9'000));
            Pass(1s);
            EXPECT_EQ(LayoutFaults(*this, checksEnglish, {"Table 3"}), "") << "while bets are taken";

            Push(14, Int(1'000));
            // As the table ends the peek: CARDHOLD_COUNTDOWN_END and SHOW_CARD, which takes the own-card controls away.
            Push(51);
            Push(17);
            RevealEveryHand(game);
            Pass(0.5s);
            EXPECT_EQ(LayoutFaults(*this, checksEnglish, {"Table 3"}), "") << "at the reveal";

            for (int seat = 1; seat < 8; ++seat)
                Push(seat % 2 == 0 ? 20 : 21, Int(seat) + Dec(9'000) + Dec(24'991'000));
            if (hasBanker)
                Push(23, Int(0) + Dec(9'000) + Dec(909'000));
            Pass(0.2s);
            EXPECT_EQ(LayoutFaults(*this, checksEnglish, {"Table 3"}), "") << "as the losers pay";
            Pass(1.2s);
            EXPECT_EQ(LayoutFaults(*this, checksEnglish, {"Table 3"}), "") << "as the winners are paid";
            EXPECT_EQ(IsShown("seat0/dealerMark"), hasBanker) << "the banker wears its crown to the end";
            Screenshot(QString("%1/payout-%2")
                           .arg(game == GameType::DominoDealer ? "dominodealer"
                                : game == GameType::CemeAdu    ? "ceme-adu"
                                                               : "threecard",
                                LanguageCode(language)));
            Resize({1280, 720});
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// The own hand lies once, at the bottom under its blocks; when the table reveals the player's seat, the blocks go, so
/// that the player sees the own tiles or cards face up where every other seat's are shown.
TEST_F(BankerWire, TheOwnHandIsUncoveredWhenTheSeatIsRevealed) {
    // A viewer holds no hand: whatever reaches its holder, it has no peek to lift, and seat 0's reveal lies at seat 0.
    const struct {
        GameType game;
        bool sits;
        QByteArray reveal;
    } cases[] = {{GameType::DominoDealer, true, Int(3) + Int(17) + Int(1) + Int(2)},
                 {GameType::ThreeCardPokerDealer, true, Int(3) + Int(1) + Int(2) + Int(3)},
                 {GameType::DominoDealer, false, Int(0) + Int(17) + Int(1) + Int(2)},
                 {GameType::ThreeCardPokerDealer, false, Int(0) + Int(1) + Int(2) + Int(3)}};
    for (const auto& [game, sits, reveal] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(game) << (sits ? " seated" : " viewing"));
        Join(true, game, sits);
        const int dealt = game == GameType::DominoDealer ? 2 : 3;
        for (int card = 0; card < dealt; ++card)
            Push(12, Int(card + 1));
        Push(49);
        Step();
        ASSERT_EQ(IsShown("cardBlockLeft"), sits);
        // Another seat's reveal leaves the own hand covered.
        Push(18, Int(5) + reveal.mid(4));
        Step();
        EXPECT_EQ(IsShown("cardBlockLeft"), sits);
        Push(18, reveal);
        Step();
        EXPECT_FALSE(IsShown("cardBlockLeft"));
        EXPECT_FALSE(IsShown("cardBlockRight"));
        // At Three Card Poker the player's revealed cards lie at the own seat, as every seat's, and not at the bottom.
        const bool atSeat = !sits || game == GameType::ThreeCardPokerDealer;
        EXPECT_EQ(IsShown(sits ? "seat3/shown0" : "seat0/shown0"), atSeat) << "the hand lies once";
        EXPECT_EQ(IsShown("playerCardHolder"), !atSeat) << "the hand lies once";
        ASSERT_EQ(Find("playerCardHolder").Children().size(), static_cast<std::size_t>(dealt));
        for (const Node& own : Find("playerCardHolder").Children())
            EXPECT_GT(own.Get("opacity").toDouble(), 0.99);
    }
}

/// The table's notices and effects, each from its message, with its text, for its time on the stepped clock.
TEST_F(BankerWire, NoticesAndEffectsShowTheirTextsForTheirTimes) {
    struct Moment {
        Seconds at;
        bool shown;
    };
    const struct {
        const char* what;
        GameType game;
        std::int16_t op;
        QByteArray bytes;
        QString widget;
        QString text;
        QString expected;
        std::vector<Moment> moments;
    } cases[] = {
        {"no banker at Domino Dealer",
         GameType::DominoDealer,
         56,
         {},
         "noDealer",
         "noDealer/text",
         Tr("^no_fund_dealer"),
         {{0s, true}, {30s, true}}},
        {"no banker at Ceme", GameType::Ceme, 56, {}, "noDealer", "noDealer/text", Tr("^no_dealer"), {{0s, true}}},
        {"the banker's seat offered",
         GameType::DominoDealer,
         60,
         {},
         "dealerOffer",
         {},
         {},
         {{0s, true}, {4.9s, true}, {5.1s, false}}},
        {"six gods",
         GameType::DominoDealer,
         22,
         Int(1),
         "prizeEffect0",
         {},
         {},
         {{0s, true}, {4.9s, true}, {5.1s, false}}},
        {"pure big",
         GameType::DominoDealer,
         22,
         Int(3),
         "prizeEffect2",
         {},
         {},
         {{0s, true}, {2.7s, true}, {2.9s, false}}},
        {"no such prize", GameType::DominoDealer, 22, Int(5), "prizeEffect0", {}, {}, {{0s, false}}},
        {"a straight flush's bonus",
         GameType::ThreeCardPokerDealer,
         22,
         Int(6),
         "bonusHand",
         "bonusHand/jpImage",
         {},
         {{0s, true}, {2.9s, true}, {3.1s, false}}},
        {"the free jackpot",
         GameType::DominoDealer,
         77,
         Dec(1'234'567),
         "freeJackpot/text",
         "freeJackpot/text",
         "1,234,567",
         {{0s, true}}},
        // A loss's amount goes after 1.5 s and its status after 2.5 s, as the shared result label and the bubble
        // have it: in between the status stands alone, its amount whole until then.
        {"a loss's amount",
         GameType::CemeAdu,
         21,
         Int(3) + Dec(3'000) + Dec(47'000),
         "seat3/winAmount",
         "seat3/winAmount",
         "- 3,000",
         {{0s, true}, {1.4s, true}, {1.6s, false}}},
        {"a loss's status",
         GameType::CemeAdu,
         21,
         Int(3) + Dec(3'000) + Dec(47'000),
         "seat3/betResult",
         "seat3/betResult/text",
         Tr("^lose"),
         {{0s, true}, {1.6s, true}, {2.4s, true}, {2.6s, false}}},
        {"the bonus bought",
         GameType::DominoDealer,
         54,
         Dec(48'000) + Dec(2'000),
         "jackpotFeedBack",
         "jackpotFeedBack",
         Tr("^bonus_purchased", {"2,000.00"}),
         {{0s, true}, {60s, true}}},
    };
    for (const auto& [what, game, op, bytes, widget, text, expected, moments] : cases) {
        SCOPED_TRACE(what);
        Join(true, game);
        Push(op, bytes);
        Step();
        Timeline timeline(*this);
        for (const Moment& moment : moments) {
            timeline.PassTo(moment.at);
            SCOPED_TRACE(moment.at.count());
            EXPECT_EQ(IsShown(widget), moment.shown);
        }
        if (!expected.isEmpty()) {
            EXPECT_EQ(Text(text), expected);
        }
        if (op == 22 && game == GameType::ThreeCardPokerDealer) {
            EXPECT_EQ(Find(text).Get("name").toString(), "threecard/straight_flush");
        }
    }
    // The round's end takes the notice of the bonus away; the banker's return takes the table's notice away.
    Push(24);
    Push(57);
    Step();
    EXPECT_FALSE(IsShown("jackpotFeedBack"));
    EXPECT_FALSE(IsShown("noDealer"));
}

/// With every seat's bet down and every hand dealt, at both kinds of table, no bet's chips or amount lie on a seat's
/// tiles or cards.
TEST_F(BankerWire, NoBetLiesOnTheTiles) {
    const auto betOf = [this](int seat) {
        const QString chips = QString("seat%1/chips/").arg(seat);
        std::vector<QRectF> bet;
        for (const Node& chip : Find(chips + "stack").Children())
            bet.push_back(OnScreen(chip));
        const QQuickItem& amount = *Find(chips + "amountText").Item();
        bet.push_back(amount.mapRectToScene(amount.boundingRect()));
        return bet;
    };
    const auto meet = [](const std::vector<QRectF>& some, const QRectF& other) {
        return std::ranges::any_of(some, [&other](const QRectF& part) { return part.intersects(other); });
    };
    for (const auto& [game, dealt] : {std::pair{GameType::DominoDealer, 2}, {GameType::ThreeCardPokerDealer, 3}}) {
        for (const std::uint32_t stake : {49'000U, 1'234'500U}) {
            SCOPED_TRACE(QString("%1 %2").arg(static_cast<int>(game)).arg(stake).toStdString());
            Join(true, game);
            for (const int seat : {1, 2, 4, 6, 7})
                Push(1, SeatBytes(seat, 40'000, "Nguyễn Thị Minh Khai"));
            OpenBetting();
            for (int seat = 1; seat < 8; ++seat)
                Push(16, Dec(static_cast<std::uint32_t>(seat)) + Dec(stake));
            Pass(3s);
            for (int seat = 0; seat < 8; ++seat)
                Push(34, Dec(static_cast<std::uint32_t>(seat)) + Dec(static_cast<std::uint32_t>(dealt)));
            Pass(2s);
            for (int seat = 1; seat < 8; ++seat) {
                const std::vector<QRectF> bet = betOf(seat);
                ASSERT_GT(bet.size(), 1U) << seat;
                for (int other = 0; other < 8; ++other) {
                    const Node cards = Find(QString("seat%1/cardHolder").arg(other));
                    EXPECT_FALSE(cards.IsShown() && meet(bet, OnScreen(cards)))
                        << "the bet of " << seat << " on the tiles of " << other;
                    // Each tile or card as it is drawn, which may reach past its holder.
                    for (const Node& card : cards.Children()) {
                        EXPECT_FALSE(card.IsShown() && meet(bet, OnScreen(card)))
                            << "the bet of " << seat << " on a tile of " << other;
                    }
                    if (other > seat) {
                        EXPECT_FALSE(
                            std::ranges::any_of(betOf(other), [&](const QRectF& part) { return meet(bet, part); }))
                            << "the bet of " << seat << " on the bet of " << other;
                    }
                }
            }
            Screenshot(
                QString(game == GameType::DominoDealer ? "dominodealer/bets-%1" : "threecard/bets-%1").arg(stake));
        }
    }
}

/// The player's own bet and result stand in the own row at the bottom, in the column between the picture and the own
/// hand, and those of the seat above it in that seat's row: each amount beside its own plate, and no card on one.
TEST_F(BankerWire, EachSeatsBetAndResultArePlainlyItsOwn) {
    const auto rows = [](const QRectF& one, const QRectF& other) {
        return one.top() < other.bottom() && other.top() < one.bottom();
    };
    for (const auto& [game, dealt] : {std::pair{GameType::DominoDealer, 2}, {GameType::ThreeCardPokerDealer, 3}}) {
        SCOPED_TRACE(static_cast<int>(game));
        Join(true, game);
        // The seat beside the player's, at the left edge.
        Push(1, SeatBytes(4, 40'000, "Elena"));
        OpenBetting();
        Push(16, Dec(3) + Dec(1'000));
        Push(16, Dec(4) + Dec(3'000));
        Pass(2s);
        for (int card = 0; card < dealt; ++card)
            Push(12, Int(card + 1));
        for (int seat = 0; seat < 8; ++seat)
            Push(34, Dec(static_cast<std::uint32_t>(seat)) + Dec(static_cast<std::uint32_t>(dealt)));
        Pass(2s);
        const QRectF plate = OnScreen(Find("seat3/profile"));
        const QRectF hand = OnScreen(Find("cardBlockLeft")).united(OnScreen(Find("cardBlockRight")));
        const QRectF ownBet = OnScreen(Find("seat3/chips/amountText"));
        const QRectF besideBet = OnScreen(Find("seat4/chips/amountText"));
        ASSERT_TRUE(IsShown("seat3/chips/amountText") && IsShown("seat4/chips/amountText"));
        const QRectF besidePlate = OnScreen(Find("seat4/profile"));
        EXPECT_GT(ownBet.left(), plate.right()) << "the own bet follows the own plate";
        EXPECT_LT(ownBet.right(), hand.left()) << "before the own hand";
        EXPECT_TRUE(rows(ownBet, plate) && !rows(ownBet, besidePlate)) << "in the own row alone";
        EXPECT_TRUE(rows(besideBet, besidePlate) && !rows(besideBet, plate)) << "and the other in its own";
        std::vector<Node> cards = Find("playerCardHolder").Children();
        for (int seat = 0; seat < 8; ++seat) {
            for (const Node& card : Find(QString("seat%1/cardHolder").arg(seat)).Children())
                cards.push_back(card);
        }
        for (const Node& card : cards) {
            EXPECT_FALSE(card.IsShown() && OnScreen(card).intersects(ownBet)) << "a card on the own bet";
            EXPECT_FALSE(card.IsShown() && OnScreen(card).intersects(besideBet)) << "a card on the bet beside it";
        }
        Push(21, Int(3) + Dec(1'000) + Dec(49'000));
        Push(21, Int(4) + Dec(3'000) + Dec(37'000));
        Push(23, Int(0) + Dec(4'000) + Dec(904'000));
        Pass(0.5s);
        const QRectF ownResult = OnScreen(Find("seat3/betResult"));
        const QRectF besideResult = OnScreen(Find("seat4/betResult"));
        ASSERT_TRUE(IsShown("seat3/betResult") && IsShown("seat4/betResult"));
        EXPECT_GT(ownResult.left(), plate.center().x()) << "the own result stands right of the picture";
        EXPECT_LE(ownResult.right(), hand.left()) << "before the own hand";
        EXPECT_TRUE(rows(ownResult, plate) && !rows(ownResult, besidePlate)) << "the own result in the own row alone";
        EXPECT_TRUE(rows(besideResult, besidePlate) && !rows(besideResult, plate)) << "and the other in its own";
        Screenshot(game == GameType::DominoDealer ? "dominodealer/own-row" : "threecard/own-row");
    }
}

/// A card or tile on its way from the dealer to its seat passes under no bet: every bet lies below the cards, in flight
/// and at rest.
TEST_F(BankerWire, NoBetIsDrawnOverACardInFlight) {
    for (const auto& [game, dealt] : {std::pair{GameType::DominoDealer, 2}, {GameType::ThreeCardPokerDealer, 3}}) {
        SCOPED_TRACE(static_cast<int>(game));
        Join(true, game);
        for (const int seat : {1, 2, 4, 6, 7})
            Push(1, SeatBytes(seat, 40'000, "Nguyễn Thị Minh Khai"));
        OpenBetting();
        for (int seat = 1; seat < 8; ++seat)
            Push(16, Dec(static_cast<std::uint32_t>(seat)) + Dec(1'234'500));
        Pass(3s);
        for (int card = 0; card < dealt; ++card) {
            for (int seat = 0; seat < 8; ++seat) {
                if (seat != 3)
                    Push(11, Int(seat));
            }
        }
        for (int frame = 0; frame < 40; ++frame) {
            Step();
            for (int seat = 1; seat < 8; ++seat) {
                const QString chips = QString("seat%1/chips/").arg(seat);
                std::vector<QQuickItem*> bet{Find(chips + "amountText").Item()};
                for (const Node& chip : Find(chips + "stack").Children())
                    bet.push_back(chip.Item());
                for (int other = 0; other < 8; ++other) {
                    for (const Node& card : Find(QString("seat%1/cardHolder").arg(other)).Children()) {
                        for (QQuickItem* part : bet) {
                            if (card.IsShown() && part->isVisible() && OnScreen(card).intersects(CanvasRect(*part)) &&
                                DrawnOver(*part, *card.Item())) {
                                ADD_FAILURE()
                                    << "the bet of " << seat << " over a card of " << other << " at frame " << frame;
                            }
                        }
                    }
                }
            }
        }
    }
}

/// The bottom band's chip bar, even with six chips and the repeat toggle's room, keeps clear of the bonus, and the
/// felt's waiting notice 8 clear of the bet window's count, at both kinds of table and on both screens.
TEST_F(BankerWire, TheChipBarAndTheNoticeKeepClear) {
    for (const GameType game : {GameType::DominoDealer, GameType::ThreeCardPokerDealer}) {
        SCOPED_TRACE(static_cast<int>(game));
        Join(true, game, false);
        OpenBetting();
        // Sat down while a round runs: the player waits for the next one.
        QByteArray seat = SeatBytes(3, 50'000, "Ann");
        seat[seat.size() - 2] = 1;
        Push(3, seat);
        Push(1, SeatBytes(3, 50'000, "Ann"));
        Push(19);
        Step();
        // The most chips that a room shows (five, where its minimum bet is none of the listed ones), and one more,
        // the table told of them as code tells it of its room's.
        Find("chipHolder").Item()->parentItem()->setProperty("roomChips", 6);
        for (int chip = 0; chip < 6; ++chip) {
            QQuickItem& button = *Find(QString("chipHolder/chip%1").arg(chip)).Item();
            button.setVisible(true);
            if (chip >= 3)
                button.setProperty("text", "50,000");
        }
        Step();
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360)}) {
            Resize(screen);
            ASSERT_TRUE(IsShown("chipHolder") && IsShown("bonusButton") && IsShown("betTime"));
            ASSERT_TRUE(IsShown("waitNextRound"));
            const QRectF bar = OnScreen(Find("chipHolder"));
            const QRectF bonus = OnScreen(Find("bonusButton"));
            EXPECT_GE(bar.left() - bonus.right(), 8.0 * bar.height() / 84) << "the chip bar touches the bonus";
            // Apart, as much as a bubble keeps from the one facing it, so that they do not read as one.
            EXPECT_GE(Gap(OnScreen(Find("waitNextRound")), OnScreen(Find("betTime"))), 8.0 * bar.height() / 84)
                << "the notice at the count";
        }
        Screenshot(game == GameType::DominoDealer ? "dominodealer/waiting" : "threecard/waiting");
        Resize({1280, 720});
    }
}

/// With every seat taken and dealt, at both kinds of table and on both screens, no seat's tiles or cards cover another
/// seat, another seat's tiles or cards, or the player's own hand, and each hand's name ends on the felt, above the
/// rail under the bottom seats.
TEST_F(BankerWire, NoSeatsTilesCoverAnotherSeat) {
    for (const auto& [game, dealt] : {std::pair{GameType::DominoDealer, 2}, {GameType::ThreeCardPokerDealer, 3}}) {
        Join(true, game);
        for (const int seat : {1, 2, 4, 6, 7})
            Push(1, SeatBytes(seat, 40'000, "Nguyễn Thị Minh Khai"));
        for (int seat = 0; seat < 8; ++seat)
            Push(34, Dec(static_cast<std::uint32_t>(seat)) + Dec(static_cast<std::uint32_t>(dealt)));
        for (int card = 0; card < dealt; ++card)
            Push(12, Int(card + 1));
        // Every hand shown and named, and every result in.
        RevealEveryHand(game);
        for (int seat = 1; seat < 8; ++seat)
            Push(21, Int(seat) + Dec(2'000) + Dec(38'000));
        Push(23, Int(0) + Dec(14'000) + Dec(914'000));
        Step();
        const auto seatPart = [this](int seat, const char* part) {
            return Find(QString("seat%1/%2").arg(seat).arg(part));
        };
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360)}) {
            Resize(screen);
            // The own hand at the bottom, where it lies there.
            const QRectF own = IsShown("playerCardHolder")
                                   ? OnScreen(Find("cardBlockLeft")).united(OnScreen(Find("cardBlockRight")))
                                   : QRectF();
            double lowestPlate = 0;
            for (int seat = 0; seat < 8; ++seat)
                lowestPlate = std::max(lowestPlate, OnScreen(seatPart(seat, "profile")).bottom());
            for (int seat = 0; seat < 8; ++seat) {
                ASSERT_EQ(seatPart(seat, "cardHolder").Children().size(), static_cast<std::size_t>(dealt)) << seat;
                // The player's own seat leaves its place for tiles empty while the own hand lies at the bottom.
                if (!seatPart(seat, "cardHolder").IsShown())
                    continue;
                const QRectF cards = OnScreen(seatPart(seat, "cardHolder"));
                EXPECT_FALSE(cards.intersects(own)) << seat;
                const Node hint = seatPart(seat, "handRank");
                if (hint.IsShown()) {
                    // Where its lines are drawn in its box: from the top, or up from the bottom.
                    const QRectF box = OnScreen(hint);
                    const double lines = hint.Get("contentHeight").toDouble() * box.height() / hint.Item()->height();
                    const bool fromBottom = hint.Get("verticalAlignment").toInt() == Qt::AlignBottom;
                    EXPECT_LE(fromBottom ? box.bottom() : box.top() + lines, lowestPlate)
                        << "the name of the hand of " << seat << " runs onto the rail";
                    for (int other = 0; other < 8; ++other) {
                        EXPECT_FALSE(other != seat && OnScreen(hint).intersects(OnScreen(seatPart(other, "profile"))))
                            << "the hand of " << seat << " over " << other;
                    }
                }
                for (int other = 0; other < 8; ++other) {
                    if (other == seat)
                        continue;
                    EXPECT_FALSE(cards.intersects(OnScreen(seatPart(other, "profile")))) << seat << " over " << other;
                    EXPECT_FALSE(seatPart(other, "cardHolder").IsShown() &&
                                 cards.intersects(OnScreen(seatPart(other, "cardHolder"))))
                        << seat << " over " << other;
                }
            }
        }
        Screenshot(game == GameType::DominoDealer ? "dominodealer/full" : "threecard/full");
        Resize({1280, 720});
    }
}

/// What a seat's things draw on the canvas: a text its lines, where its box is wider or taller than they are.
QRectF Drawn(QQuickItem& item) {
    const QRectF box = CanvasRect(item);
    const QVariant contentWidth = item.property("contentWidth");
    if (!contentWidth.isValid() || item.width() <= 0)
        return box;
    const double scale = box.width() / item.width();
    const double width = std::min(box.width(), contentWidth.toDouble() * scale);
    const double height = std::min(box.height(), item.property("contentHeight").toDouble() * scale);
    const int alignment = item.property("verticalAlignment").toInt();
    const double top = alignment == Qt::AlignBottom    ? box.bottom() - height
                       : alignment == Qt::AlignVCenter ? box.center().y() - height / 2
                                                       : box.top();
    return {box.center().x() - width / 2, top, width, height};
}

/// Each shown thing of one seat, by name: its cards or tiles, its bet's chips and amount, its result, its winner's
/// ribbon, its hand's points or name and its marks; for the seat whose hand lies at the bottom, that hand too.
std::vector<std::pair<QString, QRectF>> ThingsOf(QQuickItem& seat, QQuickItem& ownHand) {
    static const QStringList things{"cardHolder", "stack",   "amountText", "betResult",  "winAmount",
                                    "handRank",   "point01", "point02",    "winnerSign", "dealerMark",
                                    "mark0",      "mark1",   "mark2",      "mark3",      "mark4"};
    std::vector<std::pair<QString, QRectF>> found;
    const auto add = [&found](const QString& name, QQuickItem& item) {
        if (CanBeSeen(item) && item.width() > 0 && item.height() > 0)
            found.emplace_back(name, Drawn(item));
    };
    for (QQuickItem* item : Descendants(seat)) {
        const QString name = item->objectName();
        if (!things.contains(name))
            continue;
        if (name == "cardHolder" || name == "stack") {
            for (QQuickItem* part : item->childItems())
                add(name + "[]", *part);
        } else {
            add(name, *item);
        }
    }
    if (seat.property("handAtBottom").toBool()) {
        for (QQuickItem* item : Descendants(ownHand)) {
            if (item->objectName().startsWith("cardBlock") || item->parentItem()->objectName() == "playerCardHolder")
                add("ownHand/" + item->objectName(), *item);
        }
    }
    return found;
}

/// A seat's row on the canvas: its plate and every thing of its own but the hand at the bottom and what stands over it.
QRectF RowOf(QQuickItem& seat, QQuickItem& ownHand) {
    const bool handAtBottom = seat.property("handAtBottom").toBool();
    QRectF row = CanvasRect(seat);
    for (const auto& [name, box] : ThingsOf(seat, ownHand)) {
        const bool overTheHand = handAtBottom && (name == "handRank" || name.startsWith("point"));
        if (!name.startsWith("ownHand/") && !overTheHand)
            row = row.united(box);
    }
    return row;
}

/// With all eight seats taken, at both kinds of banker table, in three languages: while the bets lie, at the reveal
/// and at the result, every seat's plate, tiles or cards, bet, hand's name and result stand in one row that keeps 12
/// from every other seat's, between the top bar and the bottom band; each seat's status and won amount stand in the
/// one place of every seat, the same from its plate, mirrored on the right; a winner wears the gold ribbon, and no
/// seat the old glow; the player's own bet lies on none of the own tiles or cards; and each hand's name keeps 6 from
/// its seat's status, ribbon and amount, at every shape of screen.
TEST_F(BankerWire, EverySeatsThingsStandInItsOwnRow) {
    // How far a hand's name keeps from its seat's result, on the canvas: at a phone's size, where the pills are drawn
    // a little taller, too.
    constexpr double ResultClear = 6;
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        Localization::Instance().SetLanguage(language);
        for (const auto& [game, dealt] : {std::pair{GameType::DominoDealer, 2}, {GameType::ThreeCardPokerDealer, 3}}) {
            SCOPED_TRACE(testing::Message() << LanguageCode(language).toStdString() << " " << static_cast<int>(game));
            JoinAFullTable(game);
            QQuickItem& ownHand = *Find("cardBlockLeft").Item()->parentItem();
            const QRectF bar = OnScreen(Find("topBar"));
            const QRectF band = OnScreen(Find("bottomBand"));
            const auto check = [&](const char* moment) {
                SCOPED_TRACE(moment);
                std::vector<std::pair<QString, QRectF>> rows;
                QStringList faults;
                std::map<QString, QPointF> resultPlaces;
                for (int seat = 0; seat < 8; ++seat) {
                    QQuickItem& holder = *Find(QString("seat%1").arg(seat)).Item();
                    const QString name = holder.objectName();
                    const QRectF row = RowOf(holder, ownHand);
                    rows.emplace_back(name, row);
                    if (row.top() < bar.bottom() + 8 || row.bottom() > band.top())
                        faults << name + "'s row reaches into the top bar or the bottom band";
                    // The status's and the amount's middles from the plate's, towards the felt's middle, alike at
                    // every other seat: the own seat's column stands by its plate, where its tiles or cards would.
                    const QRectF plate = CanvasRect(holder);
                    const double inward = plate.center().x() < CanvasRect(*holder.parentItem()).center().x() ? 1 : -1;
                    for (const char* part : {"betResult", "winAmount"}) {
                        if (holder.property("highlighted").toBool())
                            break;
                        QQuickItem& item = *Find(name + "/" + part).Item();
                        if (!CanBeSeen(item))
                            continue;
                        const QPointF place((CanvasRect(item).center().x() - plate.center().x()) * inward,
                                            CanvasRect(item).top() - plate.top());
                        const auto [first, isFirst] = resultPlaces.emplace(part, place);
                        if (!isFirst && QLineF(place, first->second).length() > 1.5)
                            faults << QString("%1/%2 stands elsewhere from its plate than the others").arg(name, part);
                    }
                    QQuickItem& sign = *Find(name + "/winnerSign").Item();
                    const bool ribbon = std::ranges::any_of(Descendants(sign), [](const QQuickItem* part) {
                        return CanBeSeen(*part) && part->property("name").toString() == "effects/ribbon";
                    });
                    if (CanBeSeen(sign) && !ribbon)
                        faults << name + "'s winner wears no ribbon";
                    // The ribbon says the win in its own letters, and the status bubble's do not show under them.
                    if (CanBeSeen(sign) && (Text(name + "/winnerSign/winnerText") != Tr("^winner") ||
                                            CanBeSeen(*Find(name + "/betResult/text").Item())))
                        faults << name + "'s ribbon does not say the win alone";
                    for (const QQuickItem* part : Descendants(holder)) {
                        if (CanBeSeen(*part) && part->property("name").toString() == "effects/glow")
                            faults << name + " glows";
                    }
                    // Nothing of the seat's own lies on its tiles or cards.
                    const auto things = ThingsOf(holder, ownHand);
                    for (const auto& [card, cardBox] : things) {
                        for (const auto& [what, box] : things) {
                            if (card == "cardHolder[]" && what != card && !what.startsWith("ownHand/") &&
                                cardBox.intersects(box))
                                faults << QString("%1/%2 on its own cards").arg(name, what);
                        }
                    }
                    if (holder.property("handAtBottom").toBool()) {
                        for (QQuickItem* chip : Find(name + "/chips/stack").Item()->childItems()) {
                            for (const auto& [what, box] : ThingsOf(holder, ownHand)) {
                                if (what.startsWith("ownHand/") && CanBeSeen(*chip) &&
                                    CanvasRect(*chip).intersects(box))
                                    faults << "the own bet lies on " + what;
                            }
                        }
                    }
                }
                faults.removeDuplicates();
                EXPECT_EQ(faults.join(u'\n').toStdString(), "");
                EXPECT_EQ(NeighboursTooNear(rows, 12), "");
            };
            // Each hand's name, which may reach under the column of its seat's result, keeps clear of the status,
            // the ribbon and the amount there, so that the name and the result read as two things, at every size.
            const auto namesClear = [&] {
                for (const QSize screen : {QSize(800, 360), QSize(1024, 768), QSize(1280, 720)}) {
                    Resize(screen);
                    const double scale = OnScreen(Find("seat0")).width() / CanvasRect(*Find("seat0").Item()).width();
                    QStringList near;
                    for (int seat = 0; seat < 8; ++seat) {
                        QQuickItem& holder = *Find(QString("seat%1").arg(seat)).Item();
                        const auto things = ThingsOf(holder, ownHand);
                        for (const auto& [rank, rankBox] : things) {
                            for (const auto& [what, box] : things) {
                                const bool result = what == "betResult" || what == "winAmount" || what == "winnerSign";
                                if (rank == "handRank" && result && Gap(rankBox, box) < ResultClear * scale)
                                    near << QString("seat%1/handRank %2 from its %3")
                                                .arg(seat)
                                                .arg(Gap(rankBox, box) / scale, 0, 'f', 1)
                                                .arg(what);
                            }
                        }
                    }
                    EXPECT_EQ(near.join(u'\n').toStdString(), "") << screen.width();
                }
            };
            OpenBetting();
            Tap("chipHolder/chip0");
            for (int seat = 1; seat < 8; ++seat)
                Push(16, Dec(static_cast<std::uint32_t>(seat)) + Dec(seat == 3 ? 1'000 : 1'234'500));
            DealEveryHand(dealt);
            Pass(3s);
            check("the bets");
            RevealEveryHand(game);
            Pass(0.5s);
            check("the reveal");
            for (int seat = 1; seat < 8; ++seat)
                Push(seat % 2 == 0 ? 20 : 21, Int(seat) + Dec(200'000) + Dec(24'991'000));
            Push(23, Int(0) + Dec(9'000) + Dec(909'000));
            Pass(0.5s);
            check("the result");
            namesClear();
            Pass(1.2s);
            check("the payout");
            namesClear();
            Screenshot(QString("%1/rows-%2")
                           .arg(game == GameType::DominoDealer ? "dominodealer" : "threecard", LanguageCode(language)));
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// How far apart two boxes stand: 0 where they meet.
double Apart(const QRectF& one, const QRectF& other) {
    const double across = std::max({0.0, one.left() - other.right(), other.left() - one.right()});
    const double down = std::max({0.0, one.top() - other.bottom(), other.top() - one.bottom()});
    return std::hypot(across, down);
}

/// With all eight seats taken and every hand shown, at both kinds of banker table, in three languages and at each
/// shape of screen: each total and each hand's name, the own hand's over it at the bottom among them, stands nearer
/// its own tiles or cards than any other seat's by a clear margin, so that none reads as the hand of the row above or
/// below, and no name of the row above stands just over the own hand as if it were its name; each hand's name is
/// centred on its hand; and every other seat's hand lies by its own plate, clearly nearer it than any other plate.
TEST_F(BankerWire, EachTotalAndHandsNameReadsAsItsOwnHands) {
    constexpr double Margin = 12;
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        Localization::Instance().SetLanguage(language);
        for (const auto& [game, dealt] : {std::pair{GameType::DominoDealer, 2}, {GameType::ThreeCardPokerDealer, 3}}) {
            SCOPED_TRACE(testing::Message() << LanguageCode(language).toStdString() << " " << static_cast<int>(game));
            JoinAFullTable(game);
            DealEveryHand(dealt);
            Pass(2s);
            RevealEveryHand(game);
            Pass(0.5s);
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                Resize(screen);
                // Each seat's cards, by seat: the own hand's for the seat whose hand lies at the bottom.
                std::map<int, std::vector<QRectF>> hands;
                std::vector<std::pair<int, QString>> labels;
                for (int seat = 0; seat < 8; ++seat) {
                    QQuickItem& holder = *Find(QString("seat%1").arg(seat)).Item();
                    const bool atBottom = holder.property("handAtBottom").toBool();
                    for (const Node& card :
                         Find(atBottom ? QString("playerCardHolder") : QString("seat%1/cardHolder").arg(seat))
                             .Children()) {
                        if (card.IsShown())
                            hands[seat].push_back(CanvasRect(*card.Item()));
                    }
                    // A revealed hand dealt to no holder of the seat's, as the own one at the seat, shows face up.
                    for (int shown = 0; hands[seat].empty() && !atBottom && shown < 4; ++shown) {
                        const QString slot = QString("seat%1/shown%2").arg(seat).arg(shown);
                        if (IsShown(slot))
                            hands[seat].push_back(CanvasRect(*Find(slot).Item()));
                    }
                    for (const char* label : {"point01", "point02", "handRank"}) {
                        if (IsShown(QString("seat%1/%2").arg(seat).arg(label)))
                            labels.emplace_back(seat, QString("seat%1/%2").arg(seat).arg(label));
                    }
                }
                ASSERT_GE(labels.size(), 8U);
                QStringList faults;
                // In the canvas's own units, whatever the screen.
                const double unit = std::min(screen.width() / 1280.0, screen.height() / 720.0);
                for (const auto& [seat, label] : labels) {
                    const QRectF box = Drawn(*Find(label).Item());
                    double own = 1e9;
                    for (const QRectF& card : hands[seat])
                        own = std::min(own, Apart(box, card));
                    for (const auto& [other, cards] : hands) {
                        for (const QRectF& card : cards) {
                            if (other != seat && Apart(box, card) < own + Margin * unit) {
                                faults << QString("%1: %2 from its own hand, %3 from seat%4's")
                                              .arg(label)
                                              .arg(own / unit, 0, 'f', 0)
                                              .arg(Apart(box, card) / unit, 0, 'f', 0)
                                              .arg(other);
                                break;
                            }
                        }
                    }
                }
                // A hand's name stands centred on its own hand, or across all of it where it runs wider; over the
                // hand at the bottom, away from the name of the row above, it stands over all but the first card,
                // or where it is wider, ends at the hand's right end.
                for (const auto& [seat, label] : labels) {
                    if (!label.endsWith("handRank"))
                        continue;
                    const QRectF box = Drawn(*Find(label).Item());
                    QRectF hand;
                    for (const QRectF& card : hands[seat])
                        hand |= card;
                    if (Find(QString("seat%1").arg(seat)).Item()->property("handAtBottom").toBool()) {
                        double first = hand.width();
                        for (const QRectF& card : hands[seat])
                            first = std::min(first, card.right() - hand.left());
                        const bool clear = box.left() >= hand.left() + first - 1.5 * unit ||
                                           std::abs(box.right() - hand.right()) <= 1.5 * unit;
                        if (!clear || box.right() > hand.right() + 1.5 * unit)
                            faults << QString("%1 stands from %2 to %3 over its hand, not over all but the first card")
                                          .arg(label)
                                          .arg((box.left() - hand.left()) / unit, 0, 'f', 0)
                                          .arg((box.right() - hand.left()) / unit, 0, 'f', 0);
                        continue;
                    }
                    const bool across = box.left() <= hand.left() + unit && box.right() >= hand.right() - unit;
                    if (std::abs(box.center().x() - hand.center().x()) > 1.5 * unit && !across)
                        faults << QString("%1 stands %2 off its hand's middle")
                                      .arg(label)
                                      .arg((box.center().x() - hand.center().x()) / unit, 0, 'f', 0);
                }
                // Two seats' names or totals on one line stand clearly apart along it, so that each reads as its
                // own and not as one line with the other: the own hand's beside the name of the row above.
                for (const auto& [seat, label] : labels) {
                    const QRectF box = Drawn(*Find(label).Item());
                    for (const auto& [other, otherLabel] : labels) {
                        const QRectF otherBox = Drawn(*Find(otherLabel).Item());
                        const bool oneLine = box.top() < otherBox.bottom() && otherBox.top() < box.bottom();
                        if (other > seat && oneLine && Apart(box, otherBox) < 40 * unit)
                            faults << QString("%1 stands %2 from %3 on one line")
                                          .arg(label)
                                          .arg(Apart(box, otherBox) / unit, 0, 'f', 0)
                                          .arg(otherLabel);
                    }
                }
                // Every other seat's hand lies by its own plate, and clearly nearer it than any other; the own one
                // laid open at the own seat, past its column, wears the own seat's gold frame instead.
                for (const auto& [seat, cards] : hands) {
                    if (Find(QString("seat%1").arg(seat)).Item()->property("handAtBottom").toBool() ||
                        IsShown(QString("seat%1/shownFrame").arg(seat)))
                        continue;
                    QRectF hand;
                    for (const QRectF& card : cards)
                        hand |= card;
                    const double own = Apart(hand, CanvasRect(*Find(QString("seat%1").arg(seat)).Item()));
                    if (own > 16 * unit)
                        faults << QString("seat%1's hand lies %2 from its plate").arg(seat).arg(own / unit, 0, 'f', 0);
                    for (int other = 0; other < 8; ++other) {
                        const double apart = Apart(hand, CanvasRect(*Find(QString("seat%1").arg(other)).Item()));
                        if (other != seat && apart < own + 8 * unit)
                            faults << QString("seat%1's hand lies %2 from seat%3's plate, %4 from its own")
                                          .arg(seat)
                                          .arg(apart / unit, 0, 'f', 0)
                                          .arg(other)
                                          .arg(own / unit, 0, 'f', 0);
                    }
                }
                faults.removeDuplicates();
                EXPECT_EQ(faults.join(u'\n').toStdString(), "") << screen.width() << "x" << screen.height();
            }
            Resize({1280, 720});
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// At both kinds of banker table, seated and viewing, while the bets are down, once the hands are dealt and at the
/// result, the hand at the bottom, with its peek blocks, meets no other seat's plate, tiles or cards, bet, result or
/// marks. A viewer holds no hand, and nothing lies at its bottom.
TEST_F(BankerWire, TheHandAtTheBottomCoversNoOtherSeat) {
    for (const auto& [game, dealt] : {std::pair{GameType::DominoDealer, 2}, {GameType::ThreeCardPokerDealer, 3}}) {
        for (const bool sits : {true, false}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(game) << (sits ? " seated" : " viewing"));
            Join(true, game, sits);
            for (const int seat : {1, 2, 3, 4, 6, 7}) {
                if (seat != 3 || !sits)
                    Push(1, SeatBytes(seat, 40'000, "Nguyễn Thị Minh Khai"));
            }
            const auto check = [&](const char* moment) {
                SCOPED_TRACE(moment);
                QQuickItem& ownHand = *Find("cardBlockLeft").Item()->parentItem();
                QStringList faults;
                int handSeats = 0;
                for (int seat = 0; seat < 8; ++seat) {
                    QQuickItem& holder = *Find(QString("seat%1").arg(seat)).Item();
                    if (!holder.property("handAtBottom").toBool())
                        continue;
                    ++handSeats;
                    for (int other = 0; other < 8; ++other) {
                        if (other == seat)
                            continue;
                        QQuickItem& otherSeat = *Find(QString("seat%1").arg(other)).Item();
                        auto otherThings = ThingsOf(otherSeat, ownHand);
                        if (CanBeSeen(otherSeat))
                            otherThings.emplace_back("plate", PlateOf(otherSeat));
                        for (const auto& [name, box] : ThingsOf(holder, ownHand)) {
                            for (const auto& [otherName, otherBox] : otherThings) {
                                if (name.startsWith("ownHand/") && box.intersects(otherBox))
                                    faults << QString("%1 on seat%2/%3").arg(name).arg(other).arg(otherName);
                            }
                        }
                    }
                }
                // At Three Card Poker the revealed own hand lies at the own seat at the result.
                const bool atSeat =
                    sits && game == GameType::ThreeCardPokerDealer && moment == std::string_view("the result");
                EXPECT_EQ(handSeats, moment == std::string_view("the bets") || atSeat || !sits ? 0 : 1);
                faults.removeDuplicates();
                EXPECT_EQ(faults.join(u'\n').toStdString(), "");
            };
            OpenBetting();
            for (int seat = 1; seat < 8; ++seat)
                Push(16, Dec(static_cast<std::uint32_t>(seat)) + Dec(1'234'500));
            Pass(3s);
            check("the bets");
            for (int seat = 0; seat < 8; ++seat)
                Push(34, Dec(static_cast<std::uint32_t>(seat)) + Dec(static_cast<std::uint32_t>(dealt)));
            for (int card = 0; card < dealt; ++card)
                Push(12, Int(card + 1));
            Pass(2s);
            check("the deal");
            RevealEveryHand(game);
            for (const int seat : {1, 2, 5})
                Push(21, Int(seat) + Dec(2'000) + Dec(38'000));
            for (const int seat : {3, 4, 6, 7})
                Push(20, Int(seat) + Dec(2'000) + Dec(42'000));
            Push(23, Int(0) + Dec(14'000) + Dec(914'000));
            Pass(1.3s);
            check("the result");
            Screenshot(QString("%1/places-%2")
                           .arg(game == GameType::DominoDealer ? "dominodealer" : "threecard")
                           .arg(sits ? "seated" : "viewing"));
        }
    }
}

/// Whichever seat the table names the banker, at each banker table, with the player seated and as a viewer: its coin
/// stands in its one place beside that seat's picture, at its top right corner, through the bets, the deal, the reveal
/// and the result, over nothing and under nothing.
TEST_F(BankerWire, TheBankersCoinStandsInItsOnePlaceAtEverySeat) {
    for (const GameType game :
         {GameType::DominoDealer, GameType::Ceme, GameType::CemeAdu, GameType::ThreeCardPokerDealer}) {
        for (const bool sits : {true, false}) {
            for (int banker = 0; banker < 8; ++banker) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(game) << (sits ? " seated" : " viewing")
                                                << ", the banker at " << banker);
                JoinAFullTable(game, sits);
                Push(44, Int(banker));
                Step();
                QQuickItem& canvas = *GetStage().GetWindow().Canvas().Item();
                int shown = 0;
                const auto check = [&](const char* moment) {
                    EXPECT_EQ(
                        BankerMarkFaults(canvas, CanvasRect(*Find("topBar").Item()), shown).join(u'\n').toStdString(),
                        "")
                        << moment;
                };
                check("before the round");
                OpenBetting();
                for (int seat = 1; seat < 8; ++seat) {
                    if (seat != banker)
                        Push(16, Dec(static_cast<std::uint32_t>(seat)) + Dec(1'234'500));
                }
                DealEveryHand(game == GameType::ThreeCardPokerDealer ? 3 : 2, sits);
                Pass(3s);
                check("the bets");
                RevealEveryHand(game);
                Pass(0.5s);
                check("the reveal");
                for (int seat = 0; seat < 8; ++seat) {
                    if (seat != banker)
                        Push(seat % 2 == 0 ? 20 : 21, Int(seat) + Dec(200'000) + Dec(24'991'000));
                }
                Push(23, Int(banker) + Dec(9'000) + Dec(909'000));
                Pass(0.5s);
                check("the result");
                // Ceme's seat 0 is the banker's by the rules, and keeps its coin while the table names another.
                EXPECT_GE(shown, 4) << "a coin at every moment";
                EXPECT_TRUE(IsShown(QString("seat%1/dealerMark").arg(banker)));
            }
        }
    }
}

} // namespace
} // namespace Nimbra::Testing
