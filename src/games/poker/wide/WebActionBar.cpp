/*
 * Offers the betting choices at the player's turn and sends the one pressed. A turn packet becomes
 * an offer that selects one of three groups; the two with a slider also get a range from the
 * minimum to the player's chips. Plain decisions go out through Send, while a confirmed amount is
 * raised by its group and passes through SendAddStake, which fits it to the places a stake may
 * have. Both hide all the groups before sending, as do the end of the turn, leaving the seat and a
 * void round.
 */
#include "games/poker/wide/WebActionBar.h"

#include "engine/core/Log.h"
#include "framework/ui/Extensions.h"
#include "room/controls/TurnOffer.h"

namespace Nimbra::Poker::Client {
namespace {

/// What a press moves by, in the slider's units: in a "usd" room this is one whole unit of money.
constexpr std::int64_t StepInterval = 1000;
/// The most places that a stake is sent with.
constexpr int StakePlaces = 3;

} // namespace

void WebAmountGroupView::Construct(const PokerClient& client) {
    _amount.Model.ShowsEveryPlace = true;
    client.OnValidatedByServer.Subscribe(
        *this, [this](const RoomInfo& room) { _amount.Model.SetDecimalMode(room.DisplayDecimal); });
    _amount.SliderValue.Subscribe(*this, &WebAmountGroupView::RoundToWholeMoney);
    _increase.OnClick.Subscribe(*this, &WebAmountGroupView::Increase);
    _decrease.OnClick.Subscribe(*this, &WebAmountGroupView::Decrease);
    // With one-click on, the stored chips are sent exactly, without going through the slider's
    // model.
    _confirm.OnClick.Subscribe(*this, [this] { OnConfirm.Raise(_oneClickAmount.value_or(_amount.Model.Amount())); });
}

// With a minimum of 20 and 15 chips, only the 15 can be confirmed. Equal amounts also end up here,
// since the slider would have nothing to choose between.
void WebAmountGroupView::Offer(const Decimal& minimum, const Decimal& yourSittingChip) {
    if (minimum >= yourSittingChip)
        UseOneClick(yourSittingChip);
    else
        UseToggle(minimum, yourSittingChip);
}

void WebAmountGroupView::UseOneClick(const Decimal& yourSittingChip) {
    _oneClickAmount = yourSittingChip;
    _amount.Model.SetAmountRange(0, yourSittingChip);
    _amount.Model.SetAmount(yourSittingChip);
    SetSliderUsable(false);
    Show();
}

void WebAmountGroupView::UseToggle(const Decimal& minimum, const Decimal& yourSittingChip) {
    // Without this, confirm would go on sending the chips of an earlier one-click turn instead of
    // the slider's amount.
    _oneClickAmount.reset();
    _amount.Model.SetAmountRange(minimum, yourSittingChip);
    _amount.Model.SetAmount(minimum);
    SetSliderUsable(true);
    Show();
}

/// The ends stay as they are, or the least raise and all the chips could not be chosen.
void WebAmountGroupView::RoundToWholeMoney(std::int64_t units) {
    // Between ends of 1500 and 9700, 3400 becomes 3000, while 9600 would round to 10000 and is
    // clamped back to 9700. Rooms without decimals are not rounded.
    if (_amount.Model.UsesDecimal() && units != _amount.MinValue() && units != _amount.MaxValue())
        _amount.SliderValue.Set(_amount.Model.Clamp(Nimbra::Extensions::Closest1000(units)));
}

// Each direction is bounded by its own end of the slider. The new value is set on SliderValue,
// which RoundToWholeMoney listens to, so a step is rounded like a drag.
void WebAmountGroupView::Step(int direction) {
    const SliderClamping step(SliderClamping::Amount{StepInterval});
    const std::int64_t units = _amount.SliderValue.Get();
    _amount.SliderValue.Set(direction > 0 ? step.Increase(units, _amount.MaxValue())
                                          : step.Decrease(units, _amount.MinValue()));
}

/// The controls dim themselves while they are switched off.
void WebAmountGroupView::SetSliderUsable(bool isUsable) {
    _sliderControls.SetInteractable(isUsable);
}

void WebActionGroupsView::Construct(const PokerClient& client) {
    // CallText reads this pointer, so Construct must run before a group with a call label is
    // shown.
    _client = &client;
    Group_Check_Fold_Bet.Construct(client);
    Group_Call_Fold_Raise.Construct(client);
}

void WebActionGroupsView::HideAll() {
    Group_Check_Fold_Bet.Hide();
    Group_Call_Fold_Raise.Hide();
    Group_AllIn_Fold.Hide();
}

void WebActionGroupsView::ShowCheckFoldBet(const Decimal& minimumBetAmount, const Decimal& yourSittingChip) {
    Group_Check_Fold_Bet.Offer(minimumBetAmount, yourSittingChip);
}

void WebActionGroupsView::ShowCallFoldRaise(const Decimal& lackingAmount, const Decimal& minimumRaiseAmount,
                                            const Decimal& yourSittingChip) {
    Group_Call_Fold_Raise.Stay.SetText(CallText(lackingAmount));
    Group_Call_Fold_Raise.Offer(minimumRaiseAmount, yourSittingChip);
}

void WebActionGroupsView::ShowAllInFold(const Decimal& yourSittingChip) {
    // The label names the player's chips, not the amount lacking, as the chips are all they can
    // put in.
    Group_AllIn_Fold.AllIn.SetText(CallText(yourSittingChip));
    Group_AllIn_Fold.Show();
}

void WebActionBarController::Construct(PokerClient& client) {
    _client = &client;
    _groups.Construct(client);
    _groups.HideAll();

    const auto sends = [this](Button& button, ClientToServer decision, const char* logLine) {
        button.OnClick.Subscribe(*this, [this, decision, logLine] { Send(decision, logLine); });
    };
    sends(_groups.Group_Check_Fold_Bet.Stay, ClientToServer::Check, "SendCheck");
    sends(_groups.Group_Call_Fold_Raise.Stay, ClientToServer::Call, "SendCall");
    // Going all in here is a call that takes all the chips, so it is sent as Call and carries no
    // amount.
    sends(_groups.Group_AllIn_Fold.AllIn, ClientToServer::Call, "SendCall");
    sends(_groups.Group_AllIn_Fold.Fold, ClientToServer::Fold, "SendFold");
    for (WebAmountGroupView* group : {&_groups.Group_Check_Fold_Bet, &_groups.Group_Call_Fold_Raise}) {
        sends(group->Fold, ClientToServer::Fold, "SendFold");
        group->OnConfirm.Subscribe(*this, &WebActionBarController::SendAddStake);
    }

    client.YouLeaveSeat.Subscribe(_groups, &WebActionGroupsView::HideAll);
    client.OnActionTurnFinish.Subscribe(_groups, &WebActionGroupsView::HideAll);
    client.WhenRoundIsVoid(_groups, &WebActionGroupsView::HideAll);
    client.WhenYourTurnComes(*this, &WebActionBarController::HandleYourActionTurn);
}

void WebActionBarController::HandleYourActionTurn(const Shared::YourActionTurnPacket& packet) {
    const TurnOffer offer(packet, *_client);
    // Clears the group of an earlier turn, so that only the one chosen below is in view.
    _groups.HideAll();
    switch (offer.Choices) {
    case TurnOffer::Group::CheckFoldBet: return _groups.ShowCheckFoldBet(offer.Minimum, offer.Chips);
    case TurnOffer::Group::CallFoldRaise: return _groups.ShowCallFoldRaise(offer.Lacking, offer.Minimum, offer.Chips);
    case TurnOffer::Group::AllInFold: return _groups.ShowAllInFold(offer.Chips);
    }
}

void WebActionBarController::Send(ClientToServer decision, const QString& logLine) {
    _groups.HideAll();
    Log::Line(logLine);
    _client->SendMessage(decision);
}

void WebActionBarController::SendAddStake(const Decimal& amount) {
    // Rounding can pass what the player has: 12.3456 chips round to 12.346, which is too much, so
    // the amount is cut to 12.345 instead. An amount of 12.3454 rounds to 12.345 and is kept.
    Decimal stake = amount.Round(StakePlaces);
    if (stake > _client->Seats.YourChips())
        stake = amount.Truncate(StakePlaces);
    _groups.HideAll();
    Log::Line("SendAddStake: " + amount.ToString());
    Log::Line("Clamped: " + stake.ToString());
    _client->SendMessage(ClientToServer::AddStake, stake);
}

} // namespace Nimbra::Poker::Client
