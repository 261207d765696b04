// Counts heap allocations made by the benchmark program (the global operator new is replaced).
#pragma once

#include <cstdint>

namespace bench_support {
// Allocations made by this process so far.
uint64_t allocationCount();
}  // namespace bench_support
