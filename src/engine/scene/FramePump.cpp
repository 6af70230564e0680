#include "engine/scene/FramePump.h"

#include "engine/scene/Window.h"

#include <QEvent>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>

namespace Nimbra {
namespace {

/// A little longer than a 60 Hz frame, so that the display sets the pace while it is drawing.
constexpr auto RestingInterval = 20ms;
constexpr Seconds LongestFrame = 0.25s;

/// Where the display does not hold frames back (the software scene graph, or a display without vertical sync), this
/// does: nine tenths of the display's frame, so that a display that does hold them back still sets the pace, and no
/// more frames are drawn than the display shows.
std::chrono::milliseconds ShortestFrame(const QWindow& window) {
    constexpr double usualRate = 60;
    const QScreen* screen = window.screen();
    const double rate =
        std::clamp(screen && screen->refreshRate() > 0 ? screen->refreshRate() : usualRate, 24.0, 240.0);
    return std::chrono::milliseconds(static_cast<int>(900 / rate));
}

} // namespace

FramePump::FramePump(Clock& clock, Window& window) : _clock(clock), _window(&window.Native()) {
    _timer.setTimerType(Qt::PreciseTimer);
    _timer.setSingleShot(true);
    QObject::connect(&_timer, &QTimer::timeout, &_timer, [this] { Step(); });
    QQuickWindow* native = &window.Native();
    QObject::connect(native, &QQuickWindow::frameSwapped, &_timer, [this, native] {
        _timer.start(std::max(0ms, ShortestFrame(*native) - std::chrono::milliseconds(_sinceLastStep.elapsed())));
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
