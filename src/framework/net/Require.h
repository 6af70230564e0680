#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

/// Checks on values from the wire. In a message handler, a failed check logs the message and drops it.
namespace Nimbra {

inline void Require(bool condition, const char* complaint) {
    if (!condition)
        throw std::invalid_argument(complaint);
}

/// Gives the value as an index into `count` things: `_seats[RequireIndex(packet.Seat, _seats.size(), "seat")]`.
std::size_t RequireIndex(std::integral auto value, std::integral auto count, const char* what) {
    if (std::cmp_less(value, 0) || std::cmp_greater_equal(value, count))
        throw std::out_of_range(std::string("No such ") + what + ": " + std::to_string(value));
    return static_cast<std::size_t>(value);
}

} // namespace Nimbra
