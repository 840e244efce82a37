/*
 * Compares the older bevelled frame styles, the quick borders and a few GDI helpers with expected
 * pixels. A surface is first filled with a marker level, then painted, and ShadePicture turns its
 * grey levels into one character per pixel with rows parted by bars. All shades come from one grey
 * face, so a wrong edge, corner or row can be read straight from the failing text. Colour order,
 * tiny sizes and the glass gradient have tests of their own.
 */
#include "graphics/frames/LegacyFrames.h"

#include "graphics/frames/GdiRects.h"
#include "graphics/frames/QuickBorders.h"
#include "graphics/paint/TestSurface.h"
#include "windowing/drawing/Canvas.h"

namespace rb {
namespace {

// Face 100, darker 60 and lighter 140: the two shades lie 40 to either side of the face, which is
// also the last value.
constexpr TColorShades Shades = {0x646464, 0x3C3C3C, 0x8C8C8C, 40};
// A level that no expected look contains, so a dot in a picture means that the pixel was not
// painted.
constexpr int Untouched = 7;

/// Upper case is lighter than the face and lower case darker; '#' is black, '*' a glint, '^' '-' 'v' an orb's face.
std::string ShadePicture(const TTestSurface& dib) {
    // Neighbouring levels such as 71 and 72 share a character, so the pictures don't tell them
    // apart. A level missing from this table appears as a question mark, as in the pressed
    // FS_OrbGradient.
    return dib.Picture({{'.', Untouched}, {'#', 0},   {'=', 100}, {'L', 140}, {'d', 60},  {'*', 166}, {'*', 170},
                        {'*', 180},       {'A', 110}, {'B', 122}, {'B', 120}, {'C', 128}, {'E', 156}, {'a', 88},
                        {'b', 71},        {'b', 72},  {'c', 80},  {'^', 105}, {'^', 104}, {'-', 98},  {'v', 96}});
}

TEST(LegacyFrames, LooksArePixelExact) {
    const struct {
        TBtnFrameStyle Style;
        bool Down;
        const char* Picture;
    } cases[] = {
        {FS_Orb3D, false, "*LLLLd#|L^^^Ad#|L^^^Ad#|L---Ad#|LAAABd#|dddddd#|#######"},
        {FS_Orb3D2, true, "#######|#ddddd#|#d^^^b#|#d^^^b#|#d---b#|#dbbbb#|#######"},
        {FS_OrbFlat, false, "*LLLLLd|LaaaaAd|La===Ad|La===Ad|La===Ad|LAAAABd|ddddddd"},
        {FS_OrbFlat, true, "#######|#dddddd|#d====d|#d====d|#d====d|#d====d|#dddddd"},
        {FS_OrbFlat2, false, "*LLLLLd|L^^^^Ad|L^^^^Ad|L----Ad|LvvvvAd|LAAAABd|ddddddd"},
        {FS_OrbGradient, false, "LLLLLd#|LaaaAd#|LaBBAd#|LavvAd#|LAAABd#|dddddd#|#######"},
        {FS_OrbGradient, true, "#######|#ddddd#|#dBBBB#|#d????#|#d????#|#dcccc#|#######"},
        {FS_Raised, true, "ddddddL|d=====L|d=====L|d=====L|d=====L|d=====L|LLLLLLL"},
        {FS_Engraved, false, "ddddddL|dLLLLdL|dL===dL|dL===dL|dL===dL|ddddddL|LLLLLLL"},
        {FS_Engraved, true, "ddddddL|d#####L|d#====L|d#====L|d#====L|d#====L|LLLLLLL"},
        {FS_Plain, true, "=======|=======|=======|=======|=======|=======|======="},
        {FS_FlatBorder, false, "#######|#EEEEE#|#E===E#|#E===E#|#E===E#|#EEEEE#|#######"},
        {FS_FlatBorder, true, "#######|#ddddd#|#d====#|#d====#|#d====#|#d====#|#######"},
        {FS_Glass2, false, "*CCCCC#|C####b#|C####b#|C####b#|C####b#|Cbbbb=#|#######"},
        {FS_OrbFlatOld, true, "ddddddd|d======|d======|d======|d======|d======|d======"},
        {FS_Transparent, false, ".......|.......|.......|.......|.......|.......|......."},
        {FS_Sober, false, ".......|.......|.......|.......|.......|.......|......."},
    };
    for (const auto& look : cases) {
        // The marker fill separates FS_Plain, which paints the face colour everywhere, from
        // FS_Transparent and FS_Sober, which must leave the surface as it was.
        TTestSurface dib(7, 7, Untouched);
        PaintLegacyFrame(look.Style, dib, dib.Area(), Shades, look.Down);
        EXPECT_EQ(ShadePicture(dib), look.Picture) << "style " << int{look.Style} << (look.Down ? ", down" : "");
    }
}

// The middle column falls from 102 to 57 in the fourth row, then climbs again to 88. The outer
// columns stay brighter throughout.
TEST(LegacyFrames, GlassDarkensDownwardsBetweenBrightEdges) {
    TTestSurface dib(3, 6);
    PaintLegacyFrame(FS_Glass, dib, dib.Area(), Shades, false);
    const std::vector<int> rows[] = {{112, 102, 112}, {97, 75, 97}, {94, 62, 94},
                                     {91, 57, 91},    {90, 66, 90}, {100, 88, 100}};
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(dib.RowLevels(y, 0, 3), rows[y]);

    // Pressed, and only one row high, the glass shows its first row 10 levels brighter: 112, 102,
    // 112 becomes 122, 112, 122.
    PaintLegacyFrame(FS_Glass, dib, {0, 0, 3, 1}, Shades, true);
    EXPECT_EQ(dib.RowLevels(0, 0, 3), (std::vector{122, 112, 122}));
}

// The colour 0x2040C0 keeps red in its low byte, while a pixel keeps blue there, so it must arrive
// as C04020. FS_OrbFlat2 is 2 lower in each channel, the same step as from 100 to 98 in the grey
// pictures. FS_Raised leaves the alpha byte at 0, the other three set it to FF.
TEST(LegacyFrames, ColoursReachThePixelsInTheirOwnOrder) {
    const std::pair<TBtnFrameStyle, TPixel> cases[] = {
        {FS_Raised, 0x00C04020}, {FS_Plain, 0xFFC04020}, {FS_FlatBorder, 0xFFC04020}, {FS_OrbFlat2, 0xFFBE3E1E}};
    for (const auto& [style, pixel] : cases) {
        TTestSurface dib(7, 7);
        PaintLegacyFrame(style, dib, dib.Area(), {0x2040C0}, false);
        EXPECT_EQ(dib.GetPixel(3, 3), pixel) << "style " << int{style};
    }
}

TEST(LegacyFrames, NarrowReleasedOrbsStopAtTheirOuterBevel) {
    const std::pair<TBtnFrameStyle, const char*> cases[] = {
        {FS_Orb3D, "*d#|Ld#|Ld#|dd#|###"},
        {FS_OrbFlat2, "*d.|Ld.|Ld.|Ld.|dd."},
    };
    for (const auto& [style, picture] : cases) {
        TTestSurface dib(3, 5, Untouched);
        // FS_OrbFlat2 gets 2 of the 3 columns, so its last column must keep the marker level.
        PaintLegacyFrame(style, dib, {0, 0, style == FS_Orb3D ? 3 : 2, 5}, Shades, false);
        EXPECT_EQ(ShadePicture(dib), picture) << "style " << int{style};
    }
}

// At full height the face runs from '^' through '-' to 'v'. With only one row left for it, that
// row must be '-', not the first one of the gradient.
TEST(LegacyFrames, LowReleasedOrbsKeepTheMiddleRowOfTheirFace) {
    const std::tuple<TBtnFrameStyle, int, const char*> cases[] = {
        {FS_Orb3D, 3, "*LLLLd#|d---dd#|#######"},
        {FS_Orb3D, 4, "*LLLLd#|L---Bd#|dddddd#|#######"},
        {FS_OrbFlat2, 3, "*LLLLLd|L----Bd|ddddddd"},
        {FS_OrbFlat2, 4, "*LLLLLd|L----Ad|LAAAABd|ddddddd"},
    };
    for (const auto& [style, height, picture] : cases) {
        TTestSurface dib(7, height, Untouched);
        PaintLegacyFrame(style, dib, dib.Area(), Shades, false);
        EXPECT_EQ(ShadePicture(dib), picture) << "style " << int{style} << ", " << height << " rows";
    }
}

TEST(LegacyFrames, TinyRectanglesAreNeverOverstepped) {
    // Counting through the styles relies on their values being contiguous from FS_Orb3D to
    // FS_OrbFlatOld.
    for (int style = FS_Orb3D; style <= FS_OrbFlatOld; ++style) {
        // One counter covers 36 sizes, the remainder being the width and the quotient the height,
        // both from 0 to 5. No picture is compared, as the painting only has to cope with empty
        // and tiny areas.
        for (int size = 0; size < 6 * 6; ++size) {
            SCOPED_TRACE(testing::Message() << "style " << style << ", " << size % 6 << " x " << size / 6);
            TTestSurface dib(size % 6, size / 6);
            dib.ResetClip();
            for (const bool down : {false, true})
                PaintLegacyFrame(static_cast<TBtnFrameStyle>(style), dib, dib.Area(), Shades, down);
        }
    }
}

// Each border is painted twice, directly into the pixels and through a canvas, and both must match
// the same picture. The dots show that the inside is left alone, and bsOpaqueDouble paints nothing
// at all.
TEST(QuickBorders, BitmapAndCanvasDrawTheSame) {
    const std::pair<TQuickBorderStyle, const char*> cases[] = {
        {bsRaised, "*LLLd|L...d|L...d|L...d|ddddd"},       {bsSingle, "ddddL|d...L|d...L|d...L|LLLL*"},
        {bsDouble, "ddddL|d###L|d#.#L|d###L|LLLL*"},       {bsFlatSingle, "LLLLL|L...L|L...L|L...L|LLLLL"},
        {bsFlatDouble, "LLLLL|L###L|L#.#L|L###L|LLLLL"},   {bsBlack, "#####|#...#|#...#|#...#|#####"},
        {bsOpaqueDouble, ".....|.....|.....|.....|....."},
    };
    for (const auto& [style, picture] : cases) {
        TTestSurface direct(5, 5, Untouched);
        TTestSurface throughGdi(5, 5, Untouched);
        PaintQuickBorderDIB(style, direct, direct.Area(), Shades);
        PaintQuickBorderCanvas(style, throughGdi.Canvas(), throughGdi.Area(), Shades);
        EXPECT_EQ(ShadePicture(direct), picture);
        EXPECT_EQ(ShadePicture(throughGdi), picture);
    }
}

TEST(GdiRects, DegenerateRectangles) {
    TTestSurface dib(3, 1, Untouched);
    // In a single pixel the two edges coincide, and the darker one, drawn last, remains.
    Frame3D(dib.Canvas(), {0, 0, 1, 1}, Shades.Lighter, Shades.Darker);
    // A shade between equal colours in a single row must paint nothing: it covers all three
    // columns, yet the 'd' before it and the dot in the middle survive.
    VerticalShadeFill(dib.Canvas(), dib.Area(), Shades.Lighter, Shades.Lighter);
    FrameAndFillGdi(dib.Canvas(), {2, 0, 3, 1}, Shades.Color, Shades.Lighter);
    // The corners are swapped, so this must not fill anything either.
    FillRectSolid(dib.MemoryDC(), {3, 1, 0, 0}, Shades.Lighter);
    EXPECT_EQ(ShadePicture(dib), "d.=");
}

TEST(GdiRects, ReplaceBrushMakesOneOfTheNewColour) {
    TBrushHandle brush;
    ReplaceBrush(brush, 0x112233);
    // The first call starts from an empty handle, this one has a brush to replace, and the colour
    // read back must be the second.
    ReplaceBrush(brush, 0x445566);
    LOGBRUSH description{};
    GetObjectW(brush.get(), sizeof description, &description);
    EXPECT_EQ(description.lbColor, 0x445566u);
}

} // namespace
} // namespace rb
