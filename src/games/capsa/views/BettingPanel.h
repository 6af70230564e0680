#pragma once

#include "engine/Engine.h"
#include "games/capsa/rules/RoomLimits.h"

namespace Nimbra {
class ClientManager;
}

namespace Nimbra::Capsa {

/// The bet against the dealer, built up from chips. Each chip sends the new total. A total below the room's minimum,
/// or above the seat's money, is not sent but stays on display.
class BettingPanel : public Component {
public:
    explicit BettingPanel(ClientManager& table);

    /// Also chooses the chips.
    void SetLimits(std::int32_t minBet, std::int32_t maxBet);

    bool IsAutomatic() const { return _autoBet.IsOn.Get(); }
    void SendLastBetAmount();

    /// The last bet and the automatic bet outlive a round, but not standing up.
    void EndRound() { _betAmount.Set(0); }
    void Forget();

private:
    void AddBet(std::int32_t amount);
    void ClearBet();
    void TrySend(std::int32_t amount, const char* logged);

    ClientManager& _table;
    Numbered<Button> _coins{*this, "coin"};
    Label _betAmountText{*this, "betTotalText"};
    Button _clearButton{*this, "clearBetButton"};
    Toggle _autoBet{*this, "autoBetCheckBox"};
    Reactive<std::int32_t> _betAmount;
    std::int32_t _lastBetAmount = 0;
    RoomLimits _limits;
};

} // namespace Nimbra::Capsa
