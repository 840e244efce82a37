#pragma once

#include <cstdint>
#include <emmintrin.h>

namespace rb {

/// A pixel's four bytes, each in a 16-bit lane of an SSE2 vector, so that one instruction works on all four and a
/// sum may overflow a byte before it is limited again.
using TLanes = __m128i;

inline TLanes ToLanes(std::uint32_t pixel) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), _mm_setzero_si128());
}

/// Limits each lane to 0..255 and packs the four back into a pixel.
inline std::uint32_t FromLanes(TLanes lanes) {
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(lanes, lanes)));
}

inline TLanes InEveryLane(int value) {
    return _mm_set1_epi16(static_cast<short>(value));
}

/// Each byte times `factor` / 256, rounded down; the factor may exceed 256, up to 0xFFFF.
inline TLanes ScaledLanes(std::uint32_t pixel, int factor) {
    return _mm_mulhi_epu16(_mm_slli_epi16(ToLanes(pixel), 8), InEveryLane(factor));
}

} // namespace rb
