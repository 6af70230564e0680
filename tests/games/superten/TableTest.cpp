// The test plays the server. Op codes are given as numbers and payloads as bytes, so that they are checked too.

#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "framework/SceneNames.h"
#include "framework/packets/Constance.h"
#include "framework/packets/RoomPackets.h"
#include "framework/ui/Extensions.h"
#include "games/superten/Scenes.h"
#include "games/superten/protocol/Packets.h"
#include "site/TableDriver.h"
#include "support/ItemSearch.h"
#include "support/Layout.h"
#include "support/LayoutCheck.h"
#include "support/LayoutItems.h"
#include "support/SeatPlaces.h"

#include <gmock/gmock.h>

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace Nimbra::SuperTen {
namespace {

using namespace Shared;
using Testing::Hex;

const std::string Zero = " 00000000 00000000 00000000 00000000 ";
const std::string Five = " 00000005 00000000 00000000 00000000 ";
/// The side seats, whose own cards are drawn smaller than in the rows: over the seat's picture at the lower sides, and
/// beside it, towards the middle, at the upper sides.
bool AtASide(int seat) {
    return seat == 1 || seat == 2 || seat == 5 || seat == 6;
}
bool OwnCardsOverThePicture(int seat) {
    return seat == 2 || seat == 5;
}

void ExpectLayout(const auto& packet, const std::string& hex, qsizetype size) {
    EXPECT_EQ(Hex(hex).size(), size) << hex;
    Testing::ExpectLayout(packet, hex);
}

TEST(SuperTenPackets, HaveTheirLayouts) {
    AllGameStartPacket start{.gameId = 7, .dealerSeat = 2};
    start.IsParticipant = {true, false, true, false, false, false, false, true};
    const std::string startBytes = "00000007 02 01 00 01 00 00 00 00 01";
    ExpectLayout(start, startBytes, 13);
    SyncGameSessionPacket session{start};
    session.thirdCardIsDealt = true;
    session.PotAmounts[0] = 5;
    session.BetAmounts[7] = 5;
    std::string sessionBytes = startBytes + " 01" + Five;
    for (int slot = 0; slot < 14; ++slot)
        sessionBytes += Zero;
    ExpectLayout(session, sessionBytes + Five, 270);
    ExpectLayout(ParticipantGameStartPacket{{12, 51}}, "0C 33", 2);
    ExpectLayout(HandCardPacket{3, {0, 22, 52}, 7}, "03 00 16 34 07", 5);
    ExpectLayout(PlayerWinPotPacket{1, 6, true, Sakong::Shared::HandRank::SuperTen}, "01 06 01 0A", 4);
    ExpectLayout(AddBetsToPotPacket{2, 0, 5, 5}, "02" + Zero + Five + Five, 49);
    ExpectLayout(PlayerAddBetPacket{4, 0, 5}, "04" + Zero + Five, 33);
    ExpectLayout(ReturnBetToPlayerPacket{4, 5}, "04" + Five, 17);
    ExpectLayout(YourActionTurnPacket{0, 5}, Zero + Five, 32);
    ExpectLayout(ActionTurnPacket{3, 8, 10}, "00000003 00000008 0000000A", 12);
}

class SuperTenTable : public testing::Test, public Testing::ScriptedTableDriver {
protected:
    SuperTenTable() : ScriptedTableDriver(AddScenes) {}
    ~SuperTenTable() override { Nimbra::Constance::Reset(); }

    void Join(const QString& agent = "global", std::map<QString, QString> limits = {},
              const Decimal& wallet = 500'000) {
        JoinedGameServerPacket welcome;
        welcome.Name = "Tester";
        welcome.GameType = GameType::SuperTen;
        welcome.AgentName = agent;
        welcome.RoomName = "Lisbon 2";
        welcome.SeatCount = 8;
        welcome.RoomExtraProperties = {{"a", "20000"}, {"b", "200000"}, {"c", "1000"}, {"d", "1"}};
        for (const auto& [key, value] : limits)
            welcome.RoomExtraProperties[key] = value;
        welcome.QuickSeatSettings = {{1, 20'000, 200'000, 0, {"20,000", "200,000", "1,000"}}};
        Enter(SceneNames::SuperTen, welcome);
        Push(7203, wallet);
    }
    void Seat(int seat, const QString& name, const Decimal& chips) {
        Push(7222, Room::SittingPlayerInfoPacket{seat, name, chips, {}});
    }
    /// Every seat taken by a long name, the player's at `own`, and every seat dealt in.
    void FillAndDeal(int own) {
        Join();
        for (int seat = 0; seat < 8; ++seat)
            Seat(seat, seat == own ? "Tester" : "Nguyễn Thị Minh Khai", 40'000'000);
        Push(7224, Hex("0000000" + std::to_string(own)));
        Push(0, Hex("00000009 01 01 01 01 01 01 01 01 01"));
        Push(1, Hex("0C 33"));
        Pass(1.6s);
    }
    /// Every seat raises to 25,000,000 in turn, its last action shown.
    void EverySeatRaises() {
        for (int seat = 0; seat < 8; ++seat) {
            Push(11, ActionTurnPacket{seat, 10, 10});
            Push(7228, QString("GLRaise;%1").arg(seat));
            Push(15, PlayerAddBetPacket{static_cast<std::uint8_t>(seat), 0, 25'000'000});
        }
        Push(12);
    }
    /// Every seat shows its hand with its points.
    void ShowEveryHand() {
        for (int seat = 0; seat < 8; ++seat)
            Push(6, HandCardPacket{static_cast<std::uint8_t>(seat), {4, 5, 6}, 8});
        Push(5);
        Pass(0.6s);
    }
    /// Every seat raises to 25,000,000, its last action shown, and the third card comes.
    void RaiseAndDealTheThird() {
        EverySeatRaises();
        Push(3, Hex("00000016"));
        Pass(2.6s);
    }
    /// Seats the player at every seat in turn, in Portuguese, Chinese and Thai by turns, whose words are longest or
    /// drawn in other fonts, fills and deals the table and runs `step` there; English again after.
    void AtEverySeatInTurn(const std::function<void(int own, Language language)>& step) {
        for (int own = 0; own < 8; ++own) {
            const Language language = std::array{Language::PT, Language::CN, Language::TH}[own % 3];
            SCOPED_TRACE(LanguageCode(language).toStdString() + " at seat " + std::to_string(own));
            Localization::Instance().SetLanguage(language);
            FillAndDeal(own);
            step(own, language);
        }
        Localization::Instance().SetLanguage(Language::EN);
    }
    /// At 1280 x 720, where the screen shows the canvas as it is: each shown card whose face, inside the margin that
    /// the art leaves round it, is drawn under its least size, others' 60 x 84 and the player's own 90 x 126, or 80 x
    /// 98 over the picture of the player's seat `own`. One line a card, such as "seat2/holdingCard1: 58 x 82".
    std::string CardsUnderTheirSize(int own) const {
        std::string faults;
        const auto check = [&](const QString& name, QSizeF least) {
            for (const Node& card : FindAllVisible(name)) {
                const QSizeF drawn = Testing::FaceOf(*card.Item());
                if (drawn.width() < least.width() || drawn.height() < least.height())
                    faults += QString("%1: %2 x %3\n")
                                  .arg(Testing::Layout::Describe(*card.Item()))
                                  .arg(drawn.width())
                                  .arg(drawn.height())
                                  .toStdString();
            }
        };
        for (const char* card : {"holdingCard1", "holdingCard2", "holdingCard3"})
            check(card, {60, 84});
        for (const char* card : {"ownCard1", "ownCard2", "ownCard3"})
            check(card, AtASide(own) ? QSizeF(70, 98) : QSizeF(90, 126));
        return faults;
    }
    /// Each thing of a seat that `box`, on the canvas, comes within `gap` of, in the table's own units: a shown seat's
    /// plate, but `hangsUnder`'s, its cards and the dealer button, and a picture's ring within `pictureGap`. One line a
    /// fault, such as "seat2's picture: 3 away".
    std::string CrowdsTheSeats(const QRectF& box, double gap, double pictureGap, const QString& hangsUnder) const {
        std::vector<std::pair<QString, QRectF>> things;
        const double scale = Testing::CanvasRect(*Find("table").Item()).width() / Find("table").Get("width").toDouble();
        // The ring is drawn 3 outside the picture.
        const double ring = 3 * scale;
        for (QQuickItem* seat : Testing::ShownSeats(*Find("seats").Item())) {
            const QString name = Node(seat).Name();
            if (name != hangsUnder)
                things.emplace_back(name + "'s plate", Testing::PlateOf(*seat));
            for (QQuickItem* part : Testing::Descendants(*seat)) {
                const QString partName = Node(part).Name();
                if (!Testing::CanBeSeen(*part))
                    continue;
                const QRectF rect = Testing::CanvasRect(*part);
                if (partName == "avatar")
                    things.emplace_back(name + "'s picture", rect.adjusted(-ring, -ring, ring, ring));
                else if (partName.startsWith("holdingCard"))
                    things.emplace_back(name + "/" + partName, rect);
            }
        }
        if (IsShown("dealerIcon"))
            things.emplace_back("the dealer button", Testing::CanvasRect(*Find("dealerIcon").Item()));
        std::string faults;
        for (const auto& [name, rect] : things) {
            const double least = name.endsWith("picture") ? pictureGap : gap;
            if (const double apart = Testing::Gap(box, rect) / scale; apart < least)
                faults += QString("%1: %2 away\n").arg(name).arg(std::round(apart * 10) / 10).toStdString();
        }
        return faults;
    }
    /// The felt's cloth inside its rail and gold edge, as it is drawn on the screen now.
    QImage Cloth() const {
        const std::vector<QQuickItem*> items = Testing::Descendants(*Find("table").Item());
        const auto felt = std::ranges::find_if(
            items, [](QQuickItem* item) { return Node(item).Get("name").toString().startsWith("felts/"); });
        return felt == items.end() ? QImage() : Testing::ClothOf(**felt);
    }
    using Named = std::vector<std::pair<QString, QRectF>>;
    /// Each of `these` that comes within `gap` of one of `those`, in the table's own units, as "seat3/Status_Raise: 6
    /// from 25,000,002".
    std::string Near(const Named& these, const Named& those, double gap) const {
        const double scale = Testing::CanvasRect(*Find("table").Item()).width() / Find("table").Get("width").toDouble();
        std::string faults;
        for (const auto& [name, box] : these) {
            for (const auto& [other, otherBox] : those) {
                if (const double apart = Testing::Gap(box, otherBox) / scale; apart < gap)
                    faults +=
                        QString("%1: %2 from %3\n").arg(name).arg(std::round(apart * 10) / 10).arg(other).toStdString();
            }
        }
        return faults;
    }
    /// Every shown `name`, drawn, by the amount it shows.
    Named Amounts(const QString& name) const {
        Named shown;
        for (const Node& each : FindAllVisible(name))
            shown.emplace_back(each.TryFind("amountText").Get("text").toString(), Testing::ShownRect(*each.Item()));
        return shown;
    }
    /// Adds to `parts` each seen part of every shown seat named one of `names`, and its cards, with the box it is drawn
    /// in (`shown`: as its faces are drawn rather than its item's box).
    void SeatParts(Named& parts, std::initializer_list<const char*> names, bool shown) {
        for (QQuickItem* each : Testing::ShownSeats(*Find("seats").Item())) {
            for (QQuickItem* part : Testing::Descendants(*each)) {
                const QString name = Node(part).Name();
                if (Testing::CanBeSeen(*part) &&
                    (std::find(names.begin(), names.end(), name) != names.end() || name.startsWith("holdingCard")))
                    parts.emplace_back(Node(each).Name() + "/" + name,
                                       shown ? Testing::ShownRect(*part) : Testing::CanvasRect(*part));
            }
        }
    }
    /// Each shown status of a seat, drawn, and each reserved seat's countdown pill.
    Named Statuses() const {
        Named shown;
        for (QQuickItem* seat : Testing::ShownSeats(*Find("seats").Item())) {
            for (QQuickItem* part : Testing::Descendants(*seat)) {
                const QString name = Node(part).Name();
                if (!name.startsWith("Status_") || !Testing::CanBeSeen(*part))
                    continue;
                // The countdown's two lines stand on the dark pill under them.
                QQuickItem& drawn = name == "Status_Reserved" ? *Node(seat).TryFind("StatusUnderlay").Item() : *part;
                shown.emplace_back(Node(seat).Name() + "/" + name,
                                   name == "Status_Reserved" ? Testing::CanvasRect(drawn) : Testing::ShownRect(drawn));
            }
        }
        return shown;
    }
    /// What a seat's message must leave whole: every shown status and bet, and every seat's picture, name, money,
    /// points and cards.
    Named UnderAMessage() {
        Named covered = Statuses();
        const Named bets = Amounts("bet");
        covered.insert(covered.end(), bets.begin(), bets.end());
        SeatParts(covered, {"avatar", "nameText", "moneyText", "valuePoint"}, false);
        return covered;
    }
    /// Seats Ann at 1 and the player at 3, and deals the two of them in.
    void DealAnnAndTester() {
        Join();
        Seat(1, "Ann", 50'000);
        Seat(3, "Tester", 40'000);
        Push(7224, Hex("00000003"));
        Push(0, Hex("00000009 01 00 01 00 00 00 00 00 00"));
        Push(1, Hex("0C 33"));
    }
    /// Seats the player at 3 with two others, and deals them in.
    void Deal() {
        Join();
        Seat(1, "Ann", 50'000);
        Seat(3, "Tester", 40'000);
        Push(7224, Hex("00000003"));
        Seat(6, "Bob", 30'000);
        Push(0, Hex("00000009 01 00 01 00 01 00 00 01 00"));
        Push(1, Hex("0C 33"));
        Pass(1.6s);
    }
};

/// The start is counted in digits a second apart over a ring that drains in 3 s, and the count clears a second after
/// its 0, at once for a start of 0 or a cancel.
TEST_F(SuperTenTable, TheStartCountsDownOverADrainingRing) {
    struct Moment {
        Seconds after;
        const char* digits; ///< Empty: the count is cleared.
        double ring;
    };
    struct Case {
        int seconds;
        std::vector<Moment> moments;
        bool cancels = false;
    };
    const std::vector<Case> cases{
        {3, {{0s, "3", 1}, {0.5s, "3", 5.0 / 6}, {0.55s, "2", 0.65}, {1s, "1", 0.32}, {1s, "0", 0}, {1s, "", 0}}},
        {5, {{0s, "5", 1}, {3.05s, "2", 0}, {2s, "0", 0}, {1s, "", 0}}},
        {2, {{0s, "2", 2.0 / 3}, {1.05s, "1", 0.32}}, true},
        {0, {{0s, "", 0}}},
    };
    Join();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.seconds);
        Push(7229, Hex(QString("%1").arg(each.seconds, 8, 16, QChar('0')).toStdString()));
        for (const Moment& moment : each.moments) {
            Pass(moment.after);
            EXPECT_EQ(Text("startTimer/startText"), moment.digits);
            EXPECT_NEAR(Find("startTimer/startRing").Get("fill").toDouble(), moment.ring, 0.03);
            EXPECT_EQ(IsShown("startTimer/startOverlay"), *moment.digits != 0);
        }
        if (each.cancels) {
            Push(7230);
            EXPECT_EQ(Text("startTimer/startText"), "");
            EXPECT_FALSE(IsShown("startTimer/startOverlay"));
        }
    }
}

/// The room's line and its commission, the round's number while it lasts, the notice of too few players, and the
/// notice that a player who sat down during a round that was running at the joining waits for the next.
TEST_F(SuperTenTable, TheStatusNoticesFollowTheRoom) {
    Join();
    EXPECT_EQ(Text("roomInformation"), "Lisbon 2 - 20,000:200,000 / 1,000");
    EXPECT_TRUE(IsShown("tableCommission"));
    EXPECT_FALSE(IsShown("loadingCover"));
    Seat(1, "Ann", 50'000);
    Seat(6, "Bob", 30'000);
    EXPECT_TRUE(IsShown("tooFewPlayers"));
    Seat(3, "Tester", 40'000);
    Push(7224, Hex("00000003"));
    EXPECT_FALSE(IsShown("tooFewPlayers"));
    Push(0, Hex("00000009 01 00 01 00 01 00 00 01 00"));
    EXPECT_EQ(Text("gameId"), Tr("^game_id") + "9");
    EXPECT_FALSE(IsShown("waitingForNextRound")) << "the round started before the player's eyes";
    Push(18);
    EXPECT_EQ(Text("gameId"), "");
    Push(7223, Hex("00000006"));
    EXPECT_TRUE(IsShown("tooFewPlayers"));

    Join();
    Push(1101, SyncGameSessionPacket{AllGameStartPacket{.gameId = 12, .dealerSeat = 1}});
    EXPECT_EQ(Text("gameId"), Tr("^game_id") + "12");
    Seat(3, "Tester", 40'000);
    Push(7224, Hex("00000003"));
    EXPECT_TRUE(IsShown("waitingForNextRound"));
    Push(18);
    EXPECT_FALSE(IsShown("waitingForNextRound"));
}

/// The top-up button is offered to a seated player out of the round, or folded, whose chips are below the room's most
/// less its least and whose wallet holds the least; its dialog runs from the least to what the seat may still take.
TEST_F(SuperTenTable, TheTopUpIsOfferedOnlyWhileItCanBeUsed) {
    struct Step {
        const char* what;
        std::function<void()> push;
        bool offered;
    };
    Join("global", {}, 100'000);
    const std::vector<Step> steps{
        {"seated",
         [this] {
             Seat(3, "Tester", 40'000);
             Push(7224, Hex("00000003"));
         },
         true},
        {"dealt in",
         [this] {
             Push(0, Hex("00000009 01 00 00 01 00 00 00 00 00"));
             Push(1, Hex("0C 33"));
         },
         false},
        {"folded", [this] { Push(8, Hex("00000003")); }, true},
        {"dealt in again", [this] { Push(1, Hex("0C 33")); }, false},
        {"the round ends", [this] { Push(18); }, true},
        {"near the most",
         [this] {
             Push(7202, Room::UpdateSittingChipsPacket{3, 180'000});
         },
         false},
        {"still near it", [this] { Push(18); }, false},
        {"below it again",
         [this] {
             Push(7202, Room::UpdateSittingChipsPacket{3, 150'000});
             Push(18);
         },
         true},
        {"a poor wallet", [this] { Push(7203, Decimal(19'999)); }, false},
        {"a full wallet",
         [this] {
             Push(7203, Decimal(100'000));
             Push(18);
         },
         true},
        {"stood up", [this] { Push(7225); }, false},
    };
    for (const Step& step : steps) {
        step.push();
        EXPECT_EQ(IsShown("topUpButton"), step.offered) << step.what;
        if (step.offered && step.what == std::string("below it again")) {
            Tap("topUpButton");
            EXPECT_EQ(Text("topUpDialog/amountField"), "20,000") << "from the room's least";
            EXPECT_EQ(Text("topUpDialog/accountText"), "100,000");
            Slide("topUpDialog/slider", 1);
            EXPECT_EQ(Text("topUpDialog/amountField"), "50,000") << "up to the room's most less the seat's chips";
            Push(1, Hex("0C 33"));
            EXPECT_FALSE(IsShown("topUpDialog")) << "the dialog goes with its button";
            Push(18);
        }
    }
}

TEST_F(SuperTenTable, ATurnOffersTheSeatsChipsAndSendsWhatIsAdded) {
    Deal();
    EXPECT_EQ(Find("yourCards/ownCard2").Get("name").toString(), "cards/diamond_A");
    Push(10, YourActionTurnPacket{0, 1000});
    EXPECT_EQ(Text("callButton"), "Call: 1,000");
    Screenshot("superten/scripted-turn");
    Tap("callButton");
    EXPECT_EQ(CountSent(3), 1);
    Push(10, YourActionTurnPacket{1000, 41'000});
    EXPECT_TRUE(CanTap("allInButton")) << "the call takes every chip of the seat";
    Tap("allInButton");
    EXPECT_EQ(CountSent(3), 2);
    Push(12);
    Tap("preFold");
    Cut();
    UntilReconnected();
    Push(10, YourActionTurnPacket{0, 0});
    EXPECT_TRUE(CanTap("checkButton"));
    EXPECT_EQ(CountSent(2), 0) << "a choice made ahead does not outlive the round it was made in";
}

/// At a turn the bar shows the group that fits the call, with its amounts; unlike poker's, a bet or raise may go up
/// to every chip of the seat (40,000 here, with blinds of 1,000).
TEST_F(SuperTenTable, ATurnShowsTheGroupThatFitsTheCall) {
    struct Case {
        const char* what;
        int chips, already, required;
        QStringList shown; ///< The buttons shown with their texts.
        QString lowest;    ///< The slider's lower end, if it has one.
    };
    const QStringList buttons{"checkButton", "callButton", "allInButton", "oneClickButton", "sliderToggle"};
    const std::vector<Case> cases{
        {"nothing to call", 40'000, 0, 0, {"checkButton Check", "sliderToggle Bet"}, "1,000"},
        {"80 to call", 40'000, 20, 100, {"callButton Call: 80", "sliderToggle Raise"}, "180"},
        {"the raise takes every chip",
         40'000,
         0,
         30'000,
         {"callButton Call: 30,000", "oneClickButton Raise: 40,000"},
         ""},
        {"the call takes every chip", 40'000, 0, 40'000, {"allInButton Call: 40,000"}, ""},
        {"no more than a blind", 1000, 0, 0, {"checkButton Check", "oneClickButton Bet: 1,000"}, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Deal();
        Push(7202, Room::UpdateSittingChipsPacket{3, each.chips});
        Push(10, YourActionTurnPacket{each.already, each.required});
        EXPECT_EQ(ShownWithTexts(buttons), each.shown);
        if (!each.lowest.isEmpty()) {
            Tap("sliderToggle");
            EXPECT_EQ(Text("sliderPanel/amountText"), each.lowest);
            Tap("maxButton");
            EXPECT_EQ(LastSent(4).AsDecimal(), Decimal(each.chips)) << "up to the seat's chips";
        } else {
            Tap("foldButton");
        }
        Push(18);
    }
}

/// The sit-down dialog steps by the table's own step, 10 at "casual", thousandths of a dollar at "usd", runs to the
/// wallet where the room has no maximum, and sends what it shows.
TEST_F(SuperTenTable, TheSitDownDialogStepsByTheTablesStep) {
    struct Case {
        const char* agent;
        QString minimum, maximum;
        Decimal wallet;
        QString limit;     ///< The maximum as shown.
        QStringList steps; ///< At opening, after a press of the plus button, and at the slider's top.
        QString sent;
    };
    const std::vector<Case> cases{
        {"casual", "1000", "0", 2000, "NO LIMIT", {"1,000", "1,010", "2,000"}, "2000"},
        {"usd", "10", "100", *Decimal::Parse(QString("25.5")), "100", {"10.00", "11.00", "25.50"}, "25.5"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.agent);
        Join(each.agent, {{"a", each.minimum}, {"b", each.maximum}}, each.wallet);
        Tap("sitButton2");
        ASSERT_TRUE(IsShown("sitDownDialog"));
        EXPECT_EQ(Text("sitDownDialog/maximumText"), each.limit);
        QStringList steps{Text("sitDownDialog/amountField")};
        Tap("sitDownDialog/buttonIncrease");
        steps << Text("sitDownDialog/amountField");
        Slide("sitDownDialog/slider", 1);
        steps << Text("sitDownDialog/amountField");
        EXPECT_EQ(steps, each.steps);
        Tap("sitDownDialog/confirmButton");
        const auto sent = LastSent(12).Read<Room::SitDownPacket>();
        EXPECT_EQ(sent.Seat, 2);
        EXPECT_EQ(sent.Amount, *Decimal::Parse(each.sent));
    }
}

/// Of two notices in a row only the first shows, and its OK does what the first says: a session's end leads to the
/// login, a lack of money only closes. The wallet shows two decimals at "usd" alone.
TEST_F(SuperTenTable, TheFirstOfTwoNoticesStaysWithItsOwnOk) {
    struct Case {
        const char* agent;
        int first, second;
        const char* key;
        QString leadsTo; ///< Empty: the table stays.
        QString wallet;
    };
    const std::vector<Case> cases{
        {"global", 7200, 7201, "^not_enough_chips", "", "500,000"},
        {"usd", 7208, 7209, "^disconnected_from_server", SceneNames::Login, "500,000.00"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.key);
        Join(each.agent);
        EXPECT_EQ(Text("accountChips"), each.wallet);
        Push(each.first);
        Push(each.second);
        EXPECT_EQ(Text("generalDialog/messageText"), Tr(each.key));
        Tap("generalDialog/okButton");
        if (each.leadsTo.isEmpty()) {
            Pass(0.5s);
            EXPECT_FALSE(IsShown("generalDialog"));
            EXPECT_EQ(SceneName(), SceneNames::SuperTen);
        } else {
            UntilScene(each.leadsTo);
        }
    }
}

TEST_F(SuperTenTable, AThirdCardAndTheShowdownWaitForTheBetsAndAwardAPot) {
    Deal();
    Push(15, PlayerAddBetPacket{1, 0, 1000});
    Push(15, PlayerAddBetPacket{6, 0, 25'000'000});
    for (const Seconds step : {0.0s, 0.15s, 0.15s, 0.5s}) {
        Pass(step);
        EXPECT_EQ(Testing::Covers(*Find("table").Item(), "bet", {"nameText", "moneyText"}).join(", ").toStdString(), "")
            << "a bet comes out from under its seat's plate";
    }
    Push(14, AddBetsToPotPacket{0, 0, 3000, 1000});
    Push(2);
    Push(3, Hex("00000016"));
    Push(7221, Hex("00000006"));
    Push(8, Hex("00000006"));
    Push(7220, Hex("00000006"));
    Pass(0.5s);
    EXPECT_FALSE(IsShown("yourCards/ownCard3")) << "the chips are still on their way to the pot";
    Pass(2.5s);
    EXPECT_EQ(Find("yourCards/ownCard3").Get("name").toString(), "cards/heart_J");
    Push(6, HandCardPacket{1, {0, 1, 2}, 9});
    Push(6, HandCardPacket{3, {12, 51, 22}, 2});
    Push(6, HandCardPacket{6, {4, 5, 6}, 8});
    Push(5);
    Pass(0.6s);
    EXPECT_TRUE(IsShown("seat1/holdingCard3") && IsShown("seat3/holdingCard3"));
    EXPECT_FALSE(IsShown("seat6/holdingCard3")) << "a seat that folded before the third card, reserved since, has none";
    Push(7, PlayerWinPotPacket{0, 1, true, static_cast<Sakong::Shared::HandRank>(40)});
    for (int step = 0; step < 6; ++step) {
        Pass(0.25s);
        EXPECT_EQ(Testing::Covers(*Find("table").Item(), "pot", {"nameText", "moneyText"}).join(", ").toStdString(), "")
            << "the pot goes in under its winner's plate";
    }
    EXPECT_TRUE(IsShown("seat1/winnerSign"));
    EXPECT_EQ(Find("seat1/winnerBadge").Alpha(), 0) << "no badge for a rank that does not exist";
    Pass(4s);
    EXPECT_FALSE(IsShown("pot")) << "the pot has flown to its winner";
    Push(18);
    EXPECT_FALSE(IsShown("seat1/holdingCard1") || IsShown("seat1/winnerSign") || IsShown("yourCards/ownCard1"));
}

/// With every seat taken and reserved, in the middle of a hand with every bet out and at its showdown, in the languages
/// whose texts are longest or drawn in other fonts: the countdowns cover no name, money, card, point or picture, each
/// pill keeps a clear gap from every plate, picture, card and bet, and the top row's stand clear under the top bar.
TEST_F(SuperTenTable, AReservedSeatCoversNothing) {
    constexpr double Clear = 4;
    constexpr double UnderTheBar = 12;
    const QStringList Parts{"avatar", "holdingCard1", "holdingCard2", "holdingCard3"};
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        Localization::Instance().SetLanguage(language);
        FillAndDeal(3);
        const bool checksEnglish = language != Language::PT;
        for (int seat = 0; seat < 8; ++seat)
            Push(15, PlayerAddBetPacket{static_cast<std::uint8_t>(seat), 0, 25'000'000});
        for (int seat = 0; seat < 8; ++seat) {
            if (seat != 3)
                Push(7220, Hex("0000000" + std::to_string(seat)));
        }
        Pass(1s);
        // A reserved seat keeps its bet out until the street ends.
        EXPECT_EQ(Near(Statuses(), Amounts("bet"), Clear), "") << "in the hand";
        EXPECT_EQ(Testing::LayoutFaults(*this, checksEnglish, {"Lisbon 2"}), "") << "in the hand";
        EXPECT_EQ(Testing::StatusesSideBySide(*Find("seats").Item(), 60), "") << "in the hand";
        EXPECT_EQ(Testing::CountdownsTouching(*Find("seats").Item(), Parts, Clear), "") << "in the hand";
        // The pill, which is drawn round the countdown's two lines, keeps clear under the top bar's controls, as
        // every other status does, at every shape of screen.
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            Resize(screen);
            const double scale =
                Testing::CanvasRect(*Find("table").Item()).width() / Find("table").Get("width").toDouble();
            const double bar = Testing::CanvasRect(*Find("accountBox").Item()).bottom();
            for (const Node& pill : FindAllVisible("StatusUnderlay")) {
                EXPECT_GE(Testing::CanvasRect(*pill.Item()).top() - bar, UnderTheBar * scale)
                    << "at " << screen.width();
            }
        }
        Resize({1280, 720});
        Push(14, AddBetsToPotPacket{0, 0, 3000, 1000});
        Push(2);
        Push(3, Hex("00000016"));
        Pass(1.5s);
        ShowEveryHand();
        EXPECT_EQ(Testing::LayoutFaults(*this, checksEnglish, {"Lisbon 2"}), "") << "at the showdown";
        EXPECT_EQ(Testing::StatusesSideBySide(*Find("seats").Item(), 60), "") << "at the showdown";
        EXPECT_EQ(Testing::CountdownsTouching(*Find("seats").Item(), Parts, Clear), "") << "at the showdown";
        Screenshot("superten/reserved-" + LanguageCode(language));
        Push(18);
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// A seat's dealt cards fly to its picture and fade out there: while they fade the picture stands in full under
/// them, so that no faint card stands over nothing, and it goes only while the cards lie on it whole.
TEST_F(SuperTenTable, APictureStandsInFullUnderCardsThatFade) {
    DealAnnAndTester();
    int fading = 0;
    for (Seconds passed{}; passed < 2.5s; passed += Driver::FrameTime) {
        Pass(Driver::FrameTime);
        const Node card = Find("seats/seat1/holdingCard1");
        const bool shown = IsShown("seats/seat1/holdingCard1");
        const double alpha = shown ? card.Alpha() : 0;
        const bool faint = alpha > 0 && alpha < 1;
        fading += faint ? 1 : 0;
        for (const char* part : {"seats/seat1/avatar"}) {
            const double drawn = IsShown(part) ? Find(part).Alpha() : 0;
            if (faint) {
                EXPECT_NEAR(drawn, 1, 0.001) << part << " under a card at " << alpha;
            } else {
                EXPECT_TRUE(drawn == 0 || drawn == 1) << part << " drawn faint";
            }
        }
    }
    EXPECT_GT(fading, 20) << "the fade is watched";
}

/// A seat's dealt cards fly to its picture and fade out there, and after that nothing of them is drawn while the round
/// runs, whatever it brings: the first two cards, the third, a seat that sits down in the middle of the round, the
/// next round, and a player who comes to the table in the middle of one. Read on the canvas: where each other seat's
/// cards lay, the screen shows what it showed before the deal, and none of their cards is left shown at any opacity.
TEST_F(SuperTenTable, DealtCardsDrawNothingOnceTheyHaveFaded) {
    const QSize screen(1280, 720);
    // Each seat's cards that are shown, at whatever opacity, as "seat1/holdingCard2 at 0".
    const auto leftShown = [this] {
        std::string shown;
        for (QQuickItem* seat : Testing::ShownSeats(*Find("seats").Item())) {
            for (QQuickItem* part : Testing::Descendants(*seat)) {
                if (Node(part).Name().startsWith("holdingCard") && Node(part).IsVisible())
                    shown += QString("%1/%2 at %3\n")
                                 .arg(Node(seat).Name(), Node(part).Name())
                                 .arg(Node(part).Alpha())
                                 .toStdString();
            }
        }
        return shown;
    };
    // Where a seat's three cards lie at home, on the canvas.
    const auto cardsBox = [this](int seat) {
        QRectF box;
        for (const char* card : {"holdingCard1", "holdingCard2", "holdingCard3"})
            box |= Testing::CanvasRect(*Find(QString("seats/seat%1/%2").arg(seat).arg(card)).Item());
        return box;
    };
    // The points within the seats' card boxes that differ from `before` now, but under the dealer button.
    const auto changed = [&](const QImage& before, std::initializer_list<int> seats, const char* when) {
        const QImage now = Grab(screen, when);
        const QRect button = Testing::CanvasRect(*Find("dealerIcon").Item()).toAlignedRect();
        std::string faults;
        for (const int seat : seats) {
            const QRect box = cardsBox(seat).toAlignedRect().intersected(now.rect());
            int differ = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor was = before.pixelColor(x, y);
                    const QColor is = now.pixelColor(x, y);
                    const int apart = std::max({std::abs(was.red() - is.red()), std::abs(was.green() - is.green()),
                                                std::abs(was.blue() - is.blue())});
                    differ += apart > 2 && !button.contains(x, y) ? 1 : 0;
                }
            }
            if (differ > 0)
                faults += "seat" + std::to_string(seat) + ": " + std::to_string(differ) + " points\n";
        }
        return faults;
    };

    Join();
    Seat(1, "Ann", 50'000);
    Seat(3, "Tester", 40'000);
    Push(7224, Hex("00000003"));
    Seat(6, "Bob", 30'000);
    Resize(screen);
    const QImage bare = Grab(screen, "before the deal");
    Push(0, Hex("00000009 01 00 01 00 01 00 00 01 00"));
    Push(1, Hex("0C 33"));
    Pass(0.5s);
    EXPECT_NE(changed(bare, {1, 6}, "on their way"), "") << "the cards are seen on their way";
    Pass(1.1s);
    EXPECT_EQ(leftShown(), "") << "after the deal";
    EXPECT_EQ(changed(bare, {1, 3, 6}, "after the deal"), "") << "after the deal";
    Push(11, ActionTurnPacket{1, 10, 10});
    Push(15, PlayerAddBetPacket{1, 0, 1000});
    Push(12);
    Push(14, AddBetsToPotPacket{0, 0, 1000, 1000});
    Push(2);
    Push(3, Hex("00000016"));
    // The third cards set out once the bets have reached the pot.
    UntilShown("seats/seat1/holdingCard3", 3s);
    Pass(1.6s);
    EXPECT_EQ(leftShown(), "") << "after the third card";
    EXPECT_EQ(changed(bare, {1, 3, 6}, "after the third card"), "") << "after the third card";
    Seat(5, "Cid", 30'000);
    Pass(0.5s);
    EXPECT_EQ(leftShown(), "") << "a seat sits down in the round";
    EXPECT_EQ(changed(bare, {1, 3, 6}, "a seat sits down"), "") << "a seat sits down in the round";
    Push(18);
    Pass(0.5s);
    const QImage between = Grab(screen, "between the rounds");
    Push(0, Hex("0000000A 05 00 01 00 01 00 01 01 00"));
    Push(1, Hex("0C 33"));
    Pass(1.6s);
    EXPECT_EQ(leftShown(), "") << "the next round";
    EXPECT_EQ(changed(between, {1, 3, 5, 6}, "the next round"), "") << "the next round";

    // Come to the table in the middle of a round, before its third card: the cards that the player did not see dealt
    // show nowhere, and the third, dealt in sight, is left drawn nowhere after its deal.
    Join();
    Seat(2, "Ann", 50'000);
    Seat(5, "Bob", 30'000);
    Seat(6, "Cy", 30'000);
    Push(1100, Hex("00000005"));
    Push(1101, Hex("00000009 05 00 00 01 00 00 01 00 00 00" + Five + [] {
             std::string rest;
             for (int slot = 0; slot < 15; ++slot)
                 rest += Zero;
             return rest;
         }()));
    Pass(0.5s);
    EXPECT_EQ(leftShown(), "") << "arrived in the middle of a round";
    Push(2);
    UntilShown("seats/seat2/holdingCard3", 3s);
    Pass(1.6s);
    EXPECT_EQ(leftShown(), "") << "the third card dealt after the arrival";
    Push(18);
}

/// The player's own cards at the player's seat: the first two fade in over 0.5 s from 1 s after the deal, and the
/// third from 1 s after it comes, unless the hands are shown within that second, when it never shows and the own
/// cards fade out.
TEST_F(SuperTenTable, TheOwnCardsFadeInASecondAfterTheirDeal) {
    struct Moment {
        Seconds after;
        double first; ///< The opacity of the first two cards, and of the third.
        double third;
    };
    struct Case {
        const char* what;
        bool shownAtOnce;
        std::vector<Moment> moments;
    };
    // "Between" is an opacity strictly between 0 and 1.
    constexpr double Between = 0.5;
    const std::vector<Case> cases{
        {"the third card", false, {{0.9s, 1, 0}, {0.35s, 1, Between}, {0.35s, 1, 1}}},
        {"the hands shown first", true, {{0.25s, Between, 0}, {0.3s, 0, 0}, {1s, 0, 0}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        DealAnnAndTester();
        // As seen: a hidden card counts as transparent.
        const auto alpha = [this](const char* card) {
            const QString path = QString("yourCards/") + card;
            return IsShown(path) ? Find(path).Alpha() : 0.0;
        };
        const auto expect = [](double alpha, double wanted) {
            if (wanted == Between) {
                EXPECT_GT(alpha, 0);
                EXPECT_LT(alpha, 1);
            } else {
                EXPECT_NEAR(alpha, wanted, 0.001);
            }
        };
        for (const auto& [after, first] : {std::pair{0.95s, 0.0}, {0.3s, Between}, {0.3s, 1.0}}) {
            Pass(after);
            expect(alpha("ownCard1"), first);
            expect(alpha("ownCard2"), first);
        }
        EXPECT_LT(
            Testing::Gap(Testing::DrawnRect(*Find("yourCards").Item()), Testing::CanvasRect(*Find("seat3").Item())), 16)
            << "beside the player's seat";
        Push(2);
        Push(3, Hex("00000016"));
        if (each.shownAtOnce) {
            Push(6, HandCardPacket{1, {0, 1, 2}, 9});
            Push(5);
        }
        for (const Moment& moment : each.moments) {
            Pass(moment.after);
            expect(alpha("ownCard1"), moment.first);
            expect(alpha("ownCard3"), moment.third);
        }
        Push(18);
    }
}

/// Wherever the player sits, every other seat folds or raises, in the languages whose words are longest or drawn in
/// other fonts: each badge stands in its own seat's place, and no two neighbours' badges stand side by side between
/// their plates, where they would read as a pair.
TEST_F(SuperTenTable, EachSeatsStatusReadsAsItsOwn) {
    constexpr double Apart = 100;
    AtEverySeatInTurn([&](int own, Language language) {
        QQuickItem& seats = *Find("seats").Item();
        for (int seat = 0; seat < 8; ++seat) {
            if (seat != own)
                Push(8, Hex("0000000" + std::to_string(seat)));
        }
        ASSERT_EQ(FindAllVisible("Status_Folded").size(), 7U);
        EXPECT_EQ(Testing::StatusesAwayFromTheirSeats(seats), "") << "folded";
        EXPECT_EQ(Testing::StatusesSideBySide(seats, Apart), "") << "folded";
        Screenshot(QString("superten/folded-%1-seat%2").arg(LanguageCode(language)).arg(own));
        for (int seat = 0; seat < 8; ++seat) {
            Push(11, ActionTurnPacket{seat, 10, 10});
            Push(7228, QString("GLRaise;%1").arg(seat));
        }
        EXPECT_EQ(Testing::StatusesSideBySide(seats, Apart), "") << "raised";
        Push(18);
    });
}

/// A check, a call and a raise wear the one dark pill of a pass, as at poker, so that only a fold and an all-in, on
/// their own underlays, stand out from the seats' plain actions.
TEST_F(SuperTenTable, ThePlainActionsWearOnePill) {
    Deal();
    const auto look = [this](const QString& status) {
        const Node badge = Find(status);
        return std::pair{badge.Get("color").value<QColor>(),
                         badge.Get("border").value<QObject*>()->property("width").toDouble()};
    };
    const std::pair<int, const char*> actions[] = {{1, "GLCheck"}, {3, "GLCall"}, {6, "GLRaise"}};
    const char* const statuses[] = {"Status_Check", "Status_Call", "Status_Raise"};
    for (std::size_t action = 0; action < std::size(actions); ++action) {
        Push(11, ActionTurnPacket{actions[action].first, 10, 10});
        Push(7228, QString("%1;%2").arg(actions[action].second).arg(actions[action].first));
    }
    std::vector<std::pair<QColor, double>> looks;
    for (std::size_t action = 0; action < std::size(actions); ++action) {
        const QString status = QString("seat%1/%2").arg(actions[action].first).arg(statuses[action]);
        ASSERT_TRUE(IsShown(status)) << status.toStdString();
        looks.push_back(look(status));
    }
    EXPECT_EQ(looks[0].first, QColor("#b3060a0f")) << "a check is the dark pill of a pass";
    EXPECT_EQ(looks[1], looks[0]) << "a call";
    EXPECT_EQ(looks[2], looks[0]) << "a raise";
    Screenshot("superten/plain-actions");
    Push(8, Hex("00000001"));
    ASSERT_TRUE(IsShown("seat1/Status_Folded"));
    EXPECT_NE(look("seat1/Status_Folded"), looks[0]) << "a fold keeps its own look";
}

/// Wherever the player sits, with every seat's bet out and its last action shown, the player's own three cards get
/// their room: each shows most of its face beside the next, or its index, its suit and half its face at a side seat,
/// all three stand clear of every plate, status and bet, 8 under a bet above them, and they read as the player's
/// own: in the top and bottom rows by the own plate rather than by another seat's or under the dealer, at a lower
/// side over the own picture, which they take the place of, and at an upper side close beside the own picture,
/// towards the middle, which stays in sight, and nearer the own seat than any other; whole on the canvas.
TEST_F(SuperTenTable, TheOwnCardsHaveTheirRoom) {
    constexpr double Shown = 60;
    constexpr double ShownOverThePicture = 48;
    // From the cards' middle to the own picture's, over it, and from the canvas's edges to the cards.
    constexpr double OverThePicture = 120;
    // From the own picture's ring to the cards beside it, at most.
    constexpr double BesideThePicture = 16;
    constexpr double InsideTheCanvas = 8;
    constexpr double Clear = 4;
    constexpr double FromABetAbove = 8;
    constexpr double Apart = 16;
    // The dealer stands at the head, just under the top bar's game line.
    constexpr double FromTheDealer = 8;
    // In the top and bottom rows the cards dealt so far, two or three, read as the player's: nearer the own plate and
    // the own seat than any other seat's, and than the dealer, by a clear margin, at every shape of screen. From a side
    // seat they lie in the bottom middle, between the bottom row's seats.
    const auto readAsTheOwnSeats = [this](int own, const char* dealt) {
        const QString seat = QString("seat%1").arg(own);
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            SCOPED_TRACE(
                QString("%1 cards at %2 x %3").arg(dealt).arg(screen.width()).arg(screen.height()).toStdString());
            Resize(screen);
            const double scale =
                Testing::CanvasRect(*Find("table").Item()).width() / Find("table").Get("width").toDouble();
            const QRectF hand = Testing::ShownRect(*Find("yourCards").Item());
            const QRectF canvas = Testing::CanvasRect(*Find("table").Item());
            const double inside = InsideTheCanvas * scale;
            if (AtASide(own) && !OwnCardsOverThePicture(own)) {
                const Node picture = Find(seat + "/avatar");
                // The ring is drawn 3 outside the picture.
                const QRectF ring = Testing::CanvasRect(*picture.Item()).adjusted(-3, -3, 3, 3);
                EXPECT_TRUE(Testing::CanBeSeen(*picture.Item())) << "the picture in sight";
                EXPECT_GE(Testing::Gap(hand, ring), Clear * scale) << "clear of the picture's ring";
                EXPECT_LE(Testing::Gap(hand, ring), BesideThePicture * scale) << "beside the picture";
                EXPECT_TRUE(ring.center().x() < canvas.center().x() ? hand.left() >= ring.right()
                                                                    : hand.right() <= ring.left())
                    << "towards the middle";
                EXPECT_GT(hand.bottom(), ring.top()) << "at the picture's height";
                EXPECT_EQ(Testing::AwayFromItsSeat(*Find("seats").Item(), hand, seat, Apart * scale), "");
                EXPECT_TRUE(canvas.adjusted(inside, inside, -inside, -inside).contains(hand)) << "on the canvas";
                continue;
            }
            if (OwnCardsOverThePicture(own)) {
                const Node picture = Find(seat + "/avatar");
                const QLineF apart(hand.center(), Testing::CanvasRect(*picture.Item()).center());
                EXPECT_LE(apart.length(), OverThePicture * scale) << "over the own picture";
                EXPECT_TRUE(canvas.adjusted(inside, inside, -inside, -inside).contains(hand)) << "on the canvas";
                EXPECT_FALSE(Testing::CanBeSeen(*picture.Item())) << "the picture gives the cards its place";
                continue;
            }
            EXPECT_EQ(Testing::AwayFromItsPlate(*Find("seats").Item(), hand, seat, Apart * scale), "");
            EXPECT_EQ(Testing::AwayFromItsSeat(*Find("seats").Item(), hand, seat, Apart * scale), "");
            EXPECT_GE(Testing::Gap(hand, Testing::CanvasRect(*Find("dealerAnchor").Item())),
                      Testing::Gap(hand, Testing::PlateOf(*Find(seat).Item())) + FromTheDealer * scale)
                << "from the dealer";
        }
        Resize({1280, 720});
    };
    for (int own = 0; own < 8; ++own) {
        // The languages whose words are longest or drawn in other fonts, in turn.
        const Language language = std::array{Language::PT, Language::CN, Language::TH}[own % 3];
        Localization::Instance().SetLanguage(language);
        SCOPED_TRACE(QString("%1 at seat %2").arg(LanguageCode(language)).arg(own).toStdString());
        FillAndDeal(own);
        ASSERT_TRUE(IsShown("yourCards/ownCard2") && !IsShown("yourCards/ownCard3"));
        readAsTheOwnSeats(own, "two");
        RaiseAndDealTheThird();
        std::vector<QQuickItem*> cards;
        for (const char* card : {"ownCard1", "ownCard2", "ownCard3"}) {
            ASSERT_TRUE(IsShown(QString("yourCards/") + card));
            cards.push_back(Find(QString("yourCards/") + card).Item());
        }
        for (std::size_t next = 1; next < cards.size(); ++next) {
            EXPECT_GE(Testing::CanvasRect(*cards[next]).left() - Testing::CanvasRect(*cards[next - 1]).left(),
                      AtASide(own) ? ShownOverThePicture : Shown)
                << "card " << next << " shows beside the next";
        }
        EXPECT_EQ(Testing::NearPlates(*Find("seats").Item(), cards, Clear), "");
        readAsTheOwnSeats(own, "three");
        std::vector<Node> others = FindAllVisible("bet");
        for (const char* status : {"Status_Raise", "Status_Call", "Status_Check"}) {
            const std::vector<Node> shown = FindAllVisible(status);
            others.insert(others.end(), shown.begin(), shown.end());
        }
        ASSERT_GE(others.size(), 8U);
        for (std::size_t card = 0; card < cards.size(); ++card) {
            for (const Node& other : others) {
                // A bet above the cards, as the own bet in the bottom row, keeps the margin of every other bet.
                const QRectF box = Testing::ShownRect(*other.Item());
                const bool betAbove = other.Get("objectName").toString() == "bet" &&
                                      box.bottom() <= Testing::CanvasRect(*cards[card]).top();
                EXPECT_GE(Testing::Gap(Testing::CanvasRect(*cards[card]), box), betAbove ? FromABetAbove : Clear)
                    << "card " << card + 1 << " and " << other.Get("objectName").toString().toStdString();
            }
        }
        Screenshot(QString("superten/own-cards-seat%1").arg(own));
        Push(18);
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// Wherever the player sits, at each shape of screen and in the languages whose words are longest or drawn in other
/// fonts, with every seat's bet of 25,000,000 out: each bet reads as its own seat's, nearer its plate and its whole
/// seat, picture and all, than any other's by a clear margin, clear of every plate and of the player's own cards, its
/// amount at the body text's size, and no two seats' bets stand side by side; every bet lies whole on the cloth inside
/// the rail's gold edge. (That the bets cover nothing is read by the full table's test below.)
TEST_F(SuperTenTable, EachBetStandsByItsOwnSeat) {
    constexpr double Margin = 8;
    // A bet stands plainly nearer its own plate than any other, by this much at least.
    constexpr double NearerItsOwnPlate = 12;
    // Another seat's bet near the player's own cards reads as part of the hand.
    constexpr double FromTheOwnCards = 12;
    // Two seats' bets nearer than this read as a pair.
    constexpr double BetsApart = 40;
    // Room between a bet and any seat's plate, cards or dealer button, that it meets none, and less beside a picture:
    // at the lower sides a bet of tens of millions has just the room between its own picture and the bottom row's seat.
    constexpr double Clear = 7;
    constexpr double ClearOfAPicture = 3;
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        Localization::Instance().SetLanguage(language);
        for (int own = 0; own < 8; ++own) {
            FillAndDeal(own);
            // Each seat's amount ends in its number, to tell whose a bet is.
            std::map<QString, int> owners;
            for (int seat = 0; seat < 8; ++seat) {
                const std::uint64_t amount = 25'000'000ULL + static_cast<std::uint64_t>(seat);
                owners[Extensions::ToStringWithCommas(Decimal(amount))] = seat;
                Push(11, ActionTurnPacket{seat, 10, 10});
                Push(7228, QString("GLCall;%1").arg(seat));
                Push(15, PlayerAddBetPacket{static_cast<std::uint8_t>(seat), 0, Decimal(amount)});
            }
            Push(12);
            Pass(1s);
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                SCOPED_TRACE(QString("%1 at seat %2, %3 x %4")
                                 .arg(LanguageCode(language))
                                 .arg(own)
                                 .arg(screen.width())
                                 .arg(screen.height())
                                 .toStdString());
                Resize(screen);
                // The margins are the table's own units, however large the screen draws it.
                const double scale =
                    Testing::CanvasRect(*Find("table").Item()).width() / Find("table").Get("width").toDouble();
                const double margin = Margin * scale;
                QQuickItem& seats = *Find("seats").Item();
                const QRectF ownCards = Testing::ShownRect(*Find("yourCards").Item());
                ASSERT_FALSE(ownCards.isEmpty());
                const QImage cloth = Cloth();
                std::vector<std::pair<QString, QRectF>> bets;
                for (const Node& bet : FindAllVisible("bet")) {
                    const QString text = bet.TryFind("amountText").Get("text").toString();
                    ASSERT_TRUE(owners.contains(text)) << text.toStdString();
                    EXPECT_GE(Testing::Layout::FontSizeOf(*bet.TryFind("amountText").Item()), 20) << text.toStdString();
                    const QString seat = QString("seat%1").arg(owners.at(text));
                    const QRectF box = Testing::ShownRect(*bet.Item());
                    EXPECT_TRUE(Testing::OnTheCloth(cloth, box))
                        << "the bet of " << seat.toStdString() << " at (" << box.x() << ", " << box.y() << ")";
                    EXPECT_EQ(Testing::AwayFromItsPlate(seats, box, seat, NearerItsOwnPlate * scale), "")
                        << "the bet of " << seat.toStdString();
                    EXPECT_EQ(Testing::AwayFromItsSeat(seats, box, seat, margin), "")
                        << "the bet of " << seat.toStdString();
                    EXPECT_GE(Testing::Gap(box, ownCards),
                              owners.at(text) == own ? margin / 2 : FromTheOwnCards * scale)
                        << "the bet of " << seat.toStdString() << ", from the player's own cards";
                    // The top row's bets as well keep clear of their own plates, whose money they lay over.
                    EXPECT_EQ(CrowdsTheSeats(box, Clear, ClearOfAPicture, QString()), "")
                        << "the bet of " << seat.toStdString();
                    for (const auto& [other, otherBox] : bets)
                        EXPECT_GE(Testing::Gap(box, otherBox), BetsApart * scale)
                            << "the bets of " << seat.toStdString() << " and " << other.toStdString();
                    bets.emplace_back(seat, box);
                }
                EXPECT_EQ(bets.size(), 8U);
                EXPECT_EQ(Near(Statuses(), Amounts("bet"), Margin), "") << "calls";
            }
            // The longest of the words, such as "Aumentar", beside the bets.
            for (int seat = 0; seat < 8; ++seat) {
                Push(11, ActionTurnPacket{seat, 10, 10});
                Push(7228, QString("GLRaise;%1").arg(seat));
            }
            Push(12);
            ASSERT_EQ(FindAllVisible("Status_Raise").size(), 8U);
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                Resize(screen);
                EXPECT_EQ(Near(Statuses(), Amounts("bet"), Margin), "")
                    << LanguageCode(language).toStdString() << " raises at seat " << own << ", " << screen.width();
            }
            Resize({1280, 720});
            Screenshot(QString("superten/own-bets-%1-seat%2").arg(LanguageCode(language)).arg(own));
            Push(18);
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// Wherever the player sits, with all eight pots of hundreds of millions out, every seat's bet of 25,000,000 of the
/// second street and the longest of the words, such as "Aumentar", shown at every seat, a word, a short line and a
/// line longer than the message holds, each said at each seat in turn, stand under the top bar and inside the canvas,
/// the long one filling its lines (three at the upper sides, or two wider ones elsewhere; the rest cut short with an
/// ellipsis), and cover no seat's status, picture, cards, name or money, no bet, no pot, none of the
/// player's own cards and no button that the player may press, at each shape of screen and in PT, CN and TH. Beside
/// the bottom row's right-hand plate a remark of some forty letters shows whole, and the message there and the one
/// under the left-hand plate, said at once, never meet.
TEST_F(SuperTenTable, AMessageShortOrLongCoversNothing) {
    constexpr double TopBar = 72;
    // The bottom row's right-hand seat and its left-hand one.
    constexpr int BesideThePlate = 3;
    constexpr int UnderThePlate = 4;
    const QString longLine = "Boa sorte a todos, que a mesa de hoje seja boa para cada um de nós";
    const QString forty = "Boa sorte a todos, que a mesa seja boa hoje";
    // The text of a seat's message.
    const auto captionOf = [this](const QString& bubble) {
        for (QQuickItem* part : Testing::Descendants(*Find(bubble).Item())) {
            if (Node(part).Get("truncated").isValid())
                return Node(part);
        }
        return Node(nullptr);
    };
    AtEverySeatInTurn([&](int own, Language language) {
        RaiseAndDealTheThird();
        for (int pot = 0; pot < 8; ++pot)
            Push(14, AddBetsToPotPacket{static_cast<std::uint8_t>(pot), 0, 200'000'000, 25'000'000});
        Push(2);
        Pass(2s);
        EverySeatRaises();
        Pass(1s);
        ASSERT_TRUE(IsShown("yourCards/ownCard3"));
        ASSERT_EQ(FindAllVisible("pot").size(), 8U);
        ASSERT_EQ(FindAllVisible("bet").size(), 8U);
        for (int seat = 0; seat < 8; ++seat) {
            QStringList lines = {"Oi", "Boa sorte!", longLine};
            if (seat == BesideThePlate)
                lines.insert(2, forty);
            for (const QString& line : lines) {
                Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(seat), line});
                if (seat == BesideThePlate)
                    Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(UnderThePlate), line});
                Pass(0.6s);
                const QString bubbleName = QString("seat%1/chatBubble").arg(seat);
                for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                    SCOPED_TRACE(QString("\"%1\" said at seat %2, %3 x %4")
                                     .arg(line)
                                     .arg(seat)
                                     .arg(screen.width())
                                     .arg(screen.height())
                                     .toStdString());
                    Resize(screen);
                    const QRectF canvas = Testing::CanvasRect(*Find("table").Item());
                    const double scale = canvas.width() / Find("table").Get("width").toDouble();
                    const Named drawn = Testing::DrawnBubble(*Find(bubbleName).Item());
                    ASSERT_EQ(drawn.size(), 2U);
                    const QRectF bubble = drawn.front().second;
                    if (line == longLine) {
                        const Node caption = captionOf(bubbleName);
                        EXPECT_EQ(caption.Get("lineCount").toInt(), caption.Get("maximumLineCount").toInt())
                            << "filled lines";
                        EXPECT_GE(bubble.height(), caption.Get("lineCount").toInt() * 20 * scale) << "filled lines";
                    }
                    if (seat == BesideThePlate) {
                        EXPECT_EQ(captionOf(bubbleName).Get("truncated").toBool(), line == longLine) << "shown whole";
                        for (const auto& [part, box] : drawn) {
                            for (const auto& [other, otherBox] :
                                 Testing::DrawnBubble(*Find(QString("seat%1/chatBubble").arg(UnderThePlate)).Item()))
                                EXPECT_GE(Testing::Gap(box, otherBox), 8 * scale)
                                    << part.toStdString() << " and the other bottom seat's " << other.toStdString();
                        }
                    }
                    for (const auto& [part, box] : drawn) {
                        EXPECT_GE(box.top(), canvas.top() + TopBar * scale)
                            << part.toStdString() << " under the top bar";
                        EXPECT_TRUE(canvas.contains(box)) << part.toStdString() << " inside the canvas";
                    }
                    Named covered = Statuses();
                    const Named bets = Amounts("bet");
                    covered.insert(covered.end(), bets.begin(), bets.end());
                    for (const auto& [amount, box] : Amounts("pot"))
                        covered.emplace_back("the pot of " + amount, box);
                    SeatParts(covered, {"avatar", "nameText", "moneyText"}, false);
                    for (const char* card : {"ownCard1", "ownCard2", "ownCard3"})
                        covered.emplace_back(card, Testing::CanvasRect(*Find(QString("yourCards/") + card).Item()));
                    // Nor any button that the player may press now, such as the bottom band's choices before the turn
                    // and the chat's own.
                    Node scene = Find("table");
                    while (!scene.Parent().IsEmpty())
                        scene = scene.Parent();
                    for (QQuickItem* item : Testing::Descendants(*scene.Item())) {
                        if (Testing::Layout::KindOf(*item) == Testing::Layout::Kind::Button &&
                            Node(item).Get("enabled").toBool() && Testing::CanBeSeen(*item))
                            covered.emplace_back(Testing::Layout::Describe(*item), Testing::CanvasRect(*item));
                    }
                    EXPECT_EQ(Near(drawn, covered, 1), "");
                }
                Resize({1280, 720});
                if (seat == (own + 2) % 8 && line == longLine)
                    Screenshot(QString("superten/chat-%1-seat%2").arg(LanguageCode(language)).arg(own));
                if (seat == BesideThePlate && line == forty)
                    Screenshot(QString("superten/chat-beside-%1-seat%2").arg(LanguageCode(language)).arg(own));
                Pass(5.5s);
            }
        }
        Push(18);
    });
}

/// With every hand shown and its points beside it, the long line of a seat of the top row or of an upper side and its
/// neighbour's, said together, each cover no seat's points, cards, picture, name, money or status, no bet, and not
/// each other, wherever the player sits, at each shape of screen and in PT, CN and TH.
TEST_F(SuperTenTable, TwoNeighboursMessagesAtTheShowdownCoverNoPointsNorEachOther) {
    const QString longLine = "Boa sorte a todos, que a mesa de hoje seja boa para cada um de nós";
    AtEverySeatInTurn([&](int own, Language language) {
        RaiseAndDealTheThird();
        ShowEveryHand();
        ASSERT_EQ(FindAllVisible("valuePoint").size(), 8U);
        // From the lower left side round the top to the upper right side.
        for (const int seat : {5, 6, 7, 0, 1}) {
            const int next = (seat + 1) % 8;
            Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(seat), longLine});
            Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(next), longLine});
            Pass(0.6s);
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                SCOPED_TRACE(QString("seats %1 and %2 talk, %3 x %4")
                                 .arg(seat)
                                 .arg(next)
                                 .arg(screen.width())
                                 .arg(screen.height())
                                 .toStdString());
                Resize(screen);
                const Named covered = UnderAMessage();
                const Named one = Testing::DrawnBubble(*Find(QString("seat%1/chatBubble").arg(seat)).Item());
                const Named other = Testing::DrawnBubble(*Find(QString("seat%1/chatBubble").arg(next)).Item());
                EXPECT_EQ(Near(one, covered, 1), "");
                EXPECT_EQ(Near(other, covered, 1), "");
                EXPECT_EQ(Near(one, other, 4), "") << "the two messages";
            }
            Resize({1280, 720});
            if (seat == 0 || seat == 6)
                Screenshot(
                    QString("superten/chat-showdown-%1-seat%2-said%3").arg(LanguageCode(language)).arg(own).arg(seat));
            Pass(5.5s);
        }
        Push(18);
    });
}

/// The letters of a message that its bubble shows: every line that it fills and, on the last, what stands before the
/// ellipsis that cuts it short.
qsizetype ShownLetters(const Node& caption) {
    const QString text = caption.Get("text").toString();
    const QFont font = caption.Get("font").value<QFont>();
    const double width = caption.Get("width").toDouble();
    const int lines = caption.Get("maximumLineCount").toInt();
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qsizetype shown = 0;
    for (int line = 0; line + 1 < lines; ++line) {
        QTextLine next = layout.createLine();
        if (!next.isValid())
            break;
        next.setLineWidth(width);
        shown += next.textLength();
    }
    layout.endLayout();
    const QString rest = text.mid(shown);
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(rest) <= width)
        return text.size();
    return shown + metrics.elidedText(rest, Qt::ElideRight, width).size() - 1;
}

/// The two seats of each top corner, a top row's seat and the upper side beside it, say a remark of some forty letters
/// together and then a line of sixty-five: the first shows whole in two or three lines and the long one at least its
/// first forty letters, each under the top bar and inside the canvas, apart from the other, and neither covers a
/// seat's status, picture, cards, name or money, a bet or the player's own cards, with every seat's bet of 25,000,000
/// out, the player watching or sitting at each seat, at each shape of screen. (At the showdown and the result the
/// tests above read them with the points, the ribbons and the hands' names.)
TEST_F(SuperTenTable, ACornerSeatsRemarkShowsItsFirstFortyLetters) {
    constexpr double TopBar = 72;
    constexpr qsizetype Letters = 40;
    const QString forty = "Boa sorte a todos, que a mesa seja boa hoje";
    const QString longLine = "Boa sorte a todos, que a mesa de hoje seja boa para cada um de nós";
    // The text of a seat's message.
    const auto captionOf = [this](const QString& bubble) {
        for (QQuickItem* part : Testing::Descendants(*Find(bubble).Item())) {
            if (Node(part).Get("truncated").isValid())
                return Node(part);
        }
        return Node(nullptr);
    };
    // -1: the player watches.
    for (int own = -1; own < 8; ++own) {
        const Language language = std::array{Language::PT, Language::CN, Language::TH}[(own + 3) % 3];
        SCOPED_TRACE(LanguageCode(language).toStdString() +
                     (own < 0 ? " watching" : " at seat " + std::to_string(own)));
        Localization::Instance().SetLanguage(language);
        if (own < 0) {
            Join();
            for (int seat = 0; seat < 8; ++seat)
                Seat(seat, "Nguyễn Thị Minh Khai", 40'000'000);
            Push(0, Hex("00000009 01 01 01 01 01 01 01 01 01"));
            Pass(1.6s);
            EverySeatRaises();
        } else {
            FillAndDeal(own);
            RaiseAndDealTheThird();
        }
        Pass(1s);
        ASSERT_EQ(FindAllVisible("bet").size(), 8U);
        for (const auto& [top, side] : {std::pair{0, 1}, std::pair{7, 6}}) {
            for (const QString& line : {forty, longLine}) {
                Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(top), line});
                Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(side), line});
                Pass(0.6s);
                for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                    SCOPED_TRACE(QString("\"%1\" said at seats %2 and %3, %4 x %5")
                                     .arg(line)
                                     .arg(top)
                                     .arg(side)
                                     .arg(screen.width())
                                     .arg(screen.height())
                                     .toStdString());
                    Resize(screen);
                    const QRectF canvas = Testing::CanvasRect(*Find("table").Item());
                    const double scale = canvas.width() / Find("table").Get("width").toDouble();
                    Named covered = UnderAMessage();
                    if (own >= 0) {
                        for (const char* card : {"ownCard1", "ownCard2", "ownCard3"})
                            covered.emplace_back(card, Testing::CanvasRect(*Find(QString("yourCards/") + card).Item()));
                    }
                    std::vector<Named> said;
                    for (const int seat : {top, side}) {
                        const QString bubble = QString("seat%1/chatBubble").arg(seat);
                        const Node caption = captionOf(bubble);
                        if (line == forty) {
                            EXPECT_FALSE(caption.Get("truncated").toBool()) << "whole at seat " << seat;
                            EXPECT_LE(caption.Get("lineCount").toInt(), 3) << "at seat " << seat;
                        } else {
                            EXPECT_GE(ShownLetters(caption), Letters) << "at seat " << seat;
                        }
                        said.push_back(Testing::DrawnBubble(*Find(bubble).Item()));
                        for (const auto& [part, box] : said.back()) {
                            EXPECT_GE(box.top(), canvas.top() + TopBar * scale)
                                << part.toStdString() << " of seat " << seat << " under the top bar";
                            EXPECT_TRUE(canvas.contains(box)) << part.toStdString() << " of seat " << seat;
                        }
                        EXPECT_EQ(Near(said.back(), covered, 1), "") << "said at seat " << seat;
                    }
                    EXPECT_EQ(Near(said.front(), said.back(), 4), "") << "the two messages";
                }
                Resize({1280, 720});
                if (line == forty)
                    Screenshot(QString("superten/corner-%1-seat%2-said%3")
                                   .arg(LanguageCode(language))
                                   .arg(own < 0 ? QString("none") : QString::number(own))
                                   .arg(top));
                Pass(5.5s);
            }
        }
        Push(18);
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// Every seat says a word, a remark of forty letters or a long line at once, the player watching or sitting at each
/// kind of seat: no message comes within a clear gap of a lower side's status, whose room above the picture lies
/// under the upper side's plate. Where the player's own cards lie beside an upper side's picture, the player's own
/// message stands in that room, under the plate: its tail plainly points up at the plate, and it keeps the gap from
/// every status, covers no bet, name, money, picture or card, and keeps clear of every other seat's message; at each
/// shape of screen and in PT, CN and TH.
TEST_F(SuperTenTable, NoMessageCrowdsALowerSidesStatus) {
    // Clear of a status, and from the other seats' messages.
    constexpr double Clear = 8;
    constexpr double FromAnotherMessage = 4;
    // A tail that stands out this far reads as pointing.
    constexpr double Tail = 6;
    const QString forty = "Boa sorte a todos, que a mesa seja boa hoje";
    const QString longLine = "Boa sorte a todos, que a mesa de hoje seja boa para cada um de nós";
    struct Case {
        int own; ///< -1: the player watches.
        Language language;
    };
    for (const Case each :
         {Case{-1, Language::TH}, Case{0, Language::CN}, Case{1, Language::PT}, Case{2, Language::TH},
          Case{3, Language::CN}, Case{6, Language::CN}, Case{1, Language::TH}, Case{6, Language::TH}}) {
        Localization::Instance().SetLanguage(each.language);
        SCOPED_TRACE(QString("%1 %2")
                         .arg(LanguageCode(each.language))
                         .arg(each.own < 0 ? QString("watching") : QString("at seat %1").arg(each.own))
                         .toStdString());
        if (each.own < 0) {
            Join();
            for (int seat = 0; seat < 8; ++seat)
                Seat(seat, "Nguyễn Thị Minh Khai", 40'000'000);
            Push(0, Hex("00000009 01 01 01 01 01 01 01 01 01"));
            Pass(1.6s);
            EverySeatRaises();
        } else {
            FillAndDeal(each.own);
            RaiseAndDealTheThird();
            ASSERT_TRUE(IsShown("yourCards/ownCard3"));
        }
        Pass(1s);
        ASSERT_EQ(FindAllVisible("Status_Raise").size(), 8U);
        const bool atAnUpperSide = each.own == 1 || each.own == 6;
        const QString own = QString("seat%1").arg(each.own);
        for (const QString& line : {QString("Oi"), forty, longLine}) {
            for (int seat = 0; seat < 8; ++seat)
                Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(seat), line});
            Pass(0.6s);
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                SCOPED_TRACE(
                    QString("\"%1\" said, %2 x %3").arg(line).arg(screen.width()).arg(screen.height()).toStdString());
                Resize(screen);
                const double scale =
                    Testing::CanvasRect(*Find("table").Item()).width() / Find("table").Get("width").toDouble();
                const Named statuses = Statuses();
                Named lowerSides;
                std::ranges::copy_if(statuses, std::back_inserter(lowerSides), [](const auto& status) {
                    return status.first.startsWith("seat2/") || status.first.startsWith("seat5/");
                });
                ASSERT_EQ(lowerSides.size(), 2U);
                for (int seat = 0; seat < 8; ++seat) {
                    const Named said = Testing::DrawnBubble(*Find(QString("seat%1/chatBubble").arg(seat)).Item());
                    EXPECT_EQ(Near(said, lowerSides, Clear), "") << "said at seat " << seat;
                }
                if (!atAnUpperSide)
                    continue;
                const Named said = Testing::DrawnBubble(*Find(own + "/chatBubble").Item());
                ASSERT_EQ(said.size(), 2U);
                const QRectF body = said.front().second;
                const QRectF tail = said.back().second;
                const QRectF plate = Testing::PlateOf(*Find(own).Item());
                // The tail is a square turned on its corner, half of it under the message.
                EXPECT_GE(body.top() - tail.top(), Tail * scale) << "the tail";
                EXPECT_GE(tail.top(), plate.bottom()) << "under the plate";
                EXPECT_LE(tail.top() - plate.bottom(), Clear * scale) << "pointing at the plate";
                EXPECT_TRUE(tail.left() >= plate.left() && tail.right() <= plate.right()) << "under the plate";
                const QRectF below = lowerSides[each.own == 1 ? 0 : 1].second;
                EXPECT_GE(below.top(), body.bottom()) << "the lower side's status under it";
                EXPECT_EQ(Near(said, statuses, Clear), "") << "from every status";
                Named covered = UnderAMessage();
                for (const char* card : {"ownCard1", "ownCard2", "ownCard3"})
                    covered.emplace_back(card, Testing::CanvasRect(*Find(QString("yourCards/") + card).Item()));
                EXPECT_EQ(Near(said, covered, 1), "") << "covering nothing";
                for (int seat = 0; seat < 8; ++seat) {
                    if (seat == each.own)
                        continue;
                    const Named other = Testing::DrawnBubble(*Find(QString("seat%1/chatBubble").arg(seat)).Item());
                    EXPECT_EQ(Near(said, other, FromAnotherMessage), "") << "and seat " << seat << "'s message";
                }
            }
            Resize({1280, 720});
            if (line == forty && atAnUpperSide)
                Screenshot(QString("superten/own-message-%1-seat%2").arg(LanguageCode(each.language)).arg(each.own));
            Pass(5.5s);
        }
        Push(18);
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// As each seat in turn wins a pot, its hand's name shown and the ribbons of every seat that has won, every seat's long
/// line covers no hand's name, ribbon, points, cards, picture, name or money, its own seat's or another's, wherever
/// the player sits, at each shape of screen and in PT, CN and TH: beside the bottom row's right-hand plate it once
/// stood over its own hand's name, and in the top corners over the ribbons there.
TEST_F(SuperTenTable, AMessageAtTheResultCoversNoHandsName) {
    const QString longLine = "Boa sorte a todos, que a mesa de hoje seja boa para cada um de nós";
    AtEverySeatInTurn([&](int own, Language language) {
        RaiseAndDealTheThird();
        for (int pot = 0; pot < 8; ++pot)
            Push(14, AddBetsToPotPacket{static_cast<std::uint8_t>(pot), 0, 200'000'000, 25'000'000});
        Pass(1.5s);
        ShowEveryHand();
        // Each seat wins in turn, and while its hand's name shows, every seat says the long line.
        for (int winner = 0; winner < 8; ++winner) {
            Push(7, PlayerWinPotPacket{static_cast<std::uint8_t>(winner), static_cast<std::uint8_t>(winner), true,
                                       Sakong::Shared::HandRank::SuperTen});
            Pass(1.5s);
            ASSERT_TRUE(IsShown(QString("seat%1/winnerBadge").arg(winner)));
            for (int seat = 0; seat < 8; ++seat)
                Push(7205, Room::ChatPacket{static_cast<std::uint8_t>(seat), longLine});
            Pass(0.6s);
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                SCOPED_TRACE(QString("seat %1 wins, %2 x %3")
                                 .arg(winner)
                                 .arg(screen.width())
                                 .arg(screen.height())
                                 .toStdString());
                Resize(screen);
                Named covered;
                SeatParts(covered, {"avatar", "nameText", "moneyText", "valuePoint", "winnerBadge", "winnerSign"},
                          true);
                for (int seat = 0; seat < 8; ++seat) {
                    const Named said = Testing::DrawnBubble(*Find(QString("seat%1/chatBubble").arg(seat)).Item());
                    EXPECT_EQ(Near(said, covered, 1), "") << "said at seat " << seat;
                }
            }
            Resize({1280, 720});
            if (winner == 3 || winner == 1 || winner == 6)
                Screenshot(
                    QString("superten/chat-result-%1-seat%2-won%3").arg(LanguageCode(language)).arg(own).arg(winner));
            Pass(5.5s);
        }
        Push(18);
    });
}

/// A blind's bet beside the player's own cards in the bottom row: wherever the player sits, with every seat's bet of
/// a blind out and the third card dealt, each bottom seat's bet stands nearer its own plate than any other plate and
/// nearer its own seat than the player's own cards, each by a clear margin, at each shape of screen; and where the
/// player sits in the bottom row, nearer its own plate than the player's cards beside the other bottom seat.
TEST_F(SuperTenTable, ABottomSeatsBlindReadsAsItsOwn) {
    constexpr double Margin = 8;
    for (int own = 0; own < 8; ++own) {
        SCOPED_TRACE("the player at " + std::to_string(own));
        FillAndDeal(own);
        std::map<QString, int> owners;
        for (int seat = 0; seat < 8; ++seat) {
            const Decimal amount(1000 + seat);
            owners[Extensions::ToStringWithCommas(amount)] = seat;
            Push(15, PlayerAddBetPacket{static_cast<std::uint8_t>(seat), 0, amount});
        }
        Push(2);
        Push(3, Hex("00000016"));
        Pass(2.6s);
        ASSERT_TRUE(IsShown("yourCards/ownCard3"));
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            SCOPED_TRACE(QString("%1 x %2").arg(screen.width()).arg(screen.height()).toStdString());
            Resize(screen);
            const double margin =
                Margin * Testing::CanvasRect(*Find("table").Item()).width() / Find("table").Get("width").toDouble();
            QQuickItem& seats = *Find("seats").Item();
            const QRectF ownCards = Testing::ShownRect(*Find("yourCards").Item());
            int read = 0;
            for (const Node& bet : FindAllVisible("bet")) {
                const int owner = owners.at(bet.TryFind("amountText").Get("text").toString());
                if (owner != 3 && owner != 4)
                    continue;
                ++read;
                const QString seat = QString("seat%1").arg(owner);
                const QRectF box = Testing::ShownRect(*bet.Item());
                EXPECT_EQ(Testing::AwayFromItsPlate(seats, box, seat, margin), "") << "the bet of " << owner;
                if (owner == own)
                    continue;
                QQuickItem& itsSeat = *Find(seat).Item();
                EXPECT_GE(Testing::Gap(box, ownCards), Testing::Gap(box, Testing::CanvasRect(itsSeat)) + margin)
                    << "the bet of " << owner << ", by the player's own cards";
                // Beside the other bottom seat the own cards lie level with the plates.
                if (own == 3 || own == 4) {
                    EXPECT_GE(Testing::Gap(box, ownCards), Testing::Gap(box, Testing::PlateOf(itsSeat)) + margin)
                        << "the bet of " << owner << ", by the player's own cards";
                }
            }
            EXPECT_EQ(read, 2);
        }
        Resize({1280, 720});
        Screenshot(QString("superten/blinds-seat%1").arg(own));
        Push(18);
    }
}

/// With every seat in the hand, each with its last action and a bet of 25,000,000, nothing is covered and no card is
/// drawn under its least size, wherever the player sits; then every seat in turn wins a pot: its ribbon, with its word,
/// stands below the top bar, and the hand's name by its own plate, neither over the other nor over any seat's status,
/// name, money or cards, at each screen's shape and in the languages whose texts are longest or drawn in other fonts.
TEST_F(SuperTenTable, AFullTableCoversNothingAndAWinnersRibbonAndHandStandByTheSeat) {
    constexpr double TopBar = 72;
    // Two seats' statuses nearer than this read as a pair.
    constexpr double StatusesApart = 60;
    // Room between a bet and a pot's chips and amount, that neither lies on the other.
    constexpr double PotsApart = 4;
    // From a pot's amount to a bet under it.
    constexpr double UnderAPot = 8;
    // Between two pots' amounts, that their pills read as two rather than one long line of digits.
    constexpr double AmountsApart = 24;
    // From a winning hand's name to its cards and their points beside it.
    constexpr double BesideTheCards = 8;
    // The player sits at every seat in turn, in each of the three languages.
    AtEverySeatInTurn([&](int own, Language language) {
        const auto check = [&](const char* moment) {
            EXPECT_EQ(Testing::LayoutFaults(*this, language != Language::PT, {"Lisbon 2"}), "") << moment;
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                Resize(screen);
                EXPECT_EQ(Testing::StatusesSideBySide(*Find("seats").Item(), StatusesApart), "")
                    << moment << " at " << screen.width();
            }
            Resize({1280, 720});
            EXPECT_EQ(CardsUnderTheirSize(own), "") << moment;
        };
        // Every seat calls the same amount in turn.
        const auto call = [this](const Decimal& amount) {
            for (int seat = 0; seat < 8; ++seat) {
                Push(11, ActionTurnPacket{seat, 10, 10});
                Push(7228, QString("GLCall;%1").arg(seat));
                Push(15, PlayerAddBetPacket{static_cast<std::uint8_t>(seat), 0, amount});
            }
            Push(12);
        };
        call(25'000'000);
        Pass(1s);
        check("with the bets out");
        EXPECT_EQ(Testing::StatusesSideBySide(*Find("seats").Item(), StatusesApart), "") << "with the bets out";
        Screenshot(QString("superten/bets-%1-seat%2").arg(LanguageCode(language)).arg(own));
        // Each status, of the longest words, reads as its own seat's, and then the calls stand again.
        for (const char* action : {"GLRaise", "GLCall"}) {
            for (int seat = 0; seat < 8; ++seat)
                Push(7228, QString("%1;%2").arg(action).arg(seat));
            EXPECT_EQ(Testing::StatusesAwayFromTheirSeats(*Find("seats").Item()), "") << action;
            EXPECT_EQ(Testing::StatusesSideBySide(*Find("seats").Item(), StatusesApart), "") << action;
        }
        for (int pot = 0; pot < 8; ++pot)
            Push(14, AddBetsToPotPacket{static_cast<std::uint8_t>(pot), 0, 200'000'000, 25'000'000});
        Push(2);
        Push(3, Hex("00000016"));
        Pass(2.6s);
        ASSERT_TRUE(IsShown("yourCards/ownCard3"));
        check("with the pots out and the own third card");
        // Amounts of hundreds of millions side by side keep apart, each on its own pill, and a full pot's stacks,
        // drawn under the pot above, rise into no other pot's amount, at every shape of screen.
        const std::vector<Node> pots = FindAllVisible("pot");
        for (const QSize screen : {QSize(800, 360), QSize(1024, 768), QSize(1280, 720)}) {
            Resize(screen);
            for (const Node& pot : pots) {
                const QRectF amount = Testing::ShownRect(*pot.TryFind("amountPlate").Item());
                for (const Node& other : pots) {
                    for (QQuickItem* chip : Testing::Descendants(*other.Item())) {
                        if (other.Item() != pot.Item() && Node(chip).Name().startsWith("chip") &&
                            Testing::CanBeSeen(*chip)) {
                            EXPECT_FALSE(Testing::CanvasRect(*chip).intersects(amount))
                                << "a chip in the amount at " << amount.top() << ", at " << screen.width();
                        }
                    }
                }
            }
        }
        // The player's own cards keep clear of every pot, chips and amount, as the bets do, at every shape of screen.
        for (const QSize screen : {QSize(800, 360), QSize(1024, 768), QSize(1280, 720)}) {
            Resize(screen);
            const double scale =
                Testing::CanvasRect(*Find("table").Item()).width() / Find("table").Get("width").toDouble();
            const QRectF hand = Testing::ShownRect(*Find("yourCards").Item());
            for (const Node& pot : pots) {
                const QRectF box = Testing::ShownRect(*pot.Item());
                EXPECT_GE(Testing::Gap(hand, box), PotsApart * scale)
                    << "the own cards, " << Testing::Gap(hand, box) << " from the pot at " << box.left() << ", "
                    << box.top() << ", at " << screen.width();
            }
        }
        std::vector<QRectF> amounts;
        for (const Node& pot : pots)
            amounts.push_back(Testing::ShownRect(*pot.TryFind("amountPlate").Item()));
        ASSERT_EQ(amounts.size(), 8U);
        for (std::size_t one = 0; one < amounts.size(); ++one) {
            for (std::size_t other = one + 1; other < amounts.size(); ++other)
                EXPECT_GE(Testing::Gap(amounts[one], amounts[other]), AmountsApart)
                    << "pots " << one << " and " << other;
        }
        // Every pot, chips and amount, lies whole on the cloth inside the rail's gold edge, where it reads as a pot
        // rather than as the dealer's, clear of every seat's plate, picture and cards, its amount on a solid pill.
        const QImage underThePots = Cloth();
        for (const Node& pot : pots) {
            const QRectF box = Testing::ShownRect(*pot.Item());
            EXPECT_TRUE(Testing::OnTheCloth(underThePots, box)) << "the pot at " << box.left() << ", " << box.top();
            EXPECT_EQ(CrowdsTheSeats(box, PotsApart, PotsApart, QString()), "")
                << "the pot at " << box.left() << ", " << box.top();
            EXPECT_EQ(pot.TryFind("amountPlate").Get("color").value<QColor>().alpha(), 255)
                << "the amount of the pot at " << box.left() << ", " << box.top();
        }
        Screenshot(QString("superten/pots-%1-seat%2").arg(LanguageCode(language)).arg(own));
        call(25'000'000);
        Pass(1s);
        check("with the pots and the second street's bets out");
        EXPECT_EQ(Near(Amounts("bet"), Amounts("pot"), PotsApart), "")
            << "with the pots and the second street's bets out";
        // A bet under a pot's amount, in its column, as the bottom row's are, keeps a clear gap from it, so that the
        // two read as two lines rather than one pot's.
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            Resize(screen);
            const double scale =
                Testing::CanvasRect(*Find("table").Item()).width() / Find("table").Get("width").toDouble();
            for (const auto& [bet, box] : Amounts("bet")) {
                for (const Node& pot : FindAllVisible("pot")) {
                    const QRectF amount = Testing::ShownRect(*pot.TryFind("amountPlate").Item());
                    if (box.top() >= amount.bottom() && box.left() < amount.right() && amount.left() < box.right()) {
                        EXPECT_GE((box.top() - amount.bottom()) / scale, UnderAPot)
                            << "the bet at " << box.left() << ", " << box.top() << ", at " << screen.width();
                    }
                }
            }
        }
        Resize({1280, 720});
        Screenshot(QString("superten/street-%1-seat%2").arg(LanguageCode(language)).arg(own));
        Push(14, AddBetsToPotPacket{0, 0, 3000, 1000});
        Pass(1.5s);
        ShowEveryHand();
        ASSERT_EQ(FindAllVisible("Status_Call").size(), 8U);
        EXPECT_EQ(Testing::StatusesSideBySide(*Find("seats").Item(), StatusesApart), "") << "with every hand shown";
        // The choices before the turn stay until the round is cleaned up: each hand's name keeps out of their band and
        // the top bar. It stands by its own seat, nearer its plate than any other, and the ribbon keeps its word: the
        // two cover nothing, nor each other.
        ASSERT_TRUE(IsShown("Group_Pre_Turn"));
        const QRectF band = Testing::CanvasRect(*Find("bottomBand").Item());
        const QImage cloth = Cloth();
        // Where each name stands from its plate's middle, outward positive: one place under the plate for the top
        // row and the upper sides.
        std::map<int, QPointF> fromThePlate;
        for (int seat = 0; seat < 8; ++seat) {
            Push(7, PlayerWinPotPacket{static_cast<std::uint8_t>(seat), static_cast<std::uint8_t>(seat), true,
                                       Sakong::Shared::HandRank::SuperTen});
            Pass(5s);
            const QString path = QString("seat%1/").arg(seat);
            ASSERT_TRUE(IsShown(path + "winnerBadge"));
            const QRectF rank = Testing::CanvasRect(*Find(path + "winnerBadge").Item());
            EXPECT_LE(rank.bottom(), band.top()) << "seat " << seat;
            EXPECT_GE(rank.top(), TopBar) << "seat " << seat;
            EXPECT_EQ(Text(path + "winnerText"), Tr("^winner")) << "seat " << seat;
            EXPECT_EQ(Testing::AwayFromItsPlate(*Find("seats").Item(), rank, "seat" + QString::number(seat), 12), "")
                << "seat " << seat;
            EXPECT_EQ(Testing::Covers(*Find("table").Item(), "winnerBadge",
                                      {"Status_Call", "nameText", "moneyText", "holdingCard1", "holdingCard2",
                                       "holdingCard3", "valuePoint", "bet", "pot", "dealerIcon", "winnerSign"})
                          .join(", ")
                          .toStdString(),
                      "")
                << "seat " << seat;
            QStringList over;
            for (const char* other : {"dealerIcon", "holdingCard1", "holdingCard2", "holdingCard3", "valuePoint",
                                      "winnerSign", "ownCard1", "ownCard2", "ownCard3", "nameText", "moneyText"})
                over << Testing::Covers(*Find("table").Item(), other, {"winnerBadge"});
            EXPECT_EQ(over.join(", ").toStdString(), "") << "over the name at seat " << seat;
            EXPECT_EQ(Testing::AwayFromItsSeat(*Find("seats").Item(), rank, "seat" + QString::number(seat), 12), "")
                << "seat " << seat;
            const QRectF plate = Testing::PlateOf(*Find(path.chopped(1)).Item());
            const double outward = seat == 0 || seat == 1 || seat == 2 || seat == 3 ? 1 : -1;
            fromThePlate[seat] = {outward * (rank.center().x() - plate.center().x()), rank.top() - plate.bottom()};
            // In the bottom row and at the lower sides it stands beside the cards and their points, at their
            // height, on the cloth: lower it lay on the rail's gold edge, and under the plate at a lower side it read
            // as the plate's rather than the hand's. In the top row and at the upper sides it stands under the plate,
            // on the cloth, at an upper side under the plate's inner end, since under its middle it lay on the rail:
            // beside the cards there it floated towards the dealer, and at an upper side it would meet the top row's
            // plate, the dealer button or the rail.
            EXPECT_TRUE(Testing::OnTheCloth(cloth, rank))
                << "seat " << seat << "'s hand's name at (" << rank.x() << ", " << rank.y() << ")";
            if (seat == 0 || seat == 7 || seat == 1 || seat == 6)
                continue;
            // The coin of the points is drawn over the whole of its box.
            QRectF hand = Testing::ShownRect(*Find(path + "valuePoint").Item());
            for (const char* card : {"holdingCard1", "holdingCard2", "holdingCard3"})
                hand |= Testing::CanvasRect(*Find(path + card).Item());
            EXPECT_LE(Testing::Gap(rank, hand), BesideTheCards) << "seat " << seat;
            EXPECT_GE(rank.top(), hand.top()) << "seat " << seat;
            EXPECT_LE(rank.bottom(), hand.bottom()) << "seat " << seat;
            // On the side towards the middle: outward it floats towards the neighbour at the side, or off the
            // cloth.
            EXPECT_TRUE(outward > 0 ? rank.right() <= hand.left() : rank.left() >= hand.right())
                << "seat " << seat << "'s hand's name at " << rank.left() << " to " << rank.right() << ", its hand at "
                << hand.left() << " to " << hand.right();
        }
        // Both names of a row stand alike from their plates, mirrored.
        for (const auto& [one, other] : {std::pair(0, 7), std::pair(1, 6)}) {
            EXPECT_NEAR(fromThePlate[one].x(), fromThePlate[other].x(), 1)
                << "the names of " << one << " and " << other;
            EXPECT_NEAR(fromThePlate[one].y(), fromThePlate[other].y(), 1)
                << "the names of " << one << " and " << other;
        }
        EXPECT_NEAR(fromThePlate[1].y(), fromThePlate[0].y(), 1) << "the names of 0 and 1, under their plates";
        ASSERT_EQ(FindAllVisible("winnerSign").size(), 8U);
        for (const Node& sign : FindAllVisible("winnerSign")) {
            EXPECT_GE(Testing::CanvasRect(*sign.Item()).top(), TopBar) << "it stays out of the top bar";
        }
        EXPECT_EQ(Testing::Covers(*Find("table").Item(), "winnerText",
                                  {"Status_Call", "nameText", "moneyText", "holdingCard1", "holdingCard2",
                                   "holdingCard3", "valuePoint"})
                      .join(", ")
                      .toStdString(),
                  "");
        check("with the winners");
        // Each hand's points stand beside the card at an end of the hand, a little apart, and keep that card's corner
        // in sight: past the last card, or before the first where the seat shows them on the cards' left.
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            Resize(screen);
            for (int seat = 0; seat < 8; ++seat) {
                const QString path = QString("seat%1/").arg(seat);
                // The coin is drawn over the whole of its box, which is wider than its digits; both lie in the seat.
                const Node coin = Find(path + "valuePoint");
                if (coin.Get("leftSide").toBool()) {
                    const Node card = Find(path + "holdingCard1");
                    EXPECT_LE(coin.Get("x").toDouble() + coin.Get("width").toDouble() + 1, card.Get("x").toDouble())
                        << "seat " << seat << " at " << screen.width();
                } else {
                    const Node card = Find(path + "holdingCard2");
                    EXPECT_GE(coin.Get("x").toDouble(), card.Get("x").toDouble() + card.Get("width").toDouble() + 1)
                        << "seat " << seat << " at " << screen.width();
                }
                // At least the look's 12 in from the canvas's edges.
                const QRectF canvas = Testing::CanvasRect(*Find("table").Item());
                const double edge = 12 * canvas.width() / Find("table").Get("width").toDouble();
                EXPECT_TRUE(canvas.adjusted(edge, 0, -edge, 0).contains(Testing::CanvasRect(*coin.Item())))
                    << "seat " << seat << "'s points at " << screen.width();
            }
        }
        Resize({1280, 720});
        Screenshot(QString("superten/winners-%1-seat%2").arg(LanguageCode(language)).arg(own));
        Push(18);
    });
}

/// A pot is awarded once the hands are shown: a shown winning hand is lit for 0.75 s first; then the winner's sign and
/// the name of its rank appear, and the pot flies to the winner's seat.
TEST_F(SuperTenTable, APotGoesToItsWinnerAfterItsHandIsLit) {
    struct Case {
        bool showHand;
        Seconds before;
    };
    for (const Case each : {Case{true, 0.75s}, Case{false, 0s}}) {
        SCOPED_TRACE(each.showHand ? "a shown hand" : "a hand not shown");
        Deal();
        Push(14, AddBetsToPotPacket{0, 0, 3000, 1000});
        Pass(1.5s);
        Push(6, HandCardPacket{1, {0, 1, 2}, 9});
        Push(6, HandCardPacket{3, {12, 51, 22}, 2});
        Push(5);
        Pass(0.6s);
        const Point anchor = Find("pot").WorldPosition();
        Push(7, PlayerWinPotPacket{0, 1, each.showHand, Sakong::Shared::HandRank::SuperTen});
        if (each.before > 0s) {
            Pass(each.before - 0.1s);
            EXPECT_FALSE(IsShown("seat1/winnerSign"));
            EXPECT_EQ(Find("seat1/winnerBadge").Alpha(), 0);
            EXPECT_EQ(Find("pot").WorldPosition().X, anchor.X) << "the pot waits at its place";
        }
        Pass(0.3s);
        EXPECT_TRUE(IsShown("seat1/winnerSign"));
        EXPECT_GT(Find("seat1/winnerBadge").Alpha(), 0);
        EXPECT_EQ(Text("seat1/winnerBadge"), Tr("^sakong_rank_10"));
        EXPECT_NE(Find("pot").WorldPosition().X, anchor.X) << "the pot is on its way";
        EXPECT_FALSE(IsShown("seat3/winnerSign"));
        Push(18);
    }
}

/// Whether the whole of the round `coin` lies on the cloth inside the rail's gold edge: the felt's art draws the cloth
/// 1034 x 414 with round ends, about the felt's middle, 4 above the middle of the table, which lies on the canvas at
/// `canvas` and is drawn `scale` times its own size.
bool OnTheCloth(const QRectF& canvas, double scale, const QRectF& coin) {
    const double radius = 207 * scale;
    const QPointF middle = canvas.center() - QPointF(0, 4 * scale);
    const double reach = 310 * scale;
    const QPointF centre = coin.center();
    const QPointF nearest(std::clamp(centre.x(), middle.x() - reach, middle.x() + reach), middle.y());
    return QLineF(centre, nearest).length() + coin.width() / 2 <= radius;
}

/// Wherever the player sits and whoever deals, the dealer button lies by its seat's plate, 10 clear of every plate at
/// every shape of screen, and touches no card and no points, neither the seats' nor the player's own, before the third
/// card, after it and with every hand shown; it reads as its own seat's, and not as the player's own cards'; by every
/// seat it lies on the cloth, not on the rail, by the top row's under the rail and by a lower side where the player's
/// own cards lie over the picture too.
TEST_F(SuperTenTable, TheDealerButtonTouchesNoPlateAndNoCard) {
    // As the eye takes a seat: its plate and its picture's ring, 3 outside the picture.
    const auto gapToTheSeat = [](const QRectF& box, QQuickItem& seat) {
        const QRectF picture = Testing::CanvasRect(*Node(&seat).TryFind("avatar").Item()).adjusted(-3, -3, 3, 3);
        return std::min(Testing::Gap(box, Testing::PlateOf(seat)), Testing::Gap(box, picture));
    };
    // Every other seat stands this many times as far from the button as its own, and the player's own cards at least
    // this far: nearer, it reads as theirs.
    constexpr double FartherThanItsOwn = 3;
    constexpr double FromTheOwnCards = 20;
    // From every plate, its own too, in the table's units: at 800 x 360, which draws the canvas at half its size, a
    // button 4 from its plate touched it.
    constexpr double FromEveryPlate = 10;
    const auto nearThePlates = [this] {
        std::string faults;
        for (const QSize screen : {QSize(800, 360), QSize(1024, 768), QSize(1280, 720)}) {
            Resize(screen);
            const double scale =
                Testing::CanvasRect(*Find("table").Item()).width() / Find("table").Get("width").toDouble();
            const QRectF button = Testing::CanvasRect(*Find("dealerIcon").Item());
            for (QQuickItem* seat : Testing::ShownSeats(*Find("seats").Item())) {
                if (const double apart = Testing::Gap(button, Testing::PlateOf(*seat)) / scale; apart < FromEveryPlate)
                    faults += QString("%1 from %2's plate at %3\n")
                                  .arg(apart)
                                  .arg(Node(seat).Name())
                                  .arg(screen.width())
                                  .toStdString();
            }
        }
        Resize({1280, 720});
        return faults;
    };
    const auto readsAsItsSeats = [&](int dealer) {
        const QRectF button = Testing::CanvasRect(*Find("dealerIcon").Item());
        double own = 0;
        double other = std::numeric_limits<double>::infinity();
        for (QQuickItem* seat : Testing::ShownSeats(*Find("seats").Item())) {
            const double gap = gapToTheSeat(button, *seat);
            if (Node(seat).Name() == QString("seat%1").arg(dealer))
                own = gap;
            else
                other = std::min(other, gap);
        }
        std::string faults;
        if (other < FartherThanItsOwn * own)
            faults += QString("%1 from its seat, %2 from another\n").arg(own).arg(other).toStdString();
        if (IsShown("yourCards/ownCard1")) {
            if (const double apart = Testing::Gap(button, Testing::ShownRect(*Find("yourCards").Item()));
                apart < FromTheOwnCards)
                faults += QString("%1 from the player's own cards\n").arg(apart).toStdString();
        }
        return faults;
    };
    const QStringList things = {"seat0",        "seat1",    "seat2",    "seat3",        "seat4",
                                "seat5",        "seat6",    "seat7",    "holdingCard1", "holdingCard2",
                                "holdingCard3", "ownCard1", "ownCard2", "ownCard3",     "valuePoint"};
    Join();
    for (int own = 0; own < 8; ++own) {
        for (int seat = 0; seat < 8; ++seat)
            Seat(seat, seat == own ? "Tester" : "Nguyễn Thị Minh Khai", 40'000'000);
        Push(7224, Hex("0000000" + std::to_string(own)));
        for (int dealer = 0; dealer < 8; ++dealer) {
            SCOPED_TRACE(QString("the player at %1, the dealer at %2").arg(own).arg(dealer).toStdString());
            Push(0, Hex("00000009 0" + std::to_string(dealer) + " 01 01 01 01 01 01 01 01"));
            Push(1, Hex("0C 33"));
            Pass(1.6s);
            ASSERT_TRUE(IsShown("dealerIcon"));
            EXPECT_EQ(Testing::Overlapping(*Find("table").Item(), "dealerIcon", things).join(", ").toStdString(), "");
            EXPECT_EQ(readsAsItsSeats(dealer), "") << "before the third card";
            EXPECT_EQ(nearThePlates(), "") << "before the third card";
            {
                for (const QSize screen : {QSize(800, 360), QSize(1024, 768), QSize(1280, 720)}) {
                    Resize(screen);
                    const QRectF canvas = Testing::CanvasRect(*Find("table").Item());
                    EXPECT_TRUE(OnTheCloth(canvas, canvas.width() / Find("table").Get("width").toDouble(),
                                           Testing::CanvasRect(*Find("dealerIcon").Item())))
                        << screen.width() << " x " << screen.height();
                }
            }
            Push(2);
            Push(3, Hex("00000016"));
            Pass(2.6s);
            EXPECT_EQ(Testing::Overlapping(*Find("table").Item(), "dealerIcon", things).join(", ").toStdString(), "");
            EXPECT_EQ(readsAsItsSeats(dealer), "") << "with the third card";
            EXPECT_EQ(nearThePlates(), "") << "with the third card";
            if (own == 2)
                Screenshot(QString("superten/dealer-seat%1").arg(dealer));
            ShowEveryHand();
            ASSERT_EQ(FindAllVisible("valuePoint").size(), 8U);
            EXPECT_EQ(Testing::Overlapping(*Find("table").Item(), "dealerIcon", things).join(", ").toStdString(), "")
                << "with every hand shown";
            Push(18);
        }
    }
}

TEST_F(SuperTenTable, ABadMessageChangesNothing) {
    Deal();
    AllowErrors();
    const QStringList before = VisibleTexts();
    const std::vector<std::pair<std::int16_t, QByteArray>> messages{
        {0, Hex("00000009 08 01")},
        {1, Hex("0C")},
        {6, Hex("09 00 01 02 03")},
        {7, Hex("09 01 01 00")},
        {7, Hex("00 09 01 00")},
        {8, Hex("00000008")},
        {11, Hex("00000009 00000005 00000005")},
        {13, Hex("00000001 0000")},
        {14, Hex("08" + Zero + Five + Five)},
        {15, Hex("0A" + Zero + Five)},
        {16, Hex("04 0000")},
        {1100, Hex("00000008")},
        {1101, Hex("00000001 09")},
        {1105, Hex("FFFFFFFF 00000005 00000005")},
        {7222, Hex("00000008 0001 'E'")},
    };
    for (const auto& [op, payload] : messages)
        Push(op, payload);
    Pass(2s);
    EXPECT_EQ(VisibleTexts(), before);
    EXPECT_TRUE(Logged("which is dropped"));
}

TEST_F(SuperTenTable, ASoundIsTheLowByteAndTheSeatsFollowTheSync) {
    Join();
    Audio.Played.clear();
    Push(17, Hex("00000105"));
    EXPECT_THAT(Audio.Played, testing::ElementsAre("shuffle"));
    Seat(2, "Ann", 50'000);
    Seat(5, "Bob", 30'000);
    EXPECT_TRUE(IsShown("tooFewPlayers"));
    Seat(6, "Cy", 30'000);
    EXPECT_FALSE(IsShown("tooFewPlayers"));
    Push(1100, Hex("00000005"));
    Push(1101, Hex("00000009 05 00 00 01 00 00 01 00 00 01" + Five + [] {
             std::string rest;
             for (int slot = 0; slot < 15; ++slot)
                 rest += Zero;
             return rest;
         }()));
    EXPECT_EQ(Text("pot/amountText"), "5");
    Push(1105, Hex("00000005 00000004 0000000A"));
    Screenshot("superten/synced");
    EXPECT_EQ(Text("gameId"), "Game #9");
}

TEST_F(SuperTenTable, TheTopUpNotesEachSeatsChipsAndItsWithdrawalInTheLog) {
    QStringList lines;
    const auto previous = Log::Redirect([&lines](Log::Level, const QString& text) { lines << text; });
    Join();
    Seat(3, "Tester", 40'000);
    Push(7224, Hex("00000003"));
    EXPECT_TRUE(IsShown("topUpButton"));
    Push(0, Hex("00000009 01 00 00 00 01 00 00 00 00"));
    Push(1, Hex("0C 33"));
    EXPECT_FALSE(IsShown("topUpButton"));
    EXPECT_FALSE(lines.contains("disableTopUp")) << "a round that deals the player in hides it quietly";
    Push(7202, Room::UpdateSittingChipsPacket{3, 190'000});
    Log::Redirect(previous);
    EXPECT_THAT(lines, testing::IsSupersetOf({QString("3 - 3"), QString("disableTopUp")}));
    EXPECT_TRUE(lines.contains("1")) << "a seat taken notes how many are taken";
}

TEST_F(SuperTenTable, EverySidePathIsReachable) {
    Join();
    Tap("sitButton2");
    EXPECT_EQ(Text("sitDownDialog/minimumText") + " " + Text("sitDownDialog/maximumText"), "20,000 200,000");
    Tap("sitDownDialog/confirmButton");
    EXPECT_EQ(LastSent(12).AsBytes(), Hex("00000002 00004E20 00000000 00000000 00000000"));
    Seat(2, "Tester", 20'000);
    Push(7224, Hex("00000002"));
    Tap("topUpButton");
    Screenshot("superten/top-up");
    Tap("topUpDialog/confirmButton");
    EXPECT_EQ(LastSent(9).AsDecimal(), 20'000);
    Push(7216);
    Tap("buyBackDialog/cancelButton");
    EXPECT_EQ(CountSent(8), 1);
    Push(7213);
    Tap("stayDialog/stayButton");
    EXPECT_EQ(CountSent(10), 1);
    Push(7214);
    Tap("chatButton");
    Type("chatField", "hi");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(LastSent(5).AsBytes(), QByteArray("hi"));
    // The tutorial opens from the menu, which its line puts away.
    Tap("menuButton");
    Pass(0.3s);
    Tap("tutorialButton");
    Pass(0.3s);
    EXPECT_FALSE(IsShown("menu"));
    ASSERT_EQ(WebView.Opened.size(), 1U);
    EXPECT_TRUE(WebView.Opened[0].Url.toString().endsWith("/en/tutorial_c_m#superten-content"));
    Push(7208);
    Push(7210);
    EXPECT_EQ(Text("generalDialog/messageText"), "Disconnected from the server.");
}

/// At the player's own turn at a lower side, whose own cards lie over the picture, the turn's ring runs round the three
/// cards, just outside them, and neither its box's stroke nor a point of its colour lies on any card's face, while
/// its sweep shows from the top's middle round to its lowest side; at every shape of screen. With the whole turn left
/// the frame is closed where its sweep starts and ends.
TEST_F(SuperTenTable, TheOwnTurnAtASideSeatLeavesTheOwnCardsWhole) {
    // From the cards' box to the ring's outer edge, at most, and the ring's width.
    constexpr double Outside = 12;
    constexpr double Thickness = 7;
    // From the ring's foot to the plate under it.
    constexpr double ClearOfThePlate = 2;
    // From the ring to the screen's edge, at least: the look's margin.
    constexpr double FromTheEdge = 12;
    for (const int own : {2, 5}) {
        SCOPED_TRACE("the player at " + std::to_string(own));
        FillAndDeal(own);
        RaiseAndDealTheThird();
        Push(11, ActionTurnPacket{own, 10, 10});
        Push(10, YourActionTurnPacket{0, 1000});
        const QString ring = QString("seats/seat%1/turnRing").arg(own);
        // With the whole turn left the frame is closed at the top's middle, where its sweep starts and ends: the gap
        // that opens there, left of the middle, is only the time gone.
        {
            ASSERT_TRUE(IsShown(ring));
            ASSERT_GT(Find(ring).Get("fill").toDouble(), 0.995);
            const QImage shot = Grab({1280, 720}, "own turn's start at a side seat");
            const QRectF drawn = Testing::CanvasRect(*Find(ring).Item());
            const QColor colour = Find(ring).Get("color").value<QColor>();
            for (int from = -16; from <= 4; from += 2) {
                EXPECT_GT(
                    Testing::PointsOfColour(shot, QRectF(drawn.center().x() + from, drawn.top(), 2, Thickness), colour),
                    0)
                    << "the frame at " << from << " from its top's middle";
            }
        }
        Pass(0.5s);
        ASSERT_TRUE(IsShown(ring));
        ASSERT_GT(Find(ring).Get("fill").toDouble(), 0.9);
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            SCOPED_TRACE(QString("%1 x %2").arg(screen.width()).arg(screen.height()).toStdString());
            Resize(screen);
            const double scale =
                Testing::CanvasRect(*Find("table").Item()).width() / Find("table").Get("width").toDouble();
            const QRectF drawn = Testing::CanvasRect(*Find(ring).Item());
            const QRectF inside =
                drawn.adjusted(Thickness * scale, Thickness * scale, -Thickness * scale, -Thickness * scale);
            QRectF cards;
            std::vector<QRectF> faces;
            for (const char* card : {"ownCard1", "ownCard2", "ownCard3"}) {
                QQuickItem& item = *Find(QString("yourCards/") + card).Item();
                const QRectF box = Testing::CanvasRect(item);
                const QSizeF face = Testing::FaceOf(item);
                faces.emplace_back(box.center() - QPointF(face.width(), face.height()) / 2, face);
                cards |= box;
                EXPECT_TRUE(inside.contains(faces.back())) << card << "'s face inside the ring's stroke";
            }
            EXPECT_TRUE(drawn.adjusted(Outside * scale, Outside * scale, -Outside * scale, -Outside * scale)
                            .intersected(cards) != cards)
                << "the ring close round the cards";
            EXPECT_TRUE(
                cards.adjusted(-Outside * scale, -Outside * scale, Outside * scale, Outside * scale).contains(drawn))
                << "the ring just outside the cards";
            // And it ends clear above the seat's own plate, rather than on its rim.
            const QRectF plate = Testing::PlateOf(*Find(QString("seats/seat%1").arg(own)).Item());
            EXPECT_GE((plate.top() - drawn.bottom()) / scale, ClearOfThePlate) << "the ring above the own plate";
            // And a plain gap in from the screen's edge beside it, as every other seat keeps.
            const QRectF canvas = Testing::CanvasRect(*Find("table").Item());
            EXPECT_GE((drawn.left() - canvas.left()) / scale, FromTheEdge) << "the ring from the left edge";
            EXPECT_GE((canvas.right() - drawn.right()) / scale, FromTheEdge) << "the ring from the right edge";
            if (screen != QSize(1280, 720))
                continue;
            const QImage shot = Grab(screen, "own turn at a side seat");
            const QColor colour = Find(ring).Get("color").value<QColor>();
            const auto ringColoured = [&shot, &colour](const QRectF& area) {
                return Testing::PointsOfColour(shot, area, colour);
            };
            for (const QRectF& face : faces)
                EXPECT_EQ(ringColoured(face), 0) << "the ring over a card's face";
            const auto side = [&](double x, double y, double width, double height) {
                return ringColoured(QRectF(x, y, width, height));
            };
            const double band = Thickness * scale;
            EXPECT_GT(side(drawn.center().x() + 4, drawn.top(), 8, band), 0) << "the sweep's start";
            EXPECT_GT(side(drawn.right() - band, drawn.center().y() - 4, band, 8), 0) << "its right";
            EXPECT_GT(side(drawn.center().x() - 4, drawn.bottom() - band, 8, band), 0) << "its foot";
            EXPECT_GT(side(drawn.left(), drawn.center().y() - 4, band, 8), 0) << "its left";
        }
        Resize({1280, 720});
        Screenshot(QString("superten/own-turn-seat%1").arg(own));
        Push(18);
    }
}

/// At the player's own turn at an upper side, whose own cards lie beside the picture, the turn's ring runs round the
/// picture, as at every other seat, and no point of its colour lies on the cards, before its time drains and as it
/// does, at every shape of screen; the picture stays in sight inside it.
TEST_F(SuperTenTable, TheOwnTurnAtAnUpperSideRingsThePictureBesideTheCards) {
    for (const int own : {1, 6}) {
        FillAndDeal(own);
        RaiseAndDealTheThird();
        Push(11, ActionTurnPacket{own, 10, 10});
        Push(10, YourActionTurnPacket{0, 1000});
        const QString ring = QString("seats/seat%1/turnRing").arg(own);
        const QString picture = QString("seats/seat%1/avatar").arg(own);
        for (const auto& [after, screen] : {std::pair{0.0s, QSize(1280, 720)}, std::pair{0.5s, QSize(800, 360)},
                                            std::pair{0.0s, QSize(1024, 768)}, std::pair{2.0s, QSize(1280, 720)}}) {
            SCOPED_TRACE(QString("the player at %1, %2 s into the turn, %3 x %4")
                             .arg(own)
                             .arg(static_cast<double>(after.count()))
                             .arg(screen.width())
                             .arg(screen.height())
                             .toStdString());
            Pass(after);
            Resize(screen);
            ASSERT_TRUE(IsShown(ring));
            ASSERT_TRUE(Testing::CanBeSeen(*Find(picture).Item()));
            const QRectF drawn = Testing::CanvasRect(*Find(ring).Item());
            const QRectF face = Testing::CanvasRect(*Find(picture).Item());
            EXPECT_LT(QLineF(drawn.center(), face.center()).length(), 1) << "round the picture";
            EXPECT_GT(drawn.width(), face.width());
            const QImage shot = Grab(screen, "own turn at an upper side");
            const QColor colour = Find(ring).Get("color").value<QColor>();
            for (const char* card : {"ownCard1", "ownCard2", "ownCard3"}) {
                const QRectF box = Testing::CanvasRect(*Find(QString("yourCards/") + card).Item());
                EXPECT_FALSE(box.intersects(drawn)) << card << " inside the ring's box";
                EXPECT_EQ(Testing::PointsOfColour(shot, box, colour), 0) << "the ring's colour on " << card;
            }
            EXPECT_GT(Testing::PointsOfColour(shot, drawn, colour), 0) << "the ring drawn";
        }
        Resize({1280, 720});
        Screenshot(QString("superten/own-turn-seat%1").arg(own));
        Push(18);
    }
}

/// A turn announced for another seat rings that seat's picture, full at the announced share of its time and draining
/// to the end; an update restarts it, the turn's end clears every ring, and a seat that sits the round out shows none.
TEST_F(SuperTenTable, AnotherSeatsTurnRingsItsPictureUntilTheTurnEnds) {
    Deal();
    Seat(5, "Cid", 30'000); // Sat down after the deal: no part in the round.
    const auto fill = [this](int seat) {
        const QString ring = QString("seats/seat%1/turnRing").arg(seat);
        return IsShown(ring) ? Find(ring).Get("fill").toDouble() : 0.0;
    };
    Push(11, ActionTurnPacket{1, 10, 10});
    Pass(0.5s);
    EXPECT_NEAR(fill(1), 0.95, 0.01);
    EXPECT_EQ(fill(3) + fill(6), 0);
    const QRectF ring = Testing::CanvasRect(*Find("seats/seat1/turnRing").Item());
    const QRectF picture = Testing::CanvasRect(*Find("seats/seat1/avatar").Item());
    EXPECT_EQ(ring.center(), picture.center()) << "round the picture";
    EXPECT_GT(ring.width(), picture.width());
    Push(13, ActionTurnPacket{1, 4, 10});
    Pass(2s);
    EXPECT_NEAR(fill(1), 0.2, 0.01);
    Push(12);
    EXPECT_EQ(fill(1), 0);
    Push(11, ActionTurnPacket{5, 10, 10});
    Pass(0.5s);
    EXPECT_EQ(fill(5), 0);
}

} // namespace
} // namespace Nimbra::SuperTen
