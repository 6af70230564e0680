#pragma once

#include "engine/time/Clock.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace Nimbra {

class Window;

/// Steps the clock in real time: after each frame that the window draws, and by a timer while it draws none.
/// A step that changes nothing asks for no frame, so a scene at rest draws nothing. A step that is asked for, as when
/// a message comes, is taken before the next frame begins, so that the frame shows what it changed.
class FramePump {
public:
    FramePump(Clock& clock, Window& window);
    ~FramePump();

private:
    /// Takes an asked-for step just before the window begins a frame.
    class FrameStart final : public QObject {
    public:
        explicit FrameStart(FramePump& pump) : _pump(pump) {}

    private:
        bool eventFilter(QObject* watched, QEvent* event) override;

        FramePump& _pump;
    };

    void Step();

    Clock& _clock;
    QElapsedTimer _sinceLastStep;
    QTimer _timer;
    Scope _scope;
    FrameStart _frameStart{*this};
    QPointer<QObject> _window;
    bool _isStepAskedFor = false;
};

} // namespace Nimbra
