// Whole rounds of Domino QiuQiu against the stand-in, by taps.

#include "framework/SceneNames.h"
#include "framework/packets/GameServerPackets.h"
#include "framework/packets/ValuePackets.h"
#include "framework/ui/Extensions.h"
#include "games/domino/Scenes.h"
#include "games/domino/protocol/OpCodes.h"
#include "site/TableDriver.h"
#include "standin/domino/QiuQiuTable.h"
#include "support/Bytes.h"
#include "support/ItemSearch.h"
#include "support/LayoutCheck.h"

#include <QQuickItem>

namespace Nimbra::DominoPlayer {
namespace {

using Extensions::ToStringWithCommas;
using Testing::Hex;
using ToServer = ClientToServerOpCode;

class QiuQiuPlay : public testing::Test {
protected:
    StandIn::QiuQiuTable& Server() { return _table.ServerTable<StandIn::QiuQiuTable>(); }

    void Enter(const Testing::Arrival& arrival) {
        _table.Enter(SceneNames::DominoPlayer, arrival);
        _table.UntilHidden("loadingScreen");
    }

    bool IsMyTurn() const { return _table.IsShown("raiseBar"); }
    /// How many of the player's own tiles lie on the table.
    int OwnTiles() const { return static_cast<int>(_table.Find("playerCardHolder").Children().size()); }

    /// Checks or calls at each turn until `isDone`.
    void StayUntil(const std::function<bool()>& isDone) {
        while (true) {
            _table.Until([&] { return isDone() || IsMyTurn(); });
            if (isDone())
                return;
            _table.Tap(_table.IsShown("raiseBar/checkButton") ? "raiseBar/checkButton" : "raiseBar/callButton");
        }
    }

    /// Sits down, lets a turn run out with too little left for the minimum, and waits for the question after the
    /// round, which comes alone.
    void UntilShortAndAskedWhetherStillThere() {
        Enter({.Game = GameType::DominoPlayer});
        _table.Tap("seat0/seatButton");
        _table.UntilShown("buyInDialog");
        _table.Tap("buyInDialog/confirmButton");
        _table.UntilShown("seat0/profile");
        // Short of the minimum by the round's end, whatever it brings.
        _table.Until([this] { return IsMyTurn(); });
        Server().Seats[0].Money = 5'000;
        _table.UntilShown("afkDialog", 300s);
        EXPECT_FALSE(_table.IsShown("buyBackDialog"));
        // The question is the player's one prompt: the own seat's held count is not drawn beside it.
        EXPECT_FALSE(Testing::CanBeSeen(*_table.Find("seat0/betResult").Item()));
    }

    Testing::TableDriver _table{AddScenes, StandIn::AddDominoGames};
};

TEST_F(QiuQiuPlay, AViewerSitsDownAndPlaysRoundsThroughALostConnection) {
    const Decimal wallet = _table.Player.Wallets["global"];
    Enter({.Game = GameType::DominoPlayer});
    _table.Screenshot("domino/viewer");
    _table.Tap("seat0/seatButton");
    _table.UntilShown("buyInDialog");
    _table.Screenshot("domino/buy-in");
    _table.Tap("buyInDialog/confirmButton");
    const SeatPacket request = _table.LastSent(ToServer::SEND_SEAT_NUMBER).Read<SeatPacket>();
    EXPECT_EQ(request.seat_value, 0);
    EXPECT_EQ(request.money_value, 20'000);
    EXPECT_EQ(request.playerName, "Tester");
    _table.UntilShown("seat0/profile");
    EXPECT_EQ(_table.Text("seat0/nameText"), "Tester");

    _table.Until([this] { return OwnTiles() >= 3; });
    _table.Screenshot("domino/dealt");
    _table.Until([this] { return IsMyTurn(); });
    _table.Screenshot("domino/turn");
    // A raise goes out as the seat and the exact amount, both as decimals.
    _table.ForgetSent();
    _table.Tap("raiseBar/raiseToggle");
    _table.Screenshot("domino/raise");
    _table.Tap("raiseBar/minButton");
    EXPECT_EQ(_table.LastSent(ToServer::SEND_RAISE).AsBytes(),
              Hex("00000000 00000000 00000000 00000000  000003E8 00000000 00000000 00000000"));
    _table.Tap("raiseBar/minButton");
    EXPECT_EQ(_table.CountSent(ToServer::SEND_RAISE), 1);

    _table.Until([this] { return OwnTiles() == 4; });
    _table.Cut();
    _table.UntilReconnected();
    _table.Screenshot("domino/reconnected");
    StayUntil([this] { return _table.IsShown("winnerSign"); });
    EXPECT_FALSE(_table.IsShown("waitNextRound"));
    _table.Step();
    EXPECT_TRUE(_table.IsShown("cardTotal01"));
    EXPECT_EQ(_table.Text("cardTotal01"), _table.Text("seat0/point01"));
    EXPECT_EQ(_table.Text("cardTotal02"), _table.Text("seat0/point02"));
    // The show-down's picture, once the pot has reached its winner: the hands, the ribbon and the won amount, and no
    // pile on its way over the felt.
    const auto potsAreDrawn = [this] {
        for (int pot = 0; pot < 6; ++pot) {
            if (_table.IsShown(QString("pot%1/amountText").arg(pot)))
                return false;
        }
        return std::ranges::none_of(Testing::Descendants(*_table.Find("cardPool").Parent().Item()),
                                    [](const QQuickItem* chip) {
                                        return chip->property("face").isValid() && chip->property("colour").isValid() &&
                                               Testing::CanBeSeen(*chip);
                                    });
    };
    _table.Until(potsAreDrawn);
    EXPECT_TRUE(_table.IsShown("winnerSign"));
    EXPECT_TRUE(_table.IsShown("winAmount"));
    EXPECT_EQ(OwnTiles(), 4);
    _table.Screenshot("domino/showdown");
    _table.Until([this] { return OwnTiles() == 0; });
    const Decimal chips = *Server().ChipsOf(*Server().Guests().front());
    EXPECT_EQ(_table.Text("seat0/moneyText"), ToStringWithCommas(chips));

    _table.Until([this] { return Server().RoundsPlayed() >= 1 && !IsMyTurn() && _table.CanTap("standUpButton"); });
    _table.Tap("standUpButton");
    _table.UntilShown("toLobbyButton");
    _table.Pass(0.5s);
    EXPECT_EQ(_table.Text("accountMoney"), ToStringWithCommas(wallet - 20'000 + chips));
    _table.Tap("toLobbyButton");
    EXPECT_EQ(_table.SceneName(), SceneNames::Lobby);
}

TEST_F(QiuQiuPlay, EverySidePathOfTheTableIsReachedByTaps) {
    // A viewer asks for a quick seat, and the table that the server finds opens in the same scene.
    Enter({.Game = GameType::DominoPlayer});
    // The tutorial and the designs are in the sliding menu, which a tap beside it puts away.
    EXPECT_FALSE(_table.IsShown("menu"));
    _table.Tap("menuButton");
    _table.Pass(0.3s);
    EXPECT_EQ(_table.Find("menu").Get("state").toString(), "OnMenu");
    _table.Screenshot("domino/menu");
    _table.TapAt("menuShield", 0.8, 0.8);
    _table.Pass(0.3s);
    EXPECT_EQ(_table.Find("menu").Get("state").toString(), "OffMenu");
    EXPECT_FALSE(_table.IsShown("menu"));
    _table.Tap("menuButton");
    _table.Pass(0.3s);
    _table.Tap("tutorialButton");
    _table.Pass(0.3s);
    EXPECT_FALSE(_table.IsShown("menu"));
    ASSERT_EQ(_table.WebView.Opened.size(), 1U);
    EXPECT_TRUE(_table.WebView.Opened.front().Url.toString().endsWith("/en/tutorial_c_m#domino-content"));
    _table.Tap("Button_PlayNowDropdown");
    _table.Tap("playNowRow[0]");
    _table.UntilShown("buyInDialog/optionToggle");
    _table.Screenshot("domino/quick-seat");
    _table.Tap("buyInDialog/confirmButton");
    EXPECT_EQ(_table.LastSent(ToServer::SEND_PLAYNOW).Read<ClientViewerRequestQuickSeatPacket>().SitInAmount, 20'000);
    _table.UntilWelcomed();
    _table.UntilHidden("loadingScreen");

    // Chat goes to the table and comes back over the seat.
    _table.UntilShown("standUpButton");
    _table.Tap("chatButton");
    _table.Type("chatField", "Salam");
    _table.Tap("chatSend");
    EXPECT_EQ(_table.LastSent(ToServer::SEND_CHAT).Read<EmoticonPacket>().string_value, "Salam");
    _table.UntilShown("chatBox");
    EXPECT_TRUE(_table.Sees("Salam"));
    // The field closes once the message is sent, as at every table, rather than lie over the bubble that shows it.
    EXPECT_FALSE(_table.IsShown("chatField"));
    QStringList overBubble;
    for (const QString& line : QString::fromStdString(LayoutFaults(_table, false)).split(u'\n')) {
        if (line.contains(u"chatBox"))
            overBubble.append(line);
    }
    EXPECT_EQ(overBubble.join(u'\n').toStdString(), "");
    _table.Resize({1280, 720});

    // An emoticon goes out by its name; the table's design and the prize list are the player's to look at.
    _table.Tap("emoticonButton");
    _table.Tap("emoticonBox/emoticon3");
    EXPECT_EQ(_table.LastSent(ToServer::SEND_EMOTICON).Read<EmoticonPacket>().string_value, "emoticon3");
    _table.Tap("menuButton");
    _table.Pass(0.3s);
    _table.Tap("designButton");
    _table.Tap("designPicker/timerDesign2");
    EXPECT_EQ(_table.Find("seat5/timer").Get("thickness").toDouble(), 11);
    _table.Pass(0.3s);
    _table.Screenshot("domino/designs");
    _table.Tap("designPicker/design1");
    EXPECT_EQ(_table.Find("tableFelt").Get("cloth").toString(), "teal");
    _table.Pass(0.3s);
    EXPECT_FALSE(_table.IsShown("menu"));

    // The sound button's picture follows the pointer and the mute flag.
    const auto volume = [this] { return _table.Find("muteButton/image").Get("name").toString(); };
    EXPECT_EQ(volume(), "sound/on_normal");
    _table.Hover("muteButton");
    EXPECT_EQ(volume(), "sound/on_over");
    _table.Tap("muteButton");
    EXPECT_EQ(volume(), "sound/off_over");
    _table.Hover("tableLogo");
    EXPECT_EQ(volume(), "sound/off_normal");
    _table.Tap("muteButton");
    EXPECT_EQ(volume(), "sound/on_over");

    // The player's name stands in no pill, as at every other table: a tap on their details shows it beneath the
    // money, and a second tap hides it again.
    EXPECT_FALSE(_table.IsShown("ownAccount"));
    const QString name = _table.Text("accountName");
    EXPECT_FALSE(name.isEmpty());
    for (QQuickItem* item : Testing::Descendants(*_table.Find("topBar").Item())) {
        if (Testing::CanBeSeen(*item)) {
            EXPECT_NE(item->property("text").toString(), name) << "the name in the top bar";
        }
    }
    _table.Tap("ownDetails");
    ASSERT_TRUE(_table.IsShown("ownAccount/accountName"));
    _table.Screenshot("domino/own-details");
    const QRectF panel = Testing::CanvasRect(*_table.Find("ownAccount").Item());
    const QRectF money = Testing::CanvasRect(*_table.Find("accountMoney").Item()->parentItem());
    EXPECT_NEAR(panel.center().x(), money.center().x(), 0.01) << "beneath the money";
    EXPECT_NEAR(panel.top(), Testing::CanvasRect(*_table.Find("topBar").Item()).bottom(), 0.01);
    _table.Tap("ownDetails");
    EXPECT_FALSE(_table.IsShown("ownAccount"));

    // The prize button's fold mark is the language's picture, pressed while its list is open.
    const auto prize = [this] { return _table.Find("prizeButton/image").Get("name").toString(); };
    EXPECT_EQ(prize(), "prize/en_normal");
    _table.Tap("prizeButton");
    EXPECT_TRUE(_table.IsShown("prizePopup"));
    EXPECT_EQ(prize(), "prize/en_pressed");
    _table.Screenshot("domino/prizes");
    _table.Tap("prizePopup/prizeClose");
    EXPECT_EQ(prize(), "prize/en_normal");
    for (const Language language : Languages) {
        Localization::Instance().SetLanguage(language);
        const QString code = LanguageCode(language).toLower();
        _table.Tap("prizeButton");
        EXPECT_EQ(prize(), "prize/" + code + "_pressed");
        if (language == Language::TH)
            _table.Screenshot("domino/prizes-th");
        _table.Tap("prizePopup/prizeClose");
        EXPECT_EQ(prize(), "prize/" + code + "_normal");
    }
    Localization::Instance().SetLanguage(Language::EN);

    // The bonus is armed once and bought at the blind.
    _table.Tap("bonusButton");
    _table.UntilShown("bonusDialog");
    _table.Screenshot("domino/bonus");
    _table.Tap("bonusDialog/bonusConfirm");
    _table.Until([this] { return _table.CountSent(ToServer::SEND_JACKPOT) > 0; });
    EXPECT_EQ(_table.LastSent(ToServer::SEND_JACKPOT).Read<DoubleInt32Packet>().value2, 1'000);
    _table.UntilShown("jackpotFeedBack");

    // A turn that runs out draws the away question after the round.
    _table.UntilShown("afkDialog", 300s);
    _table.Screenshot("domino/away");
    EXPECT_EQ(Testing::LayoutFaults(_table, false), "") << "at the away question";
    _table.Tap("afkDialog/afkBackButton");
    EXPECT_EQ(_table.LastSent(ToServer::SEND_AFKBACK).AsBytes().size(), 4);

    // Short of the minimum, the player buys back; between rounds, the player tops up. The buy-back follows the
    // answer.
    _table.Pass(0.5s);
    _table.Until([this] { return _table.IsShown("buyBackDialog") || (_table.CanTap("topUpButton") && !IsMyTurn()); });
    if (_table.IsShown("buyBackDialog")) {
        _table.Screenshot("domino/buy-back");
        _table.Tap("buyBackDialog/confirmButton");
        EXPECT_EQ(_table.CountSent(ToServer::SEND_BUYBACK), 1);
        _table.Until([this] { return _table.CanTap("topUpButton") && !IsMyTurn(); });
    }
    _table.Tap("topUpButton");
    _table.UntilShown("topUpDialog");
    _table.Tap("topUpDialog/confirmButton");
    EXPECT_EQ(_table.LastSent(ToServer::TOP_UP).Read<SeatPacket>().money_value, 1'000);
}

/// A player who let a turn pass and is short of the minimum is asked first whether still there, and only then offered
/// the buy-back, whose time starts when it shows; a confirmed buy-back shows on the table and in the wallet.
TEST_F(QiuQiuPlay, TheBuyBackComesAfterTheAwayAnswerWithItsWholeTime) {
    UntilShortAndAskedWhetherStillThere();
    _table.Pass(6s);
    EXPECT_FALSE(_table.IsShown("buyBackDialog"));
    _table.Tap("afkDialog/afkBackButton");
    _table.UntilShown("buyBackDialog", 2s);
    EXPECT_FALSE(_table.IsShown("afkDialog"));
    EXPECT_EQ(_table.Text("buyBackDialog/holdSeatText"), Tr("^hold_seat", {"10"}));
    _table.Pass(2s);
    const Decimal before = Server().Seats[0].Money;
    _table.Tap("buyBackDialog/confirmButton");
    _table.Until([&] { return Server().Seats[0].Money > before; }, 2s);
    _table.Pass(0.2s);
    EXPECT_GE(Server().Seats[0].Money, 20'000);
    EXPECT_EQ(_table.Text("seat0/moneyText"), ToStringWithCommas(Server().Seats[0].Money));
    EXPECT_EQ(_table.Text("accountMoney"), ToStringWithCommas(Server().Guests().front()->Wallet));
}

TEST_F(QiuQiuPlay, ABuyBackLeftUnansweredGivesUpTheSeatWhenItsTimeIsUp) {
    UntilShortAndAskedWhetherStillThere();
    _table.Tap("afkDialog/afkBackButton");
    _table.UntilShown("buyBackDialog", 2s);
    _table.Pass(9.5s);
    EXPECT_TRUE(_table.IsShown("buyBackDialog"));
    _table.UntilHidden("buyBackDialog", 2s);
    _table.UntilShown("seat0/seatButton", 2s);
    EXPECT_FALSE(Server().Seats[0].IsTaken());
    EXPECT_EQ(_table.Text("accountMoney"), ToStringWithCommas(Server().Guests().front()->Wallet));
}

TEST_F(QiuQiuPlay, AFoldedPlayerIsOfferedNoChoicesAndMayStandUpForTheRestOfTheRound) {
    Enter({.Game = GameType::DominoPlayer});
    _table.Tap("seat0/seatButton");
    _table.UntilShown("buyInDialog");
    // Enough for two blinds above the room's minimum, so that no buy-back comes between the rounds.
    for (int more = 0; more < 10; ++more)
        _table.Tap("buyInDialog/buttonIncrease");
    _table.Tap("buyInDialog/confirmButton");
    _table.UntilShown("seat0/profile");
    const auto choicesShown = [this] {
        return static_cast<int>(
            _table.FindAllVisible("preTurn/Fold").size() + _table.FindAllVisible("preTurn/Check_Fold").size() +
            _table.FindAllVisible("preTurn/Check").size() + _table.FindAllVisible("preTurn/Call").size());
    };
    // Seated before the deal: nothing to choose ahead of a turn in a round the player is not in.
    EXPECT_EQ(choicesShown(), 0);

    // Dealt in, the four choices stand at the bottom right until the turn, and the seat cannot be given up.
    _table.Until([this] { return OwnTiles() >= 1; });
    _table.Step();
    EXPECT_EQ(choicesShown(), 4);
    EXPECT_FALSE(_table.CanTap("standUpButton"));
    _table.Until([this] { return IsMyTurn(); });
    _table.Tap("raiseBar/foldButton");

    // Out of the round, the player waits for the next one: no choices, and the seat may be given up at once.
    _table.UntilShown("waitNextRound");
    _table.Step();
    EXPECT_EQ(choicesShown(), 0);
    EXPECT_FALSE(IsMyTurn());
    EXPECT_TRUE(_table.CanTap("standUpButton"));
    _table.UntilShown("winnerSign");
    EXPECT_EQ(choicesShown(), 0);
    _table.Screenshot("domino/folded-result");
    EXPECT_TRUE(_table.CanTap("standUpButton"));

    // Dealt in again at the next round, the choices come back.
    _table.Until([this] { return OwnTiles() == 0; });
    _table.Until([this] { return OwnTiles() >= 1; });
    _table.Step();
    EXPECT_EQ(choicesShown(), 4);

    // Folded once more, the player stands up while the others play on: the seat is given up at once.
    _table.Until([this] { return IsMyTurn(); });
    _table.Tap("raiseBar/foldButton");
    _table.UntilShown("waitNextRound");
    _table.Tap("standUpButton");
    _table.UntilShown("toLobbyButton", 2s);
    EXPECT_FALSE(_table.IsShown("winnerSign"));
    EXPECT_TRUE(_table.CanTap("seat0/seatButton"));
    EXPECT_EQ(choicesShown(), 0);
}

TEST_F(QiuQiuPlay, AFoldedPlayersOwnRowIsDealtNothingMoreAndShowsHimOut) {
    Enter({.Game = GameType::DominoPlayer});
    _table.Tap("seat0/seatButton");
    _table.UntilShown("buyInDialog");
    _table.Tap("buyInDialog/confirmButton");
    _table.UntilShown("seat0/profile");
    const auto ownRow = [this] {
        std::vector<const QQuickItem*> seen;
        for (const QQuickItem* tile : _table.Find("playerCardHolder").Item()->childItems()) {
            if (Testing::CanBeSeen(*tile))
                seen.push_back(tile);
        }
        return seen;
    };
    const auto mostDealtElsewhere = [this] {
        int most = 0;
        for (int seat = 1; seat < 6; ++seat)
            most =
                std::max(most, static_cast<int>(_table.Find(QString("seat%1/cardHolder").arg(seat)).Children().size()));
        return most;
    };
    // How strongly a tile is drawn: its own opacity and its holders'.
    const auto drawnOpacity = [](const QQuickItem* item) {
        qreal opacity = 1;
        for (; item != nullptr; item = item->parentItem())
            opacity *= item->opacity();
        return opacity;
    };
    _table.Until([&] { return OwnTiles() == 3 && IsMyTurn(); });
    const auto bright = ownRow();
    ASSERT_EQ(bright.size(), 3U);
    const qreal brightOpacity = drawnOpacity(bright.front());
    _table.Tap("raiseBar/foldButton");
    _table.UntilShown("waitNextRound");

    // The others are dealt their fourth tile; the folded player is not, and his three stand dimmed, as out.
    _table.Until([&] { return mostDealtElsewhere() == 4 || _table.IsShown("winnerSign"); });
    _table.Step();
    const auto folded = ownRow();
    EXPECT_EQ(folded.size(), 3U);
    for (const QQuickItem* tile : folded)
        EXPECT_LT(drawnOpacity(tile), brightOpacity * 0.7);
    EXPECT_FALSE(_table.IsShown("inRound"));
    _table.Screenshot("domino/folded-own-row");
}

TEST_F(QiuQiuPlay, ASpecialHandIsNamedAndItsBonusPays) {
    Enter({.Game = GameType::DominoPlayer});
    _table.Tap("seat0/seatButton");
    _table.UntilShown("buyInDialog");
    _table.Tap("buyInDialog/confirmButton");
    _table.UntilShown("seat0/profile");
    _table.Tap("bonusButton");
    _table.UntilShown("bonusDialog");
    _table.Tap("bonusDialog/bonusConfirm");
    // Four doubles: 0-0, 1-1, 2-2 and 3-3.
    Server().NextHand = {0, 7, 13, 18};
    StayUntil([this] { return !_table.Text("seat0/jackpotTypeText").isEmpty(); });
    EXPECT_EQ(_table.Text("seat0/jackpotTypeText"), "Four Balak");
    _table.UntilShown("prizeEffect1", 5s);
    _table.Step();
    // The server's arrangement: the higher pair first.
    EXPECT_EQ(_table.Text("cardTotal01"), "8");
    EXPECT_EQ(_table.Text("cardTotal02"), "4");
    _table.Screenshot("domino/special-hand");
    EXPECT_EQ(Testing::LayoutFaults(_table, false), "") << "at the special hand";
    _table.UntilShown("seat0/winAmount");
    _table.Until([this] { return OwnTiles() == 0; });
    _table.Pass(0.2s);
    EXPECT_EQ(_table.Text("seat0/moneyText"), ToStringWithCommas(Server().Seats[0].Money));
}

} // namespace
} // namespace Nimbra::DominoPlayer
