/*
 * Counts the time left down by each frame's time and draws it as a filled dial with whole seconds.
 */
#include "games/bigtwo/views/CountdownTimer.h"

namespace Nimbra::BigTwo {

void CountdownTimer::SetCountdownTimer(Seconds timer, Seconds maxTime) {
    _remainingTimer = timer;
    _countdownTime = maxTime;
    Draw();
}

void CountdownTimer::OnUpdate() {
    _remainingTimer -= GetClock().DeltaTime();
    Draw();
}

void CountdownTimer::Draw() {
    SetShown(_remainingTimer > 0s);
    // Past this point the time left is above zero, so the divisor below is too.
    if (!IsShown())
        return;
    // The server may give no full length.
    _fill.SetFill(_remainingTimer / std::max(_countdownTime, _remainingTimer));
    _text.SetText(QString::number(qRound(_remainingTimer.count())));
}

} // namespace Nimbra::BigTwo
