#pragma once

#include "engine/Engine.h"

namespace Nimbra::Baccarat {

/// A bet drawn as a small grid of chips, with the amount beside it: CoinStack.qml. The chips are the faces of the
/// table's currency server.
class CoinStack : public Component {
public:
    /// What an amount below 1 does to the stack.
    enum class BelowOne { LeavesIt, ClearsIt };

    CoinStack(Component& parent, const QString& path, BelowOne belowOne = BelowOne::LeavesIt);

    void SetStackAmount(std::int32_t amount, const QString& agentName);
    void ClearCoinStack();
    [[nodiscard]] int ChipCount() const { return _chips.Count(); }

private:
    BelowOne _belowOne;
    Node _grid{*this, "chipGrid"};
    Label _amountText{*this, "amountText"};
    Template<> _chips{*this, "chipTemplate"};
};

} // namespace Nimbra::Baccarat
