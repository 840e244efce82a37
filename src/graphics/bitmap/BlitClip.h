#pragma once

#include "foundation/Rects.h"

// A blit takes `source` to the point (x, y). Cutting it moves the point along, so the pixels that are left land where
// they would have landed anyway. Both functions answer whether any are left.

namespace rb {

/// To bounds in the source's coordinates.
constexpr bool ClipBlitSource(const TRect& bounds, int& x, int& y, TRect& source) {
    const TPoint before = source.TopLeft();
    ClipRectTo(source, bounds);
    x += source.Left - before.X;
    y += source.Top - before.Y;
    return !RectIsEmpty(source);
}

/// To bounds in the destination's coordinates.
constexpr bool ClipBlitDest(TRect bounds, int& x, int& y, TRect& source) {
    OffsetRectBy(bounds, source.Left - x, source.Top - y);
    return ClipBlitSource(bounds, x, y, source);
}

} // namespace rb
