/*
 * Runs the buy-in dialog from opening to confirmation. Show2 computes the terms for a room,
 * refuses if the account is too small, and otherwise fills the labels and the slider. Wallet
 * updates and the dealer box both lead to RefreshSliderIfShowing, which recomputes the allowed
 * range. Confirming passes the chosen amount to the join module and hides the dialog.
 */
#include "lobby/join/SitInDialogController.h"

#include "framework/SharedState.h"
#include "framework/ui/Extensions.h"

namespace Nimbra::MainClient {

using MergedClient::ServerSelection;

void SitInDialogController::Construct(const IMessageHandler& userSession, IJoinRoomModule& joinRoomModule) {
    _joinRoomModule = &joinRoomModule;
    // Starts from the closed state, with no room held and the fast-room box unticked.
    Hide();
    _amount.Wake();
    _amount.Begin();
    _amount.Model.SetDecimalMode(DisplayDecimal());

    _buttonConfirmSitIn.OnPress.Subscribe(*this, &SitInDialogController::HandleConfirmSitInClick);
    _buttonCancel.OnClick.Subscribe(*this, &SitInDialogController::Hide);
    _sitInAsDealer.OnClick.Subscribe(*this, &SitInDialogController::HandleSitInAsDealerClick);
    for (const auto* wallet :
         {&userSession.OnUpdateMoney, &userSession.OnUpdateCasualMoney, &userSession.OnUpdateUsdMoney})
        wallet->Subscribe(*this, &SitInDialogController::HandleUpdateAccountChips);
}

bool SitInDialogController::DisplayDecimal() {
    return ServerSelection::agentName.Get() == CurrencyServer::Usd;
}

void SitInDialogController::Show2(const RoomModel2& room) {
    // Kept in a local until the balance is checked, so a refusal, or the exception for a game
    // without terms, leaves the current state untouched.
    BuyInTerms terms = BuyInTermsOf(room, _accountChips);
    // The two minimums can differ. For CapsaPlayer with a stake of 50 the terms ask for 5,000,
    // even if the room's own minimum is 1,000, and the message names the larger.
    if (_accountChips < room.MinimumBuyIn || _accountChips < terms.Minimum) {
        const std::int64_t needed = std::max<std::int64_t>(room.MinimumBuyIn, terms.Minimum);
        _dialogNotEnoughAccountChips.ShowMessage(Tr("^need_chips_to_sit", {Extensions::ToStringWithCommas(needed)}));
        return;
    }
    _room = room;
    _terms = std::move(terms);
    _sliderMinimum = _terms.Minimum;
    _sitInAsDealer.IsOn.Set(false);
    ShowTerms();
    // Must come before the refresh below, which does nothing while the dialog is hidden.
    _dialogSitIn.Show();

    const BuyInSteps steps = BuyInStepsOf(room, ServerSelection::agentName.Get());
    _amount.Model.SetSteps(steps.Rounding, steps.Button);
    RefreshSliderIfShowing();
    // Set after the steps and the range, so the dialog opens at the lowest amount of this room and
    // not at one left from the last.
    _amount.Model.SetAmount(_sliderMinimum);
}

void SitInDialogController::ShowTerms() {
    _textLabel1.SetText(Tr(_terms.First.LabelKey));
    _text1.SetText(_terms.First.Amount);
    _note1.SetText(_terms.First.NoteKey.isEmpty() ? QString() : Tr(_terms.First.NoteKey));
    _textGroup2.SetShown(_terms.Second.has_value());
    if (_terms.Second) {
        _textLabel2.SetText(Tr(_terms.Second->LabelKey));
        _text2.SetText(_terms.Second->Amount);
    }
    _sitInAsDealer.SetShown(_terms.Dealer.has_value());
    _fastRoom.SetShown(_terms.OffersFastRoom);
}

void SitInDialogController::Hide() {
    _room.reset();
    _dialogSitIn.Hide();
    _fastRoom.IsOn.Set(false);
}

void SitInDialogController::HandleUpdateAccountChips(const Decimal& accountChips) {
    // Stored even while hidden, because Show2 checks the next room against it.
    _accountChips = accountChips;
    RefreshSliderIfShowing();
    _textYourAccountChips.SetText(Extensions::ToStringWithCommas(accountChips, DisplayDecimal()));
}

void SitInDialogController::HandleSitInAsDealerClick() {
    // Relies on ShowTerms showing the box only when the terms have a dealer's seat.
    _sliderMinimum = _sitInAsDealer.IsOn.Get() ? _terms.Dealer->Minimum : _terms.Dealer->NotDealerMinimum;
    RefreshSliderIfShowing();
}

// If the balance drops below the dealer's minimum while the box is ticked, the box is cleared and
// the lower minimum returns. With a dealer minimum of 200,000 and 150,000 chips left, the player
// is put back to the ordinary seat.
void SitInDialogController::RefreshSitInAsDealerButton() {
    const bool canDeal = _terms.Dealer && _accountChips >= _terms.Dealer->Minimum;
    _sitInAsDealer.SetInteractable(canDeal);
    if (!canDeal && _sitInAsDealer.IsOn.Get()) {
        _sitInAsDealer.IsOn.Set(false);
        _sliderMinimum = _terms.Dealer->NotDealerMinimum;
    }
}

void SitInDialogController::RefreshSliderIfShowing() {
    if (!IsShowing())
        return;
    // Goes first, since it may change _sliderMinimum, which the range uses.
    RefreshSitInAsDealerButton();
    // The upper end is the smaller of balance and maximum: 3,000 chips against a maximum of 5,000
    // give 3,000. Without a maximum it is the balance.
    _amount.Model.SetAmountRange(_sliderMinimum, std::min(_accountChips, _terms.Maximum.value_or(_accountChips)));
}

void SitInDialogController::HandleConfirmSitInClick() {
    if (_room) {
        _joinRoomModule->RequestQuickSeat(_room->GameType, _room->SettingId, _amount.Model.Amount(),
                                          _sitInAsDealer.IsOn.Get(), _fastRoom.IsOn.Get());
    }
    // This also clears _room, so another press before the next Show2 sends no second request.
    Hide();
}

} // namespace Nimbra::MainClient
