#pragma once

#include <stdexcept>

namespace Nimbra {

/// Bytes that are too few or malformed for what is read from them, or a value that the wire cannot carry.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Nimbra
