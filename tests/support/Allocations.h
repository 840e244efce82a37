#pragma once

#include <cstddef>
#include <functional>

namespace rb {

/// Watches what the calling thread allocates with `new`, in this module, from now on.
class TAllocationWatch {
public:
    TAllocationWatch();

    std::size_t Count() const;
    std::size_t Bytes() const;

private:
    std::size_t FFirstCount;
    std::size_t FFirstBytes;
};

/// Runs `hook` at each allocation that the calling thread makes with `new`, in this module, while this lives: before
/// the heap is asked, so the thread holds no lock of the heap's. The hook's own allocations do not run it.
class TAllocationHook {
public:
    explicit TAllocationHook(std::function<void()> hook);
    TAllocationHook(const TAllocationHook&) = delete;
    TAllocationHook& operator=(const TAllocationHook&) = delete;
    ~TAllocationHook();

private:
    std::function<void()> FHook;
};

} // namespace rb
