// The test plays the Poker Dealer server, with op codes as numbers and payloads as bytes.

#include "ShoeBannerPlace.h"
#include "engine/platform/Localization.h"
#include "framework/SceneNames.h"
#include "games/baccarat/Scenes.h"
#include "games/baccarat/pokerdealer/OpCodes.h"
#include "games/baccarat/pokerdealer/PokerDealerSequencedPacket.h"
#include "games/tablecontroller/FamilyDriver.h"
#include "support/Bytes.h"
#include "support/ItemSearch.h"
#include "support/LayoutCheck.h"
#include "support/LayoutItems.h"
#include "support/SeatPlaces.h"

#include <QImage>
#include <QLineF>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace Nimbra::Testing {
namespace {

namespace Packets = PokerDealerSequencedPacket;

/// Bets from 1,000 to 5,000, a bonus from 1,000 to 10,000; the dealer's seat needs 40,000.
class PokerDealerTable : public testing::Test, protected FamilyDriver {
protected:
    PokerDealerTable()
        : FamilyDriver(Baccarat::AddScenes, TableController::FamilyOpCodesOf<PokerDealer::ServerToClientOpCode,
                                                                             PokerDealer::ClientToServerOpCode>()) {}

    /// ROOM_DETAILS here is 10 bytes.
    void Join(const QString& agent = "global", const QString& maxBet = "5000") {
        Enter(SceneNames::PokerDealer,
              Welcome(GameType::PokerDealer,
                      {{"a", "1000"}, {"b", maxBet}, {"c", "40000"}, {"e", "1000"}, {"f", "10000"}}, agent));
        Push(10013, Hex("0000004D 00 00 00000000"));
        Push(10006, Decimal(1'000'000));
        Push(10007, "Ann");
        Step();
    }
    void SitAndOpenBetting(const Decimal& money = 50'000) {
        Join();
        Seat(0, "Dee", 90'000);
        Seat(1, "Bob");
        Seat(2, "Ann", money);
        Push(10033, Hex("01"));
    }
    /// Bob and Ann bet 1,000 each, the round starts with Ann's cards and the community's, and the closed cards go
    /// round every 0.5 s.
    void BetAndDeal() {
        Push(10020, Hex("00000001 000003E8"));
        Tap("coin0");
        Push(10020, Hex("00000002 000003E8"));
        Push(10022, "48 51");
        Push(10034);
        Push(10025, "0 5 10 15 20");
        Push(10026, Decimal(5) / 10);
    }
    /// Each of the six bettors' seats bets `bet`, the round starts with Ann's cards and the community's, and the
    /// closed cards go round every 0.5 s.
    void BetAtEverySeatAndDeal(std::int32_t bet) {
        for (int seat = 1; seat < 7; ++seat)
            Push(10020, CommonSequencedPacket::DoubleInt32Packet{seat, bet});
        Push(10022, "48 51");
        Push(10034);
        Push(10025, "0 5 10 15 20");
        Push(10026, Decimal(5) / 10);
    }
    /// Every seat of the table taken, Ann at `own`, the others by name; then every bettor bets `bet` and the round
    /// is dealt, as `BetAtEverySeatAndDeal` does.
    void FillTheTableAndDeal(int own, std::int32_t bet) {
        const QStringList names{"Dee", "Bob", "Cy", "Di", "Ed", "Flo", "Gus"};
        for (int seat = 0; seat < 7; ++seat)
            Seat(seat, seat == own ? "Ann" : names[seat], 90'000);
        Push(10033, Hex("01"));
        BetAtEverySeatAndDeal(bet);
    }
    static Packets::PlayerDetails Details(int seat, const QString& name, const QString& cards = {}) {
        Packets::PlayerDetails details;
        details.seatNumber = seat;
        details.connectionId = seat + 1;
        details.money = 10;
        details.username = name;
        details.isPlaying = true;
        details.playerCards = cards;
        return details;
    }
    /// Every seat but `own` (none while it is -1) held for its player, named by `nameAt`, for 20 s, its 1,250,300,000
    /// out of the round.
    template <typename NameAt>
    void ReserveEverySeatBut(int own, NameAt nameAt) {
        for (int seat = 0; seat < 7; ++seat) {
            if (seat == own)
                continue;
            Packets::PlayerDetails details = Details(seat, nameAt(seat));
            details.money = 1'250'300'000;
            details.reservedTimer = 20;
            details.isPlaying = false;
            Push(10015, details);
        }
    }
    /// A full table, the player at the top right, every seat's bet of 5,000 dealt and every hand shown.
    void ShowEveryHandWithAnnAtTheTopRight() {
        Join();
        for (int seat = 0; seat < 7; ++seat)
            Seat(seat, seat == 1 ? "Ann" : "Bob", 90'000);
        Push(10033, Hex("01"));
        BetAtEverySeatAndDeal(5000);
        Pass(20s);
        for (int seat = 0; seat < 7; ++seat)
            Push(10028, Packets::ShowCardsPacket{seat, "48 51", "^two_pair", "Aces"});
    }
    int ClosedCardsAt(int seat) const {
        return static_cast<int>(FindAllVisible(QString("seat%1/ClosedCard").arg(seat)).size());
    }
};

TEST_F(PokerDealerTable, ChipsBonusAndClearSendTheirBytes) {
    SitAndOpenBetting("1500.75"_m);
    Tap("coin1");
    EXPECT_EQ(CountSent(20012), 1) << "the bet is cut to the seat's chips";
    EXPECT_EQ(SentBytes(20012), Hex("000005DC 0003 'Ann'"));
    Tap("clearBetButton");
    EXPECT_EQ(SentBytes(20020), QByteArray());
    Tap("bonusButton");
    Slide("bonusSlider", 0.3);
    EXPECT_EQ(Text("bonusAmountText"), "3,000") << "in steps of the slider";
    Tap("bonusConfirmButton");
    EXPECT_EQ(SentBytes(20016), Hex("00000BB8"));
    Push(10021, Hex("000A '^buy_bonus' 00000BB8"));
    EXPECT_EQ(Text("bonusDetailText"), "Bonus bought: 3,000");
    Tap("bonusButton");
    EXPECT_EQ(SentBytes(20017), QByteArray());
    Push(10048);
    Push(10033, Hex("01"));
    Tap("standUpButton");
    EXPECT_EQ(SentBytes(20008), Hex("0000000A 00000000 00000000 00000000 00000000 00000000 00000007 0000 0003 'Ann'"));
    EXPECT_EQ(CountSent(20017), 2) << "standing up always cancels the bonus";
}

/// The bar's repeat button sends the last bet sent again, whole; once the bet is cleared there is none to repeat.
TEST_F(PokerDealerTable, TheRepeatButtonSendsTheLastBetAgainUntilItIsCleared) {
    SitAndOpenBetting();
    ASSERT_TRUE(IsShown("bettingPanel/lastBetButton"));
    Tap("coin1");
    Tap("coin1");
    const QByteArray bet = SentBytes(20012);
    ASSERT_EQ(CountSent(20012), 2);
    Tap("lastBetButton");
    EXPECT_EQ(CountSent(20012), 3);
    EXPECT_EQ(SentBytes(20012), bet);
    Tap("clearBetButton");
    Tap("lastBetButton");
    EXPECT_EQ(CountSent(20012), 3) << "nothing to repeat after a clear";
}

/// It follows the commission's note on one line, a dot between them, each a word's gap or two from the next; where
/// the room takes no commission, it stands alone.
TEST_F(PokerDealerTable, TheRoundsNumberShowsOnceItIsKnownWithABlankAfterItsName) {
    for (const char* agent : {"global", "casual"}) {
        SCOPED_TRACE(agent);
        Join(agent);
        EXPECT_FALSE(IsShown("gameIdText"));
        EXPECT_FALSE(IsShown("notesDot")) << "nothing to part yet";
        Push(10047, Hex("000003EB"));
        Step();
        ASSERT_TRUE(IsShown("gameIdText"));
        EXPECT_EQ(Text("gameIdText"), Tr("^game_id") + " 1003");
        if (!IsShown("tableCommission")) {
            EXPECT_FALSE(IsShown("notesDot"));
            continue;
        }
        ASSERT_TRUE(IsShown("notesDot"));
        EXPECT_EQ(Text("notesDot"), "·");
        // The words as drawn: each text's painted width from its left edge.
        const auto words = [this](const char* path) {
            const QRectF box = OnCanvas(Find(path));
            return std::pair{box.left(), box.left() + Find(path).Get("paintedWidth").toDouble()};
        };
        const auto [commissionStart, commissionEnd] = words("tableCommission");
        const auto [dotStart, dotEnd] = words("notesDot");
        const auto [numberStart, numberEnd] = words("gameIdText");
        EXPECT_LT(commissionStart, dotStart);
        for (const double gap : {dotStart - commissionEnd, numberStart - dotEnd}) {
            EXPECT_GE(gap, 4);
            EXPECT_LE(gap, 12) << "a wide gap between the notes";
        }
    }
}

/// While the bets are open the chat works and looks it, the countdown stands in its one home on the cloth beside the
/// dealer's plate, where it stays once the community cards lie in the felt's middle, a clear space from every seat's
/// plate, bet and challenge, and a cancelled bonus no longer reads bought.
TEST_F(PokerDealerTable, BettingTimeShowsWhatHoldsNow) {
    SitAndOpenBetting();
    for (const auto& [seat, name] : {std::pair{1, "Bo"}, {2, "Cy"}, {3, "Di"}, {6, "Flo"}})
        Seat(seat, name);
    Push(10020, Hex("00000001 00001388"));
    Push(10012, Hex("0A"));
    Step();
    ASSERT_TRUE(IsShown("bettingPanel"));
    EXPECT_TRUE(CanTap("chatButton") && CanTap("emojiButton"));
    const QPointF place = OnCanvas(Find("timerDigit1").Parent()).center();
    EXPECT_NEAR(place.x(), 137, 1);
    EXPECT_NEAR(place.y(), 166, 1);
    constexpr double Gap = 4;
    const QRectF withGap = CanvasRect(*Find("timerDigit1").Parent().Item()).adjusted(-Gap, -Gap, Gap, Gap);
    for (int seat = 0; seat < 7; ++seat) {
        const QString name = QString("seat%1").arg(seat);
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(withGap.intersects(CanvasRect(*Find(name + "/profile").Item()))) << "the countdown by a plate";
        EXPECT_FALSE(withGap.intersects(ShownRect(*Find(name + "/coinStack").Item()))) << "the countdown by a bet";
        if (IsShown(name + "/challengeButton")) {
            EXPECT_FALSE(withGap.intersects(CanvasRect(*Find(name + "/challengeButton").Item())))
                << "the countdown by a challenge";
        }
    }

    Tap("bonusButton");
    Tap("bonusConfirmButton");
    Push(10021, Hex("000A '^buy_bonus' 000003E8"));
    EXPECT_TRUE(Sees("Bonus bought: 1,000"));
    Tap("bonusButton");
    EXPECT_FALSE(Find("bonusButton").Get("checked").toBool());
    EXPECT_FALSE(Sees("Bonus bought: 1,000")) << "the cancel takes the answer with it";
}

TEST_F(PokerDealerTable, ABonusWithoutAPriceIsNotBoughtAndAnUnknownOneFiresNothing) {
    Enter(SceneNames::PokerDealer,
          Welcome(GameType::PokerDealer, {{"a", "1000"}, {"b", "5000"}, {"e", "0"}, {"f", "0"}}));
    Push(10013, Hex("0000004D 00 00 00000000"));
    Push(10007, "Ann");
    Seat(2, "Ann");
    Push(10033, Hex("01"));
    Tap("bonusButton");
    Tap("bonusConfirmButton");
    EXPECT_EQ(CountSent(20016), 0);
    EXPECT_FALSE(Find("bonusButton").Get("checked").toBool()) << "nothing was bought";

    Push(10041, Hex("00000008"));
    Push(10028, Packets::ShowCardsPacket{2, "48 51", "^one_pair", ""});
    EXPECT_FALSE(IsShown("bonusAnimation"));
    EXPECT_EQ(Audio.Played.filter("jackpot").size(), 1) << "the sound plays all the same";
}

TEST_F(PokerDealerTable, TheRoomChoosesItsChips) {
    const std::vector<std::tuple<QString, QString, std::vector<int>>> cases{{"usd", "99", {12, 13, 14, 15}},
                                                                            {"usd", "100", {12, 13, 14, 15, 16}},
                                                                            {"casual", "5000", {6, 7, 8, 9, 10}},
                                                                            {"global", "20000", {0, 1, 2}},
                                                                            {"global", "100000", {0, 1, 2, 3, 4}}};
    for (const auto& [agent, maxBet, shown] : cases) {
        Join(agent, maxBet);
        Seat(2, "Ann", 1'000'000);
        Push(10033, Hex("01"));
        std::vector<int> seen;
        for (int coin = 0; coin < 17; ++coin) {
            if (Find(QString("coin%1").arg(coin)).IsShown())
                seen.push_back(coin);
        }
        EXPECT_EQ(seen, shown) << agent.toStdString() << maxBet.toStdString();
        ExpectLegibleChips(*this, seen);
        EXPECT_EQ(LayoutFaultsOf(*this, "/coin", false), "") << "each face is legible, and the row is clear";
        EXPECT_EQ(IsShown("tableCommission"), agent != "casual");
    }
}

/// The bonus toggle stands clear of every seat's plate and bet, and the player's own two cards are 90 by 126 at every
/// seat, more than half of each in sight, closed and open, clear of every plate and of every bet's drawn chips; the
/// others' stay small.
TEST_F(PokerDealerTable, TheBonusAndTheOwnCardsKeepClearOfEverySeat) {
    const auto seatsOnCanvas = [this] {
        std::vector<QRectF> seats;
        for (int seat = 0; seat < 7; ++seat) {
            const QString name = QString("seat%1").arg(seat);
            seats.push_back(CanvasRect(*Find(name + "/profile").Item()));
            seats.push_back(ShownRect(*Find(name + "/coinStack").Item()));
        }
        return seats;
    };
    SitAndOpenBetting();
    for (const auto& [seat, name] : {std::pair{3, "Cy"}, {4, "Di"}, {5, "Ed"}, {6, "Flo"}})
        Seat(seat, name);
    for (const char* bet : {"00000003 00001388", "00000006 00001388"})
        Push(10020, Hex(bet));
    ASSERT_TRUE(IsShown("bonusButton"));
    for (const QRectF& place : seatsOnCanvas())
        EXPECT_FALSE(CanvasRect(*Find("bonusButton").Item()).intersects(place)) << "the bonus on a seat";

    // The player at each of the six seats of a full table, every seat betting.
    for (int own = 1; own < 7; ++own) {
        SCOPED_TRACE(own);
        Join();
        FillTheTableAndDeal(own, 5000);
        UntilShown("peekingCard", 12s);
        Tap("showCardButton");
        const std::vector<QRectF> seats = seatsOnCanvas();
        const auto expectCards = [&](const QString& path) {
            const auto cards = FindAllVisible(path);
            ASSERT_EQ(cards.size(), 2) << path.toStdString();
            EXPECT_GT(std::abs(OnCanvas(cards[1]).x() - OnCanvas(cards[0]).x()), OnCanvas(cards[0]).width() / 2)
                << "more than half of each shows";
            // At the top corners too, where the dealer's plate is near; a little smaller at the lowest seats, where
            // the cloth's rounded end rises under the plate's side.
            const double width = own == 3 || own == 4 ? 72 : 90;
            for (const Node& card : cards) {
                EXPECT_GE(OnCanvas(card).width(), width - 0.1) << path.toStdString();
                EXPECT_GE(OnCanvas(card).height(), width * 1.4 - 0.1) << path.toStdString();
                const QRectF place = CanvasRect(*card.Item());
                for (const QRectF& other : seats)
                    EXPECT_FALSE(place.intersects(other)) << path.toStdString() << " on a plate or a bet";
            }
        };
        const QString mine = QString("seat%1/").arg(own);
        expectCards(mine + "ClosedCard");
        EXPECT_EQ(OnCanvas(FindAllVisible(QString("seat%1/ClosedCard").arg(own % 6 + 1))[0]).width(), 60)
            << "the others' cards stay small";
        for (int seat = 0; seat < 7; ++seat)
            Push(10028, Packets::ShowCardsPacket{seat, "48 51", "^two_pair", "Aces"});
        expectCards(mine + "tableCard");
        EXPECT_EQ(LayoutFaultsOf(*this, "/seat", false), "") << "the hands shown, before the result";
        for (int seat = 0; seat < 7; ++seat)
            Push(10040, Packets::ScoringResultPacket{seat, seat % 2 == 0 ? -5000 : 5000});
        Pass(4s);
        EXPECT_TRUE(FindAllVisible("flyingChip").empty()) << "the chips have landed";
        EXPECT_EQ(LayoutFaultsOf(*this, "/seat", false), "");
    }
    Screenshot("pokerdealer/own-cards");
}

/// With the player at each seat of a full table and every seat's bet as wide as its label grows: in the peek the
/// dealer's cards keep apart from its plate and the board, the shoe from the dealer's crown, and the peek's panel
/// from every bet and the bottom band; once it closes the own large cards keep apart from the own plate and bet.
TEST_F(PokerDealerTable, MidRoundEachThingKeepsApartFromItsNeighbours) {
    const auto box = [this](const QString& path) { return CanvasRect(*Find(path).Item()); };
    const auto shown = [this](const QString& path) { return ShownRect(*Find(path).Item()); };
    for (int own = 1; own < 7; ++own) {
        SCOPED_TRACE(own);
        Join("global", "50000");
        FillTheTableAndDeal(own, 45'000);
        UntilShown("peekingCard", 10s);
        const QString mine = QString("seat%1/").arg(own);
        QQuickItem& seats = *Find("seat0").Parent().Item();
        // The rail is this wide round the felt's picture.
        constexpr double Rail = 46;
        const QRectF felt = box("background").adjusted(Rail, Rail, -Rail, -Rail);
        for (const Node& card : FindAllVisible("seat0/ClosedCard")) {
            const QRectF place = CanvasRect(*card.Item());
            EXPECT_GE(Gap(place, box("communityPlace")), 8) << "a dealer's card by the board";
            EXPECT_GE(Gap(place, box("seat0/profile")), 8) << "a dealer's card by its plate";
        }
        EXPECT_GE(Gap(box("cardSource"), box("seat0/dealerSign")), 24) << "the shoe by the crown";
        EXPECT_TRUE(felt.contains(box("cardSource"))) << "the shoe across the rail's line";
        const QRectF peek = box("peekingCard");
        EXPECT_GE(Gap(peek, box("bottomBand")), 8) << "the peek by the bottom band";
        EXPECT_GE(Gap(peek, box("communityPlace")), 8) << "the peek by the board";
        for (int seat = 0; seat < 7; ++seat)
            EXPECT_GE(Gap(peek, shown(QString("seat%1/coinStack").arg(seat))), 8) << "the peek by a bet at " << seat;
        // Each bet reads as its own seat's, the player's beside its large cards too, at the top corners near the
        // dealer's plate as well.
        for (int seat = 1; seat < 7; ++seat) {
            const QString name = QString("seat%1").arg(seat);
            EXPECT_EQ(AwayFromItsPlate(seats, shown(name + "/coinStack"), name, 12), "") << "the bet of " << seat;
        }
        if (own == 1)
            Screenshot("pokerdealer/peek-top-right");
        if (own == 3)
            Screenshot("pokerdealer/peek-lowest-right");
        // The peek closed, the own large cards lie at the seat.
        Tap("showCardButton");
        const std::vector<Node> ownCards = FindAllVisible(mine + "ClosedCard");
        ASSERT_EQ(ownCards.size(), 2);
        QRectF hand;
        for (const Node& card : ownCards) {
            const QRectF place = CanvasRect(*card.Item());
            EXPECT_GE(Gap(place, box(mine + "profile")), 12) << "an own card by its plate";
            EXPECT_GE(Gap(place, shown(mine + "coinStack")), 8) << "an own card by its bet";
            EXPECT_TRUE(felt.contains(place)) << "an own card on the rail";
            hand |= place;
        }
        // The hand reads as the player's, at the top corners beside the dealer's seat too, and shows as much of
        // its first card at every seat.
        EXPECT_EQ(AwayFromItsSeat(seats, hand, QString("seat%1").arg(own), 12), "") << "the own cards";
        // At a top corner, where the dealer's plate is as near the felt beside the cards and the next seat's close
        // below, the bet comes between the plate and the cards; elsewhere the cards come first, as at the others'.
        const bool topCorner = own == 1 || own == 6;
        EXPECT_EQ(Gap(hand, box(mine + "profile")) < Gap(shown(mine + "coinStack"), box(mine + "profile")), !topCorner)
            << "plate, cards and bet follow each other in the seat's order";
        if (topCorner) {
            EXPECT_TRUE(OnTheCloth(ClothOf(*Find("background").Item()), hand))
                << "a top corner's cards keep off the rail's curve";
        }
        const QRectF first = CanvasRect(*ownCards[0].Item());
        const QRectF second = CanvasRect(*ownCards[1].Item());
        const QRectF covered = first & second;
        EXPECT_LE(covered.width() * covered.height(), 0.45 * first.width() * first.height()) << "the first own card";
    }
    Screenshot("pokerdealer/peek-apart");
}

TEST_F(PokerDealerTable, TheDealGoesTwiceRoundToTheDealerAndTheBettors) {
    SitAndOpenBetting();
    // Beside the picture as at the other banker tables, but a little lower round its ring, since the dealer's plate
    // stands close under the top bar: the crown keeps on the felt, clear of the bar, at every shape of screen.
    EXPECT_EQ(BankerMarkPlace(*this, "seat0").x(), BankerMarkBesideThePicture.x());
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
        Resize(screen);
        const QRectF bar = CanvasRect(*Find("topBar").Item());
        EXPECT_GE((CanvasRect(*Find("seat0/dealerSign").Item()).top() - bar.bottom()) / (bar.width() / 1280), 4)
            << "the crown by the top bar at " << screen.width();
    }
    Resize({1280, 720});
    Seat(3, "Cy");
    BetAndDeal();
    Pass(1.1s);
    EXPECT_EQ(ClosedCardsAt(0), 1) << "the dealer's first";
    Pass(2.5s);
    EXPECT_EQ(ClosedCardsAt(0) + ClosedCardsAt(1) + ClosedCardsAt(2) + ClosedCardsAt(3), 6)
        << "Cy, who has not bet, gets none";
    EXPECT_EQ(ClosedCardsAt(3), 0);
    Pass(1.2s);
    EXPECT_EQ(FindAllVisible("communityCardParent/tableCard").size(), 5);
    Pass(1.1s);
    EXPECT_TRUE(IsShown("peekingCard"));
    Screenshot("pokerdealer/dealt-scripted");

    Push(10041, Hex("00000006"));
    Push(10041, Hex("00000002"));
    Push(10028, Packets::ShowCardsPacket{2, "48 51", "^one_pair", "Aces"});
    EXPECT_EQ(Text("seat2/handRankText"), "One pair Aces");
    EXPECT_EQ(Find("bonusAnimation").Get("trigger").toString(), "PairAbove10");
    Pass(0.8s);
    Screenshot("pokerdealer/bonus-win");
    Push(10040, Packets::ScoringResultPacket{2, 1000});
    Push(10040, Packets::ScoringResultPacket{1, -1000});
    Push(10040, Packets::ScoringResultPacket{0, 0});
    EXPECT_EQ(Text("seat1/winLoseAmount") + Text("seat0/winLoseAmount"), "-1,0000");
    EXPECT_FALSE(IsShown("seat2/winLoseAmount"));
    Pass(1.6s);
    EXPECT_EQ(Text("seat2/winLoseAmount"), "1,000");
    EXPECT_FALSE(Find("seat0/winnerSign").IsShown()) << "no sign for nothing";
}

/// Without the player's bet there is no peek to wait for, so the hands may be shown while the backs still fly: a back
/// that lands after its seat's hand was opened is not added, and the deal and the community cards still run to their
/// end.
TEST_F(PokerDealerTable, AHandShownWhileItsBacksFlyKeepsItsTwoOpenCards) {
    SitAndOpenBetting();
    Seat(3, "Cy");
    Push(10020, Hex("00000001 000003E8"));
    Push(10020, CommonSequencedPacket::DoubleInt32Packet{3, 2000});
    Push(10034);
    Push(10025, "0 5 10 15 20");
    Push(10026, Decimal(5) / 10);
    Pass(0.6s);
    ASSERT_EQ(FindAllVisible("flyingCard").size(), 1) << "the dealer's first back is on its way";
    Push(10028, Packets::ShowCardsPacket{0, "48 51", "^one_pair", "Aces"});
    Push(10028, Packets::ShowCardsPacket{1, "1 2", "^high_card", "King"});
    Push(10028, Packets::ShowCardsPacket{3, "7 20", "^high_card", "Ten"});
    Pass(5s);
    EXPECT_EQ(FindAllVisible("communityCardParent/tableCard").size(), 5);
    for (const int seat : {0, 1, 3}) {
        const QString at = QString("seat%1/").arg(seat);
        EXPECT_EQ(FindAllVisible(at + "tableCard").size(), 2) << seat;
        EXPECT_EQ(ClosedCardsAt(seat), 0) << seat;
        const QRectF picture = OnCanvas(Find(at + "profile"));
        for (const Node& card : FindAllVisible(at + "tableCard"))
            EXPECT_FALSE(OnCanvas(card).intersects(picture)) << seat;
    }
    EXPECT_TRUE(FindAllVisible("seat2/tableCard").empty() && ClosedCardsAt(2) == 0) << "the player sat this round out";
    EXPECT_EQ(LayoutFaultsOf(*this, "/seat", false), "");
    Screenshot("pokerdealer/shown-while-dealing");
}

TEST_F(PokerDealerTable, TheCommunityCardsTurnUpOneByOneAndThePeekOpensAfterTheFifth) {
    SitAndOpenBetting();
    BetAndDeal();
    struct Moment {
        double at; // seconds since the deal began
        size_t closed;
        size_t community;
        bool peek;
    };
    // A closed card, flying or landed, every 0.5 s to the dealer and the two bettors, twice round; the community cards
    // from 0.45 s after the last, 0.25 s apart; the peek 1 s after the fifth, for 9 s, the player's own two drawn
    // there alone. The board's frame shows only while it holds cards.
    EXPECT_FALSE(IsShown("boardFrame")) << "an empty board through the bets";
    const Moment moments[] = {{0.4, 0, 0, false}, {0.6, 1, 0, false},  {2.9, 5, 0, false}, {3.4, 6, 0, false},
                              {3.5, 6, 1, false}, {3.75, 6, 2, false}, {4.4, 6, 4, false}, {4.5, 6, 5, false},
                              {5.4, 6, 5, false}, {5.5, 4, 5, true},   {14.4, 4, 5, true}, {14.5, 6, 5, false}};
    double now = 0;
    for (const Moment& moment : moments) {
        Pass(Seconds(moment.at - now));
        now = moment.at;
        EXPECT_EQ(FindAllVisible("ClosedCard").size() + FindAllVisible("flyingCard").size(), moment.closed)
            << moment.at;
        EXPECT_EQ(FindAllVisible("communityCardParent/tableCard").size(), moment.community) << moment.at;
        EXPECT_EQ(IsShown("peekingCard"), moment.peek) << moment.at;
        EXPECT_EQ(IsShown("boardFrame"), moment.community > 0) << moment.at;
    }
}

/// The player's own two cards are drawn in one place at every moment of the round: at the seat once dealt, in the
/// peek alone while it is open, at the seat again once it closes, by its show button or by its time, and face up
/// there with the hand's name once shown, at the result too. A hand that the server shows while the peek is still
/// open comes to the seat as the peek closes.
TEST_F(PokerDealerTable, TheOwnHandIsDrawnInOnePlaceAtEveryMoment) {
    for (const bool showsByButton : {true, false}) {
        SCOPED_TRACE(showsByButton ? "shown by the button" : "shown by the server in the peek");
        SitAndOpenBetting();
        BetAndDeal();
        const auto expectOnce = [this](const char* moment, int atSeat, int inPeek) {
            const int seatCards = ClosedCardsAt(2) + static_cast<int>(FindAllVisible("seat2/tableCard").size());
            const int peekCards =
                IsShown("peekingCard")
                    ? static_cast<int>(FindAllVisible("Original Cards").size() + FindAllVisible("Back Cards").size())
                    : 0;
            EXPECT_EQ(seatCards, atSeat) << moment;
            EXPECT_EQ(peekCards, inPeek) << moment;
            EXPECT_EQ(IsShown("seat2/handRankText"), atSeat > 0 && ClosedCardsAt(2) == 0) << moment;
        };
        Pass(3.6s);
        expectOnce("dealt", 2, 0);
        UntilShown("peekingCard", 10s);
        expectOnce("in the peek", 0, 2);
        Pass(4s);
        expectOnce("later in the peek", 0, 2);
        if (showsByButton) {
            Tap("showCardButton");
            expectOnce("after the peek", 2, 0);
            Push(10028, Packets::ShowCardsPacket{2, "48 51", "^one_pair", "Aces"});
        } else {
            Push(10028, Packets::ShowCardsPacket{2, "48 51", "^one_pair", "Aces"});
            expectOnce("shown in the peek", 0, 2);
            Pass(5s);
        }
        expectOnce("shown", 2, 0);
        Push(10040, Packets::ScoringResultPacket{2, 1000});
        Pass(1.6s);
        ASSERT_TRUE(IsShown("seat2/winLoseAmount"));
        expectOnce("at the result", 2, 0);
    }
}

/// At a lowest seat, where the cloth's rounded end rises under the plate's side, the player's own cards lie wholly
/// on the cloth, clear of its gold edge, and plainly nearer their own plate than any other, before the peek, after it
/// and shown with the hand's name, which lies on the cloth too; they stay larger than the others' cards.
TEST_F(PokerDealerTable, AtALowestSeatTheOwnCardsAndTheirNameLieOnTheClothByTheirPlate) {
    for (const int own : {3, 4}) {
        const QString mine = QString("seat%1").arg(own);
        Join();
        FillTheTableAndDeal(own, 5000);
        const auto expectOnTheCloth = [&](const char* moment, const char* cards) {
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                Resize(screen);
                const std::string at = mine.toStdString() + " " + moment + " at " + std::to_string(screen.width());
                const QImage cloth = ClothOf(*Find("background").Item());
                // A clear margin, 16 in the table's own units.
                const double margin = 16 * CanvasRect(*Find("topBar").Item()).width() / 1280;
                QQuickItem& seats = *Find("seat0").Parent().Item();
                const std::vector<Node> ownCards = FindAllVisible(mine + "/" + cards);
                ASSERT_EQ(ownCards.size(), 2) << at;
                const double others =
                    OnCanvas(FindAllVisible(QString("seat%1/").arg(own == 3 ? 2 : 5) + cards)[0]).width();
                QRectF hand;
                for (const Node& card : ownCards) {
                    const QRectF place = CanvasRect(*card.Item());
                    EXPECT_TRUE(OnTheCloth(cloth, place.adjusted(-2, -2, 2, 2))) << at << ": a card by the gold edge";
                    EXPECT_GT(OnCanvas(card).width(), others * 1.15) << at << ": larger than the others'";
                    hand |= place;
                }
                EXPECT_EQ(AwayFromItsPlate(seats, hand, mine, margin), "") << at;
                EXPECT_EQ(AwayFromItsSeat(seats, hand, mine, margin), "") << at;
                if (IsShown(mine + "/handRankObject")) {
                    const QRectF name = CanvasRect(*Find(mine + "/handRankObject").Item());
                    EXPECT_TRUE(OnTheCloth(cloth, name.adjusted(-2, -2, 2, 2))) << at << ": the hand's name";
                    EXPECT_EQ(AwayFromItsPlate(seats, name, mine, margin), "") << at << ": the hand's name";
                }
            }
            Resize({1280, 720});
        };
        Pass(7.8s);
        expectOnTheCloth("dealt", "ClosedCard");
        UntilShown("peekingCard", 10s);
        Tap("showCardButton");
        expectOnTheCloth("after the peek", "ClosedCard");
        for (int seat = 0; seat < 7; ++seat)
            Push(10028, Packets::ShowCardsPacket{seat, "48 51", "^two_pair", "Aces"});
        expectOnTheCloth("shown", "tableCard");
        Screenshot(QString("pokerdealer/own-cards-lowest-%1").arg(own));
    }
}

/// With the player at a lowest seat, the middle seat above it stands higher than the other side's, clear of the own
/// large cards, and keeps that place through the whole round: dealt, after the peek, shown and at the result, while
/// the own cards there take the others' size, at each shape of screen.
TEST_F(PokerDealerTable, TheMiddleSeatAboveTheOwnLowestSeatKeepsItsPlaceThroughTheRound) {
    for (const int own : {3, 4}) {
        const QString mine = QString("seat%1").arg(own);
        const QString above = own == 3 ? "seat2" : "seat5";
        const QString across = own == 3 ? "seat5" : "seat2";
        SCOPED_TRACE(mine.toStdString());
        Join();
        FillTheTableAndDeal(own, 5000);
        Pass(7.8s);
        std::map<int, QRectF> dealt;
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            Resize(screen);
            const double scale = CanvasRect(*Find("topBar").Item()).width() / 1280;
            dealt[screen.width()] = CanvasRect(*Find(above).Item());
            EXPECT_NEAR(CanvasRect(*Find(across).Item()).top() - dealt[screen.width()].top(), 24 * scale, 0.5)
                << "higher than the other side's at " << screen.width();
        }
        const auto expectInItsPlace = [&](const char* moment) {
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                Resize(screen);
                const QRectF place = CanvasRect(*Find(above).Item());
                EXPECT_EQ(place.top(), dealt[screen.width()].top()) << moment << " at " << screen.width();
                EXPECT_EQ(place.left(), dealt[screen.width()].left()) << moment << " at " << screen.width();
            }
            Resize({1280, 720});
        };
        UntilShown("peekingCard", 10s);
        Tap("showCardButton");
        expectInItsPlace("after the peek");
        for (int seat = 0; seat < 7; ++seat)
            Push(10028, Packets::ShowCardsPacket{seat, "48 51", "^two_pair", "Aces"});
        expectInItsPlace("shown");
        for (int seat = 0; seat < 7; ++seat)
            Push(10040, Packets::ScoringResultPacket{seat, seat % 2 == 0 ? -5000 : 10'000});
        // Once the paid chips have landed.
        Pass(3s);
        ASSERT_TRUE(IsShown(mine + "/winLoseAmount"));
        ASSERT_TRUE(IsShown(above + "/winLoseAmount"));
        expectInItsPlace("at the result");
        EXPECT_EQ(LayoutFaults(*this, false), "");
        Screenshot(QString("pokerdealer/result-lowest-%1").arg(own));
    }
}

TEST_F(PokerDealerTable, ThePeekLeavesTheTableInSightAndTheBonusLeavesThePeek) {
    SitAndOpenBetting();
    Seat(6, "Cy");
    Push(10020, Hex("00000001 000003E8"));
    Push(10020, Hex("00000006 000003E8"));
    Tap("coin0");
    Push(10020, Hex("00000002 000003E8"));
    Push(10022, "48 51");
    Push(10034);
    Push(10025, "0 5 10 15 20");
    Push(10026, Decimal(5) / 10);
    UntilShown("peekingCard", 10s);
    EXPECT_EQ(Text("peekHint"), "Drag the card aside to see the one under it") << "a tap does not turn it here";
    const QRectF peek = OnCanvas(Find("peekingCard"));
    std::vector<Node> inSight = FindAllVisible("communityCardParent/tableCard");
    ASSERT_EQ(inSight.size(), 5);
    for (const char* path : {"profile", "ClosedCard", "coinStack", "chatButton"})
        std::ranges::copy(FindAllVisible(path), std::back_inserter(inSight));
    for (const Node& item : inSight)
        EXPECT_FALSE(OnCanvas(item).intersects(peek)) << item.Path().toStdString();

    Push(10041, Hex("00000006"));
    Push(10028, Packets::ShowCardsPacket{2, "48 51", "^one_pair", "Aces"});
    Pass(0.8s);
    ASSERT_TRUE(IsShown("bonusAnimation") && IsShown("peekingCard"));
    // The burst covers no card in play, nor the peek and its buttons, nor chat and emoji, at any shape of screen.
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
        Resize(screen);
        std::vector<Node> inPlay = FindAllVisible("tableCard");
        EXPECT_EQ(inPlay.size(), 5) << "the board; the player's own two are in the peek";
        for (const char* path : {"ClosedCard", "peekTitle", "peekingCardParent", "peekHint", "flipCardButton",
                                 "showCardButton", "chatButton", "emojiButton", "profile"})
            std::ranges::copy(FindAllVisible(path), std::back_inserter(inPlay));
        for (const char* burst : {"bonusRibbon", "bonusHand"}) {
            for (const Node& item : inPlay)
                EXPECT_FALSE(OnCanvas(Find(burst)).intersects(OnCanvas(item)))
                    << burst << " on " << item.Path().toStdString() << " at " << screen.width();
        }
    }
    EXPECT_EQ(LayoutFaultsOf(*this, "bonus", false), "");
    Resize({1280, 720});
    Screenshot("pokerdealer/bonus-over-peek");
}

// The peek panel hides the cloth under it whole: no point of its rounded box, a little in from its edge, is drawn in
// the cloth's own colour there, its inner ring line included, at any shape of screen. A scale that puts its corners
// between pixels once let a row of the cloth through beside its title.
TEST_F(PokerDealerTable, ThePeekPanelIsDrawnWholeOverTheCloth) {
    SitAndOpenBetting();
    BetAndDeal();
    UntilShown("peekingCard", 10s);
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
        const QImage shot = Grab(screen, "the peek");
        const std::vector<QQuickItem*> items = Descendants(*Find("peekingCard").Item()->parentItem());
        const auto felt = std::ranges::find_if(
            items, [](QQuickItem* item) { return Node(item).Get("name").toString().startsWith("felts/"); });
        ASSERT_NE(felt, items.end());
        const QImage cloth = ClothOf(**felt);
        const QRectF panel = CanvasRect(*Find("peekingCard").Item());
        const double scale = CanvasRect(*Find("topBar").Item()).width() / 1280;
        // Its corners' radius, and a margin that keeps clear of the soft edge that blends it with what lies beside.
        const double radius = 24 * scale;
        const double margin = 3;
        const QRectF inside = panel.adjusted(margin, margin, -margin, -margin);
        int through = 0;
        QPoint first;
        for (int y = int(std::ceil(inside.top())); y < int(inside.bottom()); ++y) {
            for (int x = int(std::ceil(inside.left())); x < int(inside.right()); ++x) {
                // Outside the rounded corners the cloth may show.
                const double dx = std::max({panel.left() + radius - x, x - (panel.right() - radius), 0.0});
                const double dy = std::max({panel.top() + radius - y, y - (panel.bottom() - radius), 0.0});
                if (std::hypot(dx, dy) > radius - margin || qAlpha(cloth.pixel(x, y)) < 255)
                    continue;
                const QColor here = shot.pixelColor(x, y);
                const QColor under = cloth.pixelColor(x, y);
                if (std::abs(here.red() - under.red()) < 24 && std::abs(here.green() - under.green()) < 24 &&
                    std::abs(here.blue() - under.blue()) < 24 && through++ == 0)
                    first = QPoint(x, y);
            }
        }
        EXPECT_EQ(through, 0) << "the cloth through the peek at " << screen.width() << "x" << screen.height()
                              << ", first at " << first.x() << "," << first.y();
    }
}

TEST_F(PokerDealerTable, ASeatsBetStandsAsItsChips) {
    struct Case {
        QString agent;
        std::int32_t amount;
        std::size_t chips;
        int columns;
        QString label;
    };
    const std::vector<Case> cases{{"global", 1'234'567, 10, 2, "1,234,567"},
                                  {"usd", 789, 10, 2, "789"},
                                  {"casual", 12'345, 10, 2, "12,345"},
                                  {"global", 10'400'000, 24, 3, "10,400,000"},
                                  {"global", 11'000'000, 21, 3, "11,000,000"},
                                  {"global", 999, 0, 1, "999"},
                                  {"global", 0, 0, 1, ""}};
    for (const auto& [agent, amount, chips, columns, label] : cases) {
        Join(agent);
        Seat(1, "Bob");
        Push(10020, CommonSequencedPacket::DoubleInt32Packet{1, 5000});
        Push(10020, CommonSequencedPacket::DoubleInt32Packet{1, amount});
        const Node grid = Find("seat1/chipGrid");
        const auto shown = std::ranges::count_if(grid.Children(), &Node::IsVisible);
        EXPECT_EQ(static_cast<std::size_t>(shown), chips) << amount;
        EXPECT_EQ(grid.Get("columns").toInt(), columns) << amount;
        EXPECT_EQ(Text("seat1/amountText"), label);
        EXPECT_EQ(Find("seat1/amountText").IsVisible(), !label.isEmpty()) << amount;
    }
}

/// A bet's chips lie in piles as at the other tables: each a lying chip of its face's colour, striped at its edge, on
/// the chip below it and drawn over it, the largest faces on top.
TEST_F(PokerDealerTable, ABetsChipsLieInPilesOfTheirFaces) {
    Join();
    Seat(1, "Bob");
    Push(10020, CommonSequencedPacket::DoubleInt32Packet{1, 1'234'567});
    const std::vector<Node> chips = Find("seat1/chipGrid").Children();
    QStringList pictures;
    for (const Node& chip : chips)
        pictures.push_back(chip.Get("name").toString().section('/', 1));
    EXPECT_EQ(pictures.join(u' ').toStdString(),
              "orange_side orange_side purple_side purple_side green_side red_side white_side "
              "white_side white_side white_side");
    const int columns = Find("seat1/chipGrid").Get("columns").toInt();
    ASSERT_EQ(columns, 2);
    for (std::size_t upper = 0; upper + columns < chips.size(); ++upper) {
        const Node& lower = chips[upper + columns];
        const QRectF top = CanvasRect(*chips[upper].Item());
        const QRectF below = CanvasRect(*lower.Item());
        EXPECT_TRUE(DrawnOver(*chips[upper].Item(), *lower.Item())) << upper;
        EXPECT_GT(below.top(), top.top()) << upper << " lies above the next";
        EXPECT_LT(below.top() - top.top(), top.height() / 3) << upper << " lies on the next, its edge in sight";
    }
}

/// A player seat's win shows 1.5 s after its result, in green, with the winner's sign and the chips brought from the
/// dealer; its loss at once, in black, with its chips sent to the dealer; the dealer's at once, with no chips. Each
/// shows for 5 s.
TEST_F(PokerDealerTable, EachResultShowsInItsColourAtItsTimeForFiveSeconds) {
    struct Case {
        int seat;
        std::int32_t amount;
        QString text;
        QString colour;
        bool winner;
        Seconds after;
        bool chipsFly;
    };
    const std::vector<Case> cases{
        {2, 1000, "1,000", "#009600", true, 1.5s, true},  {2, 0, "0", "#009600", false, 1.5s, true},
        {1, -2500, "-2,500", "#000000", false, 0s, true}, {0, 3000, "3,000", "#009600", true, 0s, false},
        {0, 0, "0", "#009600", false, 0s, false},         {0, -1000, "-1,000", "#000000", false, 0s, false}};
    for (const auto& [seat, amount, text, colour, winner, after, chipsFly] : cases) {
        SCOPED_TRACE(text.toStdString());
        SitAndOpenBetting();
        BetAndDeal();
        Pass(6s);
        const QString at = QString("seat%1/").arg(seat);
        Push(10040, Packets::ScoringResultPacket{seat, amount});
        if (after > 0s) {
            Pass(after - 0.1s);
            EXPECT_FALSE(IsShown(at + "winLoseAmount")) << "a win waits";
            Pass(0.1s);
        }
        Pass(0.1s);
        ASSERT_TRUE(IsShown(at + "winLoseAmount"));
        EXPECT_EQ(Text(at + "winLoseAmount"), text);
        EXPECT_EQ(Find(at + "winLoseAmount").Get("color").value<QColor>().name(), colour);
        EXPECT_EQ(IsShown(at + "winnerSign"), winner);
        EXPECT_EQ(!FindAllVisible(at + "flyingChip").empty(), chipsFly);
        EXPECT_EQ(std::ranges::count_if(Find(at + "chipGrid").Children(), &Node::IsVisible), 0)
            << "the bet's chips leave the stack";
        Pass(4.8s);
        EXPECT_TRUE(IsShown(at + "winLoseAmount"));
        Pass(0.2s);
        EXPECT_FALSE(IsShown(at + "winLoseAmount") || IsShown(at + "winnerSign")) << "after 5 s";
    }
}

/// The dealer's win and its ribbon stand in one row beside its name, joined at the one gap of a result's unit, as at
/// every seat, and its hand's name under them beside its cards, clearly apart from them, level with the cards it names.
TEST_F(PokerDealerTable, TheDealersResultStandsApartBesideItsCards) {
    SitAndOpenBetting();
    BetAndDeal();
    Pass(6s);
    Push(10028, Packets::ShowCardsPacket{0, "48 51", "^straight_flush", "Ace"});
    Push(10040, Packets::ScoringResultPacket{0, 8000});
    Pass(0.1s);
    ASSERT_TRUE(IsShown("seat0/winnerSign") && IsShown("seat0/handRankObject"));
    const auto box = [this](const QString& path) { return CanvasRect(*Find(path).Item()); };
    const QRectF amount = box("seat0/winLoseAmount");
    const QRectF ribbon = box("seat0/winnerSign");
    const QRectF rank = box("seat0/handRankObject");
    EXPECT_NEAR(amount.center().y(), ribbon.center().y(), 1) << "the ribbon beside the amount, not under it";
    EXPECT_GT(ribbon.left(), amount.right()) << "the ribbon further in than the amount";
    EXPECT_NEAR(Gap(amount, ribbon), 2, 0.5) << "the win joined to its ribbon";
    EXPECT_GE(Gap(amount | ribbon, rank), 10) << "the result by the hand's name";
    QRectF cards;
    for (const Node& card : FindAllVisible("seat0/tableCard"))
        cards |= CanvasRect(*card.Item());
    EXPECT_GT(rank.top(), cards.top());
    EXPECT_LT(rank.bottom(), cards.bottom());
    EXPECT_GE(Gap(rank, box("communityPlace")), 8);
}

/// Each seat's bet, "reserved", challenge, result and winner's ribbon, cards and hand's name lie whole on the cloth,
/// inside the felt's gold edge as its picture draws it, at every shape of screen; and every "reserved" keeps a clear
/// space from every seat's picture. At the top corners the cloth's rounded end reaches under the outer corner of the
/// "reserved" and of the first card, and under all of the slot beside the picture, and at the lowest seats under the
/// cards and the hand's name: they lie far enough in and up for it.
void ExpectOnTheClothAndOffThePictures(Driver& table, const char* moment) {
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
        table.Resize(screen);
        const double unit = std::min(screen.width() / 1280.0, screen.height() / 720.0);
        const QImage cloth = ClothOf(*table.Find("background").Item());
        for (int seat = 0; seat < 7; ++seat) {
            for (const QQuickItem* card : table.Find(QString("seat%1/CardParent").arg(seat)).Item()->childItems()) {
                if (CanBeSeen(*card)) {
                    const QRectF box = CanvasRect(*card);
                    EXPECT_TRUE(OnTheCloth(cloth, box)) << moment << " seat" << seat << "'s card at " << box.x() << ", "
                                                        << box.y() << ", at " << screen.width();
                }
            }
            for (const char* part :
                 {"reservedBox", "coinStack", "handRankObject", "challengeButton", "winLoseAmount", "winnerSign"}) {
                const bool isBet = std::string(part) == "coinStack";
                const QString path = QString("seat%1/%2").arg(seat).arg(part);
                QQuickItem& item = *table.Find(path).Item();
                if (!CanBeSeen(item) || (isBet && ShownRect(item).isEmpty()))
                    continue;
                const QRectF box = isBet ? ShownRect(item) : CanvasRect(item);
                EXPECT_TRUE(OnTheCloth(cloth, box))
                    << moment << " " << path.toStdString() << " at " << box.x() << ", " << box.y() << " " << box.width()
                    << "x" << box.height() << ", at " << screen.width() << "x" << screen.height();
                if (std::string(part) != "reservedBox")
                    continue;
                for (int other = 0; other < 7; ++other) {
                    const QString picture = QString("seat%1/profilePicture").arg(other);
                    if (CanBeSeen(*table.Find(picture).Item())) {
                        EXPECT_GE(Gap(box, CanvasRect(*table.Find(picture).Item())) / unit, 8)
                            << moment << " " << path.toStdString() << " by " << picture.toStdString() << " at "
                            << screen.width();
                    }
                }
            }
        }
    }
}

/// At a full table each result and winner's ribbon reads as its own seat's: a middle seat's against its own plate, a
/// top corner's and the dealer's by their own cards, each well apart from every other plate and from the top bar, the
/// player's own at the top right too, and the chips paid and taken come and go beside the dealer's cards, never over
/// the card shoe.
TEST_F(PokerDealerTable, EachResultLiesByItsOwnPlateAndNoChipCrossesTheShoe) {
    ShowEveryHandWithAnnAtTheTopRight();
    for (int seat = 0; seat < 7; ++seat)
        Push(10040, Packets::ScoringResultPacket{seat, seat % 3 == 0 ? -5'000'000 : 12'345'678});
    const QRectF shoe = OnCanvas(Find("cardSource"));
    int chipsSeen = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Pass(0.1s);
        for (const Node& chip : FindAllVisible("flyingChip")) {
            ++chipsSeen;
            EXPECT_FALSE(OnCanvas(chip).intersects(shoe)) << "a chip on the shoe at " << frame;
        }
    }
    EXPECT_GT(chipsSeen, 0);
    EXPECT_EQ(FindAllVisible("winLoseAmount").size(), 7);
    EXPECT_EQ(FindAllVisible("winnerSign").size(), 4);
    // A side seat's ribbon, beside an amount as wide as its slot, ends a clear space short of the community cards,
    // and the amount keeps one from the picture.
    for (int seat = 0; seat < 7; ++seat) {
        const QString stem = QString("seat%1/").arg(seat);
        if (IsShown(stem + "winnerSign")) {
            EXPECT_GE(Gap(OnCanvas(Find(stem + "winnerSign")), OnCanvas(Find("communityPlace"))), 8) << seat;
        }
        EXPECT_GE(Gap(OnCanvas(Find(stem + "winLoseAmount")), OnCanvas(Find(stem + "profilePicture"))), 6) << seat;
    }
    // A side seat's amount against its own plate; at a top corner, where the cloth's rounded end lies under the slot
    // beside the picture, and at the dealer's, against its own cards, well short of the shoe. Each ribbon beside its
    // amount, and both apart from every other seat and below the top bar.
    QQuickItem& seats = Testing::SeatsBeside(*Find("seat0").Item());
    const QQuickItem& bar = *Find("topBar").Item();
    const QRectF shoeBox = CanvasRect(*Find("cardSource").Item());
    for (int seat = 0; seat < 7; ++seat) {
        const QString own = QString("seat%1").arg(seat);
        const QRectF amount = CanvasRect(*Find(own + "/winLoseAmount").Item());
        QRectF cards;
        for (const Node& card : FindAllVisible(own + "/tableCard"))
            cards |= CanvasRect(*card.Item());
        if (seat == 0 || seat == 1 || seat == 6) {
            EXPECT_LE(Gap(amount, cards), 12) << own.toStdString() << "'s amount by its cards";
            EXPECT_EQ(Testing::AwayFromItsSeat(seats, amount, own, 24), "") << own.toStdString();
        } else {
            EXPECT_LE(Gap(amount, CanvasRect(*Find(own).Item())), 4) << own.toStdString() << "'s amount by its plate";
        }
        // At the lowest seats, whose pictures stand close under the middle seats' plates, the amount stands beside the
        // picture, level with it, well below the plate above.
        if (seat == 3 || seat == 4) {
            const QRectF picture = CanvasRect(*Find(own + "/profilePicture").Item());
            EXPECT_GE(amount.center().y(), picture.top()) << own.toStdString() << "'s amount level with its picture";
            EXPECT_LE(amount.center().y(), picture.bottom()) << own.toStdString() << "'s amount level with its picture";
            const QString above = seat == 3 ? "seat2" : "seat5";
            EXPECT_GE(Gap(amount, PlateOf(*Find(above).Item())), 40)
                << own.toStdString() << "'s amount by " << above.toStdString();
        }
        for (const char* part : {"/winLoseAmount", "/winnerSign"}) {
            if (!IsShown(own + part))
                continue;
            const QRectF box = CanvasRect(*Find(own + part).Item());
            const std::string at = (own + part).toStdString();
            EXPECT_LE(Gap(box, amount), 8) << at << " by its amount";
            EXPECT_GE(Gap(box, shoeBox), 8) << at << " by the shoe";
            EXPECT_EQ(Testing::ApartFromTheOtherSeats(seats, box, own, 24, bar, 12), "") << at;
        }
    }
    EXPECT_EQ(LayoutFaults(*this, false), "");
    ExpectOnTheClothAndOffThePictures(*this, "every result");
    Screenshot("pokerdealer/results-full");
}

/// A win's sign, the wreath, stands right beside its amount at every seat, however short or wide the amount, and every
/// amount, a win or a loss, keeps a clear space from its seat's cards.
TEST_F(PokerDealerTable, TheWreathStandsBesideItsAmountAndTheAmountApartFromTheCards) {
    for (const std::int32_t amount : {1000, 100'000, -1000, -5'000'000}) {
        SCOPED_TRACE(amount);
        ShowEveryHandWithAnnAtTheTopRight();
        for (int seat = 0; seat < 7; ++seat)
            Push(10040, Packets::ScoringResultPacket{seat, seat == 0 ? -amount : amount});
        Pass(1.6s);
        for (int seat = 0; seat < 7; ++seat) {
            const QString stem = QString("seat%1/").arg(seat);
            ASSERT_TRUE(IsShown(stem + "winLoseAmount")) << seat;
            const QRectF result = CanvasRect(*Find(stem + "winLoseAmount").Item());
            for (const Node& card : FindAllVisible(stem + "tableCard"))
                EXPECT_GE(Gap(result, CanvasRect(*card.Item())), 6) << "an amount by its cards at " << seat;
            if (seat == 0 || amount < 0)
                continue;
            ASSERT_TRUE(IsShown(stem + "winnerSign")) << seat;
            const QRectF sign = CanvasRect(*Find(stem + "winnerSign").Item());
            EXPECT_EQ(Text(stem + "winnerText"), "") << seat;
            EXPECT_LE(Gap(sign, result), 6) << "the wreath apart from its amount at " << seat;
            EXPECT_NEAR(sign.center().y(), result.center().y(), 1) << "the wreath level with its amount at " << seat;
        }
        if (amount == 1000)
            Screenshot("pokerdealer/results-narrow");
    }
}

/// Every win bears one sign, the round's wreath and not the jackpot's trophy, right beside its amount, and each part of
/// every result, its amount and its sign, reads as its own seat's: plainly nearer its own plate, cards and hand's name
/// than those of any other seat, and in the same place by them as the seat across its row, the player at the top right
/// or at a lowest seat, at each shape of screen.
TEST_F(PokerDealerTable, EachResultReadsAsItsOwnSeatsInOneStyle) {
    for (const int own : {1, 3, 4}) {
        SCOPED_TRACE(own);
        Join();
        FillTheTableAndDeal(own, 5000);
        UntilShown("peekingCard", 20s);
        Tap("showCardButton");
        for (int seat = 0; seat < 7; ++seat)
            Push(10028, Packets::ShowCardsPacket{seat, "48 51", "^two_pair", "Aces"});
        for (int seat = 0; seat < 7; ++seat)
            Push(10040, Packets::ScoringResultPacket{seat, seat == 0                ? -15'000
                                                           : seat == 2 || seat == 5 ? 3000
                                                                                    : 100'000});
        Pass(1.6s);
        ASSERT_EQ(FindAllVisible("winnerSign").size(), 6);
        for (int seat = 0; seat < 7; ++seat) {
            const QString sign = QString("seat%1/winnerSign").arg(seat);
            if (IsShown(sign)) {
                EXPECT_EQ(Text(sign + "/winnerText"), "") << seat << " bears the word";
                EXPECT_EQ(PicturesIn(*Find(sign).Item()), "effects/ribbon icons/laurel") << seat;
            }
        }
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            Resize(screen);
            const double unit = CanvasRect(*Find("topBar").Item()).width() / 1280;
            // A seat's plate, its cards and its hand's name.
            const auto thingsOf = [this](int seat) {
                const QString stem = QString("seat%1").arg(seat);
                std::vector<QRectF> things{CanvasRect(*Find(stem).Item())};
                for (const Node& card : FindAllVisible(stem + "/tableCard"))
                    things.push_back(CanvasRect(*card.Item()));
                if (IsShown(stem + "/handRankObject"))
                    things.push_back(CanvasRect(*Find(stem + "/handRankObject").Item()));
                return things;
            };
            const auto gapTo = [](const QRectF& box, const std::vector<QRectF>& things) {
                double nearest = 1e9;
                for (const QRectF& thing : things)
                    nearest = std::min(nearest, Gap(box, thing));
                return nearest;
            };
            std::map<int, QRectF> amounts;
            for (int seat = 0; seat < 7; ++seat) {
                const QString stem = QString("seat%1/").arg(seat);
                amounts[seat] = CanvasRect(*Find(stem + "winLoseAmount").Item());
                for (const char* part : {"winLoseAmount", "winnerSign"}) {
                    if (!IsShown(stem + part))
                        continue;
                    const QRectF box = CanvasRect(*Find(stem + part).Item());
                    const double mine = gapTo(box, thingsOf(seat));
                    for (int other = 0; other < 7; ++other) {
                        if (other != seat) {
                            EXPECT_GE(gapTo(box, thingsOf(other)) - mine, 8 * unit)
                                << stem.toStdString() << part << " " << mine / unit << " from its seat, "
                                << gapTo(box, thingsOf(other)) / unit << " from seat" << other << "'s, at "
                                << screen.width();
                        }
                    }
                }
            }
            // Across each row the two results stand alike: as far in from their plates and as far above their cards.
            for (const auto& [left, right] : {std::pair{6, 1}, std::pair{5, 2}, std::pair{4, 3}}) {
                const QRectF leftPlate = PlateOf(*Find(QString("seat%1").arg(left)).Item());
                const QRectF rightPlate = PlateOf(*Find(QString("seat%1").arg(right)).Item());
                EXPECT_NEAR(amounts[left].left() - leftPlate.right(), rightPlate.left() - amounts[right].right(), 1)
                    << left << " and " << right << " at " << screen.width();
                const auto cardsTop = [this](int seat) {
                    double top = 1e9;
                    for (const Node& card : FindAllVisible(QString("seat%1/tableCard").arg(seat)))
                        top = std::min(top, CanvasRect(*card.Item()).top());
                    return top;
                };
                EXPECT_NEAR(cardsTop(left) - amounts[left].top(), cardsTop(right) - amounts[right].top(), 1)
                    << left << " and " << right << " at " << screen.width();
            }
        }
        Resize({1280, 720});
        // Once the paid chips have landed.
        Pass(1.5s);
        EXPECT_EQ(LayoutFaults(*this, false), "");
        Screenshot(QString("pokerdealer/results-own-%1").arg(own));
    }
}

/// Every seat's result, its amount and its wreath, keeps a clear space from its own hand's name, and twice that from
/// another seat's, the top corner's above a middle seat's result or the middle seat's above a lowest one's, so that
/// neither reads as the other's: with the player watching, at the top right, a middle or a lowest seat, at each shape
/// of screen.
TEST_F(PokerDealerTable, EveryResultStandsAClearSpaceFromEveryHandsName) {
    constexpr double FromItsOwn = 8;
    // Twice that, less what the scale of a screen rounds off.
    constexpr double FromAnothers = 15.5;
    for (const int own : {-1, 1, 2, 4}) {
        SCOPED_TRACE(testing::Message() << "the player at " << own);
        Join();
        FillTheTableAndDeal(own, 5000);
        if (own >= 0) {
            UntilShown("peekingCard", 20s);
            Tap("showCardButton");
        } else {
            Pass(20s);
        }
        for (int seat = 0; seat < 7; ++seat)
            Push(10028, Packets::ShowCardsPacket{seat, "48 51", "^high_card", "Ace"});
        for (int seat = 0; seat < 7; ++seat)
            Push(10040, Packets::ScoringResultPacket{seat, seat == 0 ? -15'000 : seat % 2 == 0 ? 3000 : -4'000});
        Pass(1.6s);
        ASSERT_EQ(FindAllVisible("handRankObject").size(), 7);
        ASSERT_EQ(FindAllVisible("winLoseAmount").size(), 7);
        for (const QSize screen : LayoutScreens) {
            Resize(screen);
            const double unit = CanvasRect(*Find("topBar").Item()).width() / 1280;
            for (int seat = 0; seat < 7; ++seat) {
                for (const char* part : {"winLoseAmount", "winnerSign"}) {
                    const QString at = QString("seat%1/%2").arg(seat).arg(part);
                    if (!IsShown(at))
                        continue;
                    const QRectF result = CanvasRect(*Find(at).Item());
                    for (int other = 0; other < 7; ++other) {
                        const QRectF name = CanvasRect(*Find(QString("seat%1/handRankObject").arg(other)).Item());
                        EXPECT_GE(Gap(result, name) / unit, other == seat ? FromItsOwn : FromAnothers)
                            << at.toStdString() << " from seat" << other << "'s hand's name at " << screen.width()
                            << "x" << screen.height();
                    }
                }
            }
        }
        Resize({1280, 720});
    }
}

/// The last round shows the black card until betting opens again, standing in the shoe as its cut card, as large as
/// at Baccarat, and its banner for 5 s, covering nothing in play in the betting time nor once the community cards lie
/// on the table.
TEST_F(PokerDealerTable, TheLastRoundShowsTheBlackCardAndItsBanner) {
    SitAndOpenBetting();
    Push(10029);
    EXPECT_TRUE(IsShown("blackCard") && IsShown("lastRoundBanner"));
    EXPECT_EQ(BlackCardFaults(*this), "");
    EXPECT_EQ(LayoutFaultsOf(*this, "Banner", false), "") << "in the betting time";
    EXPECT_EQ(ShoeBannerFaults(*this, "lastRoundBanner", true), "") << "in the betting time";
    Screenshot("pokerdealer/last-round-betting");
    Pass(4.9s);
    EXPECT_TRUE(IsShown("lastRoundBanner"));
    Pass(0.2s);
    EXPECT_FALSE(IsShown("lastRoundBanner"));
    BetAndDeal();
    Pass(5s);
    Push(10029);
    Screenshot("pokerdealer/last-round");
    EXPECT_EQ(LayoutFaultsOf(*this, "Banner", false), "") << "with the community cards";
    EXPECT_EQ(ShoeBannerFaults(*this, "lastRoundBanner", false), "") << "with the community cards";
    Push(10048);
    EXPECT_TRUE(IsShown("blackCard")) << "until betting opens";
    Push(10033, Hex("00"));
    EXPECT_TRUE(IsShown("blackCard"));
    Push(10033, Hex("01"));
    EXPECT_FALSE(IsShown("blackCard"));
}

TEST_F(PokerDealerTable, ANewcomerBeforeItsNameAndAPlayerWithoutCardsGetNoPeek) {
    FamilyDriver::Enter(SceneNames::PokerDealer,
                        Welcome(GameType::PokerDealer, {{"a", "1000"}, {"b", "5000"}, {"e", "1000"}, {"f", "10000"}}));
    Push(10013, Hex("0000004D 00 01 00000009"));
    Push(10034);
    EXPECT_FALSE(IsShown("standUpButton")) << "an empty name holds no seat";
    Push(10007, "Ann");
    Seat(2, "Ann");
    // A round with hole cards, which START_NEW_GAME ends in mid-peek, and then one without.
    for (const bool dealt : {true, false}) {
        Push(10033, Hex("01"));
        if (dealt)
            Push(10022, "48 51");
        Push(10034);
        Push(10025, "0 5 10 15 20");
        Push(10027, "0 5 10 15 20");
        Pass(1.2s);
        EXPECT_EQ(IsShown("peekingCard"), dealt) << "no cards came this round";
        if (dealt) {
            Push(10048);
            EXPECT_FALSE(IsShown("peekingCard"));
        }
    }
    Push(10015, Details(4, "Eve"));
    EXPECT_EQ(ClosedCardsAt(4), 2);
    Push(10014, Hex("0004 '4 17' 0005 '8 9 3' 00000007 00000002"));
    Push(10014, Hex("0004 '4 17' 0003 '8 9' 00000007 00000005"));
    EXPECT_EQ(Find("playerCardParent").Children().size() + Find("bankerCardParent").Children().size(), 4);
    EXPECT_EQ(Text("playerScoreText") + Text("bankerScoreText"), "75");
    EXPECT_EQ(FindAllVisible("flyingCard").size(), 2) << "both middle places, and the first table's card is gone";
    // Each row's points stand between the community cards and the row, apart from both.
    for (const char* side : {"player", "banker"}) {
        const QRectF points = CanvasRect(*Find(QString(side) + "ScoreText").Item());
        EXPECT_GE(Gap(points, CanvasRect(*Find("communityPlace").Item())), 4) << side;
        for (const Node& card : Find(QString(side) + "CardParent").Children())
            EXPECT_GE(Gap(points, CanvasRect(*card.Item())), 4) << side;
    }
    Screenshot("pokerdealer/table-rows");
    Push(10014, Hex("0000 0000 00000000 00000000"));
    EXPECT_TRUE(Find("playerCardParent").Children().empty());
    EXPECT_TRUE(FindAllVisible("flyingCard").empty());
    EXPECT_TRUE(FindAllVisible("ClosedCard").size() == 2);

    Push(10014, Hex("0004 '4 17' 0003 '8 9' 00000007 00000005"));
    Push(10030, Hex("00000009 00000001"));
    EXPECT_EQ(Text("playerScoreText") + Text("bankerScoreText"), "91");
    Push(10035, Hex("00000004 0003 '1 2' 0000"));
    EXPECT_TRUE(Find("playerCardParent").Children().empty() && FindAllVisible("flyingCard").empty() &&
                FindAllVisible("ClosedCard").empty())
        << "a seat's hand clears the table of its cards";
    Push(10036);
    EXPECT_TRUE(Logged("Seat4 holds 2 cards"));
}

/// A tap on the peek's back card tells the server once; dragged aside it shows the card under it, and let go it
/// covers it again.
TEST_F(PokerDealerTable, ThePeeksBackCardTellsTheServerOnceAndADragShowsTheCardUnderIt) {
    SitAndOpenBetting();
    BetAndDeal();
    UntilShown("peekingCard", 10s);
    Tap("Back Cards");
    Tap("Back Cards");
    EXPECT_EQ(CountSent(20018), 1);
    EXPECT_EQ(SentBytes(20018), QByteArray());

    const std::vector<Node> under = FindAllVisible("Original Cards");
    ASSERT_EQ(under.size(), 1);
    const QRectF covered = OnCanvas(under[0]);
    const Point start = Find("Back Cards").WorldPosition();
    bool uncovered = false;
    Scope watching;
    BeforeStep.Subscribe(watching, [&] {
        uncovered = uncovered || (under[0].IsVisible() && !OnCanvas(Find("Back Cards")).intersects(covered));
    });
    Drag("Back Cards", {0, -250});
    EXPECT_TRUE(uncovered) << "held aside, the card under it shows";
    EXPECT_LT(Distance(Find("Back Cards").WorldPosition(), start), 1) << "let go, it covers the card again";
    EXPECT_EQ(CountSent(20018), 1) << "a drag is no tap";
}

/// Full, in the three languages whose texts are longest or drawn in other fonts: while every other seat is reserved
/// and may be challenged, in the peek, and at every seat's cards and result, nothing covers a name, an amount, a card
/// or a button that may be pressed.
TEST_F(PokerDealerTable, NothingIsCoveredWhileSeatsAreReservedInThePeekOrAtTheResult) {
    // The room's name, and the detail of a hand's rank, which the server writes.
    const QStringList sitesOwn = {"Bali", "Ace"};
    for (const char* code : {"PT", "CN", "TH"}) {
        SCOPED_TRACE(code);
        Localization::Instance().SetLanguage(code);
        const bool checksEnglish = std::string(code) != "PT";
        Join("global", "50000");
        for (int seat = 0; seat < 7; ++seat)
            Seat(seat, seat == 2 ? "Ann" : "Nguyễn Thị Minh Khai", 1'250'300'000);
        Push(10033, Hex("01"));
        for (int seat = 0; seat < 7; ++seat) {
            Packets::PlayerDetails details = Details(seat, seat == 2 ? "Ann" : "Nguyễn Thị Minh Khai");
            details.money = 1'250'300'000;
            details.reservedTimer = seat == 2 ? 0 : 20;
            details.isPlaying = false;
            Push(10015, details);
        }
        Pass(1s);
        EXPECT_EQ(SeatLayoutFaults(*this, checksEnglish, sitesOwn), "")
            << "while reserved and challenged, in the betting time";
        ExpectOnTheClothAndOffThePictures(*this, "reserved");
        ExpectLabelledChallenges(*this, {0, 1, 3, 4, 5, 6});
        // The top seats' statuses and the dealer's challenge keep clear space below the top bar's pills.
        Resize({1280, 720});
        const double bar = CanvasRect(*Find("standUpButton").Item()).bottom();
        for (const char* part : {"reservedBox", "challengeButton"}) {
            for (const Node& shown : FindAllVisible(part))
                EXPECT_GE(CanvasRect(*shown.Item()).top() - bar, 8) << part << " against the top bar";
        }
        // The upper corners' statuses lie on the felt, below the rail's band under the top bar, and the dealer's a
        // clear space below its challenge.
        for (const char* corner : {"seat1", "seat6"})
            EXPECT_GE(CanvasRect(*Find(QString(corner) + "/reservedBox").Item()).top() - bar, 40) << corner;
        EXPECT_GE(Gap(CanvasRect(*Find("seat0/reservedBox").Item()), CanvasRect(*Find("seat0/challengeButton").Item())),
                  12)
            << "the dealer's status by its challenge";
        // Each challenge stands a clear space from every picture and its ring, 3 round it, the dealer's beside its
        // own too, and from every "reserved".
        for (const Node& challenge : FindAllVisible("challengeButton")) {
            for (const Node& picture : FindAllVisible("profilePicture"))
                EXPECT_GE(Gap(CanvasRect(*challenge.Item()), CanvasRect(*picture.Item())), 12)
                    << challenge.Path().toStdString() << " by " << picture.Path().toStdString();
            for (const Node& status : FindAllVisible("reservedBox"))
                EXPECT_GE(Gap(CanvasRect(*challenge.Item()), CanvasRect(*status.Item())), 8)
                    << challenge.Path().toStdString() << " by " << status.Path().toStdString();
        }
        // Each "reserved" and each challenge reads as its own seat's: nearer its plate, or the other of the two, than
        // any other seat's plate, "reserved" or challenge, by a clear space.
        const auto partOf = [this](int seat, const char* part) {
            QQuickItem& item = *Find(QString("seat%1/%2").arg(seat).arg(part)).Item();
            return CanBeSeen(item) ? std::optional(CanvasRect(item)) : std::nullopt;
        };
        for (int seat = 0; seat < 7; ++seat) {
            for (const auto& [part, pair] :
                 {std::pair{"reservedBox", "challengeButton"}, {"challengeButton", "reservedBox"}}) {
                const std::optional box = partOf(seat, part);
                if (!box)
                    continue;
                double own = Gap(*box, PlateOf(*Find(QString("seat%1").arg(seat)).Item()));
                if (const std::optional other = partOf(seat, pair))
                    own = std::min(own, Gap(*box, *other));
                for (int other = 0; other < 7; ++other) {
                    if (other == seat)
                        continue;
                    std::vector theirs{PlateOf(*Find(QString("seat%1").arg(other)).Item())};
                    for (const char* their : {"reservedBox", "challengeButton"}) {
                        if (const std::optional shown = partOf(other, their))
                            theirs.push_back(*shown);
                    }
                    for (const QRectF& near : theirs)
                        EXPECT_GE(Gap(*box, near), own + 24) << "seat" << seat << "'s " << part << " by seat" << other;
                }
            }
        }
        Screenshot(QString("pokerdealer/reserved-%1").arg(code));
        // A bet at every seat, as wide as the room's largest, beside the challenges that stay while the betting lasts.
        for (int seat = 1; seat < 7; ++seat)
            Push(10020, CommonSequencedPacket::DoubleInt32Packet{seat, 45'000});
        EXPECT_EQ(SeatLayoutFaults(*this, checksEnglish, sitesOwn), "") << "the bets beside the challenges";
        // A "reserved" stands clear of its own bet's chips, and the lowest seats' challenges a clear space above the
        // cloth's gold edge.
        Resize({1280, 720});
        for (int seat = 1; seat < 7; ++seat) {
            const QString stem = QString("seat%1/").arg(seat);
            EXPECT_GE(Gap(CanvasRect(*Find(stem + "reservedBox").Item()), ShownRect(*Find(stem + "coinStack").Item())),
                      6)
                << "seat" << seat << "'s reserved by its bet";
        }
        const QImage cloth = ClothOf(*Find("background").Item());
        for (const char* lowest : {"seat3", "seat4"}) {
            EXPECT_TRUE(OnTheCloth(
                cloth, CanvasRect(*Find(QString(lowest) + "/challengeButton").Item()).adjusted(-8, -8, 8, 8)))
                << lowest << "'s challenge by the gold edge";
        }
        Screenshot(QString("pokerdealer/reserved-bets-%1").arg(code));
        ExpectOnTheClothAndOffThePictures(*this, "the bets beside the challenges");
        for (const Node& challenge : FindAllVisible("challengeButton")) {
            for (int seat = 1; seat < 7; ++seat) {
                const QRectF bet = ShownRect(*Find(QString("seat%1/coinStack").arg(seat)).Item());
                EXPECT_GE(Gap(CanvasRect(*challenge.Item()), bet), 8)
                    << challenge.Path().toStdString() << " by seat" << seat << "'s bet";
            }
        }
        Pass(20.5s);

        BetAtEverySeatAndDeal(45'000);
        UntilShown("peekingCard", 10s);
        EXPECT_EQ(LayoutFaults(*this, checksEnglish, sitesOwn), "") << "in the peek";
        ExpectOnTheClothAndOffThePictures(*this, "in the peek");
        // The last round's black card, standing in the shoe, and its banner below the peek, stay till the
        // round's end.
        Push(10029);
        EXPECT_EQ(LayoutFaults(*this, checksEnglish, sitesOwn), "") << "with the black card, in the peek";
        // The muted hint reads at the body size in every script, not at the least one.
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            Resize(screen);
            EXPECT_GE(Layout::FontSizeOf(*Find("peekHint").Item()), 24) << screen.width();
            // Thai has no spaces between words: broken at the last word that fitted, the hint left a lone word on
            // a line of its own.
            if (std::string(code) == "TH") {
                EXPECT_EQ(Find("peekHint").Item()->property("lineCount").toInt(), 1) << screen.width();
            }
        }
        Screenshot(QString("pokerdealer/peek-full-%1").arg(code));
        Pass(9s);
        for (int seat = 0; seat < 7; ++seat)
            Push(10028, Packets::ShowCardsPacket{seat, "48 51", "^straight_flush", "Ace"});
        Pass(1s);
        EXPECT_EQ(LayoutFaults(*this, checksEnglish, sitesOwn), "") << "every hand shown beside its bet";
        ExpectOnTheClothAndOffThePictures(*this, "every hand shown");
        // No two hands' names run into one, the dealer's and a top corner's beside it either.
        for (int seat = 0; seat < 7; ++seat) {
            for (int other = seat + 1; other < 7; ++other) {
                EXPECT_GE(Gap(CanvasRect(*Find(QString("seat%1/handRankObject").arg(seat)).Item()),
                              CanvasRect(*Find(QString("seat%1/handRankObject").arg(other)).Item())),
                          8)
                    << "the names of " << seat << " and " << other;
            }
        }
        Screenshot(QString("pokerdealer/shown-%1").arg(code));
        for (int seat = 0; seat < 7; ++seat)
            Push(10040, Packets::ScoringResultPacket{seat, seat % 2 == 0 ? Decimal(-25'000'000) : 12'345'678});
        // Once the chips of the wins have come from the dealer.
        Pass(3s);
        EXPECT_EQ(LayoutFaults(*this, checksEnglish, sitesOwn), "") << "at the result";
        ExpectOnTheClothAndOffThePictures(*this, "at the result");
        Screenshot(QString("pokerdealer/results-%1").arg(code));
        Push(10048);
    }
}

/// In one language each: the player's remarks are drawn as the others' are.
struct PokerDealerRemarks : PokerDealerTable, testing::WithParamInterface<const char*> {};

/// Every seat's remarks stand in a place of their own at every moment that lays something by the seats: the bets beside
/// every other seat's "reserved" and challenge, the closed cards with the peek open, the hands shown with their names,
/// with the peek open too, and the results. At each, a remark of forty letters shows whole at every seat and a word
/// too, neither over a name, an amount, a card, a button or the peek, nor under anything, and each bubble's tail points
/// at its own seat; with the player at each seat, a lowest seat's raising the middle seat above it, or watching.
TEST_P(PokerDealerRemarks, EverySeatsRemarksStandClearOfTheTableAtEveryMoment) {
    const std::map<std::string, QStringList> said = {{"PT", {"Boa sorte a todos, que a mesa seja ótima", "Oi"}},
                                                     {"CN", {"大家晚上好，谁想和我们一直玩到明天早上？", "好"}},
                                                     {"TH", {"สวัสดีทุกคนขอให้โชคดีนะคะ", "ดี"}}};
    const std::string code = GetParam();
    const QStringList& lines = said.at(code);
    Localization::Instance().SetLanguage(QString::fromStdString(code));
    const bool checksEnglish = code != "PT";
    // The room's name, and the detail of a hand's rank, which the server writes.
    const QStringList sitesOwn = {"Bali", "Ace"};
    const QStringList others{"Dee", "Bob", "Cy", "Di", "Ed", "Flo", "Gus"};
    for (const int own : {-1, 0, 1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(testing::Message() << code << ", the player at " << own);
        const auto nameAt = [&](int seat) { return seat == own ? QString("Ann") : others[seat]; };
        // Each seat says each line in turn, while `lay` lays the moment anew, and the remarks are read before they go.
        const auto expectClear = [&](const QString& moment, const std::function<void()>& lay) {
            for (const QString& line : lines) {
                SCOPED_TRACE(testing::Message() << moment.toStdString() << ": " << line.toStdString());
                lay();
                for (int seat = 0; seat < 7; ++seat)
                    Push(10010, Packets::DoubleStringPacket{nameAt(seat), line});
                Step();
                QQuickItem& seats = *Find("seat0").Parent().Item();
                const std::vector<Node> bubbles = FindAllVisible("chatBubble");
                ASSERT_EQ(bubbles.size(), 7U);
                for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                    Resize(screen);
                    for (int seat = 0; seat < 7; ++seat) {
                        const Node& bubble = bubbles[static_cast<std::size_t>(seat)];
                        EXPECT_FALSE(bubble.TryFind("bubbleText").Get("truncated").toBool())
                            << "seat" << seat << "'s cut short at " << screen.width();
                        const auto drawn = DrawnBubble(*bubble.Children().front().Item());
                        ASSERT_EQ(drawn.size(), 2U);
                        EXPECT_EQ(AwayFromItsSeat(seats, drawn.back().second, QString("seat%1").arg(seat), 8), "")
                            << "seat" << seat << "'s tail at " << screen.width();
                    }
                }
                // The chips of a bet, the box of a "reserved" and the peek's panel are no texts, which the layout's
                // check reads: none lies under a remark by more than a sliver.
                Resize({1280, 720});
                std::vector<std::pair<QString, QRectF>> beneath;
                for (int seat = 0; seat < 7; ++seat) {
                    QQuickItem& stack = *Find(QString("seat%1/coinStack").arg(seat)).Item();
                    if (CanBeSeen(stack) && !ShownRect(stack).isEmpty())
                        beneath.emplace_back(QString("seat%1's bet").arg(seat), ShownRect(stack));
                    QQuickItem& reserved = *Find(QString("seat%1/reservedBox").arg(seat)).Item();
                    if (CanBeSeen(reserved))
                        beneath.emplace_back(QString("seat%1's \"reserved\"").arg(seat), CanvasRect(reserved));
                }
                if (IsShown("peekingCard"))
                    beneath.emplace_back("the peek", CanvasRect(*Find("peekingCard").Item()));
                for (int seat = 0; seat < 7; ++seat) {
                    const QRectF message =
                        DrawnBubble(*bubbles[static_cast<std::size_t>(seat)].Children().front().Item()).front().second;
                    for (const auto& [what, box] : beneath) {
                        const QRectF over = message & box;
                        EXPECT_TRUE(over.isEmpty() || over.width() <= 4 || over.height() <= 4)
                            << "seat" << seat << "'s remark over " << what.toStdString();
                    }
                }
                const QStringList faults =
                    QString::fromStdString(LayoutFaults(*this, checksEnglish, sitesOwn)).split(u'\n');
                EXPECT_EQ(faults.filter("chatBubble").join(u'\n').toStdString(), "");
                if (line == lines.front() && (own == -1 || own == 3)) {
                    Resize({1280, 720});
                    Screenshot(QString("pokerdealer/remarks-%1-%2-%3").arg(moment).arg(own + 1).arg(code.c_str()));
                }
                Pass(5.1s);
                ASSERT_FALSE(IsShown("chatBubble"));
            }
        };
        Join("global", "50000");
        for (int seat = 0; seat < 7; ++seat)
            Seat(seat, nameAt(seat), 1'250'300'000);
        Push(10033, Hex("01"));
        ReserveEverySeatBut(own, nameAt);
        for (int seat = 1; seat < 7; ++seat)
            Push(10020, CommonSequencedPacket::DoubleInt32Packet{seat, 45'000});
        Pass(1s);
        expectClear("betting", [] {});
        Pass(10s);
        BetAtEverySeatAndDeal(45'000);
        if (own > 0) {
            UntilShown("peekingCard", 10s);
        } else {
            Pass(6s);
        }
        expectClear("peek", [] {});
        Pass(9s);
        for (int seat = 0; seat < 7; ++seat)
            Push(10028, Packets::ShowCardsPacket{seat, "48 51", "^straight_flush", "Ace"});
        expectClear("shown", [] {});
        expectClear("result", [this] {
            for (int seat = 0; seat < 7; ++seat)
                Push(10040, Packets::ScoringResultPacket{seat, seat % 2 == 0 ? Decimal(-25'000'000) : 12'345'678});
            Pass(2s);
        });
        Push(10048);
        // The server may show the others' hands while the player still peeks: a lowest seat's name of its hand and its
        // remarks below it then lie beside the peek.
        if (own > 0 && own != 3 && own != 4) {
            Push(10033, Hex("01"));
            BetAtEverySeatAndDeal(45'000);
            UntilShown("peekingCard", 10s);
            for (int seat = 0; seat < 7; ++seat) {
                if (seat != own)
                    Push(10028, Packets::ShowCardsPacket{seat, "48 51", "^straight_flush", "Ace"});
            }
            expectClear("shown-in-the-peek", [] {});
            Push(10048);
        }
    }
    Localization::Instance().SetLanguage("EN");
}

INSTANTIATE_TEST_SUITE_P(, PokerDealerRemarks, testing::Values("PT", "CN", "TH"));

struct PokerDealerChallenges : PokerDealerTable, testing::WithParamInterface<const char*> {};

/// While the bets are taken, at a full table and at one whose middle seats and top corners are free, with the player at
/// either top corner, a middle seat or a lowest seat, the others held for their players or not, each other seat's
/// challenge reads as its own: close by its own plate and plainly nearer it than any other seat's, a clear space from
/// every picture, plate, bet, challenge and the Bonus toggle, and the dealer's a clear space from the countdown; so
/// does each seat's bet. Watching, no seat shows a challenge.
TEST_P(PokerDealerChallenges, EachChallengeStandsByItsOwnPlateClearOfTheCountdown) {
    Localization::Instance().SetLanguage(GetParam());
    struct Table {
        int own;
        std::vector<int> taken;
        bool reserved;
    };
    const std::vector<int> full{0, 1, 2, 3, 4, 5, 6};
    const std::vector<Table> tables{
        {-1, full, false},        {1, full, false},      {2, full, false},       {3, full, false}, {6, full, false},
        {1, {0, 1, 3, 4}, false}, {4, {0, 3, 4}, false}, {-1, {0, 3, 4}, false}, {-1, full, true}, {1, full, true},
        {2, full, true},          {4, full, true},       {6, full, true}};
    for (const auto& [own, taken, reserved] : tables) {
        SCOPED_TRACE(testing::Message() << GetParam() << ", the player at " << own << " of " << taken.size()
                                        << (reserved ? ", the others reserved" : ""));
        const auto isTaken = [&taken](int seat) { return std::ranges::find(taken, seat) != taken.end(); };
        Join("global", "50000");
        const QStringList names{"Dee", "Bob", "Cy", "Di", "Ed", "Flo", "Gus"};
        for (const int seat : taken)
            Seat(seat, seat == own ? "Ann" : names[seat], 1'250'300'000);
        Push(10033, Hex("01"));
        if (reserved)
            ReserveEverySeatBut(own, [&](int seat) { return names[seat]; });
        for (const int seat : taken) {
            if (seat > 0)
                Push(10020, CommonSequencedPacket::DoubleInt32Packet{seat, 45'000});
        }
        Push(10012, Hex("0A"));
        Step();
        const QRectF countdown = CanvasRect(*Find("timerDigit1").Parent().Item());
        std::vector<QRectF> plates;
        std::vector<QRectF> everything{countdown};
        if (IsShown("bonusButton"))
            everything.push_back(CanvasRect(*Find("bonusButton").Item()));
        for (int seat = 0; seat < 7; ++seat) {
            const QString stem = QString("seat%1").arg(seat);
            plates.push_back(PlateOf(*Find(stem).Item()));
            if (!isTaken(seat))
                continue;
            everything.push_back(plates.back());
            everything.push_back(CanvasRect(*Find(stem + "/profilePicture").Item()));
            if (seat > 0)
                everything.push_back(ShownRect(*Find(stem + "/coinStack").Item()));
        }
        // Each bet reads as its own seat's, beside its challenge and below its "reserved" too: a lowest seat's beyond
        // its "reserved" beside its challenge, far in, and a top corner's below its "reserved" over the middle seat
        // that stands higher above the player's lowest seat.
        QQuickItem& seats = *Find("seat0").Parent().Item();
        for (const int seat : taken) {
            if (seat > 0) {
                const QString stem = QString("seat%1").arg(seat);
                EXPECT_EQ(AwayFromItsPlate(seats, ShownRect(*Find(stem + "/coinStack").Item()), stem, 12), "")
                    << "the bet of " << seat;
            }
        }
        std::vector<std::pair<int, QRectF>> challenges;
        for (int seat = 0; seat < 7; ++seat) {
            const QString path = QString("seat%1/challengeButton").arg(seat);
            EXPECT_EQ(IsShown(path), own >= 0 && seat != own && isTaken(seat)) << seat;
            if (IsShown(path))
                challenges.emplace_back(seat, CanvasRect(*Find(path).Item()));
        }
        for (const auto& [seat, challenge] : challenges) {
            const double own = Gap(challenge, plates[static_cast<std::size_t>(seat)]);
            EXPECT_LE(own, 24) << "seat" << seat << "'s challenge by its own plate";
            for (const int other : taken) {
                if (other != seat) {
                    EXPECT_GE(Gap(challenge, plates[static_cast<std::size_t>(other)]), own + 12)
                        << "seat" << seat << "'s challenge, " << own << " from its plate, by seat" << other << "'s";
                }
            }
            for (const QRectF& near : everything) {
                if (near != plates[static_cast<std::size_t>(seat)]) {
                    EXPECT_GE(Gap(challenge, near), 8) << "seat" << seat << "'s challenge";
                }
            }
            for (const auto& [theirs, other] : challenges) {
                if (theirs != seat) {
                    EXPECT_GE(Gap(challenge, other), 8) << "seat" << seat << "'s challenge by seat" << theirs << "'s";
                }
            }
        }
        if (own < 0)
            continue;
        ASSERT_FALSE(challenges.empty());
        EXPECT_GE(Gap(challenges.front().second, countdown), 12) << "the dealer's challenge by the countdown";
        Screenshot(QString("pokerdealer/challenges-%1-%2-of-%3%4")
                       .arg(GetParam())
                       .arg(own)
                       .arg(taken.size())
                       .arg(reserved ? "-reserved" : ""));
    }
    Localization::Instance().SetLanguage("EN");
}

/// When the bets close and the challenges go, a lowest seat's bet, which lay further in beside its challenge, glides
/// back beside its plate: shown at every frame, never more than a short step from where it was drawn the frame before,
/// always nearing its place, and there within a third of a second; so too while the seat was reserved, when it lay
/// beyond its "reserved".
TEST_P(PokerDealerChallenges, ALowestSeatsBetGlidesBackBesideItsPlateWhenTheBetsClose) {
    Localization::Instance().SetLanguage(GetParam());
    for (const auto& [own, reserved] : {std::pair{1, false}, {2, true}, {5, true}}) {
        SCOPED_TRACE(testing::Message() << GetParam() << ", the player at " << own
                                        << (reserved ? ", the others reserved" : ""));
        Join("global", "50000");
        const QStringList names{"Dee", "Bob", "Cy", "Di", "Ed", "Flo", "Gus"};
        for (int seat = 0; seat < 7; ++seat)
            Seat(seat, seat == own ? "Ann" : names[seat], 1'250'300'000);
        Push(10033, Hex("01"));
        if (reserved)
            ReserveEverySeatBut(own, [&](int seat) { return names[seat]; });
        for (int seat = 1; seat < 7; ++seat)
            Push(10020, CommonSequencedPacket::DoubleInt32Packet{seat, 45'000});
        Push(10012, Hex("0A"));
        Pass(1s);
        ASSERT_TRUE(IsShown("seat3/challengeButton"));
        std::vector<QRectF> drawn;
        for (const char* lowest : {"seat3/coinStack", "seat4/coinStack"})
            drawn.push_back(ShownRect(*Find(lowest).Item()));
        Push(10022, "48 51");
        Push(10034);
        std::vector<std::vector<QRectF>> frames;
        for (int frame = 0; frame < 20; ++frame) {
            Step();
            frames.emplace_back();
            for (const char* lowest : {"seat3/coinStack", "seat4/coinStack"}) {
                EXPECT_TRUE(IsShown(lowest)) << lowest << " at frame " << frame;
                frames.back().push_back(ShownRect(*Find(lowest).Item()));
            }
        }
        Pass(300ms);
        EXPECT_FALSE(IsShown("seat3/challengeButton"));
        for (std::size_t lowest = 0; lowest < 2; ++lowest) {
            const QRectF place = ShownRect(*Find(lowest == 0 ? "seat3/coinStack" : "seat4/coinStack").Item());
            const double away = QLineF(drawn[lowest].center(), place.center()).length();
            EXPECT_GE(away, 80) << "the bet beside the challenge lay further in";
            QRectF before = drawn[lowest];
            for (const std::vector<QRectF>& frame : frames) {
                const QRectF now = frame[lowest];
                EXPECT_LE(QLineF(now.center(), before.center()).length(), away / 3) << "a step of the glide";
                EXPECT_LE(QLineF(now.center(), place.center()).length(),
                          QLineF(before.center(), place.center()).length() + 0.5)
                    << "the glide nears the bet's place";
                before = now;
            }
            EXPECT_LT(QLineF(before.center(), place.center()).length(), 1) << "the glide ends at the bet's place";
        }
    }
    Localization::Instance().SetLanguage("EN");
}

INSTANTIATE_TEST_SUITE_P(, PokerDealerChallenges, testing::Values("PT", "CN", "TH"));

TEST_F(PokerDealerTable, ABadMessageChangesNothing) {
    SitAndOpenBetting();
    const QStringList before = VisibleTexts();
    const std::vector<std::pair<std::int16_t, Payload>> messages{{10013, Hex("0000004D 01 00")},
                                                                 {10015, Details(7, "Eve")},
                                                                 {10015, Details(3, "Eve", "1 x")},
                                                                 {10020, Hex("00000007 000003E8")},
                                                                 {10021, Hex("000A '^buy_bonus'")},
                                                                 {10022, "1 2 3 4"},
                                                                 {10025, "0 1 2 3 4 5"},
                                                                 {10026, Hex("00000001")},
                                                                 {10027, "0 x"},
                                                                 {10028, Packets::ShowCardsPacket{9, "1 2", "", ""}},
                                                                 {10028, Packets::ShowCardsPacket{1, "1 -2", "", ""}},
                                                                 {10040, Packets::ScoringResultPacket{-1, 5}},
                                                                 {10043, Hex("00000007")},
                                                                 {10046, Packets::IntDecimalPacket{7, 5}}};
    ExpectEachDropped(messages);
    EXPECT_EQ(VisibleTexts(), before);
}

TEST_F(PokerDealerTable, OutsideTextIsPlainAndNeitherTokenNorTicketIsLogged) {
    Join();
    Push(10018, Packets::SeatDetailPacket{3, 5000, 0, 4, "S3CRET", "<i>Cy</i>"});
    Push(10028, Packets::ShowCardsPacket{3, "48 51", "^one_pair", "<img src=x>"});
    for (const char* label : {"seat3/userNameText", "seat3/handRankText"})
        EXPECT_EQ(Find(label).Get("textFormat").toInt(), Qt::PlainText) << label;
    EXPECT_EQ(Text("seat3/handRankText"), "One pair <img src=x>");
    Push(10019, "T1CKET");
    Step();
    EXPECT_TRUE(std::ranges::none_of(
        LogLines(), [](const QString& line) { return line.contains("S3CRET") || line.contains("T1CKET"); }));
}

TEST_F(PokerDealerTable, TheFamilysSidePathsOpenAtThisTable) {
    Join();
    for (int seat = 4; seat < 7; ++seat)
        Seat(seat, QString("Guest %1").arg(seat));
    Seat(2, "Ann", 400);
    Push(10011, Hex("00000007 00000007"));
    EXPECT_TRUE(IsShown("seat6/emoji")) << "by connection id, at any seat";
    Push(10011, Hex("00000007 00000003"));
    EXPECT_TRUE(Find("seat6/emoji").Get("name").toString().startsWith("emoji/3_"));
    Push(10010, Packets::DoubleStringPacket{"Guest 5", "<img src=x>"});
    EXPECT_EQ(Find("remarks/bubbleText").Get("textFormat").toInt(), Qt::PlainText);
    Tap("menuButton");
    Pass(0.3s);
    Tap("tutorialButton");
    EXPECT_TRUE(WebView.Opened.at(0).Url.toString().endsWith("#poker-dealer-content"));

    Push(10043, Hex("00000002"));
    EXPECT_TRUE(IsShown("buyInPanel"));
    Tap("buyInPanel/confirmButton");
    EXPECT_EQ(LastSent(20005).Read<CommonSequencedPacket::BuyInPacket>().seatNumber, 2);

    Push(10004);
    Step();
    EXPECT_EQ(SceneName(), SceneNames::Login);
}

} // namespace
} // namespace Nimbra::Testing
