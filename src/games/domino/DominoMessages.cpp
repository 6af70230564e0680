/*
 * Binds a handler to each server opcode of the QiuQiu table, and the handlers write straight into
 * the seats, pots, labels and buttons when their packets arrive. They share state through the
 * table's members: isRaise and turnAction settle how an unanswered turn ends, tableMoney is the
 * player's own balance, and each pot keeps its amount. A round runs from the reset and the deal
 * through the blinds and the betting turns, whose chips are combined into pots, to the reveal, the
 * payouts and END_CHECK. A client that joins or reconnects midway is brought up to date by the
 * JOINED messages or by a reset of its own.
 */
#include "framework/gameclient/GameClientEntry.h"
#include "framework/net/Require.h"
#include "games/domino/DominoGameClient.h"
#include "games/dominotable/rules/Tiles.h"

// What each message of the game server does to the table, in the order of a round.

namespace Nimbra::DominoPlayer {
namespace {

using Tarn::GameClient::GameClientEntry;

// Drops the fraction of a decimal packet field, so 3.9 gives 3. It also serves for tile counts,
// pot indexes and pot counts, and it checks no range itself.
int SeatOf(const Decimal& value) {
    return value.Truncate().ToInt32();
}

} // namespace

void DominoGameClient::BindSeatMessages() {
    _client.On<Domino_ToClientPacket>(Op::COMFIRM_SEAT_ALL, [this](const Domino_ToClientPacket& seat) {
        SeatTaken(seat.value, seat.userName, seat.tableMoney);
        // A seat can be announced when its player is already out of the hand, so it gets the same
        // mark and folded look as COMFIRM_FOLD_ALL gives.
        if (seat.isFold) {
            SeatAt(seat.value).ShowMark(DominoSeat::Mark::Fold);
            SeatAt(seat.value).ShowFolded();
        }
        // Runs after the seat has changed, so that the check sees the table with the new player in
        // it; REMOVE_SEAT_ALL keeps the same order.
        CheckMinimumPlayer();
    });
    _client.On<Domino_ToClientPacket>(Op::REMOVE_SEAT_ALL, [this](const Domino_ToClientPacket& seat) {
        DominoSeat& view = SeatAt(seat.value);
        view.Chips.Clear();
        SeatLeft(seat.value);
        CheckMinimumPlayer();
    });
}

void DominoGameClient::BindRoundMessages() {
    // A player who joins a running table is sent a snapshot.
    _client.On<std::int32_t>(Op::JOINED_GAMEID, [this](std::int32_t id) { _gameIdText.SetText(QString::number(id)); });
    _client.On<BetPacket>(Op::JOINED_COUNTDOWN, [this](const BetPacket& countdown) {
        // The full length and the time left are kept apart for a late joiner: a countdown of 10
        // seconds with 4 left stores 10 and 4, where COUNTDOWN_START stores the same number in
        // both.
        _countdownLength = countdown.betTime_value;
        _countdownLeft = countdown.remainTime_value;
        _startCountdown.Show();
    });
    _client.On<DoubleInt32Packet>(Op::JOINED_DISTRIBUTE, [this](const DoubleInt32Packet& dealt) {
        SeatAt(SeatOf(dealt.value1)).PlaceHidden(SeatOf(dealt.value2));
    });
    _client.On<BetPacket>(Op::JOINED_BET, [this](const BetPacket& turn) {
        SeatAt(turn.seat_value).StartTimer(turn.betTime_value, turn.remainTime_value);
    });
    _client.On<DoubleInt32Packet>(
        Op::JOINED_CHIP_PLAYER, [this](const DoubleInt32Packet& bet) { SetChipStack(SeatOf(bet.value1), bet.value2); });
    _client.On<TripleInt32Packet>(Op::JOINED_CHIP_POOL, [this](const TripleInt32Packet& pot) {
        PotView& view = PotAt(pot.value1);
        const int count = SeatOf(pot.value3);
        // The count is a number of pots, so the index of the last one is what gets checked: a
        // count of 1 tests index 0, and a count of 0 tests -1, which is no index.
        RequireIndex(count - 1, _pots.Count(), "pot count");
        if (pot.value2 > 0) {
            // JoinSpawn is given the count alone, so the amount has to be in its pot before the
            // call. A pot with nothing in it is skipped.
            view.totalChipAmount = pot.value2;
            JoinSpawn(count);
        }
    });

    // The game-start countdown.
    _client.On<Int32Packet>(Op::COUNTDOWN_START, [this](const Int32Packet& seconds) {
        _waitNextRound.Hide();
        _countdownLength = _countdownLeft = seconds.value;
        _startCountdown.Show();
    });
    _client.On<BetPacket>(Op::COUNTDOWN_TIME, [this](const BetPacket& countdown) {
        // The smaller value wins, so the countdown never jumps back up: with 3.2 seconds left
        // here, a message of 4 changes nothing, while one of 2.5 moves it on.
        _countdownLeft = std::min(_countdownLeft, countdown.remainTime_value);
    });
    _client.On(Op::COUNTDOWN_START_SUCCESS, [this] {
        _startCountdown.Hide();
        _countdownLeft = 0;
    });
    _client.On(Op::COUNTDOWN_START_FAILED, [this] { _startCountdown.Hide(); });

    // A new round and the deal.
    _client.On<std::int32_t>(Op::RETURN_GAMEID, [this](std::int32_t id) {
        gameId = id;
        _gameIdText.SetText(QString::number(id));
    });
    _client.On(Op::RESET_HAND_ALL, [this] {
        // With no raise standing, a turn that runs out is answered with a check. The totals and
        // their flag are cleared together, so that the last round's values are not taken for the
        // new hand's.
        isRaise = false;
        total01 = total02 = 0;
        totalsArranged = false;
        RemoveOthersCard();
        RemoveMyCard();
        RemoveAllChip();
        ResetToggle();
    });
    _client.On<Int32Packet>(Op::RESET_HAND, [this](const Int32Packet&) {
        // Being in the round locks standing up and topping up. COMFIRM_FOLD and END_CHECK are what
        // open them again.
        playerPlaying = true;
        _inRound.Show();
        _waitNextRound.Hide();
        _standUpButton.SetInteractable(false);
        _topUpButton.Hide();
        _topUpDialog.Hide();
    });
    _client.On<Int32Packet>(Op::DISTRIBUTE_CARD_OTHER, [this](const Int32Packet& seat) {
        DominoSeat& view = SeatAt(seat.value);
        view.DealHidden(_dealerPos.WorldPosition());
        PlaySound(DealClip);
        // The marks go from the whole table at each tile dealt, not just from the seat that
        // receives it, so that those of the earlier betting do not carry over.
        for (DominoSeat& each : Seats())
            HideActionMarks(each);
    });
    _client.On<std::int32_t>(Op::DISTRIBUTE_CARD, [this](std::int32_t tile) {
        // Checked before a tile is taken from the pool, so that an unknown id changes neither the
        // tray nor the seat.
        Require(TileOf(tile).has_value(), "No such tile");
        // The pool may hand back nothing; the tray then gains no tile, but the seat below still
        // shows it. Tiles are appended as they are dealt, and ARRANGE_CARD relies on that order to
        // find one by its slot.
        if (const Handle<PooledTile> own = _cardPool.GetHand()) {
            own->SetCardID(tile);
            PutInto(playerCardHolder, *own, own->Position());
            _ownTiles.push_back(own);
            PlaySound(DealClip);
        }
        // A negative number means that the player has no seat. The totals shown there are hidden
        // because they do not count the new tile.
        if (mySeatNumber >= 0) {
            DominoSeat& mine = SeatAt(mySeatNumber);
            mine.HideTotals();
            mine.ShowInFirstFreeSlot(tile);
        }
    });
    _client.On<PentInt32Packet>(Op::GET_CARDTOTAL, [this](const PentInt32Packet& total) { ShowTileAt(total, true); });
    _client.On<PentInt32Packet>(Op::ARRANGE_CARD, [this](const PentInt32Packet& arranged) {
        // The packet holds the two totals, then the slot, the seat and the tile. The slot is
        // tested against the tray's present size: with three tiles dealt, slots 0 to 2 are updated
        // and slot 3 is passed over.
        ShowTileAt(arranged, false);
        // The own tray follows the arranged hand too, so that each total stands over its own pair.
        if (arranged.value4 == mySeatNumber && arranged.value3 >= 0 && arranged.value3 < std::ssize(_ownTiles)) {
            if (const Handle<PooledTile>& own = _ownTiles[static_cast<std::size_t>(arranged.value3)])
                own->SetCardID(arranged.value5);
        }
        total01 = arranged.value1;
        total02 = arranged.value2;
        // Zeroes cannot stand for "not sent yet", because a real pair can total 0: just the last
        // digit of the pips counts, so 4 and 6 make 0.
        totalsArranged = true;
    });

    // Blinds and the bonus.
    _client.On<TripleInt32Packet>(Op::FIRST_BET, [this](const TripleInt32Packet& blind) { BindChip(blind.value1); });
    _client.On<TripleInt32Packet>(Op::FIRST_BET_COMFIRM, [this](const TripleInt32Packet& blind) {
        CheckSeat(blind.value1);
        tableMoney = blind.value2;
        // The player now has money in the round, so the client counts as reconnectable until
        // END_CHECK.
        GameClientEntry::reconnectable = true;
        ResetTurnBar();
        BuyBonusIfChosen(blind.value1);
    });
    _client.On<Int64Packet>(Op::FIRST_BET_END, [this](const Int64Packet& pot) {
        PlaySound(RaiseClip);
        PotView& main = _pots[0];
        main.totalChipAmount = pot.value;
        // The callback reads the pot when it fires, so an amount that changes within the 0.3
        // seconds is drawn at its newer value.
        main.PendingRedraw = After(0.3s, [this] { _pots[0].UpdateChip(MoneyText(_pots[0].totalChipAmount)); });
    });
    for (const Op op : {Op::CONFIRM_JACKPOT_ALL, Op::CHECK_MONEY_ALL}) {
        _client.On<TripleInt32Packet>(op, [this](const TripleInt32Packet& money) {
            DominoSeat& seat = SeatAt(money.value1);
            seat.tableMoney = money.value2;
            seat.ShowMoney(MoneyText(seat.tableMoney));
        });
    }
    _client.On<TripleInt32Packet>(Op::CONFIRM_JACKPOT, [this](const TripleInt32Packet& bought) {
        tableMoney = bought.value2;
        // The table's own words, in every language.
        Feedback(QStringLiteral("Bonus Purchased ") + MoneyText(bought.value3), Colour::Green);
    });
}

void DominoGameClient::BindBettingMessages() {
    _client.On<Decimal>(Op::BET_STATE_SELF, [this](const Decimal& raise) {
        // BetTurn takes no argument, so the smallest raise must be stored before the routine
        // starts. Keeping the routine in its slot lets END_CURRENT stop it.
        minRaise = raise;
        _turn = BetTurn();
    });
    _client.On<TripleInt32Packet>(Op::BET_STATE_OTHER, [this](const TripleInt32Packet& turn) {
        // Here the seat comes last and the seconds first. The seconds serve as both length and
        // time left, so the timer starts full: 15 of 15.
        DominoSeat& seat = SeatAt(SeatOf(turn.value3));
        seat.StartTimer(turn.value1, turn.value1);
        HideActionMarks(seat);
    });
    _client.On<std::int32_t>(Op::COMFIRM_CHECK_ALL, [this](std::int32_t seat) {
        DominoSeat& view = SeatAt(seat);
        ShowBubble(view, "^check");
        PlaySound(CheckClip);
        view.ShowMark(DominoSeat::Mark::Check);
        StopTimers();
    });
    _client.On<QuadInt32Packet>(Op::COMFIRM_CALL_ALL, [this](const QuadInt32Packet& bet) { SeatBet(bet, false); });
    _client.On<QuadInt32Packet>(Op::COMFIRM_RAISE_ALL, [this](const QuadInt32Packet& bet) { SeatBet(bet, true); });
    _client.On<std::int32_t>(Op::COMFIRM_FOLD_ALL, [this](std::int32_t seat) {
        DominoSeat& view = SeatAt(seat);
        view.ShowMark(DominoSeat::Mark::Fold);
        view.ShowFolded();
        // The pair totals go with the tiles that they add up.
        view.HideShown();
        view.HideTotals();
        PlaySound(FoldClip);
        StopTimers();
    });
    _client.On(Op::COMFIRM_CHECK, [this] { EndCurrent(); });
    // The new balance is the third value of a call's packet but the whole of a raise's; a check or
    // a fold moves no money and carries none.
    _client.On<TripleInt32Packet>(Op::COMFIRM_CALL, [this](const TripleInt32Packet& call) {
        tableMoney = call.value3;
        EndCurrent();
    });
    _client.On<Decimal>(Op::COMFIRM_RAISE, [this](const Decimal& money) {
        tableMoney = money;
        EndCurrent();
    });
    _client.On(Op::COMFIRM_FOLD, [this] {
        // The player leaves the hand before the round is over, so what RESET_HAND locked is opened
        // here without waiting for END_CHECK.
        playerPlaying = false;
        _inRound.Hide();
        // The own tiles stay until the round ends, dimmed as a folded seat's are: the player is out of the hand.
        playerCardHolder.Set("folded", true);
        _waitNextRound.Show();
        _standUpButton.SetInteractable(true);
        _topUpButton.Show();
        EndCurrent();
    });
    _client.On(Op::END_CURRENT, [this] {
        ResetTurnBar();
        _turn.Stop();
        turnToBet = false;
        // A turn that ends with no action sent is answered for the player: a fold if a raise
        // stands, otherwise a check. The flag is cleared after this, because the automatic action
        // may set it too, and the next turn must start without it.
        if (!turnAction)
            isRaise ? FoldCard() : CheckCard();
        turnAction = false;
    });
    _client.On<TripleInt32Packet>(Op::RETURN_EXTRABET_ALL, [this](const TripleInt32Packet& extra) {
        DominoSeat& seat = SeatAt(extra.value1);
        // The second value is what stays bet, not what comes back: a bet of 500 that is matched
        // only up to 300 arrives as 300. The third value is the balance after the return.
        seat.betMoney = extra.value2;
        ReturnExtraMoney(extra.value1, extra.value2);
        seat.tableMoney = extra.value3;
        seat.ShowMoney(MoneyText(seat.tableMoney));
    });
    for (const Op op : {Op::RETURN_EXTRABET, Op::DISTRIBUTE_MONEY}) {
        _client.On<TripleInt32Packet>(op, [this](const TripleInt32Packet& money) { tableMoney = money.value3; });
    }
    _client.On<TripleInt32Packet>(Op::BET_STATE_END, [this](const TripleInt32Packet& pot) {
        CombineChip(pot.value1, pot.value2, SeatOf(pot.value3));
        // The next betting starts with nothing to match, so an unanswered turn is a check again
        // until someone raises.
        isRaise = false;
    });
}

void DominoGameClient::BindEndMessages() {
    _client.On(Op::SHOW_CARD_ALL, [this] {
        // The lists are emptied before the SHOW_CARD messages, which append one tile each;
        // otherwise tiles of an earlier reveal would be counted with the new ones.
        ResetCardList();
        PlaySound(ShowClip);
    });
    _client.On<PentInt32Packet>(Op::SHOW_CARD, [this](const PentInt32Packet& shown) {
        ShowTileAt(shown, false);
        SeatAt(shown.value4).PlayerCard.push_back(shown.value5);
    });
    _client.On<EmoticonPacket>(Op::SHOW_CARD_SPECIAL, [this](const EmoticonPacket& special) {
        SeatAt(special.int_value).ShowSpecialHand(special.string_value);
    });
    _client.On<QuadInt32Packet>(Op::SHOW_WINNER_ALL, [this](const QuadInt32Packet& win) {
        DominoSeat& seat = SeatAt(win.value1);
        const int pot = SeatOf(win.value2);
        // Called for the lookup alone: a pot that it refuses ends the handler before a payout
        // starts or any balance changes.
        PotAt(pot);
        // Payouts go into a group and not a single slot, so that the routine of a second pot does
        // not replace that of the first. The balance below is written at once, without waiting for
        // the chips.
        _payouts.Add(ChipDistibute(pot, win.value1));
        seat.tableMoney = win.value3;
        seat.ShowMoney(MoneyText(seat.tableMoney));
        PlaySound(WinClip);
        seat.BetResult.Release(2.5);
        seat.ShowWinner(true);
        seat.WinAmount.ShowAmount(win.value4, false, IsUsd());
        HideAllMarks();
    });
    _client.On<std::int32_t>(Op::JACKPOT_WIN, [this](std::int32_t hand) {
        ShowPrize(hand);
        PlaySound(PrizeClip);
    });
    _client.On(Op::END_CHECK, [this] {
        playerPlaying = false;
        GameClientEntry::reconnectable = false;
        _standUpButton.SetInteractable(true);
        // A viewer gets this message too, but has no stack to top up.
        _topUpButton.SetShown(isSitting);
        // The tiles, chips and toggles are cleared here and again at RESET_HAND_ALL, so these
        // routines must cope with a table that is already empty.
        RemoveMyCard();
        RemoveOthersCard();
        RemoveAllChip();
        ResetToggle();
        _waitNextRound.Hide();
        _inRound.Hide();
        HideFeedback();
        HideAllMarks();
    });
    // A held seat's bubble counts down "^reserved" over its seconds, whatever holds the seat.
    for (const Op op : {Op::END_CHECK_AFK_ALL, Op::JOINED_RESERVED, Op::END_CHECK_INSUFFICIENT_ALL}) {
        _client.On<EndCheckInsufficientAFK>(
            op, [this](const EndCheckInsufficientAFK& held) { SeatHeld(held.value1, held.value2); });
    }
    _client.On<std::int32_t>(Op::END_CHECK_INSUFFICIENT, [this](std::int32_t seconds) { OfferBuyBack(seconds); });
    _client.On<Domino_ToClientPacket>(
        Op::CONFIRM_TOPUP_ALL, [this](const Domino_ToClientPacket& seat) { ToppedUpAll(seat.value, seat.tableMoney); });
}

void DominoGameClient::BindReconnectionMessages() {
    // Joins the clearing of RESET_HAND_ALL to the locks of RESET_HAND, so that the hand can be
    // rebuilt on an empty table for a player who is still in the round.
    _client.On(Op::RECONNECTED_RESET_HAND, [this] {
        _inRound.Show();
        _waitNextRound.Hide();
        _standUpButton.SetInteractable(false);
        total01 = total02 = 0;
        totalsArranged = false;
        RemoveOthersCard();
        RemoveMyCard();
        RemoveAllChip();
        ResetToggle();
    });
    _client.On<QString>(Op::RETURN_PLAYNOW, [this](const QString& ticket) { TakeQuickSeat(ticket); });
}

} // namespace Nimbra::DominoPlayer
