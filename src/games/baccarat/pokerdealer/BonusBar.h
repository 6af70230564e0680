#pragma once

#include "engine/Engine.h"

namespace Nimbra::TableController {
class TableManager;
}

namespace Nimbra::PokerDealer {

/// The bonus side bet: a price chosen on a slider, bought until it is cancelled, and the animation of a bonus won.
class BonusBar : public Component {
public:
    explicit BonusBar(TableController::TableManager& table);

    Event<std::int32_t> OnBuy;
    Event<> OnCancel;

    void SetRange(std::int32_t minBonus, std::int32_t maxBonus);
    bool IsBonus() const { return _isBonus; }
    void BuyBonusAndroid();
    void BuyBonusAndroidConfirm();
    void CancelBuyBonus();
    void AssignBonusDetail(const QString& buyBonusText, std::int32_t amount);
    void ClearDetail() { _bonusDetailText.SetText({}); }
    /// The bar closes when the betting time ends; what is bought stays bought.
    void HideBar() { _bonusBar.Hide(); }
    /// The code of WIN_BONUS: its animation, if it has one.
    void WinBonus(std::int32_t bonus);

private:
    void UpdateBonusSlider(const Decimal& value);
    void SetBought(bool isBonus);

    TableController::TableManager& _table;
    Node _bonusBar{*this, "bonusBar"};
    Slider _bonusSlider{*this, "bonusSlider"};
    Label _bonusAmountText{*this, "bonusAmountText"};
    Button _bonusButton{*this, "bonusButton"};
    Button _confirmButton{*this, "bonusConfirmButton"};
    Button _cancelButton{*this, "bonusCancelButton"};
    Label _bonusDetailText{*this, "bonusDetailText"};
    Node _bonusAnimation{*this, "bonusAnimation"};
    std::int32_t _minBonus = 1000;
    std::int32_t _maxBonus = 10'000;
    std::int32_t _price = 0;
    bool _isBonus = false;
    TaskSlot _shown;
};

} // namespace Nimbra::PokerDealer
