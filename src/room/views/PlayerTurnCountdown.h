#pragma once

#include "engine/Engine.h"

namespace Nimbra {

/// Turns a timer ring from green to red as a turn runs out, and then makes it blink: TurnRing.qml.
/// Whoever owns the ring drains its `fill`.
class PlayerTurnCountdown : public Component {
public:
    using Component::Component;

    /// Starts the colour ramp from the ring's present fill. A ramp that is running, or blinking, is left alone.
    void UpdateImageColor();
    /// Ends the ramp and the blink.
    void StopCountdown();

    /// The length of a whole turn.
    Seconds totalDuration{};

private:
    void OnShown() override;
    void OnHidden() override { _isRamping = false; }
    Routine Countdown();
    /// False once the ring is pure red.
    bool StepColor();

    Picture _actionTime{*this, "."};
    Animator _anim{*this, "."};
    double _red = 0;
    double _green = 1;
    bool _isRamping = false;
};

} // namespace Nimbra
