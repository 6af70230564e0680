/*
 * Steps a timer ring's colour every tenth of a second, first raising red and then fading green,
 * and starts the blink once the ring is pure red. If the fill reaches zero first, the ramp ends
 * without a blink.
 */
#include "room/views/PlayerTurnCountdown.h"

namespace Nimbra {
namespace {

constexpr Seconds StepTime = 0.1s;
/// The shares of a turn over which red rises, and then green fades.
constexpr double RedShare = 0.5;
constexpr double GreenShare = 0.165;

} // namespace

void PlayerTurnCountdown::OnShown() {
    _anim.SetTrigger("Stop");
    UpdateImageColor();
}

void PlayerTurnCountdown::UpdateImageColor() {
    if (_isRamping || !IsVisible())
        return;
    _isRamping = true;
    _anim.SetTrigger("Stop");
    _green = _actionTime.Fill();
    _red = 1 - _green;
    Countdown();
}

void PlayerTurnCountdown::StopCountdown() {
    StopRoutines();
    _isRamping = false;
    _anim.SetTrigger("Stop");
}

Routine PlayerTurnCountdown::Countdown() {
    while (_actionTime.Fill() > 0) {
        Set("color", QColor::fromRgbF(static_cast<float>(_red), static_cast<float>(_green), 0));
        co_await Wait(StepTime);
        if (!StepColor()) {
            // `_isRamping` stays set here, which is what keeps `UpdateImageColor` from restarting
            // a ring that blinks.
            _anim.SetTrigger("Blink");
            co_return;
        }
    }
    _isRamping = false;
}

// In a turn of 10 s a step is a share of 0.01: red gains 0.02, so it needs 50 steps from 0, and
// then green loses about 0.06 a step.
bool PlayerTurnCountdown::StepColor() {
    const double share = totalDuration > 0s ? StepTime / totalDuration : 1;
    _red = std::min(1.0, _red + share / RedShare);
    if (_red < 1)
        return true;
    if (_green <= 0)
        return false;
    _green = std::max(0.0, _green - share / GreenShare);
    return true;
}

} // namespace Nimbra
