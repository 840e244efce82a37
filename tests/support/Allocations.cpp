/*
 * Replaces the module's operator new and delete with malloc and free, keeping running totals and
 * an optional hook for each thread. A watch notes the totals when it is made and reports the
 * growth since; freeing never lowers them.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace {

thread_local std::size_t AllocationCount = 0;
thread_local std::size_t AllocatedBytes = 0;
thread_local const std::function<void()>* AllocationHook = nullptr;

} // namespace

void* operator new(std::size_t size) {
    ++AllocationCount;
    AllocatedBytes += size;
    // Taking the hook out while it runs keeps its own allocations from calling it again without
    // end.
    if (const std::function<void()>* const hook = std::exchange(AllocationHook, nullptr)) {
        (*hook)();
        AllocationHook = hook;
    }
    if (void* block = std::malloc(size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace rb {

TAllocationWatch::TAllocationWatch() : FFirstCount(AllocationCount), FFirstBytes(AllocatedBytes) {}

std::size_t TAllocationWatch::Count() const {
    return AllocationCount - FFirstCount;
}
std::size_t TAllocationWatch::Bytes() const {
    return AllocatedBytes - FFirstBytes;
}

TAllocationHook::TAllocationHook(std::function<void()> hook) : FHook(std::move(hook)) {
    AllocationHook = &FHook;
}

TAllocationHook::~TAllocationHook() {
    AllocationHook = nullptr;
}

} // namespace rb
