/*
 * Keeps a money dialog's slider, text field and label in step. A moved slider rewrites the field,
 * the end of typing moves the slider, and a changed field refreshes the label with grouped
 * thousands. The owner calls SetRange before StartAt, because StartAt keeps the maximum that
 * SetRange took from the wallet.
 */
#include "games/tablecontroller/dialogs/AmountControls.h"

#include "framework/ui/Extensions.h"

namespace Nimbra::TableController {
namespace {

/// No slider offers more, whatever the wallet holds.
constexpr Decimal SliderCeiling = 500'000'000;

} // namespace

AmountControls::AmountControls(Component& dialog, const TableState& table)
    : Component(dialog, "amountControls"), _table(table) {
    _slider.Value().SubscribeToChanges(*this, [this] { ChangeField(true); });
    _input.OnEndEdit.Subscribe(*this, &AmountControls::ChangeSlider);
    _input.Text.SubscribeToChanges(*this, &AmountControls::InputTextToCommas);
    _addButton.OnClick.Subscribe(*this,
                                 [this] { _slider.SetValue(_slider.Value().Get() + _table.Room.sliderIncrement); });
    _reduceButton.OnClick.Subscribe(*this,
                                    [this] { _slider.SetValue(_slider.Value().Get() - _table.Room.sliderIncrement); });
}

void AmountControls::SetRange(const Decimal& minimum) {
    _slider.SetRange(minimum, std::min(_table.money, SliderCeiling));
    ChangeField(true);
}

void AmountControls::StartAt(const Decimal& minimum) {
    _slider.SetRange(minimum, _slider.Maximum());
    _slider.SetValue(minimum);
    _input.Text.Set(minimum.ToString());
}

Decimal AmountControls::Amount() {
    // An unreadable text is first replaced by the slider's amount, since value() throws when there
    // is nothing to return.
    if (!Extensions::ParseWithCommas(_input.Text.Get()))
        ChangeField(false);
    return Extensions::ParseWithCommas(_input.Text.Get()).value();
}

void AmountControls::ChangeField(bool isRounding) {
    // A minimum above the wallet leaves the slider above its own maximum.
    if (_table.IsUsd() && _slider.Value().Get() >= _slider.Maximum()) {
        _input.Text.Set(_table.MoneyText(_slider.Maximum().Truncate(2)));
        return;
    }
    // With steps of 100, a minimum of 250 and a larger wallet, 370 rounds down to 300, while 260
    // becomes 200 and is lifted back to 250.
    Decimal amount = _slider.Value().Get().Truncate();
    if (amount >= _table.money)
        amount = _table.money.Truncate();
    else if (isRounding)
        amount = std::max(amount - amount % _table.Room.sliderIncrement, _slider.Minimum());
    _input.Text.Set(amount.ToString());
}

/// The slider's bounds are what corrects an amount above the wallet or below the minimum.
void AmountControls::ChangeSlider() {
    if (const auto typed = Extensions::ParseWithCommas(_input.Text.Get()))
        _slider.SetValue(*typed);
    // Moving the slider may have written a rounded amount. This puts the slider's whole amount
    // back, and replaces a text that did not parse.
    ChangeField(false);
}

void AmountControls::InputTextToCommas() {
    if (const auto amount = Extensions::ParseWithCommas(_input.Text.Get()))
        _inputText.SetText(_table.MoneyText(*amount));
}

} // namespace Nimbra::TableController
