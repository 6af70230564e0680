#pragma once

#include "engine/Engine.h"

namespace Nimbra::DominoTable {

/// The table's one motion for a node that is not a component of its own: each frame it covers `rate` times the frame
/// time of the way that is left, never more than all of it, and lands on `target` once within `reach`.
Task ApproachNode(Actor& owner, const Node& node, Point target, double rate, double reach = 0.1);

} // namespace Nimbra::DominoTable
