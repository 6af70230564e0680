// The test plays the server. Op codes are given as numbers and payloads as bytes, so that they are checked too.

#include "engine/platform/Localization.h"
#include "framework/gameclient/GameClientEntry.h"
#include "games/bigtwo/protocol/BigTwoSequencedPacket.h"
#include "games/tablecontroller/Rooms.h"
#include "support/ItemSearch.h"
#include "support/LayoutCheck.h"
#include "support/LayoutItems.h"
#include "support/SeatPlaces.h"

#include <optional>
#include <utility>

namespace Nimbra::Testing {
namespace {

namespace Packets = BigTwoSequencedPacket;
using TableController::Cards;
using Tarn::GameClient::GameClientEntry;
using testing::ElementsAre;

class BigTwoTable : public testing::Test, protected BigTwoRoom {
protected:
    static Cards Hand(const QString& names) { return Testing::Hand(names, true); }

    void StartRound(const QString& hand, const QString& agent = "global") {
        Join(1'000'000, agent);
        Seat(0, "Bob");
        Seat(1, "Ann");
        Deal(hand);
    }

    void Deal(const QString& hand) {
        Push(10030);
        Push(10027, StringOfCards(Hand(hand)));
        Push(10023, Hex("01"));
    }

    void Play(const QString& cards) {
        Tap("resetButton");
        TapCards(*this, Hand(cards));
        Tap("submitButton");
    }

    /// Four seats taken, and the player's hand of thirteen dealt.
    void DealToFour() {
        Join();
        for (const auto& [seat, name] : {std::pair{0, "Bob"}, {1, "Ann"}, {2, "Cy"}, {3, "Di"}})
            Seat(seat, name);
        Deal("5h 6d 7s 8h 9s Tc Jd Qh Ks Ad 2c 3s 4c");
    }

    /// Four seats, each with a play of five on the table, and the player's hand of thirteen.
    void DealAmongPlays() {
        DealToFour();
        for (const char* play : {"000E '20 24 28 32 36' 00000000", "000E '21 25 29 33 37' 00000001",
                                 "000E '22 26 30 34 38' 00000002", "000E '27 31 35 39 43' 00000003"})
            Push(10016, Hex(play));
    }

    /// What a notice must leave in sight: the cards played and in the hand, the buttons and the seats' plates.
    std::vector<Node> InPlay() const {
        std::vector<Node> inPlay = FindAllVisible("playedCard");
        EXPECT_EQ(inPlay.size(), 20);
        for (const Node& card : FindAllVisible("handCard"))
            inPlay.push_back(card);
        for (const char* part : {"handButtons", "passButton", "submitButton", "jackpotPrize", "seat0/profile",
                                 "seat1/profile", "seat2/profile", "seat3/profile"})
            inPlay.push_back(Find(part));
        return inPlay;
    }

    Cards Row() const { return RowOnScreen(*this, 4); }
    double Fill(const QString& path) const { return Find(path).Get("fill").toDouble(); }
    /// The background colours of the given parts, one after the other.
    QString Colours(const QString& first, const QString& second) const {
        return Find(first).Get("color").value<QColor>().name() + Find(second).Get("color").value<QColor>().name();
    }
};

TEST_F(BigTwoTable, UpToFiveCardsAreChosenAndSentInThatOrder) {
    StartRound("2s 9s 3s 3d 4c 5h 6d 7c Kd Ah Td Jd Qc");
    Resize({800, 360});
    EXPECT_EQ(Row(), Hand("3d 3s 4c 5h 6d 7c 9s Td Jd Qc Kd Ah 2s"));
    EXPECT_EQ(Find(PathOf(*this, Hand("2s")[0])).Position(), (Point{396, 0}));
    TapCards(*this, Hand("7c 3d 9s 5h 4c 2s 9s 6d"));
    Tap("suitButton");
    EXPECT_EQ(Row(), Hand("3d 6d Kd Td Jd 4c 7c Qc 5h Ah 2s 9s 3s"));
    EXPECT_EQ(Find(PathOf(*this, Hand("3d")[0])).Position(), (Point{-396, 25}));
    Tap("submitButton");
    EXPECT_EQ(SentBytes(20014), Hex("0003 'Ann' 000C '21 4 14 9 16'"));

    Push(10027, "55 44");
    EXPECT_EQ(Row(), Hand("Kd 2s")) << "still by suit";
    Push(10023, Hex("00"));
    Play("Kd");
    Tap("passButton");
    EXPECT_EQ(CountSent(20014), 1);
    EXPECT_FALSE(IsShown("invalidMove"));
    EXPECT_EQ(SentBytes(20007), Hex("'Ann'"));
    EXPECT_EQ(CountSent(20013), 1);
    EXPECT_EQ(SentBytes(20013), Hex("'Ann'"));
}

/// The player's first play of a round is sent however the cards were chosen: during the deal, as the seat's timer
/// starts, at the turn's first frame before any frame is drawn, or a while after; and a tap on play that came before
/// the turn, which sends nothing, leaves the next one to send the play. The round comes as a server brings it: the
/// betting time, the start, the deal, the count of cards, and the turn's three messages.
TEST_F(BigTwoTable, TheFirstPlayOfARoundIsSentHoweverItIsChosen) {
    enum class Step { None, AfterTheDeal, AtTheTimer, AtTheTurn, AfterTheTurn };
    struct Case {
        const char* name;
        Step choose;
        Step play;
        Step tooSoon;
    };
    for (const auto& [name, choose, play, tooSoon] :
         {Case{"chosen during the deal", Step::AfterTheDeal, Step::AtTheTurn, Step::None},
          {"chosen as the timer starts", Step::AtTheTimer, Step::AtTheTurn, Step::None},
          {"chosen at the turn's first frame", Step::AtTheTurn, Step::AtTheTurn, Step::None},
          {"chosen and played a while after", Step::AfterTheTurn, Step::AfterTheTurn, Step::None},
          {"played before the turn, then again", Step::AfterTheDeal, Step::AfterTheTurn, Step::AtTheTimer}}) {
        SCOPED_TRACE(name);
        Join();
        Seat(0, "Bob");
        Seat(1, "Ann");
        const auto at = [&](Step step) {
            if (step == choose)
                TapCards(*this, Hand("3d 3s"));
            if (step == tooSoon) {
                Tap("submitButton");
                EXPECT_EQ(CountSent(20014), 0) << "not before the turn";
            }
            if (step == play)
                Tap("submitButton");
        };
        Push(10029, Hex("01"));
        Pass(1s);
        Push(10029, Hex("00"));
        Push(10030);
        Push(10026, StringOfCards(Hand("2s 9s 3s 3d 4c 5h 6d 7c Kd Ah Td Jd Qc")));
        Push(10027, StringOfCards(Hand("2s 9s 3s 3d 4c 5h 6d 7c Kd Ah Td Jd Qc")));
        for (const int seat : {0, 1})
            Push(10021, Packets::DoubleInt32Packet{seat, 13});
        at(Step::AfterTheDeal);
        Pass(1s);
        Push(10024, Hex("00000001 00"));
        Push(10022, Hex("00000001 0000000F"));
        at(Step::AtTheTimer);
        Push(10023, Hex("01"));
        at(Step::AtTheTurn);
        Pass(2s);
        at(Step::AfterTheTurn);
        EXPECT_EQ(CountSent(20014), 1);
        EXPECT_EQ(SentBytes(20014), Hex("0003 'Ann' 0003 '4 7'"));
    }
}

/// The hand keeps its place in the bottom band, between chat and emoji and the pass and play buttons, at every shape of
/// screen: on a taller one it goes down with them towards the screen's bottom edge, leaving no empty strip below it
/// but the same clear gap.
TEST_F(BigTwoTable, TheHandKeepsToTheBottomBandAtEveryShapeOfScreen) {
    StartRound("2s 9s 3s 3d 4c 5h 6d 7c Kd Ah Td Jd Qc");
    std::optional<std::pair<double, double>> first;
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
        Resize(screen);
        const double unit = CanvasRect(*Find("hand").Item()).height() / 720;
        const QRectF band = CanvasRect(*Find("bottomBand").Item());
        QRectF hand;
        for (const Node& card : Find("playerCardParent").Children()) {
            if (card.IsVisible())
                hand |= CanvasRect(*card.Item());
        }
        const double belowHand = (band.bottom() - hand.bottom()) / unit;
        const double belowPlay = (band.bottom() - CanvasRect(*Find("submitButton").Item()).bottom()) / unit;
        // A gap that still shows at a phone's half scale.
        EXPECT_GE(belowHand, 18) << "the hand clear of the screen's bottom edge at " << screen.width();
        // Spread over the band between emoji and the pass and play buttons, clear of both and of the sort buttons.
        const double leftGap = (hand.left() - CanvasRect(*Find("emojiButton").Item()).right()) / unit;
        const double rightGap = (CanvasRect(*Find("submitButton").Item()).left() - hand.right()) / unit;
        EXPECT_GE(leftGap, 12) << "the hand clear of emoji at " << screen.width();
        EXPECT_GE(rightGap, 12) << "the hand clear of the play button at " << screen.width();
        EXPECT_LE(leftGap + rightGap, 60) << "the hand spread over its band at " << screen.width();
        EXPECT_GT(CanvasRect(*Find("handButtons").Item()).bottom(), 0);
        EXPECT_LE(CanvasRect(*Find("handButtons").Item()).bottom(), hand.top() - 25 * unit)
            << "a chosen card, raised, clear of the sort buttons at " << screen.width();
        if (!first) {
            first = {belowHand, belowPlay};
            continue;
        }
        EXPECT_NEAR(belowHand, first->first, 1) << "the hand above the screen's bottom at " << screen.width();
        EXPECT_NEAR(belowPlay, first->second, 1) << "the play button above it at " << screen.width();
    }
    Screenshot("bigtwo/hand-tall-screen");
}

TEST_F(BigTwoTable, APlayIsJudgedAgainstThisRoundsTable) {
    StartRound("4c 5h 9s");
    Push(10016, Hex("0002 '55' 00000000"));
    EXPECT_THAT(Audio.Played, ElementsAre("deal", "deal"));
    Play("9s");
    EXPECT_EQ(CountSent(20014), 0);
    EXPECT_TRUE(IsShown("invalidMove"));
    Screenshot("bigtwo/invalid");
    Pass(2.1s);
    EXPECT_FALSE(IsShown("invalidMove"));

    Push(10034, Hex("00000001 000005DC 00000000 00000000 00000000 FFFFFFFD 00"));
    EXPECT_EQ(Text("seat1/winLoseAmount") + Text("seat1/scoreText"), "-1,500-3");
    EXPECT_EQ(Colours("seat1/scorePanel", "seat1/winLoseAmount"), "#000000#000000") << "a loss on black";
    // In the same colours, the money alone bears the balance's coin.
    EXPECT_EQ(PicturesIn(*Find("seat1/winLoseAmount").Item()), "chips/coin");
    EXPECT_EQ(PicturesIn(*Find("seat1/scorePanel").Item()), "");
    EXPECT_FALSE(IsShown("handCard")) << "the hand row goes at a seat's result";
    Tap("suitButton");
    EXPECT_FALSE(IsShown("passButton") || IsShown("submitButton")) << "nothing left to pass or play";
    EXPECT_EQ(CountSent(20014), 0) << "the choice went with the cards";

    Push(10040);
    EXPECT_FALSE(IsShown("playedCard") || IsShown("scorePanel") || GameClientEntry::reconnectable);
    Deal("4c 5h");
    Play("4c");
    EXPECT_EQ(CountSent(20014), 1);

    Push(10016, Hex("0002 '55' 00000000"));
    Push(10016, Hex("0000 FFFFFFFF"));
    Play("5h");
    EXPECT_EQ(CountSent(20014), 2);
    Push(10031, Hex("00000000 0000 0000"));
    EXPECT_FALSE(IsShown("handCard") || IsShown("rankButton"));
}

/// A pass is a seat's status: it stands beside its own plate, nearer it than any other, in the letters of a "reserved",
/// clear of its picture's ring in every language, wholly on the cloth inside the rail's gold edge at every shape of
/// screen, a top seat's below the cloth's rounded end too, and covers no plate, no count of cards, no played card and
/// no part of the hand.
TEST_F(BigTwoTable, APassStandsAtItsOwnSeat) {
    for (const char* code : {"EN", "PT", "CN", "TH"}) {
        SCOPED_TRACE(code);
        Localization::Instance().SetLanguage(code);
        DealToFour();
        Push(10016, Hex("000E '20 24 28 32 36' 00000000"));
        for (const char* pass : {"00000001 01", "00000002 01", "00000003 01"})
            Push(10024, Hex(pass));
        Screenshot(std::string_view(code) == "EN" ? QString("bigtwo/passes") : QString("bigtwo/passes-%1").arg(code));
        if (std::string_view(code) == "EN") {
            EXPECT_EQ(Text("seat2/passImage"), "Pass");
        }
        std::vector<Node> clear = FindAllVisible("playedCard");
        EXPECT_EQ(clear.size(), 5) << "the passes cleared their own seats' cards only";
        for (const Node& card : FindAllVisible("handCard"))
            clear.push_back(card);
        for (const QString seat : {"seat0", "seat1", "seat2", "seat3"}) {
            for (const char* part : {"/profilePicture", "/userNameText", "/moneyText"})
                clear.push_back(Find(seat + part));
            clear.push_back(Find(seat + "/remainingCardText").Parent());
        }
        for (int seat = 1; seat < 4; ++seat) {
            const QString own = QString("seat%1").arg(seat);
            ASSERT_TRUE(IsShown(own + "/passImage"));
            const QRectF pass = OnCanvas(Find(own + "/passImage"));
            EXPECT_LE(Layout::FontSizeOf(*Find(own + "/passText").Item()),
                      Layout::FontSizeOf(*Find(own + "/reservedText").Item()))
                << own.toStdString() << "'s pass reads larger than the family's other statuses";
            std::vector<Node> others = clear;
            for (int other = 0; other < 4; ++other) {
                if (other != seat)
                    others.push_back(Find(QString("seat%1/profile").arg(other)));
            }
            for (const Node& item : others)
                EXPECT_FALSE(pass.intersects(OnCanvas(item)))
                    << own.toStdString() << " on " << item.Path().toStdString();
            // The picture is round: its box's corners lie outside its ring, so the gap is measured from its middle.
            const QRectF picture = OnCanvas(Find(own + "/profilePicture"));
            const double nearest =
                std::max({0.0, pass.left() - picture.center().x(), picture.center().x() - pass.right()});
            EXPECT_GE(nearest - picture.width() / 2, 6) << own.toStdString() << "'s pass against its picture's ring";
            EXPECT_TRUE(pass.intersects(OnCanvas(Find(own + "/profile")).adjusted(-24, -24, 24, 24)))
                << own.toStdString() << " stands out on the felt";
            const auto distanceTo = [&pass, this](int other) {
                const QPointF line = OnCanvas(Find(QString("seat%1/profile").arg(other))).center() - pass.center();
                return std::hypot(line.x(), line.y());
            };
            for (int other = 0; other < 4; ++other) {
                if (other != seat) {
                    EXPECT_LT(distanceTo(seat), distanceTo(other)) << own.toStdString() << " nearer seat" << other;
                }
            }
        }
        EXPECT_EQ(LayoutFaultsOf(*this, "/seat", false), "");
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            Resize(screen);
            const QImage cloth = ClothOf(*Find("background").Item());
            for (const Node& pass : FindAllVisible("passImage")) {
                const QRectF box = CanvasRect(*pass.Item());
                EXPECT_TRUE(OnTheCloth(cloth, box)) << pass.Path().toStdString() << " across the rail's edge at "
                                                    << box.x() << ", " << box.y() << ", at " << screen.width();
            }
        }
        Resize({1280, 720});
    }
}

/// Whichever seat wins, it alone wears the family's ribbon, with its word in the player's language, joined to its
/// amount in its result's row, past the amount from the picture and clear of its own play: on the cloth, covering
/// nothing and covered by nothing, at every shape of screen.
TEST_F(BigTwoTable, TheWinnerWearsTheRibbonBesideItsAmountAtEverySeat) {
    for (const char* code : {"PT", "CN", "TH"}) {
        Localization::Instance().SetLanguage(code);
        for (int winner = 0; winner < 4; ++winner) {
            SCOPED_TRACE(testing::Message() << code << ", seat " << winner << " wins");
            DealToFour();
            for (int seat = 0; seat < 4; ++seat)
                Push(10016, Packets::TableCardPacket{"20 24 28 32 36", seat});
            const auto word = [](std::int32_t value) {
                return QString("%1").arg(static_cast<std::uint32_t>(value), 8, 16, QChar('0'));
            };
            for (int seat = 0; seat < 4; ++seat) {
                const bool wins = seat == winner;
                const QString result =
                    QString("%1 %2 00000000 00000000 00000000 %3 %4")
                        .arg(word(seat), word(wins ? 4500 : 1500), word(wins ? 9 : -3), wins ? "01" : "00");
                Push(10034, Hex(result.toStdString()));
            }
            ASSERT_EQ(FindAllVisible("winnerSign").size(), 1);
            const QString stem = QString("seat%1/").arg(winner);
            ASSERT_TRUE(IsShown(stem + "winnerSign"));
            EXPECT_EQ(Text(stem + "winnerText"), Tr("^winner"));
            QQuickItem& seats = SeatsBeside(*Find("seat0").Item());
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                Resize(screen);
                const double unit = std::min(screen.width() / 1280.0, screen.height() / 720.0);
                const QImage cloth = ClothOf(*Find("background").Item());
                const QRectF ribbon = CanvasRect(*Find(stem + "winnerSign").Item());
                const QRectF amount = CanvasRect(*Find(stem + "winLoseAmount").Item());
                const QRectF picture = CanvasRect(*Find(stem + "profilePicture").Item());
                EXPECT_TRUE(OnTheCloth(cloth, ribbon)) << screen.width();
                // Joined to its amount, which stands by far nearest its own seat; the ribbon, further in, is still
                // nearer its own than the seat above or below.
                EXPECT_EQ(AwayFromItsSeat(seats, ribbon, stem.chopped(1), 0), "") << screen.width();
                EXPECT_EQ(AwayFromItsSeat(seats, amount, stem.chopped(1), 24 * unit), "") << screen.width();
                EXPECT_NEAR(ribbon.center().y(), amount.center().y(), 2 * unit) << screen.width();
                EXPECT_LE(Gap(ribbon, amount) / unit, 4.5) << screen.width();
                EXPECT_GT(std::abs(ribbon.center().x() - picture.center().x()),
                          std::abs(amount.center().x() - picture.center().x()))
                    << screen.width();
                for (const Node& card : FindAllVisible("playedCard"))
                    EXPECT_GE(Gap(ribbon, CanvasRect(*card.Item())) / unit, 4) << card.Path().toStdString();
            }
            Resize({1280, 720});
            Screenshot(QString("bigtwo/winner-%1-%2").arg(code).arg(winner));
            EXPECT_EQ(LayoutFaultsOf(*this, "/seat", std::string(code) != "PT"), "");
        }
    }
    Localization::Instance().SetLanguage("EN");
}

/// Each seat's result, its amount and its points pill, reads as its own: nearer its own seat than any other by far,
/// well apart from every other seat and clear of the top bar; and lies wholly on the cloth, clear of the rail and its
/// gold edge, at every shape of screen, over no seat's last play.
TEST_F(BigTwoTable, EachResultStandsByItsOwnSeat) {
    DealToFour();
    for (int seat = 0; seat < 4; ++seat)
        Push(10016, Packets::TableCardPacket{"20 24 28 32 36", seat});
    for (const char* result : {"00000000 000005DC 00000000 00000000 00000000 FFFFFFFD 00",
                               "00000001 00001450 00000000 00000000 00000000 FFFFFFE6 00",
                               "00000002 000005DC 00000000 00000000 00000000 FFFFFFFD 00",
                               "00000003 00001900 00000000 00000000 00000000 00000020 01"})
        Push(10034, Hex(result));
    EXPECT_EQ(FindAllVisible("winLoseAmount").size(), 4);
    EXPECT_EQ(FindAllVisible("scorePanel").size(), 4);
    // The winner alone wears the family's ribbon, with its word, beside its amount.
    ASSERT_EQ(FindAllVisible("winnerSign").size(), 1);
    ASSERT_TRUE(IsShown("seat3/winnerSign"));
    EXPECT_EQ(Text("seat3/winnerText"), "Winner");
    QQuickItem& seats = SeatsBeside(*Find("seat0").Item());
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
        Resize(screen);
        const double unit = std::min(screen.width() / 1280.0, screen.height() / 720.0);
        const QImage cloth = ClothOf(*Find("background").Item());
        const QQuickItem& bar = *Find("topBar").Item();
        for (int seat = 0; seat < 4; ++seat) {
            const QString own = QString("seat%1").arg(seat);
            for (const char* part : {"/winLoseAmount", "/scorePanel", "/winnerSign"}) {
                if (!IsShown(own + part))
                    continue;
                const QRectF box = CanvasRect(*Find(own + part).Item());
                const std::string at = (own + part).toStdString() + " at " + std::to_string(int(box.x())) + ", " +
                                       std::to_string(int(box.y())) + ", at " + std::to_string(screen.width());
                EXPECT_TRUE(OnTheCloth(cloth, box)) << at << ": across the rail's edge";
                EXPECT_EQ(AwayFromItsSeat(seats, box, own, 24 * unit), "") << at;
                EXPECT_EQ(ApartFromTheOtherSeats(seats, box, own, 24 * unit, bar, 12 * unit), "") << at;
                for (const Node& card : FindAllVisible("playedCard"))
                    EXPECT_GE(Gap(box, CanvasRect(*card.Item())) / unit, 4)
                        << at << " on " << card.Path().toStdString();
            }
        }
    }
    Resize({1280, 720});
    // Every seat reads its result alike, mirrored by side: the points pill nearer the picture, then the amount, in one
    // row, a clear space from the seat's own play on the side away from the other seat of its column: a top seat's
    // above its play, a lower seat's below it.
    const auto boxOf = [this](int seat, const char* part) {
        return CanvasRect(*Find(QString("seat%1/%2").arg(seat).arg(part)).Item());
    };
    for (int seat = 0; seat < 4; ++seat) {
        const QRectF points = boxOf(seat, "scorePanel");
        const QRectF amount = boxOf(seat, "winLoseAmount");
        const QRectF picture = boxOf(seat, "profilePicture");
        QRectF play;
        for (const Node& card : FindAllVisible("playedCard")) {
            if (card.Path().contains(QString("seat%1/").arg(seat)))
                play |= CanvasRect(*card.Item());
        }
        ASSERT_FALSE(play.isEmpty()) << seat;
        EXPECT_NEAR(points.center().y(), amount.center().y(), 2) << seat << ": in one row";
        EXPECT_LT(std::abs(points.center().x() - picture.center().x()),
                  std::abs(amount.center().x() - picture.center().x()))
            << seat << ": the points first";
        EXPECT_GE(Gap(points, amount), 6) << seat;
        QRectF row = points | amount;
        if (IsShown(QString("seat%1/winnerSign").arg(seat))) {
            // The ribbon in the same row, beside the amount, further from the picture.
            const QRectF ribbon = boxOf(seat, "winnerSign");
            EXPECT_NEAR(ribbon.center().y(), amount.center().y(), 2) << seat << ": in the amount's row";
            EXPECT_LE(Gap(ribbon, amount), 8) << seat << ": beside its amount";
            EXPECT_GT(std::abs(ribbon.center().x() - picture.center().x()),
                      std::abs(amount.center().x() - picture.center().x()))
                << seat << ": past the amount";
            row |= ribbon;
        }
        const bool isTop = seat == 0 || seat == 3;
        const double apart = isTop ? play.top() - row.bottom() : row.top() - play.bottom();
        EXPECT_GE(apart, 4) << seat << (isTop ? ": above its play" : ": below its play");
        EXPECT_LE(apart, 24) << seat << ": by its play";
    }
    // From the edge nearer the picture, which the amounts' widths leave in place.
    for (const auto& [left, right] : {std::pair{3, 0}, {2, 1}}) {
        for (const char* part : {"scorePanel", "winLoseAmount"}) {
            EXPECT_NEAR(boxOf(left, part).left(), 1280 - boxOf(right, part).right(), 2)
                << part << " of seats " << left << " and " << right << " mirrored";
            EXPECT_NEAR(boxOf(left, part).center().y(), boxOf(right, part).center().y(), 2) << part;
        }
    }
    Screenshot("bigtwo/results-beside-plays");
    EXPECT_EQ(LayoutFaultsOf(*this, "/seat", false), "");
    // A seat that passed in the last trick keeps its pass at the result: every result keeps clear of every pass.
    for (const char* pass : {"00000000 01", "00000001 01", "00000002 01", "00000003 01"})
        Push(10024, Hex(pass));
    ASSERT_EQ(FindAllVisible("passImage").size(), 4);
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
        Resize(screen);
        const double unit = std::min(screen.width() / 1280.0, screen.height() / 720.0);
        for (const Node& pass : FindAllVisible("passImage")) {
            for (const char* part : {"winLoseAmount", "scorePanel"}) {
                for (const Node& result : FindAllVisible(part)) {
                    EXPECT_GE(Gap(CanvasRect(*pass.Item()), CanvasRect(*result.Item())) / unit, 4)
                        << pass.Path().toStdString() << " by " << result.Path().toStdString() << " at "
                        << screen.width();
                }
            }
        }
    }
    Resize({1280, 720});
    Screenshot("bigtwo/results-after-passes");
}

/// At every seat's result, in the player's language, with the player at each seat or watching, and the winner at
/// each: each seat's points, amount and ribbon stand in line with its own seat and plainly nearer its own plate (its
/// name and balance) than any other seat's or plate, on the side away from the other seat of its column; and none
/// stands over the sorting buttons, the count of a seat's cards or any seat's last play, at every shape of screen.
class BigTwoResults : public BigTwoTable, public testing::WithParamInterface<const char*> {};

TEST_P(BigTwoResults, EachStandsByItsOwnPlateWhereverThePlayerSits) {
    Localization::Instance().SetLanguage(GetParam());
    const QStringList others{"Bob", "Cy", "Di", "Ed"};
    for (const int own : {-1, 0, 1, 2, 3}) {
        const int winner = own < 0 ? 2 : own;
        SCOPED_TRACE(testing::Message() << GetParam() << ", the player at " << own << ", seat " << winner << " wins");
        Join();
        for (int seat = 0; seat < 4; ++seat)
            Seat(seat, seat == own ? QString("Ann") : others[seat]);
        Deal("5h 6d 7s 8h 9s Tc Jd Qh Ks Ad 2c 3s 4c");
        for (int seat = 0; seat < 4; ++seat) {
            Push(10021, Hex(QString("%1 0000000C").arg(seat, 8, 16, QChar('0')).toStdString()));
            Push(10016, Packets::TableCardPacket{"20 24 28 32 36", seat});
        }
        // The widest amounts and points a round pays.
        for (int seat = 0; seat < 4; ++seat) {
            const bool wins = seat == winner;
            Push(10034, Packets::ScoringResultPacket{seat, wins ? 3'750'000 : 1'250'000, wins ? 39 : -13, wins});
        }
        ASSERT_EQ(FindAllVisible("winLoseAmount").size(), 4);
        ASSERT_EQ(FindAllVisible("remainingCardText").size(), 4);
        QQuickItem& seats = SeatsBeside(*Find("seat0").Item());
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            Resize(screen);
            const double unit = std::min(screen.width() / 1280.0, screen.height() / 720.0);
            const QRectF buttons = CanvasRect(*Find("handButtons").Item());
            std::vector<std::pair<QString, QRectF>> plates;
            for (int seat = 0; seat < 4; ++seat) {
                const QString stem = QString("seat%1").arg(seat);
                plates.emplace_back(stem, PlateUnder(*Find(stem).Item(), "userNameText"));
            }
            for (int seat = 0; seat < 4; ++seat) {
                const QString own = QString("seat%1").arg(seat);
                const QRectF whole = CanvasRect(*Find(own).Item());
                for (const char* part : {"/winLoseAmount", "/scorePanel", "/winnerSign"}) {
                    if (!IsShown(own + part))
                        continue;
                    const QRectF box = CanvasRect(*Find(own + part).Item());
                    const std::string at = (own + part).toStdString() + " at " + std::to_string(screen.width());
                    EXPECT_TRUE(box.center().y() > whole.top() && box.center().y() < whole.bottom())
                        << at << ": not in line with its seat";
                    const double toOwn = Gap(box, plates[seat].second);
                    for (const auto& [other, plate] : plates) {
                        if (other == own)
                            continue;
                        EXPECT_GE(Gap(box, plate) - toOwn, 12 * unit) << at << ", by " << other.toStdString();
                    }
                    EXPECT_EQ(AwayFromItsSeat(seats, box, own, 24 * unit), "") << at;
                    EXPECT_GE(Gap(box, buttons) / unit, 4) << at << ": on the sorting buttons";
                    for (const Node& card : FindAllVisible("playedCard"))
                        EXPECT_GE(Gap(box, CanvasRect(*card.Item())) / unit, 4)
                            << at << " on " << card.Path().toStdString();
                    // A count stands in the middle of a card's back, 47 by 66.
                    for (const Node& count : FindAllVisible("remainingCardText")) {
                        const QPointF middle = CanvasRect(*count.Item()).center();
                        const QRectF back(middle - QPointF(23.5, 33) * unit, QSizeF(47, 66) * unit);
                        EXPECT_GE(Gap(box, back) / unit, 4) << at << " on " << count.Path().toStdString();
                    }
                }
            }
        }
        Resize({1280, 720});
        // Every seat says a long line at the result: no bubble covers a result, nor a result a bubble.
        for (int seat = 0; seat < 4; ++seat) {
            Push(Op.BOARDCAST_CHAT, CommonSequencedPacket::DoubleStringPacket{
                                        seat == own ? QString("Ann") : others[seat],
                                        "Boa sorte a todos, que a mesa seja ótima e as cartas venham boas!"});
        }
        ASSERT_EQ(FindAllVisible("chatBubble").size(), 4);
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            Resize(screen);
            for (const Node& bubble : FindAllVisible("chatBubble")) {
                for (const char* part : {"winLoseAmount", "scorePanel", "winnerSign"}) {
                    for (const Node& result : FindAllVisible(part))
                        EXPECT_FALSE(CanvasRect(*bubble.Item()).intersects(CanvasRect(*result.Item())))
                            << result.Path().toStdString() << " under a bubble at " << screen.width();
                }
            }
        }
        Resize({1280, 720});
        if (own == 1)
            Screenshot(QString("bigtwo/results-%1").arg(GetParam()));
    }
    Localization::Instance().SetLanguage("EN");
}

INSTANTIATE_TEST_SUITE_P(, BigTwoResults, testing::Values("PT", "CN", "TH"));

/// With the player at each seat or watching, in the player's language, each seat's last play of one, two or five cards
/// reads as its own: wholly within its own seat's height, plainly nearer its own plate (its name and balance) than any
/// other, over no plate and no count of cards, at every shape of screen.
class BigTwoPlays : public BigTwoTable, public testing::WithParamInterface<const char*> {};

TEST_P(BigTwoPlays, EachLiesWithinItsOwnSeatsHeightWhereverThePlayerSits) {
    Localization::Instance().SetLanguage(GetParam());
    const QStringList others{"Bob", "Cy", "Di", "Ed"};
    for (const int own : {-1, 0, 1, 2, 3}) {
        Join();
        for (int seat = 0; seat < 4; ++seat)
            Seat(seat, seat == own ? QString("Ann") : others[seat]);
        Deal("5h 6d 7s 8h 9s Tc Jd Qh Ks Ad 2c 3s 4c");
        for (int seat = 0; seat < 4; ++seat)
            Push(10021, Hex(QString("%1 0000000C").arg(seat, 8, 16, QChar('0')).toStdString()));
        for (const char* play : {"20", "20 24", "20 24 28 32 36"}) {
            SCOPED_TRACE(testing::Message() << GetParam() << ", the player at " << own << ", a play of " << play);
            for (int seat = 0; seat < 4; ++seat)
                Push(10016, Packets::TableCardPacket{play, seat});
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                Resize(screen);
                const double unit = std::min(screen.width() / 1280.0, screen.height() / 720.0);
                std::vector<std::pair<QString, QRectF>> plates;
                for (int seat = 0; seat < 4; ++seat) {
                    const QString stem = QString("seat%1").arg(seat);
                    plates.emplace_back(stem, PlateOf(*Find(stem).Item()));
                }
                for (int seat = 0; seat < 4; ++seat) {
                    const QString stem = QString("seat%1").arg(seat);
                    const std::string at = stem.toStdString() + " at " + std::to_string(screen.width());
                    QRectF cards;
                    for (const Node& card : FindAllVisible(stem + "/playedCard"))
                        cards = cards.united(CanvasRect(*card.Item()));
                    ASSERT_FALSE(cards.isEmpty()) << at;
                    const QRectF whole = CanvasRect(*Find(stem).Item());
                    EXPECT_GE(cards.top(), whole.top() - 2 * unit) << at << ": above its seat";
                    EXPECT_LE(cards.bottom(), whole.bottom() + 2 * unit) << at << ": below its seat";
                    const double toOwn = Gap(cards, plates[seat].second);
                    for (const auto& [other, plate] : plates) {
                        EXPECT_FALSE(cards.intersects(plate)) << at << " over " << other.toStdString();
                        if (other != stem) {
                            EXPECT_GE(Gap(cards, plate) - toOwn, 12 * unit) << at << ", by " << other.toStdString();
                        }
                    }
                    for (const Node& count : FindAllVisible("remainingCardText")) {
                        const QPointF middle = CanvasRect(*count.Item()).center();
                        const QRectF back(middle - QPointF(23.5, 33) * unit, QSizeF(47, 66) * unit);
                        EXPECT_FALSE(cards.intersects(back)) << at << " on " << count.Path().toStdString();
                    }
                }
            }
            Resize({1280, 720});
        }
        if (own == 1)
            Screenshot(QString("bigtwo/plays-%1").arg(GetParam()));
    }
    Localization::Instance().SetLanguage("EN");
}

INSTANTIATE_TEST_SUITE_P(, BigTwoPlays, testing::Values("PT", "CN", "TH"));

/// The refusal of a play covers nothing in play; and the lower seats' plays keep a clear space from the sorting
/// buttons below them, and those from the hand's chosen card, at every shape of screen: the plays above, the refusal
/// between them, the plays below, the buttons and the hand share the felt's height in even gaps.
TEST_F(BigTwoTable, TheRefusalOfAPlayCoversNothingInPlay) {
    DealAmongPlays();
    Play("4c");
    ASSERT_TRUE(IsShown("invalidMove"));
    Screenshot("bigtwo/invalid-among-plays");
    EXPECT_TRUE(Layout::IsWithin(*Find("invalidMove").Item(), "Notice")) << "the one look of a table's notices";
    const QRectF notice = OnCanvas(Find("invalidMove"));
    for (const Node& item : InPlay())
        EXPECT_FALSE(notice.intersects(OnCanvas(item))) << item.Path().toStdString();
    for (const Node& card : FindAllVisible("playedCard"))
        EXPECT_GE(Gap(notice, OnCanvas(card)), 5) << card.Path().toStdString() << " by the refusal";
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
        Resize(screen);
        const double unit = std::min(screen.width() / 1280.0, screen.height() / 720.0);
        const QRectF buttons = CanvasRect(*Find("handButtons").Item());
        for (const Node& card : FindAllVisible("playedCard")) {
            EXPECT_GE(Gap(CanvasRect(*card.Item()), buttons) / unit, 5)
                << card.Path().toStdString() << " by the sorting buttons, at " << screen.width();
        }
        for (const Node& card : FindAllVisible("handCard"))
            EXPECT_GE(Gap(CanvasRect(*card.Item()), buttons) / unit, 5) << "a card of the hand, at " << screen.width();
    }
}

/// The table's two notices, the answer to a jackpot's purchase and the refusal of a play, stand in the one look of a
/// table's notices, in every language and at every shape of screen: the answer below its pill and the top bar, the
/// refusal in the middle of the felt, and neither over the other, a seat, a card played or in the hand, or a button.
TEST_F(BigTwoTable, ItsNoticesShareTheTablesLookAndCoverNothing) {
    for (const char* code : {"PT", "CN", "TH"}) {
        Localization::Instance().SetLanguage(code);
        DealAmongPlays();
        Push(10005, Hex("0012D687"));
        for (const char* answer : {"00000001 01", "00000001 00"}) {
            Push(10025, Hex(answer));
            Play("4c");
            ASSERT_TRUE(IsShown("invalidMove") && IsShown("jackpotAnswer"));
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                Resize(screen);
                SCOPED_TRACE(QStringLiteral("%1, the answer %2, at %3x%4")
                                 .arg(code, answer)
                                 .arg(screen.width())
                                 .arg(screen.height())
                                 .toStdString());
                const std::vector<Node> inPlay = InPlay();
                const QRectF bar = CanvasRect(*Find("topBar").Item());
                for (const char* path : {"jackpotAnswer", "invalidMove"}) {
                    EXPECT_TRUE(Layout::IsA(*Find(path).Item(), "Notice")) << path << " in a look of its own";
                    const QRectF box = CanvasRect(*Find(path).Item());
                    EXPECT_GE(box.top(), bar.bottom() - 0.5) << path << " over the top bar";
                    for (const Node& item : inPlay)
                        EXPECT_FALSE(box.intersects(CanvasRect(*item.Item())))
                            << path << " over " << item.Path().toStdString();
                }
                EXPECT_GE(Gap(CanvasRect(*Find("jackpotAnswer").Item()), CanvasRect(*Find("invalidMove").Item())), 4)
                    << "the two notices meet";
                // The answer hangs centred under its pill, clear of the rail and its gold edge: on the cloth, or
                // above the felt where the screen leaves room between the bar and it.
                const QRectF answer = CanvasRect(*Find("jackpotAnswer").Item());
                EXPECT_NEAR(answer.center().x(), CanvasRect(*Find("jackpotPrize").Item()).center().x(), 1)
                    << "the answer off its pill's middle";
                EXPECT_TRUE(OnTheCloth(ClothOf(*Find("background").Item()), answer) ||
                            answer.bottom() <= CanvasRect(*Find("background").Item()).top())
                    << "the answer on the rail";
            }
            Resize({1280, 720});
            Pass(2.1s);
            EXPECT_FALSE(IsShown("invalidMove")) << "the refusal shows for 2 s";
            EXPECT_TRUE(IsShown("jackpotFeedbackStatus")) << "the answer stays until the scores";
        }
        Play("4c");
        Screenshot(QString("bigtwo/notices-%1").arg(code));
    }
}

/// Each seat's last play reads as its own, however many cards it holds: level with its own plate, nearer it than any
/// other seat's by far, and growing from beside it towards the middle, over no other part of the table.
TEST_F(BigTwoTable, EachPlayLiesBesideItsOwnSeat) {
    DealToFour();
    QQuickItem& seats = SeatsBeside(*Find("seat0").Item());
    for (const char* play : {"20", "20 24", "20 24 28 32 36"}) {
        SCOPED_TRACE(play);
        for (int seat = 0; seat < 4; ++seat)
            Push(10016, Packets::TableCardPacket{play, seat});
        for (int seat = 0; seat < 4; ++seat) {
            const QString own = QString("seat%1").arg(seat);
            QRectF cards;
            for (const Node& card : FindAllVisible(own + "/playedCard"))
                cards = cards.united(CanvasRect(*card.Item()));
            ASSERT_FALSE(cards.isEmpty()) << own.toStdString();
            const QRectF plate = CanvasRect(*Find(own + "/profile").Item());
            EXPECT_TRUE(cards.center().y() > plate.top() && cards.center().y() < plate.bottom())
                << own.toStdString() << "'s play is not level with its plate";
            EXPECT_EQ(AwayFromItsPlate(seats, cards, own, 16), "") << own.toStdString();
            // Nearer its own name and balance too than any other seat's.
            const double toOwn = Gap(cards, PlateUnder(*Find(own).Item(), "userNameText"));
            for (int other = 0; other < 4; ++other) {
                const QString theirs = QString("seat%1").arg(other);
                if (theirs != own) {
                    EXPECT_GE(Gap(cards, PlateUnder(*Find(theirs).Item(), "userNameText")) - toOwn, 16)
                        << own.toStdString() << " by " << theirs.toStdString();
                }
            }
            // The card nearest the seat keeps its place, just past the count of cards, as the play grows.
            const double nearEnd = plate.center().x() > 640 ? cards.right() : cards.left();
            EXPECT_NEAR(std::abs(nearEnd - plate.center().x()), 138, 1) << own.toStdString();
        }
        EXPECT_EQ(LayoutFaultsOf(*this, "played", false), "");
        Resize({1280, 720});
    }
    Screenshot("bigtwo/plays");
}

TEST_F(BigTwoTable, SeatsShowTheirTurnsPlaysAndPasses) {
    Join();
    Push(10015, Hex("00000002 00000009 00000000 00000064 00000000 00000000 00000000 0000000B 0002 'Cy'"));
    EXPECT_EQ(Text("seat2/moneyText") + Text("seat2/remainingCardText"), "10011");
    Push(10021, Hex("00000002 00000008"));
    EXPECT_EQ(Text("seat2/remainingCardText"), "8");

    Push(10016, Hex("0007 '30 7 12' 00000002"));
    EXPECT_THAT(StringOfCards(CardsOnScreen(*this, "seat2/playedCard", 4)), "7 12 30");
    Push(10022, Hex("00000001 0000000F"));
    Push(10022, Hex("00000002 0000000A"));
    Push(10024, Hex("00000002 00"));
    Pass(5s);
    EXPECT_NEAR(Fill("seat2/timerBar"), 0.5, 0.02);
    EXPECT_EQ(Fill("seat1/timerBar"), 0);
    EXPECT_TRUE(IsShown("playedCard"));
    Push(10022, Hex("00000002 0000000F"));
    EXPECT_FALSE(IsShown("playedCard"));
    Push(10016, Hex("0002 '30' 00000002"));
    Push(10024, Hex("00000002 01"));
    EXPECT_TRUE(IsShown("seat2/passImage") && !IsShown("playedCard"));

    Push(10013, Hex("0C 0F"));
    Push(10013, Hex("2C 3C"));
    EXPECT_EQ(Text("dialText"), "12");
    EXPECT_NEAR(Fill("dialFill"), 0.8, 0.01);
    Push(10013, Hex("01 00"));
    EXPECT_EQ(Fill("dialFill"), 1);
    Pass(1.1s);
    EXPECT_FALSE(IsShown("countdownTimer"));
}

TEST_F(BigTwoTable, TheJackpotIsBoughtAndCelebrated) {
    Localization::Instance().SetLanguage("PT");
    StartRound("2d 2c 2h 2s 4c 5h", "usd");
    EXPECT_FALSE(IsShown("progressiveJackpotText") || IsShown("jackpotPrize"))
        << "no empty pill before the server names the jackpot";
    Push(10005, Hex("0012D687"));
    EXPECT_EQ(Text("progressiveJackpotText"), "1,234,567");
    Tap("jackpotPrize");
    EXPECT_TRUE(IsShown("jackpotPopUp"));
    // The hands' dialog stands in the purchase's place, not over it, and leaves the table as it found it.
    Tap("jackpotHandsButton");
    EXPECT_TRUE(IsShown("jackpotPrizePopUpAndroid"));
    EXPECT_FALSE(IsShown("jackpotPopUp")) << "the purchase behind the dialog";
    Screenshot("bigtwo/jackpot-hands-PT");
    Tap("jackpotPrizePopUpAndroid/closeButton");
    EXPECT_FALSE(IsShown("jackpotPrizePopUpAndroid") || IsShown("jackpotPopUp"));
    EXPECT_TRUE(IsShown("jackpotPrize"));
    Tap("jackpotPrize");
    Tap("buyJackpotButton");
    EXPECT_EQ(SentBytes(20006), Hex("0003 'Ann' 01"));
    Push(10025, Hex("00000001 00"));
    Push(10025, Hex("00000000 01"));
    EXPECT_EQ(Text("jackpotFeedbackStatus"), "*Insufficient Money To Buy Jackpot.");

    Play("2d 2c 2h 2s 4c");
    Pass(1s);
    EXPECT_EQ(Text("jackpotHandText"), Tr("^bigtwo_four_twos"));
    Screenshot("bigtwo/jackpot-won-PT");
    Pass(2.1s);
    Push(10034, Packets::ScoringResultPacket{1, "12.5"_m, 1200, true});
    EXPECT_EQ(Text("seat1/winLoseAmount") + Text("seat1/scoreText"), "+12.50+1200");
    EXPECT_EQ(Colours("seat1/scorePanel", "seat1/winLoseAmount"), "#ff0000#ff0000") << "a gain on red";
    EXPECT_FALSE(IsShown("jackpotAnimation") || IsShown("jackpotFeedbackStatus"));
}

/// The purchase unfolds centred below its pill over the felt's top, where the countdown before the deal must still read
/// whole.
TEST_F(BigTwoTable, TheJackpotsPurchaseUnfoldsUnderItsPillAndLeavesTheCountdownWhole) {
    Join();
    Seat(1, "Ann");
    Push(10005, Hex("0012D687"));
    Push(10013, Hex("05 0F"));
    Tap("jackpotPrize");
    ASSERT_TRUE(IsShown("jackpotPopUp") && IsShown("countdownTimer"));
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
        Resize(screen);
        const QRectF choices = CanvasRect(*Find("jackpotChoices").Item());
        EXPECT_GE(Gap(choices, CanvasRect(*Find("countdownTimer").Item())), 12)
            << screen.width() << "x" << screen.height();
        EXPECT_NEAR(choices.center().x(), CanvasRect(*Find("jackpotPrize").Item()).center().x(), 1)
            << screen.width() << "x" << screen.height() << ": the purchase lies under the middle of its pill";
    }
}

/// The purchase, its answer and the winning hands, in the languages whose texts are longest or drawn in other fonts:
/// nothing covered, cut off or too small, and no English of our own. The answer is given as it stands.
TEST_F(BigTwoTable, TheJackpotsPanelsReadInEveryLanguage) {
    const QStringList sitesOwn = {"Bali", "*Jackpot Purchased.", "*Insufficient Money To Buy Jackpot."};
    for (const char* code : {"PT", "CN", "TH"}) {
        SCOPED_TRACE(code);
        Localization::Instance().SetLanguage(code);
        const bool checksEnglish = std::string(code) != "PT";
        StartRound("2d 2c 2h 2s 4c 5h");
        Push(10005, Hex("0012D687"));
        Tap("jackpotPrize");
        ASSERT_TRUE(IsShown("jackpotPopUp"));
        EXPECT_EQ(LayoutFaults(*this, checksEnglish, sitesOwn), "") << "the purchase";
        Tap("jackpotHandsButton");
        EXPECT_EQ(LayoutFaults(*this, checksEnglish, sitesOwn), "") << "the winning hands";
        Tap("jackpotPrizePopUpAndroid/closeButton");
        for (const char* answer : {"00000001 00", "00000001 01"}) {
            Push(10025, Hex(answer));
            EXPECT_EQ(LayoutFaults(*this, checksEnglish, sitesOwn), "") << "the answer " << answer;
        }
        Screenshot(QString("bigtwo/jackpot-answer-%1").arg(code));
    }
}

/// A seat held for a buy-back shows its countdown and no Sit; once its player stands up from the buy-back, or is
/// reported gone, or the seat is somebody else's, the countdown goes with the hold: the Sit and the countdown are
/// never shown together, and the countdown never over another player.
TEST_F(BigTwoTable, ASeatLeftDuringItsBuyBackIsHeldNoMore) {
    enum class Ending { StoodUp, ReportedGone, TakenByAnother };
    for (const Ending ending : {Ending::StoodUp, Ending::ReportedGone, Ending::TakenByAnother}) {
        const auto why = static_cast<int>(ending);
        Join();
        Seat(1, "Ann", 5'000);
        Seat(2, "Bob", 5'000);
        const QString seat = ending == Ending::TakenByAnother ? "seat2" : "seat1";
        Push(10038, Hex(ending == Ending::TakenByAnother ? "00000002" : "00000001"));
        Pass(2.5s);
        EXPECT_EQ(Text(seat + "/reservedText"), "Reserved\n18") << why;
        EXPECT_TRUE(IsShown(seat + "/reservedText")) << why;
        EXPECT_FALSE(IsShown(seat + "/seatButton")) << why;
        switch (ending) {
        case Ending::StoodUp:
            ASSERT_TRUE(IsShown("buyInPanel")) << why;
            Tap("buyInPanel/giveUpButton");
            EXPECT_EQ(LastSent(20010).Read<CommonSequencedPacket::SeatDetailPacket>().seatNumber, 5);
            Seat(1, "");
            break;
        case Ending::ReportedGone: Push(10041, Hex("0003 'Ann'")); break;
        case Ending::TakenByAnother: Seat(2, "Cy"); break;
        }
        // Watched until past the end of the countdown it had.
        for (Seconds watched = 0s; watched < 19s; watched += 0.5s) {
            EXPECT_FALSE(IsShown(seat + "/reservedText")) << why << " at " << watched.count() << " s";
            Pass(0.5s);
        }
        EXPECT_EQ(IsShown(seat + "/seatButton"), ending != Ending::TakenByAnother) << why;
        if (ending == Ending::StoodUp)
            Screenshot("bigtwo/stood-up-from-buy-back");
    }
}

TEST_F(BigTwoTable, ARoundThatStartsBeforeTheNameIsKnownIsJoinedOnlyWhileItLasts) {
    for (const bool hasEnded : {false, true}) {
        Enter(SceneNames::BigTwo, Welcome());
        Seat(1, "Ann");
        Push(10030);
        EXPECT_FALSE(GameClientEntry::reconnectable);
        if (hasEnded)
            Push(10040);
        Push(10008, "Ann");
        Step();
        EXPECT_EQ(GameClientEntry::reconnectable, !hasEnded);
    }
}

TEST_F(BigTwoTable, ABadMessageChangesNothing) {
    StartRound("4c 5h 9s");
    const QStringList before = VisibleTexts();
    const std::vector<std::pair<std::int16_t, Payload>> messages{
        {10005, Hex("01")},
        {10015, Packets::PlayerDetails{.seatNumber = 0, .remainingCards = 14, .username = "Eve"}},
        {10016, Packets::TableCardPacket{"55", 4}},
        {10016, Packets::TableCardPacket{"56", 0}},
        {10021, Hex("00000004 00000001")},
        {10022, Hex("FFFFFFFF 0000000F")},
        {10024, Hex("00000004 01")},
        {10025, Hex("00000004 01")},
        {10026, "4  5"},
        {10027, "3 4"},
        {10031, Packets::Int32DoubleStringPacket{4, "4"}},
        {10034, Packets::ScoringResultPacket{4, 5, 1, true}},
        {10037, Hex("00000001 00000005")}};
    AllowErrors();
    for (const auto& [opCode, payload] : messages)
        Push(opCode, payload);
    EXPECT_EQ(LogLines().filter("which is dropped").size(), messages.size());
    EXPECT_EQ(VisibleTexts(), before);
    EXPECT_TRUE(Audio.Played.isEmpty());
    Play("4c");
    EXPECT_EQ(CountSent(20014), 1);
}

} // namespace
} // namespace Nimbra::Testing
