#pragma once

#include "engine/time/Clock.h"

#include <QPointF>
#include <QSet>
#include <QSize>

#include <optional>

class QEvent;

namespace Nimbra {

/// The first finger on the screen in this frame. The mouse counts as a finger while its button is down.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };
    Phase State;
    QPointF ScreenPosition; ///< In screen pixels from the top left.
};

/// What the player does anywhere in the app, whether or not a control takes it.
class Input {
public:
    /// A key, button or finger is down, or was since the last frame.
    [[nodiscard]] bool IsAnythingHeld() const { return _wasPressed || _isPointerDown || !_heldKeys.isEmpty(); }
    [[nodiscard]] const std::optional<Touch>& FirstTouch() const { return _touch; }
    [[nodiscard]] QPointF PointerPosition() const { return _pointer; }
    [[nodiscard]] QSize ScreenSize() const { return _screenSize; }
    /// Width over height.
    [[nodiscard]] double ScreenAspect() const { return double(_screenSize.width()) / _screenSize.height(); }

    /// A phone's Back key is reported as Escape.
    Event<Qt::Key> OnKeyPressed;

private:
    friend class Window;
    friend class Stage;

    void Observe(const QEvent& event);
    /// Says whether a key, button or finger went down or up since the last frame.
    bool BeginFrame();
    void EndFrame() { _wasPressed = false; }

    QSet<int> _heldKeys;
    QPointF _pointer;
    std::optional<QPointF> _began;
    std::optional<Touch> _touch;
    QSize _screenSize{1, 1};
    bool _isPointerDown = false;
    bool _wasPressed = false;
    bool _hasChanged = false;
};

} // namespace Nimbra
