#include "framework/SceneNames.h"
#include "framework/SharedState.h"
#include "games/poker/Scenes.h"
#include "games/poker/protocol/OpCodes.h"
#include "site/TableDriver.h"
#include "standin/poker/PokerTable.h"

namespace Nimbra::Poker {
namespace {

using Op = Shared::ClientToServer;

/// Plays against the stand-in's opponents, by taps alone.
class PokerRound : public testing::Test, public Testing::TableDriver {
protected:
    PokerRound() : TableDriver(AddScenes, StandIn::AddPokerGames) {}

    StandIn::PokerTable& Server() { return ServerTable<StandIn::PokerTable>(); }
    bool IsMyTurn() const { return CanTap("foldButton"); }
    bool IsHandRunning() const { return !Text("gameId").isEmpty(); }
    void UntilMyTurn() {
        Until([this] { return IsMyTurn(); });
    }

    /// Checks or calls until `isDone`.
    void StayUntil(const std::function<bool()>& isDone) {
        while (true) {
            Until([&] { return isDone() || IsMyTurn(); });
            if (isDone())
                return;
            for (const char* button : {"checkButton", "callButton", "stayButton", "allInButton"}) {
                if (CanTap(button))
                    Tap(button);
            }
        }
    }
};

TEST_F(PokerRound, Smoke) {
    Enter(SceneNames::Poker, {.Game = GameType::Poker, .BuyIn = 200'000, .SettingId = 2});
    Pass(1s);
    Screenshot("poker/start");
    UntilMyTurn();
    Screenshot("poker/turn");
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
