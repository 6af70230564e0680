#pragma once

#include "engine/core/Decimal.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Node.h"

#include <functional>
#include <initializer_list>

namespace Nimbra {

/// A node that the player works. What its subscribers throw is logged and goes no further.
class Control : public Node {
public:
    Control(const Node& parent, const QString& path) : Node(parent, path) {}

protected:
    /// Calls `handler` at each of the item's signals of this name. Throws a SceneError if it has none.
    void Relay(const char* signal, std::function<void()> handler);
    /// As `Relay`, but only says whether the item has the signal.
    bool TryRelay(const char* signal, std::function<void()> handler);

    Scope _scope;

private:
    std::vector<std::unique_ptr<QObject>> _relays;
};

/// Hears at once when any of some properties of a node changes, as a binding would: for code that keeps something of
/// the scene in step with its layout between frames.
class PropertyWatch : public Control {
public:
    /// `handler` runs at each change of each of `properties`. Throws a SceneError if the node lacks one.
    PropertyWatch(const Node& parent, const QString& path, std::initializer_list<const char*> properties,
                  const std::function<void()>& handler);
};

/// A QML button or `MouseArea`.
class Button : public Control {
public:
    Button(const Node& parent, const QString& path);

    [[nodiscard]] QString Text() const { return Get("text").toString(); }
    void SetText(const QString& text) const { Set("text", text); }

    Event<> OnClick;
    Event<> OnPress;
    Event<> OnRelease;
    Event<> OnEnter; ///< A `MouseArea` needs `hoverEnabled` for these two.
    Event<> OnExit;

protected:
    bool _isClickSpent = false;
};

/// A `MouseArea` that can also be dragged. Positions are the pointer's, in the world. A drag is not also a click.
class DragArea : public Button {
public:
    DragArea(const Node& parent, const QString& path);

    Event<Point> OnDragBegin; ///< Where the pointer went down.
    Event<Point> OnDrag;
    Event<> OnDragEnd;

private:
    [[nodiscard]] Point PointerPosition() const;
    void Follow();

    Point _pressedAt;
    bool _isDragging = false;
};

/// A checkable QML button, such as `CheckToggle`.
class Toggle : public Button {
public:
    Toggle(const Node& parent, const QString& path);

    /// Changed by the player and by code alike. `OnClick` comes after it, for the player's changes alone.
    Reactive<bool> IsOn;
};

/// An `AmountSlider`. Its range and value are exact; only the thumb's position is a float.
class Slider : public Control {
public:
    Slider(const Node& parent, const QString& path);

    /// Changed by the player and by code alike. Subscribers may call `SetValue`, to snap it.
    [[nodiscard]] const Reactive<Decimal>& Value() const { return _value; }
    /// Held within the range.
    void SetValue(const Decimal& value);

    [[nodiscard]] const Decimal& Minimum() const { return _minimum; }
    [[nodiscard]] const Decimal& Maximum() const { return _maximum; }
    /// Moves the value into the new range. With a minimum above the maximum, the value is the minimum.
    void SetRange(const Decimal& minimum, const Decimal& maximum);
    /// How many decimal places dragging gives; none at first. The two ends are always reached exactly.
    void SetPlaces(int places) { _places = places; }

    /// The player has put a finger on it; this comes before the value moves.
    Event<> OnPress;
    Event<> OnRelease;

private:
    [[nodiscard]] Decimal ValueAtThumb() const;

    Reactive<Decimal> _value;
    Decimal _minimum = 0;
    Decimal _maximum = 1;
    int _places = 0;
};

/// A `TextEntry`.
class Field : public Control {
public:
    Field(const Node& parent, const QString& path);

    /// Changed by the player and by code alike.
    Reactive<QString> Text;
    void Focus() const;
    [[nodiscard]] bool HasFocus() const { return Get("activeFocus").toBool(); }

    /// The player typed.
    Event<QString> OnEdited;
    /// The player pressed Enter; `OnEndEdit` follows.
    Event<QString> OnSubmit;
    /// Once for each spell of editing: at Enter, or at a press elsewhere and before that press has any effect.
    Event<QString> OnEndEdit;

private:
    bool _isEditing = false;
};

} // namespace Nimbra
