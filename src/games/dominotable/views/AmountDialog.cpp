#include "games/dominotable/views/AmountDialog.h"

#include <cmath>

namespace Nimbra::DominoTable {
namespace {

constexpr Seconds InvalidAmountTime = 1.2s;

} // namespace

AmountDialog::AmountDialog(Component& parent, const QString& path) : Component(parent, path) {
    // Typed text that is no number is ignored, and the amount shown before stays.
    _amount.KeepsAmountOnNonNumber = true;
    // Plus and minus go to the next and the previous multiple of the step.
    _amount.Model.ButtonStepping = AmountModel::Stepping::ToMultiple;
    if (!TryFind("optionToggle").IsEmpty()) {
        _option.emplace(*this, "optionToggle");
        _option->OnClick.Subscribe(*this, [this] { OnOptionChanged.Raise(_option->IsOn.Get()); });
    }
    Hide();
    _confirmButton.OnClick.Subscribe(*this, [this] {
        // The field's end of editing has come before this press, so the model holds what was typed.
        const Decimal amount = Amount();
        if (_least && amount < *_least) {
            _errorText.Show();
            _errorNotice = After(InvalidAmountTime, [this] { _errorText.Hide(); });
            return;
        }
        Close();
        OnConfirm.Raise(amount);
    });
    _cancelButton.OnClick.Subscribe(*this, [this] {
        Close();
        OnCancel.Raise();
    });
}

void AmountDialog::Open(const AmountRange& range) {
    AmountModel& model = _amount.Model;
    model.ShowsEveryPlace = false;
    model.SetDecimalMode(range.IsUsd);
    model.SetStep(model.ToUnits(range.Step));
    model.SetAmountRange(range.Minimum, range.Maximum);
    model.SetAmount(range.Minimum);
    _least = range.Least;
    _errorText.Hide();
    _holdSeatText.SetText({});
    // Shown first: hiding a dialog stops its countdown, so the countdown starts after this.
    Show();
}

void AmountDialog::ShowFigures(const QString& minimum, const QString& maximum, const QString& balance) {
    _minimumText.SetText(minimum);
    _maximumText.SetText(maximum);
    _accountText.SetText(balance);
}

void AmountDialog::SetOption(const QString& caption) {
    if (!_option)
        return;
    _option->SetText(caption);
    _option->IsOn.Set(false);
}

void AmountDialog::ChangeRange(const AmountRange& range) {
    // The text follows the model, so what is confirmed is what the new range allows.
    _least = range.Least;
    _amount.Model.SetAmountRange(range.Minimum, range.Maximum);
    _amount.Model.SetAmount(range.Minimum);
}

void AmountDialog::ShowOption(bool isShown) const {
    if (_option)
        _option->SetShown(isShown);
}

void AmountDialog::StartCountdown(int seconds) {
    _countdown = CountDown(seconds);
}

void AmountDialog::StepAside() {
    // Hidden, the countdown stands still: the player is not kept to a time that runs out unseen.
    _countdown.Stop();
    Hide();
}

void AmountDialog::StepBack() {
    // It comes back with the time that it had when it stepped aside, 0 included: at 0 it still stands for the
    // server's answer, and the player may still confirm.
    Show();
    if (_secondsLeft > 0)
        _countdown = CountDown(_secondsLeft);
}

Routine AmountDialog::CountDown(double seconds) {
    // Each frame shows the time left to the nearest second, halves up, and then takes the frame off it. At 0 the
    // count stands still on its last text and the dialog stays: the server decides what follows.
    _secondsLeft = seconds;
    const auto show = [this] { _holdSeatText.SetText(Tr("^hold_seat", {QString::number(std::lround(_secondsLeft))})); };
    show();
    while (_secondsLeft > 0) {
        co_await NextFrame();
        show();
        _secondsLeft -= GetClock().DeltaTime().count();
    }
}

void AmountDialog::Close() {
    _countdown.Stop();
    _secondsLeft = 0;
    Hide();
}

} // namespace Nimbra::DominoTable
