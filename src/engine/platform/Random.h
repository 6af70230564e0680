#pragma once

#include <cstdint>
#include <memory>

namespace Nimbra {

/// Chance, for decoration only: it is not fit for secrets.
class IRandom {
public:
    virtual ~IRandom() = default;

    /// A whole number from `lowest` to `highest`, both included.
    virtual int Int(int lowest, int highest) = 0;
    /// A number from `lowest` up to `highest`.
    virtual double Real(double lowest, double highest) = 0;
};

std::unique_ptr<IRandom> MakeRandom();
/// Gives the same numbers for the same seed.
std::unique_ptr<IRandom> MakeRandom(std::uint32_t seed);

} // namespace Nimbra
