/*
 * Turns Qt's events into a touch state that holds for a whole frame. Observe records events as
 * they come, BeginFrame folds them into one phase, and EndFrame forgets the presses of the frame.
 */
#include "engine/platform/Input.h"

#include <QKeyEvent>

namespace Nimbra {

void Input::Observe(const QEvent& event) {
    if (event.isPointerEvent() && static_cast<const QPointerEvent&>(event).pointCount() > 0)
        _pointer = static_cast<const QPointerEvent&>(event).points().first().scenePosition();

    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        // Kept until the next frame, so that a tap shorter than a frame is not lost.
        _began = _pointer;
        _isPointerDown = _wasPressed = _hasChanged = true;
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        _isPointerDown = false;
        _hasChanged = true;
        break;
    case QEvent::KeyPress: {
        const auto& press = static_cast<const QKeyEvent&>(event);
        // The raw code is held, not the translated Escape, so that the release finds it again.
        _heldKeys.insert(press.key());
        _wasPressed = _hasChanged = true;
        if (!press.isAutoRepeat())
            OnKeyPressed.Raise(press.key() == Qt::Key_Back ? Qt::Key_Escape : static_cast<Qt::Key>(press.key()));
        break;
    }
    case QEvent::KeyRelease:
        _heldKeys.remove(static_cast<const QKeyEvent&>(event).key());
        _hasChanged = true;
        break;
    case QEvent::FocusOut: _heldKeys.clear(); break; // Their releases will go to another window.
    default: break;
    }
}

bool Input::BeginFrame() {
    // Qt reports only changes, so a finger that rests is derived here.
    if (const auto began = std::exchange(_began, std::nullopt))
        _touch = {Touch::Phase::Began, *began};
    else if (!_touch || _touch->State == Touch::Phase::Ended)
        _touch.reset();
    else if (_touch->ScreenPosition != _pointer)
        _touch = {Touch::Phase::Moved, _pointer};
    else
        _touch->State = _isPointerDown ? Touch::Phase::Stationary : Touch::Phase::Ended;
    return std::exchange(_hasChanged, false);
}

} // namespace Nimbra
