#pragma once

#include "engine/core/Scope.h"

namespace Nimbra {
namespace Detail {

/// What a routine, a tween and a completion signal share: they run, and then either complete or are stopped.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Running, Completed, Stopped };
    using Waiter = std::function<void(Status)>;

    virtual ~TaskState() = default;

    [[nodiscard]] bool IsRunning() const { return _status == Status::Running; }
    [[nodiscard]] bool IsCompleted() const { return _status == Status::Completed; }
    void Complete() { End(Status::Completed); }
    void Stop() { End(Status::Stopped); }
    /// Tells `waiter` how the task ended; at once if it has.
    void WhenEnded(Waiter waiter);

    /// Once a frame while it runs.
    virtual void Advance() {}
    /// Once it has ended, at a moment when none of its code is on the stack.
    virtual void Release() {}

protected:
    virtual void OnStopped() {}

private:
    void End(Status status);

    Status _status = Status::Running;
    std::vector<Waiter> _waiters;
};

} // namespace Detail

/// A handle to something that takes time. Dropping the handle leaves it running; a stopped task never completes.
/// A routine can `co_await` it, and is stopped if it is. An empty handle counts as completed.
class Task {
public:
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskState> state) : _state(std::move(state)) {}

    [[nodiscard]] bool IsRunning() const { return _state && _state->IsRunning(); }
    [[nodiscard]] bool IsCompleted() const { return !_state || _state->IsCompleted(); }
    void Stop() const;

    /// Runs `action` when the task completes (at once if it has), provided that `owner` still lives.
    Task Then(const Scope& owner, std::function<void()> action) const;
    /// Runs `action` when the task is stopped (at once if it has been), provided that `owner` still lives.
    Task WhenStopped(const Scope& owner, std::function<void()> action) const;

    [[nodiscard]] const std::shared_ptr<Detail::TaskState>& State() const { return _state; }

protected:
    std::shared_ptr<Detail::TaskState> _state;
};

/// A one-shot signal that its owner completes by hand.
class Completion : public Task {
public:
    Completion();
    Completion(const Completion&) = delete;
    Completion& operator=(const Completion&) = delete;

    /// Runs the waiters; whoever comes later runs at once.
    void Complete();
    /// Drops the waiters without running them, and starts pending again.
    void Renew();
    /// Starts pending again, then runs the old waiters; whoever they subscribe waits for the next completion.
    void CompleteAndRenew();
};

/// Holds at most one task: assigning another stops the one that is there. `_countdown = CountDown(20);`
class TaskSlot {
public:
    TaskSlot& operator=(Task task);
    void Stop();
    [[nodiscard]] bool IsRunning() const { return _task.IsRunning(); }
    [[nodiscard]] const Task& Current() const { return _task; }

private:
    Task _task;
};

/// Tasks that are stopped together, such as everything that belongs to one round.
class TaskGroup {
public:
    template <class SomeTask>
    SomeTask Add(SomeTask task) {
        Keep(task);
        return task;
    }
    void StopAll();

private:
    void Keep(const Task& task);

    std::vector<Task> _tasks;
};

} // namespace Nimbra
