/*
 * Records how a task ended and tells those who wait for it. Completing and stopping both go
 * through `End`, which takes effect once; a waiter that comes later is answered at once. Renewing
 * a completion, assigning to a slot and stopping a group all replace what is held before ending
 * it, so callbacks meet the new state.
 */
#include "engine/time/Task.h"

#include "engine/core/Log.h"

namespace Nimbra {

using Detail::TaskState;

void TaskState::WhenEnded(Waiter waiter) {
    if (IsRunning())
        _waiters.push_back(std::move(waiter));
    else
        waiter(_status);
}

void TaskState::End(Status status) {
    if (!IsRunning())
        return;
    // A waiter may drop the last handle to this task while the loop below is still running.
    const auto keepAlive = shared_from_this();
    // Set before any callback, so that a nested `Stop` or `Complete` returns early and a new
    // waiter runs at once instead of joining the list.
    _status = status;
    if (status == Status::Stopped)
        OnStopped();
    for (const Waiter& waiter : std::exchange(_waiters, {}))
        Log::Catching([&] { waiter(status); });
}

void Task::Stop() const {
    if (_state)
        _state->Stop();
}

Task Task::Then(const Scope& owner, std::function<void()> action) const {
    Task self = *this;
    if (!_state) {
        action();
        return self;
    }
    _state->WhenEnded(owner.Guard([action = std::move(action)](TaskState::Status status) {
        if (status == TaskState::Status::Completed)
            action();
    }));
    return self;
}

Task Task::WhenStopped(const Scope& owner, std::function<void()> action) const {
    Task self = *this;
    if (_state) {
        _state->WhenEnded(owner.Guard([action = std::move(action)](TaskState::Status status) {
            if (status == TaskState::Status::Stopped)
                action();
        }));
    }
    return self;
}

Completion::Completion() : Task(std::make_shared<TaskState>()) {}

void Completion::Complete() {
    _state->Complete();
}

void Completion::Renew() {
    std::exchange(_state, std::make_shared<TaskState>())->Stop();
}

void Completion::CompleteAndRenew() {
    std::exchange(_state, std::make_shared<TaskState>())->Complete();
}

TaskSlot& TaskSlot::operator=(Task task) {
    std::exchange(_task, std::move(task)).Stop();
    return *this;
}

void TaskSlot::Stop() {
    *this = Task();
}

void TaskGroup::StopAll() {
    for (const Task& task : std::exchange(_tasks, {}))
        task.Stop();
}

void TaskGroup::Keep(const Task& task) {
    // Ended tasks are cleared out only when the vector would have to grow. With 8 of 8 places
    // taken and 5 tasks ended, 3 remain and the new one needs no allocation.
    if (_tasks.size() == _tasks.capacity())
        std::erase_if(_tasks, [](const Task& held) { return !held.IsRunning(); });
    _tasks.push_back(task);
}

} // namespace Nimbra
