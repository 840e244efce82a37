#include "sigprim/signal/Vectors.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace rb::sigprim {
namespace {

/// e^x as 2^n × e^r with |r| below 0.35, where a short series is exact to about 22 bits. The run-time library's
/// version is many times slower and cannot be vectorised.
float Exp(float x) {
    constexpr float Lowest = -104;          // Gives 0.
    constexpr float Highest = 89;           // Gives infinity.
    constexpr float Ln2High = 0.693359375F; // So short that a multiple of it is exact.
    constexpr float Ln2Low = static_cast<float>(std::numbers::ln2 - Ln2High);
    constexpr float RoundingBias = 0x1.8p23F;

    const float limited = std::min(std::max(Lowest, x), Highest);
    const float n = limited * std::numbers::log2e_v<float> + RoundingBias - RoundingBias;
    const float r = limited - n * Ln2High - n * Ln2Low;
    const float series = 1 + r * (1 + r * (0.5F + r * (1.0F / 6 + r * (1.0F / 24 + r * (1.0F / 120 + r / 720)))));

    // In two halves, since 2^n itself may be out of range.
    const auto powerOfTwo = [](int exponent) { return std::bit_cast<float>((exponent + 127) << 23); };
    const int half = static_cast<int>(n) / 2;
    return std::isnan(x) ? x : series * powerOfTwo(half) * powerOfTwo(static_cast<int>(n) - half);
}

/// Drops any fraction. NaN gives the lowest number.
std::int32_t Saturate(double value) {
    using TLimits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::min<double>(std::max<double>(TLimits::min(), value), TLimits::max()));
}

/// To nearest with ties to even, for as far as 32 bits reach.
double RoundToEven(double value) {
    constexpr double RoundingBias = 0x1.8p52;
    return value + RoundingBias - RoundingBias;
}

} // namespace

IppStatus ippsAddC_32f(const float* src, float value, float* dst, int count) {
    return Map(
        count, dst, [=](float x) { return x + value; }, src);
}

IppStatus ippsAddC_32f_I(float value, float* srcDst, int count) {
    return ippsAddC_32f(srcDst, value, srcDst, count);
}

IppStatus ippsSubCRev_32f(const float* src, float value, float* dst, int count) {
    return Map(
        count, dst, [=](float x) { return value - x; }, src);
}

IppStatus ippsSubCRev_32f_I(float value, float* srcDst, int count) {
    return ippsSubCRev_32f(srcDst, value, srcDst, count);
}

IppStatus ippsMulC_32f(const float* src, float value, float* dst, int count) {
    return Map(
        count, dst, [=](float x) { return x * value; }, src);
}

IppStatus ippsMulC_32f_I(float value, float* srcDst, int count) {
    return ippsMulC_32f(srcDst, value, srcDst, count);
}

IppStatus ippsMul_32f(const float* src1, const float* src2, float* dst, int count) {
    return Map(count, dst, std::multiplies(), src1, src2);
}

IppStatus ippsMul_32f_I(const float* src, float* srcDst, int count) {
    return ippsMul_32f(src, srcDst, srcDst, count);
}

IppStatus ippsSqr_32f(const float* src, float* dst, int count) {
    return ippsMul_32f(src, src, dst, count);
}

IppStatus ippsSqr_32f_I(float* srcDst, int count) {
    return ippsSqr_32f(srcDst, srcDst, count);
}

IppStatus ippsSqrt_32f_A21(const float* src, float* dst, int count) {
    return Map(
        count, dst, [](float x) { return std::sqrt(x); }, src);
}

// The processor's exact root is quick enough to serve for the rough one too.
IppStatus ippsSqrt_32f_A11(const float* src, float* dst, int count) {
    return ippsSqrt_32f_A21(src, dst, count);
}

IppStatus ippsExp_32f_A11(const float* src, float* dst, int count) {
    return Map(
        count, dst, [](float x) { return Exp(x); }, src);
}

IppStatus ippsThreshold_GT_32f(const float* src, float* dst, int count, float level) {
    return Map(
        count, dst, [=](float x) { return x > level ? level : x; }, src);
}

IppStatus ippsThreshold_GT_32f_I(float* srcDst, int count, float level) {
    return ippsThreshold_GT_32f(srcDst, srcDst, count, level);
}

IppStatus ippsThreshold_LT_32f_I(float* srcDst, int count, float level) {
    return Map(
        count, srcDst, [=](float x) { return x < level ? level : x; }, srcDst);
}

IppStatus ippsOrC_32u_I(std::uint32_t value, std::uint32_t* srcDst, int count) {
    return Map(
        count, srcDst, [=](std::uint32_t x) { return x | value; }, srcDst);
}

IppStatus ippsConvert_32f32s_Sfs(const float* src, std::int32_t* dst, int count, IppRoundMode mode, int scale) {
    const double factor = scale == 0 ? 1.0 : std::exp2(-static_cast<double>(scale));
    switch (mode) {
    case ippRndZero:
        return Map(
            count, dst, [=](float x) { return Saturate(x * factor); }, src);
    case ippRndNear:
        return Map(
            count, dst, [=](float x) { return Saturate(RoundToEven(x * factor)); }, src);
    case ippRndFinancial:
        return Map(
            count, dst, [=](float x) { return Saturate(std::round(x * factor)); }, src);
    }
    return ippStsNotSupportedModeErr;
}

} // namespace rb::sigprim
