#include "Allocations.h"

#include <cstddef>

namespace {
thread_local std::int64_t allocations = 0;
}

std::int64_t Nimbra::Bench::Allocations() {
    return allocations;
}

// Qt's strings and byte arrays bypass operator new, so the count is taken in front of the C library's allocator.
#ifndef __SANITIZE_ADDRESS__
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);

void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

void* realloc(void* memory, std::size_t size) noexcept {
    ++allocations;
    return __libc_realloc(memory, size);
}
}
// NOLINTEND(bugprone-reserved-identifier)
#endif
