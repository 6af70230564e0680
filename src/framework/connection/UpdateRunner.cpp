#include "framework/connection/UpdateRunner.h"

#include "engine/core/Log.h"

#include <QScopeGuard>

#include <algorithm>

namespace Nimbra {

UpdateRunner::UpdateRunner(Clock& clock) : Actor(clock) {
    clock.OnUpdate.Subscribe(*this, [this] { Log::Catching([this] { RunPass(); }); });
}

void UpdateRunner::AddListener(IUpdatable& updatable) {
    if (std::ranges::find(_runnables, &updatable) == _runnables.end())
        _runnables.push_back(&updatable);
}

void UpdateRunner::ScheduleToExecuteOnUpdate(std::function<void()> action) {
    _actionsToExecuteOnUpdate.push_back(std::move(action));
}

void UpdateRunner::RunPass() {
    for (IUpdatable* removed : _removingRunnbles)
        std::erase(_runnables, removed);
    {
        // Also when a listener throws, or its error would let a removal from this pass through.
        const auto dropRemovals = qScopeGuard([this] { _removingRunnbles.clear(); });
        // By index, because a listener may add another.
        for (std::size_t index = 0; index < _runnables.size(); ++index)
            _runnables[index]->OnUpdate();
    }
    while (!_actionsToExecuteOnUpdate.empty()) {
        const auto action = std::move(_actionsToExecuteOnUpdate.front());
        _actionsToExecuteOnUpdate.pop_front();
        action();
    }
}

} // namespace Nimbra
