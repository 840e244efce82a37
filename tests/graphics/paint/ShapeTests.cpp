/*
 * Checks lines, discs and glows by the coverage that follows from distance, and then all shapes
 * together for clipping and bad input. Single tests read a few levels close to an edge, where
 * rounding shows, or compare two drawings that must agree. The last two need no worked numbers:
 * painting in tiles must equal painting at once, and unusable arguments must leave the surface
 * black.
 */
#include "TestSurface.h"
#include "graphics/paint/Discs.h"
#include "graphics/paint/Fills.h"
#include "graphics/paint/Gradients.h"
#include "graphics/paint/Lines.h"
#include "graphics/paint/RoundRects.h"

#include <cmath>
#include <functional>

// White blended over black comes out one level below its coverage, except at 0 and at full coverage.

namespace rb {
namespace {

using TLevels = std::vector<int>;

// Coverage is the width minus the distance, held between 0 and 1. Pixel (9, 9) is 1.414 from the
// end of the line, so 2 - 1.414 = 0.586 gives 149, and row 8, at distance 2, gets nothing.
TEST(Lines, CoverageFollowsTheDistanceToTheSegment) {
    TTestSurface dib(30, 20);
    DrawAALine(dib, 10, 10, 20, 10, 2, White, 0, 1);
    EXPECT_EQ(dib.RowLevels(9, 8, 12), (TLevels{0, 149, 255, 255}));
    EXPECT_EQ(dib.RowLevels(11, 19, 23), (TLevels{255, 255, 149, 0}));
    EXPECT_EQ(dib.RowLevels(8, 0, 30), TLevels(30, 0));
    EXPECT_EQ(dib.RowLevels(12, 0, 30), TLevels(30, 0));

    TTestSurface slanted(30, 20);
    // Drawn from the lower end to the upper one, which must not matter. At half opacity the 149
    // becomes 74.
    DrawAALine(slanted, 18, 18, 2, 2, 2, White, 0, 0.5f);
    EXPECT_EQ(slanted.RowLevels(10, 7, 14), (TLevels{0, 74, 127, 127, 127, 74, 0}));

    TTestSurface almostLevel(30, 3);
    // Only 30 of some 60000 pixels are visible, and the slope is almost zero; neither may cost the
    // row its full coverage.
    DrawAALine(almostLevel, -30000, 1, 30000, 1.0001f, 1.5f, White, 0, 1);
    EXPECT_EQ(almostLevel.RowLevels(1, 0, 30), TLevels(30, 255));
}

// A flag of 255 moves its end back by the whole width, here 2 pixels. A line without length has no
// direction to move in, so flags leave it as a dot in its place.
TEST(Lines, FlagsMoveBothEndsBackwards) {
    TTestSurface moved(30, 30);
    TTestSurface expected(30, 30);
    DrawAALine(moved, 10, 10, 10, 20, 2, White, LineEndFlags(255, 255), 1);
    DrawAALine(expected, 10, 8, 10, 18, 2, White, 0, 1);
    DrawAALine(moved, 22, 22, 22, 22, 2, White, LineEndFlags(128, 255), 1);
    DrawAALine(expected, 22, 22, 22, 22, 2, White, 0, 1);
    EXPECT_EQ(moved.Pixels(moved.Area()), expected.Pixels(expected.Area()));
    EXPECT_EQ(moved.RowLevels(21, 20, 25), (TLevels{0, 149, 255, 149, 0}));
}

// Pixels at distance 2 of radius 3 and at distance 19 of radius 20 would be full by plain
// distance. The 212 and 249 pin how each method approximates its rim.
TEST(Discs, SmallOnesTruncateAndLargeOnesRound) {
    TTestSurface dib(100, 100);
    DrawAADisc(dib, 10, 10, 0, 3, White, 1);
    EXPECT_EQ(dib.RowLevels(10, 7, 14), (TLevels{0, 212, 255, 255, 255, 212, 0}));

    DrawAADisc(dib, 50, 50, 0, 20, White, 1);
    EXPECT_EQ(dib.RowLevels(50, 30, 34), (TLevels{0, 249, 255, 255}));
    EXPECT_EQ(dib.RowLevels(50, 67, 71), (TLevels{255, 255, 249, 0}));
}

TEST(Discs, BothMethodsCoverTheirWholeShapeOnce) {
    constexpr float CentreX = 35.3f;
    constexpr float CentreY = 34.6f;
    for (const auto& [inner, outer] : {std::pair{0.f, 9.f}, {0.f, 28.5f}, {17.f, 20.f}, {25.f, 30.f}}) {
        TTestSurface dib(70, 70);
        DrawAADisc(dib, CentreX, CentreY, inner, outer, White, 0.5f);
        double worst = 0;
        for (int y = 0; y < 70; ++y) {
            for (int x = 0; x < 70; ++x) {
                const double distance = std::hypot(x - CentreX, y - CentreY);
                // A hole ends in a soft rim one pixel wide: with an inner radius of 17, coverage
                // rises from 0 at distance 16 to 1 at 17.
                const double hole = inner > 1 ? std::clamp(distance - (inner - 1), 0.0, 1.0) : 1;
                worst =
                    std::max(worst, std::abs(dib.Level(x, y) - 127 * std::clamp(outer - distance, 0.0, 1.0) * hole));
            }
        }
        // At half opacity a pixel painted twice would be about 64 levels too bright, and a missed
        // one up to 127 too dark, far beyond this limit.
        EXPECT_LT(worst, 10) << "radii " << inner << " and " << outer;
    }
}

TEST(Subpixels, BlueLeadsAndRedTrails) {
    const std::function<void(TDIB&)> shapes[] = {
        [](TDIB& dib) { dib.DrawSubpixelDisc(5, 5, 0, 3, White, 1); },
        [](TDIB& dib) { dib.DrawSubpixelLine(5, 0, 5, 9, 3, White, 0, 1); },
    };
    for (const auto& draw : shapes) {
        TTestSurface dib(11, 11);
        dib.SetPlotMode(plAdd);
        draw(dib);
        // Subpixel drawing leaves the plot mode at copy, so a caller who wants another mode must
        // set it again.
        EXPECT_EQ(dib.PlotMode(), plCopy);
        EXPECT_EQ(dib.GetPixel(5, 5), 0x00FFFFFFu);
        // The whole pixel is compared, so a value near 82 also means that red and green are zero.
        // The opposite rim must have the same amount in red.
        EXPECT_NEAR(dib.GetPixel(2, 5), 82, 3);
        EXPECT_EQ(dib.GetPixel(8, 5), SwapRedBlue(dib.GetPixel(2, 5)));
    }
}

// The factor of 0.5 halves the height, so the glow reaches 8 pixels sideways but only 4 up and
// down. Points at 4 across and 2 up are therefore both halfway, and 4 down is the very end.
TEST(Glow, FadesByItsFalloff) {
    for (const auto& [falloff, halfway] : {std::pair{0.f, 127}, std::pair{1.f, 105}}) {
        TTestSurface dib(21, 21);
        DrawGlow(dib, 10, 10, 8, 0.5f, White, 1, falloff);
        EXPECT_EQ((TLevels{dib.Level(10, 10), dib.Level(14, 10), dib.Level(10, 8), dib.Level(10, 14)}),
                  (TLevels{255, halfway, halfway, 0}));
    }

    TTestSurface added(21, 21, Grey(200));
    added.SetPlotMode(plAdd);
    DrawGlow(added, 10, 10, 8, 1, Grey(81), 1, 0);
    EXPECT_EQ(added.Pixels({10, 10, 11, 11}).front(), White);
    // Six of eight pixels out, a quarter of 81 is left, which adds 20 to 200. In the centre 200 +
    // 81 saturates.
    EXPECT_EQ(added.GetPixel(16, 10), Grey(220));
    EXPECT_EQ(added.GetPixel(3, 3), Grey(200));
}

/// Repainting a part of a window must give the pixels that painting all of it gave.
TEST(Shapes, ClippingOnlyCutsThePicture) {
    const auto drawAll = [](TDIB& dib) {
        FillGradientRoundRect(dib, {1, 2, 59, 57}, 12, 0xFF102030, 0xFFF0E0D0, 200, {.TopLeft = false});
        FillPatternRect(dib, {3, 40, 50, 47}, 1, 2, 3, TTilePattern::Diamonds);
        FrameRoundRect(dib, {4, 4, 56, 56}, 9, 2, White, 100);
        DrawAADisc(dib, 30.5f, 30, 0, 22, 0xFF0000FF, 0.4f);
        DrawAADisc(dib, 30.5f, 30, 27, 29, 0xFF00FF00, 0.7f);
        DrawGlow(dib, 20, 25, 30, 0.7f, 0xFFFF0000, 0.5f, 3);
        dib.DrawSubpixelLine(-5, 70, 55, -3, 2.5f, White, LineEndFlags(128, 255), 1);
        FillRectSubpixel(dib, {6.3f, 7.7f, 50.2f, 51.9f}, White, 30, 2);
    };
    TTestSurface whole(60, 60);
    drawAll(whole);

    TTestSurface tiled(60, 60);
    // Tiles of 11 by 7 don't divide 60, nor match the dither period of 4. A pattern or rounding
    // that started from the clip rectangle would therefore show as seams.
    for (int y = 0; y < 60; y += 7) {
        for (int x = 0; x < 60; x += 11) {
            tiled.SetClipToIntersection(TRect::FromBounds(x, y, 11, 7), tiled.Area());
            drawAll(tiled);
        }
    }
    EXPECT_TRUE(tiled.Pixels(tiled.Area()) == whole.Pixels(whole.Area()));
}

TEST(Shapes, NonsenseDrawsNothing) {
    TTestSurface dib(8, 8);
    // NaN makes every ordered comparison false, and converting it or an infinity to an integer is
    // undefined, so such values have to be turned away before any bounds are computed.
    for (const float bad : {NAN, INFINITY, -INFINITY}) {
        DrawAALine(dib, 1, 1, bad, 5, 2, White, 0, 1);
        DrawAADisc(dib, bad, 3, 0, 20, White, 1);
        DrawAADisc(dib, 3, 3, 0, bad, White, 1);
        DrawGlow(dib, 3, bad, 4, 1, White, 1, 1);
    }
    DrawAADisc(dib, 3, 3, 0, 0, White, 1);
    DrawGlow(dib, 3, 3, 0, 1, White, 1, 1);
    FillRoundRect(dib, {6, 6, 1, 1}, 2, White, 256);
    Frame3DRect(dib, {2, 1, 2, 7}, White, White, 256);
    EXPECT_EQ(dib.Pixels(dib.Area()), std::vector(64, Black));
}

} // namespace
} // namespace rb
