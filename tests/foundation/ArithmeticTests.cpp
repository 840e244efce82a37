/*
 * Pins down the results of small numeric helpers for colours, wide multiplication, rectangles,
 * smoothing and ramps. Many of the expected values sit right at a rounding, clipping or overflow
 * boundary, so a change from flooring to rounding, say, shows up here. Others come from a second
 * route, such as 128-bit arithmetic or a closed formula. The tests share no state.
 */
#include "foundation/AudioRenderer.h"
#include "foundation/Color.h"
#include "foundation/Numbers.h"
#include "foundation/Ramps.h"
#include "foundation/Rects.h"
#include "foundation/Smoother.h"
#include "support/Printers.h"

#include <gtest/gtest.h>
#include <random>

namespace rb {
namespace {

// Scale factors count in 256ths, so 512 doubles: 16 becomes 32, while 240 would be 480 and stops
// at 255. The shifts and ScaleColorRgb leave alpha at 128; ScaleColorArgb scales it too.
TEST(Color, ShiftsAndScalesSaturateByteByByte) {
    const TColor color = MakeColor(240, 16, 128, 128);
    EXPECT_EQ(ShiftColorLevel(color, 32), MakeColor(255, 48, 160, 128));
    EXPECT_EQ(ShiftColorLevel(color, -32), MakeColor(208, 0, 96, 128));
    EXPECT_EQ(ShiftColorLevel(color, 32767), MakeColor(255, 255, 255, 128));
    EXPECT_EQ(ScaleColorRgb(color, 512), MakeColor(255, 32, 255, 128));
    EXPECT_EQ(ScaleColorRgb(color, 65535), MakeColor(255, 255, 255, 128));
    EXPECT_EQ(ScaleColorArgb(color, 128), MakeColor(120, 8, 64, 64));
    // The results in words are not clipped to a byte: 240 doubled is 0x1E0, in the lowest word.
    // MulColorToWords skips the division by 256 and keeps the low 16 bits, so 240 * 512 = 0x1E000
    // leaves 0xE000.
    EXPECT_EQ(ScaleColorToWords(color, 512), 0x0100'0100'0020'01E0U);
    EXPECT_EQ(MulColorToWords(color, 512), 0x0000'0000'2000'E000U);
}

TEST(Color, MixFloorsOvershootsAndKeepsTheSecondAlpha) {
    const TColor first = MakeColor(0, 200, 90, 10);
    const TColor second = MakeColor(255, 100, 100, 20);
    EXPECT_EQ(MixColors(first, second, 0), second);
    // The weight belongs to the first colour and counts in 256ths. At 1 the red is 255 - 255/256,
    // floored to 254, and the blue 100 - 10/256, floored to 99.
    EXPECT_EQ(MixColors(first, second, 1), MakeColor(254, 100, 99, 20));
    EXPECT_EQ(MixColors(first, second, 256), WithAlpha(first, 20));
    // Weights above 256 go beyond the first colour before clipping: blue is 100 + floor(-10 * 2047
    // / 256) = 100 - 80 = 20.
    EXPECT_EQ(MixColors(first, second, 2047), MakeColor(0, 255, 20, 20));
}

TEST(Color, HslComesAsHueLightnessSaturationAndRoundTrips) {
    const THsl blue = ColorToHsl(MakeColor(0, 0, 255));
    EXPECT_NEAR(blue.Hue, 2.0 / 3, 1e-6);
    EXPECT_FLOAT_EQ(blue.Lightness, 0.5F);
    EXPECT_FLOAT_EQ(blue.Saturation, 1);
    EXPECT_EQ(HslToColor(0.3F, 0.5F, 0), MakeColor(128, 128, 128));
    // Lightness comes from the first colour (102/255 = 0.4), hue from the second, saturation from
    // the argument.
    EXPECT_EQ(ColorWithHueOf(MakeColor(102, 102, 102), MakeColor(0, 255, 0), 0.5F), MakeColor(51, 153, 51));

    // Steps through the colour range and asks for an exact way back, not a near one.
    for (TColor color = 0; color <= ColorRgbMask; color += 997) {
        const THsl hsl = ColorToHsl(color);
        ASSERT_EQ(HslToColor(hsl.Hue, hsl.Lightness, hsl.Saturation), color);
    }
}

TEST(Color, ShadesFollowTheLuminance) {
    const auto grey = [](int level, int alpha = 0) { return MakeColor(level, level, level, alpha); };
    EXPECT_EQ(ColorLuminance(grey(255)), 255);
    EXPECT_EQ(ColorLuminance(MakeColor(0, 255, 0)), 149);
    // The greys go in with alpha 0, but the darkened colour comes out opaque.
    EXPECT_EQ(DarkenToContrast(grey(200), grey(255), 64, 0), grey(150, 255));
    EXPECT_EQ(DarkenToContrast(grey(200), grey(100), 64, 128), grey(50, 255));

    TColorShades shades;
    SetColorShades(shades, grey(128), 40);
    // The contrast of 40 is split evenly, 20 down and 20 up. A shade of -1.5 then goes past the
    // darker one: 128 - 1.5 * 20 = 98.
    EXPECT_EQ(shades.Darker, grey(108));
    EXPECT_EQ(shades.Lighter, grey(148));
    EXPECT_EQ(ShadedColor(shades, -1.5F), grey(98));
    MakeShadeColors(grey(128), shades.Darker, shades.Lighter, 5, 7); // 2.5 and 3.5 go to the even neighbour.
    EXPECT_EQ(shades.Darker, grey(126));
    EXPECT_EQ(shades.Lighter, grey(132));
    // 192 * 200 / 256 is 150.
    EXPECT_EQ(MakeShadePair(grey(192), shades.Darker, shades.Lighter, 200), 150) << "the product needs 33 bits";
}

TEST(Numbers, MulDivAgreesWithWideArithmetic) {
    // The product is 2^64, which does not fit in 64 bits although the quotient does.
    EXPECT_EQ(MulDiv64(std::int64_t{1} << 62, 4, 8), std::int64_t{1} << 61);
    EXPECT_EQ(MulDiv64(INT64_MIN, INT64_MAX, INT64_MIN), INT64_MAX);
    // The quotient is cut towards zero: -3.5 gives -3, where flooring would give -4.
    EXPECT_EQ(MulDiv64(-7, 1, 2), -3);

    std::mt19937_64 random;
    // The random shift of 0 to 62 bits yields numbers of widely different sizes, with their sign
    // kept.
    const auto number = [&] { return static_cast<std::int64_t>(random()) >> random() % 63; };
    for (int round = 0; round < 10'000; ++round) {
        // Setting the lowest bit keeps the divisor from being zero.
        const std::int64_t a = number(), b = number(), c = number() | 1;
        ASSERT_EQ(MulDiv64(a, b, c), static_cast<std::int64_t>(static_cast<__int128>(a) * b / c));
    }
}

TEST(Numbers, PowersAndRounding) {
    EXPECT_EQ(PowerF(0, 0), 1);
    EXPECT_EQ(PowerF(0, 0.5F), 0);
    EXPECT_EQ(PowerF(0, -1), INFINITY);
    EXPECT_EQ(PowerF(-2, 3), -8);
    EXPECT_EQ(PowerF(-2, -2), 0.25F);
    EXPECT_FLOAT_EQ(PowerF(2, 0.5F), 1.4142135F);
    EXPECT_EQ(RoundHalfUp(2.5F), 3);
    // Halves go up towards positive infinity, not away from zero.
    EXPECT_EQ(RoundHalfUp(-2.5F), -2);
    EXPECT_FLOAT_EQ(SinCosF(0.5235988F).Sine, 0.5F);
    EXPECT_FLOAT_EQ(SinCosF(0.5235988F).Cosine, 0.8660254F);
}

TEST(Rects, EdgesAreExclusiveAndAnEmptyClipCollapses) {
    TRect rect{0, 0, 10, 10};
    EXPECT_FALSE(RectsIntersect(rect, {10, 0, 20, 10}));
    EXPECT_TRUE(RectContainsPoint(rect, {0, 9}));
    EXPECT_FALSE(RectContainsPoint(rect, {0, 10}));
    // The rows 5 to 10 do overlap, but with no common column the height collapses as well, onto
    // the clip's top left corner.
    ClipRectTo(rect, {20, 5, 30, 30});
    EXPECT_EQ(rect, (TRect{20, 5, 20, 5}));

    rect = {-5, 1, 5, 3};
    // Scales by 3/2 and cuts towards zero: -7.5 gives -7 and 4.5 gives 4. Transposing then swaps
    // the axes.
    ScaleRectBy(rect, 3, 2);
    TransposeRect(rect);
    EXPECT_EQ(rect, (TRect{1, -7, 4, 7}));
}

TEST(Rects, SnapDocksAndThenAligns) {
    const TRect other{100, 100, 200, 200};
    const struct {
        TPoint From, To, Distance;
    } cases[] = {
        {{205, 130}, {200, 130}, {5, 8}}, // Docks on the right.
        {{47, 103}, {50, 100}, {3, 3}},   // Docks on the left, tops in line.
        {{148, 204}, {150, 200}, {2, 4}}, // Docks below, right edges in line.
        {{120, 44}, {120, 50}, {8, 6}},   // Docks above.
        {{103, 103}, {103, 103}, {8, 8}}, // Nothing lines up without docking.
        {{208, 100}, {208, 100}, {8, 8}}, // Just too far.
        {{202, 300}, {202, 300}, {8, 8}}, // Near the edge's line, but not near the window.
    };
    for (const auto& test : cases) {
        TRect window = TRect::FromBounds(test.From.X, test.From.Y, 50, 50);
        // Goes in as the reach on each axis and comes out as the distance found, or stays 8 where
        // nothing caught. The reach is exclusive: a window at 208 is 8 away from the edge at 200
        // and stays put.
        TPoint distance{8, 8};
        SnapRect(window, window, other, distance.X, distance.Y);
        EXPECT_EQ(window, TRect::FromBounds(test.To.X, test.To.Y, 50, 50));
        EXPECT_EQ(distance, test.Distance);
    }
}

/// The output after `steps` steps from 2 towards 3, less 2.
double StepResponse(TSmootherKind kind, double time, double param, int steps) {
    TSmootherCoefs coefs;
    // Filled with junk, so that a ResetSmoother that leaves out a stage shows up in the next
    // samples.
    TSmootherState state{9, 9, 9, 9};
    SetupSmoother(coefs, kind, time, param);
    ResetSmoother(state, 2);
    EXPECT_EQ(SmoothSample(coefs, state, 2), 2);
    double output = 0;
    for (int step = 0; step < steps; ++step)
        output = SmoothSample(coefs, state, 3);
    return output - 2;
}

TEST(Smoother, EachKindAnswersAStepAtItsOwnPace) {
    using enum TSmootherKind;
    // The part of a step that one pole covers in a single sample if it is to cover 99% in `time`
    // samples; for a time of 1 that is 0.99.
    const auto share = [](double time) { return 1 - std::pow(0.01, 1 / time); };
    EXPECT_NEAR(StepResponse(OnePole, 100, 0, 100), 0.99, 1e-12);
    // Times below one sample count as one: 0.1 still gives 0.99.
    EXPECT_NEAR(StepResponse(OnePole, 0.1, 0, 1), 0.99, 1e-12);
    // With n poles, each gets the time divided by the square root of n, and the first output is
    // the product of their shares.
    EXPECT_NEAR(StepResponse(TwoPole, 10, 0, 1), std::pow(share(10 / std::sqrt(2)), 2), 1e-12);
    EXPECT_NEAR(StepResponse(ThreePole, 10, 0, 1), std::pow(share(10 / std::sqrt(3)), 3), 1e-12);
    EXPECT_NEAR(StepResponse(Fractional, 100, 1, 100), 0.99, 1e-12);
    // An order of 2.5 makes two full stages and one for the remaining half, which runs at half the
    // stage time.
    const double stage = 10 / std::sqrt(2.5);
    EXPECT_NEAR(StepResponse(Fractional, 10, 2.5, 1), share(stage) * share(stage) * share(stage / 2), 1e-12);
    EXPECT_NEAR(StepResponse(DecayMix, 1000, 0.99, 1), 0, 1e-9);
    EXPECT_NEAR(StepResponse(DecayMix, 1000, 0.99, 10'000), 1, 1e-3);
    // A time of 0 passes the input straight through.
    EXPECT_EQ(StepResponse(TwoPole, 0, 0, 1), 1);
}

TEST(Ramps, DecayAndEase) {
    std::array<float, 3> ramp{};
    // The level starts at 1 and halves per step; the ramp stores 1 minus the level, and the level
    // after the last step, 0.125, is returned so that a next block can go on from it.
    EXPECT_EQ(FillDecayRamp(ramp.data(), 3, 1, 0.5F), 0.125F);
    EXPECT_EQ(ramp, (std::array{0.0F, 0.5F, 0.75F}));
    // Works in place. The curve is (1 - (1 - x)^2)^2: for 0.5 that is 0.75^2 = 0.5625.
    EaseCurveSquared(ramp.data(), ramp.data(), 3);
    EXPECT_EQ(ramp, (std::array{0.0F, 0.5625F, 0.87890625F}));
}

TEST(AudioRenderer, StartsAtTheDefaultRateOrThatOfItsSource) {
    TAudioRenderer source;
    EXPECT_EQ(source.SampleRate(), 44100);
    source.SetSampleRate(96000);
    EXPECT_EQ(TAudioRenderer(&source).SampleRate(), 96000);
}

} // namespace
} // namespace rb
