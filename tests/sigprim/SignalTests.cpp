/*
 * Calls the array functions in the Ipp table and compares their output with values worked out in
 * plain C++ or by hand. One table of cases covers the elementwise float functions, including their
 * error codes and the element just past the end. The other tests take up rounding, overlap,
 * saturation and the floating-point mode bits of the calling thread.
 */
#include "foundation/Primitives.h"

#include <gtest/gtest.h>
#include <xmmintrin.h>

namespace rb {
namespace {

using TFloats = std::vector<float>;

/// Not a multiple of any vector width.
constexpr int Count = 37;

TEST(Signal, ElementwiseFunctionsWriteExactlyTheirCount) {
    using TCall = IppStatus (*)(const float* src, float* dst, int n);
    const struct {
        const char* Name;
        // Lambdas without captures all convert to this one pointer type, which hides the differing
        // signatures. Expected is given the old dst value, as the in-place functions read it.
        TCall Call;
        float (*Expected)(float src, float dst);
    } cases[] = {
        // clang-format off
        {"Zero", [](auto*, auto* d, int n) { return Ipp.ippsZero_32f(d, n); }, [](float, float) { return 0.0F; }},
        {"Copy", [](auto* s, auto* d, int n) { return Ipp.ippsCopy_32f(s, d, n); }, [](float s, float) { return s; }},
        {"Slope", [](auto*, auto* d, int n) { return Ipp.ippsVectorSlope_32f(d, n, 3, -2); },
            [](float s, float) { return 3 - 2 * s; }},
        {"AddC", [](auto* s, auto* d, int n) { return Ipp.ippsAddC_32f(s, 3, d, n); },
            [](float s, float) { return s + 3; }},
        {"AddC_I", [](auto*, auto* d, int n) { return Ipp.ippsAddC_32f_I(3, d, n); },
            [](float, float d) { return d + 3; }},
        {"SubCRev", [](auto* s, auto* d, int n) { return Ipp.ippsSubCRev_32f(s, 3, d, n); },
            [](float s, float) { return 3 - s; }},
        {"SubCRev_I", [](auto*, auto* d, int n) { return Ipp.ippsSubCRev_32f_I(3, d, n); },
            [](float, float d) { return 3 - d; }},
        {"MulC", [](auto* s, auto* d, int n) { return Ipp.ippsMulC_32f(s, 3, d, n); },
            [](float s, float) { return s * 3; }},
        {"MulC_I", [](auto*, auto* d, int n) { return Ipp.ippsMulC_32f_I(3, d, n); },
            [](float, float d) { return d * 3; }},
        {"Mul_I", [](auto* s, auto* d, int n) { return Ipp.ippsMul_32f_I(s, d, n); },
            [](float s, float d) { return s * d; }},
        {"Sqr", [](auto* s, auto* d, int n) { return Ipp.ippsSqr_32f(s, d, n); }, [](float s, float) { return s * s; }},
        {"Sqr_I", [](auto*, auto* d, int n) { return Ipp.ippsSqr_32f_I(d, n); }, [](float, float d) { return d * d; }},
        {"Sqrt", [](auto* s, auto* d, int n) { return Ipp.ippsSqrt_32f_A11(s, d, n); },
            [](float s, float) { return std::sqrt(s); }},
        {"GT", [](auto* s, auto* d, int n) { return Ipp.ippsThreshold_GT_32f(s, d, n, 9); },
            [](float s, float) { return std::min(s, 9.0F); }},
        {"GT_I", [](auto*, auto* d, int n) { return Ipp.ippsThreshold_GT_32f_I(d, n, 9); },
            [](float, float d) { return std::min(d, 9.0F); }},
        {"LT_I", [](auto*, auto* d, int n) { return Ipp.ippsThreshold_LT_32f_I(d, n, 9); },
            [](float, float d) { return std::max(d, 9.0F); }},
        // clang-format on
    };
    for (const auto& test : cases) {
        TFloats src, dst, expected;
        // One element more than Count, expected to stay as it was. Since src[i] is i, it doubles
        // as the index for Slope; dst falls from 20.5 to -16.5, so both arrays cross the threshold
        // of 9.
        for (int i = 0; i <= Count; ++i) {
            src.push_back(static_cast<float>(i));
            dst.push_back(20.5F - src.back());
            expected.push_back(i < Count ? test.Expected(src.back(), dst.back()) : dst.back());
        }
        // The refused calls come first, so anything they did to the operand of an in-place
        // function would show in the final comparison.
        EXPECT_EQ(test.Call(src.data(), dst.data(), 0), ippStsSizeErr) << test.Name;
        EXPECT_EQ(test.Call(src.data(), nullptr, Count), ippStsNullPtrErr) << test.Name;
        EXPECT_EQ(test.Call(src.data(), dst.data(), Count), ippStsNoErr) << test.Name;
        EXPECT_EQ(dst, expected) << test.Name;
    }
}

TEST(Signal, ASlopeTakesDoublesAndRoundsOnlyTheResult) {
    // In single precision the slope would become 2^24, and each sum would lose its half.
    std::array<float, 3> values{};
    EXPECT_EQ(Ipp.ippsVectorSlope_32f(values.data(), 3, 0.5, 16777217), ippStsNoErr);
    // Floats near 2^24 lie 2 apart and near 2^25 lie 4 apart, so 16777217.5 becomes 16777218 and
    // 33554434.5 becomes 33554436.
    EXPECT_EQ(values, (std::array<float, 3>{0.5F, 16777218, 33554436}));
}

TEST(Signal, IntegerFillsAndAnOverlappingMove) {
    std::array<std::uint32_t, 6> words{};
    // The low half lands first, giving 1, 2, 1, 2. The next fill replaces the last 2 and the word
    // after it, and the final word stays 0.
    Ipp.ippsSet_64s(0x0000'0002'0000'0001, reinterpret_cast<std::int64_t*>(words.data()), 2);
    Ipp.ippsSet_32s(4, reinterpret_cast<std::int32_t*>(&words[3]), 2);
    Ipp.ippsOrC_32u_I(0x11, words.data(), 2);
    EXPECT_EQ(words, (std::array<std::uint32_t, 6>{0x11, 0x13, 1, 4, 4, 0}));

    std::array<Ipp8u, 5> bytes{1, 2, 3, 4, 5};
    // The ranges overlap: copying upwards byte by byte would spread the first 1 over all three
    // places.
    Ipp.ippsMove_8u(&bytes[0], &bytes[1], 3);
    Ipp.ippsZero_8u(&bytes[0], 1);
    EXPECT_EQ(bytes, (std::array<Ipp8u, 5>{0, 1, 2, 3, 5}));
}

TEST(Signal, ConversionRoundsScalesAndSaturates) {
    const TFloats values{0.5F, 1.5F, -2.5F, 2.75F, 3e9F, -1e30F};
    // The result is the value times 2 to the power of -scale, so -1 doubles it: 2.75 becomes 5.5,
    // cut to 5. At scale 0 the halves tell the modes apart: -2.5 goes to the even -2 or, in
    // financial rounding, away from zero to -3.
    const auto convert = [&](IppRoundMode mode, int scale) {
        std::vector<int> result(values.size());
        Ipp.ippsConvert_32f32s_Sfs(values.data(), result.data(), 6, mode, scale);
        return result;
    };
    EXPECT_EQ(convert(ippRndNear, 0), (std::vector{0, 2, -2, 3, INT_MAX, INT_MIN}));
    EXPECT_EQ(convert(ippRndFinancial, 0), (std::vector{1, 2, -3, 3, INT_MAX, INT_MIN}));
    EXPECT_EQ(convert(ippRndZero, -1), (std::vector{1, 3, -5, 5, INT_MAX, INT_MIN}));
}

TEST(Signal, ExpIsAccurateOverItsRangeAndSaturatesBeyond) {
    // A step of 1/16 is exact in a float, so x does not drift. Dividing by the true value makes
    // the tolerance a relative one.
    for (float x = -87; x < 88.5F; x += 0.0625F) {
        float result = 0;
        Ipp.ippsExp_32f_A11(&x, &result, 1);
        ASSERT_NEAR(result / std::exp(double{x}), 1, 1e-6) << x;
    }
    TFloats extremes{0, -1000, 1000, NAN};
    Ipp.ippsExp_32f_A11(extremes.data(), extremes.data(), 4);
    EXPECT_TRUE(std::isnan(extremes.back()));
    // NaN equals nothing, itself included, so it must go before the vectors are compared.
    extremes.pop_back();
    EXPECT_EQ(extremes, (TFloats{1, 0, INFINITY}));
}

TEST(Signal, ModeSettersSwitchTheirOwnBits) {
    const auto control = [] { return _mm_getcsr() & ~_MM_EXCEPT_MASK; };
    Ipp.ippSetFlushToZero(0, nullptr);
    // Expects denormals-are-zero, 0x40, to be on when the test starts. 0x1F80 is the plain state
    // with all exceptions masked, and flush-to-zero adds 0x8000. The sticky exception flags are
    // masked out because earlier arithmetic sets them.
    EXPECT_EQ(control(), 0x1FC0U);
    Ipp.ippSetDenormAreZeros(0);
    EXPECT_EQ(control(), 0x1F80U);
    Ipp.ippSetFlushToZero(1, nullptr);
    Ipp.ippSetDenormAreZeros(1);
    EXPECT_EQ(control(), 0x9FC0U);
}

} // namespace
} // namespace rb
