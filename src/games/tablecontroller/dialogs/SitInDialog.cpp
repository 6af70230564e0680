/*
 * Lets the player choose an amount, then sends it for a chosen seat or for a quick seat. Each way
 * of opening checks the wallet, sets or clears _selectedSeat and starts the amount at its minimum.
 * SendSeatPosition later reads _selectedSeat to decide which request to send.
 */
#include "games/tablecontroller/dialogs/SitInDialog.h"

#include "framework/ui/Extensions.h"
#include "games/tablecontroller/TableClient.h"
#include "games/tablecontroller/TableManager.h"

namespace Nimbra::TableController {

using Extensions::ToStringWithCommas;

SitInDialog::SitInDialog(TableManager& table) : Component(table, "sitInPanel"), _table(table), _amount(*this, table) {
    _sitAsDealerToggle.IsOn.SubscribeToChanges(*this, &SitInDialog::SitAsDealer);
    _confirmButton.OnClick.Subscribe(*this, &SitInDialog::SendSeatPosition);
    _closeButton.OnClick.Subscribe(*this, [this] { Hide(); });
}

void SitInDialog::SelectedSeat(int seatNumber) {
    if (_table.Traits.ChecksBalanceForChosenSeat && _table.money < _table.MinimumSitInMoney(seatNumber)) {
        _table.Dialogs.ShowNotEnoughChips();
        return;
    }
    _selectedSeat = seatNumber;
    Show();
    _sitAsDealerToggle.Hide();
    _minimumDealerText.Hide();
    StartAt(_table.MinimumSitInMoney(seatNumber));
    DelaySliderDetails(seatNumber);
}

/// The wallet is unknown until its first poll is answered.
Routine SitInDialog::DelaySliderDetails(int seatNumber) {
    _currentBalanceText.SetText(ToStringWithCommas(_table.money));
    co_await WaitUntil([this] { return _table.money > 0; });
    // Repeated because the first range may have been built on a wallet of 0, which leaves no
    // usable maximum.
    StartAt(_table.MinimumSitInMoney(seatNumber));
    _currentBalanceText.SetText(ToStringWithCommas(_table.money));
}

void SitInDialog::OpenForQuickSeat(const SitInSetting& setting) {
    if (_table.money < setting.MinimumAmount) {
        _table.Dialogs.ShowNotEnoughChips();
        return;
    }
    _selectedSeat.reset();
    // Stored before the toggle is reset below: switching it off runs SitAsDealer, which reads this
    // setting.
    _setting = setting;
    Show();
    _sitAsDealerToggle.SetInteractable(_table.money >= setting.DealerMinimumAmount);
    _sitAsDealerToggle.IsOn.Set(false);
    _sitAsDealerToggle.SetShown(_table.Room.IsDealerRoom);
    _minimumDealerText.SetShown(_table.Room.IsDealerRoom);
    _minimumDealerAmountText.SetText(ToStringWithCommas(setting.DealerMinimumAmount));
    StartAt(setting.MinimumAmount);
    _currentBalanceText.SetText(_table.MoneyText(_table.money));
}

void SitInDialog::StartAt(std::int64_t minimum) {
    // Both calls are needed. SetRange takes the maximum from the wallet but may keep an old
    // amount; StartAt then moves the amount to the minimum.
    _amount.SetRange(minimum);
    _amount.StartAt(minimum);
    _minimumBuyInAmountText.SetText(ToStringWithCommas(minimum));
}

void SitInDialog::SitAsDealer(bool isDealer) {
    // With minimums of 1,000 and 5,000 for the dealer, switching on moves the amount to 5,000, and
    // switching off returns it to 1,000.
    _amount.StartAt(isDealer ? _setting.DealerMinimumAmount : _setting.MinimumAmount);
}

void SitInDialog::SendSeatPosition() {
    Hide();
    if (_selectedSeat)
        _table.server->SendSeatPosition(*_selectedSeat, _amount.Amount(), _table.userId, _table.token, _table.username);
    else
        _table.server->RequestQuickSeat(_amount.Amount(), _setting.RoomSettingId);
}

} // namespace Nimbra::TableController
