#include "games/baccarat/pokerdealer/BonusBar.h"

#include "framework/ui/Art.h"
#include "framework/ui/Extensions.h"
#include "games/tablecontroller/TableManager.h"

namespace Nimbra::PokerDealer {
namespace {

/// By bonus code, from 1.
constexpr std::array<const char*, 7> Triggers{"AA", "AK", "AQAJ", "AKSS", "AQAJSS", "PairAbove10", "PairBelow10"};
constexpr Seconds AnimationTime = 3s;

} // namespace

BonusBar::BonusBar(TableController::TableManager& table) : Component(table, "."), _table(table) {
    _bonusButton.OnClick.Subscribe(*this, &BonusBar::BuyBonusAndroid);
    _confirmButton.OnClick.Subscribe(*this, &BonusBar::BuyBonusAndroidConfirm);
    _cancelButton.OnClick.Subscribe(*this, &BonusBar::CancelBuyBonus);
    // Only a real change is told, so that setting the value from here does not come back.
    _bonusSlider.Value().SubscribeToChanges(*this, &BonusBar::UpdateBonusSlider);
}

void BonusBar::SetRange(std::int32_t minBonus, std::int32_t maxBonus) {
    _minBonus = minBonus;
    _maxBonus = maxBonus;
    _bonusSlider.SetRange(minBonus, maxBonus);
    _bonusSlider.SetValue(minBonus);
    _price = minBonus;
    _bonusAmountText.SetText(Extensions::ToStringWithCommas(minBonus));
}

void BonusBar::UpdateBonusSlider(const Decimal& value) {
    const int step = std::max(_table.Room.sliderIncrement, 1);
    std::int64_t price = value.Truncate().ToInt64();
    if (price < _maxBonus)
        price = std::clamp<std::int64_t>(price / step * step, _minBonus, _maxBonus);
    _price = static_cast<std::int32_t>(std::min<std::int64_t>(price, _maxBonus));
    if (value != Decimal(_price))
        _bonusSlider.SetValue(_price);
    _bonusAmountText.SetText(Extensions::ToStringWithCommas(_price));
}

void BonusBar::BuyBonusAndroid() {
    if (!_table.isSitting)
        return;
    if (_isBonus)
        CancelBuyBonus();
    else
        _bonusBar.SetShown(!_bonusBar.IsShown());
    // The toggle shows what is bought, not what was tapped.
    SetBought(_isBonus);
}

/// Marked bought only once the request goes out.
void BonusBar::BuyBonusAndroidConfirm() {
    if (_isBonus || _price <= 0)
        return;
    SetBought(true);
    OnBuy.Raise(_price);
}

/// The server does not answer a cancel, so the answer to the purchase goes with it rather than read "bought".
void BonusBar::CancelBuyBonus() {
    SetBought(false);
    _bonusBar.Hide();
    _bonusDetailText.SetText({});
    OnCancel.Raise();
}

void BonusBar::SetBought(bool isBonus) {
    _isBonus = isBonus;
    _bonusButton.Set("checked", isBonus);
}

void BonusBar::AssignBonusDetail(const QString& buyBonusText, std::int32_t amount) {
    if (buyBonusText == "^buy_bonus")
        _bonusDetailText.SetText(Tr(buyBonusText, {Extensions::ToStringWithCommas(amount)}));
    else if (buyBonusText == "^no_buy_bonus" || buyBonusText == "^not_enough_chips_bonus")
        _bonusDetailText.SetText(Tr(buyBonusText));
}

void BonusBar::WinBonus(std::int32_t bonus) {
    _table.audioSource.Play(Sound::Jackpot);
    if (bonus < 1 || bonus > static_cast<int>(Triggers.size()))
        return;
    _bonusAnimation.Set("trigger", QString(Triggers.at(static_cast<std::size_t>(bonus - 1))));
    _bonusAnimation.Show();
    _shown = After(AnimationTime, [this] { _bonusAnimation.Hide(); });
}

} // namespace Nimbra::PokerDealer
