#include "room/client/SliderClamping.h"

#include "engine/core/Decimal.h"

#include <limits>

namespace Nimbra::Room::Client {

std::int64_t SliderClamping::Clamp(std::int64_t value) const {
    if (value <= 0)
        return 0;
    const std::int64_t excess = value % _step;
    return excess == 0 ? value : Increase(value - excess, std::numeric_limits<std::int64_t>::max());
}

std::int64_t SliderClamping::Increase(std::int64_t target, std::int64_t max) const {
    return std::min<Decimal>(Decimal(target) + _step, max).ToInt64();
}

std::int64_t SliderClamping::Decrease(std::int64_t target, std::int64_t min) const {
    return std::max<Decimal>(Decimal(target) - _step, min).ToInt64();
}

} // namespace Nimbra::Room::Client
