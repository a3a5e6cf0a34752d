#pragma once

#include <cstdint>

namespace app {

// Heap allocations made by the whole process so far, counted by the replaced global operator new. Returns
// false from IsCounting() in builds where the sanitizer owns operator new.
std::uint64_t AllocationCount();
bool IsCountingAllocations();

}  // namespace app
