#pragma once

#include "engine/scene/Spawner.h"

namespace Nimbra {

/// A cell for a list that lays out its own rows: one recycled from the pool, which is not moved, or else a new
/// one made with `parameters` at the origin of `container`. A RecyclingList does this by itself.
template <class Cell, class... Parameters>
Handle<Cell> GetCellViewFromFactory(Pool<Cell>& factory, const Node& container, Parameters&&... parameters) {
    return factory.template Spawn<Recycled::WhereItWas>(container, std::forward<Parameters>(parameters)...);
}

} // namespace Nimbra
