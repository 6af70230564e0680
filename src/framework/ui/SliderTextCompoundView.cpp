/*
 * Keeps a slider, a text and two optional step buttons in agreement on one amount, which the model
 * holds. Each input changes the model, and the model's change event then moves the thumb and
 * rewrites the text. Two flags mark the writes made here, so that they are not taken for input and
 * sent round again. Wake connects the slider and the buttons, and Begin connects the text; each
 * does its work once.
 */
#include "framework/ui/SliderTextCompoundView.h"

#include "engine/core/Log.h"

#include <QScopedValueRollback>

namespace Nimbra {
namespace {

/// The slider holds only the thumb's place, in millionths of its travel. The amount is the model's.
constexpr int ThumbTravel = 1'000'000;

} // namespace

// The QML decides the kind of text: with an amountField the player can type, and typing and the
// end of editing are both wired by default. Otherwise amountText only displays.
SliderTextCompoundView::SliderTextCompoundView(Component& parent, const QString& path, ToggleView* toggleView)
    : Component(parent, path), _toggleView(toggleView) {
    if (TryFind("amountField").IsEmpty()) {
        _textWrapper = std::make_unique<RichTextWrapper>(*this, "amountText");
    } else {
        _textWrapper = std::make_unique<RichTextInputFieldWrapper>(*this, "amountField");
        ShouldUpdateSliderOnTextChanges = true;
        ClampTextToSliderRangeOnEndEdit = true;
    }
}

Reactive<bool>& SliderTextCompoundView::Toggle() const {
    if (!_toggleView)
        throw SceneError(Path() + " has no toggle");
    return _toggleView->Toggle;
}

void SliderTextCompoundView::Wake() {
    if (std::exchange(_woken, true))
        return;
    _slider.SetRange(0, ThumbTravel);
    _slider.Value().SubscribeToChanges(*this, [this](const Decimal& place) {
        if (_editingSlider)
            return;
        // A place of 250,000 is passed on as the fraction 0.25.
        Model.Slide(place.ToDouble() / ThumbTravel);
        MoveThumb(); // Also when the amount snapped back to what it was.
    });
    Model.OnChanged.Subscribe(*this, &SliderTextCompoundView::MoveThumb);
    MoveThumb();
    BindStepButton(_buttonIncrease, "buttonIncrease", &AmountModel::Increase);
    BindStepButton(_buttonDecrease, "buttonDecrease", &AmountModel::Decrease);
}

void SliderTextCompoundView::Begin() {
    // The switches below are read on the first call only, so they must be set before it.
    if (std::exchange(_started, true))
        return;
    if (ShouldUpdateTextOnSliderChanges)
        SetupUpdateTextOnSliderChanges();
    if (ShouldUpdateSliderOnTextChanges)
        SetupUpdateSliderOnTextChanges();
    if (ClampTextToSliderRangeOnEndEdit)
        SetupClampTextToSliderRangeOnEndEdit();
}

void SliderTextCompoundView::OnShown() {
    // Its dialog may have been closed in the middle of typing.
    if (_started && ShouldUpdateTextOnSliderChanges)
        WriteText();
}

void SliderTextCompoundView::BindStepButton(std::optional<Button>& button, const QString& name,
                                            void (AmountModel::*step)()) {
    if (!TryFind(name).IsEmpty())
        button.emplace(*this, name).OnClick.Subscribe(*this, [this, step] { (Model.*step)(); });
}

void SliderTextCompoundView::SetupUpdateTextOnSliderChanges() {
    Model.OnChanged.Subscribe(*this, [this] {
        // A new range that leaves the amount alone must not disturb the player's typing.
        if (!_editingText && Model.Text() != _amountInText)
            WriteText();
    });
    WriteText();
}

void SliderTextCompoundView::SetupUpdateSliderOnTextChanges() {
    _textWrapper->Text().Subscribe(*this, [this](const QString& text) {
        // Text that matches the model's amount brings nothing new, and text written by WriteText
        // or already being taken in is passed over.
        if (!_editingText && text != Prefix + Model.Text())
            TakeTyped(text);
    });
}

void SliderTextCompoundView::SetupClampTextToSliderRangeOnEndEdit() {
    const auto* wrapper = dynamic_cast<RichTextInputFieldWrapper*>(_textWrapper.get());
    if (!wrapper) {
        Log::Error("ClampTextToSliderRangeOnEndEdit needs the text wrapper to be an input-field wrapper: " + Name());
        return;
    }
    wrapper->InputField.OnEndEdit.Subscribe(*this, [this](const QString& text) {
        // What is no number falls back to the minimum, unless the amount is to be kept; an empty
        // field falls back in either case.
        if (!TakeTyped(text) && (!KeepsAmountOnNonNumber || text.trimmed().isEmpty()))
            SliderValue.Set(MinValue());
        // Replaces what was typed with the model's own form of the amount, prefix included.
        WriteText();
    });
}

void SliderTextCompoundView::MoveThumb() {
    // Restores the flag on every way out, and to its earlier value, so nested calls do not clear
    // it too soon.
    const QScopedValueRollback editing(_editingSlider, true);
    _slider.SetValue(qRound(Model.Fraction() * ThumbTravel));
}

void SliderTextCompoundView::WriteText() {
    const QScopedValueRollback editing(_editingText, true);
    _amountInText = Model.Text();
    _textWrapper->Text().Set(Prefix + _amountInText);
}

// Hands typed text to the model without the prefix, if it is there, and tells whether it was a
// number. While the flag is set, the model's change event leaves the field alone, so the text is
// not rewritten under the player's cursor.
bool SliderTextCompoundView::TakeTyped(const QString& text) {
    const QScopedValueRollback editing(_editingText, true);
    const bool isNumber = Model.Type(text.startsWith(Prefix) ? text.sliced(Prefix.size()) : text);
    // Recorded although the field may read differently, so that a later event with the same amount
    // does not overwrite the typing.
    _amountInText = Model.Text();
    return isNumber;
}

} // namespace Nimbra
