/*
 * Checks how Event, Scope and Reactive behave when a handler interferes with the delivery that is
 * calling it, by subscribing, ending a scope, throwing, destroying the event or setting a new
 * value. Handlers record what they hear, so a wrong order and a surplus call both show.
 */
#include "engine/core/Reactive.h"

#include <gmock/gmock.h>

namespace Nimbra {

using testing::ElementsAre;

TEST(Event, HandlersMayComeAndGoDuringARaise) {
    Event<int> event;
    Scope scope;
    auto doomed = std::make_unique<Scope>();
    std::vector<int> heard;
    event.Subscribe(scope, [&](int value) {
        heard.push_back(value);
        doomed.reset();
        // A handler added during a raise first hears the next one. The one added in raise 1 hears
        // raise 2, and the one added in raise 2 hears nothing, hence a single -1.
        event.Subscribe(scope, [&] { heard.push_back(-1); });
    });
    event.Subscribe(*doomed, [&] { ADD_FAILURE() << "its scope has ended"; });

    event.Raise(1);
    event.Raise(2);

    EXPECT_THAT(heard, ElementsAre(1, 2, -1));
}

TEST(Event, SurvivesAHandlerThatThrowsOrDestroysIt) {
    auto event = std::make_unique<Event<bool>>();
    Scope scope;
    event->Subscribe(scope, [&](bool shouldThrow) {
        if (shouldThrow)
            throw std::runtime_error("no");
        event.reset();
    });
    EXPECT_THROW(event->Raise(true), std::runtime_error);
    event->Raise(false);
    EXPECT_EQ(event, nullptr);
}

TEST(Scope, AGuardedCallbackDoesNothingOnceTheScopeHasEnded) {
    Scope scope;
    int sum = 0;
    const std::function<void(int)> add = scope.Guard([&](int value) { sum += value; });
    add(1);
    scope.Clear();
    add(10);
    EXPECT_EQ(sum, 1);
}

TEST(Reactive, LaterSubscribersNeverHearAValueThatWasAlreadyReplaced) {
    Reactive<int> amount{10};
    Scope scope;
    std::vector<int> heard;
    amount.Subscribe(scope, [&](int value) { amount.Set(value / 10 * 10); });
    amount.Subscribe(scope, [&](int value) { heard.push_back(value); });

    // The first handler replaces 27 by 20 before the second has its turn, so the second hears 20
    // alone. Setting 20 again changes nothing and is not announced.
    amount.Set(27);
    amount.Set(20);

    EXPECT_THAT(heard, ElementsAre(10, 20));
}

} // namespace Nimbra
