#pragma once

#include "engine/Engine.h"

#include <span>

namespace Nimbra::TableController {

class TableManager;

/// One bet against the dealer, built up from chips. Each chip sends the new total. A total below the room's minimum,
/// or above the seat's money, is not sent but stays on display.
class SingleBetPanel : public Component {
public:
    /// `coinAmounts` is what each of the scene's chip buttons adds.
    SingleBetPanel(TableManager& table, std::span<const std::int32_t> coinAmounts);

    /// The whole bet is to be sent.
    Event<std::int32_t> OnBet;
    Event<> OnClear;

    /// Shows the chip buttons `coins`.
    void SetUp(std::int32_t minBet, std::int32_t maxBet, const std::vector<int>& coins);

    bool IsAutomatic() const { return _autoBet.IsOn.Get(); }
    void SendLastBetAmount();

    /// The last bet and the automatic bet outlive a round, but not standing up.
    void EndRound() { _betAmount.Set(0); }
    void Forget();

protected:
    /// Where adding chips stops.
    virtual std::int32_t Ceiling() const { return _maxBet; }

    TableManager& _table;

private:
    void AddBet(std::int32_t amount);
    void ClearBet();
    void TrySend(std::int32_t amount, const char* logged);

    Numbered<Button> _coins{*this, "coin"};
    Label _betAmountText{*this, "betTotalText"};
    Button _clearButton{*this, "clearBetButton"};
    Toggle _autoBet{*this, "autoBetCheckBox"};
    Reactive<std::int32_t> _betAmount;
    std::int32_t _lastBetAmount = 0;
    std::int32_t _minBet = 0;
    std::int32_t _maxBet = 0;
};

} // namespace Nimbra::TableController
