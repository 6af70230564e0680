/*
 * Builds a bet from chips and passes it on through `OnBet`. Chip taps and `SendLastBetAmount` both
 * go through `TrySend`, which checks the amount and remembers it. The displayed total follows
 * `_betAmount` by subscription, so code here sets the value and not the label.
 */
#include "games/tablecontroller/views/SingleBetPanel.h"

#include "framework/ui/Art.h"
#include "framework/ui/Extensions.h"
#include "games/tablecontroller/TableManager.h"

namespace Nimbra::TableController {

SingleBetPanel::SingleBetPanel(TableManager& table, std::span<const std::int32_t> coinAmounts)
    : Component(table, "bettingPanel"), _table(table) {
    int coin = 0;
    for (const std::int32_t amount : coinAmounts) {
        // Amounts pair with buttons by position: the first amount belongs to coin 0.
        Button& button = _coins[coin++];
        button.SetText(Extensions::FormatThousandWithK(amount));
        button.OnClick.Subscribe(*this, [this, amount] { AddBet(amount); });
    }
    _clearButton.OnClick.Subscribe(*this, &SingleBetPanel::ClearBet);
    _betAmount.Subscribe(*this,
                         [this](std::int32_t total) { _betAmountText.SetText(Extensions::ToStringWithCommas(total)); });
}

void SingleBetPanel::SetUp(std::int32_t minBet, std::int32_t maxBet, const std::vector<int>& coins) {
    _minBet = minBet;
    _maxBet = maxBet;
    for (const int coin : coins)
        _coins[coin].Show();
}

void SingleBetPanel::AddBet(std::int32_t amount) {
    // Added in 64 bits so that the sum cannot overflow before it is capped: 900 plus 500 under a
    // ceiling of 1000 gives 1000.
    const std::int64_t total = std::int64_t{_betAmount.Get()} + amount;
    _betAmount.Set(static_cast<std::int32_t>(std::min<std::int64_t>(total, Ceiling())));
    TrySend(_betAmount.Get(), "total bet amount : ");
}

void SingleBetPanel::SendLastBetAmount() {
    TrySend(_lastBetAmount, "last bet amount : ");
}

void SingleBetPanel::TrySend(std::int32_t amount, const char* logged) {
    const SeatView* seat = _table.MySeat();
    if (!seat || amount < _minBet || amount > seat->money)
        return;
    _table.audioSource.Play(Sound::Chip);
    Log::Line(logged + QString::number(amount));
    // Changes nothing after a chip tap, but a repeated bet needs it, as `EndRound` has set the
    // total to 0.
    _betAmount.Set(amount);
    _lastBetAmount = amount;
    OnBet.Raise(amount);
}

void SingleBetPanel::ClearBet() {
    _betAmount.Set(0);
    _lastBetAmount = 0;
    OnClear.Raise();
}

void SingleBetPanel::Forget() {
    _betAmount.Set(0);
    _lastBetAmount = 0;
    _autoBet.IsOn.Set(false);
}

} // namespace Nimbra::TableController
