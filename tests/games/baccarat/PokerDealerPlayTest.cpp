// Whole Poker Dealer rounds against the stand-in, by taps.

#include "framework/SceneNames.h"
#include "framework/ui/Extensions.h"
#include "games/baccarat/Scenes.h"
#include "games/baccarat/pokerdealer/OpCodes.h"
#include "site/TableDriver.h"
#include "standin/tablecontroller/PokerDealerTable.h"
#include "support/Bytes.h"

#include <optional>

namespace Nimbra::PokerDealer {
namespace {

namespace Packets = CommonSequencedPacket;
using Extensions::ToStringWithCommas;
using ToServer = ClientToServerOpCode;

class PokerDealerPlay : public testing::Test {
protected:
    void Enter(const Testing::Arrival& arrival) {
        _table.Enter(SceneNames::PokerDealer, arrival);
        _table.UntilHidden("loadingBackground");
    }
    StandIn::PokerDealerTable& Server() { return _table.ServerTable<StandIn::PokerDealerTable>(); }
    // Valid only while the tester is seated; otherwise the index lies behind the last seat.
    int MySeat() {
        const auto& seats = Server().Seats;
        return static_cast<int>(std::ranges::find(seats, "Tester", &StandIn::FamilyTable::Seat::Name) - seats.begin());
    }
    // Waits up to a minute, as callers may ask while the round is still being played. The value is
    // net, with the plus sign of a win removed before parsing.
    Decimal Result(const QString& seat) {
        _table.UntilShown(seat + "/winLoseAmount", 60s);
        return Extensions::ParseWithCommas(_table.Text(seat + "/winLoseAmount").remove(u'+')).value();
    }

    // The Poker Dealer scene is registered along with Baccarat's, so their scene list is used
    // here.
    Testing::TableDriver _table{Baccarat::AddScenes, StandIn::AddPokerDealerGame};
};

TEST_F(PokerDealerPlay, APlayerBetsBuysTheBonusPeeksAndIsPaidThroughALostConnection) {
    Enter({.Game = GameType::PokerDealer, .BuyIn = 100'000});
    const QString mine = QString("seat%1").arg(MySeat());
    _table.UntilShown("bettingPanel");
    _table.Tap("coin1");
    // Coins go straight into the bet, with no area to choose. The message after the second coin
    // holds the sum of both, 6000, and not the coin just tapped.
    _table.Tap("coin0");
    EXPECT_EQ(_table.LastSent(ToServer::SEND_BET_AMOUNT).Read<Packets::Int32StringPacket>().value1, 6000);
    _table.Tap("bonusButton");
    _table.Tap("bonusConfirmButton");
    EXPECT_EQ(_table.LastSent(ToServer::REQUEST_BUY_BONUS).AsInt(), 1000);
    // The first way to give the bonus up: its cancel button. The purchase is repeated below to try
    // the second way, a press on the bonus button itself.
    _table.Tap("bonusCancelButton");
    EXPECT_EQ(_table.CountSent(ToServer::REQUEST_CANCEL_BONUS), 1);
    _table.Tap("bonusButton");
    _table.Tap("bonusConfirmButton");
    _table.Tap("bonusButton");
    _table.Screenshot("pokerdealer/betting");
    EXPECT_EQ(_table.CountSent(ToServer::REQUEST_CANCEL_BONUS), 2) << "a second press cancels";
    // Bought a third time, so that the bonus stands when the cards are dealt.
    _table.Tap("bonusButton");
    _table.Tap("bonusConfirmButton");

    _table.UntilShown("ClosedCard");
    _table.Screenshot("pokerdealer/dealing");
    // Cut while closed cards are being dealt, before the peek: the client must pick the round up
    // again and still offer the peek.
    _table.Cut();
    _table.UntilReconnected();
    _table.UntilShown("peekingCard", 30s);
    _table.Screenshot("pokerdealer/peek");
    _table.Tap("Back Cards");
    // The second tap on the same card must not send another action.
    _table.Tap("Back Cards");
    EXPECT_EQ(_table.CountSent(ToServer::SEND_ACTION), 1) << "a tap is told once";
    _table.Drag("Back Cards", {0, -150});
    _table.Tap("showCardButton");
    EXPECT_EQ(_table.CountSent(ToServer::SHOW_CARDS), 1);
    const Decimal result = Result(mine);
    _table.Pass(1s);
    _table.Screenshot("pokerdealer/result");
    // Bet and bonus both came out of the seat's money, so this holds only if the badge accounts
    // for both.
    EXPECT_EQ(Server().Seats[MySeat()].Money, 100'000 + result);
    // The text on the seat follows later than the server's money, hence the wait.
    _table.Until([&] { return _table.Text(mine + "/moneyText") == ToStringWithCommas(100'000 + result); });
}

/// The game has no message for a side bet's result: it is paid in the seats' money.
TEST_F(PokerDealerPlay, APlayerChallengesTheDealersSeatAndIsPaidInMoney) {
    Enter({.Game = GameType::PokerDealer, .BuyIn = 100'000});
    const int seat = MySeat();
    const QString mine = QString("seat%1").arg(seat);
    _table.UntilShown("bettingPanel");
    _table.Tap("coin1");
    _table.UntilShown("seat0/challengeButton");
    EXPECT_FALSE(_table.CanTap(mine + "/challengeButton"));
    _table.Screenshot("pokerdealer/side-bet-offered");
    _table.Tap("seat0/challengeButton");
    const QByteArray dealer = Server().Seats[0].Name.toUtf8();
    // The tester's seat and name come first, then seat 0 and the dealer's name. Each name follows
    // its length in four hex digits, 0006 for Tester.
    EXPECT_EQ(_table.LastSent(ToServer::SEND_SIDE_BET).AsBytes(),
              Testing::Hex(QString("%1 0006 'Tester' 00000000 %2 '%3'")
                               .arg(seat, 8, 16, QChar(u'0'))
                               .arg(dealer.size(), 4, 16, QChar(u'0'))
                               .arg(QString(dealer))
                               .toStdString()));
    EXPECT_FALSE(_table.CanTap("seat0/challengeButton")) << "one challenge a round";

    const Decimal result = Result(mine);
    _table.Pass(1s);
    // What the badge leaves unexplained is the side bet. With a result of -5000 and 96,000 at the
    // seat, 96,000 - 100,000 + 5000 gives 1000 won.
    const Decimal sideBet = Server().Seats[seat].Money - 100'000 - result;
    EXPECT_THAT(sideBet, testing::AnyOf(-1000, 1000));
    // The server's money is read anew at each check, so the wait ends when the screen agrees with
    // its current state.
    _table.Until([&] { return _table.Text(mine + "/moneyText") == ToStringWithCommas(Server().Seats[seat].Money); });
}

/// With nobody at the table to peek, as when the player sits without a bet, a round still reads in its order: the
/// closed cards land at the seats, the five community cards are laid, and only then are hands and amounts shown, with
/// no card back left over a hand shown.
TEST_F(PokerDealerPlay, WithNobodyToPeekTheHandsAreShownOnceTheBoardIsLaid) {
    Enter({.Game = GameType::PokerDealer, .BuyIn = 100'000});
    _table.UntilShown("bettingPanel");
    // The betting time runs out without a coin being tapped, which leaves the tester seated but
    // without a hand to peek at.
    _table.UntilHidden("bettingPanel", 30s);
    // All times below count from this moment, the end of the betting.
    const Seconds betsEnd = _table.Clock.Now();
    // Either a hand's rank or an amount, on any of the seven seats, counts as the hands being
    // shown.
    const auto anyResult = [&] {
        for (int seat = 0; seat < 7; ++seat) {
            const QString place = QString("seat%1").arg(seat);
            if (_table.IsShown(place + "/handRankObject") || _table.IsShown(place + "/winLoseAmount"))
                return true;
        }
        return false;
    };
    // Only visible children count, so a card that is present but hidden is not taken as laid.
    const auto boardCards = [&] {
        return std::ranges::count_if(_table.Find("communityCardParent").Children(),
                                     [](const Node& card) { return card.IsVisible(); });
    };
    std::optional<Seconds> dealt;
    std::optional<Seconds> boardLaid;
    _table.Until(
        [&] {
            // The check runs repeatedly while time passes, so it doubles as a recorder: each
            // moment is noted the first time it is seen and then kept. Both are noted before the
            // result is looked at, so nothing is missed on the final check.
            const Seconds now = _table.Clock.Now() - betsEnd;
            if (!dealt && !_table.FindAllVisible("ClosedCard").empty())
                dealt = now;
            if (!boardLaid && boardCards() == 5)
                boardLaid = now;
            return anyResult();
        },
        60s, "the hands shown");
    const Seconds shown = _table.Clock.Now() - betsEnd;
    _table.Screenshot("pokerdealer/nobody-to-peek");
    // These two stop the test, since the comparisons below read the optionals and need them
    // filled.
    ASSERT_TRUE(dealt.has_value()) << "hands shown " << shown.count() << " s after the bets, before any card was dealt";
    ASSERT_TRUE(boardLaid.has_value()) << "hands shown " << shown.count() << " s after the bets, before the board";
    EXPECT_LT(*dealt, *boardLaid);
    EXPECT_GE(shown - *boardLaid, 0.5s) << "the last community card has turned up before the hands are shown";
    // Twelve looks, a quarter of a second apart, make sure the order also holds afterwards: the
    // board stays at five cards and no closed card comes late.
    for (Seconds watched = 0s; watched < 3s; watched += 0.25s) {
        EXPECT_EQ(boardCards(), 5) << watched.count();
        EXPECT_TRUE(_table.FindAllVisible("ClosedCard").empty())
            << "a card back over a hand shown, at " << (shown + watched).count() << " s";
        _table.Pass(0.25s);
    }
}

TEST_F(PokerDealerPlay, TheDealerPlaysEverySeatRoundAfterRound) {
    Enter({.Game = GameType::PokerDealer, .BuyIn = 100'000, .AsDealer = true});
    // The dealer takes seat 0, so its name there shows that the tester has been seated.
    _table.Until([&] { return _table.Text("seat0/userNameText") == "Tester"; });
    for (int round = 0; round < 2; ++round) {
        _table.UntilShown("seat0/handRankObject", 60s);
        EXPECT_FALSE(_table.IsShown("bettingPanel"));
        // Called for its wait and its parsing, with the value left unused: a badge must appear and
        // hold a number.
        Result("seat0");
        if (round == 0)
            _table.Screenshot("pokerdealer/dealer");
        // The hand has to disappear before the next pass, which would otherwise mistake it for the
        // new round's.
        _table.UntilHidden("seat0/handRankObject", 60s);
        EXPECT_EQ(_table.Text("seat0/moneyText"), ToStringWithCommas(Server().Seats[0].Money));
    }
    // Over two rounds the dealer has sent no bet of its own.
    EXPECT_EQ(_table.CountSent(ToServer::SEND_BET_AMOUNT), 0);
}

} // namespace
} // namespace Nimbra::PokerDealer
