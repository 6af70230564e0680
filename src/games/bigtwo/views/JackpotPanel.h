#pragma once

#include "engine/Engine.h"
#include "games/bigtwo/rules/HandEvaluator.h"

namespace Nimbra::BigTwo {

/// The progressive jackpot: its amount, the purchase and the server's answer, the list of winning hands, and the
/// celebration of one.
class JackpotPanel : public Component {
public:
    explicit JackpotPanel(Component& table);

    Event<> OnBuy;

    void SetAmount(std::int32_t amount);
    void SetPrice(std::int32_t price);
    void ShowAnswer(bool isBought);
    void ClearAnswer() { _jackpotFeedbackStatus.SetText({}); }
    /// Celebrates a jackpot hand, whether or not the jackpot was bought.
    void CheckJackpot(const HandValue& play);

private:
    void ShowJackpotPopUp(bool status);
    void ShowJackpotPrizeAndroid();

    Label _progressiveJackpotText{*this, "progressiveJackpotText"};
    Label _jackpotFeedbackStatus{*this, "jackpotFeedbackStatus"};
    Button _jackpotPrize{*this, "jackpotPrize"};
    Node _jackpotPopUp{*this, "jackpotPopUp"};
    Label _buyJackpotPriceText{_jackpotPopUp, "buyJackpotPriceText"};
    Button _buyButton{_jackpotPopUp, "buyJackpotButton"};
    Button _closeButton{_jackpotPopUp, "closeButton"};
    Button _handsButton{_jackpotPopUp, "jackpotHandsButton"};
    Node _jackpotPrizePopUpAndroid{*this, "jackpotPrizePopUpAndroid"};
    Button _closeHandsButton{_jackpotPrizePopUpAndroid, "closeButton"};
    Template<> _animations{*this, "jackpotAnimationTemplate"};
};

} // namespace Nimbra::BigTwo
