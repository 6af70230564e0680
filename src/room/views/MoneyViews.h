#pragma once

#include "engine/core/Decimal.h"
#include "room/animation/AnimatedViews.h"

namespace Nimbra::Room::Client {

/// A stake in front of a seat, or on its way: Bet.qml. It resets itself when it goes back to its pool.
class BetView : public Component {
public:
    BetView(Component& parent, const Node& node);

    Client::FadeView FadeView{*this, "."};
    Client::MoveView MoveView{*this, "."};
    Reactive<Decimal> Amount;
    Reactive<bool> DisplayDecimal;

    /// Chips on their way are drawn over the bets that lie.
    void SetInFlight(bool isInFlight) const { SetDrawOrder(isInFlight ? 1 : 0); }
    /// A bet that chips in flight land on or leave hides its pill under them, so that two amounts never show through
    /// each other. Every table's bet reads it: `Bet.qml`, and SuperTen's own.
    void SetCovered(bool isCovered);

protected:
    void OnDespawn() override;

    Label _text{*this, "amountText"};

private:
    void RefreshText();

    bool _covered = false;
};

/// A pot: its amount, under up to fifteen chips in three stacks. Pot.qml.
class PotView : public BetView {
public:
    static constexpr std::size_t SlotCount = 15;

    PotView(Component& parent, const Node& node);

    /// The values of the chips that stand for an amount, largest first. A remainder counts as one of the smallest.
    static std::vector<int> ChipsFor(const Decimal& amount);
    /// The chips of that amount with no number, until the view goes back to its pool.
    void ShowChipsOnly(const Decimal& amount);

private:
    void OnDespawn() override;
    void ShowChips(const Decimal& amount);

    std::vector<Picture> _slots;
    Node _plate{*this, "amountPlate"};

public:
    Client::DarkenViewMultipleTarget DarkenViewMultipleTarget{*this, _slots, _text};
};

/// A won or lost amount, on a `Caption`, that floats up from its parent's centre for a second and then despawns.
class WinAmountView : public Component {
public:
    WinAmountView(Component& parent, const Node& node);

    void ShowWin(const Decimal& amount);
    void ShowLose(const Decimal& amount);
    void Show(const QString& text);

private:
    Label _text{*this, "."};
    MoveView _moveView{*this, "."};
};

} // namespace Nimbra::Room::Client
