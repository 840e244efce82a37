#pragma once

#include <cstddef>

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

} // namespace rb
