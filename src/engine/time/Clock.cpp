#include "engine/time/Clock.h"

#include "engine/core/Log.h"
#include "engine/time/Task.h"

#include <algorithm>

namespace Nimbra {

void Clock::Step(Seconds elapsed, Seconds longestFrame) {
    ++_frame;
    _realDelta = elapsed;
    _realNow += elapsed;
    _delta = std::min(elapsed, longestFrame) * _timeScale;
    _now += _delta;

    Log::Catching([this] { OnUpdate.Raise(); });
    Advance(_routines);
    Advance(_tweens);
    // Before the frame ends, since that frees the despawned copies: a routine that despawned its own view has its
    // locals destroyed while the view is still there.
    Sweep(_routines);
    Sweep(_tweens);
    Log::Catching([this] { OnFrameEnd.Raise(); });
}

void Clock::Advance(Tasks& tasks) {
    // By index, since a task may start others; those wait for the next frame.
    for (std::size_t index = 0, count = tasks.size(); index < count; ++index) {
        Detail::TaskState& task = *tasks[index];
        if (task.IsRunning() && !Log::Catching([&] { task.Advance(); }))
            task.Stop();
    }
}

void Clock::Sweep(Tasks& tasks) {
    for (auto& task : std::exchange(tasks, {})) {
        if (task->IsRunning())
            tasks.push_back(std::move(task));
        else
            task->Release();
    }
}

} // namespace Nimbra
