#pragma once

#include <cstdint>

namespace rb {

/// How the drawing primitives combine their colour with a bitmap's pixels.
enum TDIBPlotMode : uint8_t {
    plCopy,
    plAdd,      ///< saturating
    plSubtract, ///< saturating
    plChannel,  ///< as plCopy, but only on the byte that the bitmap's PlotChannel names
};

/// The alpha or coverage of full strength.
constexpr int FullAlpha = 256;

/// The per-pixel routines of one plot mode and pixel size. A bitmap chooses them whenever either changes, so that
/// inner loops test neither. Colours are 0xAARRGGBB; `channel` (0 blue .. 3 alpha) matters to plChannel only.
struct TPixelRoutines {
    uint32_t (*Get)(const uint8_t* pixel);
    void (*Set)(uint8_t* pixel, uint32_t color, uint32_t channel);
    void (*Blend)(uint8_t* pixel, uint32_t color, int coverage, uint32_t channel);
};

/// Every bit count but 24 gets the four-byte routines; an unknown mode gets those of plCopy.
TPixelRoutines PixelRoutinesFor(TDIBPlotMode mode, int bitCount);

} // namespace rb
