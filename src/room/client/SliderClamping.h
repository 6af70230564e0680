#pragma once

#include <cstdint>

namespace Nimbra::Room::Client {

/// The step of a table's amount sliders, in their own units: whole money, or thousandths of it in a "usd" room.
class SliderClamping {
public:
    enum class Amount : std::int64_t { _10 = 10, _1000 = 1000, _5000 = 5000, _10000 = 10'000, _50000 = 50'000 };

    explicit SliderClamping(Amount amount = Amount::_1000) : _step(static_cast<std::int64_t>(amount)) {}

    /// The step of a room of three sizes, 1 to 3, as Bandar Sakong and SuperTen have them.
    static Amount OfSizeRank(bool isCasual, int rank);

    [[nodiscard]] std::int64_t Step() const { return _step; }
    /// Up to a multiple of the step; 0 for a value below 1.
    [[nodiscard]] std::int64_t Clamp(std::int64_t value) const;
    /// Exactly one step, or what is left of one before the bound.
    [[nodiscard]] std::int64_t Increase(std::int64_t target, std::int64_t max) const;
    [[nodiscard]] std::int64_t Decrease(std::int64_t target, std::int64_t min) const;

private:
    std::int64_t _step;
};

} // namespace Nimbra::Room::Client
