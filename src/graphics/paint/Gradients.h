#pragma once

#include "runtime/Geometry.h"

#include <cstdint>

// Fills that repeat four pixels along each row, anchored at the bitmap's pattern origin. Fills.h has the
// conventions, but these draw on 32-bit bitmaps only, and nothing in plChannel mode.

namespace rb {

class TDIB;

// Flags of FillGradientRect.
constexpr unsigned GradientExclusiveEnds = 1; ///< the end colours belong to the rows just outside the rectangle
constexpr unsigned GradientQuadratic = 2;
constexpr unsigned GradientKeepOrigin = 4; ///< dither from the current pattern origin, and leave that as it is

/// A vertical gradient with an ordered 4 x 4 dither. Leaves the pattern origin at (0, 0) unless told to keep it.
void FillGradientRect(TDIB& dib, const TRect& rect, uint32_t colorTop, uint32_t colorBottom, int alpha, unsigned flags);

/// The colour that row `y` gets, before dithering, in a linear gradient with exclusive ends.
uint32_t GradientColorAt(const TRect& rect, uint32_t colorTop, uint32_t colorBottom, int y);

/// The 4 x 4 tiles. Any other value is the checker.
enum class TTilePattern : int {
    Checker,  ///< colours 1 and 2
    Stripes,  ///< diagonals of colours 1 and 2, with 3 between them
    Diamonds, ///< dots of colour 1, ringed by 3, in a lattice of 2
    Crosses,  ///< on colour 1, a centre of 2 with arms of 3
    Studs,    ///< on colour 1, a square of 3 whose top-left pixel is 2
};

void FillPatternRect(TDIB& dib, TRect rect, uint32_t color1, uint32_t color2, uint32_t color3, TTilePattern kind);

} // namespace rb
