#include "framework/SceneNames.h"
#include "framework/ui/Extensions.h"
#include "games/sakong/Scenes.h"
#include "games/sakong/protocol/OpCodes.h"
#include "site/TableDriver.h"
#include "standin/sakong/BandarSakongTable.h"
#include "support/Bytes.h"
#include "support/ItemSearch.h"

#include <algorithm>

namespace Nimbra::BandarSakong {
namespace {

using Op = Shared::ClientToServer;
using Testing::Hex;

/// Plays against the stand-in's opponents and banker, by taps alone.
class BandarSakongRound : public testing::Test, public Testing::TableDriver {
protected:
    // The seat that a player entering with a buy-in gets here. The item paths below spell it out
    // as "seat4", so they must change together with this number.
    static constexpr int MySeat = 4;

    BandarSakongRound() : TableDriver(AddScenes, StandIn::AddBandarSakongGame) {}

    StandIn::BandarSakongTable& Server() { return ServerTable<StandIn::BandarSakongTable>(); }
    // The round's state is read from the screen, not from the server: the label holds a game
    // number during a round and is empty between rounds.
    bool IsRoundRunning() const { return !Text("gameId").isEmpty(); }
    // Formats the server's chips with commas, as the seats' money labels do, so that the two can
    // be compared as text.
    QString ChipsOnServer(int seat) { return Extensions::ToStringWithCommas(Server().SeatAt(seat).Chips); }
    void UntilRoundEnds() {
        Until([this] { return IsRoundRunning(); });
        Until([this] { return !IsRoundRunning(); });
    }
};

TEST_F(BandarSakongRound, APlayerBetsShowsAndIsPaid) {
    Enter(SceneNames::BandarSakong, {.Game = GameType::BandarSakong, .BuyIn = 10'000});
    EXPECT_TRUE(IsShown("seat4/playerFrame"));
    UntilShown("betBar");
    EXPECT_EQ(Text("amountButton0") + Text("amountButton3") + Text("amountButton4"), "1K5K10K");
    // Each chip's face at the one size of every table's chips, the small text's, which reads on a phone.
    for (int chip = 0; chip < 5; ++chip) {
        double letters = 0;
        // The chip is built of several items, so the largest font size among them is taken. A part
        // without a font reads as 0 and does not affect the result.
        for (QQuickItem* part : Testing::Descendants(*Find(QString("amountButton%1").arg(chip)).Item()))
            letters = std::max(letters, Node(part).Get("fontInfo").toMap().value("pixelSize").toDouble());
        EXPECT_EQ(letters, 20) << "chip " << chip;
    }
    // The second button adds 2,000 and the first 1,000. The packet must carry the running total,
    // 3,000 or hex BB8, and not the amount of the last chip tapped.
    Tap("amountButton1");
    Tap("amountButton0");
    EXPECT_EQ(Text("betTotalText"), "3,000");
    EXPECT_EQ(LastSent(Op::SubmitBet).AsBytes(), Hex("00000BB8"));
    Pass(0.6s);
    Screenshot("sakong/betting");
    Resize({800, 360});
    Screenshot("sakong/betting-small");
    Resize({1280, 720});

    UntilShown("ownCards");
    Until([this] { return CanTap("showButton"); });
    Pass(0.4s); // The panel fades in before it answers.
    Screenshot("sakong/own-cards");
    Tap("showButton");
    EXPECT_EQ(CountSent(Op::ShowCard), 1);
    EXPECT_FALSE(IsShown("ownCards"));
    // Either side may win, so the wait accepts the banker's ribbon or the player's.
    Until([this] { return IsShown("seat0/winnerSign") || IsShown("seat4/winnerSign"); });
    Pass(0.4s);
    Screenshot("sakong/results");
    Until([this] { return !IsRoundRunning(); });
    // Only a change from the buy-in can be expected, as the player may have won or lost. The
    // labels are then held to the server's exact figures.
    EXPECT_NE(Server().SeatAt(MySeat).Chips, 10'000);
    EXPECT_EQ(Text("seat4/moneyText"), ChipsOnServer(MySeat));
    EXPECT_EQ(Text("seat0/moneyText"), ChipsOnServer(0));
    EXPECT_FALSE(IsShown("winAmountTemplate") || IsShown("seat0/holdingCard1"));
}

/// A top-up confirmed while the bets run: the seat takes the money and the bar stays, so that the player still bets.
/// Held open until the bets close, the dialog leaves the player out of that round: the bar goes with the countdown, as
/// it goes from any player who has not bet, the money still reaches the seat, and the bar is back at the next
/// countdown.
class BandarSakongTopUp : public BandarSakongRound, public testing::WithParamInterface<bool> {};

// Runs once with the dialog confirmed at once and once with it held open past the bets. Both runs
// end with a bet and a deal, which shows that the player is back in play.
TEST_P(BandarSakongTopUp, DuringTheBetsLeavesTheBarToThePlayer) {
    const bool heldOpen = GetParam();
    Enter(SceneNames::BandarSakong, {.Game = GameType::BandarSakong, .BuyIn = 10'000});
    UntilShown("betBar");
    ASSERT_TRUE(IsShown("topUpButton"));
    Tap("topUpButton");
    ASSERT_TRUE(IsShown("topUpDialog"));
    if (heldOpen) {
        // The bar's going marks the end of the bets. Waiting next for the game number makes sure
        // that the confirmation falls inside a running round.
        UntilHidden("betBar", 15s);
        EXPECT_TRUE(IsShown("topUpDialog")) << "one who is not dealt in keeps the dialog";
        Until([this] { return IsRoundRunning(); }, 5s, "the deal");
    }
    // Clears the log so that the count below covers this confirmation alone.
    ForgetSent();
    Tap("topUpDialog/confirmButton");
    ASSERT_EQ(CountSent(Op::ManualTopUp), 1);
    // The server's seat changes first, and the short pass after it lets the news reach the screen
    // before the label is read.
    Until([this] { return Server().SeatAt(MySeat).Chips > 10'000; }, 2s, "the money on the seat");
    Pass(0.1s);
    EXPECT_EQ(Text("seat4/moneyText"), ChipsOnServer(MySeat));
    if (heldOpen) {
        EXPECT_FALSE(IsShown("betBar"));
        Until([this] { return !IsRoundRunning(); }, 30s, "the round's end");
        UntilShown("betBar", 15s);
    }
    EXPECT_TRUE(IsShown("betBar"));
    // The last button is the room's largest bet, 10,000. The seat must hold at least that much for
    // the whole amount to be sent.
    Tap("amountButton4");
    EXPECT_EQ(LastSent(Op::SubmitBet).AsInt(), 10'000);
    UntilShown("ownCards", 15s);
}

INSTANTIATE_TEST_SUITE_P(, BandarSakongTopUp, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "HeldOpenUntilTheBetsClose" : "ConfirmedAtOnce";
});

TEST_F(BandarSakongRound, TheBankerNeverBetsAndMeetsEveryPlayer) {
    Enter(SceneNames::BandarSakong, {.Game = GameType::BandarSakong, .BuyIn = 100'000, .AsDealer = true});
    EXPECT_TRUE(IsShown("seat0/bankerFrame"));
    EXPECT_FALSE(IsShown("noBanker"));
    Until([this] { return IsShown("ownCards"); });
    // The amounts are checked one by one, because counting packets would not do: a clear uses the
    // same op code as a bet, with a total of 0.
    for (const Tarn::Networking::IncommingMessage& sent : Sent()) {
        if (sent.OpCode == static_cast<int>(Op::SubmitBet)) {
            EXPECT_EQ(sent.AsInt(), 0) << "only the clear that answers 7230";
        }
    }
    EXPECT_FALSE(IsShown("betBar"));
    // The own cards fade in over 0.3 s; the picture shows them whole.
    Pass(0.4s);
    Screenshot("sakong/banker");
    Until([this] { return !IsRoundRunning(); });
    EXPECT_EQ(Text("seat0/moneyText"), ChipsOnServer(0));
}

TEST_F(BandarSakongRound, ACutInMidRoundReconnectsAndTheRoundGoesOn) {
    Enter(SceneNames::BandarSakong, {.Game = GameType::BandarSakong, .BuyIn = 10'000});
    UntilShown("betBar");
    // A bet is needed before the cut, since the player must be dealt in to have cards that the
    // sync can restore.
    Tap("amountButton0");
    UntilShown("ownCards");
    Cut();
    UntilReconnected();
    Pass(0.1s);
    EXPECT_TRUE(IsShown("ownCards")) << "the sync shows the player's cards again";
    Until([this] { return !IsRoundRunning(); });
    EXPECT_EQ(Text("seat4/moneyText"), ChipsOnServer(MySeat));
    // The next countdown must offer a working bar, which shows that the new connection can still
    // play and not merely display the old round.
    UntilShown("betBar");
    EXPECT_TRUE(CanTap("amountButton0"));
}

TEST_F(BandarSakongRound, ABankerFromTheLobbyTakesOverTheOpponentsSeat) {
    Enter(SceneNames::BandarSakong, {.Game = GameType::BandarSakong});
    // Waits for cards at the banker's seat as well as for a taken seat, so that the newcomer
    // arrives in the middle of a round.
    Until([this] { return Server().SeatAt(0).IsTaken() && IsShown("seat0/holdingCard1"); });
    // Keeps the name in a copy, because the seat will hold another player by the end of the test.
    const QString opponent = Server().SeatAt(0).Name;
    Cut(); // The table stays open while the viewer may still come back.
    Enter(SceneNames::BandarSakong, {.Game = GameType::BandarSakong, .BuyIn = 100'000, .AsDealer = true});
    EXPECT_EQ(Text("seat0/nameText"), opponent) << "a banker in mid-round plays the round out";
    // The change of name marks the handover. The seat must then show the full 100,000 bought in,
    // untouched by the round that the opponent finished.
    Until([this] { return Text("seat0/nameText") == "Tester"; });
    EXPECT_TRUE(IsShown("seat0/bankerFrame"));
    EXPECT_EQ(Text("seat0/moneyText"), "100,000");
    // Checks the server once more in the next round, so that the handover is seen to last beyond
    // the pause between rounds.
    Until([this] { return IsRoundRunning(); });
    EXPECT_EQ(Server().SeatAt(0).Name, "Tester");
}

TEST_F(BandarSakongRound, AViewerWhoAsksForTheTakenBankersSeatIsQueued) {
    Enter(SceneNames::BandarSakong, {.Game = GameType::BandarSakong});
    Until([this] { return IsShown("seat0"); });
    Tap("Button_PlayNowDropdown");
    Tap("playNowRow[0]");
    // The toggle asks for the banker's seat instead of a player's. An opponent holds it, so the
    // request ends in the waiting list and then the lobby.
    Tap("quickSeatDialog/optionToggle");
    Tap("quickSeatDialog/confirmButton");
    Until([this] { return IsShown("generalDialog"); });
    EXPECT_EQ(Text("generalDialog/messageText"), "You have been added to the banker waiting list.");
    Tap("generalDialog/okButton");
    UntilScene(SceneNames::Lobby);
}

} // namespace
} // namespace Nimbra::BandarSakong
