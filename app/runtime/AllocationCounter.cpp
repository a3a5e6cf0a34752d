/*
 * Replaces the global allocation operators so that each operator new call adds one to a
 * process-wide counter. The new forms go through CountedAllocate, and the delete forms hand the
 * memory to free without touching the counter, so the figure never falls; a caller measures a
 * stretch of work by subtracting two readings.
 */
#include "app/runtime/AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer brings its own operator new, so the replacements are left out and the counter
// stays at 0.
#define LOCKUP_COUNTS_ALLOCATIONS 0
#else
#define LOCKUP_COUNTS_ALLOCATIONS 1
#endif

namespace {
std::atomic<std::uint64_t> s_Allocations{0};
}

namespace app {

std::uint64_t AllocationCount() {
    return s_Allocations.load(std::memory_order_relaxed);
}

bool IsCountingAllocations() {
    return LOCKUP_COUNTS_ALLOCATIONS != 0;
}

}  // namespace app

#if LOCKUP_COUNTS_ALLOCATIONS
namespace {
void* CountedAllocate(std::size_t size, std::size_t alignment) {
    s_Allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for a failure below, while operator new must
    // give a non-null pointer for size 0.
    if (size == 0) size = 1;
    // aligned_alloc wants a size that is a multiple of the alignment: 100 bytes at 64 become (100
    // + 63) / 64 * 64 = 128.
    void* memory = alignment > alignof(std::max_align_t)
                       ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                       : std::malloc(size);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}
}  // namespace

void* operator new(std::size_t size) {
    return CountedAllocate(size, 0);
}
void* operator new[](std::size_t size) {
    return CountedAllocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return CountedAllocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return CountedAllocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAllocate(size, 0);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAllocate(size, 0);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
#endif
