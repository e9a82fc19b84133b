#pragma once

#include <cstdint>

// Counts the heap allocations of the program it is linked into (every operator new), so that
// the tests and the performance report can say how many a frame makes.
namespace support {
std::uint64_t AllocationCount();
}
