/*
 * Builds a bet from chip clicks and sends it once it fits the room and the player's money. Chips
 * and the repeated last bet both pass through TrySend, which alone records a bet as the last one.
 * The shown total follows _betAmount by subscription, so setting that value is enough to update
 * the text.
 */
#include "games/capsa/views/BettingPanel.h"

#include "framework/ui/Art.h"
#include "framework/ui/Extensions.h"
#include "games/capsa/CapsaClientImplementation.h"
#include "games/capsa/ClientManager.h"

namespace Nimbra::Capsa {

BettingPanel::BettingPanel(ClientManager& table) : Component(table, "bettingPanel"), _table(table) {
    for (int coin = 0; coin < _coins.Count(); ++coin) {
        // Button numbers double as indices into CoinAmounts, and at() throws if the scene has more
        // buttons than amounts.
        const std::int32_t amount = CoinAmounts.at(coin);
        _coins[coin].SetText(Extensions::FormatThousandWithK(amount));
        _coins[coin].OnClick.Subscribe(*this, [this, amount] { AddBet(amount); });
    }
    _clearButton.OnClick.Subscribe(*this, &BettingPanel::ClearBet);
    _betAmount.Subscribe(*this,
                         [this](std::int32_t total) { _betAmountText.SetText(Extensions::ToStringWithCommas(total)); });
}

void BettingPanel::SetLimits(std::int32_t minBet, std::int32_t maxBet) {
    _limits = {.minBet = minBet, .maxBet = maxBet};
    for (const int coin : CoinsOf(_table.agentName, maxBet))
        _coins[coin].Show();
}

void BettingPanel::AddBet(std::int32_t amount) {
    // The sum is taken in 64 bits before the cap, so it cannot overflow: with a maximum of 5000,
    // 4000 plus a 5000 chip gives 5000.
    const std::int64_t total = std::int64_t{_betAmount.Get()} + amount;
    _betAmount.Set(static_cast<std::int32_t>(std::min<std::int64_t>(total, _limits.maxBet)));
    TrySend(_betAmount.Get(), "total bet amount : ");
}

void BettingPanel::SendLastBetAmount() {
    TrySend(_lastBetAmount, "last bet amount : ");
}

void BettingPanel::TrySend(std::int32_t amount, const char* logged) {
    const TableController::SeatView* seat = _table.MySeat();
    // The largest bet is not tested here, because AddBet has already capped the total.
    if (!seat || amount < _limits.minBet || amount > seat->money)
        return;
    _table.audioSource.Play(Sound::Chip);
    Log::Line(logged + QString::number(amount));
    // Needed for the repeated bet, since EndRound has set the total to 0.
    _betAmount.Set(amount);
    _lastBetAmount = amount;
    _table.Server().SendBetAmount(amount, _table.username);
}

void BettingPanel::ClearBet() {
    _betAmount.Set(0);
    // Zero lies below any positive minimum, so an automatic bet sends nothing until a new bet is
    // made.
    _lastBetAmount = 0;
    _table.Server().ClearBet();
}

void BettingPanel::Forget() {
    _betAmount.Set(0);
    _lastBetAmount = 0;
    _autoBet.IsOn.Set(false);
}

} // namespace Nimbra::Capsa
