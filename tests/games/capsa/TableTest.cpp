// The test plays the server. Op codes are given as numbers and payloads as bytes, so that they are checked too.

#include "engine/platform/Localization.h"
#include "games/tablecontroller/Rooms.h"
#include "support/ItemSearch.h"
#include "support/LayoutCheck.h"
#include "support/SeatPlaces.h"

#include <QFont>
#include <QFontMetricsF>

#include <array>
#include <map>
#include <set>

namespace Nimbra::Testing {
namespace {

namespace Packets = CommonSequencedPacket;
using TableController::Cards;
using testing::ElementsAre;

/// In order as it stands: a full house, a straight and a pair.
const Cards Arranged = Hand("Kd Ks Kh 3c 3d 5s 6h 7d 8c 9s Ah Ad 2c");

class CapsaTable : public testing::Test, protected CapsaDealerRoom {
protected:
    void JoinPlayerRoom() {
        FamilyDriver::Join(SceneNames::Capsa, FamilyDriver::Welcome(GameType::CapsaPlayer, {{"b", "200"}}));
        const std::array names{"Bob", "Cy", "Ann", "Maximilian the Great"};
        for (int seat = 0; seat < 4; ++seat)
            Seat(seat, names.at(seat));
    }

    /// A dealer room with Dee as the dealer and the player at seat 2.
    void JoinDealerRoom() {
        Join();
        Seat(0, "Dee", 900'000);
        for (int seat = 1; seat < 4; ++seat)
            Seat(seat, seat == 2 ? "Ann" : "Nguyễn Thị Minh Khai");
    }

    /// Each player of a dealer room bets `amount`.
    void BetAtEachSeat(std::int32_t amount) {
        Push(10024, Hex("01"));
        for (int seat = 1; seat < 4; ++seat)
            Push(10019, Packets::DoubleInt32Packet{seat, amount});
        Push(10024, Hex("02"));
    }

    void Deal() {
        Push(10021, StringOfCards(Arranged));
        Push(10025);
    }

    void ShowHands(int seat, const QString& ranks = "^full_house,^straight,^one_pair") {
        Push(10026, Packets::Int32DoubleStringPacket{seat, StringOfCards(Arranged), ranks});
    }

    /// Every seat tells the server its hand is arranged.
    void EveryoneArranged() {
        for (int seat = 0; seat < 4; ++seat)
            Push(10022, Packets::ByteBooleanPacket{static_cast<std::uint8_t>(seat), true});
    }
    /// Every seat's hand is shown, and the round's end has had its time.
    void RevealEveryHand(const QString& ranks = "^full_house,^straight,^one_pair") {
        for (int seat = 0; seat < 4; ++seat)
            ShowHands(seat, ranks);
        Push(10027);
        Pass(4s);
    }

    bool IsTarget(int slot) const {
        return Distance(Find("cardPointer").WorldPosition(), Find(QString("cardHolder%1").arg(slot)).WorldPosition()) <
               1;
    }
    /// Each player's bet lies by its own plate as a pile of chips and the amount, clear of the seat's cards.
    void ExpectBetsClear(const QString& shot) {
        Screenshot(shot);
        for (int seat = 1; seat < 4; ++seat) {
            const QString stem = QString("seat%1/").arg(seat);
            ASSERT_TRUE(IsShown(stem + "betPlace")) << seat;
            const Node place = Find(stem + "betPlace");
            EXPECT_TRUE(place.Get("picture").toString().startsWith("chips/")) << seat;
            const QRectF bet = OnCanvas(place);
            const QRectF plate = OnCanvas(Find(stem + "profile"));
            EXPECT_EQ(NearestPlate(*Find("seat0").Parent().Item(), CanvasRect(*place.Item())), stem.chopped(1));
            EXPECT_LE(std::abs(bet.center().x()), std::abs(plate.center().x())) << "towards the middle";
            EXPECT_LE(std::abs(bet.right()), 640) << "on the canvas";
            EXPECT_LE(std::abs(bet.left()), 640) << "on the canvas";
            int cards = 0;
            for (const char* name : {"ClosedCard", "openCard"}) {
                for (const Node& card : FindAllVisible(stem + name)) {
                    ++cards;
                    EXPECT_FALSE(bet.intersects(OnCanvas(card))) << seat;
                }
            }
            EXPECT_GE(cards, 13) << seat;
        }
        EXPECT_FALSE(IsShown("seat0/betPlace")) << "the dealer bets nothing";
    }
    QString ColorOf(const QString& path) const { return Find(path).Get("color").value<QColor>().name(); }
};

TEST_F(CapsaTable, OnlyAFullBoardInOrderCanBeSubmitted) {
    JoinPlayerRoom();
    Resize({800, 360});
    Deal();
    EXPECT_EQ(RowOnScreen(*this), TableController::Sorted(Arranged));
    // While the board is open the chat and emoji buttons give their band to the hand row; the board's tools stay.
    EXPECT_FALSE(IsShown("chatButton") || IsShown("emojiButton"));
    EXPECT_TRUE(IsShown("rankButton") && IsShown("suitButton") && IsShown("resetButton"));
    TapCards(*this, Hand("5s 6h 7d 8c 9s Kd Ks Kh 3c 3d Ah Ad 2c"));
    EXPECT_FALSE(IsShown("submitButton"));

    Tap("resetButton");
    EXPECT_TRUE(IsTarget(12));
    TapCards(*this, Hand("2c Kd Ks Kh 3c 3d 5s 6h 7d 8c 9s Ah Ad"));
    EXPECT_TRUE(IsShown("submitButton"));
    TapCards(*this, Hand("7d"));
    EXPECT_TRUE(IsTarget(7));
    EXPECT_FALSE(IsShown("submitButton"));
    TapCards(*this, Hand("7d"));
    Tap("submitButton");
    EXPECT_EQ(SentBytes(20014), Hex("0003 'Ann' 0023 '44 47 46 5 4 15 18 20 25 31 50 48 1'"));
    EXPECT_FALSE(IsShown("handCard"));
    EXPECT_TRUE(IsShown("ClosedCard") && IsShown("chatButton"));

    Push(10036);
    Push(10025);
    EXPECT_FALSE(IsShown("CardCupboard")) << "last round's cards are not dealt again";
    Deal();
    TapCards(*this, Hand("Kd"));
    EXPECT_TRUE(IsTarget(1));
}

TEST_F(CapsaTable, TheRowSortsAndTakesBackTheCardOfAFilledSlot) {
    JoinPlayerRoom();
    Resize({960, 720});
    Deal();
    EXPECT_NEAR(Find(PathOf(*this, Hand("2c")[0])).WorldPosition().X, -7.3 * 70, 1);
    Tap("suitButton");
    EXPECT_EQ(RowOnScreen(*this), Hand("Kd 3d 7d Ad 3c 8c 2c Kh 6h Ah Ks 5s 9s"));

    TapCards(*this, Hand("3d 7d"));
    TapAt("cardHolder0", 0.02, 0.5);
    TapCards(*this, Hand("Ks"));
    EXPECT_EQ(RowOnScreen(*this), Hand("Kd 3d Ad 3c 8c 2c Kh 6h Ah 5s 9s"));
    EXPECT_TRUE(IsTarget(2));
}

/// The row starts at one left edge and steps by the screen's shape, wide from a width of 1.7 heights, also once the
/// screen has turned, and keeps to the bottom band as its buttons do, the 20 and no more than a little beyond clear of
/// the screen's bottom edge, on a taller screen too, clear of the board's slots above and of every button shown; a card
/// placed on the board leaves its gap until the row is laid out again, and the board's reset lays it out wide on any
/// screen.
TEST_F(CapsaTable, TheHandRowIsLaidOutByTheScreensShapeAndKeepsAGapUntilItIsLaidOutAgain) {
    struct Shape {
        QSize screen;
        double start;
        double step;
    };
    constexpr double Unit = 70;
    const auto placeOf = [this](TableController::Card card) {
        for (const Node& node : FindAllVisible("handCard")) {
            if (node.Get("name").toString() == card.Sprite())
                return node.WorldPosition();
        }
        return Point{};
    };
    const auto expectRow = [&](const TableController::Cards& order, double start, double step, int skipped = -1) {
        for (int at = 0, place = 0; at < static_cast<int>(order.size()); ++at) {
            if (at == skipped)
                ++place;
            EXPECT_NEAR(placeOf(order.at(at)).X, (start + step * place++) * Unit, 1) << "card " << at;
        }
    };
    for (const Shape& shape : {Shape{{1280, 720}, -8.1, 1.35},
                               {{1224, 720}, -8.1, 1.35},
                               {{800, 360}, -8.1, 1.35},
                               {{960, 720}, -7.3, 1.22},
                               {{1024, 768}, -7.3, 1.22}}) {
        SCOPED_TRACE(testing::Message() << shape.screen.width() << "x" << shape.screen.height());
        JoinPlayerRoom();
        // Dealt on a screen of the other shape, which then turns: the next frame moves the row with the bottom band,
        // keeping the spacing it was dealt with; the next deal lays it out for the new shape.
        const QSize other = shape.step > 1.3 ? QSize(1024, 768) : QSize(1280, 720);
        const double otherStart = shape.step > 1.3 ? -7.3 : -8.1;
        const double otherStep = shape.step > 1.3 ? 1.22 : 1.35;
        Resize(other);
        Deal();
        Resize(shape.screen);
        Step();
        const auto expectWithTheBand = [&] {
            // y points up.
            const double screenBottom = OnCanvas(Find("bottomBand")).top();
            const double slots = OnCanvas(Find("cardHolder0")).top();
            for (const Node& card : FindAllVisible("handCard")) {
                const QRectF box = OnCanvas(card);
                EXPECT_GE(box.top() - screenBottom, 20) << "above the screen's bottom edge";
                EXPECT_LE(box.top() - screenBottom, 24) << "with the bottom band";
                EXPECT_LE(box.bottom(), slots) << "below the board's slots";
                for (const char* button : {"rankButton", "suitButton", "resetButton", "chatButton", "emojiButton"}) {
                    if (IsShown(button)) {
                        EXPECT_GE(Gap(box, OnCanvas(Find(button))), 8) << button;
                    }
                }
            }
        };
        TableController::Cards row = TableController::Sorted(Arranged);
        {
            SCOPED_TRACE("turned after the deal");
            expectRow(row, otherStart, otherStep);
            expectWithTheBand();
        }
        Deal();
        Step();
        Screenshot(QString("capsa/arranging-%1x%2").arg(shape.screen.width()).arg(shape.screen.height()));
        expectRow(row, shape.start, shape.step);
        expectWithTheBand();

        const TableController::Card placed = row.at(2);
        TapCards(*this, std::array{placed});
        EXPECT_LT(Distance(placeOf(placed), Find("cardHolder0").WorldPosition()), 1);
        row.erase(row.begin() + 2);
        expectRow(row, shape.start, shape.step, 2);

        // By rank alone, cards of one rank in the order dealt.
        TableController::Cards byRank = Arranged;
        std::ranges::stable_sort(byRank, {}, [](TableController::Card card) { return card.rankInNumber / 4; });
        Tap("resetButton");
        expectRow(byRank, -8.1, 1.35);
    }
}

/// The row's places and scale are the fixed ones: scale 1.4 on a wide screen and 1.35 on a narrower one, the middle
/// line at -4.1 table units, whether dealt, sorted either way or reset; on a screen taller than 16:9 the line goes down
/// with the bottom band by as much as the band lies below the canvas, and nowhere else.
TEST_F(CapsaTable, TheHandRowKeepsItsFixedScaleAndMiddleLine) {
    struct Shape {
        QSize screen;
        double scale;
        bool isBelowCanvas;
    };
    constexpr double Unit = 70;
    for (const Shape& shape : {Shape{{1280, 720}, 1.4, false}, {{800, 360}, 1.4, false}, {{1024, 768}, 1.35, true}}) {
        SCOPED_TRACE(testing::Message() << shape.screen.width() << "x" << shape.screen.height());
        JoinPlayerRoom();
        Resize(shape.screen);
        Step();
        Deal();
        Step();
        const Node cupboard = Find("CardCupboard");
        const double belowCanvas = cupboard.Get("bandBottom").toDouble() - cupboard.Get("height").toDouble();
        EXPECT_EQ(belowCanvas > 1, shape.isBelowCanvas) << belowCanvas;
        for (const char* step : {"dealt", "rankButton", "suitButton", "resetButton"}) {
            SCOPED_TRACE(step);
            if (std::string_view(step) != "dealt")
                Tap(step);
            const std::vector<Node> row = FindAllVisible("handCard");
            ASSERT_EQ(row.size(), 13);
            for (const Node& card : row) {
                EXPECT_NEAR(card.Scale(), shape.scale, 0.001);
                EXPECT_NEAR(card.WorldPosition().Y, -4.1 * Unit - std::max(0.0, belowCanvas), 0.5);
            }
        }
    }
}

/// Wherever the player sits, in the player's language, the hand row stands 20 or more above the screen's bottom edge, a
/// gap that a phone's half scale still shows, at the three shapes of screen, clear of every plate, the board and its
/// buttons; the round's chat and emoji buttons are put away while the player arranges. A viewer has no row, and keeps
/// them.
class CapsaHandRow : public CapsaTable, public testing::WithParamInterface<const char*> {};

TEST_P(CapsaHandRow, KeepsAGapAboveTheBottomEdgeWhereverThePlayerSits) {
    Localization::Instance().SetLanguage(GetParam());
    const QStringList others{"Bob", "Cy", "Di", "Maximilian the Great"};
    for (const int own : {-1, 0, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << GetParam() << ", the player at " << own);
        FamilyDriver::Join(SceneNames::Capsa, FamilyDriver::Welcome(GameType::CapsaPlayer, {{"b", "200"}}));
        for (int seat = 0; seat < 4; ++seat)
            Seat(seat, seat == own ? QString("Ann") : others[seat]);
        Deal();
        Pass(1s);
        EXPECT_EQ(IsShown("CardCupboard"), own >= 0);
        EXPECT_EQ(IsShown("chatButton") && IsShown("emojiButton"), own < 0);
        if (own < 0)
            continue;
        ASSERT_EQ(FindAllVisible("handCard").size(), 13);
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            Resize(screen);
            Step();
            // y points up.
            const double screenBottom = OnCanvas(Find("bottomBand")).top();
            const double slots = OnCanvas(Find("cardHolder0")).top();
            for (const Node& card : FindAllVisible("handCard")) {
                const QRectF box = OnCanvas(card);
                EXPECT_GE(box.top() - screenBottom, 20) << screen.width();
                EXPECT_LE(box.bottom(), slots) << screen.width() << ": on the board's slots";
                for (int seat = 0; seat < 4; ++seat) {
                    EXPECT_GE(Gap(box, OnCanvas(Find(QString("seat%1/profile").arg(seat)))), 4)
                        << screen.width() << ": on seat " << seat;
                }
                for (const char* button : {"rankButton", "suitButton", "resetButton"})
                    EXPECT_GE(Gap(box, OnCanvas(Find(button))), 8) << button << " at " << screen.width();
            }
        }
        Resize({1280, 720});
        Step();
        if (own == 2)
            Screenshot(QString("capsa/hand-row-%1").arg(GetParam()));
    }
    Localization::Instance().SetLanguage("EN");
}

INSTANTIATE_TEST_SUITE_P(, CapsaHandRow, testing::Values("PT", "CN", "TH"));

/// Which chips the dealer room's betting shows, by the server and the room's largest bet.
TEST_F(CapsaTable, TheBettingShowsTheChipsOfTheRoom) {
    const std::vector<std::tuple<const char*, const char*, std::vector<int>>> rooms{
        {"usd", "5", {11, 12, 13, 14}},      {"usd", "80", {8, 9, 10, 11}}, {"usd", "100", {9, 10, 11, 12}},
        {"casual", "50000", {5, 6, 7}},      {"global", "9999", {3, 4}},    {"global", "24999", {0, 3, 4}},
        {"global", "50000", {0, 1, 2, 3, 4}}};
    for (const auto& [agent, maxBet, expected] : rooms) {
        SCOPED_TRACE(std::string(agent) + " " + maxBet);
        FamilyDriver::Join(SceneNames::Capsa,
                           FamilyDriver::Welcome(GameType::CapsaDealer, {{"a", "1"}, {"b", maxBet}}, agent),
                           10'000'000);
        Seat(2, "Ann", 1'000'000);
        Push(10024, Hex("01"));
        ASSERT_TRUE(IsShown("bettingPanel"));
        std::vector<int> shown;
        for (int coin = 0; coin < 15; ++coin) {
            if (IsShown(QString("coin%1").arg(coin)))
                shown.push_back(coin);
        }
        EXPECT_EQ(shown, expected);
    }
}

/// While a dealer room's bets are made, the bet being built shows on the chip bar, with the bar's word over it, and the
/// felt keeps its watermark in its middle, wherever the player sits and in each language, at the three shapes of
/// screen; a viewer, who cannot bet, sees no bar.
class CapsaDealerBetting : public CapsaTable, public testing::WithParamInterface<const char*> {};

TEST_P(CapsaDealerBetting, TheBetShowsOnTheBarAndTheWatermarkStays) {
    Localization::Instance().SetLanguage(GetParam());
    for (const int own : {-1, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << GetParam() << ", the player at " << own);
        Join();
        Seat(0, "Dee", 900'000);
        for (int seat = 1; seat < 4; ++seat)
            Seat(seat, seat == own ? "Ann" : "Nguyễn Thị Minh Khai");
        EXPECT_TRUE(IsShown("logo")) << "before the bets";
        Push(10024, Hex("01"));
        ASSERT_EQ(IsShown("bettingPanel/betTotalText"), own >= 0);
        EXPECT_TRUE(IsShown("logo")) << "while the bets are made";
        if (own >= 0) {
            EXPECT_EQ(Text("bettingPanel/betTotalText"), "0");
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                Resize(screen);
                EXPECT_GE(Gap(OnCanvas(Find("logo")), OnCanvas(Find("bettingPanel/chipBarFrame"))), 8)
                    << screen.width();
            }
            Resize({1280, 720});
        }
        Push(10024, Hex("02"));
        EXPECT_FALSE(IsShown("bettingPanel"));
        EXPECT_TRUE(IsShown("logo")) << "once the bets are closed";
    }
    Localization::Instance().SetLanguage("EN");
}

INSTANTIATE_TEST_SUITE_P(, CapsaDealerBetting, testing::Values("PT", "CN", "TH"));

TEST_F(CapsaTable, EachChipSendsTheTotalWithinTheLimitsAndTheSeatsMoney) {
    FamilyDriver::Join(SceneNames::Capsa,
                       FamilyDriver::Welcome(GameType::CapsaDealer, {{"a", "2000"}, {"b", "50000"}}));
    Seat(2, "Ann");
    Push(10024, Hex("01"));
    Tap("coin3");
    EXPECT_EQ(CountSent(20012), 0);
    Tap("coin3");
    EXPECT_EQ(SentBytes(20012), Hex("000007D0 0003 'Ann'"));
    Tap("coin2");
    EXPECT_EQ(SentBytes(20012), Hex("0000C350 0003 'Ann'"));
    Push(10019, Hex("00000002 0000C350"));
    EXPECT_EQ(Text("seat2/betAmountText"), "Bet: 50,000");
    Screenshot("capsa/betting");
    // The chat field is put away at every redraw while the bet window is open, so its button rests until the window
    // closes; emoji stays live.
    EXPECT_FALSE(CanTap("chatButton"));
    EXPECT_TRUE(CanTap("emojiButton"));

    Tap("clearBetButton");
    Tap("autoBetCheckBox");
    Push(10024, Hex("02"));
    EXPECT_FALSE(IsShown("bettingPanel"));
    EXPECT_TRUE(CanTap("chatButton"));
    Push(10024, Hex("01"));
    Push(10035, Hex("00000002 00002328 00000000 00000000 00000000"));
    Tap("coin0");
    EXPECT_EQ(Text("betTotalText"), "10,000");
    EXPECT_EQ(CountSent(20012), 2) << "neither the cleared bet nor one above the seat's 9,000";
    EXPECT_EQ(CountSent(20016), 1);
}

/// Each player's bet at the dealer room lies by its own plate as a pile of chips and the amount, clear of the plate
/// and of the seat's cards, in the languages whose texts run longest.
TEST_F(CapsaTable, ADealerRoomsBetsLieAsChipsAndAmountByEachPlate) {
    for (const char* code : {"PT", "TH"}) {
        SCOPED_TRACE(code);
        Localization::Instance().SetLanguage(code);
        Join();
        Seat(0, "Dee", 900'000);
        for (int seat = 1; seat < 4; ++seat)
            Seat(seat, "Nguyễn Thị Minh Khai");
        Push(10024, Hex("01"));
        for (int seat = 1; seat < 4; ++seat)
            Push(10019, Packets::DoubleInt32Packet{seat, 5000 - 1000 * seat});
        Push(10024, Hex("02"));
        Deal();
        EveryoneArranged();
        Pass(1s);
        ExpectBetsClear(QString("capsa/dealer-bets-%1").arg(code));
        RevealEveryHand();
        ExpectBetsClear(QString("capsa/dealer-bets-revealed-%1").arg(code));
        EXPECT_EQ(SeatLayoutFaults(*this, std::string(code) != "PT", {"Bali"}), "");
        // An amount too long for the pill shrinks to fit it, and keeps every digit.
        Push(10019, Packets::DoubleInt32Packet{1, 2'000'000'000});
        Step();
        const Node amount = Find("seat1/betAmountText");
        EXPECT_TRUE(amount.Get("text").toString().endsWith("2,000,000,000"));
        EXPECT_FALSE(amount.Get("truncated").toBool()) << amount.Get("text").toString().toStdString();
    }
    Localization::Instance().SetLanguage("EN");
}

/// While the player arranges its cards in a dealer room, every bet, at the room's largest and in every language, stands
/// on one line in the canvas's side margin, a clear space from the board, in line with its own plate and plainly nearer
/// it than any other, over no plate, at every shape of screen and wherever the player sits.
TEST_F(CapsaTable, ADealerRoomsBetsKeepClearOfTheBoard) {
    const std::array pills{"betPlace", "sideBetPill0", "sideBetPill1", "sideBetPill2", "moreSideBets"};
    for (const char* code : {"PT", "CN", "TH"}) {
        Localization::Instance().SetLanguage(code);
        for (const int own : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << code << " at seat " << own);
            Join();
            Seat(0, "Dee", 900'000);
            for (int seat = 1; seat < 4; ++seat)
                Seat(seat, seat == own ? "Ann" : "Nguyễn Thị Minh Khai");
            // Seat 3 holds two side bets, seats 1 and 2 one each, beside the room's largest bet.
            Push(10024, Hex("01"));
            for (const auto& [one, other] : {std::pair{1, 3}, {2, 3}}) {
                Push(10020, Packets::SideBetPacket{one, own == other ? "Ann" : "Nguyễn Thị Minh Khai", other,
                                                   own == one ? "Ann" : "Nguyễn Thị Minh Khai"});
            }
            for (int seat = 1; seat < 4; ++seat)
                Push(10019, Packets::DoubleInt32Packet{seat, 50'000});
            Push(10024, Hex("02"));
            Deal();
            Pass(1s);
            ASSERT_TRUE(IsShown("CardCupboard"));
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                SCOPED_TRACE(screen.width());
                Resize(screen);
                const double unit = std::min(screen.width() / 1280.0, screen.height() / 720.0);
                for (int seat = 1; seat < 4; ++seat) {
                    const QString stem = QString("seat%1/").arg(seat);
                    const QRectF plate = PlateOf(*Find(stem.chopped(1)).Item());
                    ASSERT_TRUE(IsShown(stem + "betPlace"));
                    ASSERT_TRUE(IsShown(stem + "sideBetPill0"));
                    for (const char* part : pills) {
                        const QString path = stem + part;
                        if (!IsShown(path))
                            continue;
                        const QRectF box = CanvasRect(*Find(path).Item());
                        EXPECT_GE(Gap(OnCanvas(Find(path)), OnCanvas(Find("boardPanel"))), 16) << path.toStdString();
                        EXPECT_GE(box.left(), 0) << path.toStdString();
                        EXPECT_LE(box.right(), 1280) << path.toStdString();
                        for (int other = 0; other < 4; ++other) {
                            const QRectF otherPlate = PlateOf(*Find(QString("seat%1").arg(other)).Item());
                            EXPECT_FALSE(box.intersects(otherPlate)) << path.toStdString() << " over seat" << other;
                            if (other != seat) {
                                EXPECT_GE(Gap(box, otherPlate) - Gap(box, plate), 12 * unit)
                                    << path.toStdString() << " and seat" << other;
                            }
                        }
                    }
                    const QRectF bet = CanvasRect(*Find(stem + "betPlace").Item());
                    EXPECT_GT(std::min(bet.right(), plate.right()) - std::max(bet.left(), plate.left()),
                              bet.width() / 2)
                        << stem.toStdString() << " in line with its plate";
                    const Node amount = Find(stem + "betAmountText");
                    EXPECT_TRUE(amount.Get("text").toString().endsWith("50,000"));
                    EXPECT_FALSE(amount.Get("truncated").toBool()) << stem.toStdString();
                    EXPECT_EQ(amount.Get("lineCount").toInt(), 1) << stem.toStdString();
                    EXPECT_GE(amount.Get("font").value<QFont>().pixelSize(), 20) << stem.toStdString();
                }
                EXPECT_TRUE(IsShown("seat3/moreSideBets")) << "the second side bet's count beside the first";
            }
            // Nothing of a seat over anything of the board, the row or another seat.
            const QStringList faults =
                QString::fromStdString(LayoutFaults(*this, std::string(code) != "PT", {"Bali"})).split(u'\n');
            EXPECT_EQ(faults.filter(" covered: ").join(u'\n').toStdString(), "");
            Resize({1280, 720});
            Step();
            Screenshot(QString("capsa/dealer-bets-board-%1-%2").arg(code).arg(own));
        }
    }
    Localization::Instance().SetLanguage("EN");
}

/// The order hint on the arrangement board is in the table's light text, legible against the board at a phone's half
/// scale: a contrast of at least 12 to 1 and the body size.
TEST_F(CapsaTable, TheBoardsHintStandsOutFromTheBoard) {
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    Join();
    Seat(2, "Ann");
    Deal();
    ASSERT_TRUE(IsShown("orderHint"));
    const Node hint = Find("orderHint");
    const double text = luminance(hint.Get("color").value<QColor>());
    const double board = luminance(hint.Parent().Get("color").value<QColor>());
    EXPECT_GE((std::max(text, board) + 0.05) / (std::min(text, board) + 0.05), 12);
    EXPECT_GE(hint.Get("font").value<QFont>().pixelSize(), 24);
}

TEST_F(CapsaTable, SideBetsAreOfferedShownAndCancelled) {
    JoinPlayerRoom();
    EXPECT_FALSE(IsShown("challengeButton0"));
    Push(10024, Hex("01"));
    EXPECT_EQ(Text("seat2/enemyText0") + Text("seat2/enemyText2"), "CyBob");
    // The heading over the challenges is text on the felt, and so stands on a pill, above the first.
    ASSERT_TRUE(IsShown("seat2/sideBetHeading"));
    EXPECT_EQ(Text("seat2/sideBetHeadingText"), "Side bet");
    EXPECT_GT(Find("seat2/sideBetHeading").Get("color").value<QColor>().alpha(), 0);
    EXPECT_TRUE(OnCanvas(Find("seat2/sideBetHeading")).contains(OnCanvas(Find("seat2/sideBetHeadingText"))));
    EXPECT_GE(Gap(OnCanvas(Find("seat2/sideBetHeading")), OnCanvas(Find("seat2/challengeButton0"))), 4);
    const QColor challenge = Find("seat2/challengeButton2").Get("face").value<QColor>();
    Tap("seat2/challengeButton2");
    EXPECT_EQ(SentBytes(20013), Hex("00000002 0003 'Ann' 00000000 0003 'Bob'"));

    Push(10020, Hex("00000002 0002 'Cy' 00000001 0003 'Ann'"));
    Push(10020, Packets::SideBetPacket{2, "Maximilian the Great", 3, "Ann"});
    Push(10020, Hex("00000002 0003 'Bob' 00000000 0003 'Ann'"));
    EXPECT_EQ(Text("seat2/sideBetText2"), "Bob");
    EXPECT_GE(OnCanvas(Find("seat2/sideBetText2")).height(),
              QFontMetricsF(Find("seat2/sideBetText2").Get("font").value<QFont>()).height())
        << "a pill tall enough for its line of text";
    // A player room hides the crossed swords beside the picture at seats 1 to 3, where each pill bears its own; at
    // seat 0 they mark all of its side bets, and no pill bears them again.
    for (const auto& [seat, marked] : {std::pair{0, true}, {1, false}, {2, false}, {3, false}}) {
        const QString at = QString("seat%1/").arg(seat);
        EXPECT_EQ(IsShown(at + "sideBetSprite"), marked) << at.toStdString();
        for (const char* pill : {"sideBetPill0", "sideBetPill1", "sideBetPill2"}) {
            if (IsShown(at + pill)) {
                EXPECT_EQ(Find(at + pill).Get("picture").toString().toStdString(), marked ? "" : "icons/swords")
                    << at.toStdString() << pill;
            }
        }
    }
    EXPECT_TRUE(Find("seat2/sideBetText1").Get("truncated").toBool()) << "a name too long for the pill";
    for (const char* pill : {"seat2/sideBetText0", "seat2/sideBetText1", "seat2/sideBetText2"}) {
        EXPECT_EQ(Find(pill).Get("fontSizeMode").toInt(), 0) << pill << ": cut short, not shrunk";
        EXPECT_GE(Find(pill).Get("font").value<QFont>().pixelSize(), 20) << pill;
        EXPECT_LE(OnCanvas(Find(pill)).right(), OnCanvas(Find("seat2/cardPosition10")).left())
            << pill << ": clear of the seat's cards";
    }
    for (const char* pill : {"seat2/sideBetPill0", "seat2/sideBetPill1", "seat2/sideBetPill2"})
        EXPECT_NE(ColorOf(pill), challenge.name()) << pill << ": a label, drawn unlike the challenges that are tapped";
    Screenshot("capsa/three-side-bets");
    Seat(0, "");
    EXPECT_FALSE(Sees("Bob") || IsShown("seat0/sideBetText0") || IsShown("seat2/challengeButton2"));
    Push(10037, Hex("0002 'Cy'"));
    EXPECT_EQ(Text("seat2/sideBetText0"), "");

    Push(10030, Hex("00000002 00000000 00000000 00000000 00000000"));
    EXPECT_FALSE(IsShown("seat2/winLoseAmount"));
    Pass(2.1s);
    EXPECT_EQ(Text("seat2/winLoseAmount") + ColorOf("seat2/winLoseAmount"), "+0#ff0000");
    EXPECT_EQ(Text("seat2/scoreText"), "SIDE\nBET");
    EXPECT_GE(Find("seat2/scoreText").Get("fontInfo").toMap().value("pixelSize").toInt(), 20) << "drawn size";
    EXPECT_GE(OnCanvas(Find("seat2/scoreText")).height(), 2 * 20) << "two lines of 20";
    EXPECT_FALSE(Find("seat2/scorePanel").Get("isWin").toBool() || IsShown("winnerSign"));
    EXPECT_EQ(ColorOf("seat2/scorePanel"), "#000000") << "the score's loss, on the money's black";
}

/// The hands' names of the whole table share one size at each moment of the reveal: the body's, which a phone's half
/// scale reads better, where every name shown fits its room in it, and else the smaller one for all, the long one
/// whole. The longest names that fit take the body's size too, each still a clear space short of the name of the seat
/// across the felt's middle. Read at every seat, seated at a few places and watching, in both rooms, at the three
/// shapes of screen.
class CapsaHandNames : public CapsaTable, public testing::WithParamInterface<const char*> {
protected:
    /// The size of each hand's name shown at the table, after a check of its place.
    std::set<int> SizesOfTheShownNames() {
        std::set<int> sizes;
        std::vector<std::pair<QString, QRectF>> shown;
        for (int seat = 0; seat < 4; ++seat) {
            for (int name = 0; name < 3; ++name) {
                const Node rank = Find(QString("seat%1/handRank%2").arg(seat).arg(name));
                const Node text = rank.Children().back();
                if (!IsShown(rank.Path()) || text.Get("text").toString().isEmpty())
                    continue;
                const std::string path = rank.Path().toStdString();
                sizes.insert(text.Get("font").value<QFont>().pixelSize());
                EXPECT_FALSE(text.Get("truncated").toBool()) << path;
                // Laid out whole at its size, not shrunk to the pill.
                EXPECT_LE(text.Get("contentWidth").toDouble(), text.Get("width").toDouble() + 1) << path;
                EXPECT_LE(text.Get("contentHeight").toDouble(), text.Get("height").toDouble() + 1) << path;
                shown.emplace_back(QString::number(seat), OnCanvas(rank));
            }
        }
        for (const auto& [seat, box] : shown) {
            for (const auto& [other, theirs] : shown) {
                if (other != seat) {
                    EXPECT_GE(Gap(box, theirs), 24)
                        << "seat " << seat.toStdString() << " by seat " << other.toStdString();
                }
            }
        }
        return sizes;
    }
};

TEST_P(CapsaHandNames, OneSizeAtTheWholeTableTheBodysWhereEveryShownNameFitsIt) {
    const QString code = GetParam();
    Localization::Instance().SetLanguage(code);
    // The rows' names of each seat, from the back row to the front, and the size of the table's names once each row is
    // shown: in Portuguese, and in Chinese and Thai, whose names are shorter.
    struct Case {
        const char* what;
        std::array<const char*, 4> ranks;
        std::array<int, 3> portuguese;
        std::array<int, 3> others;
    };
    const char* const longest = "^full_house,^two_pair,^high_card";
    const std::vector<Case> cases{
        {"short names",
         {"^flush,^three_of_a_kind,^one_pair", "^straight,^flush,^one_pair", "^flush,^three_of_a_kind,^one_pair",
          "^straight,^flush,^one_pair"},
         {24, 24, 24},
         {24, 24, 24}},
        {"the longest names that fit",
         {longest, "^royal_flush,^straight,^high_card", longest, "^royal_flush,^two_pair,^high_card"},
         {24, 24, 24},
         {24, 24, 24}},
        {"one name too long, in a middle row",
         {longest, "^flush,^straight_flush,^one_pair", longest, longest},
         {24, 20, 20},
         {24, 24, 24}},
        {"long names at every seat",
         {"^straight_flush,^four_of_a_kind,^three_of_a_kind", "^straight_flush,^four_of_a_kind,^three_of_a_kind",
          "^straight_flush,^four_of_a_kind,^three_of_a_kind", "^straight_flush,^four_of_a_kind,^three_of_a_kind"},
         {20, 20, 20},
         {24, 24, 24}}};
    const QStringList others{"Bob", "Cy", "Gita", "Maximilian the Great"};
    // A player room watched and held at three seats, and a dealer room held and watched.
    for (const auto& [dealerRoom, own] :
         {std::pair{false, -1}, {false, 0}, {false, 2}, {false, 3}, {true, 2}, {true, -1}}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(testing::Message() << code.toStdString() << (dealerRoom ? ", dealer room" : ", player room")
                                            << ", the player at " << own << ": " << each.what);
            if (dealerRoom) {
                Join();
                Seat(0, "Dee", 900'000);
            } else {
                FamilyDriver::Join(SceneNames::Capsa, FamilyDriver::Welcome(GameType::CapsaPlayer, {{"b", "200"}}));
            }
            for (int seat = dealerRoom ? 1 : 0; seat < 4; ++seat)
                Seat(seat, seat == own ? QString("Ann") : others[seat]);
            if (!dealerRoom && own == 2 && each.what == cases.front().what) {
                Push(10024, Hex("01"));
                ASSERT_TRUE(IsShown("seat2/sideBetHeadingText"));
                EXPECT_GE(Find("seat2/sideBetHeadingText").Get("font").value<QFont>().pixelSize(), 24);
                Push(10024, Hex("02"));
            }
            for (int seat = 0; seat < 4; ++seat)
                ShowHands(seat, each.ranks.at(static_cast<std::size_t>(seat)));
            Push(10027);
            // The rows are turned up one after the other, the back rows first.
            for (std::size_t row = 0; row < 3; ++row) {
                Pass(row == 0 ? 0.1s : 1.2s);
                const int size = (code == "PT" ? each.portuguese : each.others).at(row);
                for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                    Resize(screen);
                    EXPECT_EQ(SizesOfTheShownNames(), std::set{size}) << "row " << row << " at " << screen.width();
                }
                std::size_t shown = 0;
                for (int seat = 0; seat < 4; ++seat) {
                    for (int name = 0; name < 3; ++name)
                        shown += IsShown(QString("seat%1/handRank%2").arg(seat).arg(name)) ? 1 : 0;
                }
                EXPECT_EQ(shown, 4 * (row + 1));
            }
            if (own == 0 && !dealerRoom && each.what == cases[1].what)
                Screenshot(QString("capsa/hand-names-%1").arg(code));
        }
    }
    Localization::Instance().SetLanguage("EN");
}

INSTANTIATE_TEST_SUITE_P(, CapsaHandNames, testing::Values("PT", "CN", "TH"));

/// The challenges and their heading lie on the cloth, clear of its gold edge, at an upper seat as at a lower one, in
/// the longest heading and at every shape of screen.
TEST_F(CapsaTable, TheChallengesLieOnTheCloth) {
    Localization::Instance().SetLanguage("TH");
    for (const int own : {0, 1, 2, 3}) {
        FamilyDriver::Join(SceneNames::Capsa, FamilyDriver::Welcome(GameType::CapsaPlayer, {{"b", "200"}}));
        const std::array others{"Bob", "Cy", "Maximilian the Great"};
        for (int seat = 0, other = 0; seat < 4; ++seat)
            Seat(seat, seat == own ? "Ann" : others.at(other++));
        Push(10024, Hex("01"));
        const QString at = QString("seat%1/").arg(own);
        ASSERT_TRUE(IsShown(at + "sideBetHeading") && IsShown(at + "challengeButton2")) << own;
        for (const QSize screen : {QSize(800, 360), QSize(1024, 768), QSize(1280, 720)}) {
            Resize(screen);
            const QImage cloth = ClothOf(*Find("background").Item());
            // 8 of the canvas's units from the gold edge, whatever the screen.
            const double clear = 8 * std::min(screen.width() / 1280.0, screen.height() / 720.0);
            for (const char* part : {"sideBetHeading", "challengeButton0", "challengeButton1", "challengeButton2"}) {
                const QRectF box = CanvasRect(*Find(at + part).Item()).adjusted(-clear, -clear, clear, clear);
                EXPECT_TRUE(OnTheCloth(cloth, box))
                    << at.toStdString() << part << " at " << box.x() << ", " << box.y() << ", " << screen.width();
            }
        }
    }
    Localization::Instance().SetLanguage("EN");
}

/// While the bets are made in a dealer room, the chip bar with the player's bet keeps a clear gap from the challenges,
/// which the player may tap, and their heading, at every seat that a player holds, upper or lower on either side, in
/// every language and at every shape of screen.
TEST_F(CapsaTable, ADealerRoomsChipBarKeepsClearOfTheChallenges) {
    for (const char* code : {"PT", "CN", "TH"}) {
        Localization::Instance().SetLanguage(code);
        for (const int own : {1, 2, 3}) {
            Join();
            Seat(0, "Dee", 900'000);
            for (int seat = 1; seat < 4; ++seat)
                Seat(seat, seat == own ? "Ann" : "Nguyễn Thị Minh Khai");
            Push(10024, Hex("01"));
            const QString at = QString("seat%1/").arg(own);
            ASSERT_TRUE(IsShown("bettingPanel/chipBarFrame") && IsShown(at + "challengeButton1")) << code << " " << own;
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                Resize(screen);
                for (const char* part : {"sideBetHeading", "challengeButton0", "challengeButton1"}) {
                    EXPECT_GE(Gap(OnCanvas(Find("bettingPanel/chipBarFrame")), OnCanvas(Find(at + part))), 12)
                        << code << " at seat " << own << ", " << part << ", " << screen.width();
                }
            }
            if (own == 3)
                Screenshot(QString("capsa/dealer-betting-upper-%1").arg(code));
        }
    }
    Localization::Instance().SetLanguage("EN");
}

/// A tap that answers the offer of the dealer's seat closes the offer and reaches nothing of the board that opens
/// under it: not when the board is open before the tap, nor when it opens between the press and the release. The
/// board's first slot stays the one chosen.
TEST_F(CapsaTable, AnsweringTheDealersSeatReachesNothingOfTheBoardBelow) {
    for (const bool opensDuringThePress : {false, true}) {
        SCOPED_TRACE(opensDuringThePress ? "opens during the press" : "open before the tap");
        JoinDealerRoom();
        BetAtEachSeat(1000);
        Push(10023);
        ASSERT_TRUE(IsShown("offerAsDealerDialog"));
        if (opensDuringThePress) {
            const QPoint point = PressAndHold("offerAsDealerDialog/declineButton");
            Deal();
            ASSERT_TRUE(IsShown("CardCupboard"));
            Release(point);
        } else {
            Deal();
            ASSERT_TRUE(IsShown("CardCupboard"));
            Tap("offerAsDealerDialog/declineButton");
        }
        Pass(0.5s);
        EXPECT_FALSE(IsShown("offerAsDealerDialog"));
        EXPECT_TRUE(IsTarget(0)) << "the first slot of the back row stays the one chosen";
        EXPECT_FALSE(IsTarget(1));
        EXPECT_EQ(CountSent(20011), 0) << "nor is anything sent";
    }
}

/// A dealer room's player has two opponents, so only the first two side-bet labels keep a challenge away: a name
/// written into the third, which a player room also reads, does not.
TEST_F(CapsaTable, AChallengeStaysAwayForANameInTheLabelsThatTheRoomReads) {
    struct Room {
        bool isDealerRoom;
        bool offersCy;
    };
    for (const Room room : {Room{true, true}, Room{false, false}}) {
        SCOPED_TRACE(room.isDealerRoom ? "dealer room" : "player room");
        if (room.isDealerRoom) {
            Join();
            Seat(0, "Dee", 900'000);
        } else {
            FamilyDriver::Join(SceneNames::Capsa, FamilyDriver::Welcome(GameType::CapsaPlayer, {{"b", "200"}}));
        }
        Seat(1, "Ann");
        Seat(2, "Bob");
        Push(10024, Hex("01"));
        Push(10020, Packets::SideBetPacket{1, "Bob", 2, "Ann"});
        Push(10020, Packets::SideBetPacket{1, "Bob", 2, "Ann"});
        Push(10020, Packets::SideBetPacket{1, "Cy", 3, "Ann"});
        ASSERT_EQ(Text("seat1/sideBetText2"), "Cy");
        Seat(3, "Cy");
        Step();
        EXPECT_EQ(Text("seat1/enemyText1"), "Cy");
        EXPECT_EQ(IsShown("seat1/challengeButton1"), room.offersCy);
    }
}

TEST_F(CapsaTable, ThreeLongSideBetsKeepToTheSeatsOwnPlaces) {
    FamilyDriver::Join(SceneNames::Capsa,
                       FamilyDriver::Welcome(GameType::CapsaDealer, {{"a", "2000"}, {"b", "50000"}}));
    const std::array names{"Maximilian the Great", "Bartholomew Longbottom", "Christopher Columbus",
                           "Alexandrina Victoria"};
    for (int seat = 0; seat < 4; ++seat)
        Seat(seat, names.at(seat));
    for (const auto& [one, other] : {std::pair{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {1, 2}})
        Push(10020, Packets::SideBetPacket{one, names.at(other), other, names.at(one)});
    // Three side bets each: with a bet at an upper seat (3) and at a lower one (1), where a server gives a dealer
    // room's player a third, and without at the other two.
    Push(10019, Hex("00000003 0000C350"));
    Push(10019, Hex("00000001 0000C350"));
    ASSERT_TRUE(IsShown("seat3/betAmountText") && IsShown("seat1/betAmountText"));
    Screenshot("capsa/three-long-side-bets");
    const std::array pills{"betPlace", "sideBetPill0", "sideBetPill1", "sideBetPill2", "moreSideBets"};
    // At a lower seat, every pill stays on the felt, a clear space above the bottom band and further from the
    // play-now button in it and the chat and emoji buttons, at every shape of screen.
    ASSERT_TRUE(IsShown("playNow/Button_PlayNowDropdown"));
    for (const QSize screen : {QSize(800, 360), QSize(1024, 768), QSize(1280, 720)}) {
        Resize(screen);
        const QRectF band = CanvasRect(*Find("bottomBand").Item());
        const double unit = band.width() / 1280;
        for (const int seat : {1, 2}) {
            for (const char* part : pills) {
                const QString path = QString("seat%1/%2").arg(seat).arg(part);
                if (!IsShown(path))
                    continue;
                const QRectF pill = CanvasRect(*Find(path).Item());
                EXPECT_GE((band.top() - pill.bottom()) / unit, 10) << path.toStdString() << " at " << screen.width();
                for (const char* button : {"playNow/Button_PlayNowDropdown", "chatButton", "emojiButton"}) {
                    EXPECT_GE(Gap(pill, CanvasRect(*Find(button).Item())) / unit, 16)
                        << path.toStdString() << " and " << button << " at " << screen.width();
                }
            }
        }
    }
    // Each upper seat's pills, under its plate, and the lower seat's, above its own, stand apart by far more than the
    // gaps between a seat's own, so that each two rows read as one seat's.
    for (const auto& [upper, lower] : {std::pair{0, 1}, {3, 2}}) {
        for (const char* above : pills) {
            const QString path = QString("seat%1/%2").arg(upper).arg(above);
            if (!IsShown(path))
                continue;
            for (const char* below : pills) {
                const QString theirs = QString("seat%1/%2").arg(lower).arg(below);
                if (IsShown(theirs)) {
                    EXPECT_GE(CanvasRect(*Find(theirs).Item()).top() - CanvasRect(*Find(path).Item()).bottom(), 24)
                        << path.toStdString() << " and " << theirs.toStdString();
                }
            }
        }
    }
    // The bet and the pills by a plate each keep a clear gap from the plate and from each other, one above another
    // or side by side.
    for (int seat = 0; seat < 4; ++seat) {
        const QString at = QString("seat%1/").arg(seat);
        std::vector<std::pair<QString, QRectF>> hung;
        for (const char* part : pills) {
            if (IsShown(at + part))
                hung.emplace_back(part, CanvasRect(*Find(at + part).Item()));
        }
        const QRectF plate = PlateOf(*Find(at.chopped(1)).Item());
        for (std::size_t one = 0; one < hung.size(); ++one) {
            EXPECT_GE(Gap(hung[one].second, plate), 6) << at.toStdString() << hung[one].first.toStdString();
            for (std::size_t other = one + 1; other < hung.size(); ++other) {
                EXPECT_GE(Gap(hung[one].second, hung[other].second), 6)
                    << at.toStdString() << hung[one].first.toStdString() << " and " << hung[other].first.toStdString();
            }
        }
    }
    // Each name shown keeps room enough to tell whose challenge it is: two rows by each seat, the bet taking the
    // first; a pill alone on its row as wide as the seat's room, and on the last row, where the names outnumber the
    // rows, the next name beside the count of the rest. Seats 1 and 3 have a bet of 50,000, seats 0 and 2 none.
    struct Room {
        int seat;
        int pill;
        double text; // 0 for a name that finds no row
    };
    for (const auto [seat, pill, text] :
         {Room{0, 0, 160}, Room{0, 1, 110}, Room{0, 2, 0}, Room{3, 0, 110}, Room{3, 1, 0}, Room{3, 2, 0},
          Room{2, 0, 160}, Room{2, 1, 110}, Room{2, 2, 0}, Room{1, 0, 110}, Room{1, 1, 0}, Room{1, 2, 0}}) {
        const QString path = QString("seat%1/sideBetText%2").arg(seat).arg(pill);
        EXPECT_EQ(IsShown(path), text > 0) << path.toStdString();
        if (text > 0) {
            EXPECT_GE(OnCanvas(Find(path)).width(), text) << path.toStdString();
        }
    }
    for (const auto& [seat, more] : {std::pair{0, "+1"}, {1, "+2"}, {2, "+1"}, {3, "+2"}}) {
        const QString path = QString("seat%1/moreSideBetsText").arg(seat);
        EXPECT_EQ(IsShown(path) ? Text(path) : QString(), more) << path.toStdString();
    }
    // The crossed swords beside each seat's picture mark all its side bets, and no pill bears them again.
    for (int seat = 0; seat < 4; ++seat) {
        const QString at = QString("seat%1/").arg(seat);
        EXPECT_TRUE(IsShown(at + "sideBetSprite")) << at.toStdString();
        for (const char* pill : {"sideBetPill0", "sideBetPill1", "sideBetPill2"})
            EXPECT_EQ(Find(at + pill).Get("picture").toString().toStdString(), "") << at.toStdString() << pill;
    }
    // At the result the pills stay, clear of every result, ribbon and hand's name, which keep their size. A name too
    // long for its pill is cut short, as the pills are made to.
    const auto faults = [this] {
        QStringList faults =
            QString::fromStdString(SeatLayoutFaults(*this, false, {})).split(u'\n', Qt::SkipEmptyParts);
        faults.removeIf(
            [](const QString& fault) { return fault.contains("/sideBetText") && fault.endsWith("is cut short"); });
        return faults.join(u'\n').toStdString();
    };
    for (int seat = 0; seat < 4; ++seat) {
        ShowHands(seat, "^straight_flush,^four_of_a_kind,^three_of_a_kind");
        const bool won = seat % 2 == 1;
        Push(10029, Packets::ScoringResultPacket{seat, 1'200'000, won ? 1 : -1, won});
    }
    Push(10027);
    Pass(2.5s);
    ASSERT_TRUE(IsShown("seat1/winLoseAmount") && IsShown("seat2/winLoseAmount"));
    for (const QSize screen : {QSize(800, 360), QSize(1024, 768), QSize(1280, 720)}) {
        Resize(screen);
        EXPECT_EQ(faults(), "") << screen.width();
    }
    // The pills end a clear space short of the seat's cards beside them.
    for (int seat = 0; seat < 4; ++seat) {
        const QString at = QString("seat%1/").arg(seat);
        for (const char* part : pills) {
            if (!IsShown(at + part))
                continue;
            for (const Node& card : FindAllVisible(at + "openCard"))
                EXPECT_GE(Gap(OnCanvas(Find(at + part)), OnCanvas(card)), 6) << at.toStdString() << part;
        }
    }
    Screenshot("capsa/three-long-side-bets-result");
}

/// Every seat's bet and side bets lie on the cloth between the side plates, each nearer its own plate than any other,
/// in both rooms, in PT, CN and TH, at the three shapes of screen: while the bets are made, once the cards are dealt
/// and laid down, once they are turned up, and at the result. A remark said at every seat then points at its own
/// plate, and nothing of one seat, its bubble among them, covers anything of another's or its own; the room's largest
/// bet keeps its size.
TEST_F(CapsaTable, EverySeatsBetsLieOnTheClothByItsOwnPlate) {
    const std::array names{"Maximilian the Great", "Bartholomew Longbottom", "Christopher Columbus",
                           "Alexandrina Victoria"};
    const QStringList sitesOwn{"Bali", names[0], names[1], names[2], names[3]};
    const std::array pills{"betPlace", "sideBetPill0", "sideBetPill1", "sideBetPill2", "moreSideBets"};
    for (const bool dealerRoom : {true, false}) {
        for (const char* code : {"PT", "CN", "TH"}) {
            SCOPED_TRACE(testing::Message() << (dealerRoom ? "dealer room " : "player room ") << code);
            Localization::Instance().SetLanguage(code);
            FamilyDriver::Join(SceneNames::Capsa,
                               dealerRoom
                                   ? FamilyDriver::Welcome(GameType::CapsaDealer, {{"a", "2000"}, {"b", "50000"}})
                                   : FamilyDriver::Welcome(GameType::CapsaPlayer, {{"b", "200"}}));
            for (int seat = 0; seat < 4; ++seat)
                Seat(seat, names.at(seat));
            const auto check = [&](const char* moment) {
                SCOPED_TRACE(moment);
                QQuickItem& seats = *Find("seat0").Parent().Item();
                for (const char* name : names)
                    Push(10010, Packets::DoubleStringPacket{name, "Boa sorte a todos, que a mesa seja boa hoje"});
                const auto bubbles = FindAllVisible("chatBubble");
                ASSERT_EQ(bubbles.size(), 4U);
                int shown = 0;
                for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                    Resize(screen);
                    const QImage cloth = ClothOf(*Find("background").Item());
                    for (int seat = 0; seat < 4; ++seat) {
                        for (const char* part : pills) {
                            const QString path = QString("seat%1/%2").arg(seat).arg(part);
                            if (!IsShown(path))
                                continue;
                            ++shown;
                            const QRectF box = CanvasRect(*Find(path).Item());
                            EXPECT_TRUE(OnTheCloth(cloth, box))
                                << path.toStdString() << " at " << box.x() << ", " << box.y() << ", " << screen.width();
                            EXPECT_EQ(NearestPlate(seats, box), path.section('/', 0, 0))
                                << path.toStdString() << " at " << screen.width();
                        }
                    }
                    std::set<QString> pointedAt;
                    for (const Node& bubble : bubbles) {
                        const auto drawn = DrawnBubble(*bubble.Children().front().Item());
                        pointedAt.insert(NearestPlate(seats, drawn.back().second));
                    }
                    EXPECT_EQ(pointedAt.size(), 4U) << "each bubble's tail by its own plate, at " << screen.width();
                }
                EXPECT_GE(shown, 3 * (dealerRoom ? 11 : 8));
                // A name too long for its side bet's pill is cut short, as is a remark above an upper seat's picture,
                // in the one line that fits under the top bar.
                QStringList faults = QString::fromStdString(LayoutFaults(*this, std::string(code) != "PT", sitesOwn))
                                         .split(u'\n', Qt::SkipEmptyParts);
                faults.removeIf([](const QString& fault) {
                    return !(fault.contains("/seat") || fault.contains("chatBubble")) ||
                           ((fault.contains("/sideBetText") || fault.contains("/bubbleText")) &&
                            fault.endsWith("is cut short"));
                });
                EXPECT_EQ(faults.join(u'\n').toStdString(), "");
                Pass(5.5s);
            };
            Push(10024, Hex("01"));
            // Two side bets at each seat, and in the dealer room the room's largest bet at each player's.
            for (const auto& [one, other] : {std::pair{0, 1}, {0, 2}, {1, 3}, {2, 3}})
                Push(10020, Packets::SideBetPacket{one, names.at(other), other, names.at(one)});
            for (int seat = 1; dealerRoom && seat < 4; ++seat)
                Push(10019, Packets::DoubleInt32Packet{seat, 50'000});
            check("betting");
            Push(10024, Hex("02"));
            Deal();
            EveryoneArranged();
            Pass(1s);
            check("arranged");
            RevealEveryHand("^straight_flush,^four_of_a_kind,^three_of_a_kind");
            check("revealed");
            for (int seat = 0; seat < 4; ++seat) {
                const bool won = seat % 2 == 1;
                Push(10029, Packets::ScoringResultPacket{seat, 1'200'000, won ? 1 : -1, won});
            }
            Pass(2.5s);
            ASSERT_TRUE(IsShown("seat1/winLoseAmount") && IsShown("seat2/winLoseAmount"));
            check("result");
            Screenshot(QString("capsa/bets-by-their-plates-%1-%2").arg(dealerRoom ? "dealer" : "player", code));
        }
    }
    Localization::Instance().SetLanguage("EN");
}

TEST_F(CapsaTable, HandsAreRevealedFromTheBackAndANewRoundStopsThat) {
    JoinPlayerRoom();
    Push(10013, Hex("0000004D 00 01"));
    Push(10014, Hex("00000001 00000009 00000000 00000064 00000000 00000000 00000000 01 0002 'Cy' 00000005 01 01"));
    EXPECT_EQ(Text("seat1/moneyText") + Text("seat1/reservedText"), "100Reserved 5");
    EXPECT_TRUE(IsShown("seat1/submittedCardsImage"));
    // Drawn unlike the tick of a won result, which it stands beside through the reveal.
    EXPECT_NE(Find("seat1/submittedMark").Get("name").toString(), "icons/check");
    EXPECT_NE(ColorOf("seat1/submittedCardsImage"), "#23935c") << "not a positive green";
    EXPECT_EQ(FindAllVisible("ClosedCard").size(), 13);
    Push(10022, Hex("01 00"));
    EXPECT_FALSE(IsShown("submittedCardsImage"));

    ShowHands(0, "^full_house");
    ShowHands(3, "");
    Push(10027);
    EXPECT_EQ(CardsOnScreen(*this, "openCard"), Hand("3d 3c Kd Kh Ks"));
    EXPECT_EQ(Text("seat0/handRank2"), "Full house");
    Push(10028, Hex("00000000 00000002"));
    Pass(0.6s);
    Screenshot("capsa/shoot");
    Pass(0.7s);
    EXPECT_EQ(FindAllVisible("openCard").size(), 10);
    EXPECT_EQ(Text("seat0/handRank1"), "");
    EXPECT_THAT(Audio.Played, ElementsAre("flip", "shoot", "flip"));

    Push(10030, Packets::IntDecimalPacket{0, 500});
    Push(10036);
    Pass(3s);
    Push(10027);
    EXPECT_FALSE(IsShown("openCard") || IsShown("handRank0") || IsShown("winLoseAmount") || IsShown("shoot"));
    EXPECT_EQ(FramesDrawnDuring(0.1s), 0);
}

/// The cards of a round are handed out again in the next: each round shows its own faces, in the hand row and on the
/// felt, and a card of the second round's row is placed by a tap like one of the first's.
TEST_F(CapsaTable, TheNextRoundShowsItsOwnCards) {
    JoinPlayerRoom();
    const Cards second = Hand("2d 3d 4d 5d 6d 7h 8h 9h Th Jh Qs Ks As");
    for (const Cards& hand : {Arranged, second}) {
        Push(10036);
        Push(10021, StringOfCards(hand));
        Push(10025);
        EXPECT_EQ(RowOnScreen(*this), TableController::Sorted(hand));
        EXPECT_EQ(FindAllVisible("handCard").size(), 13);
        TapCards(*this, Cards{hand.back()});
        EXPECT_LT(Distance(Find(PathOf(*this, hand.back())).WorldPosition(), Find("cardHolder0").WorldPosition()), 1);
        Push(10026, Packets::Int32DoubleStringPacket{0, StringOfCards(hand), "^full_house,^straight,^one_pair"});
        Push(10027);
        Pass(3s);
        EXPECT_EQ(FindAllVisible("seat0/openCard").size(), 13);
        Cards shown = CardsOnScreen(*this, "seat0/openCard");
        std::ranges::sort(shown, {}, &TableController::Card::rankInNumber);
        Cards dealt = hand;
        std::ranges::sort(dealt, {}, &TableController::Card::rankInNumber);
        EXPECT_EQ(shown, dealt);
    }
}

/// While a shoot plays, its ribbon stands in the shooter's status slot and its sight and hit pass under the seats, so
/// that no name, money, picture or card is covered, at either side of the table and along it. The same shoot played
/// again aims and hits as it did the first time.
TEST_F(CapsaTable, AShootCoversNoSeat) {
    JoinPlayerRoom();
    for (int seat = 0; seat < 4; ++seat)
        ShowHands(seat);
    Push(10027);
    Pass(2.5s);
    for (const auto& [shooter, target] : {std::pair{0, 1}, {1, 0}, {2, 3}, {3, 2}, {0, 3}, {1, 2}, {0, 1}}) {
        SCOPED_TRACE(testing::Message() << "seat " << shooter << " shoots at seat " << target);
        Push(10028, Packets::DoubleInt32Packet{shooter, target});
        const QString seat = QString("seat%1/").arg(shooter);
        for (const auto moment : {0.6s, 0.7s}) {
            Pass(moment);
            ASSERT_TRUE(IsShown("shootBanner"));
            const bool isAiming = moment == 0.6s;
            ASSERT_EQ(FindAllVisible("sight").size(), isAiming ? 1 : 0);
            ASSERT_EQ(FindAllVisible("hit").size(), isAiming ? 0 : 1);
            if (!isAiming) {
                const Node hit = FindAllVisible("hit").front();
                EXPECT_GT(hit.Alpha(), 0.8);
                EXPECT_GT(hit.Scale(), 0.9);
                EXPECT_LT(Distance(hit.WorldPosition(), Find(QString("seat%1").arg(target)).WorldPosition()), 1);
                // Whole on the canvas, a seat at its side too, and still behind the target's whole plate.
                const QRectF burst = CanvasRect(*hit.Item());
                // The top bar is as wide as the canvas.
                const QRectF screen = CanvasRect(*Find("topBar").Item());
                EXPECT_GE(burst.left(), screen.left()) << "the burst cut off at the left";
                EXPECT_LE(burst.right(), screen.right()) << "the burst cut off at the right";
                EXPECT_TRUE(burst.contains(CanvasRect(*Find(QString("seat%1/profile").arg(target)).Item())));
            }
            EXPECT_LT(Distance(Find("shootBanner").WorldPosition(), Find(seat + "reservedText").WorldPosition()), 1);
            EXPECT_EQ(SeatLayoutFaults(*this, false, {"Bali"}), "") << (isAiming ? "aiming" : "at the hit");
            Resize({1280, 720});
        }
        Screenshot(QString("capsa/shoot-%1-%2").arg(shooter).arg(target));
        Pass(0.8s);
        EXPECT_FALSE(IsShown("shoot"));
    }
}

/// A shoot's ribbon stands in its seat's status slot, the same at every seat, mirrored as the seat's side asks: a few
/// units beyond the plate's outer edge, above an upper plate and below a lower one, and as far in from the plate's
/// outer side, at every shape of screen.
TEST_F(CapsaTable, AShootsRibbonStandsInTheSeatsPlaceForItsResult) {
    JoinPlayerRoom();
    for (int seat = 0; seat < 4; ++seat)
        ShowHands(seat);
    Push(10027);
    Pass(2.5s);
    QQuickItem& seats = *Find("seat0").Parent().Item();
    std::map<std::string, std::set<int>> places;
    for (const auto& [shooter, target] : {std::pair{0, 1}, {1, 0}, {2, 3}, {3, 2}}) {
        SCOPED_TRACE(testing::Message() << "seat " << shooter << " shoots at seat " << target);
        Push(10028, Packets::DoubleInt32Packet{shooter, target});
        Pass(0.6s);
        ASSERT_TRUE(IsShown("shootBanner"));
        const QString stem = QString("seat%1/").arg(shooter);
        const bool upper = shooter == 0 || shooter == 3;
        const bool left = shooter == 2 || shooter == 3;
        for (const QSize screen : LayoutScreens) {
            ShowAt(*this, screen);
            const double scale = std::min(screen.width() / 1280.0, screen.height() / 720.0);
            const QRectF plate = CanvasRect(*Find(stem + "profile").Item());
            const QRectF ribbon = CanvasRect(*FindAllVisible("shootBanner").front().Item());
            EXPECT_EQ(NearestPlate(seats, ribbon), stem.chopped(1));
            const auto beyond = [&](const QRectF& box) {
                return int(std::lround((upper ? plate.top() - box.bottom() : box.top() - plate.bottom()) / scale));
            };
            const auto inFrom = [&](const QRectF& box) {
                return int(std::lround((left ? box.left() - plate.left() : plate.right() - box.right()) / scale));
            };
            places["beyond"].insert(beyond(ribbon));
            places["in from"].insert(inFrom(ribbon));
            EXPECT_GE(beyond(ribbon), 2) << screen.width();
            EXPECT_LE(beyond(ribbon), 12) << screen.width();
        }
        Pass(1.5s);
        ASSERT_FALSE(IsShown("shoot"));
    }
    for (const auto& [what, seen] : places)
        EXPECT_EQ(seen.size(), 1U) << what << ": " << testing::PrintToString(seen);
    Resize({1280, 720});
}

/// What a seat's player says while it shoots stands beside the shoot's ribbon, which holds the seat's status slot,
/// rather than over or under it: whole, covering nothing of the table, at an upper seat and a lower one, on either
/// side.
TEST_F(CapsaTable, AShootersRemarkStandsBesideItsRibbon) {
    JoinPlayerRoom();
    for (int seat = 0; seat < 4; ++seat)
        ShowHands(seat);
    Push(10027);
    Pass(2.5s);
    const std::array names{"Bob", "Cy", "Ann", "Maximilian the Great"};
    for (const auto& [shooter, target] : {std::pair{0, 1}, {1, 0}, {2, 3}, {3, 2}}) {
        SCOPED_TRACE(testing::Message() << "seat " << shooter << " shoots at seat " << target);
        Push(10010, Packets::DoubleStringPacket{names.at(shooter), "Boa sorte a todos, que a mesa seja boa hoje"});
        Push(10028, Packets::DoubleInt32Packet{shooter, target});
        for (const auto moment : {0.6s, 0.7s}) {
            Pass(moment);
            ASSERT_TRUE(IsShown("shootBanner"));
            const std::vector<Node> bubbles = FindAllVisible("chatBubble");
            ASSERT_EQ(bubbles.size(), 1U);
            EXPECT_FALSE(Find("bubbleText").Get("truncated").toBool()) << "cut short";
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                Resize(screen);
                const QRectF ribbon = OnCanvas(FindAllVisible("shootBanner").front());
                for (const auto& [part, box] : DrawnBubble(*bubbles.front().Children().front().Item()))
                    EXPECT_GE(Gap(box, ribbon), 4) << part.toStdString() << " at " << screen.width();
            }
            EXPECT_EQ(LayoutFaultsOf(*this, "chatBubble", false, {"Bali"}), "");
        }
        Screenshot(QString("capsa/shoot-remark-%1").arg(shooter));
        Pass(5s);
        ASSERT_FALSE(IsShown("chatBubble"));
    }
}

/// The players' results are marked by the tick or the cross before the amount; the banker's bears no win or lose mark,
/// only the coin that money bears in a player room.
TEST_F(CapsaTable, ResultsInADealerRoom) {
    Join(100, "usd");
    const std::vector<std::tuple<int, Decimal, bool, QString, QString>> cases{
        {0, 0, true, "0.00#000000", "chips/coin"},
        {0, -1500, false, "-1,500.00#000000", "chips/coin"},
        {0, 2000, false, "+2,000.00#ff0000 sign", "chips/coin"},
        {1, 500, false, "-500.00#000000 lose", "icons/close"},
        {1, "4.75"_m, true, "+4.75#ff0000 sign win", "icons/check"}};
    for (const auto& [seat, amount, isWon, expected, mark] : cases) {
        Push(10036);
        Push(10029, Packets::ScoringResultPacket{seat, amount, 3, isWon});
        const QString seen = Text("winLoseAmount") + ColorOf("winLoseAmount") + (IsShown("winnerSign") ? " sign" : "") +
                             (IsShown("winMark") ? " win" : "") + (IsShown("loseMark") ? " lose" : "");
        EXPECT_EQ(seen, expected);
        EXPECT_FALSE(IsShown("scorePanel"));
        // One result in the seat's place: the amount, marked by its picture, and the ribbon for a win beside it.
        const QString stem = QString("seat%1/").arg(seat);
        EXPECT_EQ(Find(stem + "winLoseAmount").Get("picture").toString(), mark)
            << seat << " " << expected.toStdString();
        EXPECT_FALSE(VisibleTexts().contains("Win") || VisibleTexts().contains("Lose")) << "no mark of its own";
        if (IsShown(stem + "winnerSign")) {
            EXPECT_FALSE(OnCanvas(Find(stem + "winnerSign")).intersects(OnCanvas(Find(stem + "winLoseAmount"))));
        }
    }
}

/// At the result of both rooms, at both shapes of screen: each seat's result and points lie in its own places, clear of
/// the top bar, the picture and the seat's cards by a few units, and each hand's name follows its own row of cards,
/// far nearer it than any other seat's cards or names.
TEST_F(CapsaTable, EachSeatsResultAndHandNamesKeepToItsOwnPlaces) {
    for (const bool dealerRoom : {false, true}) {
        for (const QSize screen : {QSize{1280, 720}, QSize{800, 360}}) {
            SCOPED_TRACE(testing::Message() << (dealerRoom ? "dealer room " : "player room ") << screen.width());
            if (dealerRoom) {
                Join();
                for (int seat = 0; seat < 4; ++seat)
                    Seat(seat, seat == 2 ? "Ann" : QString("Gita %1").arg(seat));
            } else {
                JoinPlayerRoom();
            }
            Resize(screen);
            // The longest names, which reach furthest towards the seat across.
            for (int seat = 0; seat < 4; ++seat) {
                ShowHands(seat, "^straight_flush,^four_of_a_kind,^three_of_a_kind");
                const bool won = seat % 2 == 1;
                // The lower seats' results are long: a result stands level with its own front hand there.
                const Decimal amount = seat == 1 || seat == 2 ? 1'200'000 : 5000;
                Push(10029, Packets::ScoringResultPacket{seat, amount, won ? 1 : -1, won});
            }
            Push(10027);
            Pass(2.5s);
            Screenshot(QString("capsa/result-places-%1-%2").arg(dealerRoom ? "dealer" : "player").arg(screen.width()));

            // y points up: the bar's lower edge is the balance's lowest.
            const double bar = OnCanvas(Find("wallet")).top();
            // Each seat's result stands in its slot by its plate, which the test of that slot holds.
            EXPECT_EQ(ItemsAwayFromTheirSeats(*Find("seat0").Parent().Item(),
                                              [](const QString& name) { return name == "scorePanel"; }),
                      "");
            // The cards of a seat's row, from the back (0) to the front (2), and all of them.
            const auto rowOf = [this](int seat, int row) {
                QRectF box;
                for (int place = row * 5; place < std::min(13, row * 5 + 5); ++place)
                    box |= OnCanvas(Find(QString("seat%1/cardPosition%2/openCard").arg(seat).arg(place)));
                return box;
            };
            const auto handOf = [&](int seat) { return rowOf(seat, 0) | rowOf(seat, 1) | rowOf(seat, 2); };
            // Every card and hand's name lies on the cloth, clear of the rail's gold edge where the felt's rounded
            // ends and its straight bottom edge run below the lower seats' back rows.
            const QImage cloth = ClothOf(*Find("background").Item());
            for (int seat = 0; seat < 4; ++seat) {
                for (int place = 0; place < 13; ++place) {
                    const QString card = QString("seat%1/cardPosition%2/openCard").arg(seat).arg(place);
                    const QRectF box = CanvasRect(*Find(card).Item());
                    EXPECT_TRUE(OnTheCloth(cloth, box)) << card.toStdString() << " at " << box.x() << ", " << box.y();
                }
                for (int name = 0; name < 3; ++name) {
                    const QString path = QString("seat%1/handRank%2").arg(seat).arg(name);
                    const QRectF box = CanvasRect(*Find(path).Item());
                    EXPECT_TRUE(OnTheCloth(cloth, box)) << path.toStdString() << " at " << box.x() << ", " << box.y();
                }
            }
            for (int seat = 0; seat < 4; ++seat) {
                const QString stem = QString("seat%1/").arg(seat);
                ASSERT_TRUE(IsShown(stem + "winLoseAmount")) << seat;
                for (const char* result : {"winLoseAmount", "winnerSign"}) {
                    if (!IsShown(stem + result))
                        continue;
                    const QRectF box = OnCanvas(Find(stem + result));
                    // A clear space below the bar, so that a top seat's result reads as the seat's, not the bar's.
                    EXPECT_LE(box.bottom(), bar - 16) << seat << " " << result;
                    EXPECT_EQ(NearestPlate(*Find("seat0").Parent().Item(), CanvasRect(*Find(stem + result).Item())),
                              stem.chopped(1))
                        << result;
                    // In the band along its own cards, a clear space from them, and a wider one from every other
                    // seat's rows: a gap of a few units reads as touching.
                    EXPECT_TRUE(box.left() < handOf(seat).right() && box.right() > handOf(seat).left())
                        << seat << " " << result << " along its cards";
                    for (int other = 0; other < 4; ++other) {
                        for (int row = 0; row < 3; ++row)
                            EXPECT_GE(Gap(box, rowOf(other, row)), other == seat ? 5 : 8)
                                << seat << " " << result << " by seat " << other << " row " << row;
                    }
                }
                // The ribbon reads as its seat's by the amount that it adjoins, whose own place the check above holds.
                if (IsShown(stem + "winnerSign")) {
                    EXPECT_LE(Gap(OnCanvas(Find(stem + "winnerSign")), OnCanvas(Find(stem + "winLoseAmount"))), 4.5)
                        << seat;
                    EXPECT_EQ(
                        NearestPlate(*Find("seat0").Parent().Item(), CanvasRect(*Find(stem + "winnerSign").Item())),
                        stem.chopped(1))
                        << seat;
                }
                // Money and points share their colours: the amount alone bears the balance's coin.
                if (!dealerRoom) {
                    EXPECT_EQ(PicturesIn(*Find(stem + "winLoseAmount").Item()), "chips/coin") << seat;
                }
                if (IsShown(stem + "scorePanel")) {
                    EXPECT_EQ(PicturesIn(*Find(stem + "scorePanel").Item()), "") << seat;
                    const QRectF points = OnCanvas(Find(stem + "scorePanel"));
                    EXPECT_GE(Gap(points, handOf(seat)), 6) << seat;
                    EXPECT_GE(Gap(points, OnCanvas(Find(stem + "profilePicture"))), 6) << seat;
                }
                // The first name is the front hand's, the top row.
                for (int name = 0; name < 3; ++name) {
                    const QString path = stem + QString("handRank%1").arg(name);
                    ASSERT_TRUE(IsShown(path)) << path.toStdString();
                    const QRectF box = OnCanvas(Find(path));
                    const double own = Gap(box, rowOf(seat, 2 - name));
                    EXPECT_GE(own, 3) << path.toStdString();
                    EXPECT_LE(own, 12) << path.toStdString();
                    const double apart = std::max(24.0, 3 * own);
                    for (int other = 0; other < 4; ++other) {
                        if (other == seat)
                            continue;
                        EXPECT_GE(Gap(box, handOf(other)), apart) << path.toStdString() << " by seat " << other;
                        for (int its = 0; its < 3; ++its) {
                            const QRectF theirs = OnCanvas(Find(QString("seat%1/handRank%2").arg(other).arg(its)));
                            EXPECT_GE(Gap(box, theirs), apart) << path.toStdString() << " by seat " << other;
                        }
                    }
                }
            }
        }
    }
}

/// At the result of both rooms, with side bets at every seat and the dealer room's bets: every seat's result stands in
/// one place by its own seat, mirrored as the seat's side asks: on the cloth, wholly inside its gold edge, a few units
/// past the seat's own cards, above an upper seat's rows and below a lower seat's, its winner's ribbon beside it
/// towards the felt's middle. It is plainly its seat's, whole on the screen between the top bar and the bottom band,
/// and nothing of any seat covers it or is covered by it, at the three shapes of screen, in PT, CN and TH.
TEST_F(CapsaTable, EverySeatsResultStandsInOnePlaceByItsPlate) {
    // Seated at the lower left in both rooms, and watching a player room.
    for (const char* where : {"player", "dealer", "viewer"}) {
        const bool dealerRoom = QString(where) == "dealer";
        for (const char* code : {"PT", "CN", "TH"}) {
            SCOPED_TRACE(testing::Message() << where << " " << code);
            Localization::Instance().SetLanguage(code);
            if (dealerRoom) {
                JoinDealerRoom();
            } else if (QString(where) == "viewer") {
                FamilyDriver::Join(SceneNames::Capsa, FamilyDriver::Welcome(GameType::CapsaPlayer, {{"b", "200"}}));
                for (int seat = 0; seat < 4; ++seat)
                    Seat(seat, std::array{"Bob", "Cy", "Gita", "Maximilian the Great"}.at(seat));
            } else {
                JoinPlayerRoom();
            }
            Push(10024, Hex("01"));
            for (const auto& [one, other] : {std::pair{1, 2}, {2, 3}})
                Push(10020, Packets::SideBetPacket{one, Text(QString("seat%1/userNameText").arg(other)), other,
                                                   Text(QString("seat%1/userNameText").arg(one))});
            for (int seat = 1; dealerRoom && seat < 4; ++seat)
                Push(10019, Packets::DoubleInt32Packet{seat, 50'000});
            Push(10024, Hex("02"));
            for (int seat = 0; seat < 4; ++seat)
                ShowHands(seat, "^straight_flush,^four_of_a_kind,^three_of_a_kind");
            Push(10027);
            // Seat 1 wins much, seat 2 loses much.
            for (int seat = 0; seat < 4; ++seat)
                Push(10029,
                     Packets::ScoringResultPacket{seat, seat < 3 ? 1'200'000 : 5000, seat % 2 ? 1 : -1, seat % 2 == 1});
            Pass(4s);
            ASSERT_TRUE(IsShown("seat1/winnerSign"));
            // A remark at every seat keeps a clear space from every result.
            for (int seat = 0; seat < 4; ++seat) {
                Push(10010, Packets::DoubleStringPacket{Text(QString("seat%1/userNameText").arg(seat)),
                                                        "Boa sorte a todos, que a mesa seja boa hoje"});
            }
            ASSERT_GE(FindAllVisible("chatBubble").size(), 4U);
            QQuickItem& seats = *Find("seat0").Parent().Item();
            for (const QSize screen : LayoutScreens) {
                SCOPED_TRACE(screen.width());
                ShowAt(*this, screen);
                const double scale = std::min(screen.width() / 1280.0, screen.height() / 720.0);
                const QRectF shown = CanvasRect(*Find("topBar").Item()).united(CanvasRect(*Find("bottomBand").Item()));
                const QImage cloth = ClothOf(*Find("background").Item());
                // How far each seat's result lies past its own cards, and in from its plate's outer side, for the
                // upper seats and the lower ones.
                std::set<int> past;
                std::array<std::set<int>, 2> inFrom;
                for (int seat = 0; seat < 4; ++seat) {
                    const QString stem = QString("seat%1/").arg(seat);
                    ASSERT_TRUE(IsShown(stem + "winLoseAmount")) << seat;
                    const QRectF plate = CanvasRect(*Find(stem + "profile").Item());
                    const QRectF amount = CanvasRect(*Find(stem + "winLoseAmount").Item());
                    QRectF cards;
                    for (int place = 0; place < 13; ++place)
                        cards |= CanvasRect(*Find(stem + QString("cardPosition%1/openCard").arg(place)).Item());
                    const bool upper = seat == 0 || seat == 3;
                    const bool left = seat == 2 || seat == 3;
                    past.insert(int(
                        std::lround((upper ? cards.top() - amount.bottom() : amount.top() - cards.bottom()) / scale)));
                    inFrom.at(upper ? 0 : 1)
                        .insert(int(std::lround((left ? amount.left() - plate.left() : plate.right() - amount.right()) /
                                                scale)));
                    EXPECT_TRUE(OnTheCloth(cloth, amount)) << seat << " at " << amount.x() << ", " << amount.y();
                    EXPECT_TRUE(amount.left() < cards.right() && amount.right() > cards.left())
                        << seat << " by its cards";
                    EXPECT_EQ(NearestPlate(seats, amount), stem.chopped(1));
                    EXPECT_GE(amount.top(), CanvasRect(*Find("topBar").Item()).bottom() + 4 * scale) << seat;
                    EXPECT_LE(amount.bottom(), CanvasRect(*Find("bottomBand").Item()).top()) << seat;
                    EXPECT_TRUE(shown.contains(amount)) << seat;
                    if (!IsShown(stem + "winnerSign"))
                        continue;
                    // The ribbon beside it, towards the felt's middle, level with it.
                    const QRectF ribbon = CanvasRect(*Find(stem + "winnerSign").Item());
                    EXPECT_EQ(NearestPlate(seats, ribbon), stem.chopped(1));
                    EXPECT_LE(Gap(ribbon, amount), 4.5 * scale) << seat;
                    EXPECT_TRUE(left ? ribbon.left() >= amount.right() : ribbon.right() <= amount.left()) << seat;
                    EXPECT_NEAR(ribbon.center().y(), amount.center().y(), 1) << seat;
                    EXPECT_TRUE(shown.contains(ribbon)) << seat;
                    EXPECT_TRUE(OnTheCloth(cloth, ribbon)) << seat << " at " << ribbon.x() << ", " << ribbon.y();
                    const double middle = CanvasRect(*Find("background").Item()).center().x();
                    EXPECT_TRUE(left ? ribbon.right() < middle : ribbon.left() > middle)
                        << seat << " short of the felt's middle";
                }
                // The same at every seat, to a unit's rounding, and the same at each seat of a row.
                EXPECT_LE(*past.rbegin() - *past.begin(), 1) << "past the cards";
                EXPECT_GE(*past.begin(), 4) << "past the cards";
                for (const std::set<int>& row : inFrom)
                    EXPECT_LE(*row.rbegin() - *row.begin(), 1) << "in from its outer side";
                for (const Node& bubble : FindAllVisible("chatBubble")) {
                    const QRectF drawn = DrawnBubble(*bubble.Children().front().Item()).front().second;
                    for (int seat = 0; seat < 4; ++seat) {
                        for (const char* part : {"winLoseAmount", "winnerSign"}) {
                            const QString path = QString("seat%1/%2").arg(seat).arg(part);
                            if (IsShown(path)) {
                                // Six units, to the rounding of a scaled canvas.
                                EXPECT_GE(Gap(drawn, CanvasRect(*Find(path).Item())), 6 * scale - 0.01)
                                    << path.toStdString();
                            }
                        }
                    }
                }
            }
            const QStringList faults =
                QString::fromStdString(LayoutFaults(*this, std::string(code) != "PT", {"Bali"})).split(u'\n');
            EXPECT_EQ(faults.filter(" covered: ").join(u'\n').toStdString(), "");
            Resize({1280, 720});
            Screenshot(QString("capsa/results-%1-%2").arg(where, code));
        }
    }
    Localization::Instance().SetLanguage("EN");
}

/// At a player room's result each seat's points, a figure of up to three characters, read at the title's size (17 px
/// at a phone's half scale, well above the least size of a text), whole inside their pill, and the pill lies over
/// nothing and under nothing: a clear space from its seat's picture and cards and from every other seat's things,
/// with a remark at every seat, watched and seated, at the three shapes of screen.
TEST_F(CapsaTable, EverySeatsPointsReadLargeAndWholeOverNothing) {
    for (const bool seated : {true, false}) {
        SCOPED_TRACE(seated ? "seated" : "watching");
        FamilyDriver::Join(SceneNames::Capsa, FamilyDriver::Welcome(GameType::CapsaPlayer, {{"b", "200"}}));
        for (int seat = 0; seat < 4; ++seat)
            Seat(seat, std::array{"Bob", "Cy", seated ? "Ann" : "Gita", "Maximilian the Great"}.at(seat));
        for (int seat = 0; seat < 4; ++seat)
            ShowHands(seat, "^straight_flush,^four_of_a_kind,^three_of_a_kind");
        Push(10027);
        // The widest figures that a round of four seats gives: three of a seat's rows lost to each of three seats,
        // doubled.
        for (int seat = 0; seat < 4; ++seat) {
            const bool won = seat % 2 == 1;
            Push(10029, Packets::ScoringResultPacket{seat, 1'200'000, won ? 18 : -18, won});
        }
        Pass(4s);
        for (int seat = 0; seat < 4; ++seat) {
            Push(10010, Packets::DoubleStringPacket{Text(QString("seat%1/userNameText").arg(seat)),
                                                    "Boa sorte a todos, que a mesa seja boa hoje"});
        }
        ASSERT_EQ(FindAllVisible("scorePanel").size(), 4U);
        for (const QSize screen : LayoutScreens) {
            SCOPED_TRACE(screen.width());
            ShowAt(*this, screen);
            const double scale = std::min(screen.width() / 1280.0, screen.height() / 720.0);
            for (int seat = 0; seat < 4; ++seat) {
                const QString stem = QString("seat%1/").arg(seat);
                SCOPED_TRACE(stem.toStdString() + Text(stem + "scoreText").toStdString());
                const Node figures = Find(stem + "scoreText");
                EXPECT_GE(figures.Get("fontInfo").toMap().value("pixelSize").toInt(), 34) << "drawn size";
                EXPECT_LE(figures.Get("contentWidth").toReal(), figures.Get("width").toReal()) << "whole";
                const QRectF pill = OnCanvas(Find(stem + "scorePanel"));
                EXPECT_TRUE(pill.contains(OnCanvas(figures))) << "inside its pill";
                EXPECT_GE(Gap(pill, OnCanvas(Find(stem + "profilePicture"))), 5 * scale) << "from its picture";
                for (int other = 0; other < 4; ++other) {
                    const QString theirs = QString("seat%1/").arg(other);
                    QStringList parts{"winLoseAmount", "winnerSign", "userNameText", "userMoneyText"};
                    for (int place = 0; place < 13; ++place)
                        parts.append(QString("cardPosition%1/openCard").arg(place));
                    for (int name = 0; name < 3; ++name)
                        parts.append(QString("handRank%1").arg(name));
                    if (other != seat)
                        parts.append({"scorePanel", "profilePicture"});
                    for (const QString& part : parts) {
                        if (IsShown(theirs + part)) {
                            EXPECT_GE(Gap(pill, OnCanvas(Find(theirs + part))), 5 * scale)
                                << (theirs + part).toStdString();
                        }
                    }
                }
                for (const Node& bubble : FindAllVisible("chatBubble")) {
                    const QRectF drawn = DrawnBubble(*bubble.Children().front().Item()).front().second;
                    EXPECT_GE(Gap(pill, drawn), 5 * scale) << "from a remark";
                }
            }
        }
        const QStringList faults = QString::fromStdString(LayoutFaults(*this, false, {"Bali"})).split(u'\n');
        EXPECT_EQ(faults.filter("score").join(u'\n').toStdString(), "");
        Resize({1280, 720});
        Screenshot(QString("capsa/points-%1").arg(seated ? "seated" : "watching"));
    }
}

/// While the player arranges its cards, the hand row fills the bottom band right under the lower plates: a lower seat
/// with no bets keeps its "reserved" and its remarks above its picture, clear of the row and the board.
TEST_F(CapsaTable, WhileTheBoardIsOpenALowerSeatsStatusAndRemarksKeepOffTheHandRow) {
    JoinPlayerRoom();
    Deal();
    Pass(1s);
    ASSERT_TRUE(IsShown("CardCupboard"));
    // Cy, at a lower seat, steps away: "reserved" counts down from 20.
    Push(10014, Hex("00000001 00000009 00000000 00000064 00000000 00000000 00000000 00 0002 'Cy' 00000014 01 01"));
    for (const char* name : {"Bob", "Cy", "Ann", "Maximilian the Great"})
        Push(10010, Packets::DoubleStringPacket{name, "Boa sorte a todos, que a mesa seja boa hoje"});
    Step();
    ASSERT_EQ(FindAllVisible("chatBubble").size(), 4U);
    ASSERT_TRUE(IsShown("seat1/reservedText"));
    Screenshot("capsa/board-remarks");
    // Nothing of theirs over the hand row or the board.
    const QStringList faults = QString::fromStdString(LayoutFaults(*this, false, {"Bali"})).split(u'\n');
    EXPECT_EQ(faults.filter(" covered: ").filter("CardCupboard").join(u'\n').toStdString(), "");
}

/// While the player arranges, the lower seats of a dealer room hold bets above their plates, and the hand row fills
/// the bottom band right under them: a lower seat's "reserved" and its remarks stand beside its plate, over the board's
/// margin, and cover nothing of the row, the board or any seat, at the three shapes of screen. A remark of some forty
/// letters shows whole there, and each bubble's tail points at its own plate.
TEST_F(CapsaTable, WhileTheBoardIsOpenALowerSeatWithBetsKeepsItsStatusAndRemarksOffTheHandRow) {
    const std::map<QString, QString> said = {{"PT", "Boa sorte a todos, que a mesa seja boa hoje"},
                                             {"CN", "大家晚上好，谁想一直玩到明天早上？我们一起来"},
                                             {"TH", "สวัสดีตอนเย็นทุกคน ใครอยากเล่นจนถึงเช้าบ้าง"}};
    // The player at the top left, Cy and Mo at the lower seats.
    const std::array names{"Dee", "Cy", "Mo", "Ann"};
    for (const auto& [code, text] : said) {
        for (const bool away : {false, true}) {
            SCOPED_TRACE(testing::Message() << code.toStdString() << (away ? ", both lower seats away" : ""));
            Localization::Instance().SetLanguage(code);
            Join();
            for (int seat = 0; seat < 4; ++seat)
                Seat(seat, names.at(seat), seat == 0 ? 900'000 : 50'000);
            // Both step away before the bets: "reserved" counts down from 20.
            if (away) {
                Push(10014, Hex("00000001 00000009 00000000 00000064 00000000 00000000 00000000 00 0002 'Cy' 00000014 "
                                "01 01"));
                Push(10014, Hex("00000002 00000009 00000000 00000064 00000000 00000000 00000000 00 0002 'Mo' 00000014 "
                                "01 01"));
            }
            BetAtEachSeat(5000);
            Deal();
            Pass(1s);
            ASSERT_TRUE(IsShown("CardCupboard"));
            for (const char* name : names)
                Push(10010, Packets::DoubleStringPacket{name, text});
            Step();
            ASSERT_EQ(FindAllVisible("chatBubble").size(), 4U);
            QQuickItem& seats = *Find("seat0").Parent().Item();
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                SCOPED_TRACE(screen.width());
                Resize(screen);
                Step();
                std::vector<QRectF> row;
                for (const Node& card : FindAllVisible("CardCupboard/cardLayer/handCard"))
                    row.push_back(CanvasRect(*card.Item()));
                ASSERT_EQ(row.size(), 13U);
                for (const int seat : {1, 2}) {
                    const QString stem = QString("seat%1/").arg(seat);
                    ASSERT_TRUE(IsShown(stem + "betPlace"));
                    std::vector<std::pair<QString, QRectF>> marks;
                    if (away) {
                        ASSERT_TRUE(IsShown(stem + "reservedBox"));
                        marks.emplace_back("reserved", CanvasRect(*Find(stem + "reservedBox").Item()));
                    }
                    for (const Node& bubble : FindAllVisible("chatBubble")) {
                        const auto drawn = DrawnBubble(*bubble.Children().front().Item());
                        if (NearestPlate(seats, drawn.back().second) != stem.chopped(1))
                            continue;
                        marks.emplace_back("bubble", drawn.front().second);
                        if (!away) {
                            EXPECT_FALSE(bubble.TryFind("bubbleText").Get("truncated").toBool())
                                << stem.toStdString() << " cut short";
                        }
                    }
                    ASSERT_EQ(marks.size(), away ? 2U : 1U) << stem.toStdString();
                    for (const auto& [what, box] : marks) {
                        for (const QRectF& card : row)
                            EXPECT_FALSE(box.intersects(card)) << stem.toStdString() << what.toStdString();
                    }
                    if (away) {
                        EXPECT_FALSE(marks[0].second.intersects(marks[1].second)) << stem.toStdString();
                    }
                }
            }
            // Nothing of a seat over anything of the board, the row or another seat.
            const QStringList faults = QString::fromStdString(LayoutFaults(*this, code != "PT", {"Bali"})).split(u'\n');
            EXPECT_EQ(faults.filter(" covered: ").join(u'\n').toStdString(), "");
            Resize({1280, 720});
            Step();
            Screenshot(QString("capsa/board-bets-remarks-%1%2").arg(code, away ? "-away" : ""));
        }
    }
    Localization::Instance().SetLanguage("EN");
}

/// A seat held for a player who stepped away shows its "reserved" where the seat's remarks would stand: in both rooms,
/// at an upper and a lower seat, while the player arranges and once the hands are shown, a remark stands beside the
/// label, neither over the other.
TEST_F(CapsaTable, ASeatsReservedAndItsRemarksDoNotMeet) {
    for (const bool dealerRoom : {false, true}) {
        if (dealerRoom)
            JoinDealerRoom();
        else
            JoinPlayerRoom();
        // Seat 1, at the bottom, and seat 3, at the top, step away.
        Push(10014, Hex("00000001 00000009 00000000 00000064 00000000 00000000 00000000 00 0002 'Cy' 00000014 01 01"));
        Push(10014, Hex("00000003 00000009 00000000 00000064 00000000 00000000 00000000 00 0002 'Mo' 00000014 01 01"));
        if (dealerRoom)
            BetAtEachSeat(5000);
        Deal();
        Pass(1s);
        const auto expectApart = [&](const char* moment) {
            for (const char* name : {dealerRoom ? "Dee" : "Bob", "Cy", "Mo"})
                Push(10010, Packets::DoubleStringPacket{name, "Boa sorte a todos, que a mesa seja boa hoje"});
            Step();
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                Resize(screen);
                Step();
                for (const int seat : {1, 3}) {
                    const QString status = QString("seat%1/reservedBox").arg(seat);
                    ASSERT_TRUE(IsShown(status)) << moment;
                    for (const Node& bubble : FindAllVisible("chatBubble"))
                        EXPECT_FALSE(OnCanvas(bubble.Children().front()).intersects(OnCanvas(Find(status))))
                            << moment << (dealerRoom ? " in the dealer room" : " in a player room") << " at seat "
                            << seat << " at " << screen.width();
                }
            }
            Screenshot(QString("capsa/reserved-remarks-%1-%2").arg(dealerRoom ? "dealer" : "player", moment));
        };
        ASSERT_TRUE(IsShown("CardCupboard"));
        expectApart("board");
        EveryoneArranged();
        RevealEveryHand();
        expectApart("revealed");
    }
}

/// A language to say things in, each its own case, so that no case runs long.
struct CapsaRemarks : CapsaTable, testing::WithParamInterface<const char*> {
    /// Each seat says `remark` at every moment of a round in both rooms and as a viewer (below): it stands whole, or,
    /// where it is longer than the table holds, its bubble's last line ends in an ellipsis. Either way every bubble
    /// stands on the canvas, its tail nearer its own plate than any other, and covers nothing and is covered by
    /// nothing, at the three shapes of screen.
    void SayAtEveryMoment(const QString& remark, bool whole) {
        const QString code = GetParam();
        Localization::Instance().SetLanguage(code);
        enum class Room { Player, Dealer, Viewer };
        for (const Room room : {Room::Player, Room::Dealer, Room::Viewer}) {
            const bool dealerRoom = room == Room::Dealer;
            const QString where = std::array{"player", "dealer", "viewer"}.at(int(room));
            SCOPED_TRACE(where.toStdString());
            // The player at the top left in the dealer room, so that both lower seats may step away.
            if (dealerRoom) {
                Join();
                for (int seat = 0; seat < 4; ++seat)
                    Seat(seat, std::array{"Dee", "Cy", "Mo", "Ann"}.at(seat), seat == 0 ? 900'000 : 50'000);
            } else if (room == Room::Viewer) {
                FamilyDriver::Join(SceneNames::Capsa, FamilyDriver::Welcome(GameType::CapsaPlayer, {{"b", "200"}}));
                for (int seat = 0; seat < 4; ++seat)
                    Seat(seat, std::array{"Bob", "Cy", "Gita", "Maximilian the Great"}.at(seat));
            } else {
                JoinPlayerRoom();
            }
            // Two players step away: "reserved" counts down from 20.
            for (const int seat : {1, dealerRoom ? 2 : 3})
                Push(10014, Packets::PlayerDetails{seat, 9, 0, 100, false, seat == 1 ? "Cy" : "Mo", 20, true, true});
            const auto expectWhole = [&](const char* moment) {
                SCOPED_TRACE(moment);
                for (int seat = 0; seat < 4; ++seat)
                    Push(10010, Packets::DoubleStringPacket{Text(QString("seat%1/userNameText").arg(seat)), remark});
                Step();
                QQuickItem& seats = *Find("seat0").Parent().Item();
                const std::vector<Node> bubbles = FindAllVisible("chatBubble");
                ASSERT_EQ(bubbles.size(), 4U);
                for (const Node& bubble : bubbles) {
                    const Node caption = bubble.Children().front().Children().back();
                    EXPECT_EQ(caption.Get("truncated").toBool(), !whole)
                        << caption.Get("text").toString().toStdString();
                }
                for (const QSize screen : LayoutScreens) {
                    ShowAt(*this, screen);
                    std::set<QString> pointedAt;
                    for (const Node& bubble : bubbles)
                        pointedAt.insert(
                            NearestPlate(seats, DrawnBubble(*bubble.Children().front().Item()).back().second));
                    EXPECT_EQ(pointedAt.size(), 4U) << screen.width() << ": each at its own seat";
                }
                const QStringList faults = QString::fromStdString(LayoutFaults(*this, code != "PT", {"Bali"}))
                                               .split(u'\n')
                                               .filter("chatBubble");
                EXPECT_EQ(faults.join(u'\n').toStdString(), "");
                ShowAt(*this, {1280, 720});
                Screenshot(QString("capsa/remarks-%1-%2-%3%4").arg(where, moment, code, whole ? "" : "-long"));
                // The bubbles' five seconds pass before the next moment.
                Pass(5s);
            };
            if (dealerRoom) {
                Push(10024, Hex("01"));
                expectWhole("betting");
                for (int seat = 1; seat < 4; ++seat)
                    Push(10019, Packets::DoubleInt32Packet{seat, 5000});
                Push(10024, Hex("02"));
            }
            if (room == Room::Viewer) {
                Push(10025);
                Pass(1s);
                ASSERT_FALSE(IsShown("CardCupboard"));
                expectWhole("dealt");
            } else {
                Deal();
                Pass(1s);
                ASSERT_TRUE(IsShown("CardCupboard"));
                expectWhole("arranging");
            }
            EveryoneArranged();
            RevealEveryHand();
            expectWhole("revealed");
            for (int seat = 0; seat < 4; ++seat)
                Push(10029, Packets::ScoringResultPacket{seat, 1'200'000, seat % 2 ? 1 : -1, seat % 2 == 1});
            Pass(2.5s);
            ASSERT_TRUE(IsShown("seat1/winLoseAmount"));
            expectWhole("result");
        }
        Localization::Instance().SetLanguage("EN");
    }
};

/// A remark of forty letters, a wide letter counting two, the longest that the table holds whole at every seat, said at
/// all four seats at once at every moment of a round in both rooms and as a viewer: while the bets are made, while the
/// player arranges (the lower seats with bets above their plates in the dealer room, and none in a player room), while
/// a viewer sees the backs of the dealt cards, once the hands are turned up and at the result, with an upper and a
/// lower seat held for players who stepped away in a player room and both lower seats in the dealer room. Every bubble
/// stands whole, its tail nearer its own plate than any other, and covers nothing (the hand row and the board included)
/// and is covered by nothing, at the three shapes of screen.
TEST_P(CapsaRemarks, AFortyLetterRemarkStandsWholeAtEverySeatAndMoment) {
    const std::map<QString, QString> said = {{"PT", "Boa sorte a todos, que a mesa seja boa!!"},
                                             {"CN", "大家晚上好，谁想一直玩到明天早上？一起来"},
                                             {"TH", "สวัสดีทุกคน ขอให้โชคดีนะ!!!"}};
    SayAtEveryMoment(said.at(GetParam()), true);
}

/// A remark longer than the table holds whole, said at all four seats at once at every moment, ends in an ellipsis at
/// the upper seats as at the lower ones, its bubble on the canvas and under the top bar.
TEST_P(CapsaRemarks, ALongerRemarkEndsInAnEllipsisAtEverySeatAndMoment) {
    const std::map<QString, QString> said = {
        {"PT", "Boa sorte a todos, que a mesa seja boa hoje e amanhã também, amigos"},
        {"CN", "大家晚上好，谁想一直玩到明天早上？一起来玩吧，朋友们，祝大家好运"},
        {"TH", "สวัสดีทุกคน ขอให้โชคดีนะ!!! วันนี้เล่นกันให้สนุกนะครับเพื่อนๆ ทุกคนที่โต๊ะนี้เลย"}};
    SayAtEveryMoment(said.at(GetParam()), false);
}

INSTANTIATE_TEST_SUITE_P(, CapsaRemarks, testing::Values("PT", "CN", "TH"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(CapsaTable, ABadMessageChangesNothing) {
    JoinPlayerRoom();
    Deal();
    Push(10022, Hex("01 01"));
    Audio.Played.clear();
    const QStringList before = VisibleTexts();
    const std::vector<std::pair<std::int16_t, Payload>> messages{
        {10006, Hex("0001")},
        {10014, Packets::PlayerDetails{.seatNumber = 4, .username = "Eve"}},
        {10017, Packets::SeatDetailPacket{.seatNumber = -1}},
        {10017, Hex("00000001 00000005")},
        {10019, Hex("00000004 00000005")},
        {10020, Packets::SideBetPacket{1, "Eve", 9, "Eve"}},
        {10021, "1 2 3"},
        {10021, "0 1 2 3 4 5 6 7 8 9 10 11 52"},
        {10021, "0 1 2 3 4 5 6 7 8 9 10 11 x"},
        {10022, Hex("FF 01")},
        {10026, Packets::Int32DoubleStringPacket{1, "0 1 2 3 4 5 6 7 8 9 10 11 -1", "a,b,c"}},
        {10026, Packets::Int32DoubleStringPacket{4, StringOfCards(Arranged), "a,b,c"}},
        {10028, Hex("00000001 00000004")},
        {10029, Packets::ScoringResultPacket{4, 5, 1, true}},
        {10030, Packets::IntDecimalPacket{-1, 5}},
        {10031, Hex("05F5E0FF")},
        {10032, Hex("00000004")},
        {10035, Packets::IntDecimalPacket{4, 5}}};
    AllowErrors();
    for (const auto& [opCode, payload] : messages) {
        Push(opCode, payload);
        EXPECT_THAT(LogLines().filter("which is dropped").back().toStdString(),
                    testing::HasSubstr(std::to_string(opCode)));
    }
    EXPECT_EQ(LogLines().filter("which is dropped").size(), messages.size());
    EXPECT_EQ(VisibleTexts(), before);
    EXPECT_TRUE(IsShown("handCard") && IsShown("submittedCardsImage") && Audio.Played.isEmpty());
}

TEST_F(CapsaTable, TheTableReadsInOtherLanguages) {
    for (const char* code : {"CN", "TH", "PT"}) {
        Localization::Instance().SetLanguage(code);
        Join();
        for (int seat = 0; seat < 4; ++seat)
            Seat(seat, seat == 2 ? "Ann" : QString("Nguyễn %1").arg(seat), 1'250'300'000);
        Push(10024, Hex("01"));
        Push(10019, Hex("00000002 00001388"));
        Push(10031, Hex("00000003"));
        Screenshot(QString("capsa/betting-") + code);
        Push(10034, Hex("00000003"));
        Deal();
        TapCards(*this, Arranged);
        Screenshot(QString("capsa/board-") + code);
        for (int seat = 0; seat < 4; ++seat) {
            ShowHands(seat, "^straight_flush,^four_of_a_kind,^three_of_a_kind");
            Push(10029, Packets::ScoringResultPacket{seat, 1'200'000, 0, seat % 2 == 1});
        }
        Push(10027);
        Pass(2.5s);
        Screenshot(QString("capsa/result-") + code);
    }
}

/// A win as wide as a result grows, at every seat of both rooms: each winner's ribbon says its word beside the amount,
/// in each language and at each shape of screen, over nothing and under nothing, and each hand's name at its full
/// size, the front hand's "Three of a kind" too.
TEST_F(CapsaTable, EveryWinnersRibbonSaysItsWord) {
    for (const char* code : {"EN", "PT", "CN", "TH"}) {
        Localization::Instance().SetLanguage(code);
        for (const bool dealerRoom : {true, false}) {
            SCOPED_TRACE(testing::Message() << code << (dealerRoom ? " dealer room" : " player room"));
            QStringList names{"Bob", "Cy", "Ann", "Maximilian the Great"};
            if (dealerRoom) {
                Join();
                names = {"Nguyễn 0", "Nguyễn 1", "Ann", "Nguyễn 3"};
                for (int seat = 0; seat < 4; ++seat)
                    Seat(seat, names[seat], 1'250'300'000);
            } else {
                JoinPlayerRoom();
            }
            for (int seat = 0; seat < 4; ++seat) {
                ShowHands(seat, "^straight_flush,^four_of_a_kind,^three_of_a_kind");
                Push(10029, Packets::ScoringResultPacket{seat, 12'345'678, 1, true});
            }
            Push(10027);
            Pass(2.5s);
            for (int seat = 0; seat < 4; ++seat) {
                const QString stem = QString("seat%1/").arg(seat);
                ASSERT_TRUE(IsShown(stem + "winnerSign")) << seat;
                EXPECT_TRUE(IsShown(stem + "winnerSign/winnerText")) << seat;
                EXPECT_EQ(Text(stem + "winnerSign/winnerText"), Tr("^winner")) << seat;
            }
            names.append("Bali-1,000:5,000-500");
            EXPECT_EQ(SeatLayoutFaults(*this, QString(code) == "CN" || QString(code) == "TH", names), "");
            Resize({1280, 720});
            Screenshot(QString("capsa/winners-%1-%2").arg(dealerRoom ? "dealer" : "player", code));
        }
    }
    Localization::Instance().SetLanguage("EN");
}

/// A seat held for a player who stepped away keeps counting down in its own place while its result shows, clear of the
/// result and its ribbon, which stays whole with its word, and short of the seat's remarks past it. In both rooms, at
/// an upper and a lower seat, in three languages and at the three shapes of screen, the count shows, meets neither the
/// result nor any remark, and the remarks of forty letters still stand whole, each nearest its own plate, a held seat's
/// in two lines of 300 at most and a clear gap from its result and ribbon.
TEST_P(CapsaRemarks, AHeldSeatsCountStandsBesideItsResult) {
    const std::map<QString, QString> said = {{"PT", "Boa sorte a todos, que a mesa seja boa!!"},
                                             {"CN", "大家晚上好，谁想一直玩到明天早上？一起来"},
                                             {"TH", "สวัสดีทุกคน ขอให้โชคดีนะ!!!"}};
    const QString code = GetParam();
    Localization::Instance().SetLanguage(code);
    for (const bool dealerRoom : {false, true}) {
        SCOPED_TRACE(dealerRoom ? "dealer room" : "player room");
        if (dealerRoom)
            JoinDealerRoom();
        else
            JoinPlayerRoom();
        // Seat 1, at the bottom, and seat 3, at the top, step away: "reserved" counts down from 20.
        for (const int seat : {1, 3})
            Push(10014, Packets::PlayerDetails{seat, 9, 0, 100, false, seat == 1 ? "Cy" : "Mo", 20, true, true});
        if (dealerRoom)
            BetAtEachSeat(5000);
        Deal();
        Pass(1s);
        EveryoneArranged();
        RevealEveryHand();
        for (int seat = 0; seat < 4; ++seat)
            Push(10029, Packets::ScoringResultPacket{seat, 1'200'000, seat % 2 ? 1 : -1, seat % 2 == 1});
        Pass(2.5s);
        for (int seat = 0; seat < 4; ++seat)
            Push(10010, Packets::DoubleStringPacket{Text(QString("seat%1/userNameText").arg(seat)), said.at(code)});
        Step();
        QQuickItem& seats = *Find("seat0").Parent().Item();
        for (const QSize screen : LayoutScreens) {
            ShowAt(*this, screen);
            SCOPED_TRACE(screen.width());
            for (const int seat : {1, 3}) {
                const QString stem = QString("seat%1/").arg(seat);
                ASSERT_TRUE(IsShown(stem + "winLoseAmount"));
                ASSERT_TRUE(IsShown(stem + "reservedBox")) << seat;
                EXPECT_EQ(Find(stem + "reservedBox").Get("opacity").toDouble(), 1) << seat;
                EXPECT_TRUE(Text(stem + "reservedText").startsWith(Tr("^reserved") + " 1")) << seat;
                const QRectF box = OnCanvas(Find(stem + "reservedBox"));
                EXPECT_FALSE(box.intersects(OnCanvas(Find(stem + "winLoseAmount")))) << seat;
                // Both held seats win: the ribbon as at every other winner's seat, its word whole.
                ASSERT_TRUE(IsShown(stem + "winnerSign")) << seat;
                EXPECT_FALSE(box.intersects(OnCanvas(Find(stem + "winnerSign")))) << seat;
                EXPECT_TRUE(IsShown(stem + "winnerSign/winnerText")) << seat;
                EXPECT_EQ(Text(stem + "winnerSign/winnerText"), Tr("^winner")) << seat;
                EXPECT_GE(OnCanvas(Find(stem + "winnerSign")).width(), 120) << seat << " not its short form";
                for (const Node& bubble : FindAllVisible("chatBubble"))
                    EXPECT_FALSE(OnCanvas(bubble.Children().front()).intersects(box)) << seat;
            }
            const double scale = std::min(screen.width() / 1280.0, screen.height() / 720.0);
            std::set<QString> pointedAt;
            for (const Node& bubble : FindAllVisible("chatBubble")) {
                const auto drawn = DrawnBubble(*bubble.Children().front().Item());
                const QString seat = NearestPlate(seats, drawn.back().second);
                pointedAt.insert(seat);
                if (seat != "seat1" && seat != "seat3")
                    continue;
                // A held seat's remark takes two lines in a box far narrower than the room up to the felt's middle
                // (the Thai one, shorter, fits in one).
                const Node caption = bubble.Children().front().Children().back();
                EXPECT_EQ(caption.Get("lineCount").toInt(), code == "TH" ? 1 : 2) << seat.toStdString();
                EXPECT_FALSE(caption.Get("truncated").toBool()) << seat.toStdString();
                EXPECT_LE(drawn.front().second.width() / scale, 300 + 1) << seat.toStdString();
                for (const char* part : {"winLoseAmount", "winnerSign"})
                    EXPECT_GE(Gap(drawn.front().second, OnCanvas(Find(seat + "/" + part))) / scale, 4)
                        << seat.toStdString() << " from its " << part;
            }
            EXPECT_EQ(pointedAt.size(), 4U) << "each at its own seat";
        }
        EXPECT_EQ(LayoutFaults(*this, code != "PT", {"Bali", "Bali-1,000:5,000-500"}), "");
        ShowAt(*this, {1280, 720});
        Screenshot(QString("capsa/reserved-result-%1-%2").arg(dealerRoom ? "dealer" : "player", code));
    }
    Localization::Instance().SetLanguage("EN");
}

} // namespace
} // namespace Nimbra::Testing
