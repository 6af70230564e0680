#pragma once

#include "engine/time/Clock.h"
#include "engine/time/Task.h"

#include <coroutine>
#include <functional>
#include <type_traits>

namespace Nimbra {

class Actor;

/// Waits this much frame time, and at least until the next frame.
struct Wait {
    explicit Wait(Seconds duration) : Duration(duration) {}
    Seconds Duration;
};

/// Waits this much real time, and at least until the next frame.
struct WaitRealtime {
    explicit WaitRealtime(Seconds duration) : Duration(duration) {}
    Seconds Duration;
};

struct NextFrame {};

/// Goes on at once if the condition holds; otherwise tests it once a frame, and never once its routine has stopped.
/// A condition built in place may capture handles, pointers and numbers; one that owns something (a QString, a
/// `Node`, a shared pointer) is named before the `co_await`, as the note on `Routine` says, and this refuses it.
struct WaitUntil {
    template <class Predicate>
    requires std::is_invocable_r_v<bool, Predicate&>
    explicit WaitUntil(Predicate&& condition) : Condition(std::forward<Predicate>(condition)) {
        static_assert(std::is_lvalue_reference_v<Predicate> || std::is_trivially_destructible_v<Predicate>,
                      "name a condition that owns something before awaiting it");
    }
    std::function<bool()> Condition;
};

namespace Detail {
class RoutinePromise;
}

/// A timed sequence: a coroutine that is a member function of an `Actor`, or takes one as its first parameter.
/// It runs at once up to its first `co_await` of a wait above, a `Task` or another routine, and stops with its actor.
/// Stopped from inside, it runs on to its next wait and ends there. Stopping it also stops a routine that it awaits,
/// but not a tween. What it throws is logged and stops it.
///
/// Take parameters by value: a reference dangles after the first wait. GCC 12 destroys twice a lambda or braced
/// temporary that owns something (a QString, a `Node`) inside a `co_await` expression, so name such a thing first.
/// A `Handle` owns nothing, and may be captured there.
class Routine : public Task {
public:
    using Task::Task;
    using promise_type = Detail::RoutinePromise;
};

namespace Detail {

/// Owns a routine's coroutine frame, and knows what it is waiting for.
class RoutineState final : public TaskState {
public:
    explicit RoutineState(Clock& clock) : _clock(clock) {}
    ~RoutineState() override;

    void Attach(std::coroutine_handle<> frame) { _frame = frame; }
    void MarkSuspended() { _isExecuting = false; }

    /// Each of these says whether the routine can go on at once.
    bool Await(Wait wait);
    bool Await(WaitRealtime wait);
    bool Await(NextFrame);
    bool Await(const WaitUntil& wait);
    bool Await(const Task& task);
    bool Await(const Routine& routine);

    void Advance() override;
    void Release() override;

private:
    void OnStopped() override;
    bool Poll(std::function<bool()> condition);
    void Resume();

    Clock& _clock;
    std::coroutine_handle<> _frame;
    std::function<bool()> _condition;
    std::uint64_t _waitingSince = 0;
    Task _child;
    bool _isExecuting = true;
};

class RoutinePromise {
public:
    /// A forwarding reference, because GCC 12 hands over a member function's object as an rvalue.
    template <class Owner, class... Args>
    explicit RoutinePromise(Owner&& owner, const Args&...) : _state(Start(owner)) {}

    Routine get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    struct Finish : std::suspend_always {
        RoutineState* State;
        void await_suspend(std::coroutine_handle<>) const noexcept {
            State->MarkSuspended();
            State->Complete();
        }
    };
    Finish final_suspend() noexcept { return {{}, &_state}; }

    struct Pause {
        RoutineState* State;
        bool IsOver;
        [[nodiscard]] bool await_ready() const noexcept { return IsOver; }
        void await_suspend(std::coroutine_handle<>) const noexcept { State->MarkSuspended(); }
        void await_resume() const noexcept {}
    };
    template <class Awaited>
    Pause await_transform(const Awaited& awaited) {
        if (_state.IsRunning())
            return {&_state, _state.Await(awaited)};
        if constexpr (std::same_as<Awaited, Routine>)
            awaited.Stop();
        return {&_state, false};
    }

private:
    static RoutineState& Start(Actor& owner);

    RoutineState& _state;
};

} // namespace Detail
} // namespace Nimbra
