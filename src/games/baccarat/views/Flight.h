#pragma once

#include "engine/Engine.h"

namespace Nimbra::Baccarat {

/// Moves the thing to the place and its turn, in the world, over `duration`. Nothing happens to an empty handle.
inline Task FlyTo(const Handle<Component>& thing, const Node& place, Seconds duration) {
    if (!thing)
        return {};
    return thing->Animate(duration, Ease::OutSine,
                          [thing, from = thing->WorldPosition(), fromAngle = thing->Rotation(),
                           to = place.WorldPosition(), toAngle = place.Rotation()](double progress) {
                              if (!thing)
                                  return;
                              thing->SetWorldPosition(from + (to - from) * progress);
                              thing->SetRotation(fromAngle + (toAngle - fromAngle) * progress);
                          });
}

/// Each frame covers `rate` times the frame time of the way that is left to `target` (in the world), and the thing
/// lands once it is within a unit of it across or up, then `landed` runs. As the tables have it, a thing that starts
/// level with its target lands at once.
inline Task ApproachAcrossOrUp(Actor& owner, const Handle<Component>& thing, Point target, double rate,
                               std::function<void()> landed) {
    constexpr double Reach = 1;
    return owner.EachFrame([&owner, thing, target, rate, landed = std::move(landed)] {
        if (!thing)
            return true;
        const Point at = thing->WorldPosition();
        const double share = std::min(1.0, rate * owner.GetClock().DeltaTime().count());
        const Point next = at + (target - at) * share;
        thing->SetWorldPosition(next);
        if (std::abs(next.X - target.X) > Reach && std::abs(next.Y - target.Y) > Reach)
            return false;
        landed();
        return true;
    });
}

} // namespace Nimbra::Baccarat
