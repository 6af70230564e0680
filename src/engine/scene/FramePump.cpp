#include "engine/scene/FramePump.h"

#include "engine/scene/Window.h"

#include <QEvent>
#include <QQuickWindow>

namespace Nimbra {
namespace {

/// A little longer than a 60 Hz frame, so that the display sets the pace while it is drawing.
constexpr auto RestingInterval = 20ms;
/// Where the display does not hold frames back, this does.
constexpr auto ShortestFrame = 6ms;
constexpr Seconds LongestFrame = 0.25s;

} // namespace

FramePump::FramePump(Clock& clock, Window& window) : _clock(clock), _window(&window.Native()) {
    _timer.setTimerType(Qt::PreciseTimer);
    _timer.setSingleShot(true);
    QObject::connect(&_timer, &QTimer::timeout, &_timer, [this] { Step(); });
    QObject::connect(&window.Native(), &QQuickWindow::frameSwapped, &_timer, [this] {
        _timer.start(std::max(0ms, ShortestFrame - std::chrono::milliseconds(_sinceLastStep.elapsed())));
    });
    // The timer steps at once if no frame is coming; if one is, the window's request for it comes first.
    _clock.OnStepRequested.Subscribe(_scope, [this] {
        _isStepAskedFor = true;
        _timer.start(0ms);
    });
    _window->installEventFilter(&_frameStart);
    _sinceLastStep.start();
    Step();
}

FramePump::~FramePump() {
    if (_window)
        _window->removeEventFilter(&_frameStart);
}

bool FramePump::FrameStart::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && _pump._isStepAskedFor)
        _pump.Step();
    return false;
}

void FramePump::Step() {
    _isStepAskedFor = false;
    const std::chrono::nanoseconds elapsed(_sinceLastStep.nsecsElapsed());
    _sinceLastStep.start();
    _clock.Step(elapsed, LongestFrame);
    _timer.start(RestingInterval);
}

} // namespace Nimbra
