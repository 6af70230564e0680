#pragma once

#include "engine/time/Routine.h"

namespace Nimbra {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, OutCubic, OutBack };

/// Something that acts over time. It owns the routines that its member functions start and the tweens that it makes;
/// both stop when it is destroyed.
class Actor : public Scope {
public:
    explicit Actor(Clock& clock) : _clock(clock) {}
    ~Actor() override;

    [[nodiscard]] Clock& GetClock() const { return _clock; }

    /// A tween: calls `step` with the eased progress, 0 at once and then each frame up to exactly 1.
    Task Animate(Seconds duration, Ease ease, std::function<void(double progress)> step);
    /// A tween that only waits, and then runs `action`.
    Task After(Seconds delay, std::function<void()> action = {});
    /// A tween that calls `step` each frame, from the next one on, and completes when it returns true.
    Task EachFrame(std::function<bool()> step);

    void StopRoutines() { _routines.StopAll(); }
    void StopTweens() { _tweens.StopAll(); }

private:
    friend class Detail::RoutinePromise;
    void AdoptRoutine(const std::shared_ptr<Detail::TaskState>& routine);

    Clock& _clock;
    TaskGroup _routines;
    TaskGroup _tweens;
};

} // namespace Nimbra
