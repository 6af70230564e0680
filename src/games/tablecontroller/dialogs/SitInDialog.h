#pragma once

#include "framework/gameclient/SitInSetting.h"
#include "games/tablecontroller/dialogs/AmountControls.h"

namespace Nimbra::TableController {

class TableManager;

/// Asks a player without a seat how much to bring: to a chosen seat, or to a quick seat at some stake level.
class SitInDialog : public Component {
public:
    explicit SitInDialog(TableManager& table);

    void SelectedSeat(int seatNumber);
    void OpenForQuickSeat(const SitInSetting& setting);

    bool SitsAsDealer() const { return _sitAsDealerToggle.IsOn.Get(); }

private:
    Routine DelaySliderDetails(int seatNumber);
    void StartAt(std::int64_t minimum);
    void SitAsDealer(bool isDealer);
    void SendSeatPosition();

    TableManager& _table;
    AmountControls _amount;
    Label _minimumBuyInAmountText{*this, "minimumBuyInAmountText"};
    Node _minimumDealerText{*this, "minimumDealerText"};
    Label _minimumDealerAmountText{*this, "minimumDealerAmountText"};
    Label _currentBalanceText{*this, "currentBalanceText"};
    Toggle _sitAsDealerToggle{*this, "sitAsDealerToggle"};
    Button _confirmButton{*this, "confirmButton"};
    Button _closeButton{*this, "closeButton"};
    /// Empty when the dialog was opened for a quick seat.
    std::optional<int> _selectedSeat;
    SitInSetting _setting;
};

} // namespace Nimbra::TableController
