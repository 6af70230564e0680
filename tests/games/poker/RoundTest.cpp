#include "framework/SceneNames.h"
#include "framework/SharedState.h"
#include "framework/ui/Extensions.h"
#include "games/poker/Scenes.h"
#include "games/poker/protocol/OpCodes.h"
#include "site/TableDriver.h"
#include "standin/poker/PokerTable.h"
#include "support/ItemSearch.h"

namespace Nimbra::Poker {
namespace {

using Op = Shared::ClientToServer;

/// Plays against the stand-in's opponents, by taps alone.
class PokerRound : public testing::Test, public Testing::TableDriver {
protected:
    PokerRound() : TableDriver(AddScenes, StandIn::AddPokerGames) {}

    StandIn::PokerTable& Server() { return ServerTable<StandIn::PokerTable>(); }
    // The turn is read from what can be pressed, so a turn whose decision is already made no
    // longer counts.
    bool IsMyTurn() const { return CanTap("foldButton"); }
    bool IsHandRunning() const { return !Text("gameId").isEmpty(); }
    /// The seat plate that bears the player's name.
    QString ShownChips() const {
        // Nine covers the largest table; seats that a smaller one lacks are not shown and are
        // passed over. An empty result means that the player has no seat, which the tests wait for
        // after standing up.
        for (int seat = 0; seat < 9; ++seat) {
            const QString path = QString("seat%1").arg(seat);
            if (IsShown(path) && Text(path + "/nameText") == "Tester")
                return Text(path + "/moneyText");
        }
        return {};
    }
    void UntilMyTurn() {
        Until([this] { return IsMyTurn(); });
    }

    /// Checks or calls until `isDone`.
    void StayUntil(const std::function<bool()>& isDone) {
        while (true) {
            // The condition is tested before any button is pressed. One that includes IsMyTurn()
            // therefore returns with the turn still open, and the caller can take a picture or use
            // the slider.
            Until([&] { return isDone() || IsMyTurn(); });
            if (isDone())
                return;
            // Each button is asked for anew, as a tap on one may take the others away. The all-in
            // button belongs here because it replaces the call when calling takes every chip.
            for (const char* button : {"checkButton", "callButton", "stayButton", "allInButton"}) {
                if (CanTap(button))
                    Tap(button);
            }
        }
    }
};

/// One kind of table, its stake level and what the player brings.
struct Kind {
    // The name ends up in the screenshots' paths and in the test's own name.
    GameType Game;
    int SettingId;
    const char* Name;
};

class PokerKinds : public PokerRound, public testing::WithParamInterface<Kind> {
protected:
    int Rounds() { return Server().RoundsPlayed(); }
    QString ServerChips() {
        // The first guest is taken to be the player, so this needs the player at the table. The
        // amount is formatted as on the seat plates, and the two compare as text.
        StandIn::Table& table = Server();
        return Extensions::ToStringWithCommas(*table.ChipsOf(*table.Guests().at(0)));
    }
};

/// Sits down by taps, plays a whole round through a cut connection, and then another.
TEST_P(PokerKinds, AWholeRoundByTapsThroughACut) {
    const Kind kind = GetParam();
    Enter(SceneNames::Poker, {.Game = kind.Game, .SettingId = kind.SettingId});
    const QString screenshot = QString("poker/") + kind.Name;
    // The player watches first: a hand must have reached its flop before a seat is taken.
    Until([this] { return IsHandRunning() && IsShown("board/card2"); });
    // The last seat is 4 at the private table for five and 8 at the others; it shows either its
    // button or its occupant.
    EXPECT_TRUE(IsShown("sitButton" + QString::number(kind.Game == GameType::PrivatePoker ? 4 : 8)) ||
                IsShown("seat" + QString::number(kind.Game == GameType::PrivatePoker ? 4 : 8)));
    EXPECT_FALSE(IsShown("actionBar/foldButton") || IsShown("preFold"));
    Screenshot(screenshot + "-watch");
    // Stops at the first seat that accepts the tap, leaving its number in place; the dialog's
    // confirmation below needs one to have been free.
    for (int seat = 0; seat < 9 && !TryTap(QString("sitButton%1").arg(seat));)
        ++seat;
    Tap("sitDownDialog/confirmButton");
    Until([this] { return ShownChips() != ""; });
    EXPECT_EQ(ShownChips(), Extensions::ToStringWithCommas(Server().Info().MinimumBuyIn));

    Until([this] { return IsHandRunning() && IsShown("yourCards/card0"); });
    const int start = Rounds();
    const bool isOmaha = kind.Game == GameType::OmahaPoker;
    EXPECT_TRUE(IsShown(isOmaha ? "yourCards/omahaCards/card3" : "yourCards/texasCards/card1"));
    EXPECT_FALSE(IsShown(isOmaha ? "yourCards/texasCards" : "yourCards/omahaCards"));
    // A turn after the flop, with the board on the cloth: checks or calls until then.
    StayUntil([this] { return IsMyTurn() && IsShown("board/card2"); });
    Screenshot(screenshot + "-turn");
    // The jackpot's pill keeps its place in the top bar through the cut, whether the top-up shows or not.
    const QRectF jackpot = IsShown("jackpotPill") ? Testing::CanvasRect(*Find("jackpotPill").Item()) : QRectF();
    Cut();
    UntilReconnected();
    EXPECT_TRUE(IsHandRunning());
    // The counter alone is not enough: the winner's sign must be gone too before the shown chips
    // are compared with the server's.
    StayUntil([&] { return Rounds() > start && !IsShown("winnerSign"); });
    Pass(1s);
    EXPECT_EQ(ShownChips(), ServerChips());
    const std::set<int> decisions{1, 2, 3, 4};
    for (const auto& sent : Sent()) {
        // Codes up to 4 must be one of the four decisions, so a stray 0, the request to stand up,
        // would fail here. Code 4 carries an amount, 16 bytes long.
        if (sent.OpCode <= 4) {
            EXPECT_TRUE(decisions.contains(sent.OpCode) && (sent.OpCode != 4 || sent.AsBytes().size() == 16));
        }
    }
    EXPECT_GE(CountSent(Op::Check) + CountSent(Op::Call), 1);

    StayUntil([&] { return Rounds() > start + 1 && IsShown("winnerSign"); });
    Screenshot(screenshot + "-showdown");
    // An empty rectangle means that no jackpot was shown before the cut, which leaves nothing to
    // compare.
    if (!jackpot.isEmpty()) {
        ASSERT_TRUE(IsShown("jackpotPill"));
        EXPECT_EQ(Testing::CanvasRect(*Find("jackpotPill").Item()), jackpot) << "the jackpot's pill after the cut";
    }
    StayUntil([&] { return !IsShown("winnerSign"); });
    Pass(1s);
    EXPECT_EQ(ShownChips(), ServerChips());
}

// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique.
INSTANTIATE_TEST_SUITE_P(, PokerKinds,
                         testing::Values(Kind{GameType::Poker, 2, "holdem"}, Kind{GameType::OmahaPoker, 1, "omaha"},
                                         Kind{GameType::PrivatePoker, 1, "private"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PokerRound, EverySidePathOfTheSceneCanBeReached) {
    Enter(SceneNames::Poker, {.Game = GameType::Poker});
    // The tutorial opens from the menu, which its line puts away.
    Tap("menuButton");
    Pass(0.3s);
    Tap("tutorialButton");
    Pass(0.3s);
    EXPECT_FALSE(IsShown("menu"));
    ASSERT_EQ(WebView.Opened.size(), 1U);
    EXPECT_TRUE(WebView.Opened[0].Url.toString().endsWith("/en/tutorial_c_m#texas-content"));
    Tap("Button_PlayNowDropdown");
    Tap("playNowRow");
    Screenshot("poker/quick-seat");
    Tap("quickSeatDialog/confirmButton");
    UntilWelcomed();
    Until([this] { return ShownChips() != ""; });
    EXPECT_FALSE(IsShown("Button_PlayNowDropdown"));

    Tap("chatButton");
    Type("chatField", "Hello all");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(LastSent(Op::SendChat).AsString(), "Hello all");
    Until([this] { return Sees("Hello all"); });
    Tap("jackpotBet/toggle");
    EXPECT_EQ(CountSent(Op::BuyJackpot), 1);
    Until([this] { return Sees(Tr("^buy_jackpot", {"1000"})); });

    UntilShown("stayDialog", 300s);
    Screenshot("poker/stay");
    Tap("stayDialog/stayButton");
    UntilHidden("stayDialog");

    Until([this] { return CanTap("topUpButton"); }, 300s);
    Tap("topUpButton");
    Screenshot("poker/top-up");
    Tap("topUpDialog/confirmButton");
    EXPECT_EQ(CountSent(Op::ManualTopUp), 1);

    Until([this] { return CanTap("standUpButton"); }, 300s);
    Tap("standUpButton");
    Until([this] { return ShownChips().isEmpty(); });
    EXPECT_EQ(Text("standUpButton"), Tr("^to_lobby"));
    EXPECT_EQ(CountSent(Op::StandUp), 1);
    Push(7208);
    Tap("generalDialog/okButton");
    UntilScene(SceneNames::Login);
}

TEST_F(PokerRound, Smoke) {
    // With a buy-in given, the player is dealt in without tapping a seat or confirming the dialog.
    Enter(SceneNames::Poker, {.Game = GameType::Poker, .BuyIn = 200'000, .SettingId = 2});
    Pass(1s);
    Screenshot("poker/start");
    UntilMyTurn();
    Screenshot("poker/turn");
    // Leaves the turn open, as the slider's toggle is tapped next.
    StayUntil([this] { return IsMyTurn() && IsShown("board/card2"); });
    Tap("sliderToggle");
    Screenshot("poker/flop");
    StayUntil([this] { return IsShown("winnerSign"); });
    Pass(0.5s);
    Screenshot("poker/showdown");
}

TEST_F(PokerRound, SmokeWide) {
    Enter(WideScene, {.Game = GameType::Poker, .BuyIn = 200'000, .SettingId = 2});
    StayUntil([this] { return IsMyTurn() && IsShown("board/card2"); });
    Screenshot("poker/wide");
}

} // namespace
} // namespace Nimbra::Poker
