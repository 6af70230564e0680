#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace Nimbra {

/// The items that a scene's QML tags with this name, `Tag.name: "keptWhole"`, in every scene that is open, shown or
/// not, found at once rather than by a walk through the scene: in the order that they were made.
[[nodiscard]] std::vector<Node> TaggedItems(const QString& name);

/// Whether the item bears this tag.
[[nodiscard]] bool IsTagged(const Node& node, const QString& name);

} // namespace Nimbra
