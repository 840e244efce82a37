/*
 * Checks what lies beneath the drawing: sizes and strides, sharing and copying of storage, origin
 * and clip, conversion between depths, palettes, and the pool of temporary bitmaps. Many tests
 * look at identity as well as content, comparing the address of the pixels or a GDI handle to see
 * whether storage was kept, copied or freed. GetObjectType returns 0 for a handle that no longer
 * exists, which is how the tests notice that an object is gone.
 */
#include "Pictures.h"
#include "graphics/bitmap/TempDIBs.h"
#include "runtime/Exceptions.h"
#include "windowing/drawing/Bitmap.h"
#include "windowing/drawing/Canvas.h"
#include "windowing/drawing/Gdi.h"
#include "windowing/drawing/Palette.h"

namespace rb {
namespace {

TEST(DIBStorage, SizesStridesAndEmptiness) {
    // Sizes below 1 are raised to 1 by the constructor, in contrast to SetHeight(0) further down,
    // which empties the bitmap.
    const TDIB least(0, -5, 32, true);
    EXPECT_EQ(least.BoundsRect(), (TRect{0, 0, 1, 1}));
    EXPECT_TRUE(least.Premultiplied && least.PPI == 0 && !least.MemoryDC());
    // Rows are padded to 4 bytes: 33 pixels of one bit need 5 bytes and get 8, and 5 pixels of 4
    // bits need 3 and get 4.
    for (const auto& [width, bitCount, stride] : {std::array{1, 24, 4}, {3, 24, 12}, {33, 1, 8}, {5, 4, 4}})
        EXPECT_EQ(TDIB(width, 1, bitCount, true).Stride(), stride);

    TDIB dib;
    // Setting one dimension of an empty bitmap gives 1 for the other and a depth of 8 bits.
    dib.SetWidth(10);
    EXPECT_EQ(dib.BoundsRect(), (TRect{0, 0, 10, 1}));
    EXPECT_EQ(dib.BitCount(), 8);
    const std::uint8_t* const bits = dib.Bits();
    // Asking for the present size and depth must keep the storage, and with it the pointers into
    // it.
    dib.SetDimensions(10, 1, 8);
    EXPECT_EQ(dib.Bits(), bits);
    dib.SetHeight(0);
    EXPECT_TRUE(dib.Empty());
    EXPECT_EQ(dib.BitCount(), 0);
}

TEST(DIBStorage, AResizeThatFailsKeepsTheOldPixels) {
    const auto dib = MakeDIB(2, 1, 32, {1, 2}, false);
    // 65536 * 65536 * 4 bytes are 16 GiB, and the product does not fit in 32 bits.
    EXPECT_THROW(dib->SetDimensions(65536, 65536, 32), EOutOfResources);
    EXPECT_THROW(dib->SetBitCount(7), EInvalidGraphic);
    EXPECT_EQ(ValuesOf(*dib), (TValues{1, 2}));
}

TEST(DIBStorage, DirectWritesAreSharedButTheCanvasCopiesFirst) {
    const auto original = MakeDIB(2, 1, 24, {1, 2}, false);
    original->PPI = 144;
    TDIB sharer;
    sharer.Assign(original.get());
    // The order matters: this write goes to the storage that both still share, so the original
    // sees the 7. Asking for the canvas then gives the sharer a copy of its own, and the red stays
    // there.
    sharer.SetPixel(0, 0, 7);
    sharer.Canvas().SetPixel(1, 0, clRed);
    EXPECT_EQ(sharer.PPI, 144);
    EXPECT_EQ(ValuesOf(*original), (TValues{7, 2}));
    EXPECT_EQ(ValuesOf(sharer), (TValues{7, 0xFF0000}));
}

TEST(DIBStorage, TheCanvasFollowsEveryChangeOfStorage) {
    const auto dib = MakeDIB(2, 1, 24, {1, 2});
    dib->SetClipRect({0, 0, 1, 1});
    TCanvas& canvas = dib->Canvas();
    EXPECT_TRUE(dib->MemoryDC());
    // Getting a device context has also set the clip back to the whole bitmap.
    EXPECT_EQ(dib->GetClipRect(), dib->BoundsRect());

    dib->ToMemoryOnly();
    EXPECT_FALSE(dib->MemoryDC());
    // The reference was taken before the storage changed, and it must draw into the new pixels.
    canvas.SetPixel(0, 0, clBlue);
    EXPECT_EQ(ValuesOf(*dib), (TValues{0xFF, 2}));
}

TEST(DIBStorage, TheVectorEngineFollowsStorageOriginAndClip) {
    TDIB dib(1, 1, 32, true);
    // Taken while the bitmap has a single pixel, so the engine has to notice the new size, origin
    // and clip by itself.
    IVectorEngine& engine = dib.VectorEngine();
    dib.SetDimensions(5, 1, 32);
    SetValues(dib, {0});
    dib.OffsetOrigin(2, 0);
    dib.IntersectClipRect({-9, 0, 2, 1});
    engine.SetFillColor(0xFF0000FF);
    engine.Rectangle(0, 0, 9, 9);
    // Columns run from -2 to 2 and the clip ends before 2, so the rectangle fills columns 0 and 1,
    // which are stored as 2 and 3. The engine's colour has red in its lowest byte, the pixel has
    // it above green.
    EXPECT_EQ(ValuesOf(dib), (TValues{0, 0, 0xFFFF0000, 0xFFFF0000, 0}));
}

TEST(DIBStorage, OriginAndClipArithmetic) {
    TDIB dib(100, 50, 32, true);
    const std::uint8_t* const pixel = dib.PixelAddress(10, 5);
    dib.OffsetOrigin(10, 5);
    EXPECT_EQ(dib.GetClipRect(), (TRect{-10, -5, 90, 45}));
    // Bits points to the pixel at the origin, not to the first one in memory.
    EXPECT_EQ(dib.Bits(), pixel);

    EXPECT_TRUE(dib.IntersectClipRect({0, 0, 10, 10}));
    // Right and bottom edges are exclusive, so a rectangle that starts at 10 misses a clip that
    // ends there.
    EXPECT_FALSE(dib.ClipIntersects({10, 0, 20, 10}));
    EXPECT_FALSE(dib.RectCoversClip({0, 0, 10, 9}));
    int x = -3, y = 2;
    TRect source{0, 0, 20, 4};
    // ClipBlit changes its arguments in place. Three columns lie left of the clip, so x moves from
    // -3 to 0 and the source starts at 3; ten columns fit, so it ends at 13.
    EXPECT_TRUE(TDIB::ClipBlit(dib, x, y, source));
    EXPECT_EQ((TPoint{x, y}), (TPoint{0, 2}));
    EXPECT_EQ(source, (TRect{3, 0, 13, 4}));

    EXPECT_FALSE(dib.IntersectClipRect({20, 20, 30, 30}));
    // A clip with nothing left becomes all zeros instead of keeping an inverted rectangle.
    EXPECT_EQ(dib.GetClipRect(), TRect{});
}

TEST(DIBConversion, ChannelsKeepTheirOrderAndTheirFullRange) {
    const TDIBBitFields fields = DIBBitFieldsFromMasks(0xF800, 0x07E0, 0x001F);
    EXPECT_EQ(UnpackDIBPixel(fields, 0xFFFF), 0xFFFFFFU);
    // Five bits are spread over the full range: 17 * 255 / 31 is 139.8 and gives 140, and 18 gives
    // 148. Packing again must return the same value for all 65536 inputs.
    EXPECT_EQ(UnpackDIBPixel(fields, 17), 140U);
    EXPECT_EQ(UnpackDIBPixel(fields, 18), 148U);
    for (std::uint32_t value = 0; value <= 0xFFFF; ++value)
        ASSERT_EQ(PackDIBPixel(fields, UnpackDIBPixel(fields, value)), value);

    // Masks of a file may be as narrow as a bit.
    const TDIBBitFields narrow = DIBBitFieldsFromMasks(0xE0, 0x1C, 0x3);
    EXPECT_EQ(UnpackDIBPixel(narrow, 0xFF), 0xFFFFFFU);
    // 0x2A is 001 010 10 in bits: 1 * 255 / 7 gives 0x24, 2 * 255 / 7 gives 0x49 and 2 * 255 / 3
    // gives 0xAA.
    EXPECT_EQ(UnpackDIBPixel(narrow, 0x2A), 0x2449AAU);
    for (std::uint32_t value = 0; value <= 0xFF; ++value)
        ASSERT_EQ(PackDIBPixel(narrow, UnpackDIBPixel(narrow, value)), value);
}

TEST(DIBConversion, ColoursThatEveryDepthHasSurviveEveryConversion) {
    // The channels are all 0 or 255, so neither 5-bit channels nor the default colour tables have
    // to round them.
    const TValues colors = {0xFFFFFF, 0, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
    for (const int from : {4, 8, 16, 24, 32}) {
        for (const int to : {4, 8, 16, 24, 32}) {
            const auto dib = MakeDIB(3, 2, 24, colors);
            dib->SetBitCount(from);
            dib->SetBitCount(to);
            EXPECT_EQ(dib->BitCount(), to);
            EXPECT_EQ(ColorsOf(*dib), colors) << from << " to " << to;
        }
    }
}

TEST(DIBConversion, EachDepthGetsItsOwnLayout) {
    // White and blue in the layout of each depth. A single bit has no blue, which becomes index 0;
    // 16 bits mean 5-5-5, and 32 bits gain an alpha of 255.
    const std::pair<int, TValues> cases[] = {
        {1, {1, 0}}, {4, {15, 1}}, {8, {255, 3}}, {16, {0x7FFF, 0x001F}}, {32, {0xFFFFFFFF, 0xFF0000FF}}};
    for (const auto& [bitCount, values] : cases) {
        const auto dib = MakeDIB(2, 1, 24, {0xFFFFFF, 0x0000FF});
        dib->SetBitCount(bitCount);
        EXPECT_EQ(ValuesOf(*dib), values) << bitCount;
    }
    TDIB resized(1, 1, 32, true);
    resized.SetDimensions(2, 2, 16);
    EXPECT_EQ(resized.Image().Format().BitFields.RedMask, 0x7C00U);
}

TEST(DIBConversion, CopiesAndDeeperIndicesKeepPixelsAndColours) {
    // Nine pixels of one bit reach into a second byte. The three values repeat as 1, 0, 0.
    const auto dib = MakeDIB(9, 1, 1, {1, 0, 0});
    dib->SetColorTable({0x112233, 0x445566});
    const auto copy = TDIB::CreateCopy(*dib, true);
    EXPECT_NE(copy->Bits(), dib->Bits());
    copy->SetBitCount(4);
    copy->SetBitCount(8);
    EXPECT_EQ(ValuesOf(*copy), ValuesOf(*dib));
    EXPECT_EQ(ColorsOf(*copy).front(), 0x445566U);
}

TEST(DIBPalette, EqualTablesShareOnePaletteUntilTheLastLetsGo) {
    auto first = MakeDIB(1, 1, 4, {0});
    auto second = MakeDIB(1, 1, 4, {0});
    const auto other = MakeDIB(1, 1, 4, {0});
    EXPECT_EQ(first->GetPalette(), nullptr);
    // One table is set directly and the other through a palette, yet both must lead to the same
    // handle. The third has the same colours in another order and must get its own.
    first->SetColorTable({0x010203, 0x040506});
    second->SetPalette(NewPalette({0x010203, 0x040506}, 2));
    other->SetColorTable({0x040506, 0x010203});

    const HPALETTE palette = first->GetPalette();
    EXPECT_EQ(second->GetPalette(), palette);
    EXPECT_NE(other->GetPalette(), palette);
    first.reset();
    // The second bitmap still uses the palette, so the handle must outlive the first one.
    EXPECT_EQ(ColorTableOf(palette)[1], 0x040506U);
    second.reset();
    EXPECT_EQ(GetObjectType(palette), 0U);
}

TEST(DIBAssign, ASectionBringsItsMasksOrColoursAndLeavesSharersAlone) {
    // A one-pixel section whose value means pure green, once through its masks and once through
    // its colour table.
    struct TCase {
        WORD BitCount;
        DWORD Compression;
        std::array<std::uint32_t, 3> MasksOrColors;
        std::uint16_t Value;
    };
    for (const TCase& c : {TCase{16, BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}, 0x07E0}, {8, BI_RGB, {0, 0, 0xFF00}, 2}}) {
        // The three values follow the header directly in memory, as BITMAPINFO expects, which
        // makes the cast below work.
        const std::pair<BITMAPINFOHEADER, std::array<std::uint32_t, 3>> info{
            {sizeof(BITMAPINFOHEADER), 1, 1, 1, c.BitCount, c.Compression, 0, 0, 0, c.BitCount == 8 ? 3UL : 0},
            c.MasksOrColors};
        std::uint8_t* bits = nullptr;
        TBitmap bitmap;
        bitmap.SetHandle(NewDIBSection(nullptr, reinterpret_cast<const BITMAPINFO&>(info), bits));
        // Two bytes are copied even for 8 bits; the second one falls into the padding of the row.
        std::memcpy(bits, &c.Value, sizeof c.Value);

        const auto sharer = MakeDIB(1, 1, c.BitCount, {1});
        TDIB dib;
        // Shares the storage of another bitmap first, so that the next assignment must replace it
        // and not write into it.
        dib.Assign(sharer.get());
        dib.Assign(&bitmap);
        EXPECT_EQ(ValuesOf(dib), TValues{c.Value});
        EXPECT_EQ(ColorsOf(dib), TValues{0x00FF00});
        EXPECT_EQ(ValuesOf(*sharer), TValues{1});
    }
}

TEST(TempDIBs, AnEntryGrowsAndIsLentOnceAtATime) {
    TDIB* const first = GetTempDIB(0, 0, false);
    EXPECT_EQ(first->BoundsRect(), (TRect{0, 0, 1, 1}));
    ReleaseTempDIB(first);
    // The released entry is used again and grows to 10 by 5. The temporary TTempDIB gives it back
    // at the end of the statement.
    EXPECT_EQ(TTempDIB(GetTempDIB(10, 5, false)).get(), first);

    const TTempDIB smaller(GetTempDIB(4, 4, true));
    EXPECT_EQ(smaller.get(), first);
    // A smaller request keeps the larger bitmap and narrows the clip to 4 by 4. GDI is not held by
    // that clip, as the pixel set at (9, 4) shows.
    EXPECT_EQ(smaller->BoundsRect(), (TRect{0, 0, 10, 5}));
    EXPECT_EQ(smaller->GetClipRect(), (TRect{0, 0, 4, 4}));
    SetPixelV(smaller->MemoryDC(), 9, 4, clRed);
    EXPECT_EQ(ValuesOf(*smaller).back(), 0xFF0000U);
    EXPECT_NE(TTempDIB(GetTempDIB(1, 1, false)).get(), first);
}

TEST(TempDIBs, MemoryEntriesGiveTheirPixelsBackAndNeverServeGdi) {
    TDIB* const memory = GetTempDIB(8, 8, true);
    ReleaseTempDIB(memory);
    // The entry stays in the pool, but its pixels are freed on release, and the next loan gets
    // exactly the size it asks for: 2 * 3 * 4 = 24 bytes.
    EXPECT_EQ(memory->Bits(), nullptr);
    EXPECT_NE(TTempDIB(GetTempDIB(8, 8, false)).get(), memory);
    const TTempDIB again(GetTempDIB(2, 3, true));
    EXPECT_EQ(again.get(), memory);
    EXPECT_EQ(again->ImageSize(), 2 * 3 * 4);
}

TEST(TempDIBs, ClearingSparesALoanUntilItComesBack) {
    TTempDIB loan(GetTempDIB(2, 2, false));
    const HDC lent = loan->MemoryDC();
    // The first entry is still lent, so this is a second one, back in the pool as soon as the
    // statement ends. The handles are kept because they can be tested after the bitmaps are gone.
    const HDC idle = TTempDIB(GetTempDIB(2, 2, false))->MemoryDC();
    ClearTempDIBs();
    EXPECT_EQ(GetObjectType(idle), 0U);
    EXPECT_NE(GetObjectType(lent), 0U);
    // Returned after the clearing, so it is destroyed instead of going back to the pool.
    loan.reset();
    EXPECT_EQ(GetObjectType(lent), 0U);
}

} // namespace
} // namespace rb
