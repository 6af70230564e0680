/*
 * Steps a simulated clock through a countdown from 2.
 */
#include "framework/ui/Countdown.h"

#include <gmock/gmock.h>

namespace Nimbra {
namespace {

TEST(CountDown, ShowsTheFirstNumberAtOnceAndEndsASecondAfterZero) {
    Clock clock;
    Actor actor(clock);
    std::vector<int> shown;
    const Task countdown = CountDown(actor, 2, [&](int left) { shown.push_back(left); });
    EXPECT_THAT(shown, testing::ElementsAre(2));
    // Five half seconds reach 2.5 s: 1 appeared at 1 s and 0 at 2 s. The task lasts until 3 s, so
    // that zero stays visible for a second.
    for (int frame = 0; frame < 5; ++frame)
        clock.Step(0.5s);
    EXPECT_THAT(shown, testing::ElementsAre(2, 1, 0));
    EXPECT_TRUE(countdown.IsRunning());
    clock.Step(0.5s);
    EXPECT_TRUE(countdown.IsCompleted());
}

} // namespace
} // namespace Nimbra
