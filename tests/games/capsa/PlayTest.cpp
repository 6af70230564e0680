// Whole rounds against the stand-in, by taps.

#include "framework/SceneNames.h"
#include "framework/ui/Extensions.h"
#include "games/capsa/Scenes.h"
#include "games/capsa/protocol/OpCodes.h"
#include "games/tablecontroller/FamilyDriver.h"
#include "site/TableDriver.h"
#include "standin/tablecontroller/CapsaTable.h"
#include "support/ChromePlaces.h"

namespace Nimbra::Capsa {
namespace {

namespace Packets = CommonSequencedPacket;
using Extensions::ToStringWithCommas;
using Testing::CardsOnScreen;
using Testing::TapCards;
using ToServer = ClientToServerOpCode;

class CapsaPlay : public testing::Test {
protected:
    // Returns once the loading picture is gone, so that the first tap meets the table itself.
    void Enter(const Testing::Arrival& arrival) {
        _table.Enter(SceneNames::Capsa, arrival);
        _table.UntilHidden("loadingBackground");
    }

    const Decimal& ServerMoney(int seat) { return _table.ServerTable<StandIn::CapsaTable>().Seats[seat].Money; }

    // Places the whole hand and checks the packet that goes out. The cards fill the board's slots
    // in the order of the taps, so tapping the arrangement from first to last makes the sent text
    // equal to it. A screenshot name gives two pictures, after seven cards and after all thirteen.
    void ArrangeAndSubmit(const QString& screenshot = {}) {
        _table.UntilShown("CardCupboard");
        const Cards arrangement = StandIn::ArrangeGreedily(CardsOnScreen(_table));
        TapCards(_table, std::span(arrangement).first(7));
        // Sorting closes the gaps that the placed cards left in the row, as a player does.
        _table.Tap("rankButton");
        if (!screenshot.isEmpty())
            _table.Screenshot(screenshot);
        TapCards(_table, std::span(arrangement).subspan(7));
        if (!screenshot.isEmpty())
            _table.Screenshot(screenshot + "-ready");
        // The confirm is the main action, at the bottom band's right end, where the emptied hand row leaves it free.
        const Testing::BandPlace confirm[] = {{"submitButton", -1, 1268}};
        Testing::ExpectInBottomBand(_table, confirm);
        _table.Tap("submitButton");
        const auto sent = _table.LastSent(ToServer::SUBMIT_CARDS).Read<Packets::DoubleStringPacket>();
        EXPECT_EQ(sent.value1, "Tester");
        EXPECT_EQ(sent.value2, StringOfCards(arrangement));
    }

    /// The amount on the seat's result badge.
    Decimal Result(const QString& seat) {
        // Waits for the badge, so a call made during the round holds until the result is there.
        // The plus of a win is taken off before parsing; a loss keeps its minus and comes out
        // negative.
        _table.UntilShown(seat + "/winLoseAmount");
        return Extensions::ParseWithCommas(_table.Text(seat + "/winLoseAmount").remove(u'+')).value();
    }

    Testing::TableDriver _table{AddScenes, StandIn::AddCapsaGames};
};

TEST_F(CapsaPlay, AViewerSitsDownInAPlayerRoomAndPlaysThroughALostConnection) {
    const Decimal wallet = _table.Player.Wallets["global"];
    Enter({.Game = GameType::CapsaPlayer});
    _table.Screenshot("capsa/viewer");
    _table.Tap("seat3/seatButton");
    _table.Type("sitInPanel/amountField", "100000");
    _table.Tap("sitInPanel/confirmButton");
    _table.UntilShown("seat3/challengeButton1");
    _table.Tap("seat3/challengeButton1");
    _table.UntilShown("seat3/sideBetText0");
    EXPECT_EQ(_table.Text("seat3/sideBetText0"), _table.Text("seat2/userNameText"));
    _table.Screenshot("capsa/side-bets");

    _table.UntilShown("CardCupboard");
    _table.Screenshot("capsa/dealt");
    // The line is cut with the cards dealt and none placed, so ArrangeAndSubmit can succeed only
    // if the board and hand are there after the reconnection.
    _table.Cut();
    _table.UntilReconnected();
    ArrangeAndSubmit("capsa/arranging");
    _table.Screenshot("capsa/submitted");
    EXPECT_EQ(_table.FindAllVisible("ClosedCard").size(), 52);

    const Decimal result = Result("seat3");
    EXPECT_EQ(_table.FindAllVisible("openCard").size(), 52);
    _table.Screenshot("capsa/result");
    // Long enough for the side bet's amount to take the badge over from the hand's.
    _table.Pass(2.2s);
    _table.Screenshot("capsa/side-bet-result");
    // The badge is read a second time, now for the side bet. With -2,000 on the hand and +500 on
    // the side bet, the seat holds 98,500 and the wallet ends 1,500 below its start.
    const Decimal chips = 100'000 + result + Result("seat3");
    EXPECT_EQ(_table.Text("seat3/moneyText"), ToStringWithCommas(chips));

    _table.UntilShown("standUpButton");
    EXPECT_FALSE(_table.IsShown("openCard"));
    _table.Tap("standUpButton");
    _table.Pass(1.2s);
    EXPECT_EQ(_table.Text("wallet/moneyText"), ToStringWithCommas(wallet - 100'000 + chips));
    _table.Tap("toLobbyButton");
    EXPECT_EQ(_table.SceneName(), SceneNames::Lobby);
}

TEST_F(CapsaPlay, APlayerBetsAgainstTheDealerAndTheBetRepeatsItself) {
    Enter({.Game = GameType::CapsaDealer, .BuyIn = 150, .Agent = "usd"});
    _table.UntilShown("bettingPanel");
    _table.Tap("coin9");
    _table.Tap("coin8");
    _table.Tap("autoBetCheckBox");
    EXPECT_EQ(_table.Text("seat1/betAmountText"), "Bet: 6");
    _table.Screenshot("capsa/betting-usd");

    ArrangeAndSubmit();
    const Decimal result = Result("seat1");
    _table.Screenshot("capsa/dealer-room-result");
    // The bet of 6 is won or lost once or twice over, and Abs lets one check serve both ways.
    EXPECT_THAT(result.Abs(), testing::AnyOf(6, 12));
    EXPECT_EQ(_table.Text("seat1/moneyText"), ToStringWithCommas(150 + result, true));

    // Without this, the bet tapped in the first round could still be the last one sent and pass
    // for the repeated one.
    _table.ForgetSent();
    _table.UntilShown("bettingPanel");
    EXPECT_EQ(_table.LastSent(ToServer::SEND_BET_AMOUNT).Read<Packets::Int32StringPacket>().value1, 6);
}

TEST_F(CapsaPlay, AViewerWaitsForTheDealersSeatAndDeals) {
    Enter({.Game = GameType::CapsaDealer});
    _table.UntilShown("ClosedCard");
    _table.Tap("Button_PlayNowDropdown");
    _table.Screenshot("capsa/play-now");
    _table.Tap("playNowRow[0]");
    _table.Tap("sitAsDealerToggle");
    _table.Screenshot("capsa/quick-seat");
    _table.Tap("sitInPanel/confirmButton");
    _table.UntilShown("DealerWaitingList");

    _table.UntilHidden("DealerWaitingList");
    _table.UntilWelcomed();
    _table.UntilShown("seat1/betAmountText");
    _table.Pass(1s);
    EXPECT_EQ(_table.Text("seat0/userNameText"), "Tester");
    EXPECT_FALSE(_table.IsShown("bettingPanel"));
    ArrangeAndSubmit();
    const Decimal result = Result("seat0");
    _table.Screenshot("capsa/as-dealer");
    // What the dealer wins is what the three players lose: results of +500, -1,000 and -200 leave
    // the dealer +700.
    EXPECT_EQ(result, -(Result("seat1") + Result("seat2") + Result("seat3")));
    EXPECT_EQ(_table.Text("seat0/moneyText"), ToStringWithCommas(90'000 + result));
}

TEST_F(CapsaPlay, ARichPlayerIsOfferedTheDealersSeatAndAPoorOneABuyBack) {
    Enter({.Game = GameType::CapsaDealer, .BuyIn = 200'000});
    ArrangeAndSubmit();
    _table.UntilShown("offerAsDealerDialog");
    _table.Screenshot("capsa/dealer-offer");
    _table.Tap("acceptButton");
    EXPECT_EQ(_table.Text("seat0/userNameText"), "Tester");

    ArrangeAndSubmit();
    // Called for its wait alone, so that the seat's money is replaced after the result is out.
    Result("seat0");
    _table.ServerTable<StandIn::CapsaTable>().Seats[0].Money = 80'500;
    _table.Push(ServerToClientOpCode::ASSIGN_SEAT_MONEY, Packets::IntDecimalPacket{0, 80'500});
    _table.UntilShown("buyInPanel");
    _table.Screenshot("capsa/buy-back");
    _table.Tap("buyInPanel/confirmButton");
    _table.UntilShown("CardCupboard");
    // The buy-back added 10,000 to the 80,500, read here before the new round has a result.
    EXPECT_EQ(ServerMoney(0), 90'500);
}

TEST_F(CapsaPlay, APlayerWhoDoesNothingIsAskedAndThenSentAwayWithTheChips) {
    const Decimal wallet = _table.Player.Wallets["global"];
    Enter({.Game = GameType::CapsaPlayer, .BuyIn = 100'000});
    const Decimal result = Result("seat0");
    _table.UntilShown("continuePlay");
    _table.UntilShown("awayDisconnectedDialog", 22s);
    _table.Screenshot("capsa/away");
    // The 100,000 bought in has come back with the result added, so a loss of 3,000 leaves the
    // wallet just 3,000 below its start.
    EXPECT_EQ(_table.Player.Wallets["global"], wallet + result);
}

} // namespace
} // namespace Nimbra::Capsa
