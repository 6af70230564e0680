/*
 * Runs the jackpot's texts, dialogs and celebration. The prize pill and the purchase dialog swap
 * places, so a click that hides one shows the other. Buying closes the dialog and raises `OnBuy`;
 * the owner sends the request and later hands the answer to `ShowAnswer`.
 */
#include "games/bigtwo/views/JackpotPanel.h"

#include "framework/ui/Extensions.h"

namespace Nimbra::BigTwo {
namespace {

constexpr Seconds AnimationTime = 3s;
constexpr Seconds EntranceTime = 0.4s;

} // namespace

JackpotPanel::JackpotPanel(Component& table) : Component(table, ".") {
    _jackpotPrize.OnClick.Subscribe(*this, [this] { ShowJackpotPopUp(true); });
    _closeButton.OnClick.Subscribe(*this, [this] { ShowJackpotPopUp(false); });
    _buyButton.OnClick.Subscribe(*this, [this] {
        ShowJackpotPopUp(false);
        OnBuy.Raise();
    });
    // The hands' dialog takes the purchase's place rather than dimming it behind: a tap on the pill brings it back.
    _handsButton.OnClick.Subscribe(*this, [this] {
        ShowJackpotPopUp(false);
        ShowJackpotPrizeAndroid();
    });
    _closeHandsButton.OnClick.Subscribe(*this, &JackpotPanel::ShowJackpotPrizeAndroid);
}

void JackpotPanel::SetAmount(std::int32_t amount) {
    _progressiveJackpotText.SetText(Extensions::ToStringWithCommas(amount));
}

void JackpotPanel::SetPrice(std::int32_t price) {
    _buyJackpotPriceText.SetText(Extensions::ToStringWithCommas(price));
}

void JackpotPanel::ShowAnswer(bool isBought) {
    _jackpotFeedbackStatus.SetText(isBought ? "*Jackpot Purchased." : "*Insufficient Money To Buy Jackpot.");
}

void JackpotPanel::CheckJackpot(const HandValue& play) {
    const auto hand = JackpotHandOf(play);
    if (!hand)
        return;
    const Handle<Component> animation = _animations.Spawn(*this);
    // The enum's own number goes to the animation: 1 for four twos.
    animation->Set("entry", static_cast<int>(*hand));
    animation->ScaleTo(*animation, 1, EntranceTime, Ease::OutBack);
    // The handle is captured by value, so a second celebration does not disturb the removal of the
    // first.
    After(AnimationTime, [animation] { animation.Despawn(); });
}

void JackpotPanel::ShowJackpotPopUp(bool status) {
    _jackpotPopUp.SetShown(status);
    _jackpotPrize.SetShown(!status);
}

// A toggle: the same call opens the list and closes it again.
void JackpotPanel::ShowJackpotPrizeAndroid() {
    _jackpotPrizePopUpAndroid.SetShown(!_jackpotPrizePopUpAndroid.IsShown());
}

} // namespace Nimbra::BigTwo
