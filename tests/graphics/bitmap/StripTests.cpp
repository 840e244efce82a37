/*
 * Checks a bitmap that holds several frames side by side, and the list component that takes its
 * images from such strips. SetILCount decides how the width is divided; the drawing and scaling
 * tests then compare exact pixel values, so a shift by one column shows up. The list test is one
 * long sequence in which the later steps depend on the size left by the earlier ones.
 */
#include "Pictures.h"
#include "foundation/Primitives.h"
#include "graphics/DispMetrics.h"
#include "graphics/bitmap/DIBmpList.h"
#include "runtime/Exceptions.h"
#include "runtime/Scope.h"
#include "support/SampleImages.h"

namespace rb {
namespace {

// A positive ILCount is the number of frames, a negative one the width of a frame. Uneven
// divisions round up: 100 / 3 gives width 34 and left edges 34 and 67. At -30 only the 3 whole
// frames count, and index -7 yields a left edge of 7 pixels.
TEST(Strip, FrameGeometry) {
    struct TCase {
        int ILCount, Index, Count, Left, Width;
    };
    TDIBmp strip(100, 20, 24, true);
    for (const TCase& c : {TCase{3, 1, 3, 34, 34},
                           {3, 2, 3, 67, 34},
                           {4, 3, 4, 75, 25},
                           {-20, 3, 5, 60, 20},
                           {-30, 0, 3, 0, 30},
                           {3, -7, 3, 7, 34},
                           {0, 2, 0, 0, 0}}) {
        strip.SetILCount(c.ILCount);
        EXPECT_EQ(strip.FrameCount(), c.Count);
        EXPECT_EQ(strip.GetFrameRect(c.Index), TRect::FromBounds(c.Left, 0, c.Width, 20)) << c.ILCount;
    }
}

TEST(Strip, OnlyAlphaBlendOn32BitsLetsTheBackgroundThrough) {
    struct TCase {
        TDIBmpDrawMode Mode;
        int BitCount;
        std::uint32_t Shown;
    };
    for (const TCase& c : {TCase{dmAlphaBlend, 32, 0x42}, {dmBlend, 32, 0}, {dmAlphaBlend, 24, 0}}) {
        for (const int destBits : {24, 32}) {
            // The second pixel has alpha 0. Column 1 shows what DrawRectTo makes of it and column
            // 2 what DrawToDC does: 0x42 is the background, 0 the pixel's own black.
            const auto strip = MakeDIB<TDIBmp>(2, 1, c.BitCount, {0xFFFFFFFF, 0});
            strip->DrawMode = c.Mode;
            const auto dest = MakeDIB(3, 1, destBits, {0x42}, false);
            strip->DrawRectTo(*dest, 0, 0, strip->BoundsRect());
            strip->DrawToDC(dest->MemoryDC(), 2, 0, {1, 0, 1, 1});
            EXPECT_EQ(ColorsOf(*dest), (TValues{0xFFFFFF, c.Shown, c.Shown})) << c.BitCount << " on " << destBits;
        }
    }
}

TEST(Strip, ScalesToWholeFramesThatDoNotBleed) {
    // Going to 144 scales by 1.5, so a frame of 25 columns would need 37.5 and gets 38. Four of
    // them make 152 columns, not the 150 of the plain width.
    for (const auto& [ilCount, scaledILCount] : {std::pair{4, 4}, {-25, -38}}) {
        TValues row, scaledRow;
        for (const std::uint32_t color : {0xFF0000, 0x00FF00, 0x0000FF, 0x808080}) {
            row.insert(row.end(), 25, color);
            scaledRow.insert(scaledRow.end(), 38, color);
        }
        const auto strip = MakeDIB<TDIBmp>(100, 20, 24, row);
        strip->SetILCount(ilCount);
        strip->SetPPI(144, 0);
        // Asking again for the density already reached must not scale a second time.
        strip->SetPPI(144, 0);
        EXPECT_EQ(strip->BoundsRect(), (TRect{0, 0, 152, 30}));
        EXPECT_EQ(strip->ILCount(), scaledILCount);
        EXPECT_EQ(ValuesOf(*strip), ValuesOf(*MakeDIB(152, 30, 24, scaledRow)));
    }

    // Columns beyond the last whole frame belong to no frame, and are dropped without moving the others.
    for (const int flags : {0, ScaleNearest}) {
        // 70 columns hold two frames of 30 and a rest of 10, so doubling gives 120 columns rather
        // than 140.
        TValues row(70, 0x0000FF);
        std::fill_n(row.begin(), 30, 0xFF0000);
        std::fill_n(row.begin() + 30, 30, 0x00FF00);
        const auto strip = MakeDIB<TDIBmp>(70, 2, 24, row);
        strip->SetILCount(-30);
        strip->ScaleBy(2, 2, flags);
        EXPECT_EQ(strip->ILCount(), -60);
        TValues scaledRow(120, 0x00FF00);
        std::fill_n(scaledRow.begin(), 60, 0xFF0000);
        EXPECT_EQ(ValuesOf(*strip), ValuesOf(*MakeDIB(120, 4, 24, scaledRow))) << flags;
    }
}

TEST(Strip, DensitiesBelow96CountAs96) {
    const auto strip = MakeDIB<TDIBmp>(3, 1, 32, {1, 200, 3});
    strip->SetPPI(50, 0);
    EXPECT_EQ(strip->PPI, 96);
    EXPECT_EQ(ValuesOf(*strip), (TValues{1, 200, 3}));
}

TEST(Strip, AFailedScalingChangesNothing) {
    const auto strip = MakeDIB<TDIBmp>(4, 1, 16, {1, 2, 3, 4});
    strip->SetILCount(-2);
    // Without this function the resize cannot run, so pixels, frame width and PPI must all keep
    // their old values.
    const TScopedValue missing(Ipp.ippiResizeGetBufSize.Address, nullptr);
    strip->SetPPI(192, 0);
    EXPECT_EQ(ValuesOf(*strip), (TValues{1, 2, 3, 4}));
    EXPECT_EQ(strip->ILCount(), -2);
    EXPECT_EQ(strip->PPI, 0);
}

TEST(StripList, TheDefaultSizeFollowsEveryKindOfChange) {
    const auto list = MakeComponent<TDIBmpList>();
    const auto defaultSize = [&] { return TSize{list->DefaultWidth, list->DefaultHeight}; };
    TDIBmp strip(96, 32, 32, true);
    strip.SetILCount(3);
    const TTempFolder folder;
    for (const std::wstring& file :
         {SampleImagePath(L"24.bmp"), SampleImagePath(L"rgba8.png"), SampleImagePath(L"rgb8.png"),
          SampleImagePath(L"32.tga"), folder.Copy(SampleImagePath(L"24.bmp"), L"strip.dib")}) {
        // Returning to 32 x 32 before each load proves that the load itself changes the default
        // size.
        list->SetGlyph(&strip);
        EXPECT_EQ(defaultSize(), (TSize{32, 32}));
        list->LoadFromFile(file, 2);
        EXPECT_EQ(defaultSize(), (TSize{7, 9}));
    }

    EXPECT_THROW(list->LoadFromFile(folder.Path(L"missing.bmp"), 5), EFOpenError);
    RoundedMetrics.SetPPI(192);
    list->ScaleToScreen(0);
    // This is twice 7 x 9, so the failed load with a count of 5 left the earlier images in place.
    EXPECT_EQ(defaultSize(), (TSize{14, 18}));
}

} // namespace
} // namespace rb
