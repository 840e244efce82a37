/*
 * Supplies the read, set and blend functions for a plot mode and pixel size. Each pairing is its
 * own template instance, so the mode is settled at compile time and PixelRoutinesFor makes the
 * only choice at run time. A blend loads the pixel into a 32-bit word, lets Plotted combine it
 * with the colour, and stores back just the pixel's own bytes.
 */
#include "graphics/paint/PlotModes.h"

#include "foundation/PixelLanes.h"

#include <algorithm>
#include <cstring>

namespace rb {
namespace {

/// color * coverage >> 8, also for a coverage above 256.
TLanes Weighted(uint32_t color, int coverage) {
    constexpr int LargestCoverage = 0x7F00;
    // Coverage may exceed FullAlpha here: at 512 a colour byte of 40 counts as 80.
    return ScaledLanes(color, std::clamp(coverage, 0, LargestCoverage));
}

uint32_t Mixed(uint32_t pixel, uint32_t color, int coverage) {
    const int weight = std::clamp(coverage, 0, FullAlpha);
    // The weights add up to 256, so a lane reaches at most 255 * 256, which fits 16 unsigned bits;
    // hence the logical shift below. Pixel 100 and colour 200 at weight 64 give 32000 >> 8 = 125.
    const TLanes sum = _mm_add_epi16(_mm_mullo_epi16(ToLanes(pixel), InEveryLane(FullAlpha - weight)),
                                     _mm_mullo_epi16(ToLanes(color), InEveryLane(weight)));
    return FromLanes(_mm_srli_epi16(sum, 8));
}

/// What a pixel becomes in each mode.
template <TDIBPlotMode Mode>
uint32_t Plotted(uint32_t pixel, uint32_t color, int coverage, uint32_t channel) {
    if constexpr (Mode == plAdd) {
        return FromLanes(_mm_add_epi16(ToLanes(pixel), Weighted(color, coverage)));
    } else if constexpr (Mode == plSubtract) {
        return FromLanes(_mm_sub_epi16(ToLanes(pixel), Weighted(color, coverage)));
    } else if constexpr (Mode == plChannel) {
        // Channel 1 selects 0x0000FF00. Masking with 3 keeps the shift within the word.
        const uint32_t mask = 0xFFu << (8 * (channel & 3));
        return (pixel & ~mask) | (Mixed(pixel, color, coverage) & mask);
    } else {
        return Mixed(pixel, color, coverage);
    }
}

template <size_t Bytes>
uint32_t GetPixel(const uint8_t* pixel) {
    uint32_t color = 0;
    // A three-byte pixel leaves the top byte 0, and memcpy copes with its unaligned address.
    std::memcpy(&color, pixel, Bytes);
    return color;
}

template <size_t Bytes, TDIBPlotMode Mode>
void BlendPixel(uint8_t* pixel, uint32_t color, int coverage, uint32_t channel) {
    const uint32_t result = Plotted<Mode>(GetPixel<Bytes>(pixel), color, coverage, channel);
    std::memcpy(pixel, &result, Bytes);
}

template <size_t Bytes, TDIBPlotMode Mode>
void SetPixel(uint8_t* pixel, uint32_t color, uint32_t channel) {
    // Plain copying need not read the pixel. The other modes depend on what is there, so they
    // blend at full coverage.
    if constexpr (Mode == plCopy)
        std::memcpy(pixel, &color, Bytes);
    else
        BlendPixel<Bytes, Mode>(pixel, color, FullAlpha, channel);
}

template <size_t Bytes, TDIBPlotMode Mode>
constexpr TPixelRoutines Routines = {&GetPixel<Bytes>, &SetPixel<Bytes, Mode>, &BlendPixel<Bytes, Mode>};

template <size_t Bytes>
TPixelRoutines RoutinesOfMode(TDIBPlotMode mode) {
    switch (mode) {
    case plAdd:
        return Routines<Bytes, plAdd>;
    case plSubtract:
        return Routines<Bytes, plSubtract>;
    case plChannel:
        return Routines<Bytes, plChannel>;
    default:
        return Routines<Bytes, plCopy>;
    }
}

} // namespace

TPixelRoutines PixelRoutinesFor(TDIBPlotMode mode, int bitCount) {
    return bitCount == 24 ? RoutinesOfMode<3>(mode) : RoutinesOfMode<4>(mode);
}

} // namespace rb
