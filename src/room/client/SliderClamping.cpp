/*
 * Moves slider amounts along a grid of steps, within bounds.
 */
#include "room/client/SliderClamping.h"

#include "engine/core/Decimal.h"

#include <limits>

namespace Nimbra::Room::Client {

std::int64_t SliderClamping::Clamp(std::int64_t value) const {
    if (value <= 0)
        return 0;
    // With a step of 1000, 2500 has an excess of 500 and becomes 2000 + 1000 = 3000, while 2000
    // stays.
    const std::int64_t excess = value % _step;
    return excess == 0 ? value : Increase(value - excess, std::numeric_limits<std::int64_t>::max());
}

std::int64_t SliderClamping::Increase(std::int64_t target, std::int64_t max) const {
    // The sum is made in Decimal and bounded before conversion, so it cannot overflow near the
    // int64 limit.
    return std::min<Decimal>(Decimal(target) + _step, max).ToInt64();
}

std::int64_t SliderClamping::Decrease(std::int64_t target, std::int64_t min) const {
    return std::max<Decimal>(Decimal(target) - _step, min).ToInt64();
}

SliderClamping::Amount SliderClamping::OfSizeRank(bool isCasual, int rank) {
    constexpr int Medium = 2;
    constexpr int Large = 3;
    if (isCasual)
        return Amount::_10;
    // Any rank but 2 or 3 gets the smallest step, 1000.
    return rank == Medium ? Amount::_5000 : rank == Large ? Amount::_10000 : Amount::_1000;
}

} // namespace Nimbra::Room::Client
