#pragma once

#include "foundation/PrimitiveApi.h"

#include <cstddef>

namespace rb::sigprim {

/// The rows of an image, `Step` bytes apart.
template <typename Byte>
struct TRows {
    Byte* First;
    int Step;

    Byte* operator[](int y) const { return First + static_cast<std::ptrdiff_t>(y) * Step; }
};

using TSourceRows = TRows<const Ipp8u>;
using TTargetRows = TRows<Ipp8u>;

inline bool IsEmpty(IppiSize size) {
    return size.Width <= 0 || size.Height <= 0;
}

/// Checks the arguments, then calls `work` with each row of every image.
template <typename Work, typename... Byte>
IppStatus ForEachRow(IppiSize size, Work work, TRows<Byte>... images) {
    if ((!images.First || ...))
        return ippStsNullPtrErr;
    if (IsEmpty(size))
        return ippStsSizeErr;
    for (int y = 0; y < size.Height; ++y)
        work(images[y]...);
    return ippStsNoErr;
}

/// `product` / 255, rounded, for up to 255 × 255.
constexpr unsigned Div255(unsigned product) {
    return (product + 128) * 257 >> 16;
}

} // namespace rb::sigprim
