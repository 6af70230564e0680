// Whole rounds against the stand-in, by taps.

#include "framework/SceneNames.h"
#include "framework/ui/Extensions.h"
#include "games/baccarat/Scenes.h"
#include "games/baccarat/protocol/BaccaratSequencedPacket.h"
#include "games/baccarat/protocol/OpCodes.h"
#include "site/TableDriver.h"
#include "standin/tablecontroller/BaccaratTable.h"
#include "support/Bytes.h"

namespace Nimbra::Baccarat {
namespace {

namespace Packets = BaccaratSequencedPacket;
using Extensions::ToStringWithCommas;
using ToServer = ClientToServerOpCode;

class BaccaratPlay : public testing::Test {
protected:
    // Returns only once the loading background has gone, so the caller finds the table ready.
    void Enter(const Testing::Arrival& arrival, const QString& scene = SceneNames::Baccarat) {
        _table.Enter(scene, arrival);
        _table.UntilHidden("loadingBackground");
    }

    // Hands out the live table, whose seats go on changing as the round runs.
    StandIn::BaccaratTable& Server() { return _table.ServerTable<StandIn::BaccaratTable>(); }
    // Needs the tester to be seated already: with no such name the search ends behind the last
    // seat, and the result is no valid index.
    int MySeat() {
        const auto& seats = Server().Seats;
        return static_cast<int>(std::ranges::find(seats, "Tester", &StandIn::FamilyTable::Seat::Name) - seats.begin());
    }
    void UntilTheWinnerShows() {
        _table.Until(
            [&] {
                for (int banner = 0; banner < 5; ++banner) {
                    if (_table.IsShown(QString("winObject%1").arg(banner)))
                        return true;
                }
                return false;
            },
            60s, "the winner's banner");
    }

    /// The amount on the seat's result badge.
    Decimal Result(const QString& seat) {
        // A win is written with a plus sign, which is removed before parsing; a loss keeps its
        // minus. A text that is no number fails the test at value().
        _table.UntilShown(seat + "/winLoseAmount");
        return Extensions::ParseWithCommas(_table.Text(seat + "/winLoseAmount").remove(u'+')).value();
    }

    Testing::TableDriver _table{AddScenes, StandIn::AddBaccaratGames};
};

TEST_F(BaccaratPlay, APlayerBetsPeeksThroughALostConnectionAndIsPaid) {
    // Read before entering, while the buy-in is still in the wallet. After standing up, the wallet
    // must therefore differ by the result alone.
    const Decimal wallet = _table.Player.Wallets["global"];
    Enter({.Game = GameType::Baccarat, .BuyIn = 200'000});
    _table.Screenshot("baccarat/seated");
    _table.UntilShown("bettingPanel");
    const int seat = MySeat();
    const QString mine = QString("seat%1").arg(seat);
    // The chosen coin is worth 5000, so two taps on the player's area and one on the tie make
    // 10,000 and 5000.
    _table.Tap("coin1");
    _table.Tap("playerArea");
    _table.Tap("playerArea");
    _table.Tap("tieArea");
    _table.Screenshot("baccarat/betting");
    // Each message carries the totals bet so far and not the last coin, so the last one sent is
    // enough to check all three taps.
    const auto sent = _table.LastSent(ToServer::SEND_BET_AMOUNT).Read<Packets::BetAmountPacket>();
    EXPECT_EQ(std::tuple(sent.player, sent.banker, sent.tie, sent.username), std::tuple(10'000, 0, 5000, "Tester"));

    _table.UntilShown("peekingCard");
    _table.Screenshot("baccarat/peek");
    // Cut in the middle of the peek: the card must still be there to drag once the connection is
    // back.
    _table.Cut();
    _table.UntilReconnected();
    _table.Drag("Back Cards", {160, 40});
    _table.UntilHidden("peekingCard");
    _table.Screenshot("baccarat/dealt");
    const Decimal result = Result(mine);
    _table.Screenshot("baccarat/result");
    // The badge shows the net result, stakes already taken off, so it can be added straight to the
    // buy-in.
    EXPECT_EQ(Server().Seats[seat].Money, 200'000 + result);
    _table.UntilShown(mine + "/moneyText");
    // The text may lag behind the server's money, so it is waited for and not compared at once.
    _table.Until([&] { return _table.Text(mine + "/moneyText") == ToStringWithCommas(200'000 + result); });
    // The player's side winning gives 10,000 less the lost 5000, and the banker's loses both bets.
    // A tie returns the player's bet and pays eight times 5000, which is 40,000.
    EXPECT_THAT(result, testing::AnyOf(10'000 - 5000, -15'000, 40'000));

    _table.UntilShown("standUpButton");
    _table.Tap("standUpButton");
    // Gives the seat's money time to arrive in the wallet's text.
    _table.Pass(1.2s);
    EXPECT_EQ(_table.Text("wallet/moneyText"), ToStringWithCommas(wallet + result));
    _table.Tap("toLobbyButton");
    EXPECT_EQ(_table.SceneName(), SceneNames::Lobby);
}

TEST_F(BaccaratPlay, TheBankerTakesEveryBetRoundAfterRound) {
    Enter({.Game = GameType::BaccaratDealer, .BuyIn = 600'000, .AsDealer = true}, SceneNames::BaccaratDealer);
    // The banker sits on seat 0, so that seat is used below without a search.
    _table.Until([&] { return _table.Text("seat0/userNameText") == "Tester"; });
    for (int round = 0; round < 2; ++round) {
        _table.UntilShown("tableCard");
        EXPECT_FALSE(_table.IsShown("bettingPanel") || _table.IsShown("peekingCard"));
        UntilTheWinnerShows();
        _table.Pass(0.1s);
        if (round == 0)
            _table.Screenshot("baccarat/banker");
        // Waits for the table to be cleared; otherwise the next pass would take this round's cards
        // for new ones.
        _table.UntilHidden("tableCard", 60s);
        EXPECT_EQ(_table.Text("seat0/moneyText"), ToStringWithCommas(Server().Seats[0].Money));
    }
    EXPECT_EQ(_table.CountSent(ToServer::SEND_BET_AMOUNT), 0);
}

TEST_F(BaccaratPlay, APlayerBetsAgainstAPlayerBanker) {
    Enter({.Game = GameType::BaccaratDealer, .BuyIn = 5000, .Agent = "usd"}, SceneNames::BaccaratDealer);
    _table.UntilShown("bettingPanel");
    const QString mine = QString("seat%1").arg(MySeat());
    _table.Tap("coin17");
    _table.Tap("bankerArea");
    _table.Tap("autoBetCheckBox");
    _table.Screenshot("baccarat/betting-usd");
    const Decimal result = Result(mine);
    _table.Screenshot("baccarat/dealer-room-result");
    // The bet is 25 on the banker: lost, returned on a tie, or won at 0.95 to one, which is 23.75.
    EXPECT_THAT(result, testing::AnyOf(-25, 0, "23.75"_m));
    // Empties the record of messages, so the bet found below can only belong to the second round.
    // Nothing is tapped in that round, so it was placed by the automatic bet ticked earlier.
    _table.ForgetSent();
    _table.UntilShown("bettingPanel");
    EXPECT_EQ(_table.LastSent(ToServer::SEND_BET_AMOUNT).Read<Packets::BetAmountPacket>().banker, 25);
}

/// SEND_SIDE_BET: the player's seat and name, then the other's, as 32-bit seats and strings of 16-bit length.
QByteArray SideBetBytes(int mine, const QString& myName, int other, const QString& otherName) {
    // Seat 3 with the name Tester becomes 00000003 0006 'Tester', where the length counts UTF-8
    // bytes.
    const auto part = [](int seat, const QString& name) {
        return QString("%1 %2 '%3' ")
            .arg(seat, 8, 16, QChar(u'0'))
            .arg(name.toUtf8().size(), 4, 16, QChar(u'0'))
            .arg(name);
    };
    return Testing::Hex((part(mine, myName) + part(other, otherName)).toStdString());
}

TEST_F(BaccaratPlay, APlayerChallengesAnotherSeatAndBothSeeTheSideBetSettled) {
    Enter({.Game = GameType::Baccarat, .BuyIn = 200'000});
    _table.UntilShown("bettingPanel");
    const int seat = MySeat();
    const QString mine = QString("seat%1").arg(seat);
    const auto& seats = Server().Seats;
    const int other =
        static_cast<int>(std::ranges::find_if(seats, &StandIn::FamilyTable::Seat::IsOpponent) - seats.begin());
    const QString theirs = QString("seat%1").arg(other);
    _table.UntilShown(theirs + "/challengeButton");
    EXPECT_FALSE(_table.CanTap(mine + "/challengeButton")) << "nobody challenges their own seat";
    // Empty seats must not offer a challenge either.
    for (int free = 0; free < std::ssize(seats); ++free) {
        if (!seats[free].IsTaken()) {
            EXPECT_FALSE(_table.CanTap(QString("seat%1/challengeButton").arg(free))) << free;
        }
    }
    _table.Tap("coin1");
    _table.Tap("playerArea");
    _table.Screenshot("baccarat/side-bet-offered");
    _table.Tap(theirs + "/challengeButton");
    // Compared as raw bytes, so the order and width of the fields are checked along with their
    // values.
    EXPECT_EQ(_table.LastSent(ToServer::SEND_SIDE_BET).AsBytes(),
              SideBetBytes(seat, "Tester", other, seats[other].Name));
    EXPECT_FALSE(_table.CanTap(theirs + "/challengeButton")) << "one challenge a round";

    _table.UntilHidden("bettingPanel", 30s);
    EXPECT_FALSE(_table.CanTap(theirs + "/challengeButton")) << "only while the betting lasts";
    // The badge also shows the main bet's result. For the tester that bet is 5000, so a text of
    // 1,000 with either sign can only be the side bet.
    const auto isSideBetResult = [&](const QString& place) {
        const QString text = _table.Text(place + "/winLoseAmount");
        return _table.IsShown(place + "/winLoseAmount") && (text == "+1,000" || text == "-1,000");
    };
    // Both badges must show the side bet at the same moment, not one after the other.
    _table.Until([&] { return isSideBetResult(mine) && isSideBetResult(theirs); }, 60s, "the side bet's results");
    _table.Screenshot("baccarat/side-bet-result");
    // Both texts are 1,000 with a sign, so being different means that one seat won what the other
    // lost.
    EXPECT_NE(_table.Text(mine + "/winLoseAmount"), _table.Text(theirs + "/winLoseAmount"));
    EXPECT_EQ(_table.CountSent(ToServer::SEND_SIDE_BET), 1);
}

TEST_F(BaccaratPlay, AViewerCannotChallengeAnySeat) {
    Enter({.Game = GameType::Baccarat});
    // A whole round, its betting time among it.
    for (int step = 0; step < 60; ++step) {
        // Sixty steps of half a second cover thirty seconds. Trying all eight seats at every step
        // also catches a button that is there only briefly.
        for (int seat = 0; seat < 8; ++seat)
            EXPECT_FALSE(_table.TryTap(QString("seat%1/challengeButton").arg(seat))) << seat;
        _table.Pass(0.5s);
    }
    EXPECT_EQ(_table.CountSent(ToServer::SEND_SIDE_BET), 0);
}

} // namespace
} // namespace Nimbra::Baccarat
