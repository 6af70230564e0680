#pragma once

#include "engine/time/Actor.h"

#include <deque>
#include <functional>
#include <vector>

namespace Nimbra {

/// Something that the runner calls once a frame.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void OnUpdate() = 0;
};

/// A scene's frame pump, and the real-time clock of its reply deadlines.
/// It is never hidden, so a routine that takes it as its first parameter runs until the scene ends.
class UpdateRunner final : public Actor {
public:
    explicit UpdateRunner(Clock& clock);

    /// Takes effect at once. The listener must stay alive until it has been removed or the runner's last pass is over.
    void AddListener(IUpdatable& updatable);
    /// Takes effect at the start of the next pass; asked for by a listener during a pass, it is dropped. That keeps a
    /// closed connection registered, which its pending requests need in order to time out.
    void RemoveListener(IUpdatable& updatable) { _removingRunnbles.push_back(&updatable); }
    /// Runs the action at the end of the next pass, or of this one.
    void ScheduleToExecuteOnUpdate(std::function<void()> action);

    Seconds TimeSinceStartUp() const { return GetClock().RealNow(); }
    Seconds DeltaTime() const { return GetClock().RealDeltaTime(); }

private:
    void RunPass();

    std::vector<IUpdatable*> _runnables;
    std::vector<IUpdatable*> _removingRunnbles;
    std::deque<std::function<void()>> _actionsToExecuteOnUpdate;
};

using IUpdateRunner = UpdateRunner;

/// Tells a scene's objects that the app is quitting.
class AppEventListener {
public:
    Event<> OnAppQuit;
};

} // namespace Nimbra
