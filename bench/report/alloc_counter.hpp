#pragma once

#include <cstdint>

// Counts the heap allocations of this program (every operator new), so the report can say how
// many a frame makes. Linked into the report only.
namespace bench {
std::uint64_t AllocationCount();
}
