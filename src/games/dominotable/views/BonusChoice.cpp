/*
 * Lets the player pick a bonus amount and arm it. The button opens or closes the dialog while
 * nothing is armed and disarms otherwise; confirming arms. Slider changes pass through Snap, which
 * alone turns them into the amount and its text.
 */
#include "games/dominotable/views/BonusChoice.h"

#include "framework/ui/Extensions.h"

namespace Nimbra::DominoTable {
namespace {

const QColor Armed{239, 165, 50};
const QColor Idle{211, 211, 211};

} // namespace

BonusChoice::BonusChoice(Component& scene) : Component(scene, ".") {
    _button.OnClick.Subscribe(*this, &BonusChoice::Press);
    _confirm.OnClick.Subscribe(*this, &BonusChoice::Confirm);
    _cancel.OnClick.Subscribe(*this, [this] { _dialog.Hide(); });
    _slider.Value().SubscribeToChanges(*this, &BonusChoice::Snap);
    _dialog.Hide();
    _button.Hide();
    Disarm();
}

void BonusChoice::SetRange(int minimum, int maximum, int step) {
    // Snap listens to the slider and reads these three, so they are set before the slider moves.
    _minimum = minimum;
    _maximum = maximum;
    // Snap divides by the step, so it is at least 1.
    _step = std::max(step, 1);
    _slider.SetRange(minimum, maximum);
    _slider.SetValue(minimum);
    _amount = minimum;
    _text.SetText(Extensions::ToStringWithCommas(minimum));
}

void BonusChoice::Disarm() {
    _isArmed = false;
    _button.Set("armed", false);
    _buttonLabel.SetColor(Idle);
}

void BonusChoice::Press() {
    if (!CanChoose())
        return;
    if (_isArmed) {
        Disarm();
        return;
    }
    _dialog.SetShown(!_dialog.IsShown());
}

void BonusChoice::Confirm() {
    _dialog.Hide();
    if (_isArmed)
        return;
    _isArmed = true;
    _button.Set("armed", true);
    _buttonLabel.SetColor(Armed);
}

void BonusChoice::Snap(const Decimal& value) {
    Decimal chosen = value;
    // Below the top the amount goes down to a whole step; the top itself can always be chosen.
    if (value < Decimal(_maximum)) {
        const Decimal step(_step);
        // With minimum 50 and step 20, 75 goes down to 60, while 55 would go to 40 and is held at
        // 50.
        chosen = std::max(Decimal(_minimum), (value / step).Floor() * step);
    }
    _amount = chosen.Truncate();
    _text.SetText(Extensions::ToStringWithCommas(_amount));
}

} // namespace Nimbra::DominoTable
