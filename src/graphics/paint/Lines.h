#pragma once

#include <cstdint>

namespace rb {

class TDIB;

/// The flags of a line that starts `lengthenStart` / 255 of its half-width early and ends `shortenEnd` / 255 of it
/// early. Neither end moves by more than half the line's length.
constexpr uint32_t LineEndFlags(uint8_t lengthenStart, uint8_t shortenEnd) {
    return uint32_t{lengthenStart} << 8 | uint32_t{shortenEnd} << 24;
}

/// An anti-aliased line with round caps, whose coverage rises over the first pixel inside `halfWidth`. `strength`
/// scales the coverage: below 1 the line is translucent, above 1 its edge is sharper. Fills.h has the conventions.
void DrawAALine(TDIB& dib, float x1, float y1, float x2, float y2, float halfWidth, uint32_t color, uint32_t flags,
                float strength);

} // namespace rb
