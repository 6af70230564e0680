// The test plays the server. Op codes are numbers and payloads literal bytes, written from the protocol's tables.

#include "engine/platform/Localization.h"
#include "framework/SceneNames.h"
#include "framework/gameclient/GameClientEntry.h"
#include "framework/packets/RoomPackets.h"
#include "framework/ui/Extensions.h"
#include "games/poker/Scenes.h"
#include "site/TableDriver.h"
#include "support/Bytes.h"
#include "support/ChromePlaces.h"
#include "support/ItemSearch.h"
#include "support/LayoutCheck.h"
#include "support/SeatPlaces.h"

#include <QColor>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace Nimbra::Poker {
namespace {

/// A kind of table, its seat count and the seat that the player takes there.
struct SeatedTable {
    GameType game;
    int seats;
    int own;
};

/// A decimal as the wire holds it: the low, middle and high words of the magnitude, then the scale in the flags.
std::string Money(std::uint64_t magnitude, int scale = 0) {
    return QString("%1 %2 00000000 %3")
        .arg(magnitude & 0xFFFF'FFFFU, 8, 16, QChar('0'))
        .arg(magnitude >> 32U, 8, 16, QChar('0'))
        .arg(scale << 16, 8, 16, QChar('0'))
        .toStdString();
}

QByteArray Bytes(const std::string& text) {
    return Testing::Hex(text);
}

/// A seat's record: 32-bit seat, name, chips and an empty picture address.
QByteArray SeatRecord(int seat, const std::string& name, std::uint64_t chips) {
    const QString head =
        QString("%1 %2 '").arg(static_cast<std::uint32_t>(seat), 8, 16, QChar('0')).arg(name.size(), 4, 16, QChar('0'));
    return Bytes(head.toStdString() + name + "' " + Money(chips) + " 0000");
}

QByteArray Int(std::int32_t value) {
    return Bytes(QString("%1").arg(static_cast<std::uint32_t>(value), 8, 16, QChar('0')).toStdString());
}

QRectF OnScreen(const Node& node) {
    const QQuickItem& item = *node.Item();
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

/// How much of `box`, on the screen, lies off the felt's `cloth` (as `Testing::ClothOf` draws it): 0 wholly on it.
double OffTheCloth(const QImage& cloth, const QRectF& box) {
    int off = 0;
    int all = 0;
    for (int y = static_cast<int>(std::ceil(box.top())); y < box.bottom(); y += 2) {
        for (int x = static_cast<int>(std::ceil(box.left())); x < box.right(); x += 2) {
            ++all;
            off += !cloth.rect().contains(x, y) || qAlpha(cloth.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return all == 0 ? 0 : static_cast<double>(off) / all;
}

/// What makes a status badge's look, but for its colour: its frame, its height, its corner and its letters' size.
std::string LookOf(const QQuickItem& badge) {
    const auto* pen = badge.property("border").value<QObject*>();
    double letters = 0;
    for (const QQuickItem* part : badge.childItems()) {
        if (part->property("fontSizeMode").isValid())
            letters = part->property("font").value<QFont>().pixelSize();
    }
    return QString("frame %1 %2, height %3, corner %4, letters %5")
        .arg(pen ? pen->property("width").toDouble() : 0)
        .arg(pen ? pen->property("color").value<QColor>().name(QColor::HexArgb) : "none")
        .arg(badge.height())
        .arg(badge.property("radius").toDouble())
        .arg(letters)
        .toStdString();
}

class PokerScript : public testing::Test, public Testing::ScriptedTableDriver {
protected:
    PokerScript() : ScriptedTableDriver(AddScenes) {}

    /// Joins each kind of poker table (Hold'em and Omaha for nine, the private table for five) in the three languages
    /// whose texts are longest or drawn in other fonts, and hands each to `each`; it stops at a fatal failure and
    /// leaves the language English.
    template <typename Each>
    void AtEveryKindOfTableInThreeLanguages(Each each) {
        for (const Language language : {Language::PT, Language::CN, Language::TH}) {
            SCOPED_TRACE(LanguageCode(language).toStdString());
            Localization::Instance().SetLanguage(language);
            for (const auto& [game, seats] :
                 {std::pair{GameType::Poker, 9}, {GameType::PrivatePoker, 5}, {GameType::OmahaPoker, 9}}) {
                SCOPED_TRACE(static_cast<int>(game));
                Join(Welcome(game, "global", static_cast<std::uint8_t>(seats)));
                each(language, game);
                if (HasFatalFailure())
                    break;
            }
            if (HasFatalFailure())
                break;
        }
        Localization::Instance().SetLanguage(Language::EN);
    }

    /// Deals a hand to every seat of a table for `seats` with the button at `dealer` (the player's own cards when
    /// `sits`), turns the board's first three and lets every seat raise to 25,000,000, so that every bet, status and
    /// card is out at once.
    void DealWithEveryBetOut(int seats, int dealer, bool sits) {
        const QString dealtIn = QString("01").repeated(seats) + QString("00").repeated(9 - seats);
        Push(6, Bytes(QString("00BC614E %1 01 02 %2").arg(dealer, 2, 16, QChar('0')).arg(dealtIn).toStdString()));
        Push(7, Bytes(sits ? "00 0000000000000000 0C 19 0B 0A" : "00 0000000000000000 FF FF FF FF"));
        Pass(1.1s);
        for (const int card : {2, 15, 28})
            Push(17, Int(card));
        for (int seat = 0; seat < seats; ++seat) {
            Push(12, Bytes(QString("%1 0000001E").arg(seat, 8, 16, QChar('0')).toStdString()));
            Push(7228, QString("GLRaise;%1").arg(seat));
            Push(19, Bytes(QString("%1").arg(seat, 2, 16, QChar('0')).toStdString() + Money(0) + Money(25'000'000)));
        }
        Push(13);
        Pass(2s);
        ASSERT_EQ(FindAllVisible("bet").size(), static_cast<std::size_t>(seats));
    }

    /// Buy-ins from 100,000 to 1,000,000, blinds of 5,000, a jackpot ticket of 5,000 and bonus bets of 5,000 to 50,000.
    static JoinedGameServerPacket Welcome(GameType game = GameType::Poker, const QString& agent = "global",
                                          std::uint8_t seats = 9) {
        JoinedGameServerPacket welcome;
        welcome.Name = "Tester";
        welcome.DatabaseUserId = 7;
        welcome.GameType = game;
        welcome.AgentName = agent;
        welcome.RoomName = "Lisboa";
        welcome.SeatCount = seats;
        welcome.PokerRoomRank = game == GameType::PrivatePoker ? PokerGame::RoomRank{} : PokerGame::RoomRank::Regular;
        welcome.RoomExtraProperties = {{"a", "100000"}, {"b", "1000000"}, {"c", "5000"},
                                       {"f", "5000"},   {"h", "5000"},    {"i", "50000"}};
        return welcome;
    }

    void Join(const JoinedGameServerPacket& welcome = Welcome(), std::uint64_t wallet = 5'000'000,
              const QString& scene = SceneNames::Poker) {
        Enter(scene, welcome);
        Push(7203, Bytes(Money(wallet)));
        Push(1000, SeatRecord(0, "Ann", 300'000));
        Push(1000, SeatRecord(4, "Bob", 400'000));
    }

    /// As one who was seated already, at seat 3.
    void JoinSeated(const JoinedGameServerPacket& welcome = Welcome(), std::uint64_t chips = 200'000,
                    const QString& scene = SceneNames::Poker) {
        Join(welcome, 5'000'000, scene);
        Push(1000, SeatRecord(3, "Tester", chips));
        Push(1001, Int(3));
        ForgetSent();
    }

    /// Ann deals, Bob and the player are in.
    void StartHand() {
        Push(6, Bytes("00BC614E 00 03 04  01 00 00 01 01 00 00 00 00"));
        Push(7, Bytes("00 0000000000000000 0C 19 FF FF"));
        Pass(1.1s);
    }

    /// A turn: already bet, the level to reach, the most that may be bet.
    void YourTurn(std::uint64_t already, std::uint64_t level, std::uint64_t most) {
        Push(12, Bytes("00000003 0000001E"));
        Push(11, Bytes(Money(already) + Money(level) + Money(most)));
    }

    /// A full table's showdown, the player at seat 3: the bets go to one pot of `pot` (the seats dealt in by
    /// `flags`), the board is dealt, each of `others` shows its cards and the server shows the player's own with
    /// them, and the player's pair wins the pot, told at rest.
    void ShowDown(const std::vector<int>& others, std::uint64_t pot, const std::string& flags) {
        Push(18, Bytes("00" + Money(0) + Money(pot) + Money(0) + flags));
        for (const int card : {2, 15, 28, 41, 7})
            Push(17, Int(card));
        for (const int seat : others)
            Push(10, Bytes(QString("%1 01 02 03 04").arg(seat, 2, 16, QChar('0')).toStdString()));
        Push(10, Bytes("03 0C 19 FF FF"));
        Push(22);
        Pass(1.5s);
        Push(23, Bytes("00 03 000000010100000000 01 0C 19 00 0D 1A"));
        Pass(2s);
    }

    /// The hands are shown: every other seat of `seats` shows its cards and, where the player sits (`own` from 0),
    /// the server shows the player's own pair with them.
    void ShowEveryHand(int seats, int own) {
        for (int seat = 0; seat < seats; ++seat) {
            if (seat != own)
                Push(10, Bytes(QString("%1 01 02 03 04").arg(seat, 2, 16, QChar('0')).toStdString()));
        }
        if (own >= 0)
            Push(10, Bytes(QString("%1 0C 19 0B 0A").arg(own, 2, 16, QChar('0')).toStdString()));
    }

    QStringList BetTexts() const {
        QStringList texts;
        for (const Node& bet : FindAllVisible("bet"))
            texts << bet.TryFind("amountText").Get("text").toString();
        texts.sort();
        return texts;
    }

    QByteArray SentBytes(std::int16_t opCode) const { return LastSent(opCode).AsBytes(); }

    /// The seats' names and money that a shown bet or pot lies over.
    std::string CoveredByChips() const {
        QQuickItem& root = *Find("table").Item();
        return (Testing::Covers(root, "bet", {"nameText", "moneyText"}) +
                Testing::Covers(root, "pot", {"nameText", "moneyText"}))
            .join(", ")
            .toStdString();
    }
};

TEST_F(PokerScript, AWholeHandInBytes) {
    Join();
    Tap("sitButton3");
    Tap("sitDownDialog/confirmButton");
    EXPECT_EQ(SentBytes(16), Bytes("00000003" + Money(100'000)));
    Push(7222, SeatRecord(3, "Tester", 100'000));
    Push(7224, Int(3));
    Push(7202, Bytes("00000003" + Money(100'000)));
    Push(7203, Bytes(Money(4'900'000)));
    EXPECT_FALSE(IsShown("sitButton5"));

    Push(7229, Int(5));
    StartHand();
    Push(19, Bytes("03" + Money(0) + Money(2'500)));
    Push(19, Bytes("04" + Money(0) + Money(5'000)));
    Pass(1s);
    EXPECT_EQ(BetTexts(), (QStringList{"2,500", "5,000"}));
    EXPECT_EQ(Text("gameId"), "Game #12345678");

    Tap("preCall");
    ForgetSent();
    YourTurn(2'500, 5'000, 100'000);
    EXPECT_EQ(SentOpCodes(), std::vector{3});
    EXPECT_EQ(SentBytes(3), QByteArray());
    Push(7228, "GLCall;3");
    Push(19, Bytes("03" + Money(2'500) + Money(5'000)));
    Push(7202, Bytes("00000003" + Money(95'000)));
    Push(13);
    Pass(1s);
    EXPECT_EQ(Text("seat3/moneyText"), "95,000");
    EXPECT_EQ(BetTexts(), (QStringList{"5,000", "5,000"}));

    Push(18, Bytes("00" + Money(0) + Money(10'000) + Money(5'000) + "00 00 00 01 01 00 00 00 00"));
    for (const char* card : {"00000000", "0000000D", "0000001A"})
        Push(17, Bytes(card));
    Pass(2s);
    EXPECT_EQ(Text("pot/amountText"), "10,000");
    EXPECT_FALSE(IsShown("bet"));
    EXPECT_TRUE(IsShown("board/card2"));

    ForgetSent();
    YourTurn(0, 0, 95'000);
    Tap("checkButton");
    EXPECT_EQ(SentOpCodes(), std::vector{1});
    Push(13);
    Push(12, Bytes("00000004 0000001E"));
    Push(19, Bytes("04" + Money(0) + Money(5'000)));
    YourTurn(0, 5'000, 95'000);
    Tap("sliderToggle");
    Tap("minButton");
    EXPECT_EQ(SentBytes(4), Bytes(Money(10'000))) << "a raise adds what doubles the bet";
    Push(19, Bytes("03" + Money(0) + Money(10'000)));
    Push(7202, Bytes("00000003" + Money(85'000)));
    Push(12, Bytes("00000004 0000001E"));
    Push(19, Bytes("04" + Money(5'000) + Money(10'000)));
    Push(7202, Bytes("00000004" + Money(385'000)));
    Pass(1s);
    Push(18, Bytes("00" + Money(10'000) + Money(30'000) + Money(10'000) + "00 00 00 01 01 00 00 00 00"));
    Push(10, Bytes("04 01 02 FF FF"));
    Push(22);
    Push(23, Bytes("00 03 000000010100000000 01 0C 19 00 0D 1A"));
    Push(7202, Bytes("00000003" + Money(115'000)));
    Pass(2s);
    EXPECT_TRUE(IsShown("seat3/winnerSign"));
    Screenshot("poker/script-showdown");
    Pass(4s);
    EXPECT_EQ(Text("seat3/moneyText"), "115,000");
    EXPECT_EQ(Text("seat4/moneyText"), "385,000");
    Push(9);
    EXPECT_FALSE(IsShown("pot") || IsShown("board/card0") || IsShown("seat3/winnerSign"));
    EXPECT_EQ(CountSent(3), 0) << "the call chosen ahead was spent at its turn only";
}

/// A full table of long names, each seat raising 25,000,000 with its badge, then every hand shown and the pot awarded:
/// nothing covers a name, money, card, picture or button at any of these moments, at each screen's shape and in the
/// languages whose texts are longest or drawn in other fonts.
TEST_F(PokerScript, AFullTableCoversNothingThroughAHand) {
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        Localization::Instance().SetLanguage(language);
        JoinSeated(Welcome(), 1'000'000'000);
        for (const int seat : {1, 2, 5, 6, 7, 8})
            Push(1000, SeatRecord(seat, "Nguyễn Thị Minh Khai", 900'000'000));
        Push(6, Bytes("00BC614E 00 01 02  01 01 01 01 01 01 01 01 01"));
        Push(7, Bytes("00 0000000000000000 0C 19 FF FF"));
        Pass(1.1s);
        for (int seat = 0; seat < 9; ++seat) {
            Push(12, Bytes(QString("%1 0000001E").arg(seat, 8, 16, QChar('0')).toStdString()));
            Push(7228, QString("GLRaise;%1").arg(seat));
            Push(19, Bytes(QString("%1").arg(seat, 2, 16, QChar('0')).toStdString() + Money(0) + Money(25'000'000)));
        }
        Push(13);
        const auto check = [&](const char* moment) {
            EXPECT_EQ(Testing::LayoutFaults(*this, language != Language::PT, {"Lisboa"}), "") << moment;
            Resize({1280, 720});
        };
        Pass(1s);
        check("with the bets out");
        // A long name is cut, as a last resort, only after its first two words.
        for (int seat = 0; seat < 9; ++seat) {
            const Node name = Find(QString("seat%1/nameText").arg(seat));
            const QStringList words = name.Get("text").toString().split(' ');
            if (words.size() > 2) {
                const QFontMetricsF metrics(name.Get("font").value<QFont>());
                EXPECT_LE(metrics.horizontalAdvance(words[0] + ' ' + words[1] + QChar(0x2026)),
                          name.Get("width").toDouble())
                    << "seat " << seat;
            }
        }
        // The raise picker leaves every seat's name, money and status to be read.
        YourTurn(25'000'000, 50'000'000, 1'000'000'000);
        Tap("sliderToggle");
        Pass(0.5s);
        check("while the player picks a raise");
        Push(12, Bytes("00000004 0000001E"));
        Push(13);
        Push(18, Bytes("00" + Money(0) + Money(225'000'000) + Money(25'000'000) + "01 01 01 01 01 01 01 01 01"));
        for (const char* card : {"00000000", "0000000D", "0000001A", "00000027", "00000005"})
            Push(17, Bytes(card));
        Pass(2s);
        for (int seat = 0; seat < 9; ++seat) {
            if (seat != 3)
                Push(10, Bytes(QString("%1 %2 %3 FF FF")
                                   .arg(seat, 2, 16, QChar('0'))
                                   .arg(seat + 1, 2, 16, QChar('0'))
                                   .arg(seat + 14, 2, 16, QChar('0'))
                                   .toStdString()));
        }
        Push(22);
        Pass(1.5s);
        check("with every hand shown");
        Push(23, Bytes("00 01 000000010100000000 01 01 0E 00 0D 1A"));
        Pass(2s);
        EXPECT_TRUE(IsShown("seat1/winnerSign"));
        check("at the award");
        Screenshot("poker/full-table-" + LanguageCode(language));
        Push(9);
    }
    Localization::Instance().SetLanguage(Language::EN);
}

TEST_F(PokerScript, ASplitPotGoesToBothWinnersAndTheNextHandStartsClean) {
    JoinSeated();
    StartHand();
    Push(19, Bytes("03" + Money(0) + Money(5'000)));
    Push(19, Bytes("04" + Money(0) + Money(5'000)));
    Pass(1s);
    Push(18, Bytes("00" + Money(0) + Money(10'000) + Money(5'000) + "00 00 00 01 01 00 00 00 00"));
    for (const char* card : {"00000000", "0000000D", "0000001A", "00000027", "00000005"})
        Push(17, Bytes(card));
    Push(10, Bytes("03 0C 19 FF FF"));
    Push(10, Bytes("04 26 33 FF FF"));
    Push(22);
    std::string highlights;
    for (int seat = 0; seat < 9; ++seat)
        highlights += seat == 3 ? "0C 19 00 0D 1A " : seat == 4 ? "26 33 00 0D 1A " : "00 00 00 00 00 ";
    Push(24, Bytes("00 000000010100000000 000000010100000000 " + highlights));
    Pass(2.5s);
    EXPECT_TRUE(IsShown("seat3/winnerSign") && IsShown("seat4/winnerSign"));
    EXPECT_FALSE(IsShown("seat0/winnerSign"));
    Screenshot("poker/split");
    Push(9);
    EXPECT_FALSE(IsShown("winnerSign") || IsShown("pot") || IsShown("board/card0"));
    StartHand();
    Pass(1s);
    EXPECT_FALSE(IsShown("winnerSign") || IsShown("pot") || IsShown("board/card0"));
}

/// Once dealt, the other seats' backs go; a seat that folds says so until the hand ends, through the streets, while
/// the seats still in say nothing of it; at the showdown every seat dealt in shows its cards, the folded one's backs.
/// The pot stays in the middle while the winner's cards light up, then flies to the winner's seat and is gone.
TEST_F(PokerScript, AFoldedSeatSaysSoAndThePotGoesToTheWinner) {
    JoinSeated();
    StartHand();
    Pass(1s);
    EXPECT_FALSE(IsShown("seat0/seatCards/texasCards/card0") || IsShown("seat4/seatCards/texasCards/card0"));
    Push(15, Int(0));
    Push(18, Bytes("00" + Money(0) + Money(10'000) + Money(5'000) + "01 00 00 01 01 00 00 00 00"));
    for (const char* card : {"00000000", "0000000D", "0000001A"})
        Push(17, Bytes(card));
    Pass(1s);
    EXPECT_TRUE(IsShown("seat0/Status_Folded"));
    EXPECT_FALSE(IsShown("seat4/Status_Folded") || IsShown("seat3/Status_Folded"));
    Push(10, Bytes("04 26 33 FF FF"));
    Push(22);
    Pass(1s);
    EXPECT_TRUE(IsShown("seat0/Status_Folded"));
    for (const char* seat : {"seat0", "seat4"}) {
        for (const char* card : {"card0", "card1"})
            EXPECT_TRUE(IsShown(QString("%1/seatCards/texasCards/%2").arg(seat, card))) << seat << " " << card;
    }
    EXPECT_EQ(Find("seat0/seatCards/texasCards/card0").Get("name").toString(), "cards/card_back");
    Push(23, Bytes("00 04 000000010100000000 01 26 33 00 0D 1A"));
    const QPointF winner = OnScreen(Find("seat4")).center();
    Pass(0.5s);
    ASSERT_TRUE(IsShown("pot"));
    const double before = QLineF(OnScreen(Find("pot")).center(), winner).length();
    Pass(0.6s);
    ASSERT_TRUE(IsShown("pot"));
    EXPECT_LT(QLineF(OnScreen(Find("pot")).center(), winner).length(), before / 3) << "on its way to the winner";
    Pass(0.5s);
    EXPECT_FALSE(IsShown("pot"));
    Push(9);
    EXPECT_FALSE(IsShown("seat0/Status_Folded") || IsShown("seat0/seatCards/texasCards/card0"));
}

/// The backs that the deal gives the other seats fade out, and after that nothing of them is drawn, at any opacity,
/// until the showdown shows them again.
TEST_F(PokerScript, DealtBacksDrawNothingOnceTheyHaveFaded) {
    JoinSeated();
    StartHand();
    const auto leftShown = [this] {
        std::string shown;
        for (const char* seat : {"seat0", "seat4"}) {
            for (const char* card : {"card0", "card1"}) {
                const Node back = Find(QString("%1/seatCards/texasCards/%2").arg(seat, card));
                if (back.IsVisible())
                    shown += QString("%1/%2 at %3\n").arg(seat, card).arg(back.Alpha()).toStdString();
            }
        }
        return shown;
    };
    EXPECT_NE(leftShown(), "") << "the backs fading";
    Pass(0.5s);
    EXPECT_EQ(leftShown(), "") << "after the deal";
}

TEST_F(PokerScript, NothingThatWaitedInOneHandRunsInTheNext) {
    JoinSeated();
    for (const bool isCut : {false, true}) {
        StartHand();
        Push(19, Bytes("04" + Money(0) + Money(5'000)));
        Push(19, Bytes("04" + Money(5'000) + Money(15'000)));
        Push(18, Bytes("00" + Money(0) + Money(15'000) + Money(15'000) + "00 00 00 00 01 00 00 00 00"));
        Push(22);
        Push(23, Bytes("00 04 000000000100000000 00"));
        if (isCut) {
            Cut();
            UntilReconnected();
            Push(1000, SeatRecord(3, "Tester", 200'000));
            Push(1000, SeatRecord(4, "Bob", 400'000));
            Push(1001, Int(3));
        } else {
            Push(9);
        }
        Push(6, Bytes("00000002 00 03 04  01 00 00 01 01 00 00 00 00"));
        Push(19, Bytes("04" + Money(0) + Money(2'500)));
        Pass(5s);
        EXPECT_EQ(BetTexts(), QStringList{"2,500"}) << isCut;
        EXPECT_FALSE(IsShown("pot") || IsShown("winnerSign")) << isCut;
        Push(9);
    }
}

TEST_F(PokerScript, AHandUnderWayIsDescribedToOneWhoJoins) {
    Join();
    Push(1000, SeatRecord(3, "Tester", 200'000));
    Push(1001, Int(3));
    std::string session = "00000063 00 03 04  01 00 00 01 01 00 00 00 00  0A 14 1E FF 34";
    for (const int pot : {500, 200, 0, 0, 0, 0, 0, 0, 0})
        session += Money(static_cast<std::uint64_t>(pot));
    for (int seat = 0; seat < 9; ++seat)
        session += Money(seat == 4 ? 1'000 : 0);
    Push(1102, Int(0));
    Push(1103, Bytes(session));
    Push(1104, Bytes("02 0000000000000BB8 0C 19 FF FF" + Money(0)));
    Push(1106, Bytes("04 41200000 41F00000"));
    EXPECT_EQ(Text("gameId"), "Game #99");
    EXPECT_TRUE(IsShown("board/card2") && IsShown("board/card4"));
    EXPECT_EQ(Find("board/card4").Get("name").toString(), "cards/card_back") << "52 counts, and shows a back";
    EXPECT_EQ(Find("board/card0").Get("name").toString(), "cards/spade_Q");
    EXPECT_EQ(Find("yourCards/texasCards/card1").Get("name").toString(), "cards/heart_A");
    EXPECT_TRUE(IsShown("yourCards/texasCards/card1")) << "at once, without the wait";
    EXPECT_EQ(BetTexts(), QStringList{"1,000"});
    QStringList pots;
    for (const Node& pot : FindAllVisible("pot"))
        pots << pot.TryFind("amountText").Get("text").toString();
    EXPECT_EQ(pots, (QStringList{"500", "200"}));
    EXPECT_EQ(Text("boughtJackpotText"), Tr("^buy_jackpot", {"5000"}));
    EXPECT_TRUE(Find("seat4/turnRing").Get("fill").toDouble() > 0);
    EXPECT_TRUE(Tarn::GameClient::GameClientEntry::reconnectable);
    Screenshot("poker/resumed");
}

TEST_F(PokerScript, RaisesAreExactToTheUnit) {
    JoinSeated(Welcome(), 4'000'000'001);
    EXPECT_EQ(Text("seat3/moneyText"), "4,000,000,001");
    StartHand();
    const std::vector<std::pair<const char*, std::uint64_t>> cases{
        {"maxButton", 4'000'000'001}, {"threeQuartersButton", 3'000'000'000}, {"halfButton", 2'000'000'000}};
    for (const auto& [button, sent] : cases) {
        YourTurn(0, 0, 4'000'000'001);
        Tap("sliderToggle");
        Tap(button);
        EXPECT_EQ(SentBytes(4), Bytes(Money(sent))) << button;
    }

    Push(7202, Bytes("00000003" + Money(12'345'678)));
    YourTurn(0, 0, 12'345'678);
    Tap("sliderToggle");
    Tap("maxButton");
    EXPECT_EQ(SentBytes(4), Bytes(Money(12'345'678)));
    YourTurn(0, 0, 12'345'678);
    Tap("sliderToggle");
    Tap("minButton");
    EXPECT_EQ(SentBytes(4), Bytes(Money(5'000)));
}

TEST_F(PokerScript, InDollarsTheQuickAmountsAreCutToCents) {
    JoinedGameServerPacket welcome = Welcome(GameType::Poker, "usd");
    welcome.RoomExtraProperties["c"] = "1";
    JoinSeated(welcome);
    Push(7202, Bytes("00000003" + Money(12'345, 3)));
    StartHand();
    const std::vector<std::pair<const char*, const char*>> cases{
        {"maxButton", "12.345"}, {"threeQuartersButton", "9.25"}, {"halfButton", "6.17"}};
    for (const auto& [button, sent] : cases) {

        Push(11, Bytes(Money(0) + Money(0) + Money(12'345, 3)));
        Tap("sliderToggle");
        Tap(button);
        EXPECT_EQ(LastSent(4).AsDecimal(), *Decimal::Parse(QString(sent))) << button;
    }
}

/// Each choice made ahead, against a turn that costs nothing and one that costs 5,000.
TEST_F(PokerScript, AChoiceMadeAheadFiresOnlyWhenItFitsTheTurn) {
    struct Case {
        const char* choice;
        std::uint64_t level;
        int sent; ///< -1: nothing, and the choice stays.
        const char* shown;
    };
    for (const auto& [choice, level, sent, shown] : {
             Case{"preFold", 0, 2, nullptr},
             Case{"preFold", 5'000, 2, nullptr},
             Case{"preCheckFold", 0, 1, "preCheckFold"},
             Case{"preCheckFold", 5'000, 2, nullptr},
             Case{"preCheck", 0, 1, "preCheck"},
             Case{"preCheck", 5'000, -1, "callButton"},
             Case{"preCall", 5'000, 3, "preCall"},
             Case{"preCall", 0, -1, "checkButton"},
         }) {
        SCOPED_TRACE(std::string(choice) + " against " + std::to_string(level));
        JoinSeated();
        StartHand();
        Tap(choice);
        ForgetSent();
        YourTurn(0, level, 200'000);
        EXPECT_EQ(SentOpCodes(), sent < 0 ? std::vector<int>{} : std::vector{sent});
        EXPECT_EQ(Find(choice).Get("checked").toBool(), sent < 0) << "a choice that fired is cleared";
        if (shown)
            EXPECT_TRUE(IsShown(shown));
        else
            EXPECT_FALSE(IsShown("preFold") || IsShown("checkButton") || IsShown("callButton")) << "folded";
    }
}

/// At the hand's start two notes say which side bets the server took, a refusal in red, and go at the round's end;
/// an Omaha table says nothing.
TEST_F(PokerScript, TheHandsStartSaysWhichSideBetsWereTaken) {
    struct Case {
        GameType game;
        const char* jackpot; ///< The byte of the bought jackpot and the 64-bit bonus, as the start gives them.
        const char* bonus;
        QString jackpotText, bonusText;
        bool jackpotRed, bonusRed;
    };
    const QString red = "<font color=\"#ff6b6b\">";
    const std::vector<Case> cases{
        {GameType::Poker, "00", "0000000000000000", Tr("^no_buy_jackpot"), Tr("^no_buy_bonus"), false, false},
        {GameType::Poker, "01", "FFFFFFFFFFFFFFFF", Tr("^not_enough_chips_jackpot"), Tr("^not_enough_chips_bonus"),
         true, true},
        {GameType::Poker, "02", "0000000000001F40", Tr("^buy_jackpot", {"5000"}), Tr("^buy_bonus", {"8000"}), false,
         false},
        {GameType::OmahaPoker, "02", "0000000000001F40", "", "", false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.jackpot) + " " + each.bonus);
        JoinSeated(Welcome(each.game));
        Push(6, Bytes("00BC614E 00 03 04  01 00 00 01 01 00 00 00 00"));
        Push(7, Bytes(std::string(each.jackpot) + " " + each.bonus + " 0C 19 FF FF"));
        for (const auto& [label, text, isRed] : {std::tuple{"boughtJackpotText", each.jackpotText, each.jackpotRed},
                                                 std::tuple{"boughtBonusText", each.bonusText, each.bonusRed}}) {
            const QString drawn = Text(label);
            EXPECT_EQ(drawn.startsWith(red), isRed) << label;
            EXPECT_TRUE(drawn.contains(text)) << label << ": " << drawn.toStdString();
            EXPECT_EQ(drawn.isEmpty(), text.isEmpty()) << label;
            EXPECT_TRUE(text.isEmpty() || IsShown(label)) << label;
        }
        Push(9);
        EXPECT_EQ(Text("boughtJackpotText") + Text("boughtBonusText"), "");
    }
}

/// At a full table, in every language and at every size of screen, whatever the server took: the notes read at a
/// glance, as large as a phone needs and each whole: one line where no side bet was bought, two at the most where one
/// was bought with its price or refused, and the panel lies clear of every seat.
TEST_F(PokerScript, TheSideBetNotesAreLegibleAndClearOfEverySeat) {
    struct Case {
        const char* what;
        const char* start; ///< The bought jackpot's byte and the 64-bit bonus, as the hand's start gives them.
        int lines;
    };
    const Case cases[] = {{"nothing bought", "00 0000000000000000", 1},
                          {"both bought", "02 0000000000001F40", 2},
                          {"both refused", "01 FFFFFFFFFFFFFFFF", 2}};
    for (const char* code : {"PT", "CN", "TH", "ID", "VN"}) {
        Localization::Instance().SetLanguage(code);
        JoinSeated();
        for (const int seat : {1, 2, 5, 6, 7, 8})
            Push(1000, SeatRecord(seat, "Player " + std::to_string(seat), 300'000));
        for (const Case& each : cases) {
            SCOPED_TRACE(QString("%1, %2").arg(code, each.what).toStdString());
            Push(6, Bytes("00BC614E 00 03 04  01 01 01 01 01 01 01 01 01"));
            Push(7, Bytes(std::string(each.start) + " 0C 19 FF FF"));
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                Resize(screen);
                const QRectF notes = OnScreen(Find("boughtSideBets"));
                for (const char* label : {"boughtJackpotText", "boughtBonusText"}) {
                    ASSERT_TRUE(IsShown(label));
                    const Node note = Find(label);
                    EXPECT_GE(note.Get("fontInfo").toMap().value("pixelSize").toDouble(), 20) << label;
                    EXPECT_FALSE(note.Get("truncated").toBool()) << label << ": " << Text(label).toStdString();
                    EXPECT_LE(note.Get("lineCount").toInt(), each.lines) << label << ": " << Text(label).toStdString();
                }
                for (int seat = 0; seat < 9; ++seat) {
                    EXPECT_FALSE(OnScreen(Find(QString("seat%1").arg(seat))).intersects(notes))
                        << "seat " << seat << " at " << screen.width();
                }
                QQuickItem* const panel[] = {Find("boughtSideBets").Item()->parentItem()};
                EXPECT_EQ(Testing::NearPlates(*Find("seats").Item(), panel, 8), "") << "at " << screen.width();
            }
            Resize({1280, 720});
            if (each.lines == 2 && QString("PT CN TH").contains(code))
                Screenshot(QString("poker/side-bet-notes-%1").arg(code));
            Push(9);
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// A viewer's tap undoes itself; a seated player's choices go out at once; leaving the seat drops both bets.
TEST_F(PokerScript, TheSideBetsAreSentOnlyForASeatedPlayer) {
    Join();
    EXPECT_EQ(CountSent(13), 1) << "the bonus is cancelled once as the room opens";
    Tap("jackpotBet/toggle");
    Tap("bonusBet/toggle");
    EXPECT_FALSE(Find("jackpotBet/toggle").Get("ticked").toBool() || Find("bonusBet/toggle").Get("ticked").toBool());
    EXPECT_EQ(CountSent(10) + CountSent(12), 0);

    Push(7222, SeatRecord(3, "Tester", 200'000));
    Push(7224, Int(3));
    ForgetSent();
    Tap("jackpotBet/toggle");
    Tap("jackpotBet/toggle");
    Tap("jackpotBet/toggle");
    EXPECT_EQ(SentOpCodes(), (std::vector{10, 11, 10}));
    EXPECT_EQ(SentBytes(10), QByteArray());
    ForgetSent();
    Tap("bonusBet/toggle");
    EXPECT_EQ(SentBytes(12), Int(5'000));
    Slide("bonusBet/slider", 0.5);
    const std::int32_t amount = LastSent(12).AsInt();
    EXPECT_EQ(amount % 500, 0) << "a regular room's bonus goes up to a multiple of 500";
    EXPECT_EQ(QString::number(amount), Text("bonusBet/amountText").remove(','));
    Slide("bonusBet/slider", 1);
    EXPECT_EQ(LastSent(12).AsInt(), 50'000);
    EXPECT_EQ(CountSent(13), 0);

    ForgetSent();
    Push(7225);
    EXPECT_EQ(SentOpCodes(), std::vector{13})
        << "the bonus, moved back to its minimum, is cancelled; the ticket is not";
    EXPECT_FALSE(Find("jackpotBet/toggle").Get("ticked").toBool() || Find("bonusBet/toggle").Get("ticked").toBool());

    JoinedGameServerPacket dollars = Welcome(GameType::Poker, "usd");
    dollars.RoomExtraProperties["h"] = "1";
    dollars.RoomExtraProperties["i"] = "10";
    JoinSeated(dollars);
    Tap("bonusBet/toggle");
    EXPECT_EQ(SentBytes(12), Int(1));
    Slide("bonusBet/slider", 2.5 / 9);
    EXPECT_EQ(SentBytes(12), Int(4)) << "3.5 goes up to a whole 4, sent in whole money";
    EXPECT_EQ(Text("bonusBet/amountText"), "4");
}

/// The top bar's jackpot shows once the server has named its amount, never as its title over nothing: until then no
/// part of it is drawn, and then its title stands over the amount, both within the pill, in the bar's right half. A
/// table with no jackpot shows none at all.
TEST_F(PokerScript, TheJackpotShowsOnceItsAmountIsKnown) {
    const QSize sizes[] = {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)};
    AtEveryKindOfTableInThreeLanguages([&](const Language language, const GameType game) {
        // The jackpot's title as the top bar draws it, if it does.
        const auto shownTitle = [this]() -> QQuickItem* {
            const std::vector<QQuickItem*> parts = Testing::Descendants(*Find("jackpotMeter").Item());
            const auto title = std::ranges::find_if(parts, [](QQuickItem* each) {
                return Testing::CanBeSeen(*each) && Node(each).Get("text").toString() == Tr("^jackpot");
            });
            return title == parts.end() ? nullptr : *title;
        };
        for (const QSize size : sizes) {
            Resize(size);
            EXPECT_FALSE(IsShown("jackpotPill")) << size.width() << " before the amount";
            EXPECT_EQ(shownTitle(), nullptr) << size.width() << " a title over nothing";
        }
        Push(0, Int(1'234'567));
        const bool hasJackpot = game != GameType::OmahaPoker;
        for (const QSize size : sizes) {
            SCOPED_TRACE(size.width());
            Resize(size);
            ASSERT_EQ(IsShown("jackpotPill"), hasJackpot);
            QQuickItem* const title = shownTitle();
            ASSERT_EQ(title != nullptr, hasJackpot);
            if (!hasJackpot)
                continue;
            EXPECT_EQ(Text("jackpotAmount"), "1,234,567");
            Testing::ExpectInTopBarsRight(*this, "jackpotPill");
            // The captions' boxes reach a little past the rim, which their letters keep inside.
            const QRectF pill = Testing::CanvasRect(*Find("jackpotPill").Item()).adjusted(-2, -2, 2, 2);
            const QRectF amount = Testing::CanvasRect(*Find("jackpotAmount").Item());
            EXPECT_TRUE(pill.contains(amount)) << "the amount within the pill";
            const QRectF heading = Testing::CanvasRect(*title);
            EXPECT_TRUE(pill.contains(heading)) << "the title within the pill";
            EXPECT_LT(heading.center().y() + 12, amount.center().y()) << "the title over the amount";
        }
        EXPECT_EQ(Testing::LayoutFaults(*this, language != Language::PT, {"Lisboa"}), "");
        Screenshot("poker/jackpot-" + LanguageCode(language) + "-" + QString::number(static_cast<int>(game)));
    });
}

/// The notice that the table waits for players stands apart from the house dealer's picture above it, in every
/// language, at every kind of table and shape of screen.
TEST_F(PokerScript, TheWaitingNoticeStandsApartFromTheDealer) {
    constexpr double Apart = 8;
    AtEveryKindOfTableInThreeLanguages([&](Language /*language*/, GameType /*game*/) {
        for (const QSize size : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            Resize(size);
            ASSERT_TRUE(IsShown("tooFewPlayers"));
            const double scale = Testing::CanvasRect(*Find("table").Item()).width() / 1280;
            EXPECT_GE(Testing::Gap(Testing::CanvasRect(*Find("tooFewPlayers").Item()),
                                   Testing::CanvasRect(*Find("dealerAnchor").Item())) /
                          scale,
                      Apart)
                << size.width();
        }
    });
}

/// The room's line, the notices over the felt, and the badges that the server's messages put on a seat.
TEST_F(PokerScript, TheTableSaysWhatIsGoingOn) {
    Enter(SceneNames::Poker, Welcome());
    EXPECT_FALSE(IsShown("loadingCover")) << "once the server has let the player in";
    Push(0, Int(1'234'567));
    EXPECT_EQ(Text("jackpotAmount"), "1,234,567");
    Push(7203, Bytes(Money(5'000'000)));
    Push(1000, SeatRecord(0, "Ann", 300'000));
    Push(1000, SeatRecord(4, "Bob", 400'000));
    EXPECT_EQ(Text("roomInformation"), "Lisboa - 100,000:1,000,000 / 5,000");
    EXPECT_TRUE(IsShown("tableCommission"));
    EXPECT_TRUE(IsShown("tooFewPlayers")) << "two players";
    Push(1000, SeatRecord(6, "Cy", 1'000));
    EXPECT_FALSE(IsShown("tooFewPlayers")) << "three";

    Push(7220, Int(4));
    EXPECT_EQ(Text("seat4/Status_Reserved"), Tr("^reserved") + "\n20");
    Pass(2s);
    EXPECT_EQ(Text("seat4/Status_Reserved"), Tr("^reserved") + "\n18");
    Push(7221, Int(4));
    EXPECT_FALSE(IsShown("seat4/Status_Reserved"));

    StartHand();
    Push(12, Bytes("00000004 0000001E"));
    Push(7228, "GLBet;Bob;5000");
    EXPECT_TRUE(IsShown("seat4/Status_Raise")) << "a bet shows the raise badge";
    Push(7228, "GLSomethingElse;Bob");
    EXPECT_TRUE(IsShown("seat4/Status_Raise"));
    Push(13);
    Push(12, Bytes("00000000 0000001E"));
    EXPECT_TRUE(IsShown("seat4/Status_Raise")) << "until the next street, or the seat's next turn";
    Push(7228, "GLCheck;Ann");
    EXPECT_TRUE(IsShown("seat0/Status_Check"));
    EXPECT_EQ(Find("seat0/Status_Check").Get("color").value<QColor>(), QColor("#b3060a0f"))
        << "a check is the dark pill of a pass, as at every table";
    // The plain actions, check, call and raise, wear that one look; a fold and an all-in keep their own.
    const auto look = [this](const char* status) {
        const QQuickItem& badge = *Find(status).Item();
        return std::pair{badge.property("color").value<QColor>(),
                         badge.property("border").value<QObject*>()->property("width").toDouble()};
    };
    const auto pass = look("seat0/Status_Check");
    EXPECT_EQ(look("seat4/Status_Raise"), pass) << "a raise";
    Push(17, Int(0));
    EXPECT_FALSE(IsShown("seat0/Status_Check") || IsShown("seat4/Status_Raise"));
    Push(12, Bytes("00000004 0000001E"));
    Push(7228, "GLCall;Bob");
    ASSERT_TRUE(IsShown("seat4/Status_Call"));
    EXPECT_EQ(look("seat4/Status_Call"), pass) << "a call";

    JoinedGameServerPacket casual = Welcome(GameType::Poker, "casual");
    Join(casual);
    EXPECT_FALSE(IsShown("tableCommission"));
    std::string session = "00000063 00 00 04  01 00 00 00 01 00 00 00 00  FF FF FF FF FF";
    for (int amount = 0; amount < 18; ++amount)
        session += Money(0);
    Push(1103, Bytes(session));
    Push(1000, SeatRecord(3, "Tester", 1'000));
    Push(1001, Int(3));
    EXPECT_TRUE(IsShown("waitingForNextRound")) << "seated while a hand runs without the player";
    EXPECT_EQ(Text("gameId"), "Game #99");
    Push(1104, Bytes("02 0000000000000BB8 0C 19 FF FF" + Money(0)));
    EXPECT_FALSE(IsShown("waitingForNextRound")) << "the player is in the hand after all";
    Push(1001, Int(3));
    EXPECT_TRUE(IsShown("waitingForNextRound"));
    Push(9);
    EXPECT_FALSE(IsShown("waitingForNextRound"));
    EXPECT_EQ(Text("gameId"), "") << "no round, no number";
}

/// Announcements queue, each 5.5 s after the one before; pots are awarded one after the other, as the log tells.
TEST_F(PokerScript, TickerLinesAndAwardsTakeTheirTurns) {
    JoinSeated();
    const auto announce = [this](const std::string& name) {
        Push(5, Bytes(QString("%1 '%2' 000003E8 000F '^four_of_a_kind' 0004 'Bali'")
                          .arg(name.size(), 4, 16, QChar('0'))
                          .arg(QString::fromStdString(name))
                          .toStdString()));
    };
    const auto line = [](const char* name) {
        return Tr("^won_jackpot", {name, "1,000", Tr("^four_of_a_kind"), "Bali"});
    };
    announce("Ann");
    Pass(0.5s);
    announce("Bob");
    announce("Cy");
    EXPECT_EQ(Text("tickerText"), line("Ann"));
    Pass(4.9s);
    EXPECT_EQ(Text("tickerText"), line("Ann"));
    Pass(0.2s);
    EXPECT_EQ(Text("tickerText"), line("Bob")) << "5.5 s after the first";
    Pass(5.5s);
    EXPECT_EQ(Text("tickerText"), line("Cy"));

    StartHand();
    Push(19, Bytes("03" + Money(0) + Money(5'000)));
    Push(19, Bytes("04" + Money(0) + Money(10'000)));
    Pass(1s);
    Push(18, Bytes("00" + Money(0) + Money(10'000) + Money(5'000) + "00 00 00 01 01 00 00 00 00"));
    Push(18, Bytes("01" + Money(0) + Money(5'000) + Money(5'000) + "00 00 00 00 01 00 00 00 00"));
    Push(22);
    Push(23, Bytes("00 03 000000010100000000 00"));
    Push(23, Bytes("01 04 000000000100000000 00"));
    const auto awards = [this] {
        QStringList lines = LogLines().filter("PlayerWinPot");
        return lines;
    };
    EXPECT_EQ(awards(), (QStringList{"PlayerWinPot First", "PlayerWinPot Enqueue with count left: 1"}));
    Pass(2s);
    EXPECT_TRUE(IsShown("pot")) << "the side pot waits";
    Pass(3.5s);
    EXPECT_EQ(awards().size(), 3);
    EXPECT_EQ(awards().back(), "PlayerWinPot Dequeue with count left: 0");
    Pass(4.5s);
    EXPECT_EQ(awards().back(), "PlayerWinPot Last");
    EXPECT_FALSE(IsShown("pot"));
}

/// At a turn the bar shows the one group that fits what is owed, with the amounts on its buttons and its slider's
/// lower end: 200,000 in chips and blinds of 5,000.
TEST_F(PokerScript, ATurnShowsTheGroupThatFitsWhatIsOwed) {
    struct Case {
        const char* what;
        std::uint64_t chips, already, level;
        /// The buttons shown with their texts, in the order of the list below; the slider's lower end if it is there.
        QStringList shown;
        QString lowest;
    };
    const QStringList buttons{"checkButton", "callButton", "allInButton", "oneClickButton", "sliderToggle"};
    const std::vector<Case> cases{
        {"nothing owed", 200'000, 0, 0, {"checkButton Check", "sliderToggle Bet"}, "5,000"},
        {"150 owed", 200'000, 50, 200, {"callButton Call: 150", "sliderToggle Raise"}, "350"},
        {"the raise takes every chip",
         200'000,
         0,
         150'000,
         {"callButton Call: 150,000", "oneClickButton Raise: 200,000"},
         ""},
        {"the call takes every chip", 200'000, 0, 200'000, {"allInButton Call: 200,000"}, ""},
        {"fewer chips than a blind", 3'000, 0, 0, {"checkButton Check", "oneClickButton Bet: 3,000"}, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        JoinSeated(Welcome(), each.chips);
        StartHand();
        EXPECT_TRUE(IsShown("preFold") && IsShown("preCall")) << "the choices ahead while the player waits";
        YourTurn(each.already, each.level, each.chips);
        EXPECT_EQ(ShownWithTexts(buttons), each.shown);
        EXPECT_TRUE(IsShown("foldButton"));
        EXPECT_FALSE(IsShown("preFold")) << "the choices ahead give way to the turn";
        if (!each.lowest.isEmpty()) {
            Tap("sliderToggle");
            EXPECT_EQ(Text("sliderPanel/amountText"), each.lowest);
            EXPECT_FALSE(IsShown("foldButton")) << "the slider lies in the bar, in the place of fold and stay";
            Tap("sliderToggle");
        }
        Tap("foldButton");
        EXPECT_EQ(SentOpCodes(), std::vector{2});
        Push(13);
        EXPECT_FALSE(IsShown("preFold") || IsShown("foldButton")) << "after a fold nothing until the round ends";
        Push(9);
    }
}

/// A player whose time runs out is folded by the server: his turn's buttons go, and as after a fold of his own no
/// choice ahead is offered him while the others play on; the next hand offers them again.
TEST_F(PokerScript, APlayerFoldedByTheServerIsOfferedNothingUntilTheHandEnds) {
    JoinSeated();
    StartHand();
    YourTurn(0, 200, 200'000);
    ASSERT_TRUE(IsShown("foldButton"));
    Push(15, Int(3));
    EXPECT_TRUE(IsShown("seat3/Status_Folded"));
    EXPECT_FALSE(IsShown("foldButton") || IsShown("callButton")) << "the turn is over";
    Push(13);
    Pass(1s);
    EXPECT_FALSE(IsShown("preFold") || IsShown("preCall")) << "nothing ahead for a folded player";
    EXPECT_TRUE(SentOpCodes().empty());
    Push(9);
    StartHand();
    EXPECT_TRUE(IsShown("preFold") && IsShown("preCall")) << "the next hand's choices ahead";
}

/// The raise slider, dragged, shows and sends its value rounded up to the room's step of 1,000, but its two ends as
/// they are, on or off the step: a raise of at least 7,500 with 200,500 in chips.
TEST_F(PokerScript, TheSliderRoundsUpToTheStepButKeepsItsEnds) {
    const std::vector<std::pair<double, const char*>> cases{
        {0, "7,500"}, {0.01, "10,000"}, {0.5, "104,000"}, {0.99, "199,000"}, {1, "200,500"}};
    for (const auto& [share, shown] : cases) {
        SCOPED_TRACE(shown);
        JoinSeated(Welcome(), 200'500);
        StartHand();
        YourTurn(2'500, 5'000, 200'500);
        Tap("sliderToggle");
        Slide("Group_Call_Fold_Raise/slider", share);
        EXPECT_EQ(Text("Group_Call_Fold_Raise/amountText"), shown);
        Tap("Group_Call_Fold_Raise/okButton");
        EXPECT_EQ(LastSent(4).AsDecimal(), *Decimal::Parse(QString(shown).remove(',')));
    }
}

TEST_F(PokerScript, TheSeatsChipsAreKnownWithoutAnUpdate) {
    Join();
    Push(7222, SeatRecord(3, "Tester", 200'000));
    Push(7224, Int(3));
    StartHand();
    YourTurn(0, 5'000, 200'000);
    EXPECT_EQ(Text("callButton"), "Call: 5,000");
    EXPECT_FALSE(IsShown("allInButton"));
}

/// The sit-down dialog opens at its lower end with the room's limits and the account, steps up to the upper end
/// (the account or the room's maximum, whichever is less), and sends the amount shown; an account short of the
/// minimum gets the message instead.
TEST_F(PokerScript, TheSitDownDialogShowsItsLimitsAndStepsToItsEnds) {
    struct Case {
        const char* what;
        const char* agent;
        std::string minimum, maximum; ///< The room's, as the welcome gives them.
        std::string account;          ///< On the wire.
        QStringList limits;           ///< The minimum, the maximum and the account as shown.
        QStringList steps;            ///< The amount at opening, then after each press of the plus button.
        QString sent;
    };
    const std::vector<Case> cases{
        {"exactly the minimum",
         "global",
         "100000",
         "1000000",
         Money(100'000),
         {"100,000", "1,000,000", "100,000"},
         {"100,000", "100,000"},
         "100000"},
        {"more than the maximum",
         "global",
         "100000",
         "102000",
         Money(500'000),
         {"100,000", "102,000", "500,000"},
         {"100,000", "101,000", "102,000", "102,000"},
         "102000"},
        {"no maximum",
         "global",
         "100000",
         "0",
         Money(101'500),
         {"100,000", "NO LIMIT", "101,500"},
         {"100,000", "101,000", "101,500", "101,500"},
         "101500"},
        {"dollars",
         "usd",
         "10",
         "100",
         Money(12'500, 3),
         {"10", "100", "12.50"},
         {"10.00", "11.00", "12.00", "12.50", "12.50"},
         "12.5"},
        {"short of the minimum", "global", "100000", "1000000", Money(99'999), {}, {}, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        JoinedGameServerPacket welcome = Welcome(GameType::Poker, each.agent);
        welcome.RoomExtraProperties["a"] = QString::fromStdString(each.minimum);
        welcome.RoomExtraProperties["b"] = QString::fromStdString(each.maximum);
        welcome.RoomExtraProperties["c"] = QString(each.agent) == "usd" ? "1" : "5000";
        Join(welcome);
        Push(7203, Bytes(each.account));
        Tap("sitButton5");
        if (each.limits.isEmpty()) {
            EXPECT_FALSE(IsShown("sitDownDialog"));
            EXPECT_EQ(Text("generalDialog/messageText"), Tr("^not_enough_chips"));
            continue;
        }
        ASSERT_TRUE(IsShown("sitDownDialog"));
        Screenshot(QString("poker/sit-down-") + each.agent);
        EXPECT_EQ((QStringList{Text("sitDownDialog/minimumText"), Text("sitDownDialog/maximumText"),
                               Text("sitDownDialog/accountText")}),
                  each.limits);
        QStringList steps{Text("sitDownDialog/amountField")};
        while (steps.size() < each.steps.size()) {
            Tap("sitDownDialog/buttonIncrease");
            steps << Text("sitDownDialog/amountField");
        }
        EXPECT_EQ(steps, each.steps);
        Tap("sitDownDialog/confirmButton");
        const auto sent = LastSent(16).Read<Room::SitDownPacket>();
        EXPECT_EQ(sent.Seat, 5);
        EXPECT_EQ(sent.Amount, *Decimal::Parse(each.sent));
        EXPECT_FALSE(IsShown("sitDownDialog"));
    }
}

TEST_F(PokerScript, TheSitDownDialogOffersExactlyWhatTheAccountHolds) {
    JoinedGameServerPacket welcome = Welcome();
    welcome.RoomExtraProperties["b"] = "0";
    Join(welcome, 16'777'219);
    Tap("sitButton5");
    Slide("sitDownDialog/slider", 1);
    EXPECT_EQ(Text("sitDownDialog/amountField"), "16,777,219");
    Tap("sitDownDialog/buttonDecrease");
    EXPECT_EQ(Text("sitDownDialog/amountField"), "16,776,219");
    Tap("sitDownDialog/buttonIncrease");
    Tap("sitDownDialog/buttonIncrease");
    EXPECT_EQ(Text("sitDownDialog/amountField"), "16,777,219");
    Tap("sitDownDialog/confirmButton");
    EXPECT_EQ(SentBytes(16), Bytes("00000005" + Money(16'777'219)));

    Push(7203, Bytes(Money(3'000'000'000)));
    Tap("sitButton5");
    Slide("sitDownDialog/slider", 1);
    Tap("sitDownDialog/confirmButton");
    EXPECT_EQ(SentBytes(16), Bytes("00000005" + Money(3'000'000'000)));
}

TEST_F(PokerScript, ATopUpFromABoundOffTheStepMovesOneStep) {
    JoinedGameServerPacket welcome = Welcome(GameType::Poker, "usd");
    welcome.RoomExtraProperties["a"] = "10";
    welcome.RoomExtraProperties["b"] = "100";
    Enter(SceneNames::Poker, welcome);
    Push(7203, Bytes(Money(115, 1)));
    Push(1000, Bytes("00000003 0006 'Tester'" + Money(885, 1) + "0000"));
    Push(1001, Int(3));
    Tap("topUpButton");
    EXPECT_EQ(Text("topUpDialog/amountField"), "10.00");
    Tap("topUpDialog/buttonIncrease");
    Tap("topUpDialog/buttonIncrease");
    EXPECT_EQ(Text("topUpDialog/amountField"), "11.50");
    Tap("topUpDialog/buttonDecrease");
    EXPECT_EQ(Text("topUpDialog/amountField"), "10.50");
    Tap("topUpDialog/confirmButton");
    EXPECT_EQ(LastSent(9).AsDecimal(), Decimal(105) / 10);
    Tap("topUpButton");
    Tap("topUpDialog/cancelButton");
    EXPECT_EQ(SentBytes(8), QByteArray());
}

TEST_F(PokerScript, ASyncedBonusShowsTheServersAmountAndSendsNothing) {
    JoinedGameServerPacket welcome = Welcome(GameType::Poker, "usd");
    welcome.RoomExtraProperties["h"] = "1";
    welcome.RoomExtraProperties["i"] = "10";
    JoinSeated(welcome);
    Push(1101, Int(7));
    EXPECT_TRUE(Find("bonusBet/toggle").Get("ticked").toBool());
    EXPECT_EQ(Text("bonusBet/amountText"), "7");
    EXPECT_EQ(CountSent(12) + CountSent(13), 0);
}

TEST_F(PokerScript, BadMessagesAreDroppedAndChangeNoAmount) {
    JoinSeated(Welcome(GameType::PrivatePoker, "global", 5));
    StartHand();
    Push(19, Bytes("04" + Money(0) + Money(5'000)));
    Pass(1s);
    const QStringList before = VisibleTexts();
    const std::vector<std::pair<int, QByteArray>> messages{
        {7202, Bytes("00000005" + Money(1))},        // no sixth seat in a five-seat room
        {7202, Bytes("00000003 0000")},              // short
        {7222, SeatRecord(9, "Eve", 1)},             //
        {1000, SeatRecord(-1, "Eve", 1)},            //
        {19, Bytes("07" + Money(0) + Money(5'000))}, //
        {19, Bytes("04" + Money(0))},                //
        {20, Bytes("FF" + Money(1))},                //
        {18, Bytes("09" + Money(0) + Money(1) + Money(1) + "01 01 01 01 01 01 01 01 01")},
        {18, Bytes("00" + Money(0) + Money(1))},
        {23, Bytes("00 08 000000000000000000 00")},
        {23, Bytes("09 03 000000000000000000 00")},
        {23, Bytes("00 03 000000000000000000 01 0C")},
        {24, Bytes("0A 000000000000000000 000000010000000000")},
        {12, Bytes("0000000C 0000001E")},
        {14, Bytes("00000003 0000000A")},
        {1102, Int(6)},
        {1106, Bytes("03 7FC00000 41F00000")},
        {7205, Bytes("09 0002 'hi'")},
        {7220, Int(100)},
        {6, Bytes("00000001 07 00 01 010101010100000000")},
        {11, Bytes(Money(0) + Money(5'000))},
        {7203, Bytes("0000")},
    };
    AllowErrors();
    for (const auto& [opCode, payload] : messages) {
        Push(opCode, payload);
        EXPECT_THAT(LogLines().filter("which is dropped").back().toStdString(),
                    testing::HasSubstr(std::to_string(opCode)));
    }
    Pass(2s);
    EXPECT_EQ(LogLines().filter("which is dropped").size(), messages.size());
    EXPECT_EQ(VisibleTexts(), before);
}

TEST_F(PokerScript, OutsideOthersTextIsShownAsItStands) {
    JoinSeated();
    Push(7205, Bytes("00 0016 '<b>big</b> <img src=x>'"));
    Pass(0.6s);
    EXPECT_TRUE(Sees("<b>big</b> <img src=x>"));
    Screenshot("poker/chat");
    Push(1000, SeatRecord(5, "<i>Eve</i>", 1'000));
    EXPECT_EQ(Text("seat5/nameText"), "<i>Eve</i>");
    Push(5, Bytes("000A '<u>Ann</u>' 000F4240 000F '^four_of_a_kind' 0007 '<s>Bali'"));
    Pass(1s);
    EXPECT_EQ(Text("tickerText"), Tr("^won_jackpot", {"<u>Ann</u>", "1,000,000", Tr("^four_of_a_kind"), "<s>Bali"}));
    EXPECT_TRUE(IsShown("tickerText"));
    Screenshot("poker/ticker");
}

/// Each of the server's notices shows its own text, a reason from the server read as a key, and its OK leads where
/// the notice says: nowhere, to the lobby, or to the login for one that ends the session, which is told only once.
TEST_F(PokerScript, EachNoticeSaysItsTextAndLeadsWhereItShould) {
    struct Case {
        int opCode;
        QByteArray payload;
        const char* key;
        QString leadsTo; ///< Empty: the table stays.
    };
    const std::vector<Case> cases{
        {7200, {}, "^not_enough_chips", ""},
        {7233, "^agent_no_money", "^agent_no_money", ""},
        {7234, {}, "^agent_no_money", ""},
        {7201, {}, "^chips_too_much", SceneNames::Lobby},
        {7208, {}, "^disconnected_from_server", SceneNames::Login},
        {7209, {}, "^multiple_login", SceneNames::Login},
        {7210, {}, "^inactive_too_long", SceneNames::Login},
        {7211, {}, "^successfully_log_out", SceneNames::Login},
        {7212, {}, "^server_maintenance", SceneNames::Login},
        {7215, {}, "^no_action", SceneNames::Lobby},
        {7218, {}, "^not_enough_chips_buyback", SceneNames::Lobby},
        {7227, "^seat_not_free", "^seat_not_free", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.key);
        JoinSeated();
        Push(each.opCode, each.payload);
        ASSERT_TRUE(IsShown("generalDialog"));
        EXPECT_EQ(Text("generalDialog/messageText"), Tr(each.key));
        if (each.leadsTo == SceneNames::Login) {
            Push(7209);
            EXPECT_EQ(Text("generalDialog/messageText"), Tr(each.key)) << "the session ends once";
        }
        Tap("generalDialog/okButton");
        if (each.leadsTo.isEmpty()) {
            Pass(0.5s);
            EXPECT_FALSE(IsShown("generalDialog"));
            EXPECT_EQ(SceneName(), SceneNames::Poker);
        } else {
            UntilScene(each.leadsTo);
        }
    }
}

TEST_F(PokerScript, TheSessionsEndReplacesAnyMessage) {
    JoinSeated();
    Push(7233, "^not_enough_chips");
    EXPECT_TRUE(IsShown("generalDialog"));
    Push(7212);
    EXPECT_EQ(Text("generalDialog/messageText"), Tr("^server_maintenance"));
    Tap("generalDialog/okButton");
    UntilScene(SceneNames::Login);
}

TEST_F(PokerScript, AfterALossOutsideARoundTheOnlyWayOutLeadsToTheLobby) {
    JoinSeated();
    Cut();
    EXPECT_FALSE(IsShown("reconnectingDialog"));
    Tap("standUpButton");
    UntilScene(SceneNames::Lobby);
    EXPECT_EQ(CountSent(0), 0);
}

TEST_F(PokerScript, AReconnectionForgetsTheChoicesMadeAhead) {
    JoinSeated();
    StartHand();
    Push(12, Bytes("00000004 0000001E"));
    Tap("preCall");
    Cut();
    UntilReconnected();
    Push(1000, SeatRecord(0, "Ann", 300'000));
    Push(1000, SeatRecord(3, "Tester", 200'000));
    Push(1001, Int(3));
    EXPECT_FALSE(IsShown("seat4")) << "Bob left meanwhile";
    StartHand();
    ForgetSent();
    YourTurn(0, 5'000, 200'000);
    EXPECT_EQ(CountSent(3), 0);
    EXPECT_TRUE(IsShown("callButton"));

    Tap("foldButton");
    Push(15, Int(3));
    Tap("standUpButton");
    EXPECT_EQ(SentOpCodes(), (std::vector{2, 0}));
    Push(7225);
    Push(7223, Int(3));
    EXPECT_TRUE(IsShown("sitButton4") && IsShown("sitButton3"));
    EXPECT_FALSE(IsShown("sitButton0"));
}

/// A viewer has a sit-down button at each free seat and none once seated; the way out says "Stand up" while the
/// player sits, is locked while the player holds cards, and says "To lobby" once the server lets the player go.
TEST_F(PokerScript, TheSeatButtonsAndTheWayOutFollowThePlayersSeat) {
    const auto sitButtons = [this] {
        int shown = 0;
        for (int seat = 0; seat < 9; ++seat)
            shown += CanTap(QString("sitButton%1").arg(seat)) ? 1 : 0;
        return shown;
    };
    Join();
    EXPECT_EQ(sitButtons(), 7) << "seats 0 and 4 are taken";
    EXPECT_EQ(Text("standUpButton/label"), Tr("^to_lobby"));
    Push(1000, SeatRecord(3, "Tester", 200'000));
    Push(7224, Int(3));
    EXPECT_EQ(sitButtons(), 0);
    EXPECT_EQ(Text("standUpButton/label"), Tr("^stand_up"));
    StartHand();
    EXPECT_FALSE(CanTap("standUpButton")) << "while the player holds cards";
    YourTurn(0, 5'000, 200'000);
    Tap("foldButton");
    Push(15, Int(3));
    EXPECT_TRUE(CanTap("standUpButton")) << "at once after folding";
    Push(7223, Int(4));
    ForgetSent();
    Tap("standUpButton");
    EXPECT_EQ(SentOpCodes(), std::vector{0});
    EXPECT_EQ(Text("standUpButton/label"), Tr("^stand_up")) << "until the server answers";
    Push(7225);
    Push(7223, Int(3));
    EXPECT_EQ(sitButtons(), 8);
    EXPECT_EQ(Text("standUpButton/label"), Tr("^to_lobby"));
}

TEST_F(PokerScript, CountdownsStartAfreshAndATurnOfNoLengthShowsAnEmptyRing) {
    JoinSeated();
    Push(7229, Int(10));
    Pass(2s);
    Push(7229, Int(3));
    EXPECT_EQ(Text("startText"), "3");
    Pass(1s);
    EXPECT_EQ(Text("startText"), "2");
    Pass(2s);
    EXPECT_EQ(Text("startText"), "0");
    Pass(1s);
    EXPECT_FALSE(IsShown("startOverlay"));

    StartHand();
    Push(12, Bytes("00000004 00000000"));
    Pass(0.5s);
    EXPECT_EQ(Find("seat4/turnRing").Get("fill").toDouble(), 0);
}

/// The digits count down a second apart and clear a second after 0; the ring starts at the seconds' share of three,
/// drains at a third a second, and the dealer is greyed while the count runs.
/// A pot shows its whole amount, over up to fifteen chips of the largest kinds first: five in the middle stack, then
/// five on the left and five on the right, and one chip of the smallest kind for a remainder.
TEST_F(PokerScript, APotStacksItsAmountInFifteenChipsAtTheMost) {
    const std::vector<std::pair<std::uint64_t, QStringList>> cases{
        {0, {}},
        {999, {"red"}},
        {187'000, {"black", "purple", "orange", "orange", "orange", "blue", "red", "red"}},
        {1'700'000, QStringList(15, "black")},
    };
    JoinSeated();
    for (const auto& [amount, colours] : cases) {
        SCOPED_TRACE(amount);
        StartHand();
        Push(18, Bytes("00" + Money(0) + Money(amount) + Money(0) + "00 00 00 01 01 00 00 00 00"));
        Pass(1s);
        QStringList shown;
        for (const char* stack : {"mainStack", "leftStack", "rightStack"}) {
            for (int level = 0; level < 5; ++level) {
                const Node chip = Find(QString("pots/pot/%1/chip%2").arg(stack).arg(level));
                if (chip.IsShown())
                    shown << chip.Get("name").toString().remove("chips/").remove("_side");
            }
        }
        EXPECT_EQ(shown, colours);
        EXPECT_EQ(Text("pots/pot/amountText"), Extensions::ToStringWithCommas(Decimal(amount)));
        Push(9);
    }
}

/// Board cards dealt together show their faces in their places at once, and then fly in from the dealer one after the
/// other, 0.05 s apart, each for 0.3 s; a sixth has no place.
TEST_F(PokerScript, TheBoardCardsFlyInOneAfterTheOther) {
    JoinSeated();
    StartHand();
    const Seconds dealt = Clock.Now();
    for (const int card : {0, 12, 25, 26, 51, 7})
        Push(17, Int(card));
    // Each push takes a frame, so the first cards may be on their way already.
    std::vector<std::vector<Point>> frames;
    std::vector<Seconds> times;
    for (const Seconds end = Clock.Now() + 1s; Clock.Now() < end; Step()) {
        times.push_back(Clock.Now() - dealt);
        auto& places = frames.emplace_back();
        for (int place = 0; place < 5; ++place)
            places.push_back(Find(QString("board/card%1").arg(place)).WorldPosition());
    }
    QStringList faces;
    for (int place = 0; place < 5; ++place)
        faces << Find(QString("board/card%1").arg(place)).Get("name").toString();
    EXPECT_EQ(faces,
              (QStringList{"cards/spade_2", "cards/spade_A", "cards/heart_A", "cards/clover_2", "cards/diamond_A"}));
    // When each card was last seen on its way, and when first.
    std::vector<double> first(5, -1), last(5, -1);
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        for (int place = 0; place < 5; ++place) {
            const Point now = frames[frame][place];
            const Point home = frames.back()[place];
            if (std::abs(now.X - home.X) + std::abs(now.Y - home.Y) > 0.5) {
                if (first[place] < 0)
                    first[place] = times[frame].count();
                last[place] = times[frame].count();
            }
        }
    }
    for (int place = 0; place < 5; ++place) {
        EXPECT_NEAR(last[place], 0.05 * (place + 1) + 0.3, 0.04) << "card " << place << " lands";
        if (place >= 2) {
            EXPECT_NEAR(first[place], 0.05 * (place + 1), 0.04) << "card " << place << " sets off";
        }
    }
}

TEST_F(PokerScript, TheStartIsCountedInDigitsOverARingOfThreeSeconds) {
    struct Moment {
        Seconds after;
        const char* text;
        double fill;
    };
    struct Case {
        const char* what;
        int start;
        bool cancelled;
        std::vector<Moment> moments;
    };
    const std::vector<Case> cases{
        {"five seconds", 5, false, {{0s, "5", 1}, {1s, "4", 2.0 / 3}, {2s, "2", 0}, {2s, "0", 0}, {1s, "", 0}}},
        {"two seconds", 2, false, {{0s, "2", 2.0 / 3}, {1s, "1", 1.0 / 3}, {1s, "0", 0}, {1s, "", 0}}},
        {"none", 0, false, {{0s, "", 0}}},
        {"cancelled", 5, true, {{0s, "", 0}}},
    };
    JoinSeated();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Push(7229, Int(each.start));
        if (each.cancelled) {
            Pass(1s);
            Push(7230);
        }
        for (const Moment& moment : each.moments) {
            Pass(moment.after);
            const bool running = *moment.text != 0;
            EXPECT_EQ(Text("startText"), moment.text);
            EXPECT_NEAR(Find("startRing").Get("fill").toDouble(), moment.fill, 0.02);
            EXPECT_EQ(IsShown("startOverlay"), running);
            EXPECT_EQ(Find("dealerPicture").Get("tint").value<QColor>() == QColor(Qt::white), !running);
        }
    }
}

TEST_F(PokerScript, ABuyBackIsOfferedWhileTheSeatIsHeld) {
    JoinSeated(Welcome(), 0);
    Push(7216);
    EXPECT_EQ(Text("buyBackDialog/amountField"), "100,000");
    EXPECT_EQ(Text("buyBackDialog/holdSeatText"), Tr("^hold_seat", {"20"}));
    Pass(5s);
    EXPECT_EQ(Text("buyBackDialog/holdSeatText"), Tr("^hold_seat", {"15"}));
    Screenshot("poker/buy-back");
    Tap("buyBackDialog/confirmButton");
    EXPECT_EQ(SentBytes(7), Bytes(Money(100'000)));
    Push(7217);
    Push(7216);
    Tap("buyBackDialog/cancelButton");
    EXPECT_EQ(SentBytes(8), QByteArray());
    Push(7216);
    Push(7219);
    EXPECT_FALSE(IsShown("buyBackDialog"));
    EXPECT_EQ(Text("generalDialog/messageText"), Tr("^buyback_timout"));
    Tap("generalDialog/okButton");
    UntilScene(SceneNames::Lobby);
}

/// Left alone, the buy-back counts its held seat down from 20 to 0 a second at a time and goes 21 s after it opened;
/// the stay question counts from 20 to 0 and goes 5 s after its 0. Neither sends anything of itself.
TEST_F(PokerScript, TheHeldSeatAndTheStayQuestionCountDownAndGoUnanswered) {
    struct Moment {
        Seconds after;
        const char* left; ///< The seconds shown, or none when the dialog has gone.
    };
    struct Case {
        int ask;
        const char* dialog;
        const char* text;
        const char* key;
        std::vector<Moment> moments;
    };
    const std::vector<Case> cases{
        {7216,
         "buyBackDialog",
         "buyBackDialog/holdSeatText",
         "^hold_seat",
         {{0s, "20"}, {0.95s, "20"}, {0.1s, "19"}, {18.9s, "1"}, {0.1s, "0"}, {0.9s, "0"}, {0.1s, nullptr}}},
        {7213,
         "stayDialog",
         "stayDialog/stayText",
         "^continue_play",
         {{0s, "20"}, {1.05s, "19"}, {19s, "0"}, {5.8s, "0"}, {0.2s, nullptr}}},
    };
    // A buy-back, its cancel, a top-up, the stay and the stand-up.
    const auto answers = [this] { return CountSent(7) + CountSent(8) + CountSent(9) + CountSent(14) + CountSent(0); };
    JoinSeated(Welcome(), 0);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.dialog);
        const int sent = answers();
        Push(each.ask);
        Seconds at{};
        for (const Moment& moment : each.moments) {
            Pass(moment.after);
            at += moment.after;
            SCOPED_TRACE(at.count());
            EXPECT_EQ(IsShown(each.dialog), moment.left != nullptr);
            if (moment.left) {
                EXPECT_EQ(Text(each.text), Tr(each.key, {moment.left}));
            }
        }
        EXPECT_EQ(answers(), sent) << "nothing is sent when the time runs out";
    }
}

/// A chat message fades in at its seat for 0.5 s, holds to 5 s and fades out by 5.5 s; an emoji loops its frames every
/// 0.05 s, shows fully from 0.25 s, fades out from 4.25 s and is gone at 5 s. Both stay below the top bar, also at a
/// seat of the top row, and off every seat's name and balance and every other seat's picture, pointing at their seat.
/// At this table for nine, where the seats stand close, a message may stand over the sender's own picture, which it
/// stands for while the seat speaks.
TEST_F(PokerScript, ChatAndEmojiShowAtTheirSeatForTheirTime) {
    struct Moment {
        Seconds after;
        double least; ///< The opacity lies in [least, most].
        double most;
    };
    const std::vector<Moment> chat{{0.25s, 0.05, 0.95}, {0.3s, 1, 1}, {4.4s, 1, 1}, {0.3s, 0.05, 0.95}, {0.3s, 0, 0}};
    // From 0.26 s.
    const std::vector<Moment> emoji{{0s, 1, 1}, {3.9s, 1, 1}, {0.4s, 0.05, 0.95}, {0.45s, 0, 0}};
    constexpr double TopBar = 72;
    JoinSeated();
    for (const int seat : {1, 2, 5, 6, 7, 8}) {
        Push(1000, SeatRecord(seat, "Player " + std::to_string(seat), 500'000));
    }
    // Long enough to take the bubble's three lines.
    const QString line = "Boa sorte a todos, que a mesa de hoje seja boa para cada um de nós";
    const QRectF canvas = OnScreen(Find("table"));
    for (const int seat : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(seat);
        const QString at = QString("seat%1/").arg(seat);
        Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(seat), line});
        EXPECT_EQ(Text(at + "chatBubble"), line);
        for (const Moment& moment : chat) {
            Pass(moment.after);
            EXPECT_GE(Find(at + "chatBubble").Alpha(), moment.least);
            EXPECT_LE(Find(at + "chatBubble").Alpha(), moment.most);
            // The lower sides' stand beside their plates, level with the name and the balance, in two wider lines.
            const bool besideTheName = seat == 2 || seat == 6;
            // The right end's stands on the rail beside its plate, level with the name too, in four lines, and the
            // middle's beside its plate on the left, its foot a little under the plate's, in three.
            const bool besideThePlate = besideTheName || seat == 3 || seat == 4;
            if (moment.least == 1) {
                const QRectF bubble = Testing::DrawnRect(*Find(at + "chatBubble").Item());
                EXPECT_GE(bubble.height(), (besideTheName ? 2 : 3) * 20) << "its lines";
                EXPECT_GE(bubble.top(), TopBar);
                EXPECT_TRUE(canvas.contains(bubble)) << "inside the canvas";
                const QRectF picture = OnScreen(Find(at + "avatar"));
                const QRectF plate = OnScreen(Find(at.chopped(1)));
                // Above or under the plate, or beside the picture at its height, or beside the plate at the name's.
                if (bubble.right() < picture.left() || bubble.left() > picture.right()) {
                    EXPECT_GT(bubble.center().y(), picture.top());
                    EXPECT_LT(bubble.center().y(), besideThePlate ? plate.bottom() : picture.bottom())
                        << "pointing at its seat";
                    EXPECT_LT(
                        std::min(std::abs(bubble.left() - plate.right()), std::abs(plate.left() - bubble.right())),
                        plate.width() / 2)
                        << "beside its seat";
                } else {
                    EXPECT_GT(bubble.center().x(), plate.left());
                    EXPECT_LT(bubble.center().x(), plate.right()) << "pointing at its seat";
                }
                for (int other = 0; other < 9; ++other) {
                    // The sender's own picture is told above; every other seat's picture stays whole too.
                    for (const char* part : {"nameText", "moneyText", "avatar"}) {
                        const QString name = QString("seat%1/%2").arg(other).arg(part);
                        if (other != seat || part != std::string_view("avatar")) {
                            EXPECT_FALSE(bubble.intersects(OnScreen(Find(name)))) << name.toStdString();
                        }
                    }
                }
                if (&moment == &chat[1])
                    Screenshot(QString("poker/chat-at-seat%1").arg(seat));
            }
        }
        Push(7206, Room::EmojiPacket{static_cast<std::uint8_t>(seat), 3});
        const Node face = Find(at + "emoji");
        EXPECT_EQ(face.Get("name").toString(), "emoji/2_0") << "the third emoji, the first being 1";
        // Our faces hold their first pose for four frames, then move one pose a frame.
        Pass(0.1s);
        EXPECT_EQ(face.Get("name").toString(), "emoji/2_0");
        EXPECT_GT(face.Alpha(), 0.05);
        EXPECT_LT(face.Alpha(), 0.95) << "fading in";
        Pass(0.11s);
        EXPECT_EQ(face.Get("name").toString(), "emoji/2_1") << "the fifth frame";
        Pass(0.05s);
        EXPECT_EQ(face.Get("name").toString(), "emoji/2_2") << "the sixth frame";
        for (const Moment& moment : emoji) {
            Pass(moment.after);
            EXPECT_GE(face.Alpha(), moment.least);
            EXPECT_LE(face.Alpha(), moment.most);
        }
        EXPECT_GE(Testing::DrawnRect(*face.Item()).top(), TopBar);
    }
    // While the player's own cards lie beside the top row's nearer picture or the upper side's own, the upper side's
    // message keeps off them; and so does the player's own beside the picture at the lower sides of a table for five,
    // and in the middle of the bottom row, between the board and the own picture: off the board's cards too, and
    // there off every seat's bet.
    struct Sent {
        int seats;
        int own;
        int sender;
    };
    for (const auto& [seats, own, sender] :
         {Sent{9, 0, 1}, Sent{9, 8, 7}, Sent{9, 1, 1}, Sent{9, 7, 7}, Sent{5, 1, 1}, Sent{5, 3, 3}, Sent{9, 4, 4},
          Sent{5, 2, 2}, Sent{9, 4, 1}, Sent{9, 4, 7}, Sent{9, 3, 1}, Sent{9, 5, 7}}) {
        SCOPED_TRACE(
            QString("%1 seats, the player at %2, a message from %3").arg(seats).arg(own).arg(sender).toStdString());
        Join(
            Welcome(seats == 5 ? GameType::PrivatePoker : GameType::Poker, "global", static_cast<std::uint8_t>(seats)));
        for (int seat = 0; seat < seats; ++seat)
            Push(1000, SeatRecord(seat, seat == own ? "Tester" : "Player " + std::to_string(seat), 500'000));
        Push(1001, Int(own));
        Push(6, Bytes(std::string("00BC614E 00 01 02 ") +
                      (seats == 5 ? "01 01 01 01 01 00 00 00 00" : "01 01 01 01 01 01 01 01 01")));
        Push(7, Bytes("00 0000000000000000 0C 19 0B 0A"));
        Pass(1.1s);
        for (const int card : {2, 15, 28})
            Push(17, Int(card));
        Pass(2s);
        for (int seat = 0; seat < seats; ++seat)
            Push(19, Bytes(QString("%1").arg(seat, 2, 16, QChar('0')).toStdString() + Money(0) + Money(25'000'000)));
        Pass(1s);
        Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(sender), line});
        Pass(0.6s);
        const QRectF bubble = Testing::DrawnRect(*Find(QString("seat%1/chatBubble").arg(sender)).Item());
        const QRectF ownCards = Testing::ShownRect(*Find("yourCards/texasCards").Item());
        ASSERT_FALSE(ownCards.isEmpty());
        EXPECT_FALSE(bubble.intersects(ownCards)) << "off the player's own cards";
        for (int card = 0; card < 3; ++card) {
            const QString board = QString("board/card%1").arg(card);
            ASSERT_TRUE(IsShown(board));
            EXPECT_FALSE(bubble.intersects(OnScreen(Find(board)))) << "off the board's card " << card;
        }
        // Nor over a bet of the widest amount, the sender's own or another's: but an upper side's message under its
        // plate, while the player's own cards lie by that side's picture, still covers the bet there.
        const bool underTheUpperPlate =
            seats == 9 && (sender == 1 || sender == 7) && (own == 0 || own == 1 || own == 7 || own == 8);
        const bool underAFiveSeatPlate = seats == 5 && own == 1 && sender == 1;
        for (const Node& bet :
             underTheUpperPlate || underAFiveSeatPlate ? std::vector<Node>{} : FindAllVisible("bet")) {
            EXPECT_FALSE(bubble.intersects(Testing::ShownRect(*bet.Item())))
                << "off the bet " << bet.TryFind("amountText").Get("text").toString().toStdString();
        }
        if (own == sender && (own == 4 || seats == 5))
            Screenshot(QString("poker/chat-own-%1-%2").arg(seats).arg(own));
        EXPECT_TRUE(canvas.contains(bubble)) << "inside the canvas";
        for (int other = 0; other < seats; ++other) {
            for (const char* part : {"nameText", "moneyText"}) {
                const QString name = QString("seat%1/%2").arg(other).arg(part);
                EXPECT_FALSE(bubble.intersects(OnScreen(Find(name)))) << name.toStdString();
            }
        }
        Push(9);
    }
}

/// A kind of table, its seat count, the seat that the player takes there, or -1 while the player stands by, the
/// seats whose messages are read, and the pairs of neighbours read speaking at once.
struct ChatTable {
    GameType game;
    int seats;
    int own;
    std::vector<int> senders;
    std::vector<std::pair<int, int>> together;
    /// Told apart from another case of the same table and seat.
    const char* side = "";
};

/// At a table for nine, the top row and the upper sides.
const std::vector<int> UpperSeats{0, 1, 7, 8};
/// And, while the player sits in the middle of the bottom row and the right end stands further out under the lower
/// right, those two.
const std::vector<int> UpperAndRightSeats{0, 1, 2, 3, 7, 8};
const std::vector<int> EverySeatOfFive{0, 1, 2, 3, 4};
/// At a table for nine, the lower left, with the upper left above it.
const std::vector<int> LeftSeats{6, 7};
const std::vector<std::pair<int, int>> LeftSide{{6, 7}};
/// At a table for nine, the bottom row's right end.
const std::vector<int> RightEndSeats{3};
const std::vector<std::pair<int, int>> TopRow{{8, 0}};
const std::vector<std::pair<int, int>> TopRowAndRightSide{{8, 0}, {1, 2}, {2, 3}};
const std::vector<std::pair<int, int>> EveryPairOfFive{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}};
/// At a table for nine, while the player sits at one end of the top row, whose own cards lie beside the picture away
/// from the centre, the seats of the other end and the upper side beside it.
const std::vector<int> TopRowLeft{7, 8};
const std::vector<int> TopRowRight{0, 1};

struct PokerChatPlaces : PokerScript, testing::WithParamInterface<ChatTable> {};

/// The canvas's width of the narrowest bubble that holds a long remark in lines of several words.
constexpr double LeastRemarkWidth = 120;

/// Every seat's message, the player's own too, has a place of its own by its seat: in the middle of a hand, with every
/// seat's bet of the widest amount, its status and its cards down and the player's own beside or over the picture, and
/// at the showdown, with the hands shown and the winner's ribbon up, a remark of 40 letters stands whole in its lines
/// and a short one too, over no name, balance, bet, card, status, ribbon or button, under none of them, and inside the
/// screen, at every shape of screen, in Portuguese, Chinese and Thai; and two neighbours speaking at once each keep
/// their own place, clear of the other's.
TEST_P(PokerChatPlaces, EachSeatsMessageCoversNothingAndIsCoveredByNothing) {
    const auto& [game, seats, own, senders, together, side] = GetParam();
    const std::map<Language, QStringList> said = {
        {Language::PT, {"Boa sorte a todos e que ganhe o melhor!!", "Que mão!"}},
        {Language::CN, {"大家晚上好，谁想一直玩到明天早上？我们一起来玩吧", "好"}},
        {Language::TH, {"ขอให้ทุกคนโชคดีและขอให้คนที่เก่งที่สุดชนะนะ", "มือดี!"}},
    };
    ASSERT_EQ(said.at(Language::PT).front().size(), 40);
    const QString dealtIn = QString("01").repeated(seats) + QString("00").repeated(9 - seats);
    const QString caseName =
        QString::fromStdString(testing::UnitTest::GetInstance()->current_test_info()->name()).section('/', -1);
    const auto sayEverywhere = [&](Language language, const char* moment) {
        for (const int seat : senders) {
            for (const QString& line : said.at(language)) {
                SCOPED_TRACE(QString("%1, seat %2 says \"%3\"").arg(moment).arg(seat).arg(line).toStdString());
                Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(seat), line});
                Pass(0.6s);
                EXPECT_EQ(Testing::LayoutFaults(*this, language != Language::PT, {"Lisboa"}), "");
                // However narrow its room, a long remark stands in lines of several words, never in a column.
                if (line == said.at(language).front()) {
                    EXPECT_GE(Testing::DrawnRect(*Find(QString("seat%1/chatBubble").arg(seat)).Item()).width(),
                              LeastRemarkWidth);
                }
                Pass(5s);
            }
        }
        // Two neighbours speaking at once, each the longer remark: each message keeps its own place, clear of the
        // other's.
        for (const auto& [seat, next] : together) {
            SCOPED_TRACE(QString("%1, seats %2 and %3 speak at once").arg(moment).arg(seat).arg(next).toStdString());
            for (const int speaker : {seat, next})
                Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(speaker), said.at(language).front()});
            Pass(0.6s);
            EXPECT_FALSE(Testing::DrawnRect(*Find(QString("seat%1/chatBubble").arg(seat)).Item())
                             .intersects(Testing::DrawnRect(*Find(QString("seat%1/chatBubble").arg(next)).Item())));
            EXPECT_EQ(Testing::LayoutFaults(*this, language != Language::PT, {"Lisboa"}), "");
            if (language == Language::PT && seat == 2)
                Screenshot(QString("poker/chat-pair-%1-%2").arg(moment[0] == 'w' ? "bets" : "showdown").arg(caseName));
            Pass(5s);
        }
    };
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        Localization::Instance().SetLanguage(language);
        Join(Welcome(game, "global", static_cast<std::uint8_t>(seats)), 1'250'300'000);
        for (int seat = 0; seat < seats; ++seat)
            Push(1000, SeatRecord(seat, seat == own ? "Tester" : "Nguyễn Thị Minh Khai", 40'000'000));
        if (own >= 0)
            Push(1001, Int(own));
        DealWithEveryBetOut(seats, 0, own >= 0);
        if (HasFatalFailure())
            return;
        sayEverywhere(language, "with the bets out");
        if (language == Language::PT) {
            Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(senders.back()), said.at(language).front()});
            Pass(0.6s);
            Screenshot(QString("poker/chat-places-%1").arg(caseName));
            Pass(5s);
        }
        Push(18, Bytes("00" + Money(0) + Money(25'000'000ULL * seats) + Money(0) + dealtIn.toStdString()));
        for (const int card : {41, 7})
            Push(17, Int(card));
        ShowEveryHand(seats, own);
        Push(22);
        Pass(1.5s);
        const int winner = own >= 0 ? own : 0;
        Push(23,
             Bytes(QString("00 %1 %2 01 02 0F 1C 29 07").arg(winner, 2, 16, QChar('0')).arg(dealtIn).toStdString()));
        Pass(2s);
        ASSERT_TRUE(IsShown(QString("seat%1/winnerSign").arg(winner)));
        sayEverywhere(language, "at the showdown");
        Push(9);
    }
    Localization::Instance().SetLanguage(Language::EN);
}

INSTANTIATE_TEST_SUITE_P(, PokerChatPlaces,
                         testing::Values(ChatTable{GameType::Poker, 9, -1, UpperSeats, TopRow},
                                         ChatTable{GameType::Poker, 9, 4, UpperAndRightSeats, TopRowAndRightSide},
                                         ChatTable{GameType::Poker, 9, 2, UpperSeats, {{8, 0}, {1, 2}}},
                                         ChatTable{GameType::Poker, 9, 6, UpperSeats, TopRow},
                                         ChatTable{GameType::OmahaPoker, 9, -1, UpperSeats, TopRow},
                                         ChatTable{GameType::OmahaPoker, 9, 3, UpperSeats, TopRow},
                                         ChatTable{GameType::OmahaPoker, 9, 4, UpperAndRightSeats, TopRowAndRightSide},
                                         ChatTable{GameType::Poker, 9, -1, LeftSeats, LeftSide, "Left"},
                                         ChatTable{GameType::OmahaPoker, 9, -1, LeftSeats, LeftSide, "Left"},
                                         ChatTable{GameType::Poker, 9, -1, RightEndSeats, {}, "Right"},
                                         ChatTable{GameType::OmahaPoker, 9, -1, RightEndSeats, {}, "Right"},
                                         ChatTable{GameType::Poker, 9, 6, RightEndSeats, {}, "Right"},
                                         ChatTable{GameType::Poker, 5, -1, EverySeatOfFive, EveryPairOfFive},
                                         ChatTable{GameType::Poker, 5, 2, EverySeatOfFive, EveryPairOfFive},
                                         ChatTable{GameType::PrivatePoker, 5, -1, EverySeatOfFive, EveryPairOfFive},
                                         ChatTable{GameType::PrivatePoker, 5, 2, EverySeatOfFive, EveryPairOfFive},
                                         ChatTable{GameType::PrivatePoker, 5, 1, EverySeatOfFive, EveryPairOfFive},
                                         ChatTable{GameType::Poker, 9, 0, TopRowLeft, {}},
                                         ChatTable{GameType::Poker, 9, 8, TopRowRight, {}},
                                         ChatTable{GameType::OmahaPoker, 9, 0, TopRowLeft, {}},
                                         ChatTable{GameType::OmahaPoker, 9, 8, TopRowRight, {}},
                                         ChatTable{GameType::OmahaPoker, 5, 3, EverySeatOfFive, EveryPairOfFive},
                                         ChatTable{GameType::OmahaPoker, 5, 2, EverySeatOfFive, EveryPairOfFive},
                                         ChatTable{GameType::OmahaPoker, 5, 1, EverySeatOfFive, EveryPairOfFive},
                                         ChatTable{GameType::OmahaPoker, 5, -1, EverySeatOfFive, EveryPairOfFive},
                                         ChatTable{GameType::Poker, 9, 0, {0}, {}, "Own"},
                                         ChatTable{GameType::OmahaPoker, 9, 0, {0}, {}, "Own"},
                                         ChatTable{GameType::PrivatePoker, 5, 0, {0}, {}, "Own"}),
                         [](const testing::TestParamInfo<ChatTable>& info) {
                             const char* kind = info.param.game == GameType::OmahaPoker     ? "Omaha"
                                                : info.param.game == GameType::PrivatePoker ? "Private"
                                                                                            : "Holdem";
                             return std::string(kind) + std::to_string(info.param.seats) +
                                    (info.param.own < 0 ? std::string("Standing")
                                                        : "At" + std::to_string(info.param.own)) +
                                    info.param.side;
                         });

/// A kind of table, its seat count and the seat that the player takes there, or -1 while the player stands by.
struct ChatSeat {
    GameType game;
    int seats;
    int own;
};

struct PokerMessagesApart : PokerScript, testing::WithParamInterface<ChatSeat> {
    /// What a seat's message lies over, each thing with the share of it that is covered: every bet, status, plate,
    /// picture, seat's cards, the player's own, the board's and the dealer button, and every other message shown; a
    /// bet, the side bets' panel or a board card closer to a message than a clear gap; and a message whose words do
    /// not read whole, or that stands out of the canvas or under the top bar.
    std::string UnderTheMessages(int seats, int speakers) const;
};

std::string PokerMessagesApart::UnderTheMessages(int seats, int speakers) const {
    // An anti-aliased edge, rounded to the screen's points, is no overlap.
    constexpr double Edge = 1.5;
    // So that a message and a bet, the side bets' panel or the board read as two things on a phone.
    constexpr double Clear = 6;
    struct Thing {
        QString name;
        QRectF rect;
        // The seat whose part it is, and whether its own message may lie over it: its picture and its status, which
        // the message stands for while the seat speaks. Its plate, with the name and the money, never.
        QString seat = {};
        bool ownMayCover = false;
        // Whether a message keeps a clear gap from it, rather than only not covering it.
        bool keptClear = false;
    };
    std::vector<Thing> things;
    QQuickItem& seatsLayer = *Find("seats").Item();
    for (QQuickItem* seat : Testing::ShownSeats(seatsLayer)) {
        const QString name = seat->objectName();
        things.push_back({name + "'s plate", Testing::PlateOf(*seat), name});
        for (QQuickItem* part : Testing::Descendants(*seat)) {
            if (!Testing::CanBeSeen(*part))
                continue;
            if (part->objectName().startsWith("Status_") || part->objectName() == "avatar")
                things.push_back({name + "'s " + part->objectName(), Testing::CanvasRect(*part), name, true});
            else if (part->objectName() == "seatCards" && !Testing::ShownRect(*part).isEmpty())
                things.push_back({name + "'s cards", Testing::ShownRect(*part), name});
        }
    }
    for (const Node& bet : FindAllVisible("bet"))
        things.push_back({.name = "the bet " + bet.TryFind("amountText").Get("text").toString(),
                          .rect = Testing::ShownRect(*bet.Item()),
                          .keptClear = true});
    for (int card = 0; card < 5; ++card) {
        const Node board = Find(QString("board/card%1").arg(card));
        if (board.Item() && Testing::CanBeSeen(*board.Item()))
            things.push_back({.name = QString("the board's card %1").arg(card),
                              .rect = Testing::OpaqueOf(*board.Item())
                                          .translated(Testing::CanvasRect(*board.Item()).topLeft().toPoint()),
                              .keptClear = true});
    }
    QQuickItem& sideBets = *Find("boughtSideBets").Item()->parentItem();
    if (Testing::CanBeSeen(sideBets))
        things.push_back({.name = "the side bets' panel", .rect = Testing::CanvasRect(sideBets), .keptClear = true});
    const Node own = Find("yourCards");
    if (own.Item() && !Testing::ShownRect(*own.Item()).isEmpty())
        things.push_back({"the player's own cards", Testing::ShownRect(*own.Item())});
    const Node dealer = Find("dealerIcon");
    if (dealer.Item() && Testing::CanBeSeen(*dealer.Item()))
        things.push_back({"the dealer button", Testing::CanvasRect(*dealer.Item())});
    const QRectF canvas = Testing::CanvasRect(*Find("topBar").Parent().Item());
    const double bar = Testing::CanvasRect(*Find("topBar").Item()).bottom();
    std::vector<Thing> messages;
    QStringList found;
    for (int seat = 0; seat < seats; ++seat) {
        const Node bubble = Find(QString("seat%1/chatBubble").arg(seat));
        if (!bubble.Item() || bubble.Alpha() <= 0.5)
            continue;
        const QString name = QString("seat%1's message").arg(seat);
        const QRectF box = Testing::CanvasRect(*bubble.Item());
        messages.push_back({name, box, QString("seat%1").arg(seat)});
        for (QQuickItem* part : Testing::Descendants(*bubble.Item())) {
            if (part->property("truncated").toBool())
                found << name + " cut short";
        }
        if (box.top() < bar - Edge)
            found << QString("%1 under the top bar by %2").arg(name).arg(bar - box.top());
        if (!canvas.adjusted(-Edge, -Edge, Edge, Edge).contains(box))
            found << QString("%1 out of the canvas").arg(name);
    }
    if (messages.size() != static_cast<std::size_t>(speakers))
        found << QString("%1 messages shown of %2").arg(messages.size()).arg(speakers);
    for (const Thing& message : messages) {
        auto others = things;
        for (const Thing& other : messages) {
            if (other.name != message.name)
                others.push_back({other.name, other.rect});
        }
        for (const Thing& thing : others) {
            if (thing.ownMayCover && thing.seat == message.seat)
                continue;
            const QRectF overlap = message.rect & thing.rect;
            const double gap = Testing::Gap(message.rect, thing.rect);
            if (thing.keptClear && gap < Clear && !(overlap.width() > Edge && overlap.height() > Edge)) {
                found << QString("%1 %2 from %3").arg(message.name).arg(gap).arg(thing.name);
                continue;
            }
            if (overlap.width() > Edge && overlap.height() > Edge) {
                found << QString("%1 over %2 (%3%, %4 x %5 at %6, %7)")
                             .arg(message.name, thing.name)
                             .arg(qRound(100 * overlap.width() * overlap.height() /
                                         (thing.rect.width() * thing.rect.height())))
                             .arg(overlap.width())
                             .arg(overlap.height())
                             .arg(overlap.x())
                             .arg(overlap.y());
            }
        }
    }
    return found.join("; ").toStdString();
}

/// Every seat's message, the player's own too, stands in a place of its own by its seat, the same whether the
/// player sits or watches: with every seat's bet of the widest amount out, its status shown and the dealer button at
/// any seat, every seat speaking at once, a remark of 40 letters or a short one reads whole, under the top bar and
/// inside the canvas, and lies over no bet, plate (its own seat's name and money too), other seat's status, picture
/// or cards, board card, the player's own cards, the dealer button or another seat's message. It may lie over its
/// own seat's picture and status: that is how the speaker reads as the one who speaks.
TEST_P(PokerMessagesApart, NoMessageLiesOverAnotherSeatsThingsOrItsOwnPlate) {
    const auto& [game, seats, own] = GetParam();
    Join(Welcome(game, "global", static_cast<std::uint8_t>(seats)), 1'250'300'000);
    for (int seat = 0; seat < seats; ++seat)
        Push(1000, SeatRecord(seat, seat == own ? "Tester" : "Nguyễn Thị Minh Khai", 40'000'000));
    if (own >= 0)
        Push(1001, Int(own));
    for (int dealer = 0; dealer < seats; ++dealer) {
        SCOPED_TRACE(QString("the dealer at %1").arg(dealer).toStdString());
        DealWithEveryBetOut(seats, dealer, own >= 0);
        if (HasFatalFailure())
            return;
        const QString longLine = "Boa sorte a todos e que ganhe o melhor!!";
        const auto say = [&](std::initializer_list<int> speakers, const QString& line) {
            for (const int seat : speakers)
                Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(seat), line});
            Pass(0.6s);
            EXPECT_EQ(UnderTheMessages(seats, static_cast<int>(speakers.size())), "");
        };
        for (int seat = 0; seat < seats; ++seat) {
            for (const QString& line : {longLine, QString("Que mão!")}) {
                SCOPED_TRACE(QString("seat %1 says \"%2\"").arg(seat).arg(line).toStdString());
                say({seat}, line);
                Pass(5s);
            }
        }
        // Two neighbours at once, round the table.
        for (int seat = 0; seat < seats; ++seat) {
            const int next = (seat + 1) % seats;
            SCOPED_TRACE(QString("seats %1 and %2 speak at once").arg(seat).arg(next).toStdString());
            say({seat, next}, longLine);
            if (dealer == 0 && seat == 0) {
                Screenshot(
                    QString("poker/messages-apart-%1")
                        .arg(QString::fromStdString(testing::UnitTest::GetInstance()->current_test_info()->name())
                                 .section('/', -1)));
            }
            Pass(5s);
        }
        Push(9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , PokerMessagesApart,
    testing::Values(ChatSeat{GameType::Poker, 5, -1}, ChatSeat{GameType::Poker, 5, 0}, ChatSeat{GameType::Poker, 5, 1},
                    ChatSeat{GameType::Poker, 5, 2}, ChatSeat{GameType::Poker, 5, 3}, ChatSeat{GameType::Poker, 5, 4},
                    ChatSeat{GameType::OmahaPoker, 5, -1}, ChatSeat{GameType::OmahaPoker, 5, 1},
                    ChatSeat{GameType::OmahaPoker, 5, 3}, ChatSeat{GameType::PrivatePoker, 5, -1},
                    ChatSeat{GameType::PrivatePoker, 5, 0}, ChatSeat{GameType::PrivatePoker, 5, 1},
                    ChatSeat{GameType::PrivatePoker, 5, 2}, ChatSeat{GameType::PrivatePoker, 5, 3},
                    ChatSeat{GameType::Poker, 9, -1}, ChatSeat{GameType::Poker, 9, 0}, ChatSeat{GameType::Poker, 9, 1},
                    ChatSeat{GameType::Poker, 9, 2}, ChatSeat{GameType::Poker, 9, 3}, ChatSeat{GameType::Poker, 9, 4},
                    ChatSeat{GameType::Poker, 9, 5}, ChatSeat{GameType::Poker, 9, 6}, ChatSeat{GameType::Poker, 9, 7},
                    ChatSeat{GameType::Poker, 9, 8}, ChatSeat{GameType::OmahaPoker, 9, -1},
                    ChatSeat{GameType::OmahaPoker, 9, 0}, ChatSeat{GameType::OmahaPoker, 9, 1},
                    ChatSeat{GameType::OmahaPoker, 9, 2}, ChatSeat{GameType::OmahaPoker, 9, 3},
                    ChatSeat{GameType::OmahaPoker, 9, 4}, ChatSeat{GameType::OmahaPoker, 9, 5},
                    ChatSeat{GameType::OmahaPoker, 9, 6}, ChatSeat{GameType::OmahaPoker, 9, 7},
                    ChatSeat{GameType::OmahaPoker, 9, 8}),
    [](const testing::TestParamInfo<ChatSeat>& info) {
        const char* kind = info.param.game == GameType::OmahaPoker     ? "Omaha"
                           : info.param.game == GameType::PrivatePoker ? "Private"
                                                                       : "Holdem";
        return std::string(kind) + std::to_string(info.param.seats) +
               (info.param.own < 0 ? std::string("Standing") : "At" + std::to_string(info.param.own));
    });

/// At a table for nine a seat's message stands over its own picture. An emoji sent with a line shows whole over the
/// message, and while the seat acts as it speaks its turn ring, draining as its time runs out, is drawn over both: at
/// every seat, the player standing by or seated, with every bet out; at the player's own too.
TEST_F(PokerScript, AnEmojiAndTheTurnRingShowOverTheirSeatsMessage) {
    const QString line = "Boa sorte a todos e que ganhe o melhor!!";
    for (const auto& [game, own] : {std::pair{GameType::Poker, -1}, {GameType::Poker, 4}, {GameType::OmahaPoker, 2}}) {
        SCOPED_TRACE(QString("game %1, the player at %2").arg(static_cast<int>(game)).arg(own).toStdString());
        Join(Welcome(game), 1'250'300'000);
        for (int seat = 0; seat < 9; ++seat)
            Push(1000, SeatRecord(seat, seat == own ? "Tester" : "Nguyễn Thị Minh Khai", 40'000'000));
        if (own >= 0)
            Push(1001, Int(own));
        DealWithEveryBetOut(9, 0, own >= 0);
        if (HasFatalFailure())
            return;
        for (int seat = 0; seat < 9; ++seat) {
            SCOPED_TRACE(QString("seat %1").arg(seat).toStdString());
            const QString at = QString("seat%1/").arg(seat);
            Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(seat), line});
            Push(7206, Room::EmojiPacket{static_cast<std::uint8_t>(seat), 3});
            Pass(0.6s);
            QQuickItem& bubble = *Find(at + "chatBubble").Item();
            QQuickItem& face = *Find(at + "emoji").Item();
            ASSERT_TRUE(Testing::CanBeSeen(bubble) && Testing::CanBeSeen(face));
            const QRectF message = Testing::CanvasRect(bubble);
            // The player's own message in the middle of the bottom row stands beside the own cards, off the picture.
            if (message.intersects(Testing::CanvasRect(face)))
                EXPECT_TRUE(Testing::DrawnOver(face, bubble)) << "the emoji over the message";
            else
                EXPECT_EQ(seat, own) << "the message over the picture";
            // It acts while it speaks: its ring, where it meets the message or the emoji, is drawn over them.
            Push(12, Bytes(QString("%1 0000001E").arg(seat, 8, 16, QChar('0')).toStdString()));
            double fill = 2;
            for (int step = 0; step < 2; ++step) {
                Pass(1.5s);
                std::vector<QQuickItem*> rings;
                for (QQuickItem* part : Testing::Descendants(*Find(at.chopped(1)).Item())) {
                    if (part->objectName().startsWith("turnRing") && Testing::CanBeSeen(*part) &&
                        part->property("fill").toDouble() > 0 &&
                        (!Testing::CanvasRect(*part).intersects(message) || Testing::DrawnOver(*part, bubble)) &&
                        Testing::DrawnOver(*part, face))
                        rings.push_back(part);
                }
                ASSERT_FALSE(rings.empty()) << "a turn ring over the message and the emoji";
                const double now = rings.front()->property("fill").toDouble();
                EXPECT_LT(now, fill) << "its time running out";
                fill = now;
                if (own < 0 && step == 0 && (seat == 1 || seat == 5))
                    Screenshot(QString("poker/turn-ring-over-a-message-%1").arg(seat));
            }
            Pass(3s);
            EXPECT_LE(Find(at + "chatBubble").Alpha(), 0.0) << "the message gone";
            Push(13);
        }
        Push(9);
    }
}

TEST_F(PokerScript, BetsAndPotsNeverLieOverANameOrTheMoney) {
    // Come to rest, a bet stands this clear of every plate and of the board's cards.
    constexpr double Room = 6;
    struct Case {
        const char* what;
        JoinedGameServerPacket welcome;
        std::vector<std::pair<int, std::uint64_t>> bets;
    };
    const std::vector<Case> cases{
        {"a raise of 25,000,000", Welcome(), {{0, 25'000'000}, {3, 25'000'000}}},
        {"private bets of 500 to 4,000", Welcome(GameType::PrivatePoker, "global", 5), {{0, 500}, {4, 4'000}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        JoinSeated(each.welcome, 1'250'300'000);
        StartHand();
        // The flop is laid, so that the bets in the top row come to rest between their plates and the board.
        for (const int card : {2, 15, 28})
            Push(17, Int(card));
        Pass(2s);
        std::uint64_t total = 0;
        for (const auto& [seat, amount] : each.bets) {
            Push(19, Bytes(QString("%1").arg(seat, 2, 16, QChar('0')).toStdString() + Money(0) + Money(amount)));
            total += amount;
        }
        for (const Seconds step : {0.0s, 0.1s, 0.2s, 0.3s, 0.5s}) {
            Pass(step);
            EXPECT_EQ(CoveredByChips(), "") << "at " << step.count() << " s of the bets";
        }
        // Come to rest, a bet stands clear of every plate, its own too.
        std::vector<QQuickItem*> shown;
        for (const Node& bet : FindAllVisible("bet")) {
            const QList<QQuickItem*> badge = bet.Item()->childItems();
            shown.insert(shown.end(), badge.begin(), badge.end());
        }
        EXPECT_EQ(FindAllVisible("bet").size(), each.bets.size());
        EXPECT_EQ(Testing::NearPlates(*Find("seats").Item(), shown, Room), "");
        // And clear of the board's cards, past the art's margin round their faces, about as far as from its own plate:
        // between the two, it reads as neither's.
        ASSERT_TRUE(IsShown("board/card2"));
        for (const Node& bet : FindAllVisible("bet")) {
            const QRectF box = Testing::ShownRect(*bet.Item());
            for (int card = 0; card < 3; ++card) {
                EXPECT_GE(Testing::Gap(box, Testing::CanvasRect(*Find(QString("board/card%1").arg(card)).Item())), Room)
                    << "the bet " << bet.TryFind("amountText").Get("text").toString().toStdString() << ", from card "
                    << card;
            }
        }
        Push(18, Bytes("00" + Money(0) + Money(total) + Money(0) + "00 00 00 01 01 00 00 00 00"));
        Push(22);
        Push(23, Bytes("00 03 000000010100000000 01 0C 19 00 0D 1A"));
        for (const Seconds step : {0.3s, 0.5s, 0.5s, 1.0s, 1.0s, 1.0s}) {
            Pass(step);
            EXPECT_EQ(CoveredByChips(), "") << "at " << step.count() << " s of the pot";
        }
        Push(9);
    }
}

/// A raise lands on the seat's bet, and a returned part leaves it: frame by frame, the chips in flight and the bet that
/// lies never show two amounts through each other, and once they have come to rest the bet shows its new amount whole.
TEST_F(PokerScript, ChipsInFlightNeverShowThroughTheBetTheyReach) {
    struct Case {
        const char* what;
        int op;
        std::string bytes;
        const char* after;
    };
    const Case cases[] = {
        {"a raise", 19, "04" + Money(5'000) + Money(25'000), "25,000"},
        {"a bet returned", 20, "04" + Money(3'000), "2,000"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        JoinSeated();
        StartHand();
        Push(19, Bytes("04" + Money(0) + Money(5'000)));
        Pass(1s);
        Push(each.op, Bytes(each.bytes));
        for (int frame = 1; frame <= 90; ++frame) {
            Pass(Seconds(1.0 / 60));
            const std::vector<Node> bets = FindAllVisible("bet");
            std::vector<std::pair<QString, QRectF>> seen;
            for (const Node& bet : bets) {
                QQuickItem& pill = *bet.Item()->childItems().front();
                if (Testing::CanBeSeen(pill))
                    seen.emplace_back(bet.TryFind("amountText").Get("text").toString(), Testing::CanvasRect(pill));
            }
            for (std::size_t one = 0; one < seen.size(); ++one) {
                for (std::size_t other = one + 1; other < seen.size(); ++other) {
                    EXPECT_FALSE(seen[one].second.intersects(seen[other].second))
                        << "at frame " << frame << ": " << seen[one].first.toStdString() << " through "
                        << seen[other].first.toStdString();
                }
            }
        }
        Pass(1s);
        const std::vector<Node> resting = FindAllVisible("bet");
        ASSERT_EQ(resting.size(), 1u);
        EXPECT_EQ(resting.front().TryFind("amountText").Get("text").toString(), each.after);
        EXPECT_EQ(resting.front().Alpha(), 1.0);
        EXPECT_TRUE(Testing::CanBeSeen(*resting.front().TryFind("amountText").Item()));
        Push(9);
    }
}

/// A hand that ends before the contest turns the dealt seats' cards face up, already dimmed, and dims the board over a
/// quarter of a second to the same grey.
TEST_F(PokerScript, AHandEndedBeforeTheContestDimsTheShownCardsAndTheBoard) {
    const QColor dimmed = QColor::fromRgbF(0.3F, 0.3F, 0.3F);
    const auto tint = [this](const QString& path) { return Find(path).Get("tint").value<QColor>(); };
    JoinSeated();
    StartHand();
    for (const int card : {2, 15, 28})
        Push(17, Int(card));
    Pass(3s);
    for (const int seat : {0, 4})
        Push(10, Bytes(QString("%1 01 02 03 04").arg(seat, 2, 16, QChar('0')).toStdString()));
    EXPECT_EQ(tint("board/card0"), QColor(Qt::white));
    Push(22);
    Pass(0.1s);
    EXPECT_GT(tint("board/card2").redF(), 0.32);
    EXPECT_LT(tint("board/card2").redF(), 0.98) << "on its way to grey";
    Pass(0.2s);
    for (const char* card : {"board/card0", "board/card1", "board/card2", "seat0/seatCards/texasCards/card0",
                             "seat4/seatCards/texasCards/card1"}) {
        EXPECT_TRUE(IsShown(card)) << card;
        EXPECT_EQ(tint(card).rgb(), dimmed.rgb()) << card;
    }
    EXPECT_EQ(Find("seat4/seatCards/texasCards/card1").Get("name").toString(), "cards/spade_4");
}

/// The wide table's board shows the bonus's hands first, each board for 4 s between fades of 0.25 s, so that the
/// jackpot's comes 4.5 s after the bonus's and the bonus's again at 9 s. The pointer on it enlarges the board that it
/// showed, which stays while the small one swaps beneath it.
TEST_F(PokerScript, TheTelevisionSwapsItsBoardsAndEnlargesTheOneShown) {
    struct Moment {
        Seconds after;
        bool bonus;
        double least; ///< The board's opacity lies in [least, most].
        double most;
    };
    const auto title = [this](const QString& board) {
        return Node(Find(board + "/artwork").Item()->childItems().at(0)).Get("text").toString();
    };
    Enter(WideScene, Welcome());
    Step();
    for (const Moment& moment : std::vector<Moment>{{0.1s, true, 0.05, 0.95},
                                                    {0.3s, true, 1, 1},
                                                    {3.8s, true, 1, 1},
                                                    {0.15s, true, 0.05, 0.95},
                                                    {0.2s, false, 0, 0.95},
                                                    {0.25s, false, 1, 1},
                                                    {4.05s, false, 0.05, 0.95},
                                                    {0.2s, true, 0, 0.95}}) {
        Pass(moment.after);
        const Node board = Find("televisionScreen/artwork");
        EXPECT_EQ(title("televisionScreen"), moment.bonus ? Tr("^bonus") : Tr("^jackpot"));
        EXPECT_GE(board.Alpha(), moment.least);
        EXPECT_LE(board.Alpha(), moment.most);
    }
    Pass(4.6s);
    ASSERT_EQ(title("televisionScreen"), Tr("^jackpot"));
    Hover("televisionScreen");
    EXPECT_TRUE(IsShown("televisionPopUp") && !IsShown("televisionScreen"));
    EXPECT_EQ(title("televisionPopUp"), Tr("^jackpot"));
    EXPECT_TRUE(Node(Find("televisionPopUp/artwork").Item()->childItems().at(2)).IsShown())
        << "the enlarged board lists the hands that win";
    Pass(4.5s);
    EXPECT_EQ(title("televisionScreen"), Tr("^bonus")) << "the cycle goes on beneath";
    EXPECT_EQ(title("televisionPopUp"), Tr("^jackpot"));
    Hover("televisionPopUp");
    Hover("actionBar");
    EXPECT_TRUE(IsShown("televisionScreen") && !IsShown("televisionPopUp"));
    Screenshot("poker/television");
}

TEST_F(PokerScript, TheTableReadsInOtherLanguages) {
    std::optional<double> sliderLength;
    for (const char* code : {"TH", "VN", "PT", "CN", "ID"}) {
        Localization::Instance().SetLanguage(code);
        JoinSeated(Welcome(), 1'250'300'000);
        Push(1000, SeatRecord(7, "Nguyễn Thị Minh Khai", 40'000'000));
        StartHand();
        Tap("preCheckFold");
        Push(12, Bytes("00000000 0000001E"));
        Push(7228, "GLRaise;0");
        Push(19, Bytes("00" + Money(0) + Money(25'000'000)));
        Push(13);
        Screenshot(QString("poker/pre-turn-") + code);
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360)}) {
            Resize(screen);
            for (const char* name : {"preFold", "preCheckFold", "preCheck", "preCall"}) {
                const Node toggle = Find(name);
                const auto* caption = toggle.Get("contentItem").value<QQuickItem*>();
                EXPECT_EQ(caption->property("lineCount"), 1) << code << ' ' << name;
                EXPECT_GE(caption->property("font").value<QFont>().pixelSize(), 20) << code << ' ' << name;
                EXPECT_FALSE(OnScreen(toggle).intersects(OnScreen(Find("chatButton")))) << code << ' ' << name;
            }
        }
        Tap("preCheckFold");
        YourTurn(0, 25'000'000, 1'250'300'000);
        Tap("sliderToggle");
        Pass(0.5s);
        // The quick amounts' captions each on one line in their full size of letters, the buttons side by side, and
        // the slider beside them as long in every language.
        QRectF row;
        for (const char* name : {"minButton", "halfButton", "threeQuartersButton", "maxButton"}) {
            const QRectF button = Testing::CanvasRect(*Find(name).Item());
            EXPECT_FALSE(row.intersects(button)) << code << ' ' << name;
            row |= button;
            for (QQuickItem* caption : Testing::Descendants(*Find(name).Item())) {
                if (!caption->inherits("QQuickText"))
                    continue;
                EXPECT_EQ(caption->property("lineCount").toInt(), 1) << code << ' ' << name;
                EXPECT_FALSE(caption->property("truncated").toBool()) << code << ' ' << name;
                const QFontMetricsF metrics(caption->property("font").value<QFont>());
                const double words = metrics.horizontalAdvance(caption->property("text").toString());
                EXPECT_GE(caption->property("contentWidth").toDouble(), words - 1)
                    << code << ' ' << name << " unshrunk";
                EXPECT_LE(words, caption->width() + 1) << code << ' ' << name;
            }
        }
        const QRectF slider = Testing::CanvasRect(*Find("slider").Item());
        EXPECT_GE(slider.left(), row.right()) << code;
        EXPECT_NEAR(slider.width(), sliderLength.value_or(slider.width()), 0.5) << code;
        sliderLength = slider.width();
        for (const char* card : {"card0", "card1"}) {
            for (const Node& shown : FindAllVisible(card))
                EXPECT_EQ(shown.Get("opacity").toDouble(), 1.0) << code << ' ' << shown.Path().toStdString();
        }
        EXPECT_NE(Text("gameTitle"), "Texas Hold'em") << code << ": the felt's print is ours";
        Screenshot(QString("poker/raise-") + code);
    }
    Localization::Instance().SetLanguage("EN");
}

/// The wide table's panels follow the player's seat: a viewer's side bets are closed and the talk dimmed and locked;
/// a seated player gets the jackpot's panel first, the bonus's by its tab, the chat and the emoji list. The log keeps
/// the last 20 lines, and the hint lasts the hand.
TEST_F(PokerScript, TheWidePanelsFollowThePlayersSeat) {
    const QStringList talk{"chatField", "sendChatButton", "emojiButton"};
    const auto usable = [&](bool isUsable) {
        for (const QString& control : talk) {
            EXPECT_EQ(Find(control).Alpha(), isUsable ? 1.0 : 0.5) << control.toStdString();
            EXPECT_EQ(CanTap(control), isUsable) << control.toStdString();
        }
    };
    Enter(WideScene, Welcome());
    Push(7203, Bytes(Money(5'000'000'000, 3)));
    EXPECT_EQ(Text("accountName"), "Tester");
    EXPECT_EQ(Text("accountChips"), "5,000,000") << "whole units";
    usable(false);
    TryTap("bonusTab");
    EXPECT_FALSE(IsShown("jackpotBet") || IsShown("bonusBet"));

    Push(1000, SeatRecord(3, "Tester", 200'000));
    Push(1001, Int(3));
    usable(true);
    EXPECT_TRUE(IsShown("jackpotBet") && !IsShown("bonusBet"));
    Tap("bonusTab");
    EXPECT_TRUE(IsShown("bonusBet") && !IsShown("jackpotBet"));
    Tap("emojiButton");
    ASSERT_TRUE(IsShown("emojiList"));
    ForgetSent();
    Tap("emoji2");
    EXPECT_EQ(LastSent(6).AsInt(), 3);
    EXPECT_TRUE(IsShown("emojiList")) << "the list stays open";
    Tap("emojiButton");
    EXPECT_FALSE(IsShown("emojiList"));

    QStringList lines;
    for (int line = 1; line <= 21; ++line) {
        lines << QString("line %1").arg(line);
        Push(7228, lines.back().toUtf8());
    }
    Step(2);
    QStringList logged;
    for (const Node& line : FindAllVisible("logLines/logLine"))
        logged << line.Get("text").toString();
    EXPECT_EQ(logged, lines.mid(1));
    StartHand();
    Push(25, "Two Pairs");
    EXPECT_EQ(Text("handHint"), "Two Pairs");
    Push(9);
    EXPECT_EQ(Text("handHint"), "");

    Tap("emojiButton");
    Push(7225);
    Push(7223, Int(3));
    usable(false);
    EXPECT_FALSE(IsShown("jackpotBet") || IsShown("bonusBet") || IsShown("emojiList"));
    Screenshot("poker/wide-panels");
}

/// The wide bar shows the one group that the turn calls for: its call written out, its amount from the least that may
/// be put in, or, when that is all the chips, fixed there with its slider and steps dimmed and locked.
TEST_F(PokerScript, TheWideBarOffersTheGroupThatTheTurnCallsFor) {
    struct Case {
        std::uint64_t chips, already, level;
        const char* group;
        const char* callText; ///< The call button's text, if the group has one.
        const char* amount;   ///< The amount shown, if the group has one.
        bool locked;
        const char* tap;
        int sent;
        QByteArray payload;
    };
    const std::vector<Case> cases{
        {1'000, 50, 200, "Group_Call_Fold_Raise", "Call: 150", "350", false, "confirmButton", 4, Bytes(Money(350))},
        {300, 50, 200, "Group_Call_Fold_Raise", "Call: 150", "300", true, "confirmButton", 4, Bytes(Money(300))},
        {150, 0, 150, "Group_AllIn_Fold", "Call: 150", nullptr, false, "allInButton", 3, {}},
        {600, 0, 0, "Group_Check_Fold_Bet", nullptr, "600", true, "confirmButton", 4, Bytes(Money(600))},
        {200'000, 0, 0, "Group_Check_Fold_Bet", nullptr, "5,000", false, "stayButton", 1, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.chips);
        Enter(WideScene, Welcome());
        Push(7203, Bytes(Money(5'000'000)));
        Push(1000, SeatRecord(3, "Tester", each.chips));
        Push(1001, Int(3));
        StartHand();
        ForgetSent();
        YourTurn(each.already, each.level, each.chips);
        QStringList shown;
        for (const char* group : {"Group_Check_Fold_Bet", "Group_Call_Fold_Raise", "Group_AllIn_Fold"}) {
            if (IsShown(group))
                shown << group;
        }
        EXPECT_EQ(shown, QStringList{each.group});
        const QString at = QString(each.group) + "/";
        if (each.callText) {
            EXPECT_EQ(Text(at + (each.tap == std::string("allInButton") ? "allInButton" : "stayButton")),
                      each.callText);
        }
        if (each.amount) {
            EXPECT_EQ(Text(at + "amountText"), each.amount);
            for (const char* control : {"buttonDecrease", "slider", "buttonIncrease"}) {
                EXPECT_EQ(Find(at + control).Alpha(), each.locked ? 0.5 : 1.0) << control;
                EXPECT_EQ(CanTap(at + control), !each.locked) << control;
            }
        }
        Tap(at + each.tap);
        EXPECT_EQ(SentOpCodes(), std::vector{each.sent});
        if (!each.payload.isEmpty()) {
            EXPECT_EQ(SentBytes(4), each.payload);
        }
        EXPECT_FALSE(IsShown(each.group)) << "a decision hides the group";
    }
}

TEST_F(PokerScript, TheWideControlsStepByAThousandAndNeverSendMoreThanShownOrHeld) {
    Enter(WideScene, Welcome());
    Push(7203, Bytes(Money(5'000'000)));
    Push(1000, SeatRecord(3, "Tester", 200'000));
    Push(1001, Int(3));
    ForgetSent();
    StartHand();
    YourTurn(0, 0, 200'000);
    Tap("Group_Check_Fold_Bet/buttonIncrease");
    Tap("Group_Check_Fold_Bet/buttonIncrease");
    Tap("Group_Check_Fold_Bet/confirmButton");
    EXPECT_EQ(SentBytes(4), Bytes(Money(7'000)));

    Tap("bonusTab");
    Tap("bonusBet/toggle");
    EXPECT_EQ(LastSent(12).AsInt(), 5'000);
    Slide("bonusBet/slider", 0.5);
    Slide("bonusBet/slider", 0);
    EXPECT_EQ(LastSent(12).AsInt(), 5'000) << "the minimum is sent too";
    Slide("bonusBet/slider", 0.99);
    EXPECT_EQ(QString::number(LastSent(12).AsInt()), Text("bonusBet/amountText").remove(','));

    JoinedGameServerPacket dollars = Welcome(GameType::Poker, "usd");
    dollars.RoomExtraProperties["c"] = "20";
    Enter(WideScene, dollars);
    Push(7203, Bytes(Money(5'000'000)));
    Push(1000, Bytes("00000003 0006 'Tester'" + Money(123'456, 4) + "0000"));
    Push(1001, Int(3));
    StartHand();
    YourTurn(0, 0, 20);
    Tap("Group_Check_Fold_Bet/confirmButton");
    EXPECT_EQ(LastSent(4).AsDecimal(), Decimal(12'345) / 1000) << "cut where rounding would pass the chips";
}

/// At both sizes of table, full, in the three languages whose texts are longest or drawn in other fonts: while every
/// other seat is reserved, at a raise of 25,000,000 from each, at their all-ins and at the showdown, nothing covers a
/// name, an amount, a card, a picture or a button that may be pressed.
TEST_F(PokerScript, NothingIsCoveredWhileSeatsAreReservedOrAtTheHandsLoudestMoments) {
    struct Table {
        GameType game;
        int seats;
        const char* flags;
    };
    for (const char* code : {"PT", "CN", "TH"}) {
        Localization::Instance().SetLanguage(code);
        for (const Table table : {Table{GameType::Poker, 9, "01 01 01 01 01 01 01 01 01"},
                                  Table{GameType::PrivatePoker, 5, "01 01 01 01 01 00 00 00 00"}}) {
            SCOPED_TRACE(std::string(code) + " with " + std::to_string(table.seats) + " seats");
            JoinSeated(Welcome(table.game, "global", static_cast<std::uint8_t>(table.seats)), 1'250'300'000);
            std::vector<int> others;
            for (int seat = 0; seat < table.seats; ++seat) {
                if (seat == 3)
                    continue;
                others.push_back(seat);
                Push(1000, SeatRecord(seat, "Nguyễn Thị Minh Khai", 40'000'000));
            }
            Push(6, Bytes(std::string("00BC614E 00 01 02 ") + table.flags));
            Push(7, Bytes("00 0000000000000000 0C 19 FF FF"));
            Pass(1.1s);
            const bool checksEnglish = std::string(code) != "PT";

            for (const int seat : others)
                Push(7220, Int(seat));
            Pass(1s);
            EXPECT_EQ(LayoutFaults(*this, checksEnglish, {"Lisboa"}), "") << "while reserved";
            EXPECT_EQ(Testing::StatusesAwayFromTheirSeats(*Find("seats").Item()), "") << "while reserved";
            Screenshot(QString("poker/reserved-%1-%2").arg(code).arg(table.seats));
            for (const int seat : others)
                Push(7221, Int(seat));

            for (const int seat : others) {
                Push(12, Bytes(QString("%1 0000001E").arg(seat, 8, 16, QChar('0')).toStdString()));
                Push(19,
                     Bytes(QString("%1").arg(seat, 2, 16, QChar('0')).toStdString() + Money(0) + Money(25'000'000)));
                Push(7228, "GLRaise;0");
                Push(13);
            }
            Pass(1s);
            EXPECT_EQ(LayoutFaults(*this, checksEnglish, {"Lisboa"}), "") << "at the raises";
            EXPECT_EQ(Testing::StatusesAwayFromTheirSeats(*Find("seats").Item()), "") << "at the raises";
            for (const int seat : others)
                Push(seat % 2 == 0 ? 16 : 15, Int(seat));
            Pass(0.5s);
            EXPECT_EQ(LayoutFaults(*this, checksEnglish, {"Lisboa"}), "") << "at the all-ins and folds";
            EXPECT_EQ(Testing::StatusesAwayFromTheirSeats(*Find("seats").Item()), "") << "at the all-ins and folds";
            Screenshot(QString("poker/all-in-%1-%2").arg(code).arg(table.seats));

            Push(13);
            ShowDown(others, 25'000'000ULL * others.size(), table.flags);
            EXPECT_EQ(LayoutFaults(*this, checksEnglish, {"Lisboa"}), "") << "at the showdown";
            Screenshot(QString("poker/showdown-%1-%2").arg(code).arg(table.seats));
            Push(9);
        }
    }
    Localization::Instance().SetLanguage("EN");
}

/// A jackpot won on the site is told in the top bar, in the place of the room's lines and the jackpot, which give way
/// to it for its five seconds and come back after it: at the showdown of a full table it stands inside the bar and
/// lies over no seat, card, name, balance or control, at every shape of screen, in the phone's scene and the wide one,
/// and in the languages whose lines are longest.
TEST_F(PokerScript, TheJackpotWinnersLineLiesInTheTopBarOverNothingOfTheTable) {
    for (const QString& sceneName : {QString(SceneNames::Poker), QString(WideScene)}) {
        for (const char* code : {"EN", "CN", "TH"}) {
            Localization::Instance().SetLanguage(code);
            SCOPED_TRACE(sceneName.toStdString() + " in " + code);
            JoinSeated(Welcome(GameType::Poker, "global", 9), 1'250'300'000, sceneName);
            const std::vector<int> others{0, 1, 2, 4, 5, 6, 7, 8};
            for (const int seat : others)
                Push(1000, SeatRecord(seat, "Nguyễn Thị Minh Khai", 40'000'000));
            Push(0, Int(24'513));
            Push(6, Bytes("00BC614E 00 01 02 01 01 01 01 01 01 01 01 01"));
            Push(7, Bytes("00 0000000000000000 0C 19 FF FF"));
            Pass(1.1s);
            ShowDown(others, 200'000'000, "01 01 01 01 01 01 01 01 01");
            Push(5, Bytes("0005 'Niran' 000000F7 000B '^full_house' 0009 'Phuket 13'"));
            Pass(1s);
            const QString line = Tr("^won_jackpot", {"Niran", "247", Tr("^full_house"), "Phuket 13"});
            for (const QSize size : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                SCOPED_TRACE(size.width());
                Resize(size);
                ASSERT_EQ(Text("tickerText"), line);
                ASSERT_TRUE(IsShown("tickerText"));
                EXPECT_FALSE(IsShown("roomInformation")) << "the room's lines give way";
                EXPECT_FALSE(IsShown("jackpotPill")) << "the jackpot gives way";
                const QRectF bar = Testing::CanvasRect(*Find("topBar").Item());
                const QRectF ticker = Testing::CanvasRect(*Find("ticker").Item());
                EXPECT_TRUE(bar.contains(ticker))
                    << "in the top bar, from " << ticker.top() << " to " << ticker.bottom() << ", the bar from "
                    << bar.top() << " to " << bar.bottom();
                EXPECT_GT(ticker.width(), bar.width() / 3) << "in the room lines' place and the jackpot's";
                QQuickItem& scene = *Find("topBar").Parent().Item();
                EXPECT_EQ(Testing::Overlapping(scene, "ticker",
                                               {"nameText", "moneyText", "seatCards", "yourCards", "card0", "card1",
                                                "card2", "card3", "card4", "dealerPicture", "standUpButton",
                                                "menuButton", "accountBox", "accountName", "topUpButton", "muteButton",
                                                "television", "handHint"})
                              .join(", ")
                              .toStdString(),
                          "");
                // Nothing covers the line, nor does it cover anything or run out of its box.
                const bool checksEnglish = std::string(code) != "EN";
                const QStringList sitesOwn{"Lisboa", "Niran", "Phuket 13"};
                QStringList tickers;
                const auto inTheTicker = [ticker = Find("ticker").Item()](const QQuickItem* item) {
                    for (; item != nullptr; item = item->parentItem()) {
                        if (item == ticker)
                            return true;
                    }
                    return false;
                };
                for (const Testing::LayoutFinding& finding : Testing::InspectLayout(*this, checksEnglish, sitesOwn)) {
                    if (inTheTicker(finding.Item) || inTheTicker(finding.Cover))
                        tickers << finding.Line;
                }
                EXPECT_EQ(tickers.join("\n").toStdString(), "");
                // The phone's scene is whole at every size while it shows.
                if (sceneName == SceneNames::Poker) {
                    EXPECT_EQ(Testing::LayoutFaults(*this, checksEnglish, sitesOwn), "");
                }
                Screenshot(QString("poker/jackpot-line-%1-%2-%3")
                               .arg(sceneName == WideScene ? "wide" : "phone", code)
                               .arg(size.width()));
            }
            // The line holds its five seconds, as it did over the felt, and the bar is whole again after it.
            Pass(4.1s);
            EXPECT_TRUE(IsShown("tickerText"));
            Pass(0.5s);
            EXPECT_FALSE(IsShown("tickerText"));
            EXPECT_TRUE(IsShown("roomInformation"));
            EXPECT_TRUE(IsShown("jackpotPill"));
            Push(9);
        }
    }
    Localization::Instance().SetLanguage("EN");
}

/// A seat's dealt cards fly in and fade out over its picture, and the player's own fade in over the own picture: while
/// a card fades the picture stands in full under it, so that no faint card stands over nothing, and the picture goes
/// only while the cards lie on it whole.
TEST_F(PokerScript, APictureStandsInFullUnderCardsThatFade) {
    JoinSeated();
    StartHand();
    struct Watched {
        const char* cards;
        const char* picture;
        int faintFrames = 0;
    };
    std::array<Watched, 2> watched{
        {{"seat0/seatCards/texasCards", "seat0/avatar"}, {"yourCards/texasCards", "seat3/avatar"}}};
    for (Seconds passed{}; passed < 3s; passed += Driver::FrameTime) {
        Pass(Driver::FrameTime);
        for (Watched& each : watched) {
            bool faint = false;
            for (const char* card : {"/card0", "/card1"}) {
                const QString path = QString(each.cards) + card;
                const double alpha = IsShown(path) ? Find(path).Alpha() : 0;
                faint = faint || (alpha > 0 && alpha < 1);
            }
            each.faintFrames += faint ? 1 : 0;
            const double drawn = IsShown(each.picture) ? Find(each.picture).Alpha() : 0;
            if (faint) {
                EXPECT_NEAR(drawn, 1, 0.001) << each.picture << " under " << each.cards << " at " << passed.count();
            }
        }
    }
    for (const Watched& each : watched)
        EXPECT_GT(each.faintFrames, 10) << each.cards << ": the fade is watched";
}

/// At every seat of both sizes of table, and on both screens: the player's own cards, and every seat's cards at the
/// showdown, leave the other seats' plates free, and each of the player's four Omaha cards shows its corner.
TEST_F(PokerScript, NoCardsCoverAnotherSeat) {
    for (const auto& [game, seats] : {std::pair{GameType::OmahaPoker, 9}, {GameType::PrivatePoker, 5}}) {
        Join(Welcome(game, "global", static_cast<std::uint8_t>(seats)));
        const std::vector<int> places =
            seats == 5 ? std::vector{0, 1, 2, 3, 4} : std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8};
        const auto others = [&](int own, const QRectF& cards, const char* what) {
            for (const int seat : places) {
                const QRectF plate = OnScreen(Find(QString("seat%1").arg(seat)));
                EXPECT_TRUE(seat == own || !plate.intersects(cards))
                    << what << " of seat " << own << " over seat " << seat;
            }
        };
        for (const int seat : places)
            Push(1000, SeatRecord(seat, "Player " + std::to_string(seat), 1'000));
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360)}) {
            Resize(screen);
            for (const int own : places) {
                Push(1000, SeatRecord(own, "Tester", 1'000));
                Push(1001, Int(own));
                Push(6, Bytes("00000001 00 01 02 010101010101010101"));
                Push(7, Bytes("00 0000000000000000 0C 19 0B 0A"));
                Pass(1.5s);
                for (const Node& card : FindAllVisible("yourCards/omahaCards/card0"))
                    others(own, OnScreen(card).united(OnScreen(Find("yourCards/omahaCards/card3"))), "own cards");
                // Each card that the next one overlaps still shows its corner: its rank and, under it, its suit.
                for (int card = 0; card < 3 && game == GameType::OmahaPoker; ++card) {
                    const QRectF under = OnScreen(Find(QString("yourCards/omahaCards/card%1").arg(card)));
                    const double shown =
                        OnScreen(Find(QString("yourCards/omahaCards/card%1").arg(card + 1))).left() - under.left();
                    EXPECT_GE(shown / under.width(), 0.36) << "own card " << card << " at seat " << own;
                }
                for (const Node& card : FindAllVisible("yourCards/texasCards/card0"))
                    others(own, OnScreen(card).united(OnScreen(Find("yourCards/texasCards/card1"))), "own cards");
                for (const int seat : places)
                    Push(10, Bytes(QString("%1 01 02 03 04").arg(seat, 2, 16, QChar('0')).toStdString()));
                Push(22);
                Pass(0.5s);
                const QString cards = QString("seat%1/seatCards/").arg(own) +
                                      (game == GameType::OmahaPoker ? "omahaCards/card" : "texasCards/card");
                others(own,
                       OnScreen(Find(cards + "0"))
                           .united(OnScreen(Find(cards + (game == GameType::OmahaPoker ? "3" : "1")))),
                       "shown cards");
                // Every hand lies open, the player's own too, each card's face as large as others' open cards are at
                // the least, and each that the next one overlaps still showing 35% of its width.
                if (screen.width() == 1280) {
                    for (const int seat : places) {
                        const QString fan = QString("seat%1/seatCards/").arg(seat) +
                                            (game == GameType::OmahaPoker ? "omahaCards/card" : "texasCards/card");
                        const int count = game == GameType::OmahaPoker ? 4 : 2;
                        for (int card = 0; card < count; ++card) {
                            SCOPED_TRACE(QString("card %1 of seat %2").arg(card).arg(seat).toStdString());
                            QQuickItem& picture = *Find(fan + QString::number(card)).Item();
                            const QSizeF face = Testing::FaceOf(picture);
                            EXPECT_GE(face.width(), 60);
                            EXPECT_GE(face.height(), 84);
                            if (card + 1 < count) {
                                const double shown =
                                    Testing::CanvasRect(*Find(fan + QString::number(card + 1)).Item()).left() -
                                    Testing::CanvasRect(picture).left();
                                EXPECT_GE(shown / face.width(), 0.35);
                            }
                        }
                    }
                }
                if (own == 0 && screen.width() == 800)
                    Screenshot(QString("poker/shown-cards-%1").arg(seats));
                Push(9);
                Push(1000, SeatRecord(own, "Player " + std::to_string(own), 1'000));
            }
        }
    }
}

/// At the player's own turn the own seat wears the round ring that every other seat wears, at the picture's place,
/// wherever the player sits: the own cards lie beside the picture, at its height, so that it stands whole beside
/// them, and no card's face crosses the ring.
TEST_F(PokerScript, TheOwnTurnRingShowsAroundTheOwnCards) {
    for (const auto& [game, seats] :
         {std::pair{GameType::Poker, 9}, {GameType::OmahaPoker, 9}, {GameType::PrivatePoker, 5}}) {
        Join(Welcome(game, "global", static_cast<std::uint8_t>(seats)));
        for (int seat = 0; seat < seats; ++seat)
            Push(1000, SeatRecord(seat, "Player " + std::to_string(seat), 1'000));
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            Resize(screen);
            for (int own = 0; own < seats; ++own) {
                SCOPED_TRACE(QString("%1 seats, the player at seat %2 at %3x%4")
                                 .arg(seats)
                                 .arg(own)
                                 .arg(screen.width())
                                 .arg(screen.height())
                                 .toStdString());
                Push(1000, SeatRecord(own, "Tester", 1'000));
                Push(1001, Int(own));
                Push(6, Bytes("00000001 00 01 02 010101010101010101"));
                Push(7, Bytes("00 0000000000000000 0C 19 0B 0A"));
                Pass(1.5s);
                Push(12, Bytes(QString("%1 0000001E").arg(own, 8, 16, QChar('0')).toStdString()));
                Pass(0.5s);
                const QString seat = QString("seat%1").arg(own);
                const Node ring = Find(seat + "/turnRing");
                ASSERT_TRUE(IsShown(seat + "/turnRing"));
                ASSERT_GT(ring.Get("fill").toDouble(), 0.5);
                std::vector<QRectF> cards;
                const QString fan =
                    game == GameType::OmahaPoker ? "yourCards/omahaCards/card" : "yourCards/texasCards/card";
                for (int card = 0; card < 4; ++card) {
                    if (IsShown(fan + QString::number(card)))
                        cards.push_back(OnScreen(Find(fan + QString::number(card))));
                }
                ASSERT_FALSE(cards.empty());
                const QRectF seatRect = OnScreen(Find(seat));
                const double scale = seatRect.width() / Find(seat).Get("width").toDouble();
                // The ring of every seat: round, filling the picture's slot, 7 outside the picture itself.
                const QRectF round = OnScreen(ring);
                const QRectF face = OnScreen(Find(seat + "/avatar"));
                EXPECT_NEAR(round.width(), round.height(), 1) << "a round ring";
                EXPECT_NEAR(round.center().x(), face.center().x(), 1) << "the ring round the picture";
                EXPECT_NEAR(round.center().y(), face.center().y(), 1) << "the ring round the picture";
                EXPECT_NEAR(round.width(), face.width() + 14 * scale, 1) << "as large as every seat's";
                QRectF cardsShown;
                for (int card = 0; card < 4; ++card) {
                    if (!IsShown(fan + QString::number(card)))
                        continue;
                    QQuickItem& item = *Find(fan + QString::number(card)).Item();
                    const QRectF box = OnScreen(Find(fan + QString::number(card)));
                    const QSizeF size = Testing::FaceOf(item);
                    const QRectF inside(box.center() - QPointF(size.width(), size.height()) / 2, size);
                    EXPECT_FALSE(inside.intersects(round)) << "card " << card << "'s face over the ring";
                    cardsShown |= box;
                }
                const QString picture = seat + "/avatar";
                ASSERT_TRUE(IsShown(picture) && Testing::CanBeSeen(*Find(picture).Item())) << "the own picture";
                EXPECT_GT(cardsShown.bottom(), face.center().y()) << "the own cards above the picture";
                EXPECT_LT(cardsShown.top(), face.center().y()) << "the own cards under the picture";
                if (own == seats / 2 && screen.width() == 1024)
                    Screenshot(QString("poker/own-turn-%1")
                                   .arg(game == GameType::OmahaPoker ? "omaha"
                                        : seats == 5                 ? "private"
                                                                     : "holdem"));
                Push(9);
                Push(1000, SeatRecord(own, "Player " + std::to_string(own), 1'000));
            }
        }
    }
}

/// While the player sits in the middle of Hold'em's bottom row, the right end's seat stands further out to leave the
/// own cards their room beside the picture: its bet comes out from under the plate where it is drawn, lies between it
/// and the own cards, and a pot that it wins goes in under the plate where it is drawn, not where it stood before.
TEST_F(PokerScript, ASeatThatMakesRoomTakesItsBetAndItsPotAlong) {
    Join(Welcome());
    Push(1000, SeatRecord(3, "Player 3", 1'000'000));
    const QRectF before = OnScreen(Find("seat3"));
    Push(1000, SeatRecord(4, "Tester", 1'000'000));
    Push(1001, Int(4));
    Push(6, Bytes("00BC614E 00 03 04  00 00 00 01 01 00 00 00 00"));
    Push(7, Bytes("00 0000000000000000 0C 19 0B 0A"));
    Pass(1.5s);
    const QRectF seat = OnScreen(Find("seat3"));
    EXPECT_GE(seat.left() - before.left(), 60) << "the right end makes room";
    const QRectF plate(seat.left(), seat.bottom() - seat.height() / 3, seat.width(), seat.height() / 3);
    Push(19, Bytes("03" + Money(0) + Money(25'000'000)));
    Pass(0s);
    ASSERT_EQ(FindAllVisible("bet").size(), 1U);
    EXPECT_LT(std::abs(OnScreen(FindAllVisible("bet")[0]).center().x() - seat.center().x()), seat.width() / 4)
        << "the bet comes out from under the plate where it is drawn";
    // On its way out it keeps the seat's shift, so that it never passes its place towards the own cards.
    double furthest = OnScreen(FindAllVisible("bet")[0]).left();
    for (int step = 0; step < 20; ++step) {
        Pass(0.05s);
        furthest = std::min(furthest, OnScreen(FindAllVisible("bet")[0]).left());
    }
    const QRectF bet = OnScreen(FindAllVisible("bet")[0]);
    EXPECT_GT(furthest, bet.left() - 2) << "the bet flies past its place and back";
    EXPECT_GT(bet.left(), OnScreen(Find("yourCards")).right()) << "between its seat and the own cards";
    EXPECT_LT(bet.right(), seat.right());
    Push(18, Bytes("00" + Money(0) + Money(25'000'000) + Money(0) + "00 00 00 01 01 00 00 00 00"));
    Push(22);
    Push(23, Bytes("00 03 000000010100000000 01 0C 19 00 0D 1A"));
    std::optional<QPointF> last;
    for (int step = 0; step < 60; ++step) {
        Pass(0.05s);
        for (const Node& pot : FindAllVisible("pot"))
            last = OnScreen(pot).center();
    }
    ASSERT_TRUE(last.has_value());
    EXPECT_TRUE(plate.adjusted(0, -seat.height() / 3, 0, 0).contains(*last))
        << "the pot goes in under the plate where it is drawn, at " << last->x() << ", " << last->y();
    Push(9);
}

/// Wherever the player sits, while the player only watches too, and whoever deals, with the whole board laid and every
/// seat's widest bet out and its last action shown, the dealer button lies by its seat's plate and touches no plate,
/// no bet, no status and no card: neither the board's, nor the seats', nor the player's own, at every kind of table,
/// and keeps a clear gap from the board's, the player's own and, at the showdown, the seats' shown cards.
/// It lies on the cloth, inside the rail, close to its own seat's plate and plainly nearer it than any other, and a
/// clear gap from every plate, one that still reads as a gap on the smallest screen, where the canvas is drawn at half.
TEST_F(PokerScript, TheDealerButtonTouchesNoPlateAndNoCard) {
    // Every plate, the own too, stands at least this far from the button.
    constexpr double FromAPlate = 12;
    // The board's cards and the player's own stand at least this far.
    constexpr double Clear = 8;
    // Its own seat, picture and plate, stands at most this far, so that the button reads as its seat's at a glance.
    // The bottom row's plates lie on the rail, and the button on the cloth beside the picture.
    constexpr double Near = 45;
    // An upper side's button stands as close to its plate, beside it, where the player's own cards leave room.
    constexpr double NearUpperSide = 30;
    // Every other seat, picture and plate, stands at least this much farther from the button than its own plate.
    constexpr double FartherFromAnother = 12;
    // The cloth inside the rail, on the table's canvas of 1280 x 720: a band with round ends round the felt's middle.
    const auto onTheCloth = [](const QRectF& button, const QRectF& table) {
        const double scale = table.width() / 1280;
        const QPointF middle = table.center() + QPointF(0, -4 * scale);
        const double radius = 205 * scale;
        const double reach = 310 * scale;
        for (const QPointF corner : {button.topLeft(), button.topRight(), button.bottomLeft(), button.bottomRight()}) {
            const QPointF off = corner - middle;
            const double along = std::clamp(off.x(), -reach, reach);
            if (std::hypot(off.x() - along, off.y()) > radius)
                return false;
        }
        return true;
    };
    // DEBUGDUMP
    for (const auto& [game, seats] :
         {std::pair{GameType::Poker, 9}, {GameType::OmahaPoker, 9}, {GameType::PrivatePoker, 5}}) {
        SCOPED_TRACE(static_cast<int>(game));
        Join(Welcome(game, "global", static_cast<std::uint8_t>(seats)));
        const QStringList seatsAndCards = {"seat0", "seat1", "seat2", "seat3", "seat4", "seat5", "seat6",
                                           "seat7", "seat8", "card0", "card1", "card2", "card3", "card4"};
        const QStringList things = seatsAndCards + QStringList{"yourCards"};
        for (int seat = 0; seat < seats; ++seat)
            Push(1000, SeatRecord(seat, "Player " + std::to_string(seat), 1'000));
        // The player first only watches, then sits at each place in turn.
        for (int own = -1; own < seats; ++own) {
            if (own >= 0) {
                Push(1000, SeatRecord(own, "Tester", 1'000));
                Push(1001, Int(own));
            }
            for (int dealer = 0; dealer < seats; ++dealer) {
                Push(6,
                     Bytes(
                         QString("00000001 %1 01 02 010101010101010101").arg(dealer, 2, 16, QChar('0')).toStdString()));
                Push(7, Bytes("00 0000000000000000 0C 19 0B 0A"));
                Pass(1.5s);
                Push(18, Bytes("00" + Money(0) + Money(0) + Money(0) + "01 01 01 01 01 01 01 01 01"));
                for (const char* card : {"00000000", "0000000D", "0000001A", "00000027", "00000005"})
                    Push(17, Bytes(card));
                Pass(2s);
                // Every seat bets the widest amount and shows its last action, the player's own seat too.
                for (int seat = 0; seat < seats; ++seat) {
                    const std::string number = QString("%1").arg(seat, 2, 16, QChar('0')).toStdString();
                    Push(12, Bytes("000000" + number + " 0000001E"));
                    Push(19, Bytes(number + Money(0) + Money(25'000'000)));
                    Push(7228, "GLRaise;0");
                }
                Push(13);
                Pass(1s);
                ASSERT_TRUE(IsShown("dealerIcon"));
                EXPECT_EQ(Testing::Overlapping(*Find("table").Item(), "dealerIcon", things).join(", ").toStdString(),
                          "")
                    << "the player at " << own << ", the dealer at " << dealer;
                const QRectF icon = Testing::CanvasRect(*Find("dealerIcon").Item());
                for (const Node& bet : FindAllVisible("bet")) {
                    EXPECT_GE(Testing::Gap(icon, Testing::ShownRect(*bet.Item())), 4)
                        << "a bet, the player at " << own << ", the dealer at " << dealer;
                }
                for (QQuickItem* seat : Testing::ShownSeats(*Find("seats").Item())) {
                    for (QQuickItem* status : Testing::Descendants(*seat)) {
                        if (status->objectName().startsWith("Status_") && Testing::CanBeSeen(*status)) {
                            EXPECT_GE(Testing::Gap(icon, Testing::CanvasRect(*status)), 4)
                                << seat->objectName().toStdString() << "'s status, the player at " << own
                                << ", the dealer at " << dealer;
                        }
                    }
                }
                const QRectF button = Testing::CanvasRect(*Find("dealerIcon").Item());
                EXPECT_TRUE(onTheCloth(button, Testing::CanvasRect(*Find("table").Item())))
                    << "the player at " << own << ", the dealer at " << dealer;
                // Plainly nearer its own plate than any other; at Omaha's right end, while it stands furthest out
                // for the player's own four cards in the middle of the bottom row, where it stands above the picture,
                // its plate under the picture, and the lower right's plate close beside it, nearer its own seat,
                // picture and plate.
                const bool byThePicture = game == GameType::OmahaPoker && own == 4 && dealer == 3;
                const QString ownSeat = QString("seat%1").arg(dealer);
                EXPECT_EQ(byThePicture ? Testing::AwayFromItsSeat(*Find("seats").Item(), button, ownSeat, 40)
                                       : Testing::AwayFromItsPlate(*Find("seats").Item(), button, ownSeat, 40),
                          "")
                    << "the player at " << own << ", the dealer at " << dealer;
                // And plainly apart from every other seat, its picture too: a clear gap more than from its own.
                const QRectF ownPlace =
                    byThePicture ? Testing::CanvasRect(*Find(ownSeat).Item()) : Testing::PlateOf(*Find(ownSeat).Item());
                // Still close to a neighbour: the own button at the lower sides, beside the own cards; the upper
                // left's while the player's own cards take its place.
                const bool closeToANeighbour = seats == 9 && (((dealer == 2 || dealer == 6) && own == dealer) ||
                                                              (dealer == 7 && (own == 7 || own == 8)));
                for (QQuickItem* seat : Testing::ShownSeats(*Find("seats").Item())) {
                    if (seat->objectName() != ownSeat && !closeToANeighbour) {
                        EXPECT_GE(Testing::Gap(button, Testing::CanvasRect(*seat)) - Testing::Gap(button, ownPlace),
                                  FartherFromAnother)
                            << seat->objectName().toStdString() << ", the player at " << own << ", the dealer at "
                            << dealer;
                    }
                }
                for (QQuickItem* seat : Testing::ShownSeats(*Find("seats").Item())) {
                    const double gap = Testing::Gap(button, Testing::PlateOf(*seat));
                    EXPECT_GE(gap, FromAPlate) << seat->objectName().toStdString() << "'s plate, the player at " << own
                                               << ", the dealer at " << dealer;
                    if (seat->objectName() == QString("seat%1").arg(dealer)) {
                        EXPECT_LE(Testing::Gap(button, Testing::CanvasRect(*seat)), Near)
                            << "its own seat, the player at " << own << ", the dealer at " << dealer;
                    }
                    // An upper side's button beside its plate, unless the player's own cards and status take that
                    // place, at the upper side or in the top row beside it.
                    const bool upperSide = seats == 9 && (dealer == 1 || dealer == 7);
                    const bool ownBeside = dealer == 1 ? own == 0 || own == 1 : own == 7 || own == 8;
                    if (upperSide && !ownBeside && seat->objectName() == QString("seat%1").arg(dealer)) {
                        EXPECT_LE(gap, NearUpperSide)
                            << "an upper side's plate, the player at " << own << ", the dealer at " << dealer;
                    }
                }
                for (const char* card : {"card0", "card1", "card2", "card3", "card4"}) {
                    ASSERT_TRUE(IsShown(card));
                    EXPECT_GE(Testing::Gap(button, Testing::CanvasRect(*Find(card).Item())), Clear)
                        << card << ", the player at " << own << ", the dealer at " << dealer;
                }
                // Clear of the player's own cards as of the board's.
                EXPECT_GE(Testing::Gap(button, Testing::ShownRect(*Find("yourCards").Item())), Clear)
                    << "the player's own cards, the player at " << own << ", the dealer at " << dealer;
                // At the showdown, every seat's cards shown over its picture, a clear gap from them too; the player's
                // own button keeps its place by the own cards' room, which the own cards leave for the seat then.
                ShowEveryHand(seats, own);
                Push(22);
                Pass(1.5s);
                for (QQuickItem* seat : Testing::ShownSeats(*Find("seats").Item())) {
                    if (dealer == own)
                        break;
                    for (QQuickItem* part : Testing::Descendants(*seat)) {
                        if (part->objectName() == "seatCards" && Testing::CanBeSeen(*part) &&
                            !Testing::ShownRect(*part).isEmpty()) {
                            EXPECT_GE(Testing::Gap(button, Testing::ShownRect(*part)), Clear)
                                << seat->objectName().toStdString() << "'s cards, the player at " << own
                                << ", the dealer at " << dealer;
                        }
                    }
                }
                if (game == GameType::Poker && own == 4 && (dealer == 1 || dealer == 7))
                    Screenshot(QString("poker/dealer-at-%1").arg(dealer));
                if (game == GameType::OmahaPoker && own == -1 && dealer == 2)
                    Screenshot("omaha/dealer-at-the-lower-right");
                Push(9);
            }
            if (own >= 0) {
                Push(7225);
                Push(1000, SeatRecord(own, "Player " + std::to_string(own), 1'000));
            }
        }
    }
}

/// At the public and the private table, wherever the player sits and whoever deals, the dealer button stands clear of
/// the side bets' panel, the side bets and the actions on both screens: it neither covers nor touches them. And the
/// side bets' panel keeps a clear gap from every plate.
TEST_F(PokerScript, TheDealerButtonStandsClearOfTheSideBetsAndTheActions) {
    constexpr double Clear = 4;
    constexpr double PanelFromAPlate = 8;
    for (const auto& [game, seats] : {std::pair{GameType::Poker, 9}, {GameType::PrivatePoker, 5}}) {
        SCOPED_TRACE(static_cast<int>(game));
        Join(Welcome(game, "global", static_cast<std::uint8_t>(seats)));
        for (int seat = 0; seat < seats; ++seat)
            Push(1000, SeatRecord(seat, "Player " + std::to_string(seat), 1'000));
        const QString dealtIn = QString("01").repeated(seats) + QString("00").repeated(9 - seats);
        for (int own = 0; own < seats; ++own) {
            Push(1000, SeatRecord(own, "Tester", 1'000));
            Push(1001, Int(own));
            for (int dealer = 0; dealer < seats; ++dealer) {
                Push(6,
                     Bytes(QString("00000001 %1 01 02 %2").arg(dealer, 2, 16, QChar('0')).arg(dealtIn).toStdString()));
                Push(7, Bytes("00 0000000000000000 0C 19 0B 0A"));
                Pass(1.5s);
                for (const QSize screen : {QSize(1280, 720), QSize(800, 360)}) {
                    Resize(screen);
                    ASSERT_TRUE(IsShown("dealerIcon"));
                    ASSERT_TRUE(IsShown("boughtSideBets"));
                    const QRectF button = Testing::CanvasRect(*Find("dealerIcon").Item());
                    const std::pair<const char*, QQuickItem*> things[] = {
                        {"the notes", Find("boughtSideBets").Item()->parentItem()},
                        {"the side bets", Find("sideBets").Item()},
                        {"the chat", Find("chatButton").Item()},
                        {"the actions", Find("actionBar").Item()},
                    };
                    for (const auto& [what, item] : things) {
                        EXPECT_GE(Testing::Gap(button, Testing::CanvasRect(*item)), Clear)
                            << what << ", the player at " << own << ", the dealer at " << dealer << ", at "
                            << screen.width();
                    }
                    const QRectF notes = Testing::CanvasRect(*Find("boughtSideBets").Item()->parentItem());
                    for (QQuickItem* seat : Testing::ShownSeats(*Find("seats").Item())) {
                        EXPECT_GE(Testing::Gap(notes, Testing::PlateOf(*seat)), PanelFromAPlate)
                            << "the side bets' panel from " << seat->objectName().toStdString()
                            << "'s plate, the player at " << own << ", at " << screen.width();
                    }
                }
                Resize({1280, 720});
                Push(9);
            }
            Push(7225);
            Push(1000, SeatRecord(own, "Player " + std::to_string(own), 1'000));
        }
    }
}

/// At the public and the private table, in the languages whose words are longest or drawn in other fonts, with the
/// player at the bottom and in the top row, each seat in turn wins a pot at the showdown, its cards shown face up, the
/// player's own as well: its ribbon stands in one place by its plate, the same at every seat and every kind of table
/// (centred on the plate, a clear gap above the cards over the picture; in the top row and at the upper sides, where
/// that would stand against the top bar, under the plate), stands clearly below the top bar and clear of the canvas's
/// edges, lies over no name, money, status or card, and no card lies over it.
TEST_F(PokerScript, AWinnersRibbonStandsInOnePlaceByItsPlateAndCoversNothing) {
    constexpr double UnderTheBar = 40;
    constexpr double Clear = 4;
    constexpr double FromTheEdge = 12;
    const SeatedTable tables[] = {{GameType::Poker, 9, 3},
                                  {GameType::Poker, 9, 8},
                                  {GameType::PrivatePoker, 5, 3},
                                  {GameType::PrivatePoker, 5, 0}};
    const QStringList cards{"card0", "card1", "card2", "card3", "card4"};
    for (const char* code : {"PT", "CN", "TH"}) {
        Localization::Instance().SetLanguage(code);
        // Where the ribbon stands from the plate, the same at every kind of table: above the cards, from the plate's
        // top, and under the plate, from its foot.
        std::optional<double> above;
        std::optional<double> under;
        for (const auto& [game, seats, own] : tables) {
            SCOPED_TRACE(QString("%1 with %2 seats, the player at %3").arg(code).arg(seats).arg(own).toStdString());
            Join(Welcome(game, "global", static_cast<std::uint8_t>(seats)));
            for (int seat = 0; seat < seats; ++seat)
                Push(1000, SeatRecord(seat, seat == own ? "Tester" : "Nguyễn Thị Minh Khai", 900'000));
            Push(1001, Int(own));
            const QString dealtIn = QString("01").repeated(seats) + QString("00").repeated(9 - seats);
            const double bar = Testing::CanvasRect(*Find("topBar").Item()).bottom();
            for (int winner = 0; winner < seats; ++winner) {
                SCOPED_TRACE("seat " + std::to_string(winner) + " wins");
                Push(6, Bytes(("00BC614E 00 01 02 " + dealtIn).toStdString()));
                Push(7, Bytes("00 0000000000000000 0C 19 0B 0A"));
                Pass(1.1s);
                Push(13);
                Push(18, Bytes("00" + Money(0) + Money(50'000) + Money(0) + dealtIn.toStdString()));
                for (const int card : {2, 15, 28, 41, 7})
                    Push(17, Int(card));
                // Every seat's cards are shown, the player's own as the server dealt them.
                for (int seat = 0; seat < seats; ++seat) {
                    Push(10, Bytes(QString("%1 %2")
                                       .arg(seat, 2, 16, QChar('0'))
                                       .arg(seat == own ? "0C 19 0B 0A" : "01 02 03 04")
                                       .toStdString()));
                }
                Push(22);
                Pass(1.5s);
                Push(23, Bytes(QString("00 %1 %2 01 02 0F 1C 29 07")
                                   .arg(winner, 2, 16, QChar('0'))
                                   .arg(dealtIn)
                                   .toStdString()));
                Pass(2s);
                const QString sign = QString("seat%1/winnerSign").arg(winner);
                ASSERT_TRUE(IsShown(sign));
                const QRectF ribbon = Testing::CanvasRect(*Find(sign).Item());
                const QRectF plate = Testing::PlateOf(*Find(QString("seat%1").arg(winner)).Item());
                EXPECT_NEAR(ribbon.center().x(), plate.center().x(), 1) << "centred on its plate";
                if (ribbon.top() > plate.bottom()) {
                    const double from = ribbon.top() - plate.bottom();
                    EXPECT_NEAR(from, under.value_or(from), 1)
                        << "as far under its plate as at the other seats and tables";
                    EXPECT_GE(from, 2) << "clear of the plate";
                    under = from;
                } else {
                    const double from = ribbon.bottom() - plate.top();
                    EXPECT_NEAR(from, above.value_or(from), 1)
                        << "as high above its plate as at the other seats and tables";
                    above = from;
                }
                EXPECT_GE(ribbon.top(), bar + UnderTheBar) << "clearly below the top bar";
                const QRectF canvas = Testing::CanvasRect(*Find("table").Item());
                EXPECT_GE(ribbon.left(), canvas.left() + FromTheEdge) << "clear of the canvas's left edge";
                EXPECT_LE(ribbon.right(), canvas.right() - FromTheEdge) << "clear of the canvas's right edge";
                QQuickItem& table = *Find("table").Item();
                EXPECT_EQ(
                    Testing::Covers(
                        table, "winnerText",
                        QStringList{"nameText", "moneyText", "Status_Check", "Status_Raise", "Status_Folded"} + cards)
                        .join(", ")
                        .toStdString(),
                    "");
                for (const QString& card : cards)
                    EXPECT_EQ(Testing::Covers(table, card, {"winnerText"}).join(", ").toStdString(), "");
                // A clear gap above the seat's cards over the picture.
                const QRectF held = Testing::ShownRect(*Find(QString("seat%1/seatCards").arg(winner)).Item());
                ASSERT_FALSE(held.isEmpty());
                EXPECT_GE(Testing::Gap(ribbon, held), Clear) << "from the cards";
                int faces = 0;
                for (int index = 0; index < 4; ++index) {
                    for (const Node& card : FindAllVisible(QString("seat%1/seatCards/card%2").arg(winner).arg(index))) {
                        EXPECT_NE(card.Get("name").toString().toStdString(), "cards/card_back") << "card " << index;
                        ++faces;
                    }
                }
                EXPECT_GE(faces, 2) << "the winner's hand";
                if (winner == 0 && own == 3)
                    Screenshot(QString("poker/winner-%1-%2").arg(code).arg(seats));
                Push(9);
            }
        }
    }
    Localization::Instance().SetLanguage("EN");
}

/// The bottom row's right end's status, and every status that stands level with its plate, the player's own among
/// them, lies whole beyond the plate's end, never astride it, and keeps that place at the showdown, when the seat's
/// cards turn face up and the player's own leave: wherever the player sits or watches, at Hold'em and at Omaha.
TEST_F(PokerScript, AStatusBesideThePlateStandsWholeBeyondItsEndAtEveryMoment) {
    struct Case {
        GameType game;
        int own;
    };
    const Case cases[] = {{GameType::Poker, -1},     {GameType::Poker, 3},     {GameType::Poker, 5},
                          {GameType::Poker, 1},      {GameType::Poker, 4},     {GameType::OmahaPoker, -1},
                          {GameType::OmahaPoker, 3}, {GameType::OmahaPoker, 7}};
    for (const auto& [game, own] : cases) {
        SCOPED_TRACE(QString("game %1, the player at %2").arg(static_cast<int>(game)).arg(own).toStdString());
        Join(Welcome(game, "global", 9));
        for (int seat = 0; seat < 9; ++seat)
            Push(1000, SeatRecord(seat, seat == own ? "Tester" : "Nguyễn Thị Minh Khai", 900'000));
        if (own >= 0)
            Push(1001, Int(own));
        Push(6, Bytes("00BC614E 03 01 02 010101010101010101"));
        Push(7, Bytes("00 0000000000000000 0C 19 0B 0A"));
        Pass(1.1s);
        for (const int card : {2, 15, 28, 41, 7})
            Push(17, Int(card));
        // Every seat raises, the right end and the player's own among them.
        for (int seat = 0; seat < 9; ++seat) {
            const std::string number = QString("%1").arg(seat, 2, 16, QChar('0')).toStdString();
            Push(12, Bytes("000000" + number + " 0000001E"));
            Push(7228, "GLRaise;0");
        }
        Push(13);
        Pass(0.5s);
        // Each shown status level with its plate, from the plate's top left corner; the right end's always.
        const auto besideThePlates = [&] {
            std::map<QString, QRectF> beside;
            for (QQuickItem* seat : Testing::ShownSeats(*Find("seats").Item())) {
                const QRectF plate = Testing::PlateOf(*seat);
                for (QQuickItem* status : Testing::Descendants(*seat)) {
                    if (!status->objectName().startsWith("Status_") || !Testing::CanBeSeen(*status))
                        continue;
                    const QRectF box = Testing::CanvasRect(*status);
                    if (seat->objectName() == "seat3" || box.top() >= plate.top())
                        beside[seat->objectName()] = box.translated(-plate.topLeft());
                }
            }
            return beside;
        };
        const auto before = besideThePlates();
        ASSERT_TRUE(before.contains("seat3"));
        for (int seat = 0; seat < 9; ++seat) {
            if (seat != own)
                Push(10, Bytes(QString("%1 01 02 03 04").arg(seat, 2, 16, QChar('0')).toStdString()));
        }
        Push(22);
        Pass(1.5s);
        const auto after = besideThePlates();
        Screenshot(QString("poker/status-beside-the-plate-%1-%2").arg(static_cast<int>(game)).arg(own + 1));
        for (const auto& [seat, box] : before) {
            const QRectF plate = Testing::PlateOf(*Find(seat).Item());
            const QRectF atThePlate(QPointF(0, 0), plate.size());
            EXPECT_TRUE(box.right() <= atThePlate.left() || box.left() >= atThePlate.right())
                << seat.toStdString() << "'s status stands astride its plate's end, at " << box.left() << " to "
                << box.right() << " of a plate " << atThePlate.width() << " wide";
            EXPECT_TRUE(box.bottom() > atThePlate.top() && box.top() < atThePlate.bottom())
                << seat.toStdString() << "'s status leaves the plate's height";
            ASSERT_TRUE(after.contains(seat)) << seat.toStdString() << "'s status at the showdown";
            EXPECT_LE(QLineF(after.at(seat).center(), box.center()).length(), 1)
                << seat.toStdString() << "'s status moves at the showdown";
        }
        Push(9);
    }
}

/// At the showdown, at both sizes of table and in the languages whose words are longest or drawn in other fonts, a
/// seat's last action beside its shown cards stands a clear gap from their faces, so that on a phone the pill and the
/// cards read as two things; above them it stands clear of their top, and every seat's stays inside the canvas, and
/// at each shape of screen where it stood before the cards were shown or, where it makes way for them, on the cloth.
/// Every status, a fold's and an all-in's on their underlays too, is one badge: one frame, height, corner and size of
/// letters.
TEST_F(PokerScript, AStatusBesideTheShownCardsStandsApartFromThem) {
    constexpr double Beside = 12;
    constexpr double Above = 2;
    const SeatedTable tables[] = {
        {GameType::Poker, 9, 3}, {GameType::OmahaPoker, 9, 4}, {GameType::PrivatePoker, 5, 3}};
    for (const char* code : {"PT", "TH"}) {
        Localization::Instance().SetLanguage(code);
        for (const auto& [game, seats, own] : tables) {
            SCOPED_TRACE(
                QString("%1, game %2, the player at %3").arg(code).arg(static_cast<int>(game)).arg(own).toStdString());
            Join(Welcome(game, "global", static_cast<std::uint8_t>(seats)));
            for (int seat = 0; seat < seats; ++seat)
                Push(1000, SeatRecord(seat, seat == own ? "Tester" : "Nguyễn Thị Minh Khai", 900'000));
            Push(1001, Int(own));
            const QString dealtIn = QString("01").repeated(seats) + QString("00").repeated(9 - seats);
            Push(6, Bytes(("00BC614E 00 01 02 " + dealtIn).toStdString()));
            Push(7, Bytes("00 0000000000000000 0C 19 0B 0A"));
            Pass(1.1s);
            for (const int card : {2, 15, 28, 41, 7})
                Push(17, Int(card));
            // Every seat's last action: folds, the longest words, and checks and raises in turn.
            for (int seat = 0; seat < seats; ++seat) {
                const std::string number = QString("%1").arg(seat, 2, 16, QChar('0')).toStdString();
                if (seat % 3 == 0) {
                    Push(15, Int(seat));
                    continue;
                }
                Push(12, Bytes("000000" + number + " 0000001E"));
                Push(7228, seat % 3 == 1 ? "GLCheck;0" : "GLRaise;0");
            }
            Push(13);
            Pass(0.5s);
            const QSize screens[] = {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)};
            // Where each status stands on the canvas, and how much of it lies off the cloth, at each shape of
            // screen, before and at the showdown.
            const auto offTheCloth = [&] {
                std::map<std::pair<int, QString>, std::pair<QRectF, double>> off;
                for (const QSize screen : screens) {
                    Resize(screen);
                    const QImage cloth = Testing::ClothOf(*Find("tableFelt").Item());
                    for (QQuickItem* seat : Testing::ShownSeats(*Find("seats").Item())) {
                        for (QQuickItem* status : Testing::Descendants(*seat)) {
                            if (status->objectName().startsWith("Status_") && Testing::CanBeSeen(*status)) {
                                off[{screen.width(), seat->objectName()}] = {
                                    Testing::CanvasRect(*status), OffTheCloth(cloth, Testing::ShownRect(*status))};
                            }
                        }
                    }
                }
                Resize(screens[0]);
                return off;
            };
            const auto before = offTheCloth();
            for (int seat = 0; seat < seats; ++seat) {
                if (seat != own)
                    Push(10, Bytes(QString("%1 01 02 03 04").arg(seat, 2, 16, QChar('0')).toStdString()));
            }
            Push(22);
            Pass(1.5s);
            // Where it stood, or, where it makes way for the cards, on the cloth but for a sliver.
            for (const auto& [where, at] : offTheCloth()) {
                const auto& [box, off] = at;
                const double moved = QLineF(box.center(), before.at(where).first.center()).length();
                EXPECT_TRUE(moved <= 8 || off <= 0.08)
                    << where.second.toStdString() << "'s status at " << where.first << " wide moves " << moved
                    << " and lies off the cloth by " << off << ", rather than " << before.at(where).second;
            }
            std::optional<std::string> look;
            for (QQuickItem* seat : Testing::ShownSeats(*Find("seats").Item())) {
                for (QQuickItem* status : Testing::Descendants(*seat)) {
                    if (status->objectName().startsWith("Status_") && Testing::CanBeSeen(*status)) {
                        EXPECT_EQ(LookOf(*status), look.value_or(LookOf(*status)))
                            << seat->objectName().toStdString() << "/" << status->objectName().toStdString();
                        look = LookOf(*status);
                    }
                }
            }
            const QRectF canvas = Testing::CanvasRect(*Find("table").Item());
            int beside = 0;
            int shown = 0;
            for (QQuickItem* seat : Testing::ShownSeats(*Find("seats").Item())) {
                const std::string name = seat->objectName().toStdString();
                QRectF faces;
                for (int index = 0; index < 4; ++index) {
                    for (const Node& card :
                         FindAllVisible(seat->objectName() + QString("/seatCards/card%1").arg(index))) {
                        const QRectF box = Testing::CanvasRect(*card.Item());
                        const QSizeF face = Testing::FaceOf(*card.Item());
                        const double dx = (box.width() - face.width()) / 2;
                        const double dy = (box.height() - face.height()) / 2;
                        faces |= box.adjusted(dx, dy, -dx, -dy);
                    }
                }
                ASSERT_FALSE(faces.isEmpty()) << name << "'s cards";
                for (QQuickItem* status : Testing::Descendants(*seat)) {
                    if (!status->objectName().startsWith("Status_") || !Testing::CanBeSeen(*status))
                        continue;
                    const QRectF box = Testing::CanvasRect(*status);
                    const bool side = box.right() <= faces.left() || box.left() >= faces.right();
                    beside += side ? 1 : 0;
                    ++shown;
                    EXPECT_TRUE(canvas.contains(box)) << name << "/" << status->objectName().toStdString();
                    EXPECT_GE(Testing::Gap(box, faces), side ? Beside : Above)
                        << name << "/" << status->objectName().toStdString() << (side ? ", beside" : ", above")
                        << " the cards";
                }
            }
            EXPECT_EQ(shown, seats) << "every seat's status";
            EXPECT_GE(beside, 3) << "statuses beside the cards";
            if (seats == 9)
                Screenshot(QString("poker/showdown-status-%1-%2").arg(code).arg(static_cast<int>(game)));
            Push(9);
        }
    }
    Localization::Instance().SetLanguage("EN");
}

/// A padlock marks a private table, and only that: it stands just before the game's name on the felt, on its line, and
/// gives way with the name once the board's cards are laid.
TEST_F(PokerScript, APrivateTableIsMarkedBeforeTheGamesName) {
    for (const auto& [game, seats] :
         {std::pair{GameType::Poker, 9}, {GameType::OmahaPoker, 9}, {GameType::PrivatePoker, 5}}) {
        SCOPED_TRACE(static_cast<int>(game));
        Join(Welcome(game, "global", static_cast<std::uint8_t>(seats)));
        const bool isPrivate = game == GameType::PrivatePoker;
        ASSERT_EQ(IsShown("privateMark/picture"), isPrivate);
        if (!isPrivate)
            continue;
        const QRectF lock = OnScreen(Find("privateMark/picture"));
        const Node title = Find("gameTitle");
        const QRectF line = OnScreen(title);
        const double nameStarts = line.center().x() - title.Get("contentWidth").toDouble() / 2;
        EXPECT_LT(lock.right(), nameStarts);
        EXPECT_GT(lock.right(), nameStarts - 16);
        EXPECT_NEAR(lock.center().y(), line.center().y(), 6);
        Push(6, Bytes("00BC614E 00 00 04  01 00 00 00 01 00 00 00 00"));
        for (const int card : {2, 15, 28})
            Push(17, Int(card));
        Pass(1s);
        EXPECT_FALSE(IsShown("privateMark/picture")) << "under the board";
    }
}

/// Another seat's status stands in one place by its plate at Hold'em, at Omaha and at the private table: a seat does
/// not move its badge with the room it is in. (Beside shown cards it keeps its gap from their faces, and Omaha's four
/// spread wider; the showdown's test reads that.)
TEST_F(PokerScript, AnotherSeatsStatusStandsInOnePlaceAtEveryKindOfTable) {
    // Where each place's badge stands from its plate's top left, by the place's number of the nine.
    std::map<int, QPointF> first;
    for (const auto& [game, seats] :
         {std::pair{GameType::Poker, 9}, {GameType::OmahaPoker, 9}, {GameType::PrivatePoker, 5}}) {
        SCOPED_TRACE(static_cast<int>(game));
        Join(Welcome(game, "global", static_cast<std::uint8_t>(seats)));
        for (int seat = 0; seat < seats; ++seat)
            Push(1000, SeatRecord(seat, "Player " + std::to_string(seat), 1'000));
        const QString dealtIn = QString("01").repeated(seats) + QString("00").repeated(9 - seats);
        Push(6, Bytes(QString("00000001 00 01 02 %1").arg(dealtIn).toStdString()));
        Pass(1.5s);
        for (int seat = 0; seat < seats; ++seat) {
            const std::string number = QString("%1").arg(seat, 2, 16, QChar('0')).toStdString();
            Push(12, Bytes("000000" + number + " 0000001E"));
            Push(7228, "GLCheck;0");
        }
        Push(13);
        Pass(1s);
        for (int seat = 0; seat < seats; ++seat) {
            const int place = seats == 5 ? 2 * seat : seat;
            const QString status = QString("seat%1/Status_Check").arg(seat);
            ASSERT_TRUE(IsShown(status)) << "seat " << seat;
            const QRectF plate = Testing::PlateOf(*Find(QString("seat%1").arg(seat)).Item());
            const QPointF from = Testing::CanvasRect(*Find(status).Item()).topLeft() - plate.topLeft();
            const QPointF expected = first.try_emplace(place, from).first->second;
            EXPECT_EQ(from, expected) << "place " << place << ": " << from.x() << ", " << from.y()
                                      << " from the plate, rather than " << expected.x() << ", " << expected.y();
        }
        Push(9);
    }
}

/// Every seat's last action, of the longest kinds, with the player standing by or at any of several seats, at both
/// sizes of table, in the middle of a hand and at the showdown: each status stands whole, on its plate or clear of
/// it, never over its corner, and on the cloth or clear of it, never astride the rail's inner edge nor its outer one,
/// and whole on the canvas, a clear gap from its edges.
TEST_F(PokerScript, AStatusNeverStandsAstrideAPlateOrTheRail) {
    constexpr double FromTheEdge = 8;
    struct Case {
        GameType game;
        int seats;
        int own;
        // Which of the three actions the first seat takes: the seats take them in turn from there.
        int first = 0;
    };
    // With `first` 2 the bottom row's right end raises, the widest of its statuses, where the seats about it move for
    // the player's own cards.
    const Case cases[] = {
        {GameType::Poker, 9, -1},        {GameType::Poker, 9, 0},         {GameType::Poker, 9, 2},
        {GameType::Poker, 9, 4},         {GameType::Poker, 9, 6},         {GameType::Poker, 9, 8},
        {GameType::Poker, 9, 1},         {GameType::OmahaPoker, 9, 7},    {GameType::OmahaPoker, 9, -1},
        {GameType::OmahaPoker, 9, 3},    {GameType::OmahaPoker, 9, 5},    {GameType::PrivatePoker, 5, -1},
        {GameType::PrivatePoker, 5, 2},  {GameType::OmahaPoker, 5, 0},    {GameType::OmahaPoker, 5, 4},
        {GameType::Poker, 9, 4, 2},      {GameType::Poker, 9, 2, 2},      {GameType::OmahaPoker, 9, 2, 2},
        {GameType::Poker, 9, 3, 2},      {GameType::OmahaPoker, 9, 3, 2}, {GameType::Poker, 9, -1, 2},
        {GameType::OmahaPoker, 9, 5, 2}, {GameType::OmahaPoker, 9, 4, 2},
    };
    for (const char* code : {"PT", "CN", "TH"}) {
        Localization::Instance().SetLanguage(code);
        for (const auto& [game, seats, own, first] : cases) {
            SCOPED_TRACE(QString("%1, game %2, %3 seats, the player at %4, the first action %5")
                             .arg(code)
                             .arg(static_cast<int>(game))
                             .arg(seats)
                             .arg(own)
                             .arg(first)
                             .toStdString());
            Join(Welcome(game, "global", static_cast<std::uint8_t>(seats)));
            for (int seat = 0; seat < seats; ++seat)
                Push(1000, SeatRecord(seat, seat == own ? "Tester" : "Nguyễn Thị Minh Khai", 900'000'000));
            if (own >= 0)
                Push(1001, Int(own));
            const QString dealtIn = QString("01").repeated(seats) + QString("00").repeated(9 - seats);
            Push(6, Bytes(("00BC614E 03 01 02 " + dealtIn).toStdString()));
            Push(7, Bytes(own >= 0 ? "00 0000000000000000 0C 19 0B 0A" : "00 0000000000000000 FF FF FF FF"));
            Pass(1.1s);
            for (const int card : {2, 15, 28, 41, 7})
                Push(17, Int(card));
            // Folds and all-ins, the longest words, and raises, at every seat in turn.
            for (int seat = 0; seat < seats; ++seat) {
                const std::string number = QString("%1").arg(seat, 2, 16, QChar('0')).toStdString();
                Push(12, Bytes("000000" + number + " 0000001E"));
                Push(19, Bytes(number + Money(0) + Money(25'000'000)));
                if ((seat + first) % 3 == 0)
                    Push(15, Int(seat));
                else if ((seat + first) % 3 == 1)
                    Push(16, Int(seat));
                else
                    Push(7228, "GLRaise;0");
            }
            Push(13);
            Pass(1s);
            const auto check = [&](const char* moment) {
                SCOPED_TRACE(moment);
                for (const QSize screen : {QSize(800, 360), QSize(1280, 720)}) {
                    SCOPED_TRACE(screen.width());
                    Resize(screen);
                    const QImage cloth = Testing::ClothOf(*Find("tableFelt").Item());
                    const QImage felt = Testing::FeltOf(*Find("tableFelt").Item());
                    const QRectF canvas = Testing::CanvasRect(*Find("table").Item());
                    int read = 0;
                    for (QQuickItem* seat : Testing::ShownSeats(*Find("seats").Item())) {
                        const QRectF plate = Testing::PlateOf(*seat);
                        for (QQuickItem* status : Testing::Descendants(*seat)) {
                            if (!status->objectName().startsWith("Status_") || !Testing::CanBeSeen(*status))
                                continue;
                            ++read;
                            const QRectF box = Testing::CanvasRect(*status);
                            const std::string name = (seat->objectName() + "/" + status->objectName()).toStdString();
                            EXPECT_TRUE(!box.intersects(plate) || plate.contains(box))
                                << name << " astride its plate: " << box.left() << ", " << box.top() << " to "
                                << box.right() << ", " << box.bottom() << " by a plate at " << plate.left() << ", "
                                << plate.top() << " to " << plate.right() << ", " << plate.bottom();
                            const double off =
                                OffTheCloth(cloth, OnScreen(Find(seat->objectName() + "/" + status->objectName())));
                            EXPECT_TRUE(off <= 0.02 || off >= 0.98)
                                << name << " astride the rail: " << off << " of it off the cloth";
                            // On the rail wholly inside its outer edge, or wholly beyond it beside a plate that
                            // stands there, never astride the edge: the felt's own shadow is not the rail. Still
                            // astride it: the player's own status under the plate at a lower side of nine, where the
                            // rail's round end passes under the plate's inner corner.
                            const bool ownUnderALowerSide = seats == 9 && (own == 2 || own == 6) &&
                                                            seat->objectName() == QString("seat%1").arg(own);
                            const double offTheFelt =
                                OffTheCloth(felt, OnScreen(Find(seat->objectName() + "/" + status->objectName())));
                            EXPECT_TRUE(ownUnderALowerSide || offTheFelt <= 0.02 || offTheFelt >= 0.98)
                                << name << " over the rail's outer edge: " << offTheFelt << " of it off the felt";
                            // The gap in the canvas's units, whatever the screen's size.
                            const double edge = FromTheEdge * canvas.width() / 1280;
                            EXPECT_TRUE(canvas.adjusted(edge, edge, -edge, -edge).contains(box))
                                << name << " near the canvas's edge: " << box.left() << ", " << box.top() << " to "
                                << box.right() << ", " << box.bottom();
                        }
                    }
                    EXPECT_GE(read, seats - 1);
                }
            };
            check("in the middle of the hand");
            // The bets go to the pot, and the hands are shown.
            Push(18, Bytes("00" + Money(0) + Money(25'000'000ULL * seats) + Money(0) + dealtIn.toStdString()));
            Pass(1s);
            ShowEveryHand(seats, own);
            Push(22);
            Pass(1.5s);
            check("at the showdown");
            if (std::string_view(code) == "PT")
                Screenshot(QString("poker/status-astride-%1-%2-%3%4")
                               .arg(static_cast<int>(game))
                               .arg(seats)
                               .arg(own + 1)
                               .arg(first != 0 ? QString("-%1").arg(first) : QString()));
            Push(9);
        }
    }
    Localization::Instance().SetLanguage("EN");
}

/// The seats' marks, one case a language, since each fills every kind of table twice over.
struct PokerSeatMarks : PokerScript, testing::WithParamInterface<const char*> {};

/// Every seat of a full table, at each kind of table, with the player at the bottom or in the top row: each bet and
/// each status reads as its own seat's, nearer its plate than any other by a clear margin, clear of every plate, of
/// each other and of the player's own cards, and the player's own cards keep their room, as large in Omaha as in
/// Hold'em.
/// Wherever the player sits, at both sizes of table, with every seat's bet out and its last action shown, in the
/// languages whose words are longest or drawn in other fonts: the player's own cards are plainly the own seat's; each
/// bet is nearer its own plate and its own seat, picture and all, than any other; and each status stands by its own
/// plate, clear of the player's cards, of every bet, of the house dealer's picture and of the side bets' panel.
TEST_P(PokerSeatMarks, EveryBetAndStatusStandsByItsOwnSeat) {
    constexpr double Margin = 8;
    // The player's own cards lie by the own plate, and every other plate stands at least this much farther.
    constexpr double OwnCardsMargin = 24;
    // Another seat's bet near the player's own cards reads as part of the hand.
    constexpr double FromTheOwnCards = 12;
    // A bet's pill, drawn, stands at least this clear of every plate, its own among them.
    constexpr double FromEveryPlate = 5;
    // How much farther than its own plate every other plate stands from a bet.
    constexpr double Farther = 1.3;
    // In the bottom row, how much farther than its own picture every other picture stands from a bet.
    constexpr double FromItsPicture = 30;
    struct Table {
        const char* what;
        GameType game;
        int seats;
        int own;
    };
    const Table tables[] = {
        {"Hold'em, the player at the bottom", GameType::Poker, 9, 3},
        {"Hold'em, the player at the lower left", GameType::Poker, 9, 6},
        {"Omaha, the player at the lower left", GameType::OmahaPoker, 9, 6},
        {"Hold'em, the player at the bottom row's left end", GameType::Poker, 9, 5},
        {"Hold'em, the player in the top row", GameType::Poker, 9, 0},
        {"Hold'em, the player in the top row's other end", GameType::Poker, 9, 8},
        {"Hold'em, the player at the lower right", GameType::Poker, 9, 2},
        {"Hold'em, the player at the upper right", GameType::Poker, 9, 1},
        {"Hold'em, the player at the upper left", GameType::Poker, 9, 7},
        {"Omaha, the player in the top row", GameType::OmahaPoker, 9, 0},
        {"Omaha, the player in the top row's other end", GameType::OmahaPoker, 9, 8},
        {"Omaha, the player at the upper right", GameType::OmahaPoker, 9, 1},
        {"Omaha, the player at the upper left", GameType::OmahaPoker, 9, 7},
        {"Omaha, the player at the bottom", GameType::OmahaPoker, 9, 4},
        {"Omaha, the player at the bottom row's right end", GameType::OmahaPoker, 9, 3},
        {"Omaha, the player at the side", GameType::OmahaPoker, 9, 2},
        {"Omaha, the player at the bottom row's left end", GameType::OmahaPoker, 9, 5},
        {"Hold'em, the player in the middle of the bottom row", GameType::Poker, 9, 4},
        {"private Hold'em", GameType::PrivatePoker, 5, 3},
        {"private Hold'em, the player in the top row", GameType::PrivatePoker, 5, 0},
        {"private Hold'em, the player at the upper right", GameType::PrivatePoker, 5, 1},
        {"private Hold'em, the player at the lower right", GameType::PrivatePoker, 5, 2},
        {"private Hold'em, the player at the left", GameType::PrivatePoker, 5, 4},
    };
    const char* code = GetParam();
    Localization::Instance().SetLanguage(code);
    for (const Table& table : tables) {
        for (const std::uint64_t stake : {1'000ULL, 25'000'000ULL}) {
            SCOPED_TRACE(QString("%1, %2, a stake of %3").arg(code, table.what).arg(stake).toStdString());
            Join(Welcome(table.game, "global", static_cast<std::uint8_t>(table.seats)));
            for (int seat = 0; seat < table.seats; ++seat)
                Push(1000, SeatRecord(seat, seat == table.own ? "Tester" : "Nguyễn Thị Minh Khai", 900'000'000));
            Push(1001, Int(table.own));
            Push(6, Bytes(std::string("00BC614E 00 01 02 ") +
                          (table.seats == 5 ? "01 01 01 01 01 00 00 00 00" : "01 01 01 01 01 01 01 01 01")));
            Push(7, Bytes("00 0000000000000000 0C 19 0B 0A"));
            Pass(1.1s);
            // Each seat's amount ends in its number, to tell whose a bet is; the statuses are the four kinds, folds
            // the longest.
            std::map<QString, int> owners;
            for (int seat = 0; seat < table.seats; ++seat) {
                const std::uint64_t amount = stake + static_cast<std::uint64_t>(seat);
                owners[Extensions::ToStringWithCommas(Decimal(amount))] = seat;
                const std::string number = QString("%1").arg(seat, 2, 16, QChar('0')).toStdString();
                Push(12, Bytes("000000" + number + " 0000001E"));
                Push(19, Bytes(number + Money(0) + Money(amount)));
                // The larger stake turns the kinds round, so that every seat shows a raise once.
                const int kind = (seat + (stake > 1'000 ? 2 : 0)) % 4;
                if (kind == 0 || kind == 3)
                    Push(kind == 0 ? 15 : 16, Int(seat));
                else
                    Push(7228, kind == 1 ? "GLCheck;0" : "GLRaise;0");
            }
            Push(13);
            Pass(1s);
            QQuickItem& seats = *Find("seats").Item();
            const QRectF ownCards = Testing::ShownRect(
                *Find(table.game == GameType::OmahaPoker ? "yourCards/omahaCards" : "yourCards/texasCards").Item());
            ASSERT_FALSE(ownCards.isEmpty());
            // The player's own card faces, as large in Omaha as in Hold'em, 90 x 126, or where they lie beside
            // the picture between close neighbours 80 x 112: larger than every other seat's at the table.
            QSizeF others;
            for (int seat = 0; seat < table.seats; ++seat) {
                for (const char* fan : {"texasCards", "omahaCards"})
                    others = others.expandedTo(
                        Testing::FaceOf(*Find(QString("seat%1/seatCards/%2/card0").arg(seat).arg(fan)).Item()));
            }
            const bool omaha = table.game == GameType::OmahaPoker;
            const bool betweenCloseNeighbours =
                table.seats == 9 && (table.own == 6 || table.own == 2 || table.own == 3);
            const QSizeF least = betweenCloseNeighbours ? QSizeF(80, 112) : QSizeF(90, 126);
            for (int index = 0; index < 4; ++index) {
                for (const Node& card : FindAllVisible(QString("yourCards/card%1").arg(index))) {
                    const QSizeF face = Testing::FaceOf(*card.Item());
                    EXPECT_TRUE(face.width() >= least.width() && face.height() >= least.height())
                        << "the player's own card faces: " << face.width() << " x " << face.height();
                    EXPECT_TRUE(face.width() > others.width() && face.height() > others.height())
                        << "the player's own card faces, " << face.width() << " x " << face.height()
                        << ", larger than others' " << others.width() << " x " << others.height();
                }
            }
            const QString ownSeat = QString("seat%1").arg(table.own);
            EXPECT_EQ(Testing::AwayFromItsPlate(seats, ownCards, ownSeat, OwnCardsMargin), "")
                << "the player's own cards";
            // Beside the picture, so that the picture, the name and the money stand whole.
            EXPECT_TRUE(IsShown(ownSeat + "/avatar")) << "the own picture";
            EXPECT_FALSE(ownCards.intersects(OnScreen(Find(ownSeat + "/avatar"))))
                << "the player's own cards beside the own picture";
            EXPECT_GE(ownCards.top(), Testing::CanvasRect(*Find("topBar").Item()).bottom())
                << "the player's own cards, under the top bar";
            const QRectF canvas = Testing::CanvasRect(*Find("table").Item());
            EXPECT_TRUE(canvas.adjusted(Margin, 0, -Margin, 0).contains(ownCards))
                << "the player's own cards, from " << ownCards.left() << " to " << ownCards.right()
                << ", inside the canvas";
            // The own name stays whole under the own cards: its letters are clear of their faces, inside the art's
            // margin.
            const Node ownName = Find(QString("seat%1/nameText").arg(table.own));
            const QRectF nameBox = Testing::CanvasRect(*ownName.Item());
            const double letters = ownName.Get("fontInfo").toMap().value("pixelSize").toDouble() * nameBox.height() /
                                   ownName.Get("height").toDouble();
            const QString fan = table.game == GameType::OmahaPoker ? "yourCards/omahaCards" : "yourCards/texasCards";
            QQuickItem& firstCard = *Find(fan + "/card0").Item();
            const double margin = (Testing::CanvasRect(firstCard).height() - Testing::FaceOf(firstCard).height()) / 2;
            if (ownCards.left() < nameBox.right() && ownCards.right() > nameBox.left()) {
                EXPECT_LE(ownCards.bottom() - margin, nameBox.center().y() - letters / 2)
                    << "the player's own cards over the own name";
            }
            const QRectF dealer = Testing::CanvasRect(*Find("dealerPicture").Item());
            const QRectF sideBets = Testing::CanvasRect(*Find("boughtSideBets").Item()->parentItem());
            // The side bets' panel gives the own cards its corner.
            if (Testing::CanBeSeen(*Find("boughtSideBets").Item()->parentItem())) {
                EXPECT_GE(Testing::Gap(ownCards, sideBets), 2 * Margin) << "the player's own cards";
            }
            std::vector<QRectF> bets;
            for (const Node& bet : FindAllVisible("bet")) {
                const QString text = bet.TryFind("amountText").Get("text").toString();
                const QRectF box = Testing::ShownRect(*bet.Item());
                bets.push_back(box);
                const QString seat = QString("seat%1").arg(owners.at(text));
                EXPECT_EQ(Testing::AwayFromItsPlate(seats, box, seat, Margin), "") << "the bet " << text.toStdString();
                // Plainly its own: every other plate a good deal farther.
                double own = 0;
                double other = std::numeric_limits<double>::infinity();
                for (QQuickItem* each : Testing::ShownSeats(seats)) {
                    const double gap = Testing::Gap(box, Testing::PlateOf(*each));
                    if (each->objectName() == seat)
                        own = gap;
                    else
                        other = std::min(other, gap);
                }
                EXPECT_GE(other, Farther * own) << "the bet " << text.toStdString() << ", " << own << " from its plate";
                EXPECT_EQ(Testing::AwayFromItsSeat(seats, box, seat, Margin), "") << "the bet " << text.toStdString();
                // In the bottom row, whose plates lie on the rail, each bet lies beside a picture, in one line
                // with its neighbours': plainly nearer its own picture than any other, so that they read apart
                // (the own bet lies by the own cards, told above).
                const int place = table.seats == 5 ? 2 * owners.at(text) : owners.at(text);
                if (place >= 3 && place <= 5 && seat != ownSeat) {
                    double ownPicture = 0;
                    double otherPicture = std::numeric_limits<double>::infinity();
                    for (QQuickItem* each : Testing::ShownSeats(seats)) {
                        const double gap = Testing::Gap(box, OnScreen(Find(each->objectName() + "/avatar")));
                        if (each->objectName() == seat)
                            ownPicture = gap;
                        else
                            otherPicture = std::min(otherPicture, gap);
                    }
                    EXPECT_GE(otherPicture - ownPicture, FromItsPicture)
                        << "the bet " << text.toStdString() << ", " << ownPicture << " from its picture and "
                        << otherPicture << " from another";
                }
                EXPECT_GE(Testing::Gap(box, ownCards), seat == ownSeat ? Margin / 2 : FromTheOwnCards)
                    << "the bet " << text.toStdString();
                const std::vector<QQuickItem*> parts{bet.Item()};
                EXPECT_EQ(Testing::NearPlates(seats, parts, Margin), "") << "the bet " << text.toStdString();
                // The pill as drawn, however far it grows from its place towards or away from its seat; but an
                // upper side's, which keeps close under its plate while the player's own cards lie under it at
                // the lower side.
                const bool squeezed =
                    table.seats == 9 && ((table.own == 6 && seat == "seat7") || (table.own == 2 && seat == "seat1"));
                for (QQuickItem* each : squeezed ? std::vector<QQuickItem*>{} : Testing::ShownSeats(seats)) {
                    EXPECT_GE(Testing::Gap(box, Testing::PlateOf(*each)), FromEveryPlate)
                        << "the bet " << text.toStdString() << " from " << each->objectName().toStdString()
                        << "'s plate";
                }
                // Towards the felt's middle, where the pots lie, or beside the plate: never on the rail's side.
                const QPointF plate = Testing::PlateOf(*Find(seat).Item()).center();
                const QPointF out = box.center() - plate;
                const QPointF in = Testing::CanvasRect(*Find("table").Item()).center() - plate;
                EXPECT_GE(QPointF::dotProduct(out, in),
                          -0.1 * std::hypot(out.x(), out.y()) * std::hypot(in.x(), in.y()))
                    << "the bet " << text.toStdString() << " lies on the rail's side of its plate";
            }
            EXPECT_EQ(bets.size(), static_cast<std::size_t>(table.seats));
            for (QQuickItem* seat : Testing::ShownSeats(seats)) {
                for (QQuickItem* status : Testing::Descendants(*seat)) {
                    if (!status->objectName().startsWith("Status_") || !Testing::CanBeSeen(*status))
                        continue;
                    const QRectF box = Testing::CanvasRect(*status);
                    const std::string name = (seat->objectName() + "/" + status->objectName()).toStdString();
                    EXPECT_EQ(Testing::AwayFromItsPlate(seats, box, seat->objectName(), Margin), "") << name;
                    EXPECT_GE(Testing::Gap(box, ownCards), Margin) << name << ", from the player's own cards";
                    for (const QRectF& bet : bets)
                        EXPECT_GE(Testing::Gap(box, bet), Margin / 2) << name << ", from a bet";
                    EXPECT_GE(Testing::Gap(box, dealer), Margin) << name << ", from the house dealer";
                    if (Testing::CanBeSeen(*Find("boughtSideBets").Item()->parentItem())) {
                        EXPECT_GE(Testing::Gap(box, sideBets), 2 * Margin) << name << ", from the side bets' panel";
                    }
                }
                if (seat->objectName() != QString("seat%1").arg(table.own)) {
                    EXPECT_GE(Testing::Gap(ownCards, Testing::PlateOf(*seat)), 2 * Margin)
                        << "the player's own cards from " << seat->objectName().toStdString();
                }
            }
            if (stake > 1'000)
                Screenshot(QString("poker/bets-%1-%2-%3").arg(code).arg(static_cast<int>(table.game)).arg(table.own));
            // Every bet, its chips and its amount, lies on the cloth, clear of the rail and its gold edge, at each
            // shape of screen: the felt's own shape read, not its bounding box. At a table for nine the bottom
            // row's middle, whose neighbours' bets lie close on both sides, still lays its bet on the rail; and
            // an upper side while the player's own cards take its place on the cloth: at the upper side itself,
            // in the top row beside it, and at the lower right.
            const bool upperRightCrowded = table.own == 0 || table.own == 1 || table.own == 2;
            const bool upperLeftCrowded = table.own == 7 || table.own == 8;
            const bool middleCrowded = table.own == 4 || (table.own == 3 && omaha);
            const auto onTheRail = [&](int seat) {
                return (seat == 4 && middleCrowded) || (seat == 1 && upperRightCrowded) ||
                       (seat == 7 && upperLeftCrowded);
            };
            if (code == std::string_view("PT")) {
                for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                    Resize(screen);
                    const QImage cloth = Testing::ClothOf(*Find("tableFelt").Item());
                    const double edge = 3 * std::min(screen.width() / 1280.0, screen.height() / 720.0);
                    for (const Node& bet : FindAllVisible("bet")) {
                        const int seat = owners.at(bet.TryFind("amountText").Get("text").toString());
                        if (table.seats == 9 && onTheRail(seat))
                            continue;
                        const QRectF box = Testing::ShownRect(*bet.Item());
                        EXPECT_TRUE(Testing::OnTheCloth(cloth, box.adjusted(-edge, -edge, edge, edge)))
                            << "the bet " << bet.TryFind("amountText").Get("text").toString().toStdString()
                            << " on the rail at " << screen.width() << "x" << screen.height();
                    }
                }
                Resize({1280, 720});
            }
            Push(9);
        }
    }
    Localization::Instance().SetLanguage("EN");
}

INSTANTIATE_TEST_SUITE_P(, PokerSeatMarks, testing::Values("PT", "CN", "TH"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
} // namespace Nimbra::Poker
