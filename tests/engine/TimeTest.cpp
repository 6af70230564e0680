/*
 * Drives a Clock by hand in steps of 10 ms and checks when routines, tweens and completions go on,
 * end or are stopped. A routine runs at once up to its first wait and then belongs to an Actor,
 * either its first argument or the object whose member it is. The routines write numbers into a
 * list that the fixture owns, so a test can compare the order even after the actor is gone.
 */
#include "engine/time/Actor.h"

#include <gmock/gmock.h>

namespace Nimbra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Time : testing::Test {
    void Pass(Seconds duration) {
        for (Seconds passed{}; !HasReached(passed, duration); passed += 10ms)
            clock.Step(10ms);
    }

    Clock clock;
    std::vector<int> steps;
    // Held by pointer so that a test can end the owner early, and declared after the clock so that
    // it goes before it.
    std::unique_ptr<Actor> actor = std::make_unique<Actor>(clock);
};

// With last = 3 it notes 1 at once, 2 after one second and 3 after two, and completes after three,
// since a wait follows the last number too.
Routine Count(Actor&, std::vector<int>* steps, int last) {
    for (int number = 1; number <= last; ++number) {
        steps->push_back(number);
        co_await Wait(1s);
    }
}

template <class Awaited>
Routine NoteAfter(Actor&, Awaited awaited, std::vector<int>* steps, int note) {
    co_await awaited;
    steps->push_back(note);
}

Routine DoBetweenWaits(Actor&, std::function<void()> action, std::vector<int>* steps) {
    co_await NextFrame();
    action();
    // Still runs when the action has just ended the owner, because a routine is cut off at a wait
    // and not in between. The list is not the owner's, so it can be written to.
    steps->push_back(1);
    co_await NextFrame();
    steps->push_back(2);
}

TEST_F(Time, ARoutineRunsAtOnceAndThenKeepsTime) {
    const Routine routine = Count(*actor, &steps, 3);
    EXPECT_THAT(steps, ElementsAre(1));
    Pass(1.99s);
    EXPECT_THAT(steps, ElementsAre(1, 2));
    Pass(1.01s);
    EXPECT_TRUE(routine.IsCompleted());
    EXPECT_EQ(clock.TaskCount(), 0U);
}

// At half speed 1.5 s of real time are 0.75 s of frame time, too few for note 1. The condition
// holds at its first check, so 3 comes before 2.
TEST_F(Time, OnlyFrameTimeFollowsTheTimeScale) {
    clock.SetTimeScale(0.5);
    NoteAfter(*actor, Wait(1s), &steps, 1);
    NoteAfter(*actor, WaitRealtime(1s), &steps, 2);
    NoteAfter(*actor, WaitUntil([] { return true; }), &steps, 3);
    Pass(1.5s);
    EXPECT_THAT(steps, ElementsAre(3, 2));
}

TEST_F(Time, ARoutineEndsWhenItsOwnerDiesWhileItWaits) {
    const Routine routine = Count(*actor, &steps, 3);
    actor.reset();
    Pass(5s);
    EXPECT_THAT(steps, ElementsAre(1));
    EXPECT_FALSE(routine.IsCompleted());
}

TEST_F(Time, AMemberFunctionsRoutineBelongsToItsObject) {
    struct Counter : Actor {
        using Actor::Actor;
        int Frames = 0;
        Routine Run() {
            for (;; ++Frames)
                co_await NextFrame();
        }
    } counter(clock);
    counter.Run();
    Pass(20ms);
    counter.StopRoutines();
    Pass(20ms);
    EXPECT_EQ(counter.Frames, 2);
}

TEST_F(Time, ARoutineThatEndsItsOwnerRunsOnlyToItsNextWait) {
    const auto endOwner = [this] { actor.reset(); };
    DoBetweenWaits(*actor, endOwner, &steps);
    Pass(1s);
    EXPECT_THAT(steps, ElementsAre(1));
}

TEST_F(Time, ARoutineThatThrowsIsStoppedAndOthersGoOn) {
    const auto fail = [] { throw std::runtime_error("no such card"); };
    const Routine failing = DoBetweenWaits(*actor, fail, &steps);
    // Waits for a routine that fails and so does not complete; note 8 must stay out while the
    // unrelated note 9 comes.
    NoteAfter(*actor, failing, &steps, 8);
    NoteAfter(*actor, NextFrame(), &steps, 9);
    Pass(1s);
    EXPECT_THAT(steps, ElementsAre(9));
}

// The child belongs to another actor, yet it stops after its first number because the stopped
// routine was awaiting it. The tween runs to its end, but note 9 is lost with its waiter.
TEST_F(Time, StoppingARoutineStopsTheRoutineItAwaitsButNotATween) {
    Actor other(clock);
    const Routine child = Count(other, &steps, 3);
    const Task tween = other.After(1s);
    NoteAfter(*actor, child, &steps, 8);
    NoteAfter(*actor, tween, &steps, 9);
    actor->StopRoutines();
    Pass(5s);
    EXPECT_THAT(steps, ElementsAre(1));
    EXPECT_TRUE(tween.IsCompleted());
}

TEST_F(Time, AStoppedTweenLeavesItsValueAndNeverCompletes) {
    double value = -1;
    const Task tween = actor->Animate(1s, Ease::Linear, [&](double progress) { value = progress; });
    NoteAfter(*actor, tween, &steps, 1);
    actor->After(0.5s, [&] {
        tween.Stop();
        actor->After(0s, [&] { actor.reset(); });
    });
    Pass(2s);
    EXPECT_NEAR(value, 0.5, 1e-9);
    EXPECT_THAT(steps, IsEmpty());
}

// Renew() drops the waiter for -1. CompleteAndRenew() runs note 1, whose inner Then() already
// finds the renewed gate and so waits for Complete(). After that the gate is open, and note 3 runs
// at once.
TEST_F(Time, ACompletionRunsLateComersAtOnceAndForgetsWaitersWhenRenewed) {
    Completion gate;
    gate.Then(*actor, [&] { steps.push_back(-1); });
    gate.Renew();
    gate.Then(*actor, [&] {
        steps.push_back(1);
        gate.Then(*actor, [&] { steps.push_back(2); });
    });
    gate.CompleteAndRenew();
    EXPECT_THAT(steps, ElementsAre(1));
    gate.Complete();
    gate.Then(*actor, [&] { steps.push_back(3); });
    EXPECT_THAT(steps, ElementsAre(1, 2, 3));
}

Routine StopAllThenCount(Actor& owner, std::vector<int>* steps) {
    owner.StopRoutines();
    co_await Count(owner, steps, 3);
}

TEST_F(Time, ARoutineStoppedFromInsideTakesTheRoutineThatItThenAwaitsWithIt) {
    StopAllThenCount(*actor, &steps);
    Pass(5s);
    EXPECT_THAT(steps, ElementsAre(1));
}

// The tween's 0.5 s are 50 steps and the first wait's 1 s is 100. The second wait would end at
// frame 200, beyond the 120 run here, and the tween's progress in between must not count.
TEST_F(Time, OnlyARoutineThatGoesOnOrATweenThatEndsStirsTheClock) {
    Count(*actor, &steps, 2);
    actor->Animate(0.5s, Ease::Linear, [](double) {});
    std::vector<std::uint64_t> stirs;
    for (int frame = 0; frame < 120; ++frame) {
        const std::uint64_t before = clock.Stirs();
        clock.Step(10ms);
        if (clock.Stirs() != before)
            stirs.push_back(clock.Frame());
    }
    // The tween ends at the fiftieth frame, and the routine goes on at the hundredth.
    EXPECT_THAT(stirs, ElementsAre(50, 100));
}

} // namespace
} // namespace Nimbra
