#pragma once

#include "framework/ui/SliderTextCompoundView.h"
#include "room/client/RoomClient.h"

namespace Nimbra::Room::Client {

/// A dialog that brings money from the account to the table: AmountDialog.qml. It opens at its lower bound, rounds a
/// dragged amount up to the table's step, and moves exactly one step a press. Confirm sends the amount that it shows.
class AmountDialog : public Component {
public:
    using Component::Component;

    /// In money. If the lower bound is above the upper one, the upper wins.
    struct Range {
        Decimal Lower;
        Decimal Upper;
    };

protected:
    void Construct(RoomClient& client);
    [[nodiscard]] RoomClient& GetClient() const { return *_client; }
    [[nodiscard]] const Decimal& AccountChips() const { return _client->Seats.AccountChips(); }
    /// From `minimum` to as much as the account holds, within `maximum` if that is above 0.
    [[nodiscard]] Range Affordable(const Decimal& minimum, const Decimal& maximum) const;

    void Open();
    /// Asks for the bounds again. Every change of the account does so too.
    void RefreshSliderRange();

    [[nodiscard]] virtual Range Bounds() const = 0;
    /// The dialog has just been hidden by one of its two buttons.
    virtual void OnConfirm(const Decimal& amount) = 0;
    virtual void OnCancel() {}

private:
    void Increase();
    void Decrease();

    RoomClient* _client = nullptr;
    SliderTextCompoundView _slider{*this, "amountPicker"};
    Button _confirmButton{*this, "confirmButton"};
    Button _cancelButton{*this, "cancelButton"};
    Button _buttonIncrease{*this, "buttonIncrease"};
    Button _buttonDecrease{*this, "buttonDecrease"};
    Label _accountText{*this, "accountText"};
};

} // namespace Nimbra::Room::Client
