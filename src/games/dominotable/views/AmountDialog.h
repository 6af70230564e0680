#pragma once

#include "engine/Engine.h"
#include "framework/ui/SliderTextCompoundView.h"

namespace Nimbra::DominoTable {

/// The bounds and steps of one opening of an amount dialog, in money.
struct AmountRange {
    Decimal Minimum;
    Decimal Maximum;
    Decimal Step;
    bool IsUsd = false;
    /// The least that confirm accepts, where that is above the slider's lower end: a wallet below the room's minimum
    /// still opens the dialog, but confirm shows the invalid-amount notice for a moment and sends nothing.
    std::optional<Decimal> Least;
    /// A wallet below `Least` shows the notice of too little money in place of the dialog.
    bool ShortWalletStops = false;
};

/// The buy-in, buy-back, top-up and bonus dialogs: AmountDialog.qml of the card room. One exact model holds the
/// amount: the slider is only a view of it, plus and minus move one step, and a typed amount is taken when it is a
/// number and ignored otherwise. Confirm hands on exactly the amount that the dialog shows.
class AmountDialog : public Component {
public:
    AmountDialog(Component& parent, const QString& path);

    /// Shows the dialog. A minimum above the maximum leaves only the maximum, which is what the player can pay.
    void Open(const AmountRange& range);
    /// The three figures over the slider; a dialog without them ignores this.
    void ShowFigures(const QString& minimum, const QString& maximum, const QString& balance);
    /// A buy-back's time to answer, counted down in the dialog to 0, where it stops and leaves the dialog open.
    void StartCountdown(int seconds);
    /// Makes way for another dialog: hides this one, and stops its count.
    void StepAside();
    /// Comes back as it was, its count going on from where it stopped.
    void StepBack();

    [[nodiscard]] Decimal Amount() const { return _amount.Model.Amount(); }
    /// The fast-room or banker toggle, where the dialog has one.
    [[nodiscard]] bool IsOptionOn() const { return _option && _option->IsOn.Get(); }
    void ShowOption(bool isShown) const;
    /// Names the option, and turns it off.
    void SetOption(const QString& caption);
    /// Takes a new range while open, at its new minimum: the banker's toggle raises the minimum.
    void ChangeRange(const AmountRange& range);
    /// The player turned the option on or off.
    Event<bool> OnOptionChanged;

    Event<Decimal> OnConfirm;
    Event<> OnCancel;

private:
    void Close();
    Routine CountDown(double seconds);

    SliderTextCompoundView _amount{*this, "amountPicker"};
    Button _confirmButton{*this, "confirmButton"};
    Button _cancelButton{*this, "cancelButton"};
    Label _minimumText{TryFind("minimumText").Item()};
    Label _maximumText{TryFind("maximumText").Item()};
    Label _accountText{TryFind("accountText").Item()};
    Label _holdSeatText{TryFind("holdSeatText").Item()};
    Node _errorText = TryFind("errorText");
    std::optional<Decimal> _least;
    TaskSlot _errorNotice;
    std::optional<Toggle> _option;
    TaskSlot _countdown;
    double _secondsLeft = 0;
};

} // namespace Nimbra::DominoTable
