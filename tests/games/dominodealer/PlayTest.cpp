// Whole rounds at the banker domino tables against the stand-in, by taps.

#include "framework/SceneNames.h"
#include "framework/packets/ValuePackets.h"
#include "framework/ui/Extensions.h"
#include "games/dominodealer/Scenes.h"
#include "games/dominodealer/protocol/OpCodes.h"
#include "site/TableDriver.h"
#include "standin/domino/BankerTable.h"
#include "support/Bytes.h"
#include "support/ItemSearch.h"

#include <QQuickItem>

namespace Nimbra::DominoDealer {
namespace {

using Extensions::ToStringWithCommas;
using Testing::Hex;
using ToServer = ClientToServerOpCode;

QRectF OnScreen(const Node& node) {
    const QQuickItem& item = *node.Item();
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

class BankerPlay : public testing::Test {
protected:
    StandIn::BankerDominoTable& Server() { return _table.ServerTable<StandIn::BankerDominoTable>(); }
    Decimal ServerMoney() { return *Server().ChipsOf(*Server().Guests().front()); }
    /// The player's own tiles or cards, in the order of their places.
    std::vector<Node> OwnCards() const { return _table.Find("playerCardHolder").Children(); }
    void UntilOwnCards(std::size_t count) {
        _table.Until([&] { return OwnCards().size() == count; });
    }

    void Enter(const QString& scene, GameType game) {
        _table.Enter(scene, {.Game = game});
        _table.UntilHidden("loadingScreen");
    }

    void SitAt(const QString& seat, const QString& amount = {}) {
        _table.Tap(seat + "/seatButton");
        _table.UntilShown("buyInDialog");
        if (!amount.isEmpty()) {
            _table.Type("buyInDialog/amountField", amount);
            _table.PressKey(Qt::Key_Return);
        }
        _table.Tap("buyInDialog/confirmButton");
        _table.UntilShown(seat + "/profile");
    }

    /// Waits for the seat's result and the end of the round, and compares the money shown with the server's.
    void UntilSettled(const QString& seat, const QString& shot) {
        _table.UntilShown(seat + "/winAmount");
        // The shot waits for the winners, who are paid 1.2 s after the losers, while the losers' amounts still show.
        _table.Pass(1.3s);
        _table.Screenshot(shot);
        UntilOwnCards(0);
        _table.Pass(0.2s);
        EXPECT_EQ(_table.Text(seat + "/moneyText"), ToStringWithCommas(ServerMoney()));
    }

    /// Plays one round as a player: bets the first chip twice, peeks at both tiles, and waits for the end.
    void BetAndPlayRound(const QString& shots) {
        _table.UntilShown("chipHolder");
        _table.ForgetSent();
        _table.Tap("chipHolder/chip0");
        _table.Tap("chipHolder/chip0");
        // The whole bet goes out each time: the seat and 2,000, both as decimals.
        EXPECT_EQ(_table.LastSent(ToServer::SEND_BET).AsBytes(),
                  Hex("00000001 00000000 00000000 00000000  000007D0 00000000 00000000 00000000"));
        _table.Screenshot(shots + "-bet");
        _table.UntilShown("cardBlockRight");
        Peek();
        _table.Screenshot(shots + "-peek");
        UntilSettled("seat1", shots + "-result");
    }

    /// Every table card or tile in sight lies in its seat's row, none left on its way from the dealer: the own seat's
    /// too, whose row is out of sight while the own hand lies at the bottom, and shows again once the hand is open.
    void ExpectEveryDealtCardInItsRow(const std::string& moment) const {
        int shown = 0;
        for (int seat = 0; seat < 8; ++seat) {
            const Node holder = _table.Find(QString("seat%1/cardHolder").arg(seat));
            const QRectF row = OnScreen(holder).adjusted(-1, -1, 1, 1);
            for (const Node& card : holder.Children()) {
                if (!card.Item()->isVisible())
                    continue;
                ++shown;
                EXPECT_TRUE(row.contains(OnScreen(card)))
                    << moment << ": a card of seat " << seat << " lies outside its row, at "
                    << OnScreen(card).center().x() << ", " << OnScreen(card).center().y();
            }
        }
        EXPECT_GT(shown, 0) << moment;
    }

    /// Drags both blocks aside, and checks that each snaps back once let go.
    void Peek() {
        for (const QString block : {"cardBlockLeft", "cardBlockRight"}) {
            if (!_table.IsShown(block))
                continue;
            const Point start = _table.Find(block).Position();
            _table.Drag(block, {0, 150});
            _table.Step();
            EXPECT_EQ(_table.Find(block).Position(), start) << block.toStdString();
        }
    }

    Testing::TableDriver _table{AddScenes, StandIn::AddBankerDominoGames};
};

TEST_F(BankerPlay, APlayerBetsAgainstTheBankerThenTakesTheBankersSeat) {
    Enter(SceneNames::DominoDealer, GameType::DominoDealer);
    _table.Screenshot("dominodealer/viewer");
    EXPECT_TRUE(_table.IsShown("seat0/dealerMark"));
    SitAt("seat1", "250,000");
    EXPECT_EQ(_table.LastSent(ToServer::SEND_SEAT_NUMBER).Read<SeatPacket>().money_value, 250'000);
    BetAndPlayRound("dominodealer/player");

    // A connection cut once the bets stand mends itself, and the round goes on.
    _table.UntilShown("chipHolder");
    _table.Tap("chipHolder/chip0");
    _table.UntilShown("cardBlockLeft");
    _table.Cut();
    _table.UntilReconnected();
    _table.UntilShown("seat1/winAmount");
    UntilOwnCards(0);

    // The player, idle since, answers the away question, before which the offer waits.
    const auto asked = [this] { return _table.IsShown("dealerOffer") || _table.IsShown("afkDialog"); };
    for (_table.Until(asked, 300s); !_table.IsShown("dealerOffer"); _table.Until(asked, 300s)) {
        _table.Tap("afkDialog/afkBackButton");
        _table.Step();
    }
    EXPECT_FALSE(_table.IsShown("afkDialog"));
    _table.Screenshot("dominodealer/offer");
    _table.Tap("dealerOffer/acceptButton");
    EXPECT_EQ(_table.LastSent(ToServer::SEND_NEWDEALER).AsBytes(), Hex("00000001"));
    _table.UntilShown("seat1/dealerMark");
    EXPECT_FALSE(_table.IsShown("seat0/dealerMark"));
    UntilSettled("seat1", "dominodealer/banker");
}

TEST_F(BankerPlay, APlayerWhoLetsTheWindowPassIsAskedWhetherStillThere) {
    Enter(SceneNames::DominoDealer, GameType::DominoDealer);
    SitAt("seat1");
    _table.UntilShown("afkDialog", 300s);
    _table.Screenshot("dominodealer/away");
    _table.Tap("afkDialog/afkBackButton");
    // SEND_AFKBACK: a bare seat number.
    EXPECT_EQ(_table.LastSent(ToServer::SEND_AFKBACK).AsBytes(), Hex("00000001"));
    _table.UntilHidden("afkDialog");
}

/// The player is asked once: while the away question stands, the own seat's held count, which tells the others the
/// same, is not drawn beside it, at the banker tables and at Three Card Poker's dealer room.
TEST_F(BankerPlay, TheAwayQuestionIsThePlayersOnlyPrompt) {
    for (const auto& [scene, game] :
         std::vector<std::pair<QString, GameType>>{{SceneNames::ThreeCardPokerDealer, GameType::ThreeCardPokerDealer},
                                                   {SceneNames::DominoDealer, GameType::DominoDealer}}) {
        SCOPED_TRACE(scene.toStdString());
        Enter(scene, game);
        SitAt("seat1");
        _table.UntilShown("afkDialog", 300s);
        const QQuickItem& held = *_table.Find("seat1/betResult").Item();
        int looked = 0;
        for (; _table.IsShown("afkDialog") && looked < 40; ++looked) {
            EXPECT_FALSE(Testing::CanBeSeen(held))
                << "at " << looked * 0.25 << " s: " << _table.Text("seat1/betResult/text").toStdString();
            if (looked == 2)
                _table.Screenshot("threecard/away-" + QString::number(static_cast<int>(game)));
            _table.Pass(0.25s);
        }
        EXPECT_GT(looked, 4) << "the question stood " << looked * 0.25 << " s";
        if (_table.IsShown("afkDialog"))
            _table.Tap("afkDialog/afkBackButton");
        _table.UntilHidden("afkDialog");
        _table.Step();
        // Once answered, what the seat says shows again where it stands.
        EXPECT_EQ(held.opacity(), 1.0);
    }
}

/// The away question stands between two rounds: the next betting window waits for its answer, so that a player who
/// has just sat and let the first window pass can bet in the next one.
TEST_F(BankerPlay, TheNextBettingWindowWaitsForTheAwayAnswer) {
    Enter(SceneNames::Ceme, GameType::Ceme);
    SitAt("seat1");
    _table.UntilShown("afkDialog", 300s);
    const int rounds = Server().RoundsPlayed();
    // Longer than the pause between rounds: no window opens under the question.
    _table.Pass(5s);
    EXPECT_FALSE(_table.IsShown("chipHolder"));
    EXPECT_EQ(_table.CountSent(ToServer::SEND_BET), 0);
    _table.Tap("afkDialog/afkBackButton");
    _table.UntilShown("chipHolder", 10s);
    EXPECT_FALSE(_table.IsShown("afkDialog"));
    EXPECT_EQ(Server().RoundsPlayed(), rounds);
    _table.Tap("chipHolder/chip0");
    EXPECT_EQ(_table.CountSent(ToServer::SEND_BET), 1);
    _table.UntilShown("seat1/chips/amountText", 2s);
    EXPECT_EQ(_table.Text("seat1/chips/amountText"), _table.Text("chipHolder/betTotal"));
}

/// A window let pass plays the room's least bet: once it closes, the seat shows that stake, which the round then
/// settles, as it shows any bet that stands.
TEST_F(BankerPlay, TheLeastBetPlayedForAWindowLetPassShowsAtTheSeat) {
    Enter(SceneNames::Ceme, GameType::Ceme);
    SitAt("seat1");
    _table.UntilShown("chipHolder");
    EXPECT_EQ(_table.Text("chipHolder/betTotal"), "0");
    _table.UntilHidden("chipHolder");
    const Decimal stake = Server().Seats[1].Bet;
    ASSERT_GT(stake, 0);
    _table.UntilShown("seat1/chips/amountText", 1s);
    EXPECT_EQ(_table.Text("seat1/chips/amountText"), ToStringWithCommas(stake));
}

/// The repeat toggle stands in the bet bar from the player's first window, and the tick of its box, its mark, shows
/// exactly while the windows repeat the last bet: not at sitting, nor once a bet has stood; on at a tap, when the next
/// window bets the last bet by itself; off at the next tap; and cleared by standing up, so that it is off again at
/// the next seat. The chips keep their places under the player's finger at every step, the bar's panel drawn round
/// the toggle and the repeat button.
TEST_F(BankerPlay, TheRepeatTogglesMarkShowsExactlyWhileTheLastBetIsRepeated) {
    const auto panelRound = [this] {
        const QRectF frame = OnScreen(_table.Find("chipHolder/chipBarFrame"));
        const double start = OnScreen(_table.Find("chipHolder/autoBetToggle")).left();
        const double end = OnScreen(_table.Find("chipHolder/lastBetButton")).right();
        return start > frame.left() && start - frame.left() < 16 && frame.right() > end && frame.right() - end < 16;
    };
    // The tick as the canvas draws it, inside the toggle's box.
    const auto ticked = [this] {
        int ticks = 0;
        for (QQuickItem* item : Testing::Descendants(*_table.Find("chipHolder/autoBetToggle").Item()))
            ticks += item->property("name").toString() == "icons/check" && Testing::CanBeSeen(*item) ? 1 : 0;
        return ticks == 1;
    };
    const auto chipPlaces = [this] {
        std::vector<QRectF> places;
        for (int chip = 0; _table.IsShown(QString("chipHolder/chip%1").arg(chip)); ++chip)
            places.push_back(OnScreen(_table.Find(QString("chipHolder/chip%1").arg(chip))));
        return places;
    };
    for (const auto& [scene, game, shot] : std::vector<std::tuple<QString, GameType, QString>>{
             {SceneNames::DominoDealer, GameType::DominoDealer, "dominodealer/repeat-toggle"},
             {SceneNames::Ceme, GameType::Ceme, "ceme/repeat-toggle"},
             {SceneNames::ThreeCardPokerDealer, GameType::ThreeCardPokerDealer, "threecard/repeat-toggle"}}) {
        SCOPED_TRACE(scene.toStdString());
        Enter(scene, game);
        SitAt("seat1");
        _table.UntilShown("chipHolder");
        // Sitting: the toggle in the bar, unticked.
        ASSERT_TRUE(_table.IsShown("chipHolder/autoBetToggle"));
        EXPECT_FALSE(ticked());
        EXPECT_TRUE(panelRound());
        const std::vector<QRectF> first = chipPlaces();
        ASSERT_FALSE(first.empty());

        // A bet stands: the toggle stays as it was.
        _table.Tap("chipHolder/chip0");
        _table.UntilHidden("chipHolder");
        _table.UntilShown("chipHolder", 60s);
        ASSERT_TRUE(_table.IsShown("chipHolder/autoBetToggle"));
        EXPECT_FALSE(ticked());
        EXPECT_EQ(chipPlaces(), first);

        // Repeat on: ticked, and the next window bets what stood last, untouched.
        _table.Tap("chipHolder/autoBetToggle");
        EXPECT_TRUE(ticked());
        _table.Screenshot(shot);
        _table.UntilHidden("chipHolder");
        const Decimal stood = Server().Seats[1].Bet;
        ASSERT_GT(stood, 0);
        _table.ForgetSent();
        _table.UntilShown("chipHolder", 60s);
        _table.Pass(0.5s);
        EXPECT_TRUE(ticked());
        EXPECT_EQ(_table.CountSent(ToServer::SEND_BET), 1);
        EXPECT_EQ(_table.Text("chipHolder/betTotal"), ToStringWithCommas(stood));
        EXPECT_EQ(chipPlaces(), first);
        EXPECT_TRUE(panelRound());

        // Repeat off, and on again.
        _table.Tap("chipHolder/autoBetToggle");
        EXPECT_FALSE(ticked());
        _table.Tap("chipHolder/autoBetToggle");
        EXPECT_TRUE(ticked());

        // Standing up clears it: at the next seat the toggle shows unticked, and no bet is repeated.
        _table.Until([this] { return _table.CanTap("standUpButton"); }, 60s);
        _table.Tap("standUpButton");
        _table.UntilShown("toLobbyButton");
        SitAt("seat1");
        _table.ForgetSent();
        _table.UntilShown("chipHolder", 60s);
        _table.Pass(0.5s);
        ASSERT_TRUE(_table.IsShown("chipHolder/autoBetToggle"));
        EXPECT_FALSE(ticked());
        EXPECT_EQ(_table.CountSent(ToServer::SEND_BET), 0);
        EXPECT_EQ(chipPlaces(), first);
    }
}

TEST_F(BankerPlay, AViewerTakesTheBankersSeatOfADealerRoom) {
    for (const auto& [scene, game, shots] : std::vector<std::tuple<QString, GameType, QString>>{
             {SceneNames::Ceme, GameType::Ceme, "ceme"},
             {SceneNames::ThreeCardPokerDealer, GameType::ThreeCardPokerDealer, "threecard"}}) {
        Enter(scene, game);
        SitAt("seat0");
        _table.UntilShown("seat0/dealerMark");
        _table.UntilShown("cardBlockLeft");
        EXPECT_FALSE(_table.IsShown("chipHolder"));
        Peek();
        UntilSettled("seat0", shots + "/banker");
        EXPECT_EQ(_table.CountSent(ToServer::SEND_BET), 0);
    }
}

TEST_F(BankerPlay, CemeAduPlaysHeadToHead) {
    Enter(SceneNames::CemeAdu, GameType::CemeAdu);
    SitAt("seat1");
    _table.UntilShown("cardBlockLeft");
    EXPECT_FALSE(_table.IsShown("bonusButton"));
    Peek();
    UntilSettled("seat1", "ceme-adu/result");
}

TEST_F(BankerPlay, CemeAdusBankerIsMarkedAtEveryMomentOfTheRound) {
    Enter(SceneNames::CemeAdu, GameType::CemeAdu);
    SitAt("seat1");
    const auto marked = [this] {
        QStringList seats;
        for (int seat = 0; seat < 8; ++seat) {
            const QString mark = QString("seat%1/dealerMark").arg(seat);
            if (!_table.FindAllVisible(mark).empty() && Testing::CanBeSeen(*_table.Find(mark).Item()))
                seats << QString::number(seat);
        }
        return seats;
    };
    // The first round names the banker as it ends.
    _table.Until([&] { return !marked().isEmpty(); }, 120s);
    UntilOwnCards(0);
    // From the bets of the next round through its result and into the one after, one seat, a taken one, bears the
    // mark at every moment.
    bool sawCards = false;
    bool sawResult = false;
    for (int step = 0; step < 4000 && !(sawResult && OwnCards().empty()); ++step) {
        _table.Pass(0.05s);
        sawCards = sawCards || !OwnCards().empty();
        sawResult = sawResult || (sawCards && _table.IsShown("seat1/winAmount"));
        const QStringList seats = marked();
        ASSERT_EQ(seats.size(), 1) << "marked: " << seats.join(", ").toStdString() << " at step " << step;
        EXPECT_TRUE(_table.IsShown(QString("seat%1/profile").arg(seats.front()))) << seats.front().toStdString();
        if (step == 40)
            _table.Screenshot("ceme-adu/banker-in-round");
    }
    EXPECT_TRUE(sawCards);
    EXPECT_TRUE(sawResult);
}

TEST_F(BankerPlay, ThreeCardPokerIsPlayedAgainstTheDealer) {
    Enter(SceneNames::ThreeCardPokerDealer, GameType::ThreeCardPokerDealer);
    SitAt("seat1");
    _table.UntilShown("chipHolder");
    _table.Tap("chipHolder/chip0");
    UntilOwnCards(3);
    // The three cards are covered together.
    EXPECT_TRUE(_table.IsShown("cardBlockLeft"));
    EXPECT_TRUE(_table.IsShown("cardBlockRight"));
    // The swap turns the left block over and trades the first two cards' places; a second tap during it does nothing.
    _table.UntilShown("cardControls/flipCardButton");
    // All three lie in a row under the two blocks, in the size of the player's own cards.
    std::vector<QVariant> dealt;
    std::vector<Point> places;
    const QRectF blocks = OnScreen(_table.Find("cardBlockLeft")).united(OnScreen(_table.Find("cardBlockRight")));
    double lastRight = 0;
    for (const Node& card : OwnCards()) {
        const QRectF place = OnScreen(card);
        EXPECT_GE(place.width(), 86);
        EXPECT_TRUE(blocks.contains(place));
        EXPECT_GT(place.left(), lastRight);
        lastRight = place.right();
        dealt.push_back(card.Get("name"));
        places.push_back(card.Position());
    }
    _table.Tap("cardControls/flipCardButton");
    _table.Step(2);
    EXPECT_LT(_table.Find("cardBlockLeft").ScaleX(), 1);
    _table.Tap("cardControls/flipCardButton");
    _table.Pass(0.5s);
    EXPECT_EQ(_table.Find("cardBlockLeft").ScaleX(), 1);
    const std::vector<Node> swapped = OwnCards();
    ASSERT_EQ(swapped.size(), 3U);
    EXPECT_EQ(swapped[0].Get("name"), dealt[1]);
    EXPECT_EQ(swapped[1].Get("name"), dealt[0]);
    EXPECT_EQ(swapped[2].Get("name"), dealt[2]);
    for (std::size_t card = 0; card < swapped.size(); ++card) {
        EXPECT_EQ(swapped[card].Position(), places[card]) << card;
        EXPECT_EQ(swapped[card].Get("opacity"), 1.0) << card;
    }
    Peek();
    _table.Screenshot("threecard/dealer-peek");
    _table.UntilShown("seat1/handRank");
    ExpectEveryDealtCardInItsRow("hands shown");
    _table.Pass(1.5s);
    ExpectEveryDealtCardInItsRow("result");
    UntilSettled("seat1", "threecard/dealer-result");
}

TEST_F(BankerPlay, ThreeCardPokerPlayerRoomsPayTheBestHands) {
    Enter(SceneNames::ThreeCardPokerPlayer, GameType::ThreeCardPokerPlayer);
    SitAt("seat1");
    // Two rounds, the second dealt to a seat whose row held the first's cards.
    for (const std::string round : {"first", "second"}) {
        const bool isFirst = round == "first";
        UntilOwnCards(3);
        Peek();
        _table.UntilShown("seat1/handRank");
        ExpectEveryDealtCardInItsRow(round + " round's hands shown");
        _table.Pass(1.5s);
        ExpectEveryDealtCardInItsRow(round + " round's result");
        UntilSettled("seat1", isFirst ? "threecard/player-result" : "threecard/player-result-second");
    }
}

TEST_F(BankerPlay, TheBonusIsBoughtEachRoundAndTheTableIsToppedUp) {
    Enter(SceneNames::Ceme, GameType::Ceme);
    SitAt("seat1");
    _table.Tap("bonusButton");
    _table.UntilShown("bonusDialog");
    _table.Screenshot("ceme/bonus");
    _table.Tap("bonusDialog/bonusConfirm");
    _table.Until([this] { return _table.CountSent(ToServer::SEND_BONUS) > 0; });
    EXPECT_EQ(_table.LastSent(ToServer::SEND_BONUS).Read<DoubleInt32Packet>().value2, 1'000);
    _table.UntilShown("jackpotFeedBack");
    _table.UntilShown("seat1/winAmount");
    _table.Screenshot("ceme/player-result");
    UntilOwnCards(0);
    _table.Until([this] { return _table.CountSent(ToServer::SEND_BONUS) > 1; });

    _table.Until([this] { return _table.CanTap("topUpButton"); });
    _table.Tap("topUpButton");
    _table.Tap("topUpDialog/confirmButton");
    EXPECT_EQ(_table.LastSent(ToServer::TOP_UP).Read<SeatPacket>().money_value, 1'000);
}

TEST_F(BankerPlay, TheTablesSidePathsAreReachedByTaps) {
    struct Room {
        QString scene;
        GameType game;
        QString anchor;
    };
    for (const Room& room : std::vector<Room>{
             {SceneNames::CemeAdu, GameType::CemeAdu, "#ceme-content"},
             {SceneNames::ThreeCardPokerPlayer, GameType::ThreeCardPokerPlayer, "#threecardpoker-content"}}) {
        Enter(room.scene, room.game);
        _table.WebView.Opened.clear();
        _table.Tap("menuButton");
        _table.Pass(0.3s);
        _table.Tap("tutorialButton");
        ASSERT_EQ(_table.WebView.Opened.size(), 1U);
        EXPECT_TRUE(_table.WebView.Opened.front().Url.toString().endsWith("/en/tutorial_c_m" + room.anchor));
        _table.Tap("muteButton");
        EXPECT_EQ(_table.Find("muteButton/image").Get("name").toString(), "sound/off_over");
        _table.Tap("muteButton");
        _table.Tap("menuButton");
        _table.Pass(0.3s);
        _table.Tap("designButton");
        _table.Tap("designPicker/design0");
        EXPECT_EQ(_table.Find("tableFelt").Get("cloth").toString(), "red");
        _table.Tap("prizeButton");
        _table.UntilShown("prizePopup");
        _table.Tap("prizePopup/prizeClose");

        SitAt("seat1");
        _table.Tap("chatButton");
        _table.Type("chatField", "Halo");
        _table.Tap("chatSend");
        EXPECT_EQ(_table.LastSent(ToServer::SEND_CHAT).Read<EmoticonPacket>().string_value, "Halo");
        EXPECT_FALSE(_table.IsShown("chatField"));
        _table.Tap("emoticonButton");
        _table.Tap("emoticonBox/emoticon2");
        EXPECT_EQ(_table.LastSent(ToServer::SEND_EMOTICON).Read<EmoticonPacket>().string_value, "emoticon2");

        // Between rounds the player stands up, and leaves for the lobby.
        _table.Until([this] { return _table.CanTap("standUpButton"); });
        _table.Tap("standUpButton");
        EXPECT_EQ(_table.LastSent(ToServer::REMOVE_SEAT_NUMBER).AsBytes(), Hex("00000001"));
        _table.UntilShown("toLobbyButton");
        _table.Tap("toLobbyButton");
        _table.UntilScene(SceneNames::Lobby);
    }
}

} // namespace
} // namespace Nimbra::DominoDealer
