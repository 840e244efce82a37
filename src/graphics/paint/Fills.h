#pragma once

#include "runtime/Geometry.h"

#include <cstdint>

// What holds for every drawing primitive in this folder:
// - Coordinates are local to the bitmap's origin, and pixel (x, y) is sampled at the point (x, y).
// - It draws inside the clip rectangle only, in the bitmap's plot mode, on bitmaps of 24 or 32 bits.
// - A colour is a pixel word, 0xAARRGGBB. On 32 bits its alpha byte is drawn like the other three.
// - An integer alpha runs from 0 to 256 (FullAlpha), a float alpha from 0 to 1.

namespace rb {

class TDIB;

void FillRectAlpha(TDIB& dib, TRect rect, uint32_t color, int alpha);

/// A frame along the inside of the rectangle.
void FrameRectThick(TDIB& dib, const TRect& rect, uint32_t color, int alpha, int thickness);

/// A one-pixel frame, light along the top and the left. The top-right and bottom-left pixels are dark.
void Frame3DRect(TDIB& dib, const TRect& rect, uint32_t lightColor, uint32_t darkColor, int alpha);

/// Fills a rectangle with fractional edges; here pixel (x, y) is the square from (x, y) to (x + 1, y + 1).
/// The coverage of the edge pixels goes through gamma table `gamma`: 0 is linear, 1 to 3 are ever bolder.
void FillRectSubpixel(TDIB& dib, const TRectF& rect, uint32_t color, int alpha, int gamma);

/// Multiplies every byte of a 32-bit bitmap's rectangle by factor / 256 (at most MaxRowScale), with saturation.
void ScaleDibRect(TDIB& dib, TRect rect, int factor);

} // namespace rb
