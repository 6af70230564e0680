#include "framework/SceneNames.h"
#include "framework/ui/Extensions.h"
#include "games/superten/Scenes.h"
#include "games/superten/protocol/OpCodes.h"
#include "site/TableDriver.h"
#include "standin/superten/SuperTenTable.h"

namespace Nimbra::SuperTen {
namespace {

using Op = Shared::ClientToServer;

/// Plays against the stand-in's opponents, by taps alone.
class SuperTenRound : public testing::Test, public Testing::TableDriver {
protected:
    SuperTenRound() : TableDriver(AddScenes, StandIn::AddSuperTenGame) {}

    StandIn::SuperTenTable& Server() { return ServerTable<StandIn::SuperTenTable>(); }
    bool IsMyTurn() const { return CanTap("foldButton"); }
    bool IsRoundRunning() const { return !Text("gameId").isEmpty(); }
    // The player is the table's first guest and must already be seated, since the seat is
    // dereferenced unchecked.
    int MySeat() { return *Server().SeatOf(*Server().Guests().front()); }

    /// Checks or calls until `isDone`.
    void StayUntil(const std::function<bool()>& isDone) {
        while (true) {
            // Waits for either, as the round may reach `isDone` without giving the player another
            // turn.
            Until([&] { return isDone() || IsMyTurn(); });
            if (isDone())
                return;
            // At most one button is tapped a turn, the first that can be: a free check before a
            // call, and all-in last.
            for (const char* button : {"checkButton", "callButton", "allInButton"}) {
                if (CanTap(button)) {
                    Tap(button);
                    break;
                }
            }
        }
    }
};

TEST_F(SuperTenRound, APlayerBetsThroughBothStreetsAndTheMoneyAgrees) {
    Enter(SceneNames::SuperTen, {.Game = GameType::SuperTen, .BuyIn = 100'000});
    Pass(1s);
    Screenshot("superten/start");
    Until([this] { return IsMyTurn(); });
    Screenshot("superten/turn");
    Resize({800, 360});
    Screenshot("superten/turn-small");
    Resize({1280, 720});
    StayUntil([this] { return IsShown("yourCards/ownCard3"); });
    Pass(0.3s);
    Screenshot("superten/third-card");
    EXPECT_GT(CountSent(Op::Check) + CountSent(Op::Call), 0);
    StayUntil([this] { return !IsRoundRunning() || IsShown("winnerBadge"); });
    Pass(0.6s);
    Screenshot("superten/showdown");
    // The amounts are compared only after the round ends, when both sides have settled; 100000
    // chips must read "100,000".
    Until([this] { return !IsRoundRunning(); });
    const QString seat = "seat" + QString::number(MySeat());
    EXPECT_EQ(Text(seat + "/moneyText"), Extensions::ToStringWithCommas(Server().SeatAt(MySeat()).Chips));
}

TEST_F(SuperTenRound, ACutInMidRoundReconnectsAndTheRoundGoesOn) {
    Enter(SceneNames::SuperTen, {.Game = GameType::SuperTen, .BuyIn = 100'000});
    // Waiting for the turn puts the cut after the deal, with cards to restore.
    Until([this] { return IsMyTurn(); });
    Cut();
    UntilReconnected();
    Pass(0.1s);
    EXPECT_TRUE(IsShown("yourCards/ownCard1")) << "the sync shows the player's cards again";
    StayUntil([this] { return !IsRoundRunning(); });
    const QString seat = "seat" + QString::number(MySeat());
    EXPECT_EQ(Text(seat + "/moneyText"), Extensions::ToStringWithCommas(Server().SeatAt(MySeat()).Chips));
}

} // namespace
} // namespace Nimbra::SuperTen
