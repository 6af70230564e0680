#pragma once

#include "engine/Engine.h"
#include "games/tablecontroller/TableState.h"

namespace Nimbra::TableController {

/// The slider, field, plus and minus of a money dialog: MoneyControls.qml. They work in whole units; the cents of a
/// "usd" wallet are offered only at the slider's end. The field holds the amount that is sent.
class AmountControls : public Component {
public:
    AmountControls(Component& dialog, const TableState& table);

    /// From `minimum` to what the wallet holds. The old amount stays if it lies between them.
    void SetRange(const Decimal& minimum);
    /// Starts at a new minimum. The maximum stays.
    void StartAt(const Decimal& minimum);

    /// What the field says, after correcting a text that is no amount.
    Decimal Amount();

private:
    void ChangeField(bool isRounding);
    void ChangeSlider();
    void InputTextToCommas();

    const TableState& _table;
    Slider _slider{*this, "slider"};
    Field _input{*this, "amountField"};
    Label _inputText{*this, "amountText"};
    Button _addButton{*this, "buttonIncrease"};
    Button _reduceButton{*this, "buttonDecrease"};
};

} // namespace Nimbra::TableController
