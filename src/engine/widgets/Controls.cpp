/*
 * Joins QML items to the engine's events and reactive values. `Control` finds a signal by its name
 * and keeps a relay that calls a handler; the widgets' handlers then read the item's current
 * properties and raise events or set values from them. Changes made by code travel the other way,
 * into the item's properties. Where both directions meet, the order of the steps keeps an event
 * from being raised twice or a newer value from being overwritten.
 */
#include "engine/widgets/Controls.h"

#include "engine/widgets/SignalRelay.h"

#include <QMetaMethod>
#include <QQuickItem>

namespace Nimbra {
namespace {

/// A finger that wanders less than this, in canvas units, is tapping.
constexpr double DragThreshold = 12;
/// The thumb is read in millionths of its travel, far finer than any screen.
constexpr int ThumbSteps = 1'000'000;

/// Reaches the protected handler by which an item lets go of the pointer.
struct Ungrabbing : QQuickItem {
    // Access to a protected member is granted through the derived class, yet the pointer has the
    // type of a `QQuickItem` member, so it can be applied to any item.
    static constexpr auto Event = &Ungrabbing::mouseUngrabEvent;
};

} // namespace

bool Control::TryRelay(const char* signal, std::function<void()> handler) {
    const QMetaObject& type = *Item()->metaObject();
    // Qt numbers inherited methods first, so counting down finds the signal of the most derived
    // type before one of the same name in a base.
    for (int index = type.methodCount() - 1; index >= 0; --index) {
        const QMetaMethod method = type.method(index);
        if (method.methodType() == QMetaMethod::Signal && method.name() == signal) {
            _relays.push_back(std::make_unique<Detail::SignalRelay>(*Item(), method, std::move(handler)));
            return true;
        }
    }
    return false;
}

void Control::Relay(const char* signal, std::function<void()> handler) {
    if (!TryRelay(signal, std::move(handler)))
        throw SceneError(QStringLiteral("%1 has no signal \"%2\"").arg(Path(), QLatin1String(signal)));
}

PropertyWatch::PropertyWatch(const Node& parent, const QString& path, std::initializer_list<const char*> properties,
                             const std::function<void()>& handler)
    : Control(parent, path) {
    for (const char* property : properties)
        Relay((QByteArray(property) + "Changed").constData(), handler);
}

Button::Button(const Node& parent, const QString& path) : Control(parent, path) {
    Relay("clicked", [this] {
        // A drag marks the click as spent. The exchange swallows that one click and clears the
        // mark for the next.
        if (!std::exchange(_isClickSpent, false))
            OnClick.Raise();
    });
    TryRelay("pressedChanged", [this] { (Get("pressed").toBool() ? OnPress : OnRelease).Raise(); });
    // A button that its own press hides never sees the release, and would come back still held down.
    Relay("visibleChanged", [this] {
        if (IsVisible() && Get("pressed").toBool())
            (Item()->*Ungrabbing::Event)();
    });
    TryRelay("hoveredChanged", [this] {
        // A Qt Quick Controls button has `hovered`, while a `MouseArea` has `containsMouse` and
        // announces its changes by `hoveredChanged` as well.
        const bool isOver = Get("hovered").toBool() || Get("containsMouse").toBool();
        (isOver ? OnEnter : OnExit).Raise();
    });
}

DragArea::DragArea(const Node& parent, const QString& path) : Button(parent, path) {
    OnPress.Subscribe(_scope, [this] {
        _pressedAt = PointerPosition();
        // A drag that is let go outside the area brings no click to use up the mark, which would
        // then swallow the next tap.
        _isClickSpent = false;
    });
    OnRelease.Subscribe(_scope, [this] {
        if (std::exchange(_isDragging, false))
            OnDragEnd.Raise();
    });
    Relay("positionChanged", [this] { Follow(); });
}

Point DragArea::PointerPosition() const {
    const Size size = GetSize();
    // The mouse is measured from the top left with y downwards, the node from its centre with y
    // upwards. In an item of 200 by 100, the mouse at (150, 20) becomes (50, 30) before it is
    // taken to the world.
    return ToWorld({Get("mouseX").toDouble() - size.Width / 2, size.Height / 2 - Get("mouseY").toDouble()});
}

void DragArea::Follow() {
    // With hovering enabled, the position also changes while nothing is pressed.
    if (!Get("pressed").toBool())
        return;
    const Point pointer = PointerPosition();
    // Moving 10 units along one axis is still a tap, 12 begins a drag. From then on the distance
    // no longer matters, so coming back to the start does not end it. The move that begins a drag
    // also raises `OnDrag`.
    if (!_isDragging && Distance(_pressedAt, pointer) >= DragThreshold) {
        _isDragging = _isClickSpent = true;
        OnDragBegin.Raise(_pressedAt);
    }
    if (_isDragging)
        OnDrag.Raise(pointer);
}

Toggle::Toggle(const Node& parent, const QString& path) : Button(parent, path), IsOn(Get("checked").toBool()) {
    IsOn.SubscribeToChanges(_scope, [this](bool isOn) { Set("checked", isOn); });
    Relay("toggled", [this] { IsOn.Set(Get("checked").toBool()); });
}

Slider::Slider(const Node& parent, const QString& path) : Control(parent, path) {
    Relay("moved", [this] { SetValue(ValueAtThumb()); });
    Relay("pressedChanged", [this] { (Get("pressed").toBool() ? OnPress : OnRelease).Raise(); });
}

void Slider::SetValue(const Decimal& value) {
    // The minimum is applied last and so wins in a reversed range: from 10 to 5, any value becomes
    // 10.
    const Decimal held = std::max(_minimum, std::min(value, _maximum));
    const double span = _maximum.ToDouble() - _minimum.ToDouble();
    // In a range from 20 to 100, the value 40 puts the thumb at 0.25. The thumb goes first because
    // a subscriber to the value may call `SetValue` to snap it; moved afterwards, the thumb would
    // return to the place before the snap.
    Set("value", span > 0 ? (held.ToDouble() - _minimum.ToDouble()) / span : 0.0);
    _value.Set(held);
}

void Slider::SetRange(const Decimal& minimum, const Decimal& maximum) {
    _minimum = minimum;
    _maximum = maximum;
    // Needed even if the value stays the same, since its place within the new range differs.
    SetValue(_value.Get());
}

Decimal Slider::ValueAtThumb() const {
    // Between 10 and 20.5, a thumb at 0.5 gives 500,000 steps and thus 15.25, which is then
    // rounded to `_places`. The ends return before the rounding, which could otherwise miss a
    // maximum such as 20.5.
    const int steps = qRound(Get("value").toDouble() * ThumbSteps);
    if (steps <= 0)
        return _minimum;
    if (steps >= ThumbSteps)
        return _maximum;
    return (_minimum + (_maximum - _minimum) * (Decimal(steps) / ThumbSteps)).Round(_places);
}

Field::Field(const Node& parent, const QString& path) : Control(parent, path), Text(Get("text").toString()) {
    Text.SubscribeToChanges(_scope, [this](const QString& text) {
        if (Get("text").toString() != text)
            Set("text", text);
    });
    Relay("textEdited", [this] {
        Text.Set(Get("text").toString());
        // Passes a copy, so that a subscriber that changes `Text` does not alter the argument
        // under the others.
        OnEdited.Raise(QString(Text.Get()));
    });
    Relay("accepted", [this] {
        OnSubmit.Raise(QString(Text.Get()));
        // Cleared before the focus is given up, so that the focus handler below does not raise
        // `OnEndEdit` a second time.
        if (std::exchange(_isEditing, false))
            OnEndEdit.Raise(QString(Text.Get()));
        Set("focus", false);
    });
    Relay("activeFocusChanged", [this] {
        // The exchange yields the old state and stores the new one, so this holds only when
        // editing has just ended. A field that is hidden by then ends its editing without the
        // event.
        if (std::exchange(_isEditing, HasFocus()) && !_isEditing && IsVisible())
            OnEndEdit.Raise(QString(Text.Get()));
    });
    Relay("visibleChanged", [this] {
        if (!IsVisible())
            Set("focus", false); // Or the keyboard would stay up over a closed dialog.
    });
}

void Field::Focus() const {
    if (QQuickItem* item = Item())
        item->forceActiveFocus();
}

} // namespace Nimbra
