#pragma once

#include "engine/time/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace Nimbra {

class Window;

/// Steps the clock in real time: after each frame that the window draws, and by a timer while it draws none.
/// A step that changes nothing asks for no frame, so a scene at rest draws nothing.
class FramePump {
public:
    FramePump(Clock& clock, Window& window);

private:
    void Step();

    Clock& _clock;
    QElapsedTimer _sinceLastStep;
    QTimer _timer;
};

} // namespace Nimbra
