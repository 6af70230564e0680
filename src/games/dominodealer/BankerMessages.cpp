/*
 * Binds the server's messages for a family of banker games that share one table class; the
 * handlers branch on the room's threeCard, adu and ceme flags where the games differ. The server
 * opens the betting, closes it, has the hands revealed and then sends the results. Winners and
 * losers are queued until SHOW_DEALER_MONEY starts the settlement, except in Ceme Adu, which shows
 * each result at once. The handlers share dealerSeat for the banker's place, currentBet and isBet
 * for the own bet, and one pair of time values for the clock.
 */
#include "framework/gameclient/GameClientEntry.h"
#include "framework/net/Require.h"
#include "framework/packets/Constance.h"
#include "framework/ui/Extensions.h"
#include "games/dominodealer/BankerTable.h"
#include "games/dominotable/rules/Tiles.h"

// What each message of the game server does to a banker table, in the order of a round.

namespace Nimbra::DominoDealer {
namespace {

using Tarn::GameClient::GameClientEntry;
using FourInts = Tarn::GameShared::QuadInt32Packet;
using Tarn::GameShared::EndCheckInsufficientAFK;

/// The notice of a quick seat that queued the player for the banker's seat, as the server's other tables word it.
constexpr auto QueuedForBanker = "You are added into dealer's waiting list. Please check your queue at Lobby.";

} // namespace

void DominoGameClientDominoDealer::BindSeatMessages() {
    _client.On<Domino_ToClientPacket>(Op::COMFIRM_SEAT_ALL, [this](const Domino_ToClientPacket& seat) {
        SeatTaken(seat.value, seat.userName, seat.tableMoney);
    });
    _client.On<Domino_ToClientPacket>(Op::REMOVE_SEAT_ALL, [this](const Domino_ToClientPacket& seat) {
        // The bet and the total are taken off while the seat still belongs to the leaving player;
        // SeatLeft comes last.
        ClearBet_StandUp(seat.value);
        DominoSeat& view = SeatAt(seat.value);
        view.HideTotals();
        if (seat.value != 0 && seat.value == dealerSeat)
            view.ShowDealerMark(false);
        SeatLeft(seat.value);
    });
    _client.On<DoubleInt32Packet>(Op::UPDATE_MONEY, [this](const DoubleInt32Packet& money) {
        DominoSeat& seat = SeatAt(SeatFromDecimal(money.value1));
        seat.tableMoney = money.value2;
        seat.ShowMoney(MoneyText(seat.tableMoney));
        tableMoney = SeatAt(mySeatNumber).tableMoney;
    });
}

void DominoGameClientDominoDealer::BindRoundMessages() {
    for (const Op op : {Op::JOINED_GAMEID, Op::RETURN_GAMEID})
        _client.On<std::int32_t>(op, [this](std::int32_t id) { _gameIdText.SetText(QString::number(id)); });
    _client.On<DoublePacket>(Op::JOINED_GAMETIME, [this](const DoublePacket& left) { _betTimeLeft = left.value; });
    _client.On<DoubleInt32Packet>(Op::JOINED_DISTRIBUTE, [this](const DoubleInt32Packet& dealt) {
        // The count is limited while still a decimal, so that a huge value never reaches the
        // conversion to int. With two slots a seat, 5 becomes 2, 1.8 becomes 1 and -1 becomes 0.
        const Decimal count = std::clamp(dealt.value2.Truncate(), Decimal(0), Decimal(SlotsASeat()));
        SeatAt(SeatFromDecimal(dealt.value1)).PlaceHidden(count.ToInt32());
    });
    _client.On<std::int32_t>(Op::JOINED_DEALER, [this](std::int32_t seat) {
        // Checked before it is stored, because later handlers use dealerSeat to look up a seat
        // without checking it again.
        CheckSeat(seat);
        dealerSeat = seat;
        ShowDealerMark(seat);
    });
    _client.On<DoubleInt32Packet>(Op::JOINED_CHIP_PLAYER, [this](const DoubleInt32Packet& bet) {
        SetChipStack(SeatFromDecimal(bet.value1), bet.value2);
    });
    // Three Card Poker needs no such message: its reveal returns before any card is added to
    // PlayerCard.
    if (!_room.threeCard) {
        _client.On(Op::JOINED_RESET_CARDLIST, [this] {
            for (DominoSeat& seat : Seats())
                seat.PlayerCard.clear();
        });
    }

    _client.On(Op::COUNTDOWN_START_SUCCESS, [this] { _standUpButton.SetInteractable(false); });
    _client.On(Op::COUNTDOWN_START_FAILED, [this] {
        // Takes back what the start of the round set up: betting closes, the clock stops at zero
        // and the stand-up button that COUNTDOWN_START_SUCCESS locked is freed.
        isBet = false;
        _standUpButton.SetInteractable(true);
        _chipHolder.Hide();
        _betTimeLength = _betTimeLeft = 0;
    });
    _client.On(Op::RESET_HAND_ALL, [this] {
        // Results still in the lists would otherwise be settled again with those of the new round.
        _winnerList.clear();
        _loserList.clear();
        RemoveOthersCard();
        if (!_room.threeCard) {
            RemoveDealerSeatBG();
            for (DominoSeat& seat : Seats())
                seat.PlayerCard.clear();
            // No banker is named at a Ceme Adu round's start: the seat that the last round made the banker keeps
            // its mark through this one, as a banker's does at the other tables.
            if (_room.adu && dealerSeat >= 0 && SeatAt(dealerSeat).IsTaken())
                ShowDealerMark(dealerSeat);
        }
        _waitNextRound.Hide();
        HidePeekBlocks();
    });
    _client.On(Op::RESET_HAND, [this] {
        _waitNextRound.Hide();
        HidePeekBlocks();
        RemoveMyCard();
    });
    _client.On<std::int32_t>(Op::DISTRIBUTE_CARD_OTHER, [this](std::int32_t seat) {
        DominoSeat& view = SeatAt(seat);
        // A deal past the seat's last slot has nowhere to go.
        if (view.HiddenCount() < SlotsASeat())
            view.DealHidden(_dealerPos.WorldPosition());
        PlaySound(DealClip);
    });
    _client.On<std::int32_t>(Op::DISTRIBUTE_CARD, [this](std::int32_t card) { ShowOwnCard(card); });

    _client.On(Op::SHOW_CHIPBET, [this] {
        _chipHolder.Show();
        // Betting stays open until FIRST_BET_END or a failed countdown. The total normally starts
        // from zero, since END_CHECK clears currentBet.
        isBet = true;
        _betTotal.SetText(MoneyText(currentBet));
    });
    _client.On<std::int32_t>(Op::FIRST_BET_START, [this](std::int32_t seconds) {
        // The betting clock and the later card-holding clock use the same two values, so whichever
        // starts last overwrites the other.
        _betTimeLength = _betTimeLeft = seconds;
        _payouts.Add(AutoLastBet());
    });
    _client.On<std::int32_t>(Op::CARDHOLD_COUNTDOWN_START,
                             [this](std::int32_t seconds) { _betTimeLength = _betTimeLeft = seconds; });
    _client.On(Op::CARDHOLD_COUNTDOWN_END, [this] { _betTimeLeft = 0; });
    _client.On<DoubleInt32Packet>(Op::RETURN_BET_ALL, [this](const DoubleInt32Packet& bet) {
        const int seat = SeatFromDecimal(bet.value1);
        // A bet of zero or less leaves the stack as it is and makes no sound; taking chips away is
        // left to RETURN_CLEARBET.
        if (bet.value2 <= 0)
            return;
        SetChipStack(seat, bet.value2);
        PlaySound(ChipClip);
    });
    _client.On<std::int32_t>(Op::RETURN_CLEARBET, [this](std::int32_t seat) { ClearBet_StandUp(seat); });
    _client.On<std::int32_t>(Op::FIRST_BET_END, [this](std::int32_t standing) {
        // The banker places no bet. For the others, a bet under the minimum gives way to the
        // amount that the server holds for them: with a minimum of 100, a bet of 50 and a standing
        // amount of 100, both currentBet and lastBetAmount end as 100, while a bet of 300 stays
        // 300.
        if (!IsBanker()) {
            if (currentBet < _minBet)
                currentBet = standing;
            lastBetAmount = currentBet;
        }
        playerPlaying = true;
        GameClientEntry::reconnectable = true;
        _standUpButton.SetInteractable(false);
        _topUpButton.Hide();
        _topUpDialog.Hide();
        PlaySound(ChipClip);
        _chipHolder.Hide();
        _cardControls.Show();
        isBet = false;
    });
    _client.On(Op::RETURN_BET, [this] {
        // A confirmed bet already binds the player to the round, so the locks are set here as well
        // as at the end of the betting.
        playerPlaying = true;
        GameClientEntry::reconnectable = true;
        // Three Card Poker leaves the button as it is.
        if (!_room.threeCard)
            _standUpButton.SetInteractable(false);
        _topUpButton.Hide();
        _topUpDialog.Hide();
    });

    _client.On(Op::CHECK_BONUS, [this] {
        if (_room.adu || !_bonus.IsArmed())
            return;
        // A balance equal to the price is enough: 500 buys a bonus of 500, while 499 does not. In
        // that case the choice is disarmed, so that the next CHECK_BONUS does not ask and fail
        // again.
        if (tableMoney >= _bonus.Amount()) {
            _client.SendMessage(Request::SEND_BONUS, DoubleInt32Packet{mySeatNumber, _bonus.Amount()});
            return;
        }
        _bonus.Disarm();
        Feedback(Tr("^insufficient_money_bonus"), Colour::Yellow);
    });
    _client.On<DoubleInt32Packet>(Op::RETURN_BONUS_SUCCESS_ALL, [this](const DoubleInt32Packet& bought) {
        DominoSeat& seat = SeatAt(SeatFromDecimal(bought.value1));
        // The seat's record keeps the money too, so that a later update of another seat cannot give it back.
        seat.tableMoney = bought.value2;
        seat.ShowMoney(MoneyText(bought.value2));
    });
    _client.On<DoubleInt32Packet>(Op::RETURN_BONUS_SUCCESS, [this](const DoubleInt32Packet& bought) {
        // The first value here is the buyer's own new balance; in the message to the whole table
        // above, it is the seat.
        tableMoney = bought.value1;
        Feedback(Tr("^bonus_purchased", {Extensions::ToStringWithCommas(bought.value2, true)}), Colour::Green);
    });

    _client.On(Op::GET_CARDTOTAL, [this] {
        // The table tells everyone; the block covers the own hand, so that a viewer or a player who waits for the
        // next round, who holds none, is shown none.
        if (!OwnCards().empty())
            _cardBlockRight.Show();
    });
    _client.On(Op::SHOW_CARD, [this] { _cardControls.Hide(); });
    _client.On<FourInts>(Op::SHOW_CARD_ALL, [this](const FourInts& shown) {
        DominoSeat& seat = SeatAt(shown.value1);
        // The own hand is shown at the bottom rather than at the seat, so it is uncovered there once it is revealed; a
        // viewer's is seat 0's.
        if (shown.value1 == (isSitting ? mySeatNumber : 0) && !OwnCards().empty())
            HidePeekBlocks();
        if (_room.threeCard) {
            // The seat and its three cards, and no total.
            Require(IsFace(shown.value2) && IsFace(shown.value3) && IsFace(shown.value4), "No such card");
            PlaySound(RevealClip);
            seat.ShowTileAt(0, shown.value2);
            seat.ShowTileAt(1, shown.value3);
            seat.ShowTileAt(2, shown.value4);
            // Set for a seated player who holds cards, and not for a viewer, even though the test
            // above treats seat 0 as the viewer's.
            if (isSitting && shown.value1 == mySeatNumber && !OwnCards().empty())
                _ownHandAtSeat = true;
            return;
        }
        // In the two-tile games the total comes second and the tiles follow it. Both tiles are
        // checked before either is drawn, so that a bad message does not leave half a hand on
        // show.
        Require(TileOf(shown.value3) && TileOf(shown.value4), "No such tile");
        PlaySound(RevealClip);
        seat.ShowTileAt(0, shown.value3);
        seat.ShowTileAt(1, shown.value4);
        // Two tiles make a single pair, so there is no second total to give.
        seat.ShowTotals(shown.value2, std::nullopt);
        seat.PlayerCard.push_back(shown.value3);
        seat.PlayerCard.push_back(shown.value4);
    });
}

void DominoGameClientDominoDealer::BindResultMessages() {
    // One body serves both messages; isWin is captured by value, so each handler keeps its own
    // side after the loop has ended.
    for (const bool isWin : {true, false}) {
        _client.On<TripleInt32Packet>(isWin ? Op::SHOW_WINNER_ALL : Op::SHOW_LOSER_ALL,
                                      [this, isWin](const TripleInt32Packet& result) {
                                          // The seat is checked on arrival, because a queued
                                          // record is used later, away from the message that
                                          // brought it.
                                          CheckSeat(result.value1);
                                          const WinnerPlayer record{result.value1, result.value2, result.value3};
                                          // Ceme Adu shows the result straight away; in the other
                                          // rooms it waits in its list for the banker's
                                          // settlement.
                                          if (_room.adu && !_room.threeCard) {
                                              if (isWin)
                                                  PlaySound(PayoutClip);
                                              ShowResult(record, isWin);
                                          } else {
                                              (isWin ? _winnerList : _loserList).push_back(record);
                                          }
                                      });
    }
    _client.On<std::int32_t>(Op::SHOW_WINBONUS, [this](std::int32_t prize) {
        if (_room.threeCard) {
            ShowBonusHand(prize);
            PlaySound(BonusClip);
            return;
        }
        ShowPrize(prize);
        PlaySound(BonusClip);
    });
    _client.On<TripleInt32Packet>(Op::SHOW_DEALER_MONEY, [this](const TripleInt32Packet& banker) {
        CheckSeat(banker.value1);
        // The settlement is given no results here, so the winner and loser messages are expected
        // to have filled the lists before this one arrives.
        _payouts.Add(CollectAndPay());
        ShowBankerResult(banker.value1, banker.value2, banker.value3);
    });
    _client.On(Op::END_CHECK, [this] {
        playerPlaying = false;
        GameClientEntry::reconnectable = false;
        _standUpButton.SetInteractable(true);
        _topUpButton.SetShown(isSitting);
        // Cleared so that the next round's total does not begin with this round's bet;
        // lastBetAmount is left alone and still remembers it.
        currentBet = 0;
        _cardControls.Hide();
        if (!_room.threeCard)
            _bonus.ShowButton(isSitting && !_room.adu);
        HidePeekBlocks();
        RemoveOthersCard();
        if (!_room.threeCard)
            RemoveDealerSeatBG();
        RemoveMyCard();
        HideFeedback();
        // Drawn after the clean-up, which may have taken the mark away. A negative dealerSeat
        // means that no banker is known yet.
        if (dealerSeat >= 0)
            ShowDealerMark(dealerSeat);
    });
    for (const Op op : {Op::END_CHECK_AFK_ALL, Op::END_CHECK_INSUFFICIENT_ALL, Op::JOINED_RESERVED}) {
        _client.On<EndCheckInsufficientAFK>(
            op, [this](const EndCheckInsufficientAFK& held) { SeatHeld(held.value1, held.value2); });
    }
    _client.On<DoubleInt32Packet>(Op::END_CHECK_INSUFFICIENT, [this](const DoubleInt32Packet& offer) {
        // Stored before the offer is made, since OfferBuyBack is passed the seconds and not the
        // amount.
        _required = offer.value1;
        OfferBuyBack(offer.value2.Truncate().ToInt32());
    });

    _client.On<std::int32_t>(Op::DEALER_POS, [this](std::int32_t seat) {
        CheckSeat(seat);
        dealerSeat = seat;
        // The banker cannot buy the bonus, so a choice made before taking the role is dropped and
        // the button is hidden from that player.
        if (seat == mySeatNumber)
            _bonus.Disarm();
        if (!_room.threeCard)
            _bonus.ShowButton(seat != mySeatNumber && isSitting && !_room.adu);
        // The old banker's background is removed before the new mark is drawn, so that two seats
        // are not marked together.
        RemoveDealerSeatBG();
        ShowDealerMark(seat);
    });
    _client.On<std::int32_t>(Op::GET_WINNER, [this](std::int32_t seat) {
        CheckSeat(seat);
        // The winner is only recorded as the banker here. The mark follows when a later handler
        // draws it from dealerSeat, as END_CHECK does, so it does not move in the middle of the
        // results.
        dealerSeat = seat;
    });
    _client.On(Op::SEND_NODEALER, [this] {
        _noDealerText.SetText(Tr(_room.ceme ? "^no_dealer" : "^no_fund_dealer"));
        _noDealer.Show();
    });
    _client.On(Op::SEND_NODEALER_END, [this] {
        _noDealerText.SetText(" ");
        _noDealer.Hide();
        _dealerOffer.Hide();
        _dealerDialog.Stop();
    });
    _client.On(Op::SEND_NEWDEALER_START, [this] {
        // Shown first: hiding the offer stops its countdown.
        _dealerOffer.Show();
        _dealerDialog = DealerDialogCountdown();
    });
    _client.On<Decimal>(Op::FREE_JACKPOT_AMOUNT, [this](const Decimal& amount) {
        // Outside dollar rooms the fraction is cut off, not rounded: 1999.9 is written as 1999
        // with its separators.
        _freeJackpot.SetText(IsUsd() ? Extensions::ToStringWithCommas(amount, true)
                                     : Extensions::ToStringWithCommas(amount.Truncate()));
    });
}

void DominoGameClientDominoDealer::BindSessionMessages() {
    // These opcodes belong to Three Card Poker's own enumeration, so they are bound just in a room
    // that plays it.
    if (_room.threeCard) {
        using ThreeCard = ThreeCardPoker::ServerToClientOpCode;
        _client.On<ThreeCardPoker::CardDetailPacket>(
            ThreeCard::HAND_CARD_HINT, [this](const ThreeCardPoker::CardDetailPacket& hint) {
                SeatAt(hint.Seat).ShowHandHint(TrIfKey(hint.handRank) + u' ' + hint.handDetail);
            });
        _client.On(ThreeCard::SHOW_TOP_WINNER, [this] { _payouts.Add(PayTopWinner()); });
    }
    _client.On(Op::RECONNECTED_RESET_HAND, [this] {
        RemoveOthersCard();
        if (!_room.threeCard) {
            for (DominoSeat& seat : Seats())
                seat.PlayerCard.clear();
        }
        _waitNextRound.Hide();
        RemoveMyCard();
        // RESET_HAND_ALL makes no such call; after a reconnection the stacks may be out of date,
        // so they are cleared along with the cards.
        RemoveAllChip();
        HidePeekBlocks();
    });
    _client.On<QString>(Op::RETURN_PLAYNOW, [this](const QString& answer) {
        _buyInDialog.Hide();
        CloseQuickSeatList();
        // The answer is either this marker or a ticket for a seat. The marker has to be caught
        // before TakeQuickSeat, which would take it for a ticket; the dialogs above are closed in
        // both cases.
        if (answer == AddedIntoQueueList) {
            Constance::isViewer = false;
            _waitingListText.SetText(QueuedForBanker);
            _waitingList.Show();
            return;
        }
        TakeQuickSeat(answer);
    });
}

} // namespace Nimbra::DominoDealer
