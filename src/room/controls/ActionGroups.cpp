/*
 * Fills and wires the phone's betting groups: it turns amounts into labels and slider ranges, and
 * button presses into events carrying an amount or a choice. A turn's amounts come in through the
 * Show methods, where `Offer` picks between one fixed button and the slider. Each amount button
 * then raises `_confirmed`, which the two derived groups expose under their own names. `Init` has
 * to run before a group is shown, because the labels depend on the decimal mode it sets.
 */
#include "room/controls/ActionGroups.h"

#include "framework/ui/Extensions.h"

namespace Nimbra::Room::Client {

using namespace Nimbra::Extensions;

namespace {

// Picks the form by whether the least allowed amount leaves a choice. With 80 chips and a minimum
// of 100 there is one button for 80; at 100 and 100 it is still one button. With 300 chips the
// slider opens at 100.
void Offer(MobileAmountGroupView& group, const Decimal& minimum, const Decimal& chips, const Decimal& maximum) {
    group.Show();
    if (minimum >= chips)
        group.UseOneClick(chips);
    else
        group.UseToggle(minimum, maximum);
}

} // namespace

MobileAmountGroupView::MobileAmountGroupView(Component& parent, const QString& path) : Component(parent, path) {
    const AmountModel& model = _slider.Model;
    // `amount` is a function, not a value, so it runs at the press and gives the amount of that
    // moment, not the one at construction.
    const auto confirm = [this](Button& button, auto amount) {
        button.OnClick.Subscribe(*this, [this, amount] { _confirmed.Raise(amount()); });
    };
    confirm(_oneClick, [this] { return _oneClickAmount; });
    confirm(_ok, [&model] { return model.Amount(); });
    confirm(_max, [&model] { return model.ToAmount(model.Maximum()); });
    confirm(_threeQuarters, [this] { return QuartersOfMaximum(3); });
    confirm(_half, [this] { return QuartersOfMaximum(2); });
    confirm(_min, [&model] { return model.ToAmount(model.Minimum()); });
    _toggle.Toggle.Subscribe(*this, [this](bool isOpen) { _slider.SetShown(isOpen); });
}

void MobileAmountGroupView::Init(bool displayDecimal, const SliderClamping& clamper) {
    _slider.Model.ShowsEveryPlace = true;
    // `Format` reads this mode back from the model, so the labels and the quarter amounts follow
    // it as well.
    _slider.Model.SetDecimalMode(displayDecimal);
    _slider.Model.SetStep(clamper.Step());
}

void MobileAmountGroupView::UseOneClick(const Decimal& amount) {
    // The exact amount is kept for the press; only the label gets the formatted text.
    _oneClickAmount = amount;
    _oneClick.SetText(OneClickText(Format(amount)));
    _oneClick.Show();
    _toggle.Hide();
}

void MobileAmountGroupView::UseToggle(const Decimal& minimum, const Decimal& maximum) {
    _oneClick.Hide();
    _toggle.Show();
    _slider.Model.SetAmountRange(minimum, maximum);
    // Starts each offer at its own minimum, so that an amount dragged at an earlier turn does not
    // carry over.
    _slider.Model.SetAmount(minimum);
}

QString MobileAmountGroupView::Format(const Decimal& amount) const {
    return ToStringWithCommas(amount, _slider.Model.UsesDecimal());
}

/// Cut to what a label would show. It is neither stepped nor raised to the minimum: the server judges it.
Decimal MobileAmountGroupView::QuartersOfMaximum(int quarters) const {
    // Multiplies before it divides: of a maximum of 200, three quarters is 600 / 4 = 150.
    const Decimal share = _slider.Model.ToAmount(_slider.MaxValue()) * quarters / 4;
    return ParseWithCommas(Format(share)).value_or(0);
}

void MobileActionGroupAllInFoldView::Show(const Decimal& allInAmount) {
    AllIn.SetText(Tr("^call") + ": " + ToStringWithCommas(allInAmount, _displayDecimal));
    // Qualified because the `Show` of this class, which takes an amount, hides the inherited one.
    Node::Show();
}

MobileActionGroupPreTurnView::MobileActionGroupPreTurnView(Component& parent, const QString& path)
    : Component(parent, path) {
    using enum PreTurnChoice;
    for (const auto& box :
         {std::pair{Check, "preCheck"}, {Call, "preCall"}, {Fold, "preFold"}, {CheckFold, "preCheckFold"}}) {
        // The toggle is built inside the map, whose elements stay where they are as others are
        // added, so the reference remains good.
        Toggle& toggle = _boxes.try_emplace(box.first, *this, box.second).first->second;
        toggle.OnClick.Subscribe(*this, [this, choice = box.first] { OnClick.Raise(choice); });
    }
}

void MobileActionGroupPreTurnView::UpdateCheckBox(PreTurnChoice ticked) {
    // `None` equals no key in the map, so passing it unticks every box.
    for (auto& [choice, box] : _boxes)
        box.IsOn.Set(choice == ticked);
}

void MobileActionGroupsView::Init(bool displayDecimal, const SliderClamping& clamper) {
    Group_Check_Fold_Bet.Init(displayDecimal, clamper);
    Group_Call_Fold_Raise.Init(displayDecimal, clamper);
    Group_AllIn_Fold.Init(displayDecimal);
}

void MobileActionGroupsView::HideAll() {
    Group_Check_Fold_Bet.Hide();
    // Hiding the group is not enough: an open slider panel would still be open when the group is
    // shown next.
    Group_Check_Fold_Bet.Reset();
    Group_Call_Fold_Raise.Hide();
    Group_Call_Fold_Raise.Reset();
    Group_AllIn_Fold.Hide();
    Group_Pre_Turn.Hide();
}

void MobileActionGroupsView::ShowCheckFoldBet(const Decimal& minimumBetAmount, const Decimal& yourSittingChip,
                                              const Decimal& maximumBetAmount) {
    Log::Line(QString("ShowCheckFoldBet: minimumBetAmount: %1 yourSittingChips: %2 maximumBetAmount: %3")
                  .arg(minimumBetAmount.ToString(), yourSittingChip.ToString(), maximumBetAmount.ToString()));
    Offer(Group_Check_Fold_Bet, minimumBetAmount, yourSittingChip, maximumBetAmount);
}

void MobileActionGroupsView::ShowCallFoldRaise(const Decimal& lackingAmount, const Decimal& minimumRaiseAmount,
                                               const Decimal& yourSittingChip, const Decimal& maximumRaiseAmount) {
    Log::Line(QString("ShowCallFoldRaise: minimumRaiseAmount: %1 yourSittingChips: %2 maximumRaiseAmount: %3")
                  .arg(minimumRaiseAmount.ToString(), yourSittingChip.ToString(), maximumRaiseAmount.ToString()));
    Group_Call_Fold_Raise.SetCallAmountText(lackingAmount);
    Offer(Group_Call_Fold_Raise, minimumRaiseAmount, yourSittingChip, maximumRaiseAmount);
}

} // namespace Nimbra::Room::Client
