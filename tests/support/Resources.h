#pragma once

#include <cstdint>

// How much of each kind of resource this process holds. Wine keeps no counters, so these look for themselves.

namespace rb {

int KernelHandleCount();
int ThreadCount();
int WindowCount();
int GdiObjectCount();
/// Thread-local storage slots that Windows could still hand out.
int FreeTlsSlots();
/// In use on all heaps.
std::int64_t HeapBytes();
/// Committed, mapped files and shared memory included.
std::int64_t CommittedBytes();

} // namespace rb
