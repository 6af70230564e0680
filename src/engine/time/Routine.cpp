/*
 * Carries a coroutine from one wait to the next. Waits for time or a condition leave a condition
 * that the clock polls through `Advance`, while a wait for a task subscribes to its end; both lead
 * to `Resume`. The coroutine frame is destroyed at once if the routine is stopped while suspended,
 * and otherwise on release.
 */
#include "engine/time/Routine.h"

#include "engine/core/Log.h"
#include "engine/time/Actor.h"

namespace Nimbra::Detail {

RoutineState::~RoutineState() {
    RoutineState::Release();
}

bool RoutineState::Await(Wait wait) {
    return Poll([this, deadline = _clock.Now() + wait.Duration] { return HasReached(_clock.Now(), deadline); });
}

bool RoutineState::Await(WaitRealtime wait) {
    return Poll([this, deadline = _clock.RealNow() + wait.Duration] { return HasReached(_clock.RealNow(), deadline); });
}

bool RoutineState::Await(NextFrame) {
    return Poll([] { return true; });
}

bool RoutineState::Await(const WaitUntil& wait) {
    return wait.Condition() || Poll(wait.Condition);
}

bool RoutineState::Await(const Task& task) {
    if (task.IsCompleted())
        return true;
    // If the task was stopped earlier, the waiter runs inside this call. The routine still counts
    // as executing then, so its frame survives until it suspends.
    task.State()->WhenEnded([this, self = weak_from_this()](Status status) {
        const auto keepAlive = self.lock();
        if (!keepAlive)
            return;
        if (status == Status::Completed)
            Resume();
        else
            Stop();
    });
    return false;
}

bool RoutineState::Await(const Routine& routine) {
    _child = routine;
    return Await(_child);
}

void RoutineState::Advance() {
    if (_condition && _clock.Frame() > _waitingSince && _condition())
        Resume();
}

void RoutineState::Release() {
    _condition = nullptr;
    if (const auto frame = std::exchange(_frame, nullptr))
        frame.destroy();
}

void RoutineState::OnStopped() {
    // The child's waiter calls back into `Stop` here, which does nothing because the status has
    // already changed.
    std::exchange(_child, {}).Stop();
    // Its locals should die while their actor still lives. If it is executing, the clock releases it later.
    if (!_isExecuting)
        std::exchange(_frame, nullptr).destroy();
}

bool RoutineState::Poll(std::function<bool()> condition) {
    _condition = std::move(condition);
    _waitingSince = _clock.Frame();
    return false;
}

void RoutineState::Resume() {
    // A stopped routine stays subscribed to a tween that it awaited. When that tween completes,
    // this keeps the destroyed frame from being resumed.
    if (!IsRunning())
        return;
    _condition = nullptr;
    _child = {};
    _isExecuting = true;
    _clock.Stir();
    _frame.resume();
}

RoutineState& RoutinePromise::Start(Actor& owner) {
    const auto state = std::make_shared<RoutineState>(owner.GetClock());
    owner.AdoptRoutine(state);
    return *state;
}

Routine RoutinePromise::get_return_object() {
    _state.Attach(std::coroutine_handle<RoutinePromise>::from_promise(*this));
    return Routine(_state.shared_from_this());
}

void RoutinePromise::unhandled_exception() noexcept {
    // Rethrows so that `Catching` sees the current exception. The coroutine still reaches its
    // final suspension, where `Complete` has no effect on a stopped state.
    Log::Catching([] { throw; });
    _state.Stop();
}

} // namespace Nimbra::Detail
