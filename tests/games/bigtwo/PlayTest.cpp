// Whole rounds against the stand-in, by taps.

#include "framework/SceneNames.h"
#include "framework/ui/Extensions.h"
#include "games/bigtwo/Scenes.h"
#include "games/bigtwo/protocol/OpCodes.h"
#include "games/tablecontroller/FamilyDriver.h"
#include "standin/tablecontroller/BigTwoTable.h"

namespace Nimbra::BigTwo {
namespace {

using Extensions::ToStringWithCommas;
using Testing::CardsOnScreen;
using ToServer = ClientToServerOpCode;

class BigTwoPlay : public testing::Test {
protected:
    bool IsMyTurn() const { return _table.Find(SceneNames::BigTwo).Get("isMyTurn").toBool(); }

    /// The last play since the player's turn, going back round the table.
    Cards PlayToBeat(int mySeat) const {
        // For seat 3 this looks at seats 2, 1 and 0, nearest first; adding 4 keeps the index from
        // going negative for seat 0. A seat showing no cards is skipped, so the latest play still
        // lying there is found.
        for (int back = 1; back < 4; ++back) {
            const Cards cards = CardsOnScreen(_table, QString("seat%1/playedCard").arg((mySeat + 4 - back) % 4), 4);
            if (!cards.empty())
                return cards;
        }
        return {};
    }

    /// Returns false once the round is over.
    bool TakeTurn(int mySeat, const QString& screenshot = {}) {
        // The result must end the wait too, since no turn follows the round's last play.
        _table.Until([&] { return IsMyTurn() || _table.IsShown("winLoseAmount"); });
        if (!IsMyTurn())
            return false;
        const Cards play = StandIn::ChoosePlay(CardsOnScreen(_table, "handCard", 4), PlayToBeat(mySeat));
        Testing::TapCards(_table, play);
        if (!screenshot.isEmpty())
            _table.Screenshot(screenshot);
        _table.Tap(play.empty() ? "passButton" : "submitButton");
        if (!play.empty()) {
            const auto sent = _table.LastSent(ToServer::SUBMIT_CARDS).Read<CommonSequencedPacket::DoubleStringPacket>();
            EXPECT_EQ(sent.value2, StringOfCards(play));
        }
        // Without this wait the next call could find the old turn still on and play it twice.
        _table.Until([&] { return !IsMyTurn(); }, 1s, "the stand-in to accept the move");
        return true;
    }

    Testing::TableDriver _table{AddScenes, StandIn::AddBigTwoGame};
};

TEST_F(BigTwoPlay, AViewerSitsDownBuysTheJackpotAndPlaysThroughALostConnection) {
    const Decimal wallet = _table.Player.Wallets["global"];
    _table.Enter(SceneNames::BigTwo, {.Game = GameType::BigTwo});
    _table.UntilHidden("loadingBackground");
    _table.Screenshot("bigtwo/viewer");
    _table.Tap("seat3/seatButton");
    _table.Slide("sitInPanel/slider", 0.01);
    const Decimal buyIn = Extensions::ParseWithCommas(_table.Text("sitInPanel/amountText")).value();
    _table.Tap("sitInPanel/confirmButton");

    _table.UntilShown("countdownTimer");
    _table.Tap("jackpotPrize");
    _table.Screenshot("bigtwo/jackpot");
    _table.Tap("buyJackpotButton");
    _table.Pass(1.5s);
    EXPECT_EQ(_table.Text("progressiveJackpotText"), "1,000,500");
    _table.Screenshot("bigtwo/countdown");

    TakeTurn(3, "bigtwo/first-turn");
    // The cut falls between two turns, so the second is played on a table restored after
    // reconnecting.
    _table.Cut();
    _table.UntilReconnected();
    TakeTurn(3, "bigtwo/second-turn");
    while (TakeTurn(3)) {
    }
    _table.Screenshot("bigtwo/result");
    const Decimal result = Extensions::ParseWithCommas(_table.Text("seat3/winLoseAmount").remove(u'+')).value();
    // Each point is worth 200, so a score of -3 must show -600.
    EXPECT_EQ(result, _table.Text("seat3/scoreText").toInt() * 200);
    EXPECT_EQ(_table.Text("seat3/moneyText"), ToStringWithCommas(buyIn + result));
    // The jackpot's 500 comes off the wallet, not off the money at the seat.
    EXPECT_EQ(_table.Text("wallet/moneyText"), ToStringWithCommas(wallet - buyIn - 500));
    EXPECT_EQ(_table.CountSent(ToServer::REQUEST_NOT_AWAY), 1);

    // A new hand must be up first, or TakeTurn could see the last round's amounts and return false
    // at once.
    _table.UntilShown("handCard");
    EXPECT_TRUE(_table.IsShown("suitButton"));
    EXPECT_TRUE(TakeTurn(3));
}

} // namespace
} // namespace Nimbra::BigTwo
