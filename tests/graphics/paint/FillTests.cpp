/*
 * Checks fills, round rectangles and per-pixel operations against exact values that follow from
 * integer blending. A test paints on a small surface, then reads back levels, whole pixels or a
 * picture in which a letter stands for a level. Half-strength blends are used where shapes might
 * overlap, since a pixel painted twice then differs from one painted once. Both 24 and 32 bits are
 * tried where rounding or the missing alpha byte matters.
 */
#include "graphics/paint/Fills.h"

#include "TestSurface.h"
#include "graphics/paint/Gamma.h"
#include "graphics/paint/RoundRects.h"

namespace rb {
namespace {

using TLevels = std::vector<int>;

struct TPlotCase {
    TDIBPlotMode Mode;
    int Alpha;
    TPixel Expected;
};

// The bytes differ enough to show every outcome: adding 0x64 to 0xC8 overflows, while subtracting
// 0xFF from 0x40 falls below zero.
constexpr TPixel Under = 0x40C8A0FF;
constexpr TPixel Paint = 0xFF648000;

// Copying limits alpha to 256, so 300 acts as 256, but subtracting does not: at 512 the red byte
// loses 2 * 100 and reaches 0 instead of 100. An alpha of zero or less changes nothing. Half a
// copy gives red (100 + 200) / 2 = 150, or 0x96.
TEST(PlotModes, PixelRoutinesAndFillsCombineEachByte) {
    constexpr TPlotCase Cases[] = {
        {plCopy, 256, Paint},          {plCopy, 300, Paint},         {plCopy, 128, 0x9F96907F},
        {plAdd, 256, 0xFFFFFFFF},      {plAdd, 64, 0x7FE1C0FF},      {plSubtract, 256, 0x006420FF},
        {plSubtract, 512, 0x000000FF}, {plSubtract, 64, 0x01AF80FF}, {plChannel, 256, 0x4064A0FF},
        {plChannel, 128, 0x4096A0FF},  {plCopy, 0, Under},           {plAdd, -5, Under},
    };
    for (const int bits : {24, 32}) {
        for (const TPlotCase& plot : Cases) {
            SCOPED_TRACE(testing::Message() << bits << " bits, mode " << int{plot.Mode} << ", alpha " << plot.Alpha);
            TTestSurface dib(9, 3, Under, bits);
            dib.SetPlotMode(plot.Mode);
            dib.PlotChannel = 2;
            // The two rectangles and the loop below share out the 27 pixels, so that each is
            // painted once: row 0, then the rest of column 0, then single pixels. Both rectangles
            // also reach outside the surface and must be clipped.
            FillRectAlpha(dib, {-3, -3, 99, 1}, Paint, plot.Alpha);
            FillRectAlpha(dib, {0, 1, 1, 99}, Paint, plot.Alpha);
            for (int x = 1; x < 9; ++x) {
                dib.BlendPixel(x, 1, Paint, plot.Alpha);
                // `SetPixel` takes no alpha, so it can only be compared at full strength; it has
                // to follow the plot mode all the same.
                plot.Alpha == 256 ? dib.SetPixel(x, 2, Paint) : dib.BlendPixel(x, 2, Paint, plot.Alpha);
            }
            EXPECT_EQ(dib.Pixels(dib.Area()), std::vector(27, bits == 24 ? plot.Expected & 0xFFFFFF : plot.Expected));
        }
    }
}

// Half of 255 is 127.5. Cutting each term first gives 127 + 127 = 254, while adding first gives
// 255.
TEST(Fills, TwentyFourBitsFloorBothTermsOfABlend) {
    for (const auto& [bits, expected] : {std::pair{24, 254}, std::pair{32, 255}}) {
        TTestSurface dib(2, 1, White, bits);
        FillRectAlpha(dib, dib.Area(), White, 128);
        EXPECT_EQ(dib.Level(1, 0), expected);
    }
}

TEST(Fills, LeaveBitmapsOfFewBitsAlone) {
    TDIB dib(4, 2, 8, true);
    std::fill_n(dib.Bits(), dib.ImageSize(), 0);
    FillRectAlpha(dib, dib.BoundsRect(), White, 256);
    FillRoundRect(dib, dib.BoundsRect(), 1, White, 256);
    EXPECT_EQ(std::count(dib.Bits(), dib.Bits() + dib.ImageSize(), 0), dib.ImageSize());
}

// At half strength Grey(200) over black gives 100, and a second pass would give 150. In the bevel,
// the light edges stop short of the top right and bottom left corners, which belong to the dark
// ones.
TEST(Fills, FramesCoverEachOfTheirPixelsOnce) {
    TTestSurface filled(6, 5);
    filled.FrameAndFill(filled.Area(), Grey(200), Grey(20), 128, 2);
    EXPECT_EQ(filled.Picture({{'#', 100}, {'o', 10}}), "######|######|##oo##|######|######");

    TTestSurface bevel(4, 3);
    Frame3DRect(bevel, bevel.Area(), Grey(200), Grey(20), 128);
    bevel.SetPixelClipped(1, 1, White);
    // Column 4 is one past the end of the row, so this call must leave the picture unchanged.
    bevel.SetPixelClipped(4, 1, White);
    EXPECT_EQ(bevel.Picture({{'L', 100}, {'d', 10}, {'.', 0}, {'*', 255}}), "LLLd|L*.d|dddd");
}

// An edge inside a pixel covers it in part, and a corner takes the product of both parts: half by
// half gives about a quarter, 62. Gamma is applied to the coverage, so a quarter, 64, becomes 128
// in table 3 and level 63 becomes 127. Empty and upside-down rectangles paint nothing.
TEST(SubpixelFill, EdgesGetTheirCoverage) {
    EXPECT_EQ(GammaTable(1)[128], 144);
    EXPECT_EQ(GammaTable(2)[1], 6);
    EXPECT_EQ(GammaTable(3)[64], 128);

    // White blended over black comes out one level below its coverage.
    const struct {
        TRectF Rect;
        int Gamma;
        TLevels Row;
    } cases[] = {
        {{0, 0, 1, 1}, 0, {253, 0, 0, 0}},
        {{0.25f, 0, 2.75f, 1}, 0, {189, 254, 190, 0}},
        {{-1.5f, -1, 2.25f, 9}, 0, {255, 255, 63, 0}},
        {{-1.5f, -1, 2.25f, 9}, 3, {255, 255, 127, 0}},
        {{1.25f, -1, 1.75f, 9}, 0, {0, 126, 0, 0}},
        {{0.5f, 0.5f, 9, 9}, 0, {62, 126, 126, 126}},
        {{1.5f, -1, 1.5f, 9}, 0, {0, 0, 0, 0}},
        {{0, 0.75f, 4, 0.25f}, 0, {0, 0, 0, 0}},
    };
    for (const auto& fill : cases) {
        TTestSurface dib(4, 1);
        FillRectSubpixel(dib, fill.Rect, White, 256, fill.Gamma);
        EXPECT_EQ(dib.RowLevels(0, 0, 4), fill.Row) << "from " << fill.Rect.Left << " to " << fill.Rect.Right;
    }
}

// A radius of 10 can't fit in 6 rows and is cut to 3, which is why three pixels of row 0 are below
// full. The clip rectangle must be unchanged after the fill.
TEST(RoundRects, RadiusIsLimitedAndEachCornerChosen) {
    TTestSurface dib(10, 6);
    FillRoundRect(dib, dib.Area(), 10, White, 256, {.TopRight = false});
    EXPECT_EQ(dib.RowLevels(0, 0, 10), (TLevels{0, 95, 191, 255, 255, 255, 255, 255, 255, 255}));
    EXPECT_EQ(dib.RowLevels(5, 0, 10), (TLevels{0, 95, 191, 255, 255, 255, 255, 191, 95, 0}));
    EXPECT_EQ(dib.GetClipRect(), dib.Area());
}

TEST(RoundRects, OutlineFollowsItsCorners) {
    TTestSurface thin(8, 8);
    // Square corners take the blend twice: 127 first, then halfway from there to 255, which is
    // 191.
    FrameRoundRect(thin, thin.Area(), 3, 1, White, 128, {false, false, false, false});
    EXPECT_EQ(thin.Picture({{'#', 127}, {'2', 191}, {'.', 0}}),
              "2######2|#......#|#......#|#......#|#......#|#......#|#......#|2######2");

    TTestSurface ring(12, 12);
    FrameRoundRect(ring, ring.Area(), 4, 1, White, 256);
    // Rows 3 and 8 are mirror images in a height of 12, so the right end of one must be the left
    // end of the other reversed.
    EXPECT_EQ(ring.RowLevels(3, 0, 5), (TLevels{203, 41, 0, 0, 0}));
    EXPECT_EQ(ring.RowLevels(8, 7, 12), (TLevels{0, 0, 0, 41, 203}));

    // Thicker than its radius: the corners are solid, and full-width bands follow them.
    TTestSurface thick(14, 14);
    TTestSurface solid(14, 14);
    FrameRoundRect(thick, thick.Area(), 3, 5, White, 128);
    FillRoundRect(solid, solid.Area(), 3, White, 128);
    // A frame of 5 leaves a hole of 14 - 2 * 5 = 4 pixels, from 5 up to 9.
    FillRectAlpha(solid, {5, 5, 9, 9}, Black, 256);
    EXPECT_EQ(thick.Pixels(thick.Area()), solid.Pixels(solid.Area()));

    // Too narrow to have an inside: filled once, so that no pixel is blended twice.
    TTestSurface narrow(3, 6);
    FrameRoundRect(narrow, {1, 0, 2, 6}, 2, 1, White, 128);
    EXPECT_EQ(narrow.Picture({{'#', 127}, {'.', 0}}), ".#.|.#.|.#.|.#.|.#.|.#.");
}

// Alpha is scaled like the colours: 0x40 becomes 0x60, while red, 200 * 1.5 = 300, stops at 255.
// Column 0 lies outside the rectangle and keeps its value.
TEST(PixelOperations, MultiplyScalesAndSaturates) {
    for (const auto& [bits, expected] : {std::pair{24, 0x00FF9618u}, std::pair{32, 0x60FF9618u}}) {
        TTestSurface dib(3, 2, 0x40C86410, bits);
        dib.MultiplyRect({1, -4, 50, 50}, 1.5f);
        EXPECT_EQ(dib.GetPixel(2, 1), expected);
        EXPECT_EQ(dib.Level(0, 1), 0x10);
    }
}

TEST(PixelOperations, AlphaGoesInAndOutOfTheColours) {
    TTestSurface dib(3, 1, 0x80FF8000);
    dib.PremultiplyRect({0, 0, 1, 1});
    EXPECT_EQ(dib.GetPixel(0, 0), 0x80804000);

    dib.SetPixel(1, 0, 0x00112233);
    // Going back loses a level: green 0x80 was stored as 0x40, and 64 * 255 / 128 is cut to 0x7F.
    // A pixel with zero alpha is left alone, as there is nothing to divide by. The third pixel was
    // never premultiplied, so its green doubles to 0xFF.
    dib.UnpremultiplyRect(dib.Area());
    EXPECT_EQ(dib.Pixels(dib.Area()), (std::vector<TPixel>{0x80FF7F00, 0x00112233, 0x80FFFF00}));

    dib.MakeOpaque({1, -9, 9, 9});
    EXPECT_EQ(dib.Pixels(dib.Area()), (std::vector<TPixel>{0x80FF7F00, 0xFF112233, 0xFFFFFF00}));
}

TEST(PixelOperations, BlurKeepsToItsRectangle) {
    for (const int bits : {24, 32}) {
        TTestSurface dib(6, 5, Black, bits);
        dib.SetPixel(1, 1, Grey(180));
        // Each result is the mean of 3 by 3 pixels, 180 / 9 = 20. Row 0 and column 0 stay black
        // because their box would reach outside the rectangle, so such pixels are not written.
        dib.BlurRect(dib.Area(), {3, 3}, {1, 1});
        EXPECT_EQ(dib.Picture({{'.', 0}, {'o', 20}}), "......|.oo...|.oo...|......|......");
    }
}

} // namespace
} // namespace rb
