#include "graphics/paint/PlotModes.h"

#include <algorithm>
#include <cstring>
#include <emmintrin.h>

namespace rb {
namespace {

/// A pixel's four bytes as 16-bit lanes.
using TLanes = __m128i;

TLanes ToLanes(uint32_t color) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(color)), _mm_setzero_si128());
}

/// Limits each lane to 0..255.
uint32_t FromLanes(TLanes lanes) {
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(lanes, lanes)));
}

TLanes Broadcast(int value) {
    return _mm_set1_epi16(static_cast<short>(value));
}

/// color * coverage >> 8, also for a coverage above 256.
TLanes Weighted(uint32_t color, int coverage) {
    constexpr int LargestCoverage = 0x7F00;
    return _mm_mulhi_epu16(_mm_slli_epi16(ToLanes(color), 8), Broadcast(std::clamp(coverage, 0, LargestCoverage)));
}

uint32_t Mixed(uint32_t pixel, uint32_t color, int coverage) {
    const int weight = std::clamp(coverage, 0, FullAlpha);
    const TLanes sum = _mm_add_epi16(_mm_mullo_epi16(ToLanes(pixel), Broadcast(FullAlpha - weight)),
                                     _mm_mullo_epi16(ToLanes(color), Broadcast(weight)));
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
        const uint32_t mask = 0xFFu << (8 * (channel & 3));
        return (pixel & ~mask) | (Mixed(pixel, color, coverage) & mask);
    } else {
        return Mixed(pixel, color, coverage);
    }
}

template <size_t Bytes>
uint32_t GetPixel(const uint8_t* pixel) {
    uint32_t color = 0;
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
