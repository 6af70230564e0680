/*
 * Runs the player's side of a domino betting table: the room's stakes, the chips and pots, and the
 * player's own turn. SetUpRoom reads the stakes, derives the steps and slider settings from them,
 * and binds the server's messages last. On a turn, BetTurn either plays the choice made in advance
 * or opens the raise bar; check, call, fold and raise pass through TakeAction, which lets one
 * request out until EndCurrent clears the flag. Pots are drawn from their stored totals, so a
 * total must be set before its redraw.
 */
#include "games/domino/DominoGameClient.h"

#include "framework/gameclient/GameClientEntry.h"
#include "framework/net/Require.h"
#include "framework/packets/RoomCatalogue.h"
#include "framework/ui/Extensions.h"
#include "games/dominotable/rules/Chips.h"
#include "games/dominotable/rules/Tiles.h"

#include <cmath>

namespace Nimbra::DominoPlayer {
namespace {

using Tarn::GameClient::GameClientEntry;
namespace Key = DominoGame::Player::RoomPropertiesKey;

constexpr RequestOps Requests = RequestOps::Of<ClientToServerOpCode>();

/// The clips of the table, by the server's numbering of them.
constexpr std::array<const char*, 9> Clips{"raise", "fold", "", "tile", "check", "chip", "win", "flip", "jackpot"};

// A choice made before the turn is sent this long after the turn begins.
constexpr Seconds PreTurnDelay = 0.2s;
constexpr Seconds PotRedrawDelay = 0.3s;

} // namespace

RaiseToggle::RaiseToggle(Component& table)
    : Component(table, "raiseBar/raiseToggle"), RaiseBar(table, "raiseBar/raiseSlider") {
    RaiseBtn.OnClick.Subscribe(*this, &RaiseToggle::ActivateRaiseBar);
}

void RaiseToggle::ActivateRaiseBar() const {
    ShowBar(!RaiseBar.IsShown());
}

// The bar starts closed each time the toggle is shown, however it was left.
void RaiseToggle::OnShown() {
    ShowBar(false);
}

void RaiseToggle::ShowBar(bool isShown) const {
    RaiseBar.SetShown(isShown);
    // The button's two pictures: on while the bar is out.
    RaiseBtn.Set("raiseOn", isShown);
}

// The chips come from totalChipAmount and the label from the text, so the caller must set the
// total first and make the text from the same amount. A pot of 0 shows no label.
void PotView::UpdateChip(const QString& amountText) {
    Fill(totalChipAmount);
    AmountText.SetText(amountText);
    AmountText.SetShown(totalChipAmount > 0);
}

DominoGameClient::DominoGameClient(Component& scene, Platform& platform, DominoClient& client)
    : DominoTableBase(scene, platform, client, Requests, UnseatedNumber::None) {
    // The room's currency comes only with the join packet, so the seats start with the large chips
    // and SetUpRoom chooses again.
    for (DominoSeat& seat : Seats()) {
        seat.Chips.SetDenominations(ChipDenominations(false));
        seat.Chips.SetOrigin(seat.Panel);
    }

    _checkButton.OnClick.Subscribe(*this, &DominoGameClient::CheckCard);
    _callButton.OnClick.Subscribe(*this, &DominoGameClient::CallCard);
    _foldButton.OnClick.Subscribe(*this, &DominoGameClient::FoldCard);
    _raiseButton.OnClick.Subscribe(*this, &DominoGameClient::RaiseCard);
    _allInButton.OnClick.Subscribe(*this, &DominoGameClient::AllInCard);
    _minButton.OnClick.Subscribe(*this,
                                 [this] { RaiseCardDirect(_raiseSlider.Model.ToAmount(_raiseSlider.MinValue())); });
    _halfButton.OnClick.Subscribe(*this, [this] {
        // Half of the slider's upper end, cut to a whole amount: 25 gives 12.
        const Decimal upper = _raiseSlider.Model.ToAmount(_raiseSlider.MaxValue());
        RaiseCardDirect((upper * Decimal::Parse(u"0.5").value()).Truncate());
    });
    _threeQuarterButton.OnClick.Subscribe(*this, [this] {
        // The quarter is cut to a whole amount before it is tripled, so the result is a multiple
        // of 3: an upper end of 1,010 gives 252 and then 756, not 757.
        const Decimal upper = _raiseSlider.Model.ToAmount(_raiseSlider.MaxValue());
        RaiseCardDirect((upper * Decimal::Parse(u"0.25").value()).Truncate() * 3);
    });
    _maxButton.OnClick.Subscribe(*this,
                                 [this] { RaiseCardDirect(_raiseSlider.Model.ToAmount(_raiseSlider.MaxValue())); });

    // Chat opens where the quick raises stand, so the raise slider goes away rather than lie pressable under it.
    _chatButton.OnClick.Subscribe(*this, [this] {
        if (_chatButton.Get("checked").toBool())
            _raiseToggle.Close();
    });

    _checkToggle.OnClick.Subscribe(*this, [this] { ChoosePreTurn(PreTurn::Check, _checkToggle.IsOn.Get()); });
    _callToggle.OnClick.Subscribe(*this, [this] { ChoosePreTurn(PreTurn::Call, _callToggle.IsOn.Get()); });
    _foldToggle.OnClick.Subscribe(*this, [this] { ChoosePreTurn(PreTurn::Fold, _foldToggle.IsOn.Get()); });
    _checkFoldToggle.OnClick.Subscribe(*this,
                                       [this] { ChoosePreTurn(PreTurn::CheckFold, _checkFoldToggle.IsOn.Get()); });

    _bonus.CanChoose = [this] { return isSitting; };

    _raiseBar.Hide();
    _inRound.Hide();
    _waitNextRound.Hide();
    _minimumPlayer.Hide();
    _startCountdown.Hide();
    RemoveAllChip();
}

// The room set-up.

void DominoGameClient::SetUpRoom(const JoinedGameServerPacket& packet) {
    _blind = RoomNumber(packet, Key::Blind);
    _minBuy = RoomNumber(packet, Key::MinimunBuyIn);
    _maxBuy = RoomNumber(packet, Key::MaximunBuyIn);
    mMinBonus = RoomNumber(packet, Key::MinimumBonusPrice);
    mMaxBonus = RoomNumber(packet, Key::MaximumBonusPrice);
    using Extensions::ToStringWithCommas;
    // Reads as name, minimum, maximum and blind, for example "Name - 1,000:5,000/100".
    _roomTitle.SetText(_roomName + " - " + ToStringWithCommas(_minBuy) + ":" + ToStringWithCommas(_maxBuy) + "/" +
                       ToStringWithCommas(_blind));
    // Has to come before the raise slider and the bonus range below, which take their steps from
    // what it sets.
    SetSteps(_blind);
    // The background by currency server, `BackgroundSetting`; the logo is the frame's.
    Set("room", Get(agentName == "casual" ? "casualRoom" : "paidRoom"));
    for (DominoSeat& seat : Seats())
        seat.Chips.SetDenominations(ChipDenominations(IsUsd()));
    // A pot always counts in the large chips, even at "usd" tables, where it thus shows one chip up to 1,000.
    for (PotView& pot : _pots)
        pot.SetDenominations(ChipDenominations(false), Remainder::WholePart);
    _raiseSlider.Model.SetDecimalMode(IsUsd());
    _raiseSlider.Model.SetStep(_raiseSlider.Model.ToUnits(_step));

    _bonus.SetRange(mMinBonus, mMaxBonus, bonusSliderIncrementValue);

    // Bound last, so that a handler finds the stakes, steps and ranges already in place.
    BindSeatMessages();
    BindRoundMessages();
    BindBettingMessages();
    BindEndMessages();
    BindReconnectionMessages();
    BindSharedMessages<Op>();
}

void DominoGameClient::SetSteps(int blind) {
    struct Steps {
        int Bonus;
        int Money;
    };
    // The casual tables are tested first, so their steps are 10 whatever the blind. The paid bands
    // that follow have gaps: a blind of 5,000 gives 1,000 for both steps and 10,000 gives 1,000
    // and 5,000, while 7,000 matches no band and yields nothing.
    const auto steps = [&]() -> std::optional<Steps> {
        if (agentName == "casual")
            return Steps{10, 10};
        if (IsUsd()) {
            if (blind <= 9)
                return Steps{1, 1};
            if (blind <= 99)
                return Steps{1, 5};
            return Steps{5, 10};
        }
        if (blind >= 1'000 && blind <= 5'000)
            return Steps{1'000, 1'000};
        if (blind >= 10'000 && blind <= 20'000)
            return Steps{1'000, 5'000};
        if (blind >= 50'000 && blind <= 150'000)
            return Steps{1'000, 10'000};
        if (blind >= 200'000 && blind <= 300'000)
            return Steps{5'000, 50'000};
        return std::nullopt;
    }();
    // A blind outside the table keeps the steps of the scene, which are never 0.
    if (steps) {
        bonusSliderIncrementValue = steps->Bonus;
        _step = steps->Money;
    }
}

AmountRange DominoGameClient::BuyInRange(int) const {
    // Both ends are capped by what the player owns, while Least keeps the room's real minimum.
    // With a buy-in of 100 to 400, a player with 250 gets 100 to 250; one with 60 gets 60 for both
    // ends, and Least still says 100.
    return {.Minimum = std::min(Decimal(_minBuy), userChips),
            .Maximum = std::min(Decimal(_maxBuy), userChips),
            .Step = _step,
            .IsUsd = IsUsd(),
            .Least = Decimal(_minBuy)};
}

Decimal DominoGameClient::InRoomUnits(const Decimal& value) const {
    // Outside usd rooms the fraction is dropped, 1,250.75 becoming 1,250, so that the ranges
    // worked out from table money are whole amounts.
    return IsUsd() ? value : value.Truncate();
}

std::optional<AmountRange> DominoGameClient::BuyBackRange() const {
    // The range is what brings the table money up to the buy-in limits. With limits of 1,000 and
    // 5,000 and 300 on the table, it runs from 700 to 4,700, and a player who owns 2,000 gets 700
    // to 2,000. Owning exactly 700 is not enough, as the test below also turns away equality.
    const Decimal minimum = Decimal(_minBuy) - InRoomUnits(tableMoney);
    const Decimal maximum = Decimal(_maxBuy) - InRoomUnits(tableMoney);
    if (userChips <= minimum)
        return std::nullopt;
    return AmountRange{.Minimum = std::min(userChips, minimum),
                       .Maximum = std::min(userChips, maximum),
                       .Step = _step,
                       .IsUsd = IsUsd()};
}

std::optional<AmountRange> DominoGameClient::TopUpRange() const {
    // A top-up needs at least one blind in the purse and room for one blind under the maximum.
    // With a blind of 100 and a maximum of 5,000, a stack of 4,900 may still add exactly 100, and
    // one of 4,901 gets no range.
    if (userChips < _blind || tableMoney > Decimal(_maxBuy - _blind))
        return std::nullopt;
    const Decimal maximum = Decimal(_maxBuy) - InRoomUnits(tableMoney);
    return AmountRange{.Minimum = std::min(userChips, Decimal(_blind)),
                       .Maximum = std::min(userChips, maximum),
                       .Step = _step,
                       .IsUsd = IsUsd()};
}

void DominoGameClient::OnLeaveSeat() {
    RemoveMyCard();
    _inRound.Hide();
    _waitNextRound.Hide();
    // An armed bonus must not outlast the seat it was chosen for.
    _bonus.Disarm();
    _bonus.ShowButton(false);
}

void DominoGameClient::OnSeatGranted(bool roundStart) {
    _bonus.Disarm();
    _bonus.ShowButton(true);
    if (roundStart)
        _waitNextRound.Show();
}

void DominoGameClient::OnUpdate() {
    TurnSeatsToOwnSeat();
    KeepOnePromptInSight();
    // The player's tiles stand in their slots in the order they came.
    StandInSlots(playerCardHolder, CARD_POSX);
    // The totals stand over the player's own pairs once the player holds all four tiles and the server has sent
    // their arranged totals, so that the tray never reads 0 over a hand that holds more.
    const bool showsTotals = totalsArranged && playerCardHolder.Children().size() >= CARD_POSX.size();
    _cardTotal01.SetShown(showsTotals);
    _cardTotal02.SetShown(showsTotals);
    _cardTotal01.SetText(QString::number(PairRule(total01)));
    _cardTotal02.SetText(QString::number(PairRule(total02)));
    // The frame draws the time left before it takes its own share off, so the full length is seen
    // first. The text is rounded to the nearest second: 2.4 reads 2 and 2.5 reads 3. The last step
    // can go below 0, which the other branch sets back to 0 on the next frame.
    if (_countdownLeft > 0) {
        _startCountdownRing.SetFill(_countdownLength > 0 ? _countdownLeft / _countdownLength : 0);
        _startCountdownText.SetText(QString::number(std::lround(_countdownLeft)));
        _countdownLeft -= GetClock().DeltaTime().count();
    } else {
        _countdownLeft = 0;
    }
}

PotView& DominoGameClient::PotAt(std::int64_t pot) {
    // The number may come straight from a message, so it is checked at full width before it is
    // narrowed to an index.
    return _pots[static_cast<int>(RequireIndex(pot, _pots.Count(), "pot"))];
}

void DominoGameClient::PlaySound(int clip) {
    // The caller must pass 0 to 8, as the index is not checked here; 5 plays "chip".
    Play(Clips[static_cast<std::size_t>(clip)]);
}

// Clearing the table.

void DominoGameClient::RemoveOthersCard() {
    // This goes over all seats, the player's own included. The tiles in the player's tray are
    // separate and go with RemoveMyCard.
    for (DominoSeat& seat : Seats()) {
        seat.ShowSpecialHand({});
        seat.ShowWinner(false);
        seat.HideHidden();
        seat.HideShown();
        // The pair totals of the last round go too.
        seat.HideTotals();
    }
}

void DominoGameClient::RemoveMyCard() {
    // The tiles return to the pool for later hands. The folded look belongs to the tray and not to
    // the tiles, so it has to be reset here or the next hand would come up folded.
    _cardPool.TakeBack(playerCardHolder);
    playerCardHolder.Set("folded", false);
    _ownTiles.clear();
}

void DominoGameClient::RemoveAllChip() {
    // The redraws stop before anything is cleared, since a DelaySpawn that is still waiting would
    // go on to draw pots on the emptied table.
    _payouts.StopAll();
    for (DominoSeat& seat : Seats())
        seat.Chips.Clear();
    for (PotView& pot : _pots) {
        pot.PendingRedraw.Stop();
        pot.totalChipAmount = 0;
        pot.Clear();
    }
    // Takes what is left wherever it lies, including chips that hang under a purse after a payout.
    _chipTemplate.DespawnAll();
}

void DominoGameClient::ResetToggle() {
    _preTurnChoice = PreTurn::None;
    for (Toggle* toggle : {&_checkToggle, &_callToggle, &_foldToggle, &_checkFoldToggle})
        toggle->IsOn.Set(false);
}

void DominoGameClient::ResetCardList() {
    for (DominoSeat& seat : Seats())
        seat.PlayerCard.clear();
}

void DominoGameClient::ResetTurnBar() {
    // Choices made in advance hold for one turn; one left standing would be played at the next.
    ResetToggle();
    _raiseBar.Hide();
    _preTurn.Show();
}

void DominoGameClient::EndCurrent() {
    ResetTurnBar();
    _turn.Stop();
    turnToBet = false;
    // Opens TakeAction again for the next turn.
    turnAction = false;
}

void DominoGameClient::StopTimers() {
    for (DominoSeat& seat : Seats())
        seat.StopTimer();
}

void DominoGameClient::HideAllMarks() {
    for (DominoSeat& seat : Seats())
        seat.HideAllMarks();
}

void DominoGameClient::HideActionMarks(DominoSeat& seat) {
    using enum DominoSeat::Mark;
    // An all-in mark is not in the list and stays.
    seat.HideMarks({Check, Call, Raise});
}

void DominoGameClient::CheckMinimumPlayer() {
    const auto taken = std::ranges::count_if(Seats(), [](const DominoSeat& seat) { return seat.IsTaken(); });
    // The notice stands with no, one or two seats taken, and goes when the third is.
    _minimumPlayer.SetShown(taken < 3);
}

void DominoGameClient::ShowBubble(DominoSeat& seat, const QString& key) {
    seat.BetResult.ShowText(Tr(key), Colour::White);
}

// Tiles.

void DominoGameClient::ShowTileAt(const PentInt32Packet& packet, bool showsTotals) {
    // The packet carries the two totals in value1 and value2, the slot in value3, the seat in
    // value4 and the tile in value5. Seat, slot and tile are checked before anything is drawn, so
    // a bad packet leaves the seat as it was.
    DominoSeat& seat = SeatAt(packet.value4);
    RequireIndex(packet.value3, seat.ShownSlotCount(), "tile slot");
    Require(TileOf(packet.value5).has_value(), "No such tile");
    seat.ShowTileAt(packet.value3, packet.value5);
    // When set, the second total is held back until the tile in slot 2 or later: slot 1 passes
    // only the first total, slot 3 both. When not set, both totals are passed whatever the slot.
    if (showsTotals)
        seat.ShowTotals(packet.value1, packet.value3 > 1 ? std::optional(packet.value2) : std::nullopt);
    else
        seat.ShowTotals(packet.value1, packet.value2);
}

// Chips and pots.

void DominoGameClient::SetChipStack(int seat, const Decimal& amount, ChipPile::Arrival arrival) {
    SeatAt(seat).Chips.Build(amount, MoneyText(amount), arrival);
}

void DominoGameClient::CombineChip(int pot, const Decimal& potMoney, int potCount) {
    PotView& target = PotAt(pot);
    // Taking 1 off turns the count into the last index used. With four pots, a count of 4 is
    // checked as index 3; 0 becomes -1 and 5 becomes 4, both out of range. The check stands before
    // any chip moves.
    RequireIndex(potCount - 1, _pots.Count(), "pot count");
    // The bets gather at the pot's centre and lie there until the pot is drawn again.
    for (DominoSeat& seat : Seats())
        seat.Chips.SendTo(target.Stack(), Rate::IntoPot, {}, ChipPile::Landing::Stays);
    // Stored before the redraw is started, which reads the total from the pot when its wait is
    // over.
    target.totalChipAmount = potMoney;
    _payouts.Add(DelaySpawn(potCount));
}

Routine DominoGameClient::DelaySpawn(int potCount) {
    // Each pot's total is read only when its turn comes, so a total that changes during the waits
    // is drawn at its new value. The caller must have checked the count against the number of
    // pots.
    for (int pot = 0; pot < potCount; ++pot) {
        co_await Wait(PotRedrawDelay);
        PotView& view = _pots[pot];
        view.UpdateChip(MoneyText(view.totalChipAmount));
    }
}

void DominoGameClient::JoinSpawn(int potCount) {
    // The same redraw as DelaySpawn, for all the pots at once and without the waits.
    for (int pot = 0; pot < potCount; ++pot)
        _pots[pot].UpdateChip(MoneyText(_pots[pot].totalChipAmount));
}

void DominoGameClient::ReturnExtraMoney(int seat, const Decimal& remaining) {
    DominoSeat& view = SeatAt(seat);
    // The whole pile flies to the purse, not just the part given back, and `remaining` is what
    // stays bet. If 200 of a bet of 500 goes back, the pile flies off and 300 is laid anew.
    view.Chips.SendTo(view.Purse, Rate::ToPlayer);
    // What is left is laid again where it stood, chip by chip, under a label that already reads it.
    if (remaining > 0) {
        view.Chips.AmountText.SetText(MoneyText(remaining));
        view.Chips.AmountText.Show();
        SetChipStack(seat, remaining, ChipPile::Arrival::Placed);
    }
}

void DominoGameClient::BindChip(int seat) {
    DominoSeat& view = SeatAt(seat);
    PotView& pot = _pots[0];
    const Handle<ChipView> chip = _chipTemplate.Spawn(view.Panel, 0);
    // Keeping the world position makes the chip start its flight from the seat; the target below
    // is then the pot's own origin. The pot's total is not changed here.
    chip->SetParent(pot.Stack(), Keep::WorldPosition);
    // It lies at the pot's centre until the pot is drawn.
    chip->FlyTo({}, Rate::IntoPot, false);
}

Routine DominoGameClient::ChipDistibute(int pot, int winner) {
    PotView& source = _pots[pot];
    const Node target = SeatAt(winner).Purse;
    // The pot is paid: a redraw that is still to come draws nothing.
    source.PendingRedraw.Stop();
    // With the total at 0, a redraw that still comes finds an empty pot and hides the label.
    source.totalChipAmount = 0;
    for (const Handle<ChipView>& chip : _chipTemplate.All()) {
        // Chips of other pots and of the seats are passed over. The payout lasts one frame for
        // each chip, so a handle can have lost its chip before its turn comes.
        if (!chip || !chip->Parent().Is(source.Stack()))
            continue;
        chip->SetParent(target, Keep::WorldPosition);
        chip->FlyTo({}, Rate::ToPlayer, true);
        co_await NextFrame();
    }
    source.AmountText.Hide();
}

// Bets.

void DominoGameClient::SeatBet(const QuadInt32Packet& bet, bool isRaised) {
    // value1 is the seat, value2 its bet and value3 the money it has left.
    DominoSeat& seat = SeatAt(bet.value1);
    seat.betMoney = bet.value2;
    SetChipStack(bet.value1, bet.value2);
    PlaySound(isRaised ? RaiseClip : CallClip);
    seat.tableMoney = bet.value3;
    seat.ShowMoney(MoneyText(seat.tableMoney));
    // All-in outranks the other two in the bubble and the mark: a raise that leaves 0 reads as
    // all-in, yet still sounds as a raise and counts as one below.
    const bool isAllIn = seat.tableMoney <= 0;
    using enum DominoSeat::Mark;
    ShowBubble(seat, isAllIn ? "^all_in" : isRaised ? "^raise" : "^call");
    seat.ShowMark(isAllIn ? AllIn : isRaised ? Raise : Call);
    StopTimers();
    // A call leaves the flag as it is, since an earlier raise must still be answered by the
    // players to come.
    if (isRaised)
        isRaise = true;
}

// The bonus.

void DominoGameClient::BuyBonusIfChosen(int seat) {
    if (!_bonus.IsArmed())
        return;
    // A stack that equals the price is enough. After the request the bonus stays armed here; only
    // a stack that is too small disarms it.
    if (tableMoney >= _bonus.Amount()) {
        _client.SendMessage(Request::SEND_JACKPOT, DoubleInt32Packet{seat, _bonus.Amount()});
        return;
    }
    _bonus.Disarm();
    // The table's own words, in every language.
    Feedback(QStringLiteral("Insufficient Money To Buy Bonus."), Colour::Yellow);
}

// The player's turn.

void DominoGameClient::ChoosePreTurn(PreTurn choice, bool isOn) {
    // Switching the standing choice off leaves none, and the loop below then clears all four
    // toggles.
    _preTurnChoice = isOn ? choice : PreTurn::None;
    // One group: at most one choice stands.
    const std::array<std::pair<Toggle*, PreTurn>, 4> toggles{{{&_checkToggle, PreTurn::Check},
                                                              {&_callToggle, PreTurn::Call},
                                                              {&_foldToggle, PreTurn::Fold},
                                                              {&_checkFoldToggle, PreTurn::CheckFold}}};
    for (const auto& [toggle, its] : toggles) {
        if (its != _preTurnChoice)
            toggle->IsOn.Set(false);
    }
}

Routine DominoGameClient::BetTurn() {
    turnToBet = true;
    _checkButton.SetShown(!isRaise);
    _callButton.SetShown(isRaise);
    // Copied before the wait, so a toggle changed during the delay does not alter what is played.
    const PreTurn choice = _preTurnChoice;
    // A chosen check is not played against a raise: the player gets the buttons instead. The other
    // three always act, and without a raise both call and check-fold turn into a check.
    const bool acts = choice == PreTurn::Call || choice == PreTurn::Fold || choice == PreTurn::CheckFold ||
                      (choice == PreTurn::Check && !isRaise);
    if (acts) {
        co_await Wait(PreTurnDelay);
        turnToBet = false;
        switch (choice) {
        case PreTurn::Check: CheckCard(); break;
        case PreTurn::Call: isRaise ? CallCard() : CheckCard(); break;
        case PreTurn::Fold: FoldCard(); break;
        case PreTurn::CheckFold: isRaise ? FoldCard() : CheckCard(); break;
        case PreTurn::None: break;
        }
        co_return;
    }
    AmountModel& model = _raiseSlider.Model;
    // A stack under the minimum raise closes the range to a single amount: with a minimum of 500
    // and a stack of 300, both ends are 300, the whole stack.
    model.SetAmountRange(std::min(minRaise, tableMoney), tableMoney);
    model.SetAmount(std::min(minRaise, tableMoney));
    _preTurn.Hide();
    _raiseBar.Show();
}

bool DominoGameClient::TakeAction() {
    // A second tap in the same turn is refused, so one turn sends one action. Without a seat the
    // flag is left alone.
    if (turnAction || mySeatNumber < 0)
        return false;
    turnAction = true;
    return true;
}

void DominoGameClient::CheckCard() {
    if (TakeAction())
        _client.SendMessage(Request::SEND_CHECK, Int32Packet{mySeatNumber});
}

void DominoGameClient::CallCard() {
    if (TakeAction())
        _client.SendMessage(Request::SEND_CALL, Int32Packet{mySeatNumber});
}

void DominoGameClient::FoldCard() {
    if (TakeAction())
        _client.SendMessage(Request::SEND_FOLD, Int32Packet{mySeatNumber});
}

void DominoGameClient::RaiseCard() {
    // The model holds exactly what the field shows; text that is not a number never reached it.
    RaiseCardDirect(_raiseSlider.Model.Amount());
}

void DominoGameClient::RaiseCardDirect(const Decimal& value) {
    _logger.Info("Raise " + value.ToString());
    // Cut and not rounded, so the amount never grows past what was asked: 12.349 is sent as 12.34
    // at a usd table and as 12 elsewhere.
    const Decimal amount = IsUsd() ? value.Truncate(2) : value.Truncate();
    // The amount is tested first, so that a raise of nothing does not use up the turn's one
    // action.
    if (amount <= 0 || !TakeAction())
        return;
    _client.SendMessage(Request::SEND_RAISE, DoubleInt32Packet{mySeatNumber, amount});
}

void DominoGameClient::AllInCard() {
    // Only moves the slider's amount to the whole stack; nothing is sent until the raise button is
    // tapped.
    _raiseSlider.Model.SetAmount(tableMoney);
}

} // namespace Nimbra::DominoPlayer
