/*
 * Makes tweens out of callbacks that the clock calls frame after frame until they return true.
 * `Animate` and `After` each build such a callback and pass it to `EachFrame`, which gives the
 * state to the clock to be advanced and a handle to the actor's group to be stopped. Routines are
 * registered in the same two places.
 */
#include "engine/time/Actor.h"

#include <QEasingCurve>

namespace Nimbra {
namespace {

class TweenState final : public Detail::TaskState {
public:
    TweenState(Clock& clock, std::function<bool()> step)
        : _clock(clock), _startFrame(clock.Frame()), _step(std::move(step)) {}

    /// Only its end stirs the clock: what it moves in between, it shows itself.
    void Advance() override {
        // Routines run before tweens within a frame, so a tween that a routine starts in frame 7
        // is already listed when that frame's tweens advance. The comparison holds its first step
        // back to frame 8.
        if (_clock.Frame() > _startFrame && _step()) {
            _clock.Stir();
            Complete();
        }
    }
    void Release() override { _step = nullptr; }

private:
    Clock& _clock;
    std::uint64_t _startFrame;
    std::function<bool()> _step;
};

QEasingCurve::Type CurveOf(Ease ease) {
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return QEasingCurve::InSine;
    case Ease::OutSine: return QEasingCurve::OutSine;
    case Ease::InOutSine: return QEasingCurve::InOutSine;
    case Ease::InQuad: return QEasingCurve::InQuad;
    case Ease::OutQuad: return QEasingCurve::OutQuad;
    case Ease::OutCubic: return QEasingCurve::OutCubic;
    case Ease::OutBack: return QEasingCurve::OutBack;
    }
    return QEasingCurve::Linear;
}

} // namespace

Actor::~Actor() {
    Clear(); // First, so that no callback of ours runs on what is left of us.
    StopRoutines();
    StopTweens();
}

Task Actor::Animate(Seconds duration, Ease ease, std::function<void(double)> step) {
    step(0);
    return EachFrame(
        [&clock = _clock, start = _clock.Now(), duration, curve = QEasingCurve(CurveOf(ease)), step = std::move(step)] {
            // From a start at 2 s with a duration of 0.5 s, a frame at 2.25 s gives the curve 0.5,
            // and one at 2.6 s passes exactly 1. A zero duration is over before the division is
            // reached.
            const bool isOver = HasReached(clock.Now(), start + duration);
            step(isOver ? 1 : curve.valueForProgress((clock.Now() - start) / duration));
            return isOver;
        });
}

Task Actor::After(Seconds delay, std::function<void()> action) {
    const Task task = EachFrame([&clock = _clock, end = _clock.Now() + delay] { return HasReached(clock.Now(), end); });
    // `Then` returns the same task, so stopping the result of `After` also cancels the action.
    return action ? task.Then(*this, std::move(action)) : task;
}

Task Actor::EachFrame(std::function<bool()> step) {
    const auto tween = std::make_shared<TweenState>(_clock, std::move(step));
    _clock._tweens.push_back(tween);
    return _tweens.Add(Task(tween));
}

void Actor::AdoptRoutine(const std::shared_ptr<Detail::TaskState>& routine) {
    _clock._routines.push_back(routine);
    _routines.Add(Task(routine));
}

} // namespace Nimbra
