#pragma once

#include "engine/Engine.h"

namespace Nimbra::BigTwo {

/// The dial that counts down to the deal. It hides itself at zero.
class CountdownTimer : public Component {
public:
    using Component::Component;

    void SetCountdownTimer(Seconds timer, Seconds maxTime);

private:
    void OnUpdate() override;
    void Draw();

    Picture _fill{*this, "dialFill"};
    Label _text{*this, "dialText"};
    Seconds _remainingTimer{};
    Seconds _countdownTime{};
};

} // namespace Nimbra::BigTwo
