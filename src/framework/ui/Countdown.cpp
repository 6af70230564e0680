/*
 * Shows the remaining seconds first and then waits, so 3 takes four waits.
 */
#include "framework/ui/Countdown.h"

namespace Nimbra {

Routine CountDown([[maybe_unused]] Actor& owner, int from, std::function<void(int secondsLeft)> show) {
    for (int left = from; left >= 0; --left) {
        show(left);
        co_await Wait(1s);
    }
}

} // namespace Nimbra
