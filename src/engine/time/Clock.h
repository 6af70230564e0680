#pragma once

#include "engine/core/Event.h"

#include <chrono>
#include <cstdint>

namespace Nimbra {

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

namespace Detail {
class TaskState;
}

/// The one clock. The display steps it in the app; tests step it by hand.
class Clock {
public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    /// Runs one frame: `OnUpdate`, the routines, the tweens (each in the order they started), then releases those that
    /// have ended, then `OnFrameEnd`.
    /// Frame time moves by at most `longestFrame`, so that a stall does not skip an animation; real time is not cut.
    void Step(Seconds elapsed, Seconds longestFrame = Seconds::max());

    /// Frame time, which follows the time scale.
    [[nodiscard]] Seconds Now() const { return _now; }
    [[nodiscard]] Seconds DeltaTime() const { return _delta; }
    /// Real time, for network deadlines.
    [[nodiscard]] Seconds RealNow() const { return _realNow; }
    [[nodiscard]] Seconds RealDeltaTime() const { return _realDelta; }
    [[nodiscard]] std::uint64_t Frame() const { return _frame; }

    void SetTimeScale(double scale) { _timeScale = scale; }

    /// Says that something happened which the screen may have to show: a routine went on, a tween ended, the player
    /// pressed or let go, or a message came. Whoever mirrors state on the screen redraws only when the count moves.
    void Stir() { ++_stirs; }
    [[nodiscard]] std::uint64_t Stirs() const { return _stirs; }

    /// Asks for a step before the next frame is drawn, or soon if none is coming: a socket has received something that
    /// waits for a step, and the next frame should show it. Where tests step the clock by hand, nobody listens.
    void RequestStep() { OnStepRequested.Raise(); }
    Event<> OnStepRequested;

    /// The routines and tweens that the clock is holding, for leak checks.
    [[nodiscard]] std::size_t TaskCount() const { return _routines.size() + _tweens.size(); }

    Event<> OnUpdate;
    Event<> OnFrameEnd;

private:
    friend class Actor;
    using Tasks = std::vector<std::shared_ptr<Detail::TaskState>>;

    static void Advance(Tasks& tasks);
    static void Sweep(Tasks& tasks);

    Tasks _routines;
    Tasks _tweens;
    Seconds _now{};
    Seconds _delta{};
    Seconds _realNow{};
    Seconds _realDelta{};
    std::uint64_t _frame = 0;
    std::uint64_t _stirs = 0;
    double _timeScale = 1;
};

/// Whether `now` has reached `deadline`, forgiving the rounding that adding up frame times leaves.
[[nodiscard]] constexpr bool HasReached(Seconds now, Seconds deadline) {
    return now + 1us >= deadline;
}

} // namespace Nimbra
