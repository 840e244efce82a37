/*
 * Checks how pixels get from one bitmap to another, or to a GDI device context, by copying,
 * blending, composing and resampling. The tests build tiny bitmaps with MakeDIB, run one operation
 * and compare the whole destination, so that a pixel written in the wrong place shows up as well
 * as a wrong colour. ValuesOf reads the stored values without regard to origin or clip, whereas
 * ColorsOf first converts a copy to 24 bits, which makes different depths comparable.
 */
#include "Pictures.h"
#include "foundation/Primitives.h"
#include "graphics/bitmap/DIBmp.h"
#include "windowing/drawing/Canvas.h"

#include <functional>

namespace rb {
namespace {

constexpr std::uint32_t Opaque = 0xFF000000;

// One way of blitting, with the source as the first argument. std::function lets a member function
// pointer stand beside lambdas and drops whatever the method returns.
struct TBlit {
    const char* Name;
    std::function<void(TDIB& source, TDIB& dest, int x, int y, const TRect& rect)> Run;
};

// The alphas 300, 256 and 255 are all expected to give a plain copy. AlphaCompose gets the source
// twice at the same place, with alpha 0 for the first picture and 255 for the second. CopyRectTo
// must stay the first entry, because the test below recognises it by its address.
const TBlit OpaqueBlits[] = {
    {"CopyRectTo", &TDIB::CopyRectTo},
    {"BlendRectTo", [](TDIB& s, TDIB& d, int x, int y, const TRect& r) { s.BlendRectTo(d, x, y, r, 300); }},
    {"BlendRectRows", [](TDIB& s, TDIB& d, int x, int y, const TRect& r) { s.BlendRectRows(d, x, y, r, 256); }},
    {"AlphaCompose",
     [](TDIB& s, TDIB& d, int x, int y, const TRect& r) { s.AlphaCompose(s, r.Left, r.Top, d, x, y, r, 0, 0, 255); }},
};

TEST(DIBBlits, KeepToTheSourceAndTheClipUnderMovedOriginsAtEveryDepth) {
    constexpr std::uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, W = 0xFFFFFF;
    for (const TBlit& blit : OpaqueBlits) {
        for (const int sourceBits : {8, 16, 24, 32}) {
            for (const int destBits : {16, 24, 32}) {
                // CopyRectTo refuses to convert to 16 bits, as a later test shows, so this
                // destination is left to the other blits.
                if (&blit == OpaqueBlits && destBits == 16)
                    continue;
                // Source columns run from -1 to 1 and destination columns from -2 to 2. The blit
                // moves columns by -1 and rows by +1: white goes to column -2, outside the clip,
                // red to -1 and green to 0, which are stored columns 1 and 2.
                const auto source = MakeDIB(3, 2, 24, {W, R, G, W, B, R});
                source->SetBitCount(sourceBits);
                source->OffsetOrigin(1, 1);
                const auto dest = MakeDIB(5, 4, destBits, {0});
                dest->OffsetOrigin(2, 1);
                dest->SetClipRect({-1, -1, 3, 3});

                // The rectangle is a pixel too large all round, and the clip cuts off the source's first column.
                blit.Run(*source, *dest, -3, -1, {-2, -2, 3, 2});
                EXPECT_EQ(ColorsOf(*dest), (TValues{0, 0, 0, 0, 0, 0, R, G, 0, 0, 0, B, R, 0, 0, 0, 0, 0, 0, 0}))
                    << blit.Name << ", " << sourceBits << " to " << destBits;
                // A blit may narrow its own area but must leave the destination's clip as it was.
                EXPECT_EQ(dest->GetClipRect(), (TRect{-1, -1, 3, 3}));
            }
        }
    }
}

TEST(DIBBlits, ACopyFrom24BitsIsOpaqueOnlyWhereItLands) {
    const auto dest = MakeDIB(3, 1, 32, {0x10000000});
    // The sized rectangle is left, top, width and height, so {2, 0, 1, 1} is the single pixel 3.
    // It arrives with alpha 255, while its neighbours keep their 0x10. The second copy starts at
    // column 3, past the right edge, and reports that nothing was done.
    EXPECT_TRUE(MakeDIB(3, 1, 24, {1, 2, 3})->CopySizedRectTo(*dest, 1, 0, {2, 0, 1, 1}));
    EXPECT_FALSE(dest->CopyRectTo(*dest, 3, 0, dest->BoundsRect()));
    EXPECT_EQ(ValuesOf(*dest), (TValues{0x10000000, Opaque | 3, 0x10000000}));
}

TEST(DIBBlits, ADestinationOfFewBitsTakesOnlyItsOwnFormat) {
    const auto dest = MakeDIB(3, 1, 16, {9});
    EXPECT_FALSE(MakeDIB(3, 1, 32, {1})->CopyRectTo(*dest, 0, 0, {0, 0, 3, 1}));
    // The copy starts at column 1, so 1 and 2 land and 3 falls off the right edge.
    EXPECT_TRUE(MakeDIB(3, 1, 16, {1, 2, 3})->CopyRectTo(*dest, 1, 0, {0, 0, 3, 1}));
    EXPECT_EQ(ValuesOf(*dest), (TValues{9, 1, 2}));
}

TEST(DIBBlits, ABottomUpBufferGetsItsRowsReversedAndUnpadded) {
    TBytes buffer(8, 0xEE);
    // With a stride of -3 row 0 lies at bytes 4 to 6 and row 1 at bytes 1 to 3. The 0xEE at both
    // ends shows that nothing is written outside, not even padding.
    const auto dest = TDIB::CreateOnBuffer(&buffer[4], 1, 2, -3, 24);
    MakeDIB(1, 2, 32, {0x80010203, 0x80040506})->CopyRectTo(*dest, 0, 0, {0, 0, 9, 9});
    EXPECT_EQ(buffer, (TBytes{0xEE, 6, 5, 4, 3, 2, 1, 0xEE}));
}

TEST(DIBBlits, GdiGetsTheRightPartOfEitherKindOfStorage) {
    for (const bool memoryOnly : {true, false}) {
        const auto source = MakeDIB(2, 4, 24, {1, 2, 3, 4, 5, 6, 7, 8}, memoryOnly);
        source->OffsetOrigin(1, 1);
        const auto dest = MakeDIB(3, 2, 24, {0}, false);
        // The origin makes (0, 0) the second pixel of the second row, which is 4. Draw below
        // starts at the stored corner instead and crops rather than shrinks: one column and two
        // rows give 1 above 3.
        source->CopyRectToDC(dest->MemoryDC(), 0, 1, {0, 0, 5, 1});
        EXPECT_EQ(ValuesOf(*dest), (TValues{0, 0, 0, 4, 0, 0})) << memoryOnly;
        source->Draw(dest->Canvas(), {1, 0, 2, 2});
        EXPECT_EQ(ValuesOf(*dest), (TValues{0, 1, 0, 4, 3, 0})) << memoryOnly;
    }
}

TEST(DIBBlits, AWindowOriginThatFollowsTheDrawingOriginIsNotCountedTwice) {
    const auto source = MakeDIB(1, 1, 8, {1});
    source->SetColorTable({0, 0x123456});
    const auto dest = MakeDIB(3, 1, 24, {0}, false);
    dest->OffsetOrigin(-10, 0);
    SetWindowOrgEx(dest->MemoryDC(), 10, 0, nullptr);
    // Column 11 less the offset of 10 is stored column 1. Taking off both the drawing origin and
    // the window origin would give -9, outside the bitmap.
    source->CopyRectTo(*dest, 11, 0, source->BoundsRect());
    EXPECT_EQ(ValuesOf(*dest), (TValues{0, 0x123456, 0}));
}

TEST(DIBBlits, BordersAreZeroOrTheNearestEdgeAndMustFit) {
    const auto source = MakeDIB(2, 1, 24, {1, 2});
    const auto dest = MakeDIB(4, 2, 24, {9});
    // Two pixels and a border on both sides need 4 columns. From column 1 that would end at 5, so
    // nothing is written; TValues(8, 9) is eight nines.
    source->CopyWithBorder(*dest, 1, 0, source->BoundsRect(), {1, 1, 1, 0}, true);
    EXPECT_EQ(ValuesOf(*dest), TValues(8, 9));
    source->CopyWithBorder(*dest, 0, 0, source->BoundsRect(), {1, 1, 1, 0}, true);
    EXPECT_EQ(ValuesOf(*dest), (TValues{1, 1, 2, 2, 1, 1, 2, 2}));
    // The rectangle reaches one column beyond the source, and that column becomes zero like the
    // border.
    source->CopyWithBorder(*dest, 0, 0, {0, 0, 3, 1}, {1, 1, 0, 0}, false);
    EXPECT_EQ(ValuesOf(*dest), (TValues{0, 0, 0, 0, 0, 1, 2, 0}));
}

TEST(DIBBlends, TheAlphaChoosesTheFormula) {
    const auto source = MakeDIB(1, 1, 32, {0x80800000});
    // Starts from a fresh opaque blue of 200 for each call, so the results do not build on one
    // another. The source is a premultiplied half-clear red.
    const auto blended = [&](auto blend, int alpha) {
        const auto dest = MakeDIB(1, 1, 32, {0xFF0000C8});
        std::invoke(blend, *source, *dest, 0, 0, source->BoundsRect(), alpha);
        return ValuesOf(*dest).front();
    };
    EXPECT_EQ(blended(&TDIB::BlendRectRows, 0), 0xFF0000C8);
    // BlendRectRows counts to 256. A positive alpha scales a source that is then laid over by its
    // own alpha: blue becomes 200 * 127 / 255, about 99. A negative one mixes whole pixels and
    // ignores that alpha: -64 keeps three quarters, 150.
    EXPECT_EQ(blended(&TDIB::BlendRectRows, 256), 0xFF800063);
    EXPECT_EQ(blended(&TDIB::BlendRectRows, 128), 0xFF400095);
    EXPECT_EQ(blended(&TDIB::BlendRectRows, -64), 0xDF200096);
    EXPECT_EQ(blended(&TDIB::BlendRectTo, 0), 0xFF0000C8);
    // BlendRectTo counts to 255 and mixes whole pixels: 51 is a fifth, so blue becomes 160 and red
    // 26.
    EXPECT_EQ(blended(&TDIB::BlendRectTo, 51), 0xE61A00A0);
}

TEST(DIBBlends, ANegativeAlphaMakesGdiIgnoreThatOfThePixels) {
    const auto clear = MakeDIB(1, 1, 32, {0});
    const auto dest = MakeDIB(2, 1, 24, {0xC8C8C8}, false);
    // A clear pixel leaves the destination alone as long as its own alpha counts. With -51 only
    // the constant fifth counts, and 200 falls to 160.
    clear->AlphaBlendToDC(dest->MemoryDC(), 0, 0, clear->BoundsRect(), 51);
    clear->AlphaBlendToDC(dest->MemoryDC(), 1, 0, clear->BoundsRect(), -51);
    EXPECT_EQ(ValuesOf(*dest), (TValues{0xC8C8C8, 0xA0A0A0}));
}

TEST(DIBBlends, CompositionCrossFadesTwoFrames) {
    const auto strip = MakeDIB(4, 1, 32, {0, 250, 0, 100});
    const auto dest = MakeDIB(1, 1, 32, {0});
    // The destination starts at -1, so its one pixel takes the second column of both frames: 250 *
    // 51 / 255 + 100 * 204 / 255 = 50 + 80 = 130.
    strip->AlphaCompose(*strip, 2, 0, *dest, -1, 0, {0, 0, 2, 1}, ippAlphaOver, 51, 255);
    EXPECT_EQ(ValuesOf(*dest), TValues{130});
}

TEST(DIBResample, TheBorderModeDecidesWhatLiesBeyondTheRectangle) {
    const auto source = MakeDIB(9, 1, 24, {250, 250, 250, 100, 100, 100, 250, 250, 250});
    source->OffsetOrigin(3, 0);
    // Doubles the three middle pixels of 100 into stored columns 1 to 6 and returns the edge
    // value. Columns 0 and 7 must stay 1, and both edges must agree, since the picture is
    // symmetric.
    const auto edgeWith = [&](int border) {
        const auto dest = MakeDIB(8, 1, 24, {1});
        dest->OffsetOrigin(3, 0);
        EXPECT_TRUE(source->ResampleRect(*dest, {0, 0, 3, 1}, {-2, 0, 4, 1}, 2, 1, 0, 0, IppiInterLanczos | border));
        const TValues values = ValuesOf(*dest);
        EXPECT_TRUE(values.front() == 1 && values.back() == 1);
        EXPECT_EQ(values[1], values[6]);
        return values[1];
    };
    // Zeros around the rectangle pull the edge below 100, a repeated edge pixel leaves it at 100,
    // and without a border flag the real neighbours of 250 pull it up.
    EXPECT_LT(edgeWith(ResampleZeroBorder), 90U);
    EXPECT_EQ(edgeWith(ResampleReplicateBorder), 100U);
    EXPECT_GT(edgeWith(0), 110U);
}

TEST(DIBResample, ShrinkingAveragesAndNearestKeepsIndices) {
    // Both rows are the same, so the averages are (10 + 30) / 2 = 20 and (100 + 200) / 2 = 150.
    const auto shrunk = MakeDIB(4, 2, 24, {10, 30, 100, 200});
    shrunk->ScaleBy(0.5, 0.5, 0);
    EXPECT_EQ(ValuesOf(*shrunk), (TValues{20, 150}));

    const auto indexed = MakeDIB(2, 1, 8, {1, 2});
    indexed->SetColorTable({0, 0x111111, 0x222222});
    indexed->ScaleBy(2, 1, ScaleNearest);
    EXPECT_EQ(ValuesOf(*indexed), (TValues{1, 1, 2, 2}));
    EXPECT_EQ(ColorsOf(*indexed).back(), 0x222222U);

    // Unlike indices, packed 16-bit pixels come back with their channels widened to 8 bits.
    const auto packed = MakeDIB(2, 1, 16, {0x001F, 0x7C00});
    packed->ScaleBy(2, 1, ScaleNearest);
    EXPECT_EQ(ValuesOf(*packed), (TValues{0xFF, 0xFF, 0xFF0000, 0xFF0000}));
}

} // namespace
} // namespace rb
