/*
 * Shows money on the table: bets, pots with their chips, and amounts that float away. Setting
 * `Amount` drives a bet or a pot, as its subscribers rewrite the text and, in a pot, lay out the
 * chips anew. Bets and pots are reused, so `OnDespawn` has to undo what a hand changed, or the
 * next user would inherit it.
 */
#include "room/views/MoneyViews.h"

#include "framework/ui/Art.h"
#include "room/views/ResultColors.h"

namespace Nimbra::Room::Client {
namespace {

struct ChipKind {
    int Value;
    Art::ChipColour Colour;
};

constexpr std::array ChipKinds{ChipKind{100'000, Art::ChipColour::Black}, ChipKind{50'000, Art::ChipColour::Purple},
                               ChipKind{10'000, Art::ChipColour::Orange}, ChipKind{5'000, Art::ChipColour::Blue},
                               ChipKind{1'000, Art::ChipColour::Red}};
constexpr int ChipsInStack = 5;

constexpr Seconds FloatDuration = 1s;
constexpr Point FloatTarget{0, 50};

std::vector<Picture> FindChipSlots(const Node& pot) {
    std::vector<Picture> chipSlots;
    // This is the order of filling: the first five chips, which are the largest, go to the main
    // stack, the next five to the left and the last to the right.
    for (const QString stack : {"mainStack", "leftStack", "rightStack"}) {
        for (int level = 0; level < ChipsInStack; ++level)
            chipSlots.emplace_back(pot, stack + "/chip" + QString::number(level));
    }
    return chipSlots;
}

} // namespace

BetView::BetView(Component& parent, const Node& node) : Component(parent, node) {
    Amount.Subscribe(*this, &BetView::RefreshText);
    DisplayDecimal.Subscribe(*this, &BetView::RefreshText);
}

void BetView::OnDespawn() {
    // In a pot this also reaches `ShowChips`, and as no chip stands for zero, every slot is
    // hidden.
    Amount.Set(0);
    SetInFlight(false);
    SetCovered(false);
    FadeView.KillCurrentFadeTween();
    MoveView.KillCurrentMoveTween();
}

void BetView::SetCovered(bool isCovered) {
    if (isCovered == _covered)
        return;
    _covered = isCovered;
    Set("covered", isCovered);
}

void BetView::RefreshText() {
    _text.SetText(Extensions::ToStringWithCommas(Amount.Get(), DisplayDecimal.Get()));
}

PotView::PotView(Component& parent, const Node& node) : BetView(parent, node), _slots(FindChipSlots(*this)) {
    Amount.Subscribe(*this, &PotView::ShowChips);
}

// Takes the largest chip that still fits, over and over. 167,500 gives 100,000, 50,000, 10,000,
// 5,000 and two of 1,000, and the 500 left over adds a third 1,000. It stops at fifteen chips, so
// 2,000,000 shows fifteen of 100,000 and the chips no longer add up to the amount.
std::vector<int> PotView::ChipsFor(const Decimal& amount) {
    std::vector<int> chips;
    Decimal left = amount;
    for (const ChipKind& kind : ChipKinds) {
        for (; left >= kind.Value && chips.size() < SlotCount; left -= kind.Value)
            chips.push_back(kind.Value);
    }
    if (left > 0 && chips.size() < SlotCount)
        chips.push_back(ChipKinds.back().Value);
    return chips;
}

void PotView::ShowChipsOnly(const Decimal& amount) {
    Amount.Set(amount);
    _plate.Hide();
}

void PotView::OnDespawn() {
    _plate.Show();
    BetView::OnDespawn();
    DarkenViewMultipleTarget.KillCurrentDarkenTween();
}

void PotView::ShowChips(const Decimal& amount) {
    const std::vector<int> chips = ChipsFor(amount);
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        _slots[slot].SetShown(slot < chips.size());
        if (slot < chips.size()) {
            // The search can't fail, because `ChipsFor` gives only values that stand in
            // `ChipKinds`.
            const Art::ChipColour colour = std::ranges::find(ChipKinds, chips[slot], &ChipKind::Value)->Colour;
            _slots[slot].SetSprite(Art::Chip(colour, Art::ChipView::Side));
        }
    }
}

WinAmountView::WinAmountView(Component& parent, const Node& node) : Component(parent, node) {
    _moveView.UseLocalMove = true;
}

void WinAmountView::ShowWin(const Decimal& amount) {
    Show('+' + amount.Abs().ToString());
    _text.SetColor(WinColor);
}

void WinAmountView::ShowLose(const Decimal& amount) {
    Show('-' + amount.Abs().ToString());
    _text.SetColor(LoseColor);
}

void WinAmountView::Show(const QString& text) {
    _text.SetText(text);
    // The start is read here, so the view has to be in its place before the amount is shown.
    const Task flight = _moveView.Move(WorldPosition(), FloatTarget, FloatDuration, Ease::Linear);
    // Also when the round's end stops it, or it would lie on the table for good.
    const auto despawn = [self = Handle<WinAmountView>(*this)] { self.Despawn(); };
    flight.Then(*this, despawn).WhenStopped(*this, despawn);
}

} // namespace Nimbra::Room::Client
