/*
 * Checks gradients at three levels: dithered fills on pixels, tiled patterns, and the ramps and
 * tables that the vector engine reads. Dithering spreads fractions of a level over neighbouring
 * pixels, so fills are judged by the mean of a row or by the exact dither picture. Tables need no
 * pixels: a recorder supplies their memory, the bitmap writes it, and the test compares entries.
 */
#include "graphics/paint/Gradients.h"

#include "EngineRecorder.h"
#include "TestSurface.h"
#include "graphics/paint/GradientRamp.h"
#include "graphics/paint/RoundRects.h"

#include <numeric>

namespace rb {
namespace {

// Four pixels are one period of the dither across a row, so their mean recovers the level before
// rounding.
double MeanOfRow(const TTestSurface& dib, int y) {
    const std::vector<int> levels = dib.RowLevels(y, 0, 4);
    return std::reduce(levels.begin(), levels.end()) / 4.0;
}

// Over five rows the plain ramp moves by 240 / 4 = 60. With exclusive ends it behaves as if a row
// lay beyond each end, so it moves by 240 / 6 = 40. The quadratic one squares the position: a
// quarter of the way down gives 240 / 16 = 15.
TEST(GradientFill, FlagsShapeTheRamp) {
    const std::pair<unsigned, std::array<int, 5>> cases[] = {
        {0, {0, 60, 120, 180, 240}},
        {GradientExclusiveEnds, {40, 80, 120, 160, 200}},
        {GradientQuadratic, {0, 15, 60, 135, 240}},
    };
    for (const auto& [flags, rows] : cases) {
        TTestSurface dib(4, 5);
        FillGradientRect(dib, dib.Area(), Black, Grey(240), 256, flags);
        for (int y = 0; y < 5; ++y)
            EXPECT_NEAR(MeanOfRow(dib, y), rows[y], 0.25) << "flags " << flags << ", row " << y;
    }

    TTestSurface oneRow(4, 1);
    FillGradientRect(oneRow, oneRow.Area(), Grey(40), White, 256, 0);
    EXPECT_EQ(oneRow.Pixels(oneRow.Area()), std::vector(4, Grey(40))) << "a single row has the top colour";
}

// White at half strength is 127.5, so half of the pixels round up and half down. Bytes of one
// pixel may also round differently: in the first one alpha and green go up to 0x80 while red and
// blue go down to 0x7F.
TEST(GradientFill, DitherKeepsFractionsOfALevel) {
    TTestSurface half(4, 4);
    FillGradientRect(half, half.Area(), White, White, 128, 0);
    EXPECT_EQ(half.Picture({{'.', 127}, {'#', 128}}), "..##|##..|..##|##..");
    EXPECT_EQ(half.GetPixel(0, 0), 0x807F807F);

    // In single precision the lowest threshold takes 255 to exactly 254.5.
    TTestSurface white(4, 4);
    FillGradientRect(white, white.Area(), White, White, 256, 0);
    EXPECT_EQ(white.Picture({{'.', 254}, {'#', 255}}), "#.##|####|####|####");
}

TEST(GradientFill, PatternOriginIsResetUnlessKept) {
    TTestSurface dib(4, 1);
    dib.SetPatternOrigin(1, 0);
    // An origin of 1 moves the dither row "..##" one pixel to the right, with its end wrapping
    // round to the front.
    FillGradientRect(dib, dib.Area(), White, White, 128, GradientKeepOrigin);
    EXPECT_EQ(dib.Picture({{'.', 127}, {'#', 128}}), "#..#");
    EXPECT_EQ(dib.PatternOriginX(), 1);

    // The rectangle lies wholly outside the surface, yet the origin must still be reset, so the
    // reset can't be skipped when nothing is painted.
    FillGradientRect(dib, {50, 50, 60, 60}, White, White, 256, 0);
    EXPECT_EQ(dib.PatternOriginX(), 0);
}

// One row has only the top colour, 40, so the white end never counts. Copying at 64 gives 100 - 60
// / 4 = 85, and adding at 128 gives 100 + 20.
TEST(GradientFill, FollowsAlphaAndPlotMode) {
    const std::tuple<TDIBPlotMode, int, int> cases[] = {
        {plCopy, 64, 85},  {plCopy, 512, 40},     {plCopy, -64, 100},
        {plAdd, 128, 120}, {plSubtract, 256, 60}, {plChannel, 256, 100},
    };
    for (const auto& [mode, alpha, level] : cases) {
        TTestSurface dib(4, 1, Grey(100));
        dib.SetPlotMode(mode);
        FillGradientRect(dib, dib.Area(), Grey(40), White, alpha, 0);
        EXPECT_NEAR(MeanOfRow(dib, 0), level, 0.25) << "mode " << int{mode} << ", alpha " << alpha;
    }
}

TEST(GradientFill, RoundedCornersTakeTheColourBesideThem) {
    TTestSurface dib(12, 11);
    // The expected levels fit three strips with exclusive ends: 0 to 80 above, 80 to 180 between
    // the corners and 180 to 240 below. The first row is then 80 / 4 = 20 and the last one 180 +
    // 60 * 3 / 4 = 225. Corner pixels share one colour, 80 or 180.
    FillGradientRoundRect(dib, dib.Area(), 3, Black, Grey(240), 256, {.BottomRight = false});
    EXPECT_EQ(dib.Level(2, 2), 80);
    EXPECT_EQ(dib.Level(2, 8), 180);
    EXPECT_EQ(dib.Level(0, 10), 0);
    EXPECT_NEAR(dib.Level(5, 0), 20, 1);
    EXPECT_NEAR(dib.Level(0, 5), 130, 1);
    EXPECT_NEAR(dib.Level(11, 10), 225, 1);
}

TEST(PatternFill, TilesRepeatFromThePatternOrigin) {
    const char* const tiles[] = {
        "12121|21212|12121|21212", "13231|31323|23132|32313", "23132|32323|13231|32323",
        "13111|11111|13111|32313", "11111|12311|13311|11111", "12121|21212|12121|21212",
    };
    for (int kind = 0; kind < 6; ++kind) {
        TTestSurface dib(5, 4);
        // The rectangle starts at -3, -2, but the tiles must not move with it.
        FillPatternRect(dib, {-3, -2, 20, 20}, 1, 2, 3, static_cast<TTilePattern>(kind));
        EXPECT_EQ(dib.Picture({{'1', 1}, {'2', 2}, {'3', 3}}), tiles[kind]);
    }

    TTestSurface dib(5, 2, 10);
    // Pixel (0, 0) now takes column 2 of tile row 3. In the second picture above that row repeats
    // 3231, which read from column 2 gives 31323.
    dib.SetPatternOrigin(-2, 1);
    dib.SetPlotMode(plAdd);
    FillPatternRect(dib, dib.Area(), 1, 2, 3, TTilePattern::Stripes);
    EXPECT_EQ(dib.Picture({{'1', 11}, {'2', 12}, {'3', 13}}), "31323|23132");
}

// Entry 38 of 77 is exactly halfway. A curve of 1 cubes the position, 0.5 to 0.125, and -1 mirrors
// that to 0.875; 0.4 goes that part of the way from 500 to 125, which is 350. A tiny exponential
// curve must give the straight line, where a plain quotient would come close to 0 / 0.
TEST(GradientRamp, CurvesBendTheMiddleAndKeepTheEnds) {
    const struct {
        float Curve;
        unsigned Flags;
        int Middle;
    } cases[] = {
        {0, 0, 500},
        {1, 0, 125},
        {-1, 0, 875},
        {0.4f, 0, 350},
        {1, RampExponential, 119},
        {-1, RampExponential, 881},
        {1e-9f, RampExponential, 500},
        {0.4f, RampEase, 334},
    };
    for (const auto& ramp : cases) {
        std::array<TGradientEntry, 78> entries{};
        // The second colour is the distance from the first, not the end: 32000 + 9000 is held at
        // 32767 and -5 - 90000 at -32768. The 78th entry must stay zero, which shows that the ramp
        // stops in time.
        BuildGradientRamp(entries.data(), 77, {0, 32000, -5, 7}, {1000, 9000, -90000, 0}, ramp.Curve, ramp.Flags);
        EXPECT_EQ(entries[0], (TGradientEntry{0, 32000, -5, 7}));
        EXPECT_EQ(entries[38][0], ramp.Middle) << "curve " << ramp.Curve << ", flags " << ramp.Flags;
        EXPECT_EQ(entries[76], (TGradientEntry{1000, 32767, -32768, 7}));
        EXPECT_EQ(entries[77], TGradientEntry{});

        TGradientEntry only{};
        BuildGradientRamp(&only, 1, {0, 32000, -5, 7}, {1000, 9000, -90000, 0}, ramp.Curve, ramp.Flags);
        EXPECT_EQ(only, (TGradientEntry{0, 32000, -5, 7})) << "a ramp of one entry";
    }
}

TEST(GradientTables, HoldTheirStopsIn128ths) {
    const auto entry = [](int red, int green, int blue, int alpha) {
        const auto steps = [](int level) { return static_cast<int16_t>(level * 128); };
        return TGradientEntry{steps(red), steps(green), steps(blue), steps(alpha)};
    };
    // Declared before the bitmap, so that the bitmap gets this engine and is destroyed while the
    // engine still exists.
    TEngineRecorder engine;
    TDIB dib(1, 1, 32, true);
    const auto& fill = engine.Entries(TPaintTarget::Fill);
    const auto& line = engine.Entries(TPaintTarget::Line);

    dib.SetGradient2(0x04030201, 0xFF0000FF, 0, 0, TPaintTarget::Fill);
    // The middle colour ends the first part at entry 99 and starts the second at entry 100, so 50
    // * 128 = 6400 appears twice.
    dib.SetGradient3(1, 50, 9, 100, 0, 1, 0, TPaintTarget::Line);
    EXPECT_EQ(fill.front(), entry(1, 2, 3, 4));
    EXPECT_EQ(fill.back(), entry(255, 0, 0, 255));
    EXPECT_EQ((std::array{line[0][0], line[99][0], line[100][0], line[255][0]}),
              (std::array<int16_t, 4>{128, 6400, 6400, 1152}));

    // The shifts are added to each colour but not to alpha, and may go below zero: red 10 - 15 is
    // stored as -5 * 128.
    dib.SetShadeGradient(0x801E140A, 5, -15, 0, 0, TPaintTarget::Fill);
    dib.SetShadeGradientFrom(0x801E140A, 5, -15, 179, 0, TPaintTarget::Line);
    EXPECT_EQ(fill.front(), entry(15, 25, 35, 128));
    EXPECT_EQ(fill.back(), entry(-5, 5, 15, 128));
    EXPECT_EQ(line[0], fill.front());
    EXPECT_EQ(line[179], fill.front());
    // From entry 179 to 255 there are 76 steps, and 217 is 38 of them in, halfway from 15 to -5 in
    // red.
    EXPECT_EQ(line[217], entry(5, 15, 25, 128));
}

} // namespace
} // namespace rb
