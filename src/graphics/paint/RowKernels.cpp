/*
 * Runs the pixel formulas of the fills and blends over rows, sixteen bytes at a time with SSE2.
 * Most public functions just supply a formula, while CombineRow does the loading, the storing and
 * the odd end of a row. MapRow, MapLanes and BlendBlock build on it for a single source, for
 * formulas that need 16-bit room and for blocks of rows. Apart from ChosenFillRow, which
 * InitRowKernels and DoneRowKernels switch and FillRow32 reads, nothing is kept between calls.
 */
#include "graphics/paint/RowKernels.h"

#include "foundation/PixelLanes.h"
#include "foundation/Primitives.h"
#include "foundation/Processor.h"

#include <cstring>
#include <emmintrin.h>

namespace rb {
namespace {

/// Sixteen bytes (four pixels), or eight 16-bit lanes (two pixels).
using TVector = __m128i;
constexpr ptrdiff_t VectorBytes = sizeof(TVector);
constexpr ptrdiff_t PixelBytes = 4;

TVector Load(const void* address) {
    return _mm_loadu_si128(static_cast<const TVector*>(address));
}

void Store(void* address, TVector value) {
    _mm_storeu_si128(static_cast<TVector*>(address), value);
}

TVector LowLanes(TVector bytes) {
    return _mm_unpacklo_epi8(bytes, _mm_setzero_si128());
}

TVector HighLanes(TVector bytes) {
    return _mm_unpackhi_epi8(bytes, _mm_setzero_si128());
}

// Keeps the low 16 bits of the product, so lane * factor has to stay below 65536. A lane of 255
// allows factors up to 257; SourceOver's largest case is 256 * 255 = 65280.
TVector MultiplyShift8(TVector lanes, TVector factor) {
    return _mm_srli_epi16(_mm_mullo_epi16(lanes, factor), 8);
}

/// dst = combine(first, second), sixteen bytes at a time and in order. The remainder takes the same road through a
/// spare vector, so it gets the same formula and nothing beyond the row is touched.
template <typename Combine>
void CombineRow(const void* firstRow, const void* secondRow, uint8_t* dst, ptrdiff_t bytes, Combine combine) {
    const auto* first = static_cast<const uint8_t*>(firstRow);
    const auto* second = static_cast<const uint8_t*>(secondRow);
    ptrdiff_t done = 0;
    // Both inputs are loaded before the store, so dst may be the same row as either. A dst shifted
    // by a few bytes could feed results back in as input.
    for (; done + VectorBytes <= bytes; done += VectorBytes)
        Store(dst + done, combine(Load(first + done), Load(second + done)));
    if (done >= bytes)
        return;

    const auto rest = static_cast<size_t>(bytes - done);
    TVector firstRest{};
    TVector secondRest{};
    std::memcpy(&firstRest, first + done, rest);
    std::memcpy(&secondRest, second + done, rest);
    const TVector result = combine(firstRest, secondRest);
    std::memcpy(dst + done, &result, rest);
}

template <typename Map>
void MapRow(const uint8_t* src, uint8_t* dst, ptrdiff_t bytes, Map map) {
    CombineRow(src, src, dst, bytes, [&](TVector source, TVector) { return map(source); });
}

/// As MapRow, for a formula on 16-bit lanes whose results are then limited to 0..255.
template <typename Map>
void MapLanes(const uint8_t* src, uint8_t* dst, ptrdiff_t bytes, Map map) {
    MapRow(src, dst, bytes, [&](TVector source) {
        // The low half gets a statement of its own because map may carry state, as it does in
        // BlendRow24. As two arguments of one call, the halves could be evaluated in either order.
        // Packing reads lanes as signed: 300 becomes 255, but 32768 and above become 0.
        const TVector low = map(LowLanes(source));
        return _mm_packus_epi16(low, map(HighLanes(source)));
    });
}

/// dst = blend(source lanes, destination lanes) over a block of 32-bit pixels.
template <typename Blend>
void BlendBlock(const uint8_t* src, uint8_t* dst, int width, int rows, ptrdiff_t srcStride, ptrdiff_t dstStride,
                Blend blend) {
    for (int row = 0; row < rows; ++row) {
        uint8_t* const target = dst + row * dstStride;
        CombineRow(src + row * srcStride, target, target, width * PixelBytes, [&](TVector source, TVector under) {
            return _mm_packus_epi16(blend(LowLanes(source), LowLanes(under)),
                                    blend(HighLanes(source), HighLanes(under)));
        });
    }
}

TVector SourceOver(TVector source, TVector under) {
    constexpr int AlphaLane = _MM_SHUFFLE(3, 3, 3, 3);
    const TVector alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, AlphaLane), AlphaLane);
    // For 0..255 the exclusive or equals 255 - alpha: 96 gives 159.
    const TVector transparency = _mm_xor_si128(alpha, InEveryLane(255));
    // Without the added one, a fully transparent source would still darken what lies under it.
    return _mm_add_epi16(source, MultiplyShift8(_mm_add_epi16(under, InEveryLane(1)), transparency));
}

/// Three words repeated over 24 lanes: the period of 24-bit pixels in vectors of eight lanes.
class TTripletLanes {
public:
    explicit TTripletLanes(uint64_t words) {
        for (size_t lane = 0; lane < FLanes.size(); ++lane)
            FLanes[lane] = static_cast<uint16_t>(words >> (16 * (lane % 3)));
    }

    TVector Next() {
        const TVector lanes = Load(&FLanes[FNext]);
        // Goes 0, 8, 16 and back to 0. The second vector starts with the third word (8 % 3 = 2),
        // so one object must serve a row from its start without skipping a vector.
        FNext = FNext + 8 < FLanes.size() ? FNext + 8 : 0;
        return lanes;
    }

private:
    std::array<uint16_t, 24> FLanes;
    size_t FNext = 0;
};

void FillRowWithVectors(uint8_t* dst, uint32_t value, int count) {
    FillPatternRow32({value, value, value, value}, dst, count);
}

void FillRowWithPrimitive(uint8_t* dst, uint32_t value, int count) {
    Ipp.ippsSet_32s(static_cast<int32_t>(value), reinterpret_cast<int32_t*>(dst), count);
}

// Points at a working routine from the start, so FillRow32 can be called before InitRowKernels and
// after DoneRowKernels.
auto* ChosenFillRow = &FillRowWithVectors;

} // namespace

void BlendRowsPremul(const uint8_t* src, uint8_t* dst, int width, int rows, ptrdiff_t srcStride, ptrdiff_t dstStride) {
    BlendBlock(src, dst, width, rows, srcStride, dstStride,
               [](TVector source, TVector under) { return SourceOver(source, under); });
}

void BlendRowsPremulScaled(const uint8_t* src, uint8_t* dst, int width, int rows, ptrdiff_t srcStride,
                           ptrdiff_t dstStride, int scale) {
    const TVector factor = InEveryLane(scale);
    BlendBlock(src, dst, width, rows, srcStride, dstStride,
               [=](TVector source, TVector under) { return SourceOver(MultiplyShift8(source, factor), under); });
}

void BlendRowsLerp(const uint8_t* src, uint8_t* dst, int width, int rows, ptrdiff_t srcStride, ptrdiff_t dstStride,
                   int weight) {
    const TVector sourceShare = InEveryLane(weight);
    // The shares add up to 256, so the sum is at most 255 * 256 = 65280 and fits a lane. With s =
    // 200, d = 100 and weight 64 it is 12800 + 19200 = 32000, which gives 125.
    const TVector underShare = InEveryLane(256 - weight);
    BlendBlock(src, dst, width, rows, srcStride, dstStride, [=](TVector source, TVector under) {
        const TVector sum = _mm_add_epi16(_mm_mullo_epi16(source, sourceShare), _mm_mullo_epi16(under, underShare));
        return _mm_srli_epi16(sum, 8);
    });
}

void ScaleRow32(const uint8_t* src, uint8_t* dst, int count, uint16_t factor) {
    const TVector factors = InEveryLane(factor);
    // Shifting c up by 8 and taking the high word of the product gives c * factor >> 8 without
    // overflow: 100 at factor 512 gives 200. MaxRowScale takes 255 to 32767, the last value that
    // packing limits to 255 instead of 0.
    MapLanes(src, dst, count * PixelBytes,
             [=](TVector lanes) { return _mm_mulhi_epu16(_mm_slli_epi16(lanes, 8), factors); });
}

void BlendRow24(const uint8_t* src, uint8_t* dst, int count, uint64_t addend, uint64_t factor) {
    TTripletLanes addends(addend);
    TTripletLanes factors(factor);
    MapLanes(src, dst, ptrdiff_t{count} * 3,
             [&](TVector lanes) { return _mm_adds_epi16(MultiplyShift8(lanes, factors.Next()), addends.Next()); });
}

void BlendRow32(const uint8_t* src, uint8_t* dst, int count, uint64_t addend, uint64_t factor) {
    const TVector addends = _mm_set1_epi64x(static_cast<int64_t>(addend));
    const TVector factors = _mm_set1_epi64x(static_cast<int64_t>(factor));
    // The addend goes in before the shift, so it counts in 1/256 of a level: c = 100, factor 128
    // and addend 25600 give 38400 >> 8 = 150. A sum of 65536 or more wraps round.
    MapLanes(src, dst, count * PixelBytes,
             [=](TVector lanes) { return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lanes, factors), addends), 8); });
}

void FillRow32(uint8_t* dst, uint32_t value, int count) {
    ChosenFillRow(dst, value, count);
}

void FillColumn32(uint8_t* dst, uint32_t value, int rows, ptrdiff_t stride) {
    for (int row = 0; row < rows; ++row)
        std::memcpy(dst + row * stride, &value, sizeof value);
}

void FillPatternRow32(const TRowPattern& pattern, uint8_t* dst, int count) {
    constexpr int PixelsPerStep = 16;
    const TVector pixels = Load(pattern.data());
    int done = 0;
    // A step is a multiple of four pixels, so the pattern is back at its first pixel when the tail
    // begins: of 18 pixels, the last two take entries 0 and 1.
    for (; done + PixelsPerStep <= count; done += PixelsPerStep) {
        for (ptrdiff_t offset = 0; offset < PixelsPerStep * PixelBytes; offset += VectorBytes)
            Store(dst + done * PixelBytes + offset, pixels);
    }
    for (; done < count; ++done)
        std::memcpy(dst + done * PixelBytes, &pattern[done % pattern.size()], PixelBytes);
}

void AddPatternRow32(const uint8_t* src, uint8_t* dst, int count, const TRowPattern& pattern) {
    const TVector pixels = Load(pattern.data());
    MapRow(src, dst, count * PixelBytes, [=](TVector source) { return _mm_adds_epu8(source, pixels); });
}

void SubPatternRow32(const uint8_t* src, uint8_t* dst, int count, const TRowPattern& pattern) {
    const TVector pixels = Load(pattern.data());
    MapRow(src, dst, count * PixelBytes, [=](TVector source) { return _mm_subs_epu8(source, pixels); });
}

void AddLevelRow32(const uint8_t* src, uint8_t* dst, int count, const int32_t* levels) {
    CombineRow(src, levels, dst, count * PixelBytes, [](TVector source, TVector fourLevels) {
        // Both packs saturate, so 300 ends as 255 and -5 as 0. The two unpacks then repeat a
        // level's byte four times to cover its pixel. A level is as wide as a pixel, so CombineRow
        // walks both rows in step.
        const TVector words = _mm_packs_epi32(fourLevels, fourLevels);
        const TVector bytes = _mm_packus_epi16(words, words);
        const TVector pairs = _mm_unpacklo_epi8(bytes, bytes);
        return _mm_adds_epu8(source, _mm_unpacklo_epi16(pairs, pairs));
    });
}

void InitRowKernels() {
    const bool primitiveIsFaster = CPUInfo().Has(TCPUFeature::AVX) && Ipp.ippsSet_32s;
    ChosenFillRow = primitiveIsFaster ? &FillRowWithPrimitive : &FillRowWithVectors;
}

void DoneRowKernels() {
    ChosenFillRow = &FillRowWithVectors;
}

} // namespace rb
