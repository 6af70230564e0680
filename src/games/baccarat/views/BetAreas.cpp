/*
 * Holds the player's bets on the five areas and sends them as one set. A tap on a chip sets the
 * chosen amount, a tap on an area adds it through Bet, and Send raises OnBet and keeps a copy that
 * SendLastBetAmount can put back later. _bets, _areas, _stacks and the copy are all indexed by
 * Area, so their orders must agree. SetUp has to come before betting, as the limits it stores
 * decide what is added, capped and repeated.
 */
#include "games/baccarat/views/BetAreas.h"

#include "framework/ui/Art.h"
#include "framework/ui/Extensions.h"
#include "games/baccarat/rules/RoomLimits.h"
#include "games/tablecontroller/TableManager.h"

#include <numeric>

namespace Nimbra::Baccarat {
namespace {

/// A bet on one of these is refused while the other holds one.
std::optional<Area> RivalOf(Area area) {
    if (area == Area::Player)
        return Area::Banker;
    if (area == Area::Banker)
        return Area::Player;
    return std::nullopt;
}

} // namespace

BetAreas::BetAreas(TableController::TableManager& table) : Component(table, "."), _table(table) {
    for (std::size_t coin = 0; coin < CoinAmounts.size(); ++coin) {
        Button& button = _coins[static_cast<int>(coin)];
        const std::int32_t amount = CoinAmounts.at(coin);
        button.SetText(Extensions::FormatThousandWithK(amount));
        // The amount is captured by value, since the loop's own variable is gone when the tap
        // comes.
        button.OnClick.Subscribe(*this, [this, amount] { UpdateChosenCoin(amount); });
    }
    for (std::size_t area = 0; area < AreaCount; ++area)
        _areas.at(area)->OnClick.Subscribe(*this, [this, area] { Bet(static_cast<Area>(area)); });
    _autoBetCheckBox.OnClick.Subscribe(*this, &BetAreas::TriggerAutoBet);
    _clearButton.OnClick.Subscribe(*this, &BetAreas::ClearBet);
}

void BetAreas::SetUp(std::int32_t minBet, std::int32_t maxBet, const std::vector<int>& coins) {
    _minBet = minBet;
    _maxBet = maxBet;
    for (const int coin : coins)
        _coins[coin].Show();
}

void BetAreas::UpdateChosenCoin(std::int32_t amount) {
    _chosenCoin = amount;
    for (Button& coin : _coins)
        coin.Set("highlighted", false);
    // An amount without a button in this server's group is still chosen, but no chip is
    // highlighted.
    if (const auto chosen = CoinButtonOf(_table.agentName, amount))
        _coins[*chosen].Set("highlighted", true);
}

std::int64_t BetAreas::Total() const {
    // The 64-bit start value makes the whole sum 64-bit, so five large bets cannot overflow it.
    return std::accumulate(_bets.begin(), _bets.end(), std::int64_t{0});
}

bool BetAreas::HasHandBet(bool countsPairs) const {
    const auto has = [this](Area area) { return _bets.at(static_cast<std::size_t>(area)) > 0; };
    return has(Area::Player) || has(Area::Banker) ||
           (countsPairs && (has(Area::PlayersPair) || has(Area::BankersPair)));
}

/// The seat's chips less what lies on the areas.
std::int64_t BetAreas::SeatMoney() const {
    const TableController::SeatView* seat = _table.MySeat();
    return seat ? seat->money.Truncate().ToInt64() : 0;
}

void BetAreas::Bet(Area area) {
    const auto rival = RivalOf(area);
    if (!_table.preStartGame || (rival && At(*rival) > 0) || _chosenCoin == 0 || !_table.isSitting)
        return;
    // SeatMoney does not take off what lies on the areas, so it is done here. With 12,000 at the
    // seat and 5000 already on this area, 7000 is left: a chip of 10,000 does not fit, but 7000
    // reaches a least bet of 1000, so all of it is added. The area then holds 12,000, or the
    // largest bet if that is lower.
    const std::int64_t available = SeatMoney() - Total();
    std::int64_t amount = At(area);
    if (_chosenCoin <= available)
        amount += _chosenCoin;
    else if (available >= _minBet)
        amount += available;
    At(area) = static_cast<std::int32_t>(std::min<std::int64_t>(amount, _maxBet));
    _table.audioSource.Play(Sound::Chip);
    _stacks.at(static_cast<std::size_t>(area))->SetStackAmount(At(area), _table.agentName);
    Send();
}

void BetAreas::Send() {
    const std::int64_t total = Total();
    // The copy is emptied before the money is checked, so a bet that cannot be paid leaves nothing
    // to repeat.
    _lastBets = {};
    if (SeatMoney() < total)
        return;
    _table.audioSource.Play(Sound::Chip);
    Log::Line("total bet amount : " + QString::number(total));
    // Set before the event is raised, so that a handler of OnBet already finds it true.
    submittedBet = true;
    OnBet.Raise(_bets);
    // Areas below the least bet are remembered as 0: with a least bet of 1000, 5000 on Player and
    // 500 on Tie repeat as 5000 on Player alone.
    for (std::size_t area = 0; area < AreaCount; ++area)
        _lastBets.at(area) = _bets.at(area) >= _minBet ? _bets.at(area) : 0;
}

// The repeat is all or nothing: if the seat cannot pay the whole sum, no area is filled. It
// replaces the bets on the table instead of adding to them. Unlike Bet it does not look at
// preStartGame, so the caller picks the moment.
void BetAreas::SendLastBetAmount() {
    if (std::ranges::all_of(_lastBets, [this](std::int32_t bet) { return bet < _minBet; }))
        return;
    const std::int64_t total = std::accumulate(_lastBets.begin(), _lastBets.end(), std::int64_t{0});
    if (SeatMoney() < total)
        return;
    _bets = _lastBets;
    _table.audioSource.Play(Sound::Chip);
    Log::Line("total bet amount : " + QString::number(total));
    submittedBet = true;
    OnBet.Raise(_bets);
    // These stacks ignore amounts below 1, so without clearing them first an area whose repeated
    // bet is 0 would keep its old chips.
    for (CoinStack* stack : _stacks)
        stack->ClearCoinStack();
    ShowStacks();
}

void BetAreas::ShowStacks() {
    for (std::size_t area = 0; area < AreaCount; ++area)
        _stacks.at(area)->SetStackAmount(_bets.at(area), _table.agentName);
}

// Only the flag and the check mark change here; whoever reads IsAutomatic has to call
// SendLastBetAmount.
void BetAreas::TriggerAutoBet() {
    _autoBet = !_autoBet;
    _autoBetCheckBox.Set("checked", _autoBet);
}

void BetAreas::CheckBetRequirement() {
    for (std::size_t area = 0; area < AreaCount; ++area) {
        if (_bets.at(area) < _minBet) {
            _bets.at(area) = 0;
            _stacks.at(area)->ClearCoinStack();
        }
    }
}

// The bets are already gone when OnClear is raised. ClearTable alone would keep the repeat, and
// ResetAllBet drops it without raising anything.
void BetAreas::ClearBet() {
    ClearTable();
    _lastBets = {};
    OnClear.Raise();
}

void BetAreas::ResetAllBet() {
    ClearTable();
    _lastBets = {};
    _autoBet = false;
    _autoBetCheckBox.Set("checked", false);
}

void BetAreas::ClearTable() {
    _bets = {};
    for (CoinStack* stack : _stacks)
        stack->ClearCoinStack();
}

void BetAreas::AssignBetAmount(std::int32_t player, std::int32_t banker, std::int32_t tie) {
    const std::array totals{player, banker, tie};
    for (std::size_t index = 0; index < totals.size(); ++index)
        _totals.at(index).SetText(Extensions::ToStringWithCommas(totals.at(index)));
}

} // namespace Nimbra::Baccarat
