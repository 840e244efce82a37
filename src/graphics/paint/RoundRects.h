#pragma once

#include "runtime/Geometry.h"

#include <cstdint>

// Rectangles whose corners are quarter discs. A radius is limited to half of the shorter side.
// Fills.h has the conventions.

namespace rb {

class TDIB;

/// Which corners are rounded; the others are square. Name the exceptions: `{.BottomLeft = false}`.
struct TRoundCorners {
    bool TopLeft = true;
    bool TopRight = true;
    bool BottomLeft = true;
    bool BottomRight = true;
};

void FillRoundRect(TDIB& dib, const TRect& rect, int radius, uint32_t color, int alpha, TRoundCorners rounded = {});

/// An outline along the inside of the rectangle.
void FrameRoundRect(TDIB& dib, const TRect& rect, int radius, int thickness, uint32_t color, int alpha,
                    TRoundCorners rounded = {});

/// Filled with a dithered vertical gradient; 32-bit bitmaps only. Leaves the pattern origin at (0, 0).
void FillGradientRoundRect(TDIB& dib, const TRect& rect, int radius, uint32_t colorTop, uint32_t colorBottom, int alpha,
                           TRoundCorners rounded = {});

} // namespace rb
