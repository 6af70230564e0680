#pragma once

#include "engine/Engine.h"

namespace Nimbra {

/// A node that follows a drag of its `MouseArea` "dragArea", and snaps back when it is let go.
class DragCard : public Component {
public:
    DragCard(Component& parent, const QString& path);

    /// What is being dragged, if anything.
    static inline Node item;

private:
    DragArea _area{*this, "dragArea"};
    Point _startPosition;
};

/// Slides to and fro between two values of x, to the right first.
class JackpotBlinkLerp : public Component {
public:
    /// `speed` is in units a second.
    JackpotBlinkLerp(Component& parent, const QString& path, double left, double right, double speed)
        : Component(parent, path), _left(left), _right(right), _speed(speed) {}

private:
    void OnUpdate() override;

    double _left;
    double _right;
    double _speed;
    bool _isMovingLeft = false;
};

/// Eases back to upright from any tilt that it is given.
class RotateObject : public Component {
public:
    using Component::Component;

private:
    void OnUpdate() override;
};

/// Keeps a fixed offset to a sibling.
class UpdatePosition : public Component {
public:
    UpdatePosition(Component& parent, const QString& path, Node target, Point offset)
        : Component(parent, path), _target(std::move(target)), _offset(offset) {}

private:
    void OnUpdate() override { SetPosition(_target.Position() + _offset); }

    Node _target;
    Point _offset;
};

/// For something that is in the scene only as an aid to laying it out.
class DestroyObjectOnCreate : public Component {
public:
    using Component::Component;

private:
    void OnWake() override { Remove(); }
};

} // namespace Nimbra
