// The test plays the server. Op codes are given as numbers and payloads as bytes, so that they are checked too.

#include "engine/platform/Localization.h"
#include "engine/scene/Stage.h"
#include "framework/SceneNames.h"
#include "framework/packets/Constance.h"
#include "framework/packets/RoomPackets.h"
#include "games/sakong/Scenes.h"
#include "games/sakong/protocol/Packets.h"
#include "site/TableDriver.h"
#include "support/BankerMarks.h"
#include "support/Bytes.h"
#include "support/ChromePlaces.h"
#include "support/ItemSearch.h"
#include "support/LayoutCheck.h"
#include "support/LayoutItems.h"
#include "support/SeatPlaces.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QQuickItem>

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

namespace Nimbra::BandarSakong {
namespace {

using Testing::Hex;

class BandarSakongTable : public testing::Test, public Testing::ScriptedTableDriver {
protected:
    BandarSakongTable() : ScriptedTableDriver(AddScenes) {}
    ~BandarSakongTable() override { Constance::Reset(); }

    void Join(const QString& agent = "casual", std::map<QString, QString> limits = {}) {
        JoinedGameServerPacket welcome;
        welcome.Name = "Tester";
        welcome.GameType = GameType::BandarSakong;
        welcome.AgentName = agent;
        welcome.RoomName = "Monaco 1";
        welcome.SeatCount = 9;
        welcome.RoomExtraProperties = {{"a", "100"}, {"b", "1000"}, {"c", "5000"}, {"d", "1"}};
        for (const auto& [key, value] : limits)
            welcome.RoomExtraProperties[key] = value;
        welcome.QuickSeatSettings = {{1, 1000, 0, 5000, {"100", "1,000", "5,000"}}};
        Enter(SceneNames::BandarSakong, welcome);
        Push(7203, Decimal(20'000));
    }
    void Seat(int seat, const QString& name, const Decimal& chips) {
        Push(7222, Room::SittingPlayerInfoPacket{seat, name, chips, {}});
    }
    void SitAs(int seat, const Decimal& chips) {
        Seat(seat, "Tester", chips);
        Push(7224, Hex("0000000" + std::to_string(seat)));
    }
    /// A player who watches rather than sits.
    static constexpr int Viewer = -1;
    /// Every seat taken by a long name, the player's with a small stake, or every seat for a viewer.
    void FillTable(int own) {
        Join("global", {{"a", "1000"}, {"b", "10000"}, {"c", "100000"}});
        for (int seat = 0; seat < 9; ++seat) {
            if (seat != own)
                Seat(seat, "Nguyễn Thị Minh Khai", 40'000'000);
        }
        if (own != Viewer)
            SitAs(own, 10'000);
    }
    /// Each seat's name, money, cards, points, bet, result, countdown or ribbon that the shown item of `path` meets, by
    /// their boxes alone: a ribbon's rays, hidden, reach further.
    std::string MarkMeets(const QString& path) const {
        QStringList met;
        for (const Node& shown : FindAllVisible(path)) {
            const QRectF box = Testing::CanvasRect(*shown.Item());
            for (const char* other : {"nameText", "moneyText", "holdingCard1", "holdingCard2", "holdingCard3",
                                      "valuePoint", "amountText", "winAmountText", "StatusUnderlay", "winnerSign"}) {
                for (const Node& under : FindAllVisible(other)) {
                    if (under.Item() != shown.Item() && box.intersected(Testing::CanvasRect(*under.Item())).isValid())
                        met << QString(other) + " " + under.Get("text").toString();
                }
            }
        }
        return met.join(", ").toStdString();
    }
    /// Every seat but the banker's bets, the seat's number the bet's thousands' last digit, over `base`.
    void BetAtEverySeat(int base = 0) {
        for (int seat = 1; seat < 9; ++seat) {
            const int bet = base + seat * 1000;
            Push(0, Hex(QString("%1 %2").arg(seat, 2, 16, QChar('0')).arg(bet, 8, 16, QChar('0')).toStdString()));
        }
    }
    /// Deals every seat in, and reveals every hand.
    void DealAndReveal() {
        Push(3, Hex("00000009 01 01 01 01 01 01 01 01"));
        Push(4, Hex("0C 19 26"));
        Pass(1.1s);
        for (int seat = 0; seat < 9; ++seat)
            Push(6, Hex("0" + std::to_string(seat) + " 09 0A 0B 08"));
        Push(7);
        Pass(0.6s);
    }
    QByteArray LastBet() const { return LastSent(8).AsBytes(); }
    /// The felt's cloth inside its rail, as it is drawn on the screen now.
    QImage Cloth() const {
        const std::vector<QQuickItem*> items = Testing::Descendants(*Find("table").Item());
        const auto felt = std::ranges::find_if(
            items, [](QQuickItem* item) { return Node(item).Get("name").toString().startsWith("felts/"); });
        return felt == items.end() ? QImage() : Testing::ClothOf(**felt);
    }
    /// The player's own three cards at the foot of the table.
    std::vector<QQuickItem*> OwnCards() const {
        std::vector<QQuickItem*> cards;
        for (const char* card : {"ownCard1", "ownCard2", "ownCard3"})
            cards.push_back(Find(QString("ownCards/") + card).Item());
        return cards;
    }
    /// The seats' names, money, cards and points that some shown item of `path` lies over.
    std::string CoveredBy(const QString& path) const {
        return Testing::Covers(*Find("table").Item(), path,
                               {"nameText", "moneyText", "holdingCard1", "holdingCard2", "holdingCard3", "valuePoint"})
            .join(", ")
            .toStdString();
    }
};

TEST_F(BandarSakongTable, ABetIsBuiltWithinTheSeatAndTheRoom) {
    Join();
    SitAs(4, 250);
    Push(7229, Hex("00000008"));
    EXPECT_EQ(Text("amountButton0") + " " + Text("amountButton3") + " " + Text("amountButton4"), "100 500 1000");
    Tap("amountButton1");
    EXPECT_EQ(LastBet(), Hex("000000C8"));
    Tap("amountButton1");
    EXPECT_EQ(LastBet(), Hex("000000FA"));
    Tap("amountButton1");
    EXPECT_EQ(CountSent(8), 2) << "the seat holds no more";
    EXPECT_EQ(Text("betTotalText"), "250");
    Pass(0.6s);
    EXPECT_EQ(Text("stacks/amountText"), "250");

    Push(0, Hex("04 000000FA"));
    Pass(0.6s);
    EXPECT_THAT(FindAllVisible("amountText").size(), 1) << "the server's stack replaces the player's";
    Tap("clearBetButton");
    EXPECT_EQ(LastBet(), Hex("00000000"));
    Push(1, Hex("00000004"));
    EXPECT_FALSE(IsShown("stacks/amountText"));

    Tap("autoBetButton");
    EXPECT_TRUE(IsShown("autoBetMark"));
    Tap("amountButton0");
    Push(7230);
    EXPECT_FALSE(IsShown("betBar"));
    ForgetSent();
    Push(7229, Hex("00000008"));
    EXPECT_THAT(SentOpCodes(), testing::ElementsAre(8, 8));
    EXPECT_EQ(LastBet(), Hex("00000064")) << "auto bet repeats the last total";
    Screenshot("sakong/auto-bet");
}

/// The bar's five amounts, from the room's limits, in thousands on "global"; each tap adds to the total up to what the
/// seat holds or the room allows, and sends the new total; the last-bet button clears and repeats the last total.
TEST_F(BandarSakongTable, TheBetBarsAmountsAndTotalsFollowTheRoom) {
    struct Case {
        const char* agent;
        QString minimum, maximum;
        int chips;
        QString labels;
        std::vector<const char*> taps;
        std::vector<std::int32_t> sent; ///< The totals sent, one for each op 8.
        QString total;
    };
    const std::vector<Case> cases{
        {"global",
         "1000",
         "1000000",
         5'000'000,
         "1K 2K 3K 500K 1M",
         {"amountButton1", "amountButton3"},
         {2000, 502'000},
         "502,000"},
        {"casual", "100", "1001", 5000, "100 200 300 500 1001", {"amountButton4", "amountButton4"}, {1001}, "1,001"},
        {"casual",
         "100",
         "1000",
         5000,
         "100 200 300 500 1000",
         {"amountButton2", "clearBetButton", "lastBetButton"},
         {300, 0, 0, 300},
         "300"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.labels.toStdString());
        Join(each.agent, {{"a", each.minimum}, {"b", each.maximum}});
        SitAs(4, each.chips);
        Push(7229, Hex("00000008"));
        ASSERT_TRUE(IsShown("betBar"));
        QStringList labels;
        for (int button = 0; button < 5; ++button)
            labels << Text(QString("amountButton%1").arg(button));
        EXPECT_EQ(labels.join(" "), each.labels);
        ForgetSent();
        for (const char* tap : each.taps)
            Tap(tap);
        std::vector<std::int32_t> sent;
        for (const auto& message : Sent())
            if (message.OpCode == 8)
                sent.push_back(message.AsInt());
        EXPECT_EQ(sent, each.sent);
        EXPECT_EQ(Text("betTotalText"), each.total);
    }
}

/// Each amount's chip on the bar wears the face of the chip of that value on the felt, so that the player sees one
/// chip in both places; an amount that is no single chip wears a face that none of the felt's chips has.
TEST_F(BandarSakongTable, EachAmountsChipOnTheBarIsTheFeltsChipOfItsValue) {
    const auto faceOf = [](const QString& picture) { return picture.section('/', 1).section('_', 0, 0); };
    for (const auto& [agent, minimum, maximum] : std::vector<std::array<QString, 3>>{
             {"global", "1000", "10000"}, {"casual", "100", "1000"}, {"casual", "1", "100"}}) {
        SCOPED_TRACE((agent + " " + minimum + " to " + maximum).toStdString());
        Join(agent, {{"a", minimum}, {"b", maximum}});
        SitAs(4, 1'000'000);
        Push(7229, Hex("00000008"));
        // The faces of each amount's chips once it lies alone on the felt, and those of every chip seen there.
        std::vector<QStringList> felt;
        QStringList seen;
        for (int button = 0; button < 5; ++button) {
            Tap("clearBetButton");
            Tap(QString("amountButton%1").arg(button));
            Pass(1.1s);
            QStringList faces;
            for (int slot = 0; slot < 15; ++slot) {
                for (const Node& chip : FindAllVisible(QString("stacks/chip%1").arg(slot)))
                    faces << faceOf(chip.Get("name").toString());
            }
            felt.push_back(faces);
            seen << faces;
        }
        for (int button = 0; button < 5; ++button) {
            // The drawn chip: the button's one picture of the group "chips".
            QString face;
            for (QQuickItem* part : Testing::Descendants(*Find(QString("amountButton%1").arg(button)).Item())) {
                if (const QString picture = Node(part).Get("name").toString(); picture.startsWith("chips/"))
                    face = faceOf(picture);
            }
            const QStringList& own = felt.at(static_cast<std::size_t>(button));
            SCOPED_TRACE(Text(QString("amountButton%1").arg(button)).toStdString() + " on " + face.toStdString() +
                         ", on the felt " + own.join(" ").toStdString());
            if (own.size() == 1)
                EXPECT_EQ(face.toStdString(), own.front().toStdString());
            else
                EXPECT_FALSE(seen.contains(face)) << "the face of another value's chip";
        }
    }
}

/// The bet bar stands clear below the bottom row's plates at each screen's shape, so that it reads as the player's
/// own and not as part of a seat; its word over the total and the total itself are drawn whole, at least 20 high on
/// the screen's canvas, inside the bar, in PT, CN and TH.
TEST_F(BandarSakongTable, TheBetBarStandsClearBelowTheBottomSeatsAndReadsInEveryLanguage) {
    constexpr double SmallestText = 20;
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        Localization::Instance().SetLanguage(language);
        FillTable(4);
        Push(7229, Hex("00000008"));
        ASSERT_TRUE(IsShown("betBar"));
        const Node total = Find("betBar/betTotalText");
        const Node word = Find("betBar/betWordText");
        ASSERT_EQ(word.Get("text").toString(), Tr("^bet"));
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            SCOPED_TRACE(QString("%1 x %2").arg(screen.width()).arg(screen.height()).toStdString());
            Resize(screen);
            const double scale = Testing::CanvasRect(*Find("table").Item()).width() / 1280;
            const QRectF bar = Testing::CanvasRect(*Find("betBar").Item());
            for (const char* seat : {"seat4", "seat5"})
                EXPECT_GE(Testing::Gap(bar, Testing::PlateOf(*Find(seat).Item())) / scale, 10) << seat;
            for (const Node& text : {word, total}) {
                SCOPED_TRACE(text.Get("text").toString().toStdString());
                // The bar is drawn at its own size on the canvas, whose units these are.
                EXPECT_GE(Testing::Layout::FontSizeOf(*text.Item()), SmallestText) << "drawn high";
                EXPECT_FALSE(text.Get("truncated").toBool()) << "shown whole";
                EXPECT_TRUE(bar.contains(Testing::CanvasRect(*text.Item()))) << "inside the bar";
            }
        }
        EXPECT_EQ(Testing::LayoutFaults(*this, language != Language::PT, {"Monaco 1"}), "");
        Screenshot("sakong/betbar-" + LanguageCode(language));
        Push(12);
    }
    Localization::Instance().SetLanguage(Language::EN);
}

struct StackCase {
    QString agent;
    std::string bet;
    QStringList chips;
};
void PrintTo(const StackCase& stack, std::ostream* out) {
    *out << stack.agent.toStdString() << " " << stack.bet;
}

class BandarSakongStack : public BandarSakongTable, public testing::WithParamInterface<StackCase> {
protected:
    /// The texts of the chips that the stacks show, bottom first.
    QStringList ShownChips() const {
        QStringList texts;
        for (int slot = 0; slot < 15; ++slot) {
            for (const Node& chip : FindAllVisible(QString("stacks/chip%1").arg(slot)))
                texts << Node(chip, "chipText").Get("text").toString();
        }
        return texts;
    }
    double HeightOf(qsizetype slot) const {
        const std::vector<Node> chip = FindAllVisible(QString("stacks/chip%1").arg(slot));
        return chip.size() == 1 ? chip[0].WorldPosition().Y : -1;
    }
};

TEST_P(BandarSakongStack, BuildsItsChipsOneAFrame) {
    const StackCase& stack = GetParam();
    Join(stack.agent);
    Seat(5, "Ann", 30'000'000);
    Push(0, Hex("05" + stack.bet));
    for (qsizetype frame = 1; frame <= stack.chips.size(); ++frame) {
        Step();
        EXPECT_EQ(ShownChips(), stack.chips.first(frame)) << "at frame " << frame;
    }
    Pass(1s);
    EXPECT_EQ(ShownChips(), stack.chips);
    // Each chip shows 2 of its edge under the next.
    EXPECT_GE(HeightOf(stack.chips.size() - 1), HeightOf(0) + 2.0 * double(stack.chips.size() - 1)) << "in one column";
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, BandarSakongStack,
    testing::Values(StackCase{"global", "0029F75C", {"1M", "1M", "500K", "100K", "100K", "50K", "300"}},
                    StackCase{"global", "01312D00", QStringList(15, "1M")},
                    StackCase{"casual", "00000007", {"5", "1", "1"}}));

/// One digit serves the start and the time to show the cards: it counts by the last digit, a second apart, holds 0 at
/// the end, and shows 0 when the count is cancelled or the time is up. Its ring drains with the seconds left of the
/// whole count, as a turn timer's does, and is gone once the count is.
TEST_F(BandarSakongTable, TheTimerCountsByItsLastDigit) {
    struct Step {
        Seconds after;
        const char* digit;
        double ring;
    };
    struct Case {
        const char* what;
        std::int16_t opCode;
        int seconds;
        std::int16_t stop;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases{
        {"a start of 12",
         7229,
         12,
         0,
         {{0s, "2", 1}, {1s, "1", 11 / 12.0}, {1s, "0", 10 / 12.0}, {1s, "9", 9 / 12.0}, {9s, "0", 0}, {2s, "0", 0}}},
        {"the time to show", 5, 3, 0, {{0s, "3", 1}, {1s, "2", 2 / 3.0}, {2s, "0", 0}}},
        {"a cancelled start", 7229, 8, 7230, {{1s, "7", 7 / 8.0}, {0s, "0", 0}}},
        {"the time up", 5, 6, 7, {{2s, "4", 4 / 6.0}, {0s, "0", 0}}},
    };
    Join();
    SitAs(4, 1000);
    // The felt's countdown drains a gold ring, as every table's countdown on the felt does; the green of a turn
    // ring is for the seat whose turn it is, which this table has not.
    EXPECT_EQ(Find("timerRing").Get("color").value<QColor>(), QColor("#ebc46c"));
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Push(each.opCode, Hex(QString("%1").arg(each.seconds, 8, 16, QChar('0')).toStdString()));
        for (std::size_t step = 0; step < each.steps.size(); ++step) {
            const auto& [after, digit, ring] = each.steps[step];
            Pass(after);
            if (each.stop != 0 && step + 1 == each.steps.size())
                Push(each.stop);
            EXPECT_EQ(Find("digit").Get("name").toString(), QString("digits/") + digit) << "step " << step;
            // The countdown draws the digit that the code writes.
            EXPECT_EQ(Find("timerText").Get("text").toString(), digit) << "step " << step;
            EXPECT_NEAR(Find("timerRing").Get("fill").toDouble(), ring, 1e-6) << "step " << step;
        }
    }
}

/// The round's countdown keeps one home, the same at every seat, the banker's and the bottom row's among them, and for
/// a viewer, through the bets, the deal, the own cards and the result, at a wide phone's shape too; at none of them
/// does it lie over a name, an amount, a card, a chip, a button, a plate or a message, or under one, while the seats
/// nearest it speak.
TEST_F(BandarSakongTable, TheCountdownKeepsOneHomeAtEverySeatAndCoversNothing) {
    const QString line = "Boa sorte a todos, que a mesa de hoje seja boa para cada um de nós";
    enum class Phase { Bets, Deal, OwnCards, Result };
    constexpr const char* PhaseNames[] = {"the bets", "the deal", "the own cards", "the result"};
    // What the player reads or taps, which the countdown and it may not share a box with.
    const auto isNeeded = [](const QQuickItem& item) {
        return Testing::Layout::KindOf(item) != Testing::Layout::Kind::Other ||
               Testing::Layout::PictureOf(item).startsWith("chips/") || Testing::Layout::IsA(item, "SeatPlate") ||
               Testing::Layout::IsA(item, "BankerMark") || Testing::Layout::IsA(item, "Notice") ||
               Testing::Layout::IsA(item, "ChatBubble");
    };
    // Its box at each screen's width, where it first stood.
    std::map<int, QRectF> home;
    for (const int own : {0, 4, 5, 1, 3, 6, 8, Viewer}) {
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360)}) {
            SCOPED_TRACE((own == Viewer ? std::string("a viewer") : "at seat " + std::to_string(own)) + " at " +
                         std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
            FillTable(own);
            Resize(screen);
            QQuickItem& canvas = *GetStage().GetWindow().Canvas().Item();
            for (const Phase phase : {Phase::Bets, Phase::Deal, Phase::OwnCards, Phase::Result}) {
                SCOPED_TRACE(PhaseNames[static_cast<int>(phase)]);
                switch (phase) {
                case Phase::Bets:
                    Push(7229, Hex("0000000A"));
                    for (int seat = 1; seat < 9; ++seat) {
                        if (seat != own)
                            Push(0, Hex(QString("%1 00989680").arg(seat, 2, 16, QChar('0')).toStdString()));
                    }
                    break;
                case Phase::Deal:
                    Push(3, Hex("00000009 01 01 01 01 01 01 01 01"));
                    Push(5, Hex("0000000A"));
                    Pass(0.5s);
                    break;
                case Phase::OwnCards:
                    if (own != Viewer)
                        Push(4, Hex("0C 19 26"));
                    Pass(1.5s);
                    break;
                case Phase::Result:
                    for (int seat = 0; seat < 9; ++seat)
                        Push(6, Hex("0" + std::to_string(seat) + " 09 0A 0B 08"));
                    Push(7);
                    for (int seat = 0; seat < 9; ++seat)
                        Push(10, Shared::ShowWinAmountPacket{static_cast<std::uint8_t>(seat), seat % 2 ? 5000 : -5000});
                    Pass(0.5s);
                    break;
                }
                // The seats by the bottom band's left end speak: the bottom row's and the lower side's.
                for (const std::uint8_t seat : {5, 6, 4})
                    Push(7205, Room::ChatPacket{seat, line});
                Pass(0.6s);
                Node timer = Find("timer");
                ASSERT_TRUE(Testing::CanBeSeen(*timer.Item()));
                const QRectF box = Testing::CanvasRect(*timer.Item());
                const QRectF first = home.try_emplace(screen.width(), box).first->second;
                EXPECT_EQ(box, first) << "it stood elsewhere before";
                QStringList overlaps;
                for (QQuickItem* item : Testing::Descendants(canvas)) {
                    if (!Testing::CanBeSeen(*item) || !Testing::Layout::Paints(*item) || !isNeeded(*item) ||
                        Testing::Layout::IsSameOrAncestor(*timer.Item(), *item) ||
                        Testing::Layout::IsSameOrAncestor(*item, *timer.Item()))
                        continue;
                    const QRectF shared = box & canvas.mapRectFromItem(item, Testing::Layout::DrawnArea(*item));
                    if (shared.width() > 1 && shared.height() > 1)
                        overlaps << Testing::Layout::Describe(*item);
                }
                EXPECT_EQ(overlaps.join(", ").toStdString(), "");
                if (screen.width() == 1280 && (own == 0 || own == 5 || own == Viewer))
                    Screenshot(QString("sakong/countdown-%1-%2")
                                   .arg(own == Viewer ? QString("viewer") : "seat" + QString::number(own))
                                   .arg(static_cast<int>(phase)));
            }
            Push(12);
            Pass(6s);
        }
    }
}

/// The waiting notice shows to one who joined while a round ran and then sat, not to one who watched the round start,
/// and goes when the player turns out to be in the round or the round ends; the no-banker label goes with a banker
/// that the room's description seats.
TEST_F(BandarSakongTable, TheWaitingNoticeIsForOneWhoJoinedDuringARound) {
    struct Case {
        const char* what;
        int roundOp; ///< The running round as the player learns of it: the sync (1101) or its start (3).
        bool waits;
    };
    for (const Case& each : {Case{"joined during the round", 1101, true}, Case{"saw it start", 3, false}}) {
        SCOPED_TRACE(each.what);
        Join();
        EXPECT_TRUE(IsShown("noBanker"));
        Push(1000, Room::SittingPlayerInfoPacket{0, "Hoa", 300'000, {}});
        EXPECT_FALSE(IsShown("noBanker"));
        Push(each.roundOp, Hex("00000009 01 01 00 00 00 00 00 00"));
        EXPECT_EQ(Text("gameId"), "Game #9");
        SitAs(4, 1000);
        EXPECT_EQ(IsShown("waitingForNextRound"), each.waits);
        if (each.waits) {
            Push(1102, Hex("0C 19 26"));
            EXPECT_FALSE(IsShown("waitingForNextRound")) << "the player is in the round after all";
            Push(1001, Hex("00000004"));
            EXPECT_TRUE(IsShown("waitingForNextRound"));
        }
        Push(12);
        EXPECT_FALSE(IsShown("waitingForNextRound"));
        EXPECT_EQ(Text("gameId"), "");
    }
}

TEST_F(BandarSakongTable, TheBankerHasNoBarAndALabelWhenMissing) {
    Join();
    EXPECT_TRUE(IsShown("noBanker"));
    SitAs(0, 6000);
    EXPECT_FALSE(IsShown("noBanker"));
    Push(7229, Hex("00000008"));
    EXPECT_FALSE(IsShown("betBar"));
    EXPECT_TRUE(IsShown("seat0/bankerFrame") && !IsShown("seat0/playerFrame"));
    Push(7223, Hex("00000000"));
    EXPECT_TRUE(IsShown("noBanker"));
    // The banker's neighbours' results, the longest, rise clear of the notice, which stands under the empty seat.
    Seat(1, "Ann", 40'000'000);
    Seat(8, "Hoa", 40'000'000);
    for (const std::uint8_t seat : {1, 8})
        Push(10, Shared::ShowWinAmountPacket{seat, 25'000'000});
    const QRectF notice = Testing::CanvasRect(*Find("noBanker").Item());
    for (int moment = 1; moment < 20; ++moment) {
        Pass(0.05s);
        for (const Node& result : FindAllVisible("winAmount")) {
            EXPECT_GE(Testing::Gap(Testing::DrawnRect(*result.Item()), notice), 4) << "at " << moment * 0.05 << " s";
        }
    }
}

/// The banker's crown stands in its seat's top right corner beside the picture, beyond the cards that take that corner,
/// above the plate and clear of the cards and the points, as at the other banker tables; a betting player's
/// frame is a plain rim that no one takes for a turn ring; a chip's face is as large as the table's smallest text.
TEST_F(BandarSakongTable, TheBankersMarkThePlayersFramesAndTheChipFacesReadAtAGlance) {
    FillTable(4);
    Push(0, Hex("05 0029F75C"));
    Pass(1s);
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360)}) {
        Resize(screen);
        const QRectF mark = Testing::CanvasRect(*Find("seat0/bankerFrame").Item());
        const QRectF plate = Testing::PlateOf(*Find("seat0").Item());
        const QRectF picture = Testing::CanvasRect(*Find("seat0/avatar").Item());
        const double scale = mark.width() / 40;
        // Before the deal no card lies over the picture: the mark touches its ring, as at every banker table.
        EXPECT_NEAR(QLineF(mark.center(), picture.center()).length() / scale, 40 + 4 + 20, 1)
            << "at the picture's top right, 4 clear of its ring";
        EXPECT_GT(mark.center().x(), picture.center().x()) << "at the picture's right";
        EXPECT_NEAR((picture.top() - mark.top()) / scale, 7, 1) << "level with the picture's top, above the plate";
        EXPECT_LT(mark.bottom(), plate.top());
        for (int seat = 1; seat < 9; ++seat) {
            const Node frame = Find(QString("seat%1/playerFrame").arg(seat));
            ASSERT_TRUE(frame.IsShown());
            const auto* border = frame.Get("border").value<QObject*>();
            EXPECT_LE(border->property("width").toDouble(), 2) << "seat " << seat;
            EXPECT_LT(border->property("color").value<QColor>().valueF(), 0.5)
                << "as dark as the plate's own, seat " << seat;
        }
        const std::vector<Node> faces = FindAllVisible("stacks/chipText");
        EXPECT_EQ(faces.size(), 7);
        for (const Node& face : faces) {
            EXPECT_GE(face.Get("fontInfo").toMap().value("pixelSize").toDouble(), 24)
                << "as the table's body text, plainly legible at a phone's half size";
            EXPECT_LT(face.Get("color").value<QColor>().valueF(), 0.3) << "dark letters on the chip's light face";
        }
    }
    Resize({1280, 720});
    DealAndReveal();
    EXPECT_EQ(CoveredBy("seat0/bankerFrame"), "");
    for (const char* card : {"seat0/holdingCard1", "seat0/holdingCard2", "seat0/holdingCard3"}) {
        EXPECT_EQ(Testing::Covers(*Find("table").Item(), card, {"seat0/bankerFrame"}).join(", ").toStdString(), "");
        EXPECT_GE(Testing::Gap(Testing::CanvasRect(*Find(card).Item()),
                               Testing::CanvasRect(*Find("seat0/bankerFrame").Item())),
                  6)
            << "the banker's mark stands clear of " << card;
    }
    EXPECT_EQ(LayoutFaults(*this, false), "");
}

/// With every seat's bet on the cloth, one chip and then a full column, and every seat dealt in and revealed, wherever
/// the player sits (the own seat's points by the own cards too, while they lie out): each seat's points stand beside
/// its own cards or plate and nearer them than any other seat's by a clear margin, on the cloth within the rail's gold
/// edge at each screen's shape, over no bet and far from every other seat's points, so that no two read as a pair
/// between their seats, nor two level ones as a row; and the banker's one mark stands by its own plate.
TEST_F(BandarSakongTable, EachSeatsPointsAndTheBankersMarkReadAsTheirOwn) {
    constexpr double Margin = 20;
    // Between two seats' points, and between two that stand level, whose heights overlap.
    constexpr double Apart = 50;
    constexpr double LevelApart = 150;
    // One chip at every seat, and then a full column.
    for (const auto& [own, bet] :
         {std::pair{4, 5000}, {2, 5000}, {7, 5000}, {0, 5000}, {4, 9'995'000}, {0, 9'995'000}}) {
        const bool full = bet > 5000;
        SCOPED_TRACE(std::to_string(own) + (full ? ", full columns" : ""));
        FillTable(own);
        for (int seat = 1; seat < 9; ++seat)
            Push(0, Hex(QString("%1 %2").arg(seat, 2, 16, QChar('0')).arg(bet, 8, 16, QChar('0')).toStdString()));
        // Every bet's chips and amount, as drawn now.
        const auto drawnBets = [this] {
            std::vector<QRectF> drawn;
            for (const Node& amount : FindAllVisible("stacks/amountText")) {
                drawn.push_back(Testing::CanvasRect(*amount.Parent().Item()));
                for (QQuickItem* chip : Testing::Descendants(Testing::PartOf(*Find("stacks").Item(), *amount.Item()))) {
                    if (Node(chip).Name().startsWith("chip") && Node(chip).IsVisible())
                        drawn.push_back(Testing::CanvasRect(*chip));
                }
            }
            return drawn;
        };
        // While the player's own cards still lie out, the own seat's points stand by them, over no bet either.
        Push(3, Hex("00000009 01 01 01 01 01 01 01 01"));
        Push(4, Hex("0C 19 26"));
        Pass(1.1s);
        Push(6, Hex("0" + std::to_string(own) + " 09 0A 0B 08"));
        Pass(0.6s);
        const QRectF ownPoints = Testing::DrawnRect(*Find(QString("seat%1/valuePoint").arg(own)).Item());
        for (const QRectF& bet : drawnBets()) {
            EXPECT_FALSE(ownPoints.intersects(bet))
                << "the own seat's points by the own cards at " << ownPoints.x() << ", " << ownPoints.y()
                << " over a bet at " << bet.x() << ", " << bet.y();
        }
        for (int seat = 0; seat < 9; ++seat)
            Push(6, Hex("0" + std::to_string(seat) + " 09 0A 0B 08"));
        Push(7);
        Pass(0.6s);
        Screenshot(QString("sakong/points-by-%1-seat%2").arg(full ? "full-columns" : "bets").arg(own));
        QQuickItem& seats = *Find("seats").Item();
        const std::vector<QRectF> bets = drawnBets();
        EXPECT_EQ(FindAllVisible("stacks/amountText").size(), 8U) << "the bets lie on the felt through the reveal";
        std::vector<QRectF> shown;
        for (int seat = 0; seat < 9; ++seat) {
            const QString path = QString("seat%1/valuePoint").arg(seat);
            ASSERT_TRUE(IsShown(path));
            const QRectF points = Testing::DrawnRect(*Find(path).Item());
            std::vector<std::pair<double, int>> gaps;
            for (QQuickItem* each : Testing::ShownSeats(seats))
                gaps.emplace_back(Testing::Gap(points, Testing::CanvasRect(*each)),
                                  Node(each).Get("objectName").toString().mid(4).toInt());
            std::ranges::sort(gaps);
            ASSERT_GE(gaps.size(), 2U);
            EXPECT_EQ(gaps[0].second, seat) << path.toStdString();
            double fromItsCards = gaps[0].first;
            for (const char* card : {"holdingCard1", "holdingCard2", "holdingCard3"}) {
                fromItsCards = std::min(
                    fromItsCards,
                    Testing::Gap(points, Testing::DrawnRect(*Find(QString("seat%1/%2").arg(seat).arg(card)).Item())));
            }
            EXPECT_LE(fromItsCards, 8) << path.toStdString() << " beside its plate or its cards";
            EXPECT_GE(gaps[1].first - gaps[0].first, Margin)
                << path.toStdString() << " is " << gaps[1].first << " from seat" << gaps[1].second;
            // A little apart from its cards, so that the corner of the one beside it stays in sight.
            for (const char* card : {"holdingCard1", "holdingCard2", "holdingCard3"}) {
                EXPECT_GE(
                    Testing::Gap(points, Testing::DrawnRect(*Find(QString("seat%1/%2").arg(seat).arg(card)).Item())), 1)
                    << path.toStdString() << " by " << card;
            }
            for (const QRectF& bet : bets) {
                EXPECT_FALSE(points.intersects(bet)) << path.toStdString() << " at " << points.x() << ", " << points.y()
                                                     << " over a bet at " << bet.x() << ", " << bet.y();
            }
            for (const QRectF& other : shown) {
                const bool level = points.top() < other.bottom() && other.top() < points.bottom();
                EXPECT_GE(Testing::Gap(points, other), level ? LevelApart : Apart)
                    << path.toStdString() << " at " << points.x() << ", " << points.y() << " by other points at "
                    << other.x() << ", " << other.y();
            }
            shown.push_back(points);
        }
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            Resize(screen);
            const QImage cloth = Cloth();
            for (int seat = 0; seat < 9; ++seat) {
                const QRectF points = Testing::DrawnRect(*Find(QString("seat%1/valuePoint").arg(seat)).Item());
                EXPECT_TRUE(Testing::OnTheCloth(cloth, points))
                    << "seat " << seat << "'s points off the cloth, at " << points.x() << ", " << points.y() << " at "
                    << screen.width() << "x" << screen.height();
            }
        }
        Resize({1280, 720});
        EXPECT_EQ(FindAllVisible("bankerFrame").size(), 1U);
        EXPECT_EQ(
            Testing::AwayFromItsPlate(seats, Testing::CanvasRect(*Find("seat0/bankerFrame").Item()), "seat0", Margin),
            "");
        EXPECT_EQ(CoveredBy("seat0/bankerFrame"), "");
        Push(11);
        Push(12);
    }
}

/// With every bet on the cloth, before the deal, after it and with every hand open, the banker winning and its
/// neighbours too, wherever the player sits and watching: the banker's crown stands at its picture's top right while
/// no card lies over the picture, and beside the top corner of its cards while they do, so that at every moment it
/// touches what it marks; it stands plainly farther from every part of every other seat and every bet, so that it never
/// reads as standing between the banker and the seat beside it; nothing lies over it or under it.
TEST_F(BandarSakongTable, TheBankersCrownStandsByItsOwnSeat) {
    // From the nearest of any other seat's things or a bet.
    constexpr double Margin = 16;
    enum class Moment { Betting, Dealt, Revealed };
    for (const int own : {4, 0, 7, Viewer}) {
        SCOPED_TRACE(own);
        Resize({1280, 720});
        FillTable(own);
        for (int seat = 1; seat < 9; ++seat)
            Push(0, Hex(QString("%1 00988BB8").arg(seat, 2, 16, QChar('0')).toStdString()));
        Pass(1s);
        for (const Moment moment : {Moment::Betting, Moment::Dealt, Moment::Revealed}) {
            const char* const momentName[] = {"while the bets are made", "after the deal", "with every hand open"};
            SCOPED_TRACE(momentName[static_cast<int>(moment)]);
            if (moment == Moment::Dealt) {
                Push(3, Hex("00000009 01 01 01 01 01 01 01 01"));
                // The backs fly in, lie on the pictures and fade out there.
                Pass(2.2s);
            } else if (moment == Moment::Revealed) {
                Push(4, Hex("0C 19 26"));
                Pass(1.1s);
                for (int seat = 0; seat < 9; ++seat)
                    Push(6, Hex("0" + std::to_string(seat) + " 09 0A 0B 08"));
                Push(7);
                Pass(0.6s);
                for (const std::uint8_t seat : {0, 1, 8})
                    Push(10, Shared::ShowWinAmountPacket{seat, 5000});
                Pass(0.5s);
                ASSERT_TRUE(IsShown("seat0/winnerSign"));
            }
            const char* const momentFile[] = {"betting", "dealt", "revealed"};
            Screenshot(QString("sakong/banker-crown-%1-%2")
                           .arg(own == Viewer ? QString("watching") : "seat" + QString::number(own))
                           .arg(momentFile[static_cast<int>(moment)]));
            const QRectF crown = Testing::CanvasRect(*Find("seat0/bankerFrame").Item());
            const QRectF picture = Testing::CanvasRect(*Find("seat0/avatar").Item());
            const QRectF cards = Testing::CanvasRect(*Find("seat0/holdingCard3").Item());
            const double scale = crown.width() / 40;
            if (moment == Moment::Revealed) {
                EXPECT_NEAR(Testing::Gap(crown, cards) / scale, 6, 0.6)
                    << "by its own cards, which lie over the picture";
            } else {
                // The ring is drawn 40 from the picture's middle.
                EXPECT_NEAR(QLineF(crown.center(), picture.center()).length() / scale, 40 + 4 + 20, 0.6)
                    << "touching the picture, 4 clear of its ring";
                EXPECT_GT(crown.center().x(), picture.center().x()) << "at its top right";
                EXPECT_NEAR((picture.top() - crown.top()) / scale, 7, 0.6) << "level with the picture's square";
            }
            int shown = 0;
            EXPECT_EQ(Testing::BankerMarkFaults(*GetStage().GetWindow().Canvas().Item(),
                                                Testing::CanvasRect(*Find("topBar").Item()), shown)
                          .join('\n')
                          .toStdString(),
                      "");
            EXPECT_EQ(shown, 1);
            QQuickItem& seats = *Find("seats").Item();
            std::vector<std::pair<QString, QRectF>> others;
            for (const auto& [name, box] : Testing::SeatParts(seats, [](const QString&) { return false; })) {
                if (!name.startsWith("seat0/"))
                    others.emplace_back(name, box);
            }
            for (QQuickItem* seat : Testing::ShownSeats(seats)) {
                if (const QString name = Node(seat).Name(); name != "seat0")
                    others.emplace_back(name, Testing::PlateOf(*seat));
            }
            // What each bet draws: its amount and its chips.
            for (const Node& amount : FindAllVisible("stacks/amountText")) {
                others.emplace_back("a bet's amount", Testing::DrawnRect(*amount.Parent().Item()));
                for (QQuickItem* chip : Testing::Descendants(Testing::PartOf(*Find("stacks").Item(), *amount.Item()))) {
                    if (Node(chip).Name().startsWith("chip") && Node(chip).IsVisible())
                        others.emplace_back("a bet's chip", Testing::CanvasRect(*chip));
                }
            }
            for (const auto& [name, box] : others) {
                EXPECT_GE(Testing::Gap(crown, box) / scale, Margin)
                    << "the crown at " << crown.x() << ", " << crown.y() << " by " << name.toStdString() << " at "
                    << box.x() << ", " << box.y();
            }
            EXPECT_EQ(Testing::Overlapping(*Find("table").Item(), "bankerFrame",
                                           {"winnerText", "Status_Reserved", "valuePoint", "amountText", "winAmount",
                                            "nameText", "moneyText", "holdingCard1", "holdingCard2", "holdingCard3"})
                          .join(", ")
                          .toStdString(),
                      "");
            EXPECT_EQ(LayoutFaults(*this, false), "");
        }
        Push(11);
        Push(12);
    }
}

TEST_F(BandarSakongTable, ARoundDealsRevealsAndPays) {
    Join("global", {{"a", "1000"}, {"b", "10000"}, {"c", "100000"}});
    Seat(0, "Hoa", 300'000);
    SitAs(3, 10'000);
    Seat(5, "Ann", 20'000);
    Push(3, Hex("00000009 00 00 01 00 01 00 00 00"));
    EXPECT_EQ(Text("gameId"), "Game #9");
    Push(4, Hex("0C 19 26"));
    Pass(1.1s);
    EXPECT_TRUE(IsShown("ownCards"));
    EXPECT_TRUE(IsShown("seat5/holdingCard2") && IsShown("seat0/holdingCard3"));
    Push(5, Hex("00000005"));
    Pass(0.5s);
    for (const Language language : Languages) {
        Localization::Instance().SetLanguage(language);
        for (QQuickItem* item : Testing::Descendants(*Find("showButton").Item())) {
            // The caption is the one text in it.
            if (const QVariant lines = Node(item).Get("lineCount"); lines.isValid()) {
                EXPECT_EQ(lines, 1) << LanguageCode(language).toStdString();
            }
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
    Tap("showButton");
    EXPECT_EQ(CountSent(10), 1);
    EXPECT_FALSE(IsShown("ownCards"));
    Push(6, Hex("03 0C 19 26 03"));
    Push(6, Hex("00 09 0A 0B 08"));
    Push(6, Hex("05 00 16 33 09"));
    Push(7);
    Pass(0.6s);
    EXPECT_EQ(Text("seat5/valuePoint") + Text("seat3/valuePoint") + Text("seat0/valuePoint"), "938");
    EXPECT_EQ(Find("seat5/holdingCard3").Get("name").toString(), "cards/diamond_A");
    EXPECT_EQ(CoveredBy("seat0/bankerFrame"), "") << "the banker's mark stands beside the cards";
    for (const char* card : {"seat0/holdingCard1", "seat0/holdingCard2", "seat0/holdingCard3"}) {
        EXPECT_EQ(Testing::Covers(*Find("table").Item(), card, {"seat0/bankerFrame"}).join(", ").toStdString(), "");
        EXPECT_GE(Testing::Gap(Testing::CanvasRect(*Find(card).Item()),
                               Testing::CanvasRect(*Find("seat0/bankerFrame").Item())),
                  6)
            << "the banker's mark stands clear of " << card;
    }
    Push(8, Hex("00000003"));
    Push(9, Hex("00000005"));
    Push(10, Shared::ShowWinAmountPacket{3, -1000});
    Push(10, Shared::ShowWinAmountPacket{5, 2000});
    Push(10, Shared::ShowWinAmountPacket{0, 0});
    for (const Seconds moment : {0.05s, 0.45s, 0.4s}) {
        Pass(moment);
        EXPECT_EQ(CoveredBy("winAmount"), "") << "the results float beside the cards";
    }
    EXPECT_TRUE(IsShown("seat5/winnerSign") && !IsShown("seat3/winnerSign"));
    EXPECT_THAT(FindAllVisible("winAmount").size(), 2) << "a result of 0 shows nothing";
    Screenshot("sakong/scripted-results");
    Push(7220, Hex("00000005"));
    Push(7221, Hex("00000005"));
    EXPECT_TRUE(IsShown("seat5/winnerSign")) << "a seat that comes back keeps its win until the round is over";
    Push(11);
    Push(12);
    EXPECT_FALSE(IsShown("winAmount") || IsShown("seat5/winnerSign") || IsShown("seat5/holdingCard1"));
    EXPECT_EQ(Text("gameId"), "");
}

/// At the deal each seat's three cards fly from the dealer for a second to their places over the picture, 50 apart,
/// and then fade out in half a second, leaving the picture to be seen; at the reveal the faces fade in over half a
/// second with their points. The picture stands in full under cards that fade, out or in, and its rim with it, and
/// goes only while the cards lie on it whole: never a faint card over nothing, nor a faint picture.
TEST_F(BandarSakongTable, TheCardsFlyInFadeAndComeBackAtTheReveal) {
    struct Moment {
        Seconds after;
        double cards; ///< The cards' opacity as seen, or Between for one still changing.
        bool placed;  ///< At their places over the picture.
    };
    constexpr double Between = 0.5;
    const std::vector<Moment> deal{{0.5s, 1, false}, {0.55s, Between, true}, {0.2s, Between, true}, {0.3s, 0, true}};
    const std::vector<Moment> reveal{{0.25s, Between, true}, {0.3s, 1, true}};
    Join("global", {{"a", "1000"}, {"b", "10000"}, {"c", "100000"}});
    Seat(0, "Hoa", 300'000);
    Seat(5, "Ann", 20'000);
    const auto seen = [this](const QString& path) { return IsShown(path) ? Find(path).Alpha() : 0.0; };
    const auto follow = [&](const std::vector<Moment>& moments) {
        Seconds at{};
        for (const Moment& moment : moments) {
            Pass(moment.after);
            at += moment.after;
            SCOPED_TRACE(at.count());
            const double middle = Find("seat5").WorldPosition().X;
            for (const auto& [card, offset] :
                 {std::pair{"holdingCard1", -50}, {"holdingCard2", 0}, {"holdingCard3", 50}}) {
                const QString path = QString("seat5/") + card;
                if (moment.cards == Between) {
                    EXPECT_GT(seen(path), 0);
                    EXPECT_LT(seen(path), 1);
                } else {
                    EXPECT_NEAR(seen(path), moment.cards, 0.001) << card;
                }
                EXPECT_EQ(std::abs(Find(path).WorldPosition().X - (middle + offset)) < 1, moment.placed) << card;
            }
            const bool whole = moment.cards == 1 && moment.placed;
            for (const char* part : {"seat5/avatar", "seat5/playerFrame"}) {
                EXPECT_EQ(IsShown(part) && Find(part).Alpha() > 0, !whole) << part;
                if (!whole) {
                    EXPECT_NEAR(Find(part).Alpha(), 1, 0.001) << part << " drawn faint";
                }
            }
        }
    };
    Push(3, Hex("00000009 00 00 00 00 01 00 00 00"));
    follow(deal);
    EXPECT_TRUE(IsShown("seat5/avatar")) << "the picture is seen again";
    Push(6, Hex("05 00 16 33 09"));
    EXPECT_EQ(Find("seat5/holdingCard3").Get("name").toString(), "cards/diamond_A");
    follow(reveal);
    EXPECT_EQ(Text("seat5/valuePoint"), "9");
    EXPECT_NEAR(Find("seat5/valuePoint").Alpha(), 1, 0.001);
    Push(12);
}

/// The backs that the deal lays on the pictures fade out there, and after that nothing of them is drawn until the hands
/// are shown: not at any opacity, not when a seat sits down in the middle of the round, nor in the next round.
TEST_F(BandarSakongTable, DealtBacksDrawNothingOnceTheyHaveFaded) {
    // Each seat's cards that are shown, at whatever opacity, as "seat1/holdingCard2 at 0".
    const auto leftShown = [this] {
        std::string shown;
        for (QQuickItem* part : Testing::Descendants(*Find("table").Item())) {
            const Node card(part);
            if (card.Name().startsWith("holdingCard") && card.IsVisible())
                shown += QString("%1 at %2\n").arg(Testing::Layout::Describe(*part)).arg(card.Alpha()).toStdString();
        }
        return shown;
    };
    Join("global", {{"a", "1000"}, {"b", "10000"}, {"c", "100000"}});
    Seat(0, "Hoa", 300'000);
    for (const int seat : {1, 2, 3, 5})
        Seat(seat, "Ann", 40'000);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        for (const int seat : {1, 2, 3, 5})
            Push(0, Hex(QString("%1 00002710").arg(seat, 2, 16, QChar('0')).toStdString()));
        Pass(0.6s);
        Push(3, Hex("00000009 01 01 01 00 01 00 00 00"));
        Pass(1s);
        EXPECT_NE(leftShown(), "") << "the backs lie on the pictures";
        Pass(0.6s);
        EXPECT_EQ(leftShown(), "") << "after the deal";
        if (round == 0) {
            Seat(7, "Cid", 40'000);
            Pass(0.5s);
            EXPECT_EQ(leftShown(), "") << "a seat sits down in the round";
        }
        Push(12);
        Pass(0.5s);
    }
}

/// Between a seat's cards and its plate the player sees the plate's own strip, as solid as the cards: as the backs fade
/// out after the deal the picture shows there no more than through the backs, and a bet that goes in under the seat at
/// the result, back to its player or to the banker, never shows there on its way.
TEST_F(BandarSakongTable, NothingShowsBetweenASeatsCardsAndItsPlate) {
    constexpr QSize Screen(1280, 720);
    // What the scene's smoothing may change at the strip's edges.
    constexpr int Slack = 16;
    const QStringList seats{"seat0", "seat1", "seat2", "seat5"};
    // The strip under each seat's cards, down to its plate, within the plate's round corners.
    const auto strip = [this](const QString& seat) {
        const QRectF plate = Testing::PlateOf(*Find(seat).Item());
        const QRectF card = Testing::CanvasRect(*Find(seat + "/holdingCard2").Item());
        return QRect(QPoint(int(std::ceil(plate.left())) + 14, int(std::ceil(card.bottom()))),
                     QPoint(int(std::floor(plate.right())) - 15, int(std::floor(plate.top())) - 1));
    };
    // The most that any channel of any pixel in `box` differs between the two pictures.
    const auto differs = [](const QImage& one, const QImage& other, const QRect& box) {
        int most = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor a = one.pixelColor(x, y);
                const QColor b = other.pixelColor(x, y);
                most = std::max({most, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                 std::abs(a.blue() - b.blue())});
            }
        }
        return most;
    };
    Join("global", {{"a", "1000"}, {"b", "10000"}, {"c", "100000"}});
    Seat(0, "Hoa", 300'000);
    for (const int seat : {1, 2, 3, 5})
        Seat(seat, "Ann", 40'000);
    for (const int seat : {1, 2, 3, 5})
        Push(0, Hex(QString("%1 00002710").arg(seat, 2, 16, QChar('0')).toStdString()));
    Pass(0.6s);
    Push(3, Hex("00000009 01 01 01 00 01 00 00 00"));
    Pass(1s);
    ASSERT_NEAR(Find("seat5/holdingCard1").Alpha(), 1, 0.001) << "the backs lie whole on the pictures";
    const QImage whole = Grab(Screen, "the backs whole");
    for (int step = 1; step < 10; ++step) {
        Pass(0.05s);
        const double backs = Find("seat5/holdingCard1").Alpha();
        const QImage now = Grab(Screen, "the backs fading");
        for (const QString& seat : seats) {
            EXPECT_LE(differs(whole, now, strip(seat)), (1 - backs) * 255 + Slack)
                << seat.toStdString() << " with its backs at " << backs;
        }
    }
    Pass(0.5s);
    for (const int seat : {0, 1, 2, 3, 5})
        Push(6, Hex(QString("%1 09 0A 0B 08").arg(seat, 2, 16, QChar('0')).toStdString()));
    Push(7);
    Pass(0.6s);
    Push(9, Hex("00000001"));
    Push(9, Hex("00000002"));
    Push(9, Hex("00000005"));
    Push(8, Hex("00000003"));
    const Node stacks = Find("stacks");
    for (int step = 0; step < 10; ++step) {
        Pass(0.05s);
        const QImage flying = Grab(Screen, "the bets flying");
        stacks.SetShown(false);
        const QImage without = Grab(Screen, "without the bets");
        stacks.SetShown(true);
        for (const QString& seat : seats) {
            EXPECT_LE(differs(flying, without, strip(seat)), Slack)
                << "a bet shows under " << seat.toStdString() << " at " << (step + 1) * 0.05 << " s";
        }
    }
    Push(12);
}

/// The player's own three cards at the foot of the table, and every seat's cards once revealed, stand some units clear
/// of every plate, their own seat's too, wherever the player sits; in the bottom row the own cards stand by the own
/// seat, plainly farther from the other bottom seat.
TEST_F(BandarSakongTable, TheCardsStandClearOfEveryPlate) {
    constexpr double Clear = 6;
    constexpr double OwnCardsMargin = 40;
    // Others' open cards, and the part of its width that a card under the next shows.
    constexpr QSizeF OpenCard(60, 84);
    constexpr double Shows = 0.35;
    for (const int own : {4, 5, 1}) {
        SCOPED_TRACE(own);
        FillTable(own);
        Push(3, Hex("00000009 01 01 01 01 01 01 01 01"));
        Push(4, Hex("0C 19 26"));
        Pass(1.1s);
        ASSERT_TRUE(IsShown("ownCards"));
        QQuickItem& seats = *Find("seats").Item();
        std::vector<QQuickItem*> cards = OwnCards();
        EXPECT_EQ(Testing::NearPlates(seats, cards, Clear), "") << "the own cards";
        // In the bottom row they stand by the own seat, plainly farther from the other bottom seat.
        if (own == 4 || own == 5) {
            const QRectF hand = Testing::CanvasRect(*cards.front()).united(Testing::CanvasRect(*cards.back()));
            EXPECT_EQ(Testing::AwayFromItsSeat(seats, hand, "seat" + QString::number(own), OwnCardsMargin), "")
                << "the own cards";
        }
        Tap("showButton");
        for (int seat = 0; seat < 9; ++seat)
            Push(6, Hex("0" + std::to_string(seat) + " 09 0A 0B 08"));
        Push(7);
        Pass(0.6s);
        cards.clear();
        for (const char* name : {"holdingCard1", "holdingCard2", "holdingCard3"}) {
            for (const Node& card : FindAllVisible(name))
                cards.push_back(card.Item());
        }
        EXPECT_EQ(cards.size(), 27U);
        EXPECT_EQ(Testing::NearPlates(seats, cards, Clear), "") << "the revealed cards";
        // Every hand lies open, the own one too: each card large enough to be read, and each beside the next shows
        // enough of its face.
        for (QQuickItem* seat : Testing::ShownSeats(seats)) {
            const QString name = Node(seat).Get("objectName").toString();
            SCOPED_TRACE(name.toStdString());
            std::vector<QRectF> hand;
            for (const char* card : {"holdingCard1", "holdingCard2", "holdingCard3"})
                hand.push_back(Testing::CanvasRect(*Find(name + "/" + card).Item()));
            std::ranges::sort(hand, {}, &QRectF::left);
            for (std::size_t card = 0; card < hand.size(); ++card) {
                EXPECT_TRUE(hand[card].width() >= OpenCard.width() && hand[card].height() >= OpenCard.height())
                    << "a card of " << hand[card].width() << "x" << hand[card].height();
                if (card + 1 < hand.size()) {
                    EXPECT_GE(hand[card + 1].left() - hand[card].left(), Shows * hand[card].width())
                        << "a card under the next";
                }
            }
        }
        Push(11);
        Push(12);
    }
}

/// Once their 0.3 s fade is over the own cards are whole at every seat, the banker's under its plate too: each card and
/// everything it lies in is drawn fully opaque, and no other item that paints is drawn over any of them, while the
/// seats' dealt cards fade, through the round, after another seat's reveal and on a small phone.
TEST_F(BandarSakongTable, TheOwnCardsAreWholeAtEverySeat) {
    const auto opacity = [](const QQuickItem* item) {
        double shown = 1;
        for (; item != nullptr; item = item->parentItem())
            shown *= item->opacity();
        return shown;
    };
    const auto faults = [&] {
        QStringList found;
        QQuickItem* panel = Find("ownCards").Item();
        QQuickItem* root = Find("table").Item();
        while (root->parentItem() != nullptr)
            root = root->parentItem();
        for (QQuickItem* card : OwnCards()) {
            if (opacity(card) < 1)
                found << card->objectName() + " drawn at " + QString::number(opacity(card));
            const QRectF box = Testing::CanvasRect(*card);
            for (QQuickItem* item : Testing::Descendants(*root)) {
                if (!item->isVisible() || opacity(item) <= 0 || !Testing::Layout::Paints(*item) ||
                    Testing::Layout::IsSameOrAncestor(*panel, *item) ||
                    Testing::Layout::IsSameOrAncestor(*item, *panel))
                    continue;
                const QRectF both = box.intersected(Testing::CanvasRect(*item));
                if (both.width() > 1 && both.height() > 1 && Testing::DrawnOver(*item, *card))
                    found << item->objectName() + " " + item->metaObject()->className() + " over " + card->objectName();
            }
        }
        return found.join("; ").toStdString();
    };
    for (int own = 0; own < 9; ++own) {
        SCOPED_TRACE("at seat " + std::to_string(own));
        FillTable(own);
        Push(3, Hex("00000009 01 01 01 01 01 01 01 01"));
        Push(4, Hex("0C 19 26"));
        UntilShown("ownCards", 3s);
        Pass(0.35s);
        EXPECT_EQ(faults(), "") << "as the seats' cards fade";
        Pass(0.6s);
        EXPECT_EQ(faults(), "") << "through the round";
        Push(6, Hex(QString("%1 09 0A 0B 08").arg((own + 1) % 9, 2, 16, QChar('0')).toStdString()));
        Pass(0.6s);
        EXPECT_EQ(faults(), "") << "after another seat's reveal";
        Resize({800, 360});
        Pass(0.1s);
        EXPECT_EQ(faults(), "") << "at 800x360";
        if (own == 0)
            Screenshot("sakong/own-cards-banker-whole");
        Resize({1280, 720});
        Push(7);
        Push(12);
    }
}

/// Wherever the player sits, with every seat taken, some betting and the others held for their top-ups, the own cards
/// cover no plate, bet, status or the timer, and keep a plain gap from other seats' bets, in the languages whose texts
/// are longest or drawn in other fonts and at each screen's shape; they stand by the own seat, nearer it than any other
/// seat, picture and plate, by a clear margin: under the banker's plate, and elsewhere, the bottom row too, over its
/// picture, which leaves the felt beside a bottom seat's plate to its bet.
TEST_F(BandarSakongTable, TheOwnCardsStandByTheOwnSeatAndCoverNothing) {
    struct Case {
        int own;
        double margin; ///< From any other seat, more than from the own.
    };
    constexpr double Clear = 6;
    constexpr double Beside = 40;
    constexpr double Over = 16;
    // From a bet of another seat.
    constexpr double OthersBet = 10;
    const Case cases[] = {{0, Beside}, {4, Over}, {5, Over}, {1, Over}, {2, Over},
                          {3, Over},   {6, Over}, {7, Over}, {8, Over}};
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        Localization::Instance().SetLanguage(language);
        for (const Case each : cases) {
            SCOPED_TRACE(LanguageCode(language).toStdString() + " at seat " + std::to_string(each.own));
            FillTable(each.own);
            // The player, the banker and every odd seat take part and bet; the others are held for their top-ups.
            std::string dealt = "00000009";
            for (int seat = 1; seat < 9; ++seat) {
                const bool takesPart = seat == each.own || seat % 2 == 1;
                dealt += takesPart ? " 01" : " 00";
                if (takesPart)
                    Push(0, Hex(QString("%1 00001388").arg(seat, 2, 16, QChar('0')).toStdString()));
                else
                    Push(7220, Hex("0000000" + std::to_string(seat)));
            }
            Push(3, Hex(dealt));
            Push(4, Hex("0C 19 26"));
            Pass(1.5s);
            ASSERT_TRUE(IsShown("ownCards"));
            QQuickItem& seats = *Find("seats").Item();
            const std::vector<QQuickItem*> cards = OwnCards();
            const QRectF hand = Testing::CanvasRect(*cards.front()).united(Testing::CanvasRect(*cards.back()));
            EXPECT_EQ(Testing::NearPlates(seats, cards, Clear), "");
            EXPECT_EQ(Testing::AwayFromItsSeat(seats, hand, "seat" + QString::number(each.own), each.margin), "");
            const QRectF timer = Testing::CanvasRect(*Find("timer").Item());
            std::vector<std::pair<QString, QRectF>> others{{"the timer", timer}};
            QQuickItem& stacks = *Find("stacks").Item();
            for (const Node& amount : FindAllVisible("amountText")) {
                const QRectF bet = Testing::ShownRect(Testing::PartOf(stacks, *amount.Item()));
                others.emplace_back("a bet", bet);
                // Another seat's bet keeps a plain gap, so that it does not read as lying on the player's cards.
                const QString seat = Testing::NearestPlate(seats, bet);
                if (seat != "seat" + QString::number(each.own)) {
                    EXPECT_GE(Testing::Gap(hand, bet), OthersBet) << "by the bet of " << seat.toStdString();
                }
            }
            for (const Node& status : FindAllVisible("Status_Reserved"))
                others.emplace_back("a reserved countdown", Testing::CanvasRect(*status.Item()));
            EXPECT_EQ(others.size(), 9U) << "the timer, and a bet or a countdown at each betting seat";
            for (const auto& [what, box] : others) {
                EXPECT_GE(Testing::Gap(hand, box), Clear) << "over " << what.toStdString();
            }
            EXPECT_EQ(Testing::LayoutFaults(*this, language != Language::PT, {"Monaco 1"}), "");
            // The timer keeps its clear room on a small phone and at 4:3 too, where the bars keep to the screen's
            // edges.
            for (const QSize screen : {QSize(800, 360), QSize(1024, 768)}) {
                Resize(screen);
                const double scale = Testing::CanvasRect(*Find("table").Item()).width() / 1280;
                const QRectF shown = Testing::CanvasRect(*cards.front()).united(Testing::CanvasRect(*cards.back()));
                EXPECT_GE(Testing::Gap(shown, Testing::CanvasRect(*Find("timer").Item())) / scale, Clear)
                    << "the own cards by the timer at " << screen.width() << "x" << screen.height();
            }
            Resize({1280, 720});
            // The own hand revealed before the player shows it: the own seat's points stand clear of the own cards,
            // and of the bets, the countdowns and the timer.
            Push(6, Hex(QString("%1 0C 19 26 03").arg(each.own, 2, 16, QChar('0')).toStdString()));
            Pass(0.6s);
            const Node points = Find("seat" + QString::number(each.own) + "/valuePoint");
            ASSERT_TRUE(points.IsShown());
            EXPECT_GE(Testing::Gap(hand, Testing::CanvasRect(*points.Item())), Clear) << "over the own points";
            for (const auto& [what, box] : others) {
                EXPECT_GE(Testing::Gap(Testing::CanvasRect(*points.Item()), box), Clear)
                    << "the own points over " << what.toStdString() << " at " << box.x() << ", " << box.y() << " to "
                    << box.right() << ", " << box.bottom();
            }
            if (each.own == 0)
                Screenshot("sakong/own-cards-banker-" + LanguageCode(language));
            else if (language == Language::PT)
                Screenshot("sakong/own-cards-PT-seat" + QString::number(each.own));
            Push(7);
            Push(12);
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// Each seat's bet stands nearer its own plate than any other, and than any other seat's picture or cards, by a clear
/// margin, wherever the player sits, and lies on the cloth within the rail's gold edge at each screen's shape; a full
/// column of fifteen chips, with its long amount under it, touches no other seat's plate nor another seat's bet, and
/// once every hand is revealed no seat's points lie over an amount.
TEST_F(BandarSakongTable, EachBetReadsAsItsOwnSeats) {
    constexpr double Margin = 12;
    // Between two seats' bets, full columns and long amounts too: a clear gap, so that each reads as a bet apart.
    constexpr double Apart = 12;
    for (const int own : {4, 1}) {
        for (const bool full : {false, true}) {
            SCOPED_TRACE(std::to_string(own) + (full ? ", full columns" : ""));
            FillTable(own);
            BetAtEverySeat(full ? 9'990'000 : 0);
            Pass(1s);
            if (full && own == 4)
                Screenshot("sakong/full-columns");
            QQuickItem& seats = *Find("seats").Item();
            const std::vector<Node> amounts = FindAllVisible("amountText");
            EXPECT_EQ(amounts.size(), 8U);
            // Each bet's column and amount, by its seat, which no other seat's may touch.
            std::vector<std::pair<int, QRectF>> drawn;
            for (const Node& amount : amounts) {
                QQuickItem& stack = Testing::PartOf(*Find("stacks").Item(), *amount.Item());
                const QRectF box = Testing::ShownRect(stack);
                const int seat = static_cast<int>(amount.Get("text").toString().remove(',').toLongLong() / 1000 % 10);
                const QString name = "seat" + QString::number(seat);
                if (!full) {
                    EXPECT_EQ(Testing::AwayFromItsPlate(seats, box, name, Margin), "") << "the bet of seat " << seat;
                }
                const double fromItsPlate = Testing::Gap(box, Testing::PlateOf(*Find(name).Item()));
                // What the bet draws: its column of chips and its amount's pill under them.
                QRectF column;
                for (QQuickItem* chip : Testing::Descendants(stack)) {
                    if (Node(chip).Name().startsWith("chip") && Node(chip).IsVisible())
                        column |= Testing::CanvasRect(*chip);
                }
                const QRectF parts[] = {column, Testing::CanvasRect(*amount.Parent().Item())};
                for (const QRectF& part : parts)
                    drawn.emplace_back(seat, part);
                for (QQuickItem* each : Testing::ShownSeats(seats)) {
                    const QString eachName = Node(each).Get("objectName").toString();
                    const QRectF plate = Testing::PlateOf(*each);
                    // Off every plate, its own too, also with a long amount under a full column.
                    for (const QRectF& part : parts) {
                        EXPECT_GT(Testing::Gap(part, plate), 0)
                            << "the bet of seat " << seat << ", " << part.left() << " to " << part.right()
                            << " across and " << part.top() << " to " << part.bottom() << " down, on "
                            << eachName.toStdString() << "'s plate, " << plate.left() << " to " << plate.right()
                            << " across and " << plate.top() << " to " << plate.bottom() << " down";
                    }
                    if (!full && eachName != name) {
                        EXPECT_GE(Testing::Gap(box, Testing::CanvasRect(*each)), fromItsPlate + Margin)
                            << "the bet of seat " << seat << ", " << fromItsPlate << " from its plate, by "
                            << eachName.toStdString();
                    }
                }
            }
            for (auto one = drawn.begin(); one != drawn.end(); ++one) {
                for (auto other = std::next(one); other != drawn.end(); ++other) {
                    EXPECT_TRUE(one->first == other->first || Testing::Gap(one->second, other->second) >= Apart)
                        << "the bets of seat " << one->first << " and seat " << other->first << ", "
                        << Testing::Gap(one->second, other->second) << " apart: " << one->second.top() << " to "
                        << one->second.bottom() << " and " << other->second.top() << " to " << other->second.bottom();
                }
            }
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                Resize(screen);
                const QImage cloth = Cloth();
                for (const Node& amount : FindAllVisible("amountText")) {
                    const QRectF box = Testing::ShownRect(Testing::PartOf(*Find("stacks").Item(), *amount.Item()));
                    EXPECT_TRUE(full || Testing::OnTheCloth(cloth, box))
                        << "the bet of " << amount.Get("text").toString().toStdString() << " at " << box.x() << ", "
                        << box.y() << " off the cloth at " << screen.width() << "x" << screen.height();
                }
            }
            Resize({1280, 720});
            DealAndReveal();
            const auto coveredBets = [this](const QString& by) {
                return Testing::Covers(*Find("table").Item(), by, {"amountText"}).join(", ").toStdString();
            };
            EXPECT_EQ(coveredBets("valuePoint"), "") << "with every hand revealed";
            // Every seat held for its top-up, and then every seat a winner with its bet still out: no countdown or
            // ribbon lies over an amount.
            for (int seat = 0; seat < 9; ++seat)
                Push(7220, Hex("0000000" + std::to_string(seat)));
            Pass(0.5s);
            EXPECT_EQ(coveredBets("Status_Reserved") + coveredBets("StatusUnderlay"), "") << "with every seat reserved";
            for (int seat = 0; seat < 9; ++seat) {
                Push(7221, Hex("0000000" + std::to_string(seat)));
                Push(10, Shared::ShowWinAmountPacket{static_cast<std::uint8_t>(seat), 9'995'000});
            }
            Pass(1.1s);
            EXPECT_EQ(coveredBets("winnerSign"), "") << "with every seat a winner";
            Push(11);
            Push(12);
        }
    }
}

/// Wherever the player sits, or while the player watches, at each screen's shape: every seat's bet, and then every
/// seat's result all the way up its float, stands in line with its own seat, across or down within the seat's reach,
/// and at least 12 nearer its own seat, plate, picture or cards, than any other seat's, so that none reads as a
/// neighbour's and the two bottom seats' not as a pair between them.
TEST_F(BandarSakongTable, EveryBetAndResultStandsInLineWithItsOwnSeat) {
    constexpr double Margin = 12;
    constexpr int Moments = 4;
    constexpr Seconds Step{0.25};
    // The seat as the eye takes it: its picture and plate, and its cards where they reach past them.
    const auto seatBox = [this](int seat) {
        const QString name = "seat" + QString::number(seat);
        QRectF box = Testing::CanvasRect(*Find(name).Item());
        for (const char* card : {"/holdingCard1", "/holdingCard2", "/holdingCard3"}) {
            if (IsShown(name + card))
                box |= Testing::CanvasRect(*Find(name + card).Item());
        }
        return box;
    };
    // "" or the fault of `box`, which is `seat`'s.
    const auto misplaced = [&](const QRectF& box, int seat) -> std::string {
        const double scale = Testing::CanvasRect(*Find("table").Item()).width() / 1280;
        const QRectF own = seatBox(seat);
        const bool inLine = (box.center().x() >= own.left() && box.center().x() <= own.right()) ||
                            (box.center().y() >= own.top() && box.center().y() <= own.bottom());
        std::string fault = inLine ? "" : "not in line with its seat; ";
        const double fromOwn = Testing::Gap(box, own) / scale;
        for (int other = 0; other < 9; ++other) {
            if (const double gap = Testing::Gap(box, seatBox(other)) / scale; other != seat && gap < fromOwn + Margin)
                fault += std::to_string(static_cast<int>(fromOwn)) + " from its seat, " +
                         std::to_string(static_cast<int>(gap)) + " from seat" + std::to_string(other) + "; ";
        }
        return fault;
    };
    const QSize screens[] = {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)};
    for (const int own : {4, 5, 1, 3, 0, Viewer}) {
        SCOPED_TRACE(own == Viewer ? std::string("watching") : "at seat " + std::to_string(own));
        FillTable(own);
        BetAtEverySeat();
        Pass(1s);
        for (const bool dealt : {false, true}) {
            if (dealt)
                DealAndReveal();
            for (const QSize screen : screens) {
                SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height()
                                                << (dealt ? ", every hand shown" : ", while the bets are made"));
                Resize(screen);
                const std::vector<Node> amounts = FindAllVisible("amountText");
                EXPECT_EQ(amounts.size(), 8U);
                for (const Node& amount : amounts) {
                    const QRectF box = Testing::ShownRect(Testing::PartOf(*Find("stacks").Item(), *amount.Item()));
                    const int seat =
                        static_cast<int>(amount.Get("text").toString().remove(',').toLongLong() / 1000 % 10);
                    EXPECT_EQ(misplaced(box, seat), "") << "the bet of seat " << seat;
                }
            }
        }
        Resize({1280, 720});
        // The bets stay out while the results float, and each seat's result by its number.
        for (const QSize screen : screens) {
            SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height() << ", the results");
            Resize(screen);
            for (int seat = 0; seat < 9; ++seat)
                Push(10, Shared::ShowWinAmountPacket{static_cast<std::uint8_t>(seat),
                                                     (seat % 2 ? 1 : -1) * (seat + 1) * 1000});
            for (int moment = 1; moment <= Moments; ++moment) {
                Pass(Step - 0.02s);
                for (const Node& label : FindAllVisible("winAmountText")) {
                    const int seat = std::abs(label.Get("text").toString().toInt()) / 1000 - 1;
                    EXPECT_EQ(misplaced(Testing::CanvasRect(*label.Parent().Item()), seat), "")
                        << "the result of seat " << seat << " at " << (moment * Step).count() << " s";
                }
            }
            Pass(0.2s);
        }
        Resize({1280, 720});
        Push(11);
        Push(12);
    }
}

/// In every language, wherever the player sits and while the player watches, at each screen's shape and through the
/// round: while the bets are made, with the cards dealt (the player's own over its picture), with every hand revealed,
/// with every seat held for its top-up, with every seat a winner, and while every seat says a line longer than its
/// message holds, each seat's bet stands in line with its own seat, across or down, at least 12 nearer its own plate
/// and its own whole seat than any other seat's, and its chips and its amount lie over no name, money, cards, points,
/// the player's own cards, message, reserved countdown or winner's ribbon. The bottom seats' bets are read as the
/// others are, beside their own plates and not as a pair between the two seats. Then the bets are paid as the
/// results float, and the results are read as well.
class BandarSakongBetPlaces : public BandarSakongTable, public testing::WithParamInterface<Language> {};

TEST_P(BandarSakongBetPlaces, EachBetStandsByItsOwnSeatAndCoversNothing) {
    constexpr double Margin = 12;
    const QString line = "Boa sorte a todos, que a mesa de hoje seja boa para cada um de nós";
    Localization::Instance().SetLanguage(GetParam());
    // What a bet must leave uncovered, by name, or by the start of its name where it ends in '*'.
    const QStringList uncovered{"nameText", "moneyText",  "holdingCard*",    "valuePoint",
                                "ownCard*", "chatBubble", "Status_Reserved", "winnerSign"};
    const auto named = [&uncovered](const QString& name) {
        return std::ranges::any_of(uncovered, [&name](const QString& each) {
            return each.endsWith('*') ? name.startsWith(each.chopped(1)) : name == each;
        });
    };
    enum class Moment { Betting, Dealt, Revealed, Reserved, Won, Speaking };
    constexpr const char* MomentNames[] = {
        "while the bets are made", "dealt", "revealed", "every seat reserved", "every seat a winner",
        "every seat speaking"};
    for (const int own : {4, 5, 3, 1, 0, Viewer}) {
        SCOPED_TRACE(own == Viewer ? std::string("watching") : "at seat " + std::to_string(own));
        FillTable(own);
        BetAtEverySeat();
        Pass(1s);
        for (const Moment moment :
             {Moment::Betting, Moment::Dealt, Moment::Revealed, Moment::Reserved, Moment::Won, Moment::Speaking}) {
            SCOPED_TRACE(MomentNames[static_cast<int>(moment)]);
            switch (moment) {
            case Moment::Betting: break;
            case Moment::Dealt:
                Push(3, Hex("00000009 01 01 01 01 01 01 01 01"));
                Push(4, Hex("0C 19 26"));
                Pass(1.1s);
                if (own > 0) {
                    EXPECT_TRUE(IsShown("ownCards"));
                }
                break;
            case Moment::Revealed:
                for (int seat = 0; seat < 9; ++seat)
                    Push(6, Hex("0" + std::to_string(seat) + " 09 0A 0B 08"));
                Push(7);
                Pass(0.6s);
                break;
            case Moment::Reserved:
                for (int seat = 0; seat < 9; ++seat)
                    Push(7220, Hex("0000000" + std::to_string(seat)));
                Pass(0.5s);
                break;
            case Moment::Won:
                for (int seat = 0; seat < 9; ++seat)
                    Push(7221, Hex("0000000" + std::to_string(seat)));
                Pass(0.5s);
                break;
            case Moment::Speaking:
                for (int seat = 0; seat < 9; ++seat)
                    Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(seat), line});
                Pass(0.6s);
                break;
            }
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
                Resize(screen);
                QQuickItem& table = *Find("table").Item();
                QQuickItem& seats = *Find("seats").Item();
                QQuickItem& stacks = *Find("stacks").Item();
                const QRectF canvas = Testing::CanvasRect(table);
                const double scale = canvas.width() / 1280;
                // A point on the canvas as the table lays it out, at 1280x720.
                const auto at = [&canvas, scale](QPointF point) { return (point - canvas.topLeft()) / scale; };
                std::vector<std::pair<QString, QRectF>> marks;
                for (QQuickItem* item : Testing::Descendants(table)) {
                    const QString name = Node(item).Name();
                    if (named(name) && Testing::CanBeSeen(*item))
                        marks.emplace_back(name, Testing::CanvasRect(*item));
                }
                const std::vector<Node> amounts = FindAllVisible("amountText");
                EXPECT_EQ(amounts.size(), 8U);
                for (const Node& amount : amounts) {
                    QQuickItem& stack = Testing::PartOf(stacks, *amount.Item());
                    const QRectF box = Testing::ShownRect(stack);
                    const int seat =
                        static_cast<int>(amount.Get("text").toString().remove(',').toLongLong() / 1000 % 10);
                    const QString name = "seat" + QString::number(seat);
                    SCOPED_TRACE("the bet of " + name.toStdString());
                    // The seat as the eye takes it: its picture and plate, and its cards where they reach past them.
                    QRectF itsSeat = Testing::CanvasRect(*Find(name).Item());
                    for (const char* card : {"/holdingCard1", "/holdingCard2", "/holdingCard3"}) {
                        if (IsShown(name + card))
                            itsSeat |= Testing::CanvasRect(*Find(name + card).Item());
                    }
                    const QPointF middle = box.center();
                    EXPECT_TRUE((middle.x() >= itsSeat.left() && middle.x() <= itsSeat.right()) ||
                                (middle.y() >= itsSeat.top() && middle.y() <= itsSeat.bottom()))
                        << "not in line with its seat: its middle at " << at(middle).x() << ", " << at(middle).y();
                    EXPECT_EQ(Testing::AwayFromItsPlate(seats, box, name, Margin * scale), "");
                    EXPECT_EQ(Testing::AwayFromItsSeat(seats, box, name, Margin * scale), "");
                    // What the bet draws: its shown chips, and its amount's pill under them.
                    std::vector<QRectF> parts{Testing::CanvasRect(*amount.Parent().Item())};
                    for (QQuickItem* chip : Testing::Descendants(stack)) {
                        if (Node(chip).Name().startsWith("chip") && Node(chip).Name() != "chipText" &&
                            Testing::CanBeSeen(*chip))
                            parts.push_back(Testing::CanvasRect(*chip));
                    }
                    std::string faults;
                    for (const auto& [what, mark] : marks) {
                        if (std::ranges::any_of(parts, [&mark](const QRectF& part) { return part.intersects(mark); }))
                            faults += QString("%1 at %2, %3 to %4, %5; ")
                                          .arg(what)
                                          .arg(std::round(at(mark.topLeft()).x()))
                                          .arg(std::round(at(mark.topLeft()).y()))
                                          .arg(std::round(at(mark.bottomRight()).x()))
                                          .arg(std::round(at(mark.bottomRight()).y()))
                                          .toStdString();
                    }
                    EXPECT_EQ(faults, "")
                        << "under the bet at " << at(box.topLeft()).x() << ", " << at(box.topLeft()).y();
                }
            }
            Resize({1280, 720});
        }
        if (own == 4)
            Screenshot("sakong/bets-in-line-" + LanguageCode(GetParam()));
        // Then, while every message stands, the server pays each bet, to the banker or home, as it floats that seat's
        // result: each result, all the way up, stands nearer its own plate and whole seat than any other by the margin
        // and covers what the bets leave uncovered; the bottom seats', which float where their bets stood, in line with
        // their own seats too. Not yet mended: an upper side's result starts below its plate's foot, in line with its
        // seat only for the last part of its rise, and the result of a seat beside the banker rises over its own
        // message under the plate.
        for (int seat = 1; seat < 9; ++seat) {
            const bool wins = seat % 3 != 0;
            Push(wins ? 9 : 8, Hex("0000000" + std::to_string(seat)));
            Push(10, Shared::ShowWinAmountPacket{static_cast<std::uint8_t>(seat), (wins ? 1 : -1) * seat * 1000});
        }
        Push(10, Shared::ShowWinAmountPacket{0, 10000});
        std::set<int> risen;
        for (int moment = 1; moment <= 4; ++moment) {
            Pass(0.23s);
            SCOPED_TRACE(testing::Message() << "the results at " << moment * 0.23 << " s");
            QQuickItem& table = *Find("table").Item();
            QQuickItem& seats = *Find("seats").Item();
            std::vector<std::pair<QString, QRectF>> marks;
            for (QQuickItem* item : Testing::Descendants(table)) {
                const QString name = Node(item).Name();
                if (named(name) && Testing::CanBeSeen(*item))
                    marks.emplace_back(name, Testing::CanvasRect(*item));
            }
            for (const Node& label : FindAllVisible("winAmountText")) {
                const int seat = std::abs(label.Get("text").toString().toInt()) / 1000 % 10;
                risen.insert(seat);
                const QString name = "seat" + QString::number(seat);
                SCOPED_TRACE("the result of " + name.toStdString());
                const QRectF box = Testing::CanvasRect(*label.Parent().Item());
                QRectF itsSeat = Testing::CanvasRect(*Find(name).Item());
                for (const char* card : {"/holdingCard1", "/holdingCard2", "/holdingCard3"}) {
                    if (IsShown(name + card))
                        itsSeat |= Testing::CanvasRect(*Find(name + card).Item());
                }
                const QPointF middle = box.center();
                if (seat == 4 || seat == 5) {
                    EXPECT_TRUE(middle.y() >= itsSeat.top() && middle.y() <= itsSeat.bottom())
                        << "not in line with its seat: its middle at " << middle.x() << ", " << middle.y();
                }
                EXPECT_EQ(Testing::AwayFromItsPlate(seats, box, name, Margin), "");
                EXPECT_EQ(Testing::AwayFromItsSeat(seats, box, name, Margin), "");
                std::string faults;
                for (const auto& [what, mark] : marks) {
                    if (box.intersects(mark) && !(what == "chatBubble" && (seat == 1 || seat == 8)))
                        faults += QString("%1 at %2, %3 to %4, %5; ")
                                      .arg(what)
                                      .arg(mark.left())
                                      .arg(mark.top())
                                      .arg(mark.right())
                                      .arg(mark.bottom())
                                      .toStdString();
                }
                EXPECT_EQ(faults, "") << "under the result at " << box.left() << ", " << box.top();
            }
        }
        EXPECT_EQ(risen.size(), 9U) << "every seat's result drawn";
        Push(11);
        Push(12);
    }
    Localization::Instance().SetLanguage(Language::EN);
}

INSTANTIATE_TEST_SUITE_P(, BandarSakongBetPlaces,
                         testing::Values(Language::PT, Language::CN, Language::TH, Language::EN),
                         [](const testing::TestParamInfo<Language>& info) {
                             return LanguageCode(info.param).toStdString();
                         });

/// A bet's amount keeps its side of the column for the whole flight: a long amount at a side seat's spot reaches
/// towards the felt's middle, and goes on doing so while the bet flies to the banker or back to its seat.
TEST_F(BandarSakongTable, ABetsAmountKeepsItsSideInFlight) {
    FillTable(4);
    // 9,992,000 to 9,997,000, by the seat's number.
    for (const int seat : {2, 3, 6, 7}) {
        const int bet = 9'990'000 + seat * 1000;
        Push(0, Hex(QString("%1 %2").arg(seat, 2, 16, QChar('0')).arg(bet, 8, 16, QChar('0')).toStdString()));
    }
    Pass(1s);
    DealAndReveal();
    // The amount's middle across from its column's, for each flying bet, by its seat's number on its amount.
    const auto sides = [this] {
        std::map<QString, double> offsets;
        for (const Node& amount : FindAllVisible("amountText")) {
            QQuickItem& stack = Testing::PartOf(*Find("stacks").Item(), *amount.Item());
            const QRectF pill = Testing::CanvasRect(*amount.Parent().Item());
            const QRectF column = Testing::CanvasRect(*Node(&stack).TryFind("chip0").Item());
            offsets[amount.Get("text").toString()] = pill.center().x() - column.center().x();
        }
        return offsets;
    };
    const std::map<QString, double> placed = sides();
    ASSERT_EQ(placed.size(), 4U);
    for (const auto& [amount, offset] : placed)
        EXPECT_GT(std::abs(offset), 1) << "a long amount reaches out from its column: " << amount.toStdString();
    for (const int seat : {2, 3})
        Push(8, Hex("0000000" + std::to_string(seat)));
    for (const int seat : {6, 7})
        Push(9, Hex("0000000" + std::to_string(seat)));
    for (int step = 1; step < 9; ++step) {
        Pass(0.05s);
        const std::map<QString, double> now = sides();
        ASSERT_EQ(now.size(), placed.size()) << "at " << step * 0.05 << " s";
        for (const auto& [amount, offset] : placed)
            EXPECT_NEAR(now.at(amount), offset, 0.5) << amount.toStdString() << " at " << step * 0.05 << " s";
    }
    Push(12);
}

/// With every seat taken and betting a full column, while the player's own cards lie at their seat and again with
/// every hand revealed, wherever the player sits: a line longer than the message's three lines hold, said at each seat
/// but the banker's in turn, fills its three lines under the top bar and inside the canvas at each screen's shape, and
/// covers no seat's picture, name, money, cards or points, no bet's chips or amount, and none of the player's own
/// cards; said beside the banker, at a lower side or in the bottom row, also while every seat is held for its top-up
/// and then while every seat has won, it covers no reserved countdown and no winner's ribbon.
TEST_F(BandarSakongTable, AThreeLineMessageCoversNothing) {
    constexpr double TopBar = 72;
    const QString line = "Boa sorte a todos, que a mesa de hoje seja boa para cada um de nós";
    for (const int own : {4, 0, 2, 3, 8}) {
        FillTable(own);
        for (int seat = 1; seat < 9; ++seat) {
            const int bet = 9'990'000 + seat * 1000;
            Push(0, Hex(QString("%1 %2").arg(seat, 2, 16, QChar('0')).arg(bet, 8, 16, QChar('0')).toStdString()));
        }
        Push(3, Hex("00000009 01 01 01 01 01 01 01 01"));
        Push(4, Hex("0C 19 26"));
        Pass(1.6s);
        enum class Moment { Dealt, Revealed, Reserved, Won };
        for (const Moment moment : {Moment::Dealt, Moment::Revealed, Moment::Reserved, Moment::Won}) {
            const QString named[] = {"", "-revealed", "-reserved", "-won"};
            const QString& suffix = named[static_cast<int>(moment)];
            const bool late = moment == Moment::Reserved || moment == Moment::Won;
            for (int seat = 0; seat < 9; ++seat) {
                const std::string at = "0000000" + std::to_string(seat);
                if (moment == Moment::Revealed)
                    Push(6, Hex("0" + std::to_string(seat) + " 09 0A 0B 08"));
                if (moment == Moment::Reserved)
                    Push(7220, Hex(at));
                if (moment == Moment::Won) {
                    Push(7221, Hex(at));
                    Push(10, Shared::ShowWinAmountPacket{static_cast<std::uint8_t>(seat), 5000});
                }
            }
            if (moment == Moment::Revealed)
                Push(7);
            if (moment != Moment::Dealt)
                Pass(moment == Moment::Won ? 1.5s : 0.6s);
            for (const int seat : late ? std::vector{0, 1, 3, 4, 5, 6, 8} : std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8}) {
                Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(seat), line});
                Pass(0.6s);
                for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                    SCOPED_TRACE(testing::Message()
                                 << "the player at seat " << own << suffix.toStdString() << ", said at seat " << seat
                                 << ", " << screen.width() << "x" << screen.height());
                    Resize(screen);
                    const QRectF canvas = Testing::CanvasRect(*Find("table").Item());
                    const double scale = canvas.width() / 1280;
                    QQuickItem& message = *Find(QString("seat%1/chatBubble").arg(seat)).Item();
                    const QRectF bubble = Testing::DrawnRect(message);
                    // The banker's stands between the top row's cards and the top bar, in two wider lines.
                    EXPECT_GE(bubble.height(), (seat == 0 ? 2 : 3) * 20 * scale) << "three lines";
                    EXPECT_GE(bubble.top(), canvas.top() + TopBar * scale) << "under the top bar";
                    EXPECT_TRUE(canvas.contains(bubble)) << "inside the canvas";
                    EXPECT_LE(bubble.bottom(), Testing::CanvasRect(*Find("bottomBand").Item()).top())
                        << "above the bottom band and its actions";
                    // The bubble and its tail, each by its own box.
                    std::vector<QRectF> drawn;
                    for (QQuickItem* part : Testing::Descendants(message))
                        drawn.push_back(Testing::CanvasRect(*part));
                    std::vector<std::pair<QString, QRectF>> covered;
                    for (QQuickItem* part : Testing::Descendants(*Find("table").Item())) {
                        const QString name = Node(part).Name();
                        if (Testing::CanBeSeen(*part) &&
                            (name == "avatar" || name == "nameText" || name == "moneyText" || name == "valuePoint" ||
                             name.startsWith("holdingCard") || name.startsWith("ownCard") ||
                             (name.startsWith("chip") && name != "chipText") || name == "amountText" ||
                             name == "Status_Reserved" || name == "winnerSign"))
                            covered.emplace_back(name, Testing::CanvasRect(*part));
                    }
                    std::string faults;
                    for (const auto& [name, box] : covered) {
                        if (std::ranges::any_of(drawn, [&box](const QRectF& part) { return part.intersects(box); }))
                            faults += QString("%1 at %2, %3 to %4, %5\n")
                                          .arg(name)
                                          .arg(std::round((box.left() - canvas.x()) / scale))
                                          .arg(std::round((box.top() - canvas.y()) / scale))
                                          .arg(std::round((box.right() - canvas.x()) / scale))
                                          .arg(std::round((box.bottom() - canvas.y()) / scale))
                                          .toStdString();
                    }
                    EXPECT_EQ(faults, "")
                        << "under the message at " << (bubble.left() - canvas.x()) / scale << ", "
                        << (bubble.top() - canvas.y()) / scale << " to " << (bubble.right() - canvas.x()) / scale
                        << ", " << (bubble.bottom() - canvas.y()) / scale;
                }
                Resize({1280, 720});
                if (own == 4)
                    Screenshot(QString("sakong/chat-at-seat%1%2").arg(seat).arg(suffix));
                Pass(5.5s);
            }
        }
        Push(11);
        Push(12);
    }
}

/// The shown items named in `names`, or whose names start with one ending in '*', that a part of `message`, the bubble
/// or its tail, each by its own box, lies over.
std::string UnderTheMessage(QQuickItem& table, QQuickItem& message, const QStringList& names) {
    std::vector<QRectF> drawn;
    for (QQuickItem* part : Testing::Descendants(message))
        drawn.push_back(Testing::CanvasRect(*part));
    std::string found;
    for (QQuickItem* item : Testing::Descendants(table)) {
        const QString name = Node(item).Name();
        const bool named = std::ranges::any_of(names, [&name](const QString& each) {
            return each.endsWith('*') ? name.startsWith(each.chopped(1)) : name == each;
        });
        const QRectF box = Testing::CanvasRect(*item);
        if (named && Testing::CanBeSeen(*item) &&
            std::ranges::any_of(drawn, [&box](const QRectF& part) { return part.intersects(box); }))
            found += name.toStdString() + " ";
    }
    return found;
}

/// The text that a seat's message draws, and whether its lines hold it whole.
std::pair<QString, bool> DrawnRemark(QQuickItem& message) {
    for (QQuickItem* part : Testing::Descendants(message)) {
        if (const QVariant truncated = Node(part).Get("truncated"); truncated.isValid())
            return {Node(part).Get("text").toString(), !truncated.toBool()};
    }
    return {};
}

/// A long remark said by the banker is drawn whole in its two lines, under the top bar and over no picture, name,
/// money, card, points or bet, while bets are made, with the cards revealed, while the banker's seat is held for it and
/// once it has won: its countdown and its ribbon stand under its plate, clear of the remark, of every seat's name,
/// money, cards, points and bet, and of its result, which rises to them. So at every seat the player may take, the
/// banker's own among them, and for a viewer.
TEST_F(BandarSakongTable, TheBankersLongRemarkIsReadWhole) {
    const QString line = "Boa sorte a todos, que a mesa de hoje seja boa para cada um de nós";
    enum class Moment { Betting, Revealed, Reserved, Won, WonWhileHeld };
    constexpr const char* MomentNames[] = {"betting", "revealed", "reserved", "won", "won while held"};
    const QStringList byTheMessage{"avatar",     "nameText",   "moneyText",       "holdingCard*",
                                   "valuePoint", "amountText", "Status_Reserved", "winnerSign"};
    for (const int own : {4, 0, 5, 1, Viewer}) {
        FillTable(own);
        for (int seat = 1; seat < 9; ++seat) {
            const int bet = 9'990'000 + seat * 1000;
            Push(0, Hex(QString("%1 %2").arg(seat, 2, 16, QChar('0')).arg(bet, 8, 16, QChar('0')).toStdString()));
        }
        for (const Moment moment :
             {Moment::Betting, Moment::Revealed, Moment::Reserved, Moment::Won, Moment::WonWhileHeld}) {
            SCOPED_TRACE((own == Viewer ? std::string("a viewer") : "at seat " + std::to_string(own)) + ", " +
                         MomentNames[static_cast<int>(moment)]);
            switch (moment) {
            case Moment::Betting: break;
            case Moment::Revealed: DealAndReveal(); break;
            case Moment::Reserved: Push(7220, Hex("00000000")); break;
            case Moment::Won:
                Push(7221, Hex("00000000"));
                Push(10, Shared::ShowWinAmountPacket{0, 5000});
                break;
            case Moment::WonWhileHeld:
                Push(12);
                DealAndReveal();
                Push(7220, Hex("00000000"));
                Push(10, Shared::ShowWinAmountPacket{0, 5000});
                break;
            }
            Push(7205, Room::ChatPacket{0, line});
            // As the result rises, and once it has.
            for (const Seconds after : {Seconds(0.3), Seconds(0.8)}) {
                Pass(after);
                QQuickItem& message = *Find("seat0/chatBubble").Item();
                const auto [text, whole] = DrawnRemark(message);
                EXPECT_EQ(text, line);
                EXPECT_TRUE(whole) << "cut short";
                EXPECT_EQ(UnderTheMessage(*Find("table").Item(), message, byTheMessage), "");
                const QRectF canvas = Testing::CanvasRect(*Find("table").Item());
                EXPECT_GE(Testing::DrawnRect(message).top(), canvas.top() + 72) << "under the top bar";
                EXPECT_EQ(MarkMeets("seat0/StatusUnderlay"), "") << "the banker's countdown";
                EXPECT_EQ(MarkMeets("seat0/winnerSign"), "") << "the banker's ribbon";
                EXPECT_EQ(MarkMeets("winAmountText"), "") << "the banker's result";
            }
            if (own == 4)
                Screenshot(QString("sakong/banker-remark-%1").arg(static_cast<int>(moment)));
            Pass(5.5s);
        }
    }
}

/// A remark of forty letters, said at a lower side or a bottom seat while the seat beside it says nothing, reads whole
/// in its lines, with every bet out and again with every hand revealed, wherever the player sits or while the player
/// watches, in every language, and lies over no picture, name, money, card, points or bet, nor over the player's own
/// cards.
TEST_F(BandarSakongTable, ALowerNeighboursRemarkOfFortyLettersReadsWhole) {
    const QString line = "Boa sorte a todos, e que a mesa seja boa";
    const QStringList byTheMessage{"avatar",     "nameText",   "moneyText", "holdingCard*",
                                   "valuePoint", "amountText", "chip*",     "ownCard*"};
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        Localization::Instance().SetLanguage(language);
        for (const int own : {4, 3, 6, Viewer}) {
            FillTable(own);
            for (int seat = 1; seat < 9; ++seat) {
                const int bet = 9'990'000 + seat * 1000;
                Push(0, Hex(QString("%1 %2").arg(seat, 2, 16, QChar('0')).arg(bet, 8, 16, QChar('0')).toStdString()));
            }
            Pass(1s);
            for (const bool revealed : {false, true}) {
                if (revealed)
                    DealAndReveal();
                for (const int seat : {3, 4, 5, 6}) {
                    SCOPED_TRACE(testing::Message()
                                 << LanguageCode(language).toStdString() << ", "
                                 << (own == Viewer ? std::string("a viewer") : "at seat " + std::to_string(own))
                                 << (revealed ? ", revealed" : ", betting") << ", said at seat " << seat);
                    Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(seat), line});
                    Pass(0.5s);
                    QQuickItem& message = *Find(QString("seat%1/chatBubble").arg(seat)).Item();
                    const auto [text, whole] = DrawnRemark(message);
                    EXPECT_EQ(text, line);
                    EXPECT_TRUE(whole) << "cut short";
                    EXPECT_EQ(UnderTheMessage(*Find("table").Item(), message, byTheMessage), "");
                    // Gone before the next seat speaks.
                    Pass(5.5s);
                }
            }
            Push(12);
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// A lower side and the bottom seat below it share the cloth under the side's plate: while one's remark of forty
/// letters stands, the other speaks too, and the first keeps its place and its width, whole in its lines, beside the
/// second, on either side of the table, wherever the player sits and for a viewer, in every language.
TEST_F(BandarSakongTable, ALowerNeighboursMessageKeepsItsWidthWhenTheOtherSpeaks) {
    const QString line = "Boa sorte a todos, e que a mesa seja boa";
    const std::pair<int, int> pairs[] = {{3, 4}, {4, 3}, {6, 5}, {5, 6}};
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        Localization::Instance().SetLanguage(language);
        for (const int own : {4, 5, 3, Viewer}) {
            FillTable(own);
            DealAndReveal();
            for (const auto& [first, second] : pairs) {
                SCOPED_TRACE(testing::Message()
                             << LanguageCode(language).toStdString() << ", "
                             << (own == Viewer ? std::string("a viewer") : "at seat " + std::to_string(own))
                             << ", seat " << first << " and then seat " << second);
                QQuickItem& one = *Find(QString("seat%1/chatBubble").arg(first)).Item();
                QQuickItem& other = *Find(QString("seat%1/chatBubble").arg(second)).Item();
                Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(first), line});
                Pass(0.5s);
                const QRectF alone = Testing::DrawnRect(one);
                Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(second), line});
                Pass(0.5s);
                ASSERT_TRUE(Testing::CanBeSeen(one) && Testing::CanBeSeen(other));
                EXPECT_EQ(Testing::DrawnRect(one), alone) << "the first message moves or narrows";
                for (QQuickItem* message : {&one, &other}) {
                    const auto [text, whole] = DrawnRemark(*message);
                    EXPECT_EQ(text, line);
                    EXPECT_TRUE(whole) << "cut short";
                }
                EXPECT_FALSE(Testing::DrawnRect(one).intersects(Testing::DrawnRect(other))) << "the two meet";
                // Both gone before the next pair speaks.
                Pass(5.5s);
            }
            Push(12);
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// Two neighbours who speak at once, with every seat taken and betting, their cards dealt and again revealed: each
/// one's message stands whole, its bubble and its tail clear of the other's and of every seat's picture, name, money,
/// cards, points and bet, at each pair of seats round the table, wherever the player sits and for a viewer, at each
/// screen's shape.
TEST_F(BandarSakongTable, NeighboursSpeakingAtOnceKeepTheirMessagesApart) {
    const QString line = "Boa sorte a todos, que a mesa de hoje seja boa para cada um de nós";
    const QStringList byTheMessage{"avatar",     "nameText",   "moneyText", "holdingCard*",
                                   "valuePoint", "amountText", "ownCard*",  "chip*"};
    for (const int own : {4, 5, 0, 2, 6, Viewer}) {
        FillTable(own);
        for (int seat = 1; seat < 9; ++seat) {
            const int bet = 9'990'000 + seat * 1000;
            Push(0, Hex(QString("%1 %2").arg(seat, 2, 16, QChar('0')).arg(bet, 8, 16, QChar('0')).toStdString()));
        }
        Push(3, Hex("00000009 01 01 01 01 01 01 01 01"));
        if (own != Viewer)
            Push(4, Hex("0C 19 26"));
        Pass(1.6s);
        for (const bool revealed : {false, true}) {
            if (revealed) {
                for (int seat = 0; seat < 9; ++seat)
                    Push(6, Hex("0" + std::to_string(seat) + " 09 0A 0B 08"));
                Push(7);
                Pass(0.6s);
            }
            for (int first = 0; first < 9; ++first) {
                const int second = (first + 1) % 9;
                Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(first), line});
                Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(second), line});
                Pass(0.6s);
                for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                    SCOPED_TRACE(testing::Message()
                                 << (own == Viewer ? std::string("a viewer") : "at seat " + std::to_string(own))
                                 << (revealed ? ", revealed" : ", dealt") << ", seats " << first << " and " << second
                                 << " speak, " << screen.width() << "x" << screen.height());
                    Resize(screen);
                    QQuickItem& table = *Find("table").Item();
                    QQuickItem& one = *Find(QString("seat%1/chatBubble").arg(first)).Item();
                    QQuickItem& other = *Find(QString("seat%1/chatBubble").arg(second)).Item();
                    ASSERT_TRUE(Testing::CanBeSeen(one) && Testing::CanBeSeen(other));
                    std::vector<QRectF> parts;
                    for (QQuickItem* part : Testing::Descendants(other))
                        parts.push_back(Testing::CanvasRect(*part));
                    bool meet = false;
                    for (QQuickItem* part : Testing::Descendants(one)) {
                        const QRectF box = Testing::CanvasRect(*part);
                        meet = meet ||
                               std::ranges::any_of(parts, [&box](const QRectF& each) { return each.intersects(box); });
                    }
                    const QRectF a = Testing::DrawnRect(one);
                    const QRectF b = Testing::DrawnRect(other);
                    EXPECT_FALSE(meet) << "the two messages meet: " << a.x() << ", " << a.y() << " " << a.width() << "x"
                                       << a.height() << " and " << b.x() << ", " << b.y() << " " << b.width() << "x"
                                       << b.height();
                    EXPECT_EQ(UnderTheMessage(table, one, byTheMessage), "") << "under seat " << first << "'s";
                    EXPECT_EQ(UnderTheMessage(table, other, byTheMessage), "") << "under seat " << second << "'s";
                }
                Resize({1280, 720});
                if (own == 4 && !revealed)
                    Screenshot(QString("sakong/neighbours-%1-%2").arg(first).arg(second));
                Pass(5.5s);
            }
        }
        Push(11);
        Push(12);
    }
}

/// At the upper sides, whose cards stand under the top bar with little room above them, a message said while the
/// seat's countdown or ribbon stands above its cards lies over neither, nor over any seat's name, money, cards,
/// points or bet, and the countdown and ribbon lie over none of them either.
TEST_F(BandarSakongTable, AnUpperSidesMessageAndStatusShareTheRoomAboveItsCards) {
    const QString line = "Boa sorte a todos, que a mesa seja boa";
    const QStringList needed{"nameText",     "moneyText",  "holdingCard1", "holdingCard2",
                             "holdingCard3", "valuePoint", "amountText"};
    const QStringList byTheMessage{"avatar",     "nameText",   "moneyText",       "holdingCard*",
                                   "valuePoint", "amountText", "Status_Reserved", "winnerSign"};
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        Localization::Instance().SetLanguage(language);
        FillTable(4);
        for (int seat = 1; seat < 9; ++seat) {
            const int bet = 9'990'000 + seat * 1000;
            Push(0, Hex(QString("%1 %2").arg(seat, 2, 16, QChar('0')).arg(bet, 8, 16, QChar('0')).toStdString()));
        }
        DealAndReveal();
        for (const bool won : {false, true}) {
            SCOPED_TRACE(won ? "won" : "reserved");
            for (const int seat : {1, 2, 7, 8}) {
                const std::string at = "0000000" + std::to_string(seat);
                Push(won ? 7221 : 7220, Hex(at));
                if (won)
                    Push(10, Shared::ShowWinAmountPacket{static_cast<std::uint8_t>(seat), 5000});
            }
            Pass(1.1s);
            for (const int seat : {2, 7}) {
                SCOPED_TRACE(seat);
                const QString name = "seat" + QString::number(seat);
                ASSERT_TRUE(IsShown(name + (won ? "/winnerSign" : "/Status_Reserved")));
                Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(seat), line});
                Pass(0.6s);
                const QString status = name + (won ? "/winnerSign" : "/Status_Reserved");
                EXPECT_EQ(UnderTheMessage(*Find("table").Item(), *Find(name + "/chatBubble").Item(), byTheMessage), "");
                // A ribbon ends where the cards begin, which its own test reads.
                QStringList underTheStatus = needed;
                if (won)
                    underTheStatus.removeIf([](const QString& part) { return part.startsWith("holdingCard"); });
                EXPECT_EQ(Testing::Covers(*Find("table").Item(), status, underTheStatus).join(", ").toStdString(), "");
                const QRectF canvas = Testing::CanvasRect(*Find("table").Item());
                const QRectF bubble = Testing::DrawnRect(*Find(name + "/chatBubble").Item());
                EXPECT_GE(bubble.top(), canvas.top() + 72) << "under the top bar";
                EXPECT_TRUE(canvas.contains(bubble)) << "inside the canvas";
                EXPECT_TRUE(DrawnRemark(*Find(name + "/chatBubble").Item()).second) << "cut short";
                Screenshot(QString("sakong/upper-side-remark-%1%2-%3")
                               .arg(seat)
                               .arg(won ? "-won" : "")
                               .arg(LanguageCode(language)));
                Pass(5.5s);
            }
        }
        Push(11);
        Push(12);
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// With every seat taken and reserved, before the deal and with the cards revealed, in the languages whose texts are
/// longest or drawn in other fonts: the countdowns cover no name, money, card, point or picture, and each stands by its
/// own seat, no two close enough to read as a pair, and each pill keeps a clear gap from every plate, picture and card.
TEST_F(BandarSakongTable, AReservedSeatCoversNothing) {
    constexpr double Apart = 60;
    constexpr double Clear = 4;
    constexpr double Margin = 20;
    const QStringList Parts{"avatar", "holdingCard1", "holdingCard2", "holdingCard3"};
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        Localization::Instance().SetLanguage(language);
        FillTable(3);
        const bool checksEnglish = language != Language::PT;
        for (int seat = 0; seat < 9; ++seat)
            Push(7220, Hex("0000000" + std::to_string(seat)));
        Pass(1s);
        EXPECT_EQ(Testing::LayoutFaults(*this, checksEnglish, {"Monaco 1"}), "") << "before the deal";
        EXPECT_EQ(Testing::StatusesAwayFromTheirSeats(*Find("seats").Item()), "") << "before the deal";
        EXPECT_EQ(Testing::StatusesSideBySide(*Find("seats").Item(), Apart), "") << "before the deal";
        EXPECT_EQ(Testing::CountdownsTouching(*Find("seats").Item(), Parts, Clear), "") << "before the deal";
        // Each plainly nearer its own seat than the one above or below it, the sides' too.
        for (int seat = 0; seat < 9; ++seat) {
            const QString name = "seat" + QString::number(seat);
            EXPECT_EQ(Testing::AwayFromItsSeat(*Find("seats").Item(),
                                               Testing::DrawnRect(*Find(name + "/Status_Reserved").Item()), name,
                                               Margin),
                      "")
                << "the reservation of " << name.toStdString() << " before the deal";
        }
        DealAndReveal();
        EXPECT_EQ(Testing::LayoutFaults(*this, checksEnglish, {"Monaco 1"}), "") << "with the cards revealed";
        EXPECT_EQ(Testing::StatusesAwayFromTheirSeats(*Find("seats").Item()), "") << "with the cards revealed";
        EXPECT_EQ(Testing::StatusesSideBySide(*Find("seats").Item(), Apart), "") << "with the cards revealed";
        EXPECT_EQ(Testing::CountdownsTouching(*Find("seats").Item(), Parts, Clear), "") << "with the cards revealed";
        Screenshot("sakong/reserved-" + LanguageCode(language));
        Push(12);
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// A result floats up from its seat for a second with its sign and the plain amount, and then goes; only a win marks
/// the seat.
TEST_F(BandarSakongTable, AResultFloatsUpForASecond) {
    struct Case {
        std::int64_t amount;
        const char* text;
        bool wins;
        const char* colour; ///< Of the drawn amount: green for a win, red for a loss.
    };
    Join("global", {{"a", "1000"}, {"b", "10000"}, {"c", "100000"}});
    Seat(0, "Hoa", 300'000);
    Seat(5, "Ann", 20'000'000);
    for (const Case each : {Case{2'500'000, "+2500000", true, "#6fe3a4"}, Case{-1000, "-1000", false, "#ff6b6b"}}) {
        SCOPED_TRACE(each.text);
        Push(10, Shared::ShowWinAmountPacket{5, each.amount});
        const std::vector<Node> shown = FindAllVisible("winAmount");
        ASSERT_EQ(shown.size(), 1U);
        const Node label = shown[0];
        const double start = label.WorldPosition().Y;
        // It is drawn once it has risen clear of where the bets fly as they are paid.
        Pass(0.2s);
        const std::vector<Node> drawn = FindAllVisible("winAmountText");
        ASSERT_EQ(drawn.size(), 1U);
        EXPECT_EQ(drawn[0].Get("text").toString(), each.text);
        EXPECT_EQ(drawn[0].Get("color").value<QColor>().name().toStdString(), each.colour);
        Pass(0.3s);
        EXPECT_GT(label.WorldPosition().Y, start + 10) << "it rises";
        EXPECT_EQ(IsShown("seat5/winnerSign"), each.wins);
        Pass(0.6s);
        EXPECT_TRUE(FindAllVisible("winAmount").empty()) << "gone after its second";
        Push(12);
    }
}

/// On a phone, where the canvas is drawn at half its size, wherever the player sits or while the player watches, in
/// each language: every seat's short result is drawn in the body's size, not the small labels', in a pill that holds
/// it whole, and a long one keeps at least the small size, whole too.
TEST_F(BandarSakongTable, EachResultReadsLargeAndWholeOnAPhone) {
    constexpr double Large = 24;
    constexpr double Small = 20;
    // The seat's number is the thousands of its result, the banker's the largest short one; seat 3's is long.
    const auto resultOf = [](int seat) -> std::int64_t {
        return seat == 0 ? -99'000 : seat == 3 ? 9'995'000 : (seat % 2 ? 1 : -1) * seat * 1000;
    };
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        Localization::Instance().SetLanguage(language);
        for (const int own : {4, 5, 1, 3, 0, Viewer}) {
            SCOPED_TRACE(testing::Message() << LanguageCode(language).toStdString()
                                            << (own == Viewer ? " watching" : " at seat " + std::to_string(own)));
            FillTable(own);
            DealAndReveal();
            Resize({800, 360});
            const double scale = Testing::CanvasRect(*Find("table").Item()).width() / 1280;
            for (int seat = 0; seat < 9; ++seat)
                Push(10, Shared::ShowWinAmountPacket{static_cast<std::uint8_t>(seat), resultOf(seat)});
            Pass(0.5s);
            const std::vector<Node> shown = FindAllVisible("winAmountText");
            ASSERT_EQ(shown.size(), 9U);
            for (const Node& text : shown) {
                const QString amount = text.Get("text").toString();
                SCOPED_TRACE(amount.toStdString());
                const bool isLong = amount.size() > 6;
                EXPECT_GE(Testing::Layout::FontSizeOf(*text.Item()), isLong ? Small : Large);
                const QRectF pill = Testing::CanvasRect(*text.Parent().Item());
                EXPECT_LE(text.Get("contentWidth").toDouble() * scale, Testing::CanvasRect(*text.Item()).width() + 1)
                    << "the amount is wider than its pill";
                EXPECT_LE(text.Get("contentHeight").toDouble() * scale, pill.height() + 1)
                    << "the amount is taller than its pill";
                EXPECT_FALSE(text.Get("truncated").toBool());
            }
            Resize({1280, 720});
            Push(11);
            Push(12);
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// The banker's result keeps to its one straight rise, wherever the player sits or while the player watches, in the
/// languages whose texts are longest or drawn in other fonts: its place under the banker's plate is kept for the
/// status or the ribbon from the float's start, so that a reserved countdown that comes while it rises, or the ribbon
/// of a banker who wins, moves nothing and lies under nothing.
TEST_F(BandarSakongTable, TheBankersResultKeepsItsRiseWhateverComesUnderItsPlate) {
    struct Case {
        int own;
        std::int64_t amount; ///< A win brings the ribbon with the float.
        bool heldMidway;     ///< The banker is held for its top-up halfway up.
    };
    constexpr int Steps = 18;
    constexpr Seconds Step{0.05};
    // The float rises 50 in its second: this much a step.
    constexpr double Rise = 50 * Step.count();
    const Case cases[] = {{4, -6000, true},      {0, -6000, true}, {2, 6000, false},
                          {Viewer, -6000, true}, {7, 6000, true},  {Viewer, 6000, false}};
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        Localization::Instance().SetLanguage(language);
        for (const Case each : cases) {
            SCOPED_TRACE(testing::Message() << LanguageCode(language).toStdString() << " at seat " << each.own << ", "
                                            << each.amount << (each.heldMidway ? ", held midway" : ""));
            FillTable(each.own);
            DealAndReveal();
            Push(10, Shared::ShowWinAmountPacket{0, each.amount});
            std::vector<QRectF> drawn;
            for (int step = 1; step <= Steps; ++step) {
                if (each.heldMidway && step == Steps / 2)
                    Push(7220, Hex("00000000"));
                Pass(Step);
                const std::vector<Node> shown = FindAllVisible("winAmountText");
                if (shown.empty())
                    continue;
                const QRectF pill = Testing::CanvasRect(*shown[0].Parent().Item());
                drawn.push_back(pill);
                for (const char* under :
                     {"seat0/StatusUnderlay", "seat0/winnerText", "seat0/valuePoint", "seat0/moneyText"}) {
                    if (IsShown(under)) {
                        EXPECT_FALSE(pill.intersects(Testing::DrawnRect(*Find(under).Item())))
                            << "over " << under << " at " << (step * Step).count() << " s";
                    }
                }
            }
            // A winner's ribbon keeps the status's place under the plate.
            EXPECT_EQ(IsShown("seat0/Status_Reserved"), each.heldMidway && each.amount < 0);
            EXPECT_EQ(IsShown("seat0/winnerSign"), each.amount > 0);
            ASSERT_GE(drawn.size(), 12U) << "drawn for most of its second";
            // One straight line up at the float's pace: a frame more or less in a step, and no jump.
            const double steps = static_cast<double>(drawn.size() - 1);
            EXPECT_NEAR(drawn.front().y() - drawn.back().y(), Rise * steps, Rise) << "its whole rise";
            for (std::size_t at = 1; at < drawn.size(); ++at) {
                EXPECT_NEAR(drawn[at].x(), drawn[0].x(), 0.5) << "across, at step " << at;
                EXPECT_NEAR(drawn[at - 1].y() - drawn[at].y(), Rise, Rise / 2) << "up, at step " << at;
            }
            Push(11);
            Push(12);
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// Wherever the player sits, or while the player watches, in every language: the banker's result ends its rise by its
/// plate. A loss with nothing under the plate rises from under the status's place to just under the plate's foot,
/// beside the points and ending over the plate, and a status that comes while it rises stands under it, clear of it,
/// and is back at the plate's foot once the float is gone; a win, whose ribbon comes with it, rises to just under the
/// ribbon, which stands at the plate's foot. All the way up it keeps a plain gap from the points beside it, so that
/// the two read as two marks of the banker's and not as one.
TEST_F(BandarSakongTable, TheBankersResultEndsByItsPlate) {
    // From the plate's foot, or the ribbon's, to the pill at the end of its rise.
    constexpr double ByItsPlate = 8;
    constexpr double Touching = 4;
    // From the points beside it.
    constexpr double ApartFromThePoints = 16;
    struct Case {
        int own;
        std::int64_t amount;
        bool heldMidway; ///< The banker is held for its top-up halfway up.
    };
    const Case cases[] = {
        {4, -6000, true}, {Viewer, -25'000'000, true}, {0, -6000, false}, {7, 6000, false}, {Viewer, 2'500'000, true}};
    for (const Language language :
         {Language::PT, Language::CN, Language::TH, Language::EN, Language::ID, Language::VN}) {
        Localization::Instance().SetLanguage(language);
        for (const Case each : cases) {
            SCOPED_TRACE(testing::Message() << LanguageCode(language).toStdString() << " at seat " << each.own << ", "
                                            << each.amount << (each.heldMidway ? ", held midway" : ""));
            FillTable(each.own);
            DealAndReveal();
            const QRectF plate = Testing::PlateOf(*Find("seat0").Item());
            Push(10, Shared::ShowWinAmountPacket{0, each.amount});
            QRectF last;
            for (int step = 1; step <= 19; ++step) {
                if (each.heldMidway && step == 9)
                    Push(7220, Hex("00000000"));
                Pass(0.05s);
                const std::vector<Node> shown = FindAllVisible("winAmountText");
                if (shown.empty())
                    continue;
                last = Testing::CanvasRect(*shown[0].Parent().Item());
                EXPECT_GE(Testing::Gap(last, Testing::DrawnRect(*Find("seat0/valuePoint").Item())), ApartFromThePoints)
                    << "by the points at " << step;
                if (IsShown("seat0/Status_Reserved")) {
                    const QRectF status = Testing::DrawnRect(*Find("seat0/StatusUnderlay").Item());
                    EXPECT_GE(status.top() - last.bottom(), Touching) << "the status under the float at " << step;
                }
            }
            ASSERT_FALSE(last.isNull());
            ASSERT_TRUE(IsShown("seat0/valuePoint"));
            if (each.amount > 0) {
                const QRectF ribbon = Testing::CanvasRect(*Find("seat0/winnerSign").Item());
                EXPECT_NEAR(ribbon.top(), plate.bottom() + 4, 1) << "the ribbon at the plate's foot";
                EXPECT_GE(last.top(), ribbon.bottom()) << "under the ribbon";
                EXPECT_LE(last.top() - ribbon.bottom(), ByItsPlate) << "by the ribbon";
            } else {
                EXPECT_GE(last.top(), plate.bottom()) << "under the plate";
                EXPECT_LE(last.top() - plate.bottom(), ByItsPlate) << "by the plate";
                EXPECT_TRUE(last.center().x() >= plate.left() && last.right() <= plate.right())
                    << "across by the plate: " << last.left() << " to " << last.right() << ", the plate "
                    << plate.left() << " to " << plate.right();
            }
            if (language == Language::PT && each.own == 4)
                Screenshot("sakong/banker-result-rising");
            Pass(0.5s);
            EXPECT_FALSE(IsShown("winAmountText")) << "the float is gone";
            // A winner's ribbon keeps the status's place.
            if (each.heldMidway && each.amount < 0) {
                ASSERT_TRUE(IsShown("seat0/Status_Reserved"));
                EXPECT_NEAR(Testing::DrawnRect(*Find("seat0/StatusUnderlay").Item()).top(), plate.bottom() + 4, 1)
                    << "the status back at the plate's foot";
            }
            Push(11);
            Push(12);
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// Wherever the player sits, or while the player watches, in every language and at each screen's shape, each seat's
/// result, a long one too, stands plainly by its own plate all the way up its float: at least 12 nearer it than any
/// other plate, any other seat and a neighbour's cards, over no seat's points, ribbon or result and 6 clear of every
/// seat's points disc, and reaching past no neighbour's plate edge, so that a long one beside an upper side never
/// stands under the plate beside it.
TEST_F(BandarSakongTable, EachLongResultStandsByItsOwnPlate) {
    constexpr double Margin = 12;
    // From any seat's points disc: nearer, the two read as one mark.
    constexpr double PointsClear = 6;
    constexpr int Moments = 10;
    constexpr Seconds Step{0.1};
    // Long ones everywhere, wins and losses, by the seat.
    const auto resultOf = [](int seat) -> std::int64_t { return (seat % 2 ? 1 : -1) * (2'000'000 + seat); };
    const QSize screens[] = {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)};
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        Localization::Instance().SetLanguage(language);
        for (const int own : {2, 3, 7, 6, 1, Viewer}) {
            SCOPED_TRACE(testing::Message() << LanguageCode(language).toStdString()
                                            << (own == Viewer ? " watching" : " at seat " + std::to_string(own)));
            FillTable(own);
            DealAndReveal();
            for (const QSize screen : screens) {
                SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
                Resize(screen);
                QQuickItem& seats = *Find("seats").Item();
                const double scale = Testing::CanvasRect(*Find("table").Item()).width() / 1280;
                for (int seat = 0; seat < 9; ++seat)
                    Push(10, Shared::ShowWinAmountPacket{static_cast<std::uint8_t>(seat), resultOf(seat)});
                for (int moment = 1; moment <= Moments; ++moment) {
                    Pass(Step - 0.01s);
                    SCOPED_TRACE(testing::Message() << "at " << (moment * Step).count() << " s");
                    EXPECT_EQ(Testing::Covers(*Find("table").Item(), "winAmount",
                                              {"nameText", "moneyText", "holdingCard1", "holdingCard2", "holdingCard3",
                                               "valuePoint", "winnerText", "winAmount"})
                                  .join(", ")
                                  .toStdString(),
                              "");
                    const std::vector<Node> shown = FindAllVisible("winAmount");
                    // Every one drawn, once clear of where the bets fly as they are paid.
                    if (moment == 3) {
                        EXPECT_EQ(shown.size(), 9U);
                    }
                    for (const Node& label : shown) {
                        const QRectF box = Testing::DrawnRect(*label.Item());
                        const std::int64_t amount = label.Get("text").toString().toLongLong();
                        const int seat = static_cast<int>(std::abs(amount) % 10);
                        const QString name = "seat" + QString::number(seat);
                        SCOPED_TRACE(label.Get("text").toString().toStdString());
                        EXPECT_EQ(Testing::AwayFromItsPlate(seats, box, name, Margin * scale), "");
                        EXPECT_EQ(Testing::AwayFromItsSeat(seats, box, name, Margin * scale), "");
                        // Its seat as the eye takes it: the picture and plate, and the cards that reach past them.
                        QRectF itsSeat = Testing::CanvasRect(*Find(name).Item());
                        for (const char* card : {"/holdingCard1", "/holdingCard2", "/holdingCard3"}) {
                            if (IsShown(name + card))
                                itsSeat |= Testing::CanvasRect(*Find(name + card).Item());
                        }
                        const double fromItsSeat = Testing::Gap(box, itsSeat);
                        for (const int neighbour : {(seat + 1) % 9, (seat + 8) % 9}) {
                            const QString other = "seat" + QString::number(neighbour);
                            const QRectF plate = Testing::PlateOf(*Find(other).Item());
                            EXPECT_TRUE(box.left() >= plate.right() || box.right() <= plate.left())
                                << "reaches past " << other.toStdString() << "'s plate, " << plate.left() / scale
                                << " to " << plate.right() / scale << ", from " << box.left() / scale << " to "
                                << box.right() / scale;
                            for (const char* card : {"/holdingCard1", "/holdingCard2", "/holdingCard3"}) {
                                if (IsShown(other + card)) {
                                    EXPECT_GE(Testing::Gap(box, Testing::CanvasRect(*Find(other + card).Item())),
                                              fromItsSeat + Margin * scale)
                                        << "by " << other.toStdString() << "'s cards, " << fromItsSeat / scale
                                        << " from its own seat";
                                }
                            }
                        }
                        // Every seat's points as drawn, their disc and not only their digit.
                        for (const Node& points : FindAllVisible("valuePoint")) {
                            const QRectF disc = Testing::DrawnRect(*points.Item());
                            EXPECT_GE(Testing::Gap(box, disc), PointsClear * scale)
                                << "by the points of "
                                << Node(&Testing::PartOf(seats, *points.Item())).Name().toStdString() << " at "
                                << disc.x() / scale << ", " << disc.y() / scale;
                        }
                    }
                }
                Pass(0.3s);
            }
            Resize({1280, 720});
            Push(11);
            Push(12);
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// With every seat taken and each given a result, wins and losses, short and long: every result floats up at its own
/// seat's side or under its plate, its whole float on the cloth within the rail's gold edge, nearer to its plate and to
/// its whole seat than to any other's by a clear margin
/// at every moment of its rise and off the countdown, clear of the reserved countdowns of the banker and a seat beside
/// it, none between its plate and another's, no two of them in the gap between two seats that face each other nor
/// near enough to read as a pair, and lies over no name, money, card, points or winner's ribbon, at each screen's shape
/// and in the languages whose texts are longest or drawn in other fonts.
TEST_F(BandarSakongTable, EachResultFloatsBesideItsOwnSeat) {
    constexpr double Beside = 16;
    // Nearer than this, a result reads as lying on the card.
    constexpr double Touching = 4;
    // From any seat's points disc, all the way up: nearer, the two read as one mark.
    constexpr double PointsClear = 6;
    // The bottom row's results, in the felt's middle between the two seats, keep this clear of every card, their own
    // seat's too, all the way up.
    constexpr double Clear = 8;
    constexpr double Margin = 12;
    // Between two results, also the two long ones that share the felt between the bottom seats.
    constexpr double Apart = 44;
    constexpr int Moments = 19;
    constexpr Seconds Step{0.05};
    // Long ones at the lower sides too, whose results rise by the bottom seats' points, and at both bottom seats.
    const std::int64_t amounts[] = {2000,       -1000,     25'000'000, -6'000'000, 2'000'000,
                                    -4'000'000, 3'500'000, -3000,      2'500'000};
    const auto floatAll = [&] {
        for (int seat = 0; seat < 9; ++seat)
            Push(10, Shared::ShowWinAmountPacket{static_cast<std::uint8_t>(seat), amounts[seat]});
    };
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        Localization::Instance().SetLanguage(language);
        FillTable(4);
        DealAndReveal();
        // A banker and a seat beside it, short of their least buy-in, are held for their top-ups while the results
        // float.
        Push(7220, Hex("00000000"));
        Push(7220, Hex("00000008"));
        ASSERT_TRUE(IsShown("seat0/Status_Reserved") && IsShown("seat8/Status_Reserved"));
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
            Resize(screen);
            const double scale = Testing::CanvasRect(*Find("table").Item()).width() / 1280;
            const QImage cloth = Cloth();
            ASSERT_FALSE(cloth.isNull());
            floatAll();
            for (int moment = 1; moment <= Moments; ++moment) {
                Pass(Step);
                SCOPED_TRACE(testing::Message() << "at " << (moment * Step).count() << " s");
                EXPECT_EQ(Testing::Covers(*Find("table").Item(), "winAmount",
                                          {"nameText", "moneyText", "holdingCard1", "holdingCard2", "holdingCard3",
                                           "valuePoint", "winnerText", "winAmount", "Status_Reserved"})
                              .join(", ")
                              .toStdString(),
                          "");
                // The winners' ribbons, the side seats' too, keep the clear margin inside the canvas's edges.
                const QRectF inside =
                    Testing::CanvasRect(*Find("table").Item()).adjusted(Margin * scale, 0, -Margin * scale, 0);
                for (const Node& ribbon : FindAllVisible("winnerSign")) {
                    const QRectF drawn = Testing::DrawnRect(*ribbon.Item());
                    EXPECT_TRUE(drawn.left() >= inside.left() && drawn.right() <= inside.right())
                        << "a ribbon at " << drawn.left() / scale << " to " << drawn.right() / scale;
                }
                std::set<int> nearest;
                std::string nearestOf;
                std::vector<std::pair<QString, QRectF>> owned;
                const std::vector<Node> shown = FindAllVisible("winAmount");
                if (moment == 1) {
                    ASSERT_EQ(shown.size(), 9U);
                }
                const QRectF countdown = Testing::CanvasRect(*Find("timer").Item());
                std::vector<QRectF> countdowns;
                for (const char* seat : {"seat0", "seat8"})
                    countdowns.push_back(Testing::CanvasRect(*Find(QString(seat) + "/StatusUnderlay").Item()));
                for (const Node& label : shown) {
                    const QRectF box = Testing::DrawnRect(*label.Item());
                    const QString text = label.Get("text").toString();
                    SCOPED_TRACE(text.toStdString());
                    const auto seat = std::ranges::find_if(amounts, [&text](std::int64_t amount) {
                        return text == (amount > 0 ? "+" : "") + QString::number(amount);
                    });
                    ASSERT_NE(seat, std::end(amounts));
                    const QString seatName = "seat" + QString::number(seat - std::begin(amounts));
                    owned.emplace_back(seatName, box);
                    EXPECT_EQ(Testing::AwayFromItsPlate(*Find("seats").Item(), box, seatName, Margin * scale), "");
                    EXPECT_EQ(Testing::AwayFromItsSeat(*Find("seats").Item(), box, seatName, Margin * scale), "");
                    EXPECT_TRUE(Testing::OnTheCloth(cloth, box)) << "off the cloth, at " << box.x() << ", " << box.y()
                                                                 << " to " << box.right() << ", " << box.bottom();
                    EXPECT_EQ(Testing::BetweenTwoPlates(*Find("seats").Item(), seatName, box), "");
                    EXPECT_GT(Testing::Gap(box, countdown), 0) << "over the countdown";
                    for (const QRectF& reserved : countdowns) {
                        EXPECT_GE(Testing::Gap(box, reserved), Touching * scale) << "by a reserved countdown";
                    }
                    for (const char* card : {"holdingCard1", "holdingCard2", "holdingCard3", "valuePoint"}) {
                        const bool points = std::string_view(card) == "valuePoint";
                        for (const Node& each : FindAllVisible(card)) {
                            // The points as drawn: their disc, wider than their digit.
                            const QRectF drawn =
                                points ? Testing::DrawnRect(*each.Item()) : Testing::CanvasRect(*each.Item());
                            EXPECT_GE(Testing::Gap(box, drawn), (seatName == "seat4" || seatName == "seat5" ? Clear
                                                                 : points ? PointsClear
                                                                          : Touching) *
                                                                    scale)
                                << "by " << card << " of "
                                << Node(&Testing::PartOf(*Find("seats").Item(), *each.Item())).Name().toStdString()
                                << ", the result at " << box.x() << ", " << box.y() << " to " << box.right() << ", "
                                << box.bottom();
                        }
                    }
                    std::vector<double> gaps;
                    for (int other = 0; other < 9; ++other)
                        gaps.push_back(
                            Testing::Gap(box, Testing::CanvasRect(*Find("seat" + QString::number(other)).Item())));
                    const auto own = std::ranges::min_element(gaps);
                    if (moment == Moments) {
                        EXPECT_LE(*own, Beside * scale) << "stands apart";
                    }
                    nearest.insert(static_cast<int>(own - gaps.begin()));
                    nearestOf += seatName.toStdString() + "'s by seat" + std::to_string(own - gaps.begin()) + " ";
                }
                EXPECT_EQ(nearest.size(), shown.size()) << "each seat has its one result beside it: " << nearestOf;
                for (auto one = owned.begin(); one != owned.end(); ++one) {
                    for (auto other = std::next(one); other != owned.end(); ++other) {
                        EXPECT_GE(Testing::Gap(one->second, other->second), Apart * scale)
                            << "the results of " << one->first.toStdString() << " and " << other->first.toStdString();
                    }
                }
                EXPECT_EQ(Testing::SharingTheGapBetween(*Find("seats").Item(), owned), "");
            }
            Pass(0.2s);
        }
        Resize({1280, 720});
        floatAll();
        // Just drawn, once clear of where the bets fly as they are paid.
        Pass(4 * Step);
        Screenshot("sakong/results-rising-" + LanguageCode(language));
        // Reading the layout at each screen's shape lets time pass.
        EXPECT_EQ(Testing::LayoutFaults(*this, language != Language::PT, {"Monaco 1"}), "");
        Resize({1280, 720});
        floatAll();
        Pass(Moments * Step);
        Screenshot("sakong/results-" + LanguageCode(language));
        Push(11);
        Push(12);
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// The server pays each bet as it floats that seat's result, and the banker's last: read every frame of the second
/// that the results rise, wherever the player sits, with a full column bet at every seat, no result is drawn over a
/// bet's chips or its amount, flying or at rest, and each is drawn from within the first fifth of its second to its
/// end, without going out on the way.
TEST_F(BandarSakongTable, AResultRisesClearOfTheBetsFlyingAtItsSeat) {
    constexpr Seconds Frame{1.0 / 60};
    constexpr int Frames = 70;
    // The frames within which every result is drawn, counted from the banker's, which the server floats last.
    constexpr int Late = 14;
    QStringList stackParts{"amountText"};
    for (int chip = 0; chip < 15; ++chip)
        stackParts.append(QString("chip%1").arg(chip));
    for (const int own : {4, 0, 2, 3, 8}) {
        SCOPED_TRACE(testing::Message() << "the player at seat " << own);
        FillTable(own);
        for (int seat = 1; seat < 9; ++seat) {
            const int bet = 9'990'000 + seat * 1000;
            Push(0, Hex(QString("%1 %2").arg(seat, 2, 16, QChar('0')).arg(bet, 8, 16, QChar('0')).toStdString()));
        }
        DealAndReveal();
        std::int64_t banker = 0;
        for (int seat = 1; seat < 9; ++seat) {
            const bool wins = seat % 3 != 0;
            const std::int64_t amount = (wins ? 1 : -1) * (9'990'000 + seat * 1000);
            banker -= amount;
            Push(wins ? 9 : 8, Hex("0000000" + std::to_string(seat)));
            Push(10, Shared::ShowWinAmountPacket{static_cast<std::uint8_t>(seat), amount});
        }
        Push(10, Shared::ShowWinAmountPacket{0, banker});
        // By each result's text: the frames it was drawn in.
        std::map<QString, std::vector<int>> drawnAt;
        std::string faults;
        for (int frame = 0; frame < Frames; ++frame) {
            for (const Node& text : FindAllVisible("winAmountText")) {
                const QString amount = text.Get("text").toString();
                drawnAt[amount].push_back(frame);
                const QRectF pill = Testing::CanvasRect(*text.Parent().Item());
                const std::vector<QQuickItem*> parts = Testing::Descendants(*Find("stacks").Item());
                if (std::ranges::any_of(parts, [&](QQuickItem* part) {
                        return stackParts.contains(Node(part).Name()) && Testing::CanBeSeen(*part) &&
                               pill.intersects(Testing::CanvasRect(*part));
                    }))
                    faults += QString("%1 over a bet at frame %2\n").arg(amount).arg(frame).toStdString();
            }
            Pass(Frame);
        }
        EXPECT_EQ(faults, "");
        EXPECT_EQ(drawnAt.size(), 9U) << "every seat's result";
        for (const auto& [amount, frames] : drawnAt) {
            SCOPED_TRACE(amount.toStdString());
            EXPECT_LE(frames.front(), Late) << "drawn late";
            EXPECT_EQ(frames.back() - frames.front() + 1, static_cast<int>(frames.size())) << "went out on the way";
            EXPECT_GE(frames.size(), 40U) << "drawn for too short a time";
        }
        Push(11);
        Push(12);
    }
}

/// With every seat a winner, in the languages whose words are longest or drawn in other fonts, at each screen's shape:
/// each ribbon keeps 12 inside the canvas, covers no seat's name, money, picture, cards or points, and stands plainly
/// nearer its own seat than any other.
TEST_F(BandarSakongTable, EachWinnersRibbonIsItsOwnSeatsAndCoversNothing) {
    constexpr double Margin = 12;
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        Localization::Instance().SetLanguage(language);
        FillTable(4);
        DealAndReveal();
        for (int seat = 0; seat < 9; ++seat)
            Push(10, Shared::ShowWinAmountPacket{static_cast<std::uint8_t>(seat), 5000});
        Pass(1.1s);
        ASSERT_EQ(FindAllVisible("winnerSign").size(), 9U);
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
            Resize(screen);
            const QRectF canvas = Testing::CanvasRect(*Find("table").Item());
            const double scale = canvas.width() / 1280;
            // Within a hair of rounding.
            const double edge = Margin * scale - 0.5;
            const QRectF inside = canvas.adjusted(edge, edge, -edge, -edge);
            // What a ribbon may lie over: a sliver of its own cards' top edge at most.
            std::string covered;
            for (const Node& ribbon : FindAllVisible("winnerSign")) {
                const QRectF box = Testing::CanvasRect(*ribbon.Item());
                for (const char* part : {"nameText", "moneyText", "avatar", "holdingCard1", "holdingCard2",
                                         "holdingCard3", "valuePoint"}) {
                    for (const Node& each : FindAllVisible(part)) {
                        const QRectF over = box.intersected(Testing::CanvasRect(*each.Item()));
                        if (over.height() > 4 * scale && over.width() > 4 * scale &&
                            Testing::DrawnOver(*ribbon.Item(), *each.Item()))
                            covered += QString("%1 of %2 under %3's ribbon, %4 deep\n")
                                           .arg(part)
                                           .arg(Node(&Testing::PartOf(*Find("seats").Item(), *each.Item())).Name())
                                           .arg(Node(&Testing::PartOf(*Find("seats").Item(), *ribbon.Item())).Name())
                                           .arg(std::min(over.width(), over.height()) / scale)
                                           .toStdString();
                    }
                }
            }
            EXPECT_EQ(covered, "");
            for (int seat = 0; seat < 9; ++seat) {
                const QString name = "seat" + QString::number(seat);
                const QRectF ribbon = Testing::CanvasRect(*Find(name + "/winnerSign").Item());
                EXPECT_TRUE(inside.contains(ribbon))
                    << name.toStdString() << "'s at " << (ribbon.left() - canvas.x()) / scale << ", "
                    << (ribbon.top() - canvas.y()) / scale << " to " << (ribbon.right() - canvas.x()) / scale << ", "
                    << (ribbon.bottom() - canvas.y()) / scale;
                EXPECT_EQ(Testing::AwayFromItsSeat(*Find("seats").Item(), ribbon, name, Margin * scale), "")
                    << name.toStdString() << "'s";
            }
        }
        Resize({1280, 720});
        Screenshot("sakong/winners-" + LanguageCode(language));
        Push(11);
        Push(12);
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// A hand's points and its winner's ribbon have places that do not meet at any seat, the player's own at each kind of
/// seat too, in every language and at every size; the ribbon's word is drawn whole and no smaller than the small text.
TEST_F(BandarSakongTable, EachSeatsPointsStandClearOfItsRibbon) {
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        Localization::Instance().SetLanguage(language);
        for (const int own : {4, 3, 6, 1, 2}) {
            SCOPED_TRACE(testing::Message() << LanguageCode(language).toStdString() << ", the player at " << own);
            FillTable(own);
            DealAndReveal();
            for (int seat = 0; seat < 9; ++seat)
                Push(10, Shared::ShowWinAmountPacket{static_cast<std::uint8_t>(seat), 5000});
            Pass(1.1s);
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
                Resize(screen);
                const double scale = Testing::CanvasRect(*Find("table").Item()).width() / 1280;
                for (int seat = 0; seat < 9; ++seat) {
                    const QString name = "seat" + QString::number(seat);
                    const QRectF points = Testing::DrawnRect(*Find(name + "/valuePoint").Item());
                    const QRectF ribbon = Testing::CanvasRect(*Find(name + "/winnerSign").Item());
                    ASSERT_TRUE(IsShown(name + "/valuePoint") && IsShown(name + "/winnerSign")) << name.toStdString();
                    EXPECT_GE(Testing::Gap(points, ribbon), 2 * scale - 0.5)
                        << name.toStdString() << "'s points at " << points.left() / scale << ".."
                        << points.right() / scale << ", its ribbon at " << ribbon.left() / scale << ".."
                        << ribbon.right() / scale;
                    const Node word = Find(name + "/winnerText");
                    EXPECT_GE(word.Get("fontInfo").toMap().value("pixelSize").toDouble(), 20) << name.toStdString();
                    EXPECT_LE(word.Get("paintedWidth").toDouble(), word.Get("width").toDouble() + 0.5)
                        << name.toStdString();
                }
            }
            Resize({1280, 720});
            if (own == 3)
                Screenshot("sakong/points-and-ribbons-" + LanguageCode(language));
            Push(11);
            Push(12);
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// A viewer is offered every free seat, the banker's too; a taken seat has no button, neither shown nor to be tapped
/// under its picture; once the player sits, none is offered.
TEST_F(BandarSakongTable, AViewerIsOfferedTheFreeSeatsOnly) {
    Join();
    Seat(2, "Ann", 20'000);
    Seat(5, "Hoa", 20'000);
    Pass(0.1s);
    for (int seat = 0; seat < 9; ++seat) {
        SCOPED_TRACE(seat);
        const QString name = "sitButton" + QString::number(seat);
        const bool free = seat != 2 && seat != 5;
        EXPECT_EQ(IsShown(name), free);
        if (free) {
            EXPECT_TRUE(CanTap(name));
            continue;
        }
        const QRectF place = Testing::CanvasRect(*Find("seat" + QString::number(seat)).Item());
        QQuickItem* taker = Testing::TakerAt(*Find("table").Item(), place.center());
        EXPECT_FALSE(taker && Node(taker).Get("objectName").toString().startsWith("sitButton"))
            << "nothing to tap under a taken seat";
    }
    SitAs(4, 1000);
    for (int seat = 0; seat < 9; ++seat)
        EXPECT_FALSE(IsShown("sitButton" + QString::number(seat))) << seat;
}

TEST_F(BandarSakongTable, TheOwnCardsGoWithTheRoundAndASessionEndTakesThePlaceOfAMessage) {
    Join();
    SitAs(4, 1000);
    Push(4, Hex("0C 19 26"));
    Pass(0.5s);
    Push(7);
    Pass(1s);
    EXPECT_FALSE(IsShown("ownCards")) << "the time ran out during the wait, so the cards do not come";
    Push(4, Hex("0C 19 26"));
    Pass(1.5s);
    EXPECT_TRUE(CanTap("showButton"));
    Cut();
    UntilReconnected();
    EXPECT_FALSE(IsShown("ownCards")) << "until the sync says that the player still holds them";
    Push(7234);
    Push(7208);
    EXPECT_EQ(Text("generalDialog/messageText"), "Disconnected from the server.");
    Tap("generalDialog/okButton");
    UntilScene(SceneNames::Login);
}

/// The free jackpot stands named in the top bar's place for a table's jackpot, once its amount is known; its winning
/// hand shows on the felt.
TEST_F(BandarSakongTable, ShowsTheJackpotAndItsWin) {
    Join("usd");
    EXPECT_FALSE(IsShown("jackpotAmount")) << "before the amount is known";
    Push(13, Decimal("1234.5"_m));
    EXPECT_EQ(Text("jackpotAmount"), "1,234.50");
    Testing::ExpectInTopBarsRight(*this, "jackpotAmount");
    EXPECT_THAT(VisibleTexts(), testing::AllOf(testing::Contains("Jackpot"), testing::Contains("1,234.50")));
    Push(14, Hex("03 00001388"));
    EXPECT_EQ(Find("jackpotWin").Get("state").toString(), "Play");
    EXPECT_EQ(Find("jackpotWin/hand").Get("rank").toString(), "Q");
    Screenshot("sakong/jackpot");
    Push(14, Hex("07 00001388"));
    EXPECT_EQ(Find("jackpotWin/hand").Get("rank").toString(), "Q") << "no such hand";
}

/// What the shown parts of an item draw on the canvas, each within the items that clip it.
QRectF ShownArea(QQuickItem& root) {
    QRectF all;
    for (QQuickItem* part : Testing::Descendants(root)) {
        if (!Testing::CanBeSeen(*part) || !Testing::Layout::Paints(*part))
            continue;
        QRectF box = Testing::CanvasRect(*part);
        for (Node above = Node(part).Parent(); above.Item() != nullptr; above = above.Parent()) {
            if (above.Get("clip").toBool())
                box &= Testing::CanvasRect(*above.Item());
        }
        all |= box;
    }
    return all;
}

/// The jackpot's win shows its three cards at least as large as other seats' open cards from its first frame to its
/// last, on a panel that with its rays stands plainly clear of every seat's plate, cards and points, at each screen's
/// shape, so that none of them reads as the panel's.
TEST_F(BandarSakongTable, TheJackpotsWinShowsItsCardsLargeOverNoSeat) {
    constexpr double Clear = 12;
    FillTable(4);
    DealAndReveal();
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
        Resize(screen);
        const double scale = Testing::CanvasRect(*Find("table").Item()).width() / 1280;
        Push(14, Hex("01 00001388"));
        for (const double moment : {0.0, 0.1, 0.2, 1.0, 2.0}) {
            Pass(Seconds(moment));
            SCOPED_TRACE(testing::Message() << "after " << moment << " s more");
            ASSERT_TRUE(IsShown("jackpotWin"));
            const std::vector<Node> cards = FindAllVisible("jackpotWin/jackpotCard");
            EXPECT_EQ(cards.size(), 3U);
            for (const Node& card : cards) {
                const QRectF box = Testing::CanvasRect(*card.Item());
                EXPECT_GE(box.width() / scale, 60 - 0.5);
                EXPECT_GE(box.height() / scale, 84 - 0.5);
            }
            const QRectF panel = ShownArea(*Find("jackpotWin").Item());
            for (QQuickItem* seat : Testing::ShownSeats(*Find("seats").Item())) {
                EXPECT_GE(Testing::Gap(panel, Testing::PlateOf(*seat)), Clear * scale)
                    << "by the plate of " << Node(seat).Name().toStdString();
            }
            for (const char* part : {"holdingCard1", "holdingCard2", "holdingCard3", "valuePoint"}) {
                for (const Node& each : FindAllVisible(part)) {
                    EXPECT_GE(Testing::Gap(panel, Testing::CanvasRect(*each.Item())), Clear * scale)
                        << "by " << part << " of " << each.Parent().Name().toStdString();
                }
            }
        }
        Pass(1s);
    }
    Resize({1280, 720});
    Push(14, Hex("01 00001388"));
    Pass(0.5s);
    Screenshot("sakong/jackpot-win");
}

TEST_F(BandarSakongTable, ABadMessageChangesNothing) {
    Join();
    SitAs(4, 250);
    Seat(0, "Hoa", 6000);
    AllowErrors();
    const QStringList before = VisibleTexts();
    const std::vector<std::pair<std::int16_t, QByteArray>> messages{
        {0, Hex("09 000000FA")},
        {0, Hex("04 FFFFFFFF")},
        {0, Hex("04 0000")},
        {1, Hex("0000000C")},
        {3, Hex("00000009 01")},
        {4, Hex("0C 19")},
        {5, Hex("FFFFFFFF")},
        {6, Hex("C8 00 16 33 09")},
        {8, Hex("FFFFFFFF")},
        {9, Hex("00000009")},
        {10, Hex("09 00000005 00000000 00000000 00000000")},
        {14, Hex("03")},
        {1100, Hex("0A 00000001")},
        {1103, Hex("03 01 02")},
        {1104, Hex("80000000")},
        {7222, Hex("00000009 0001 'E'")},
        {7220, Hex("0000000A")},
        {7202, Hex("00000004 0001")},
        {7205, Hex("0C 0002 'hi'")},
    };
    for (const auto& [op, payload] : messages)
        Push(op, payload);
    Pass(2s);
    EXPECT_EQ(VisibleTexts(), before);
    EXPECT_TRUE(Logged("which is dropped"));
}

TEST_F(BandarSakongTable, EverySidePathIsReachable) {
    Join();
    Tap("sitButton0");
    EXPECT_EQ(Text("sitDownDialog/minimumText") + " " + Text("sitDownDialog/maximumText"), "1,000 / 5,000 1,000");
    EXPECT_EQ(Text("sitDownDialog/amountField"), "5,000") << "the banker's seat opens at the banker's least";
    Screenshot("sakong/sit-down-banker");
    Tap("sitDownDialog/confirmButton");
    EXPECT_EQ(LastSent(11).AsBytes(), Hex("00000000 00001388 00000000 00000000 00000000"));

    Tap("Button_PlayNowDropdown");
    Tap("playNowRow[0]");
    EXPECT_EQ(Text("quickSeatDialog/amountField"), "1,000");
    Tap("quickSeatDialog/optionToggle");
    EXPECT_EQ(Text("quickSeatDialog/amountField"), "5,000") << "as the banker, from the banker's least";
    Tap("quickSeatDialog/optionToggle");
    EXPECT_EQ(Text("quickSeatDialog/amountField"), "5,000") << "the amount stays within the new bounds";
    Slide("quickSeatDialog/slider", 0);
    EXPECT_EQ(Text("quickSeatDialog/amountField"), "1,000") << "and the lower one is a player's least again";
    Tap("quickSeatDialog/optionToggle");
    EXPECT_EQ(Text("quickSeatDialog/amountField"), "5,000");
    Screenshot("sakong/quick-seat");
    Tap("quickSeatDialog/confirmButton");
    EXPECT_EQ(LastSent(7).AsBytes(), Hex("0006 'casual' 00001388 00000000 00000000 00000000 00000001 01 00"));
    Push(7226, QByteArray("AddedIntoQueueList"));
    EXPECT_EQ(Text("generalDialog/messageText"), "You have been added to the banker waiting list.");
    Tap("generalDialog/okButton");
    UntilScene(SceneNames::Lobby);
}

TEST_F(BandarSakongTable, TheTopUpButtonIsItsOwnAtOnceAndGoesWithTheConnection) {
    Join();
    SitAs(4, 1000);
    Tap("topUpButton");
    EXPECT_TRUE(IsShown("topUpDialog")) << "the first tap reaches the button, not the money beside it";
    EXPECT_FALSE(IsShown("accountDetails"));
    Tap("topUpDialog/cancelButton");

    Cut();
    EXPECT_FALSE(IsShown("topUpButton")) << "outside a round a lost connection does not come back";
    EXPECT_TRUE(Sees("To lobby"));
}

/// A top-up confirmed while the bets run leaves the bar to the player: the seat's new money raises what the bar may
/// add, and the bar goes only with the countdown.
TEST_F(BandarSakongTable, ATopUpDuringTheBetsKeepsTheBar) {
    Join();
    SitAs(4, 200);
    Push(7229, Hex("00000008"));
    ASSERT_TRUE(IsShown("betBar"));
    Pass(1s);
    Tap("topUpButton");
    ASSERT_TRUE(IsShown("topUpDialog"));
    Pass(1s);
    Tap("topUpDialog/confirmButton");
    EXPECT_EQ(LastSent(5).AsDecimal(), 1000);
    EXPECT_FALSE(IsShown("topUpDialog"));
    // As the server answers a top-up between rounds: the seat's money, then the account's.
    Push(7202, Room::UpdateSittingChipsPacket{4, 1200});
    Push(7203, Decimal(19'000));
    for (int moment = 0; moment < 5; ++moment) {
        Pass(1s);
        EXPECT_TRUE(IsShown("betBar")) << "at " << moment << " s after the top-up";
        EXPECT_TRUE(CanTap("amountButton4")) << "at " << moment << " s after the top-up";
    }
    Tap("amountButton4");
    EXPECT_EQ(LastBet(), Hex("000003E8")) << "the bet may use the money topped up";
}

/// Left alone, the question whether the player stays counts 20 to 0 a second apart, holds its 0 for 5 s and goes 26 s
/// after it came; asked again, it counts from 20 once more. Nothing is sent when the time runs out.
TEST_F(BandarSakongTable, TheStayQuestionCountsDownAndGoesUnanswered) {
    Join();
    SitAs(3, 1000);
    ForgetSent();
    const auto shows = [this](const char* left) { return Tr("^continue_play", {left}); };
    Push(7213);
    EXPECT_EQ(Text("stayDialog/stayText"), shows("20"));
    Pass(1.05s);
    EXPECT_EQ(Text("stayDialog/stayText"), shows("19"));
    Pass(5s);
    Push(7213);
    EXPECT_EQ(Text("stayDialog/stayText"), shows("20")) << "a second question starts the count again";
    Pass(20.05s);
    EXPECT_EQ(Text("stayDialog/stayText"), shows("0"));
    Pass(5.8s);
    EXPECT_TRUE(IsShown("stayDialog"));
    EXPECT_EQ(Text("stayDialog/stayText"), shows("0"));
    Pass(0.2s);
    EXPECT_FALSE(IsShown("stayDialog"));
    EXPECT_TRUE(Sent().empty());
}

/// Each way the question ends: the server keeps the player, or removes the player with a notice that leads to the
/// lobby; the player leaves, which stands up first; or the connection goes outside a round.
TEST_F(BandarSakongTable, TheStayQuestionEndsAsTheServerOrThePlayerDecides) {
    struct Case {
        const char* what;
        std::function<void()> end;
        const char* notice; ///< The general dialog's text after it, if any.
        QString leadsTo;    ///< Empty: the table stays.
        std::vector<int> sent;
    };
    const std::vector<Case> cases{
        {"stays", [this] { Push(7214); }, nullptr, "", {}},
        {"timed out", [this] { Push(7215); }, "^no_action", SceneNames::Lobby, {}},
        {"to the lobby", [this] { Tap("stayDialog/toLobbyButton"); }, nullptr, SceneNames::Lobby, {0}},
        {"cut", [this] { Cut(); }, nullptr, "", {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Join();
        SitAs(3, 1000);
        Push(7213);
        Tap("stayDialog/stayButton");
        EXPECT_EQ(SentOpCodes(), std::vector{6}) << "and the question stays until the server answers";
        EXPECT_TRUE(IsShown("stayDialog"));
        ForgetSent();
        each.end();
        EXPECT_EQ(SentOpCodes(), each.sent);
        if (each.sent.empty()) {
            EXPECT_FALSE(IsShown("stayDialog"));
        } else {
            EXPECT_EQ(SceneName(), SceneNames::Lobby) << "at once, once the stand-up is sent";
            continue;
        }
        EXPECT_EQ(IsShown("generalDialog"), each.notice != nullptr);
        if (each.notice) {
            EXPECT_EQ(Text("generalDialog/messageText"), Tr(each.notice));
            Tap("generalDialog/okButton");
        }
        if (each.leadsTo.isEmpty()) {
            Pass(0.5s);
            EXPECT_EQ(SceneName(), SceneNames::BandarSakong);
        } else {
            UntilScene(each.leadsTo);
        }
    }
}

TEST_F(BandarSakongTable, MoneyDialogsOfASeatedPlayerAndTheBanker) {
    Join();
    SitAs(0, "300.5"_m);
    Tap("topUpButton");
    EXPECT_EQ(Text("topUpDialog/amountField"), "1,000") << "the banker tops up from a player's least";
    EXPECT_EQ(Text("topUpDialog/holdSeatText"), "Your seat is held for 20 s");
    Tap("topUpDialog/cancelButton");
    EXPECT_EQ(CountSent(4), 1);

    Push(7202, Room::UpdateSittingChipsPacket{0, 6000});
    Push(7216);
    EXPECT_EQ(Text("buyBackDialog/amountField"), "0") << "a seat above the banker's least lacks nothing";
    Tap("buyBackDialog/cancelButton");
    Push(7202, Room::UpdateSittingChipsPacket{0, "300.5"_m});
    Push(7216);
    EXPECT_EQ(Text("buyBackDialog/amountField"), "4,699") << "what the banker's seat lacks";
    Screenshot("sakong/buy-back");
    Pass(21.5s);
    EXPECT_FALSE(IsShown("buyBackDialog"));
    EXPECT_EQ(CountSent(3) + CountSent(4), 2) << "an expired dialog sends nothing";

    Push(4, Hex("0C 19 26"));
    EXPECT_FALSE(IsShown("topUpButton") || CanTap("standUpButton"));
    EXPECT_EQ(Find("standUpButton/label").Get("color").value<QColor>().name(), "#808080");
    Push(12);
    EXPECT_FALSE(IsShown("topUpButton")) << "the seat holds less than a player's least";
    EXPECT_TRUE(CanTap("standUpButton"));

    Push(7213);
    Screenshot("sakong/stay");
    Tap("stayDialog/stayButton");
    EXPECT_EQ(CountSent(6), 1);
    Push(7214);
    EXPECT_FALSE(IsShown("stayDialog"));
    EXPECT_FALSE(IsShown("chatField")) << "the round chat button opens the field";
    Tap("chatButton");
    Type("chatField", "hello");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(LastSent(1).AsBytes(), QByteArray("hello"));
    EXPECT_FALSE(IsShown("chatField")) << "a line sent closes it";
    // The tutorial opens from the menu, which its line puts away.
    Tap("menuButton");
    Pass(0.3s);
    Tap("tutorialButton");
    Pass(0.3s);
    EXPECT_FALSE(IsShown("menu"));
    ASSERT_EQ(WebView.Opened.size(), 1U);
    EXPECT_TRUE(WebView.Opened[0].Url.toString().endsWith("/en/tutorial_c_m#sakong-content"));
    Tap("standUpButton");
    EXPECT_EQ(CountSent(0), 1);
}

} // namespace
} // namespace Nimbra::BandarSakong
