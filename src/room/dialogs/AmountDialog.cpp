/*
 * Drives a slider dialog whose limits come from the derived class through `Bounds`. Opening asks
 * for them, and so does every change of the account, so the range follows the money at hand. The
 * buttons hide the dialog and then hand over to `OnConfirm` or `OnCancel`.
 */
#include "room/dialogs/AmountDialog.h"

namespace Nimbra::Room::Client {

void AmountDialog::Construct(RoomClient& client) {
    _client = &client;
    Hide();
    client.OnValidatedByServer.Subscribe(*this, [this](const RoomInfo& room) {
        _slider.Model.ShowsEveryPlace = true;
        _slider.Model.SetDecimalMode(room.DisplayDecimal);
        // The widget's own plus and minus would snap; ours below do not.
        _slider.Model.SetSteps(_client->Clamper().Step(), 0);
    });
    client.UpdateAccountChips.Subscribe(*this, [this](const Decimal& chips) {
        _accountText.SetText(_client->Info().Format(chips));
        RefreshSliderRange();
    });
    _buttonIncrease.OnClick.Subscribe(*this, &AmountDialog::Increase);
    _buttonDecrease.OnClick.Subscribe(*this, &AmountDialog::Decrease);
    _confirmButton.OnClick.Subscribe(*this, [this] {
        Hide();
        OnConfirm(_slider.Model.Amount());
    });
    _cancelButton.OnClick.Subscribe(*this, [this] {
        Hide();
        OnCancel();
    });
}

AmountDialog::Range AmountDialog::Affordable(const Decimal& minimum, const Decimal& maximum) const {
    // A maximum of 0 or less means no limit. With 500 in the account, a maximum of 0 gives 500 and
    // one of 300 gives 300; with 200 in the account, 300 gives 200.
    return {minimum, maximum <= 0 ? AccountChips() : std::min(AccountChips(), maximum)};
}

void AmountDialog::Open() {
    Show();
    RefreshSliderRange();
    // Comes after the range is refreshed, since the lowest value is taken from it.
    _slider.SliderValue.Set(_slider.MinValue());
}

void AmountDialog::RefreshSliderRange() {
    const Range range = Bounds();
    _slider.Model.SetAmountRange(range.Lower, range.Upper);
}

void AmountDialog::Increase() {
    _slider.SliderValue.Set(_client->Clamper().Increase(_slider.SliderValue.Get(), _slider.MaxValue()));
}

void AmountDialog::Decrease() {
    _slider.SliderValue.Set(_client->Clamper().Decrease(_slider.SliderValue.Get(), _slider.MinValue()));
}

} // namespace Nimbra::Room::Client
