#pragma once

#include "foundation/Primitives.h"
#include "graphics/bitmap/DIB.h"

// Bitmaps and rectangles as the primitive library takes them.

namespace rb {

inline int StepOf(const TDIB& dib) {
    return static_cast<int>(dib.Stride());
}

constexpr IppiSize ToIppSize(const TRect& rect) {
    return {rect.Width(), rect.Height()};
}

constexpr IppiRect ToIppRect(const TRect& rect) {
    return {rect.Left, rect.Top, rect.Width(), rect.Height()};
}

} // namespace rb
