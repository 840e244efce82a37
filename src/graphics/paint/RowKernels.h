#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The SSE2 loops behind the fills and blends. Callers clip and work out the addresses; counts are in pixels and
// strides in bytes. Rows need no alignment, and `src` may be the same row as `dst`.

namespace rb {

/// Four pixels that repeat along a row, starting at its first pixel.
using TRowPattern = std::array<uint32_t, 4>;

/// Premultiplied source over destination: d = s + ((d + 1) * (255 - source alpha) >> 8).
void BlendRowsPremul(const uint8_t* src, uint8_t* dst, int width, int rows, ptrdiff_t srcStride, ptrdiff_t dstStride);
/// The same with the source first scaled by scale / 256 (1..255).
void BlendRowsPremulScaled(const uint8_t* src, uint8_t* dst, int width, int rows, ptrdiff_t srcStride,
                           ptrdiff_t dstStride, int scale);
/// d += floor((s - d) * weight / 256) on all four bytes; weight 1..256.
void BlendRowsLerp(const uint8_t* src, uint8_t* dst, int width, int rows, ptrdiff_t srcStride, ptrdiff_t dstStride,
                   int weight);

/// The largest factor of ScaleRow32.
constexpr int MaxRowScale = 32896;
/// c = min(255, c * factor >> 8) on all four bytes.
void ScaleRow32(const uint8_t* src, uint8_t* dst, int count, uint16_t factor);

/// c = min(255, (c * factor >> 8) + addend) on three bytes. Addend and factor hold one 16-bit word for each byte
/// of a pixel, the first byte's lowest; a factor is at most 256.
void BlendRow24(const uint8_t* src, uint8_t* dst, int count, uint64_t addend, uint64_t factor);
/// c = (c * factor + addend) >> 8 in 16-bit arithmetic on four bytes, with the words as for BlendRow24.
void BlendRow32(const uint8_t* src, uint8_t* dst, int count, uint64_t addend, uint64_t factor);

/// Runs the routine that InitRowKernels chose.
void FillRow32(uint8_t* dst, uint32_t value, int count);
void FillColumn32(uint8_t* dst, uint32_t value, int rows, ptrdiff_t stride);

void FillPatternRow32(const TRowPattern& pattern, uint8_t* dst, int count);
/// Both saturate.
void AddPatternRow32(const uint8_t* src, uint8_t* dst, int count, const TRowPattern& pattern);
void SubPatternRow32(const uint8_t* src, uint8_t* dst, int count, const TRowPattern& pattern);

/// Adds each pixel's own level, limited to 0..255, to its four bytes with saturation.
void AddLevelRow32(const uint8_t* src, uint8_t* dst, int count, const int32_t* levels);

/// Lets FillRow32 use the primitive library's fill on a processor with AVX.
void InitRowKernels();
void DoneRowKernels();

} // namespace rb
