/*
 * Moves scene nodes, either with a drag or a little each frame, where the step is scaled by the
 * frame's time.
 */
#include "room/views/SceneBehaviours.h"

namespace Nimbra {

DragCard::DragCard(Component& parent, const QString& path) : Component(parent, path) {
    _area.OnDragBegin.Subscribe(*this, [this] {
        item = Node(Item());
        _startPosition = WorldPosition();
    });
    _area.OnDrag.Subscribe(*this, [this](Point pointer) { SetWorldPosition(pointer); });
    _area.OnDragEnd.Subscribe(*this, [this] {
        item = {};
        SetWorldPosition(_startPosition);
    });
}

void JackpotBlinkLerp::OnUpdate() {
    const Point position = Position();
    // Only the edge ahead is tested, so a node that has overshot turns once and isn't turned back
    // on the next frame.
    if (_isMovingLeft ? position.X <= _left : position.X >= _right) {
        _isMovingLeft = !_isMovingLeft;
        return;
    }
    const double step = _speed * GetClock().DeltaTime().count();
    SetPosition(position + Point{_isMovingLeft ? -step : step, 0});
}

void RotateObject::OnUpdate() {
    constexpr double SharePerSecond = 10;
    constexpr double Upright = 0.01; // Degrees; below this it stops, so that the scene comes to rest.
    // Brings the angle to between -180 and 180, so that 350 counts as -10 and goes the short way.
    const double tilt = std::remainder(Rotation(), 360);
    // A frame of 0.02 s keeps 0.8 of the tilt, and one of 0.1 s or more keeps none, rather than
    // swinging past upright.
    const double left = tilt * std::max(0.0, 1 - SharePerSecond * GetClock().DeltaTime().count());
    SetRotation(std::abs(left) < Upright ? 0 : left);
}

} // namespace Nimbra
