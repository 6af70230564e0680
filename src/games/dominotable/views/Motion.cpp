/*
 * Eases a node towards a point with a callback that runs frame by frame until it returns true.
 */
#include "games/dominotable/views/Motion.h"

#include <cmath>

namespace Nimbra::DominoTable {

Task ApproachNode(Actor& owner, const Node& node, Point target, double rate, double reach) {
    const Clock& clock = owner.GetClock();
    return owner.EachFrame([&clock, node, target, rate, reach] {
        if (node.IsEmpty())
            return true;
        const Point left = target - node.Position();
        if (std::hypot(left.X, left.Y) <= reach) {
            node.SetPosition(target);
            return true;
        }
        // The cap keeps a long frame from overshooting: at rate 10 a frame time of 0.05 covers
        // half the way, one of 0.2 all of it.
        const double share = std::min(1.0, clock.DeltaTime().count() * rate);
        node.SetPosition(node.Position() + left * share);
        return false;
    });
}

} // namespace Nimbra::DominoTable
