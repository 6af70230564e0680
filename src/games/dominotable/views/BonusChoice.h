#pragma once

#include "engine/Engine.h"

namespace Nimbra::DominoTable {

/// The bonus that a seated player arms once and that is then bought every round while the table money allows:
/// the bonus button, and the dialog with its slider. The amount is a number from the start, at the room's minimum;
/// the slider only moves it.
class BonusChoice : public Component {
public:
    /// On the scene's root: it finds "bonusButton" and "bonusDialog" below it.
    explicit BonusChoice(Component& scene);

    /// Whether the button may act now, as only for a seated player who is not the banker.
    std::function<bool()> CanChoose = [] { return true; };

    void SetRange(int minimum, int maximum, int step);
    [[nodiscard]] bool IsArmed() const { return _isArmed; }
    [[nodiscard]] const Decimal& Amount() const { return _amount; }
    /// Shows the button idle, and closes the dialog.
    void Disarm();
    void ShowButton(bool isShown) const { _button.SetShown(isShown); }

private:
    void Press();
    void Confirm();
    void Snap(const Decimal& value);

    Button _button{*this, "bonusButton"};
    Label _buttonLabel{*this, "bonusButton/label"};
    Node _dialog{*this, "bonusDialog"};
    Slider _slider{*this, "bonusDialog/bonusSlider"};
    Label _text{*this, "bonusDialog/bonusText"};
    Button _confirm{*this, "bonusDialog/bonusConfirm"};
    Button _cancel{*this, "bonusDialog/bonusCancel"};
    Decimal _amount;
    int _minimum = 0;
    int _maximum = 0;
    int _step = 1;
    bool _isArmed = false;
};

} // namespace Nimbra::DominoTable
