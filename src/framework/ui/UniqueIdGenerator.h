#pragma once

#include <atomic>
#include <cstdint>

namespace Nimbra {

/// Hands out 0, 1, 2 and so on, to any thread.
class UniqueIdGenerator {
public:
    std::int32_t NextId() { return ++_uidCount; }

private:
    std::atomic<std::int32_t> _uidCount = -1;
};

} // namespace Nimbra
