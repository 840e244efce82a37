/*
 * Blends two 8-bit images under constant alphas, and multiplies colours by their pixels' own
 * alpha. Compose reduces the type and both alphas to one pair of weights, which ComposeRow applies
 * to every byte, a fourth channel included, so the channel count only changes the length of a row.
 */
#include "sigprim/image/Rows.h"

#include <algorithm>
#include <emmintrin.h>

namespace rb::sigprim {
namespace {

constexpr unsigned Opaque = 255;

/// With constant alphas, every kind of composition is a weighted sum of the two sources. In 255ths.
struct TWeights {
    unsigned First, Second;
};

TWeights WeightsOf(IppiAlphaType type, unsigned alpha1, unsigned alpha2) {
    const TWeights premultiplied[] = {
        {Opaque, Opaque - alpha1},          // Over
        {alpha2, 0},                        // In
        {Opaque - alpha2, 0},               // Out
        {alpha2, Opaque - alpha1},          // ATop
        {Opaque - alpha2, Opaque - alpha1}, // Xor
        {Opaque, Opaque},                   // Plus
    };
    // The remainder relies on the premultiplied types following the plain ones in the same order,
    // and on the table having that order too.
    const TWeights weights = premultiplied[type % ippAlphaOverPremul];
    if (type >= ippAlphaOverPremul)
        return weights;
    // Sources that are not premultiplied take their own alpha into the weight. Over with alphas
    // 128 and 255 starts as {255, 127} and becomes {128, 127}.
    return {Div255(weights.First * alpha1), Div255(weights.Second * alpha2)};
}

/// Eight bytes of each source, in 16-bit lanes. A sum that saturates still packs to 255.
__m128i WeighLanes(__m128i first, __m128i second, __m128i firstWeight, __m128i secondWeight) {
    // One product is at most 255 * 255 = 65025 and fits a lane, but two can exceed 65535, hence
    // the saturating sum.
    const __m128i sum = _mm_adds_epu16(_mm_mullo_epi16(first, firstWeight), _mm_mullo_epi16(second, secondWeight));
    // Adding 128 and keeping the high half of a product with 257 divides by 255, rounded: 127
    // gives 0 and 128 gives 1. A saturated 65535 gives 256, which the pack clips.
    return _mm_mulhi_epu16(_mm_adds_epu16(sum, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

void ComposeRow(const Ipp8u* first, const Ipp8u* second, Ipp8u* dst, std::ptrdiff_t bytes, TWeights weights) {
    constexpr std::ptrdiff_t VectorBytes = sizeof(__m128i);
    const __m128i firstWeight = _mm_set1_epi16(static_cast<short>(weights.First));
    const __m128i secondWeight = _mm_set1_epi16(static_cast<short>(weights.Second));
    const __m128i zero = _mm_setzero_si128();
    std::ptrdiff_t i = 0;
    for (; i + VectorBytes <= bytes; i += VectorBytes) {
        // Both sources are read before the store, so dst may be the same row as either of them.
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(second + i));
        const __m128i low =
            WeighLanes(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), firstWeight, secondWeight);
        const __m128i high =
            WeighLanes(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), firstWeight, secondWeight);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(low, high));
    }
    // The bytes that fill no register. The limit of 65025 clips the sum as saturation does above.
    for (; i < bytes; ++i)
        dst[i] = static_cast<Ipp8u>(
            Div255(std::min(first[i] * weights.First + second[i] * weights.Second, Opaque * Opaque)));
}

IppStatus Compose(TSourceRows first, Ipp8u alpha1, TSourceRows second, Ipp8u alpha2, TTargetRows dst, IppiSize size,
                  std::ptrdiff_t channels, IppiAlphaType type) {
    // Also keeps the index into the table of weights valid.
    if (type < ippAlphaOver || type > ippAlphaPlusPremul)
        return ippStsNotSupportedModeErr;
    const TWeights weights = WeightsOf(type, alpha1, alpha2);
    const auto composeRow = [=](const Ipp8u* a, const Ipp8u* b, Ipp8u* to) {
        ComposeRow(a, b, to, size.Width * channels, weights);
    };
    return ForEachRow(size, composeRow, first, second, dst);
}

} // namespace

IppStatus ippiAlphaCompC_8u_C3R(const Ipp8u* src1, int src1Step, Ipp8u alpha1, const Ipp8u* src2, int src2Step,
                                Ipp8u alpha2, Ipp8u* dst, int dstStep, IppiSize size, IppiAlphaType type) {
    return Compose({src1, src1Step}, alpha1, {src2, src2Step}, alpha2, {dst, dstStep}, size, 3, type);
}

IppStatus ippiAlphaCompC_8u_C4R(const Ipp8u* src1, int src1Step, Ipp8u alpha1, const Ipp8u* src2, int src2Step,
                                Ipp8u alpha2, Ipp8u* dst, int dstStep, IppiSize size, IppiAlphaType type) {
    return Compose({src1, src1Step}, alpha1, {src2, src2Step}, alpha2, {dst, dstStep}, size, 4, type);
}

IppStatus ippiAlphaPremul_8u_AC4IR(Ipp8u* srcDst, int step, IppiSize size) {
    const auto premultiplyRow = [=](Ipp8u* pixel) {
        for (int x = 0; x < size.Width; ++x, pixel += 4) {
            // Alpha itself stays unchanged, as each colour needs it: 200 under alpha 128 becomes
            // 100.
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<Ipp8u>(Div255(pixel[channel] * pixel[3]));
        }
    };
    return ForEachRow(size, premultiplyRow, TTargetRows{srcDst, step});
}

} // namespace rb::sigprim
