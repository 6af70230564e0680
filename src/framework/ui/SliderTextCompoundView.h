#pragma once

#include "framework/ui/AmountModel.h"
#include "framework/ui/MutableTextWrapper.h"
#include "framework/ui/ToggleView.h"

namespace Nimbra {

/// The amount widget: a slider, a text, and plus and minus buttons, all tied to one AmountModel. A dialog needs only
///
///     _amount.Model.SetDecimalMode(isUsd);
///     _amount.Model.SetStep(1000);
///     _amount.Model.SetAmountRange(minimum, maximum);
///     _amount.Model.SetAmount(minimum);
///     ...
///     Send(_amount.Model.Amount());
///
/// AmountPicker.qml is its usual look. Another needs a "slider", and an "amountField" or a label "amountText"; it may
/// have "buttonIncrease" and "buttonDecrease".
class SliderTextCompoundView : public Component {
public:
    /// `toggleView` is an optional switch, such as the one that opens a betting slider.
    SliderTextCompoundView(Component& parent, const QString& path, ToggleView* toggleView = nullptr);

    AmountModel Model;
    Reactive<std::int64_t>& SliderValue = Model.Value;
    std::int64_t MinValue() const { return Model.Minimum(); }
    std::int64_t MaxValue() const { return Model.Maximum(); }

    /// The state of the switch. Throws a SceneError if there is none.
    Reactive<bool>& Toggle() const;
    MutableTextWrapper& TextWrapper() const { return *_textWrapper; }
    /// True while the widget writes its text or takes a typed amount.
    bool EditingText() const { return _editingText; }

    /// Each runs once: when the scene calls it, or earlier for a caller that cannot wait.
    void Wake();
    void Begin();

    /// Written in front of the number.
    QString Prefix;
    /// These three are read by `Begin`. The last two start out set when the text is a field.
    bool ShouldUpdateTextOnSliderChanges = true;
    bool ShouldUpdateSliderOnTextChanges = false;
    bool ClampTextToSliderRangeOnEndEdit = false;
    /// At the end of editing, a text that holds no number leaves the amount as it was, in place of the minimum. An
    /// empty field still takes the minimum.
    bool KeepsAmountOnNonNumber = false;

private:
    void OnWake() override { Wake(); }
    void OnStart() override { Begin(); }
    void OnShown() override;

    void BindStepButton(std::optional<Button>& button, const QString& name, void (AmountModel::*step)());
    void SetupUpdateTextOnSliderChanges();
    void SetupUpdateSliderOnTextChanges();
    void SetupClampTextToSliderRangeOnEndEdit();
    void MoveThumb();
    void WriteText();
    bool TakeTyped(const QString& text);

    Slider _slider{*this, "slider"};
    std::unique_ptr<MutableTextWrapper> _textWrapper;
    std::optional<Button> _buttonIncrease;
    std::optional<Button> _buttonDecrease;
    ToggleView* _toggleView;
    /// The display form of the amount that the text stands for, however the player spelt it.
    QString _amountInText;
    bool _editingSlider = false;
    bool _editingText = false;
    bool _woken = false;
    bool _started = false;
};

} // namespace Nimbra
