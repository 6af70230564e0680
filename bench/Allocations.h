#pragma once

#include <cstdint>

namespace Nimbra::Bench {

/// How often this thread has asked the heap for memory, through Qt or the standard library. It stays 0 under
/// AddressSanitizer, which has a heap of its own.
std::int64_t Allocations();

} // namespace Nimbra::Bench
