// Plain copies to other bitmaps and to device contexts.

#include "graphics/bitmap/BlitClip.h"
#include "graphics/bitmap/PrimitiveArguments.h"
#include "runtime/Scope.h"
#include "windowing/drawing/Canvas.h"

namespace rb {
namespace {

// The copy from 24 to 32 bits leaves the fourth byte of the destination alone, which is why
// CopyRectTo calls MakeOpaque after it.
const auto& TrueColorCopy(int sourceBitCount, int destBitCount) {
    if (destBitCount == 32)
        return sourceBitCount == 32 ? Ipp.ippiCopy_8u_C4R : Ipp.ippiCopy_8u_C3AC4R;
    return sourceBitCount == 32 ? Ipp.ippiCopy_8u_AC4C3R : Ipp.ippiCopy_8u_C3R;
}

/// The top rows alone. GDI's rules for a part of a top-down image differ from case to case; a whole one is safe.
void DrawTopRows(HDC dc, const TRect& rect, const TDIBSharedImage& image, DWORD copyMode) {
    // The header is copied because its height changes here and the image may be shared. A negative
    // height means rows from the top down; for an area 40 rows high it is -40, so GDI sees an
    // image of just the first 40 rows.
    TBytes header(image.Header().begin(), image.Header().end());
    auto* const info = reinterpret_cast<BITMAPINFO*>(header.data());
    info->bmiHeader.biHeight = -rect.Height();
    StretchDIBits(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), 0, 0, rect.Width(), rect.Height(),
                  image.Pixels(), info, DIB_RGB_COLORS, copyMode);
}

} // namespace

bool TDIB::CopyRectTo(TDIB& dest, int x, int y, const TRect& rect) const {
    // Below 24 bits the stored values are copied unchanged, which CopyRectBytes allows only
    // between equal depths.
    if (dest.FBitCount < 24)
        return CopyRectBytes(dest, x, y, rect, IppNonTemporalStore);
    if (FBitCount < 24 && dest.MemoryDC()) {
        const TPoint at = dest.ToDC({x, y});
        CopyRectToDC(dest.MemoryDC(), at.X, at.Y, rect);
        return !Empty();
    }

    TRect source = rect;
    if (!ClipToBoth(dest, x, y, source))
        return false;
    // The copy has the depth of dest, so the second call goes straight to the primitive. Its
    // pixels are already opaque.
    if (FBitCount < 24)
        return ConvertedCopy(dest.FBitCount)->CopyRectTo(dest, x, y, source);
    TrueColorCopy(FBitCount, dest.FBitCount)(PixelAddress(source.Left, source.Top), StepOf(*this),
                                             dest.PixelAddress(x, y), StepOf(dest), ToIppSize(source));
    if (FBitCount == 24 && dest.FBitCount == 32)
        dest.MakeOpaque(TRect::FromBounds(x, y, source.Width(), source.Height()));
    return true;
}

// Right and Bottom of bounds are taken as a width and a height: {10, 20, 30, 40} copies 30 by 40
// pixels from (10, 20).
bool TDIB::CopySizedRectTo(TDIB& dest, int x, int y, const TRect& bounds) const {
    return CopyRectTo(dest, x, y, TRect::FromBounds(bounds.Left, bounds.Top, bounds.Right, bounds.Bottom));
}

bool TDIB::CopyRectBytes(TDIB& dest, int x, int y, const TRect& rect, int copyFlags) const {
    TRect source = rect;
    if (FBitCount != dest.FBitCount || BytesPerPixel() == 0 || !ClipToBoth(dest, x, y, source))
        return false;
    // This is a one-channel copy, so its width counts bytes: 10 pixels of 32 bits are 40.
    Ipp.ippiCopyManaged_8u_C1R(PixelAddress(source.Left, source.Top), StepOf(*this), dest.PixelAddress(x, y),
                               StepOf(dest), {source.Width() * BytesPerPixel(), source.Height()}, copyFlags);
    return true;
}

void TDIB::CopyRectToDC(HDC dc, int x, int y, const TRect& rect) const {
    TRect source = rect;
    if (Empty() || !ClipBlitSource(StorageRect(), x, y, source))
        return;
    if (FImage->MemoryOnly()) {
        const std::uint8_t* const pixels = StorageStart();
        // GDI counts these rows from the bottom, even in a top-down image.
        const int rowsBelow = StorageRect().Bottom - source.Bottom;
        // The column is counted from the storage edge, so the origin is added; in rowsBelow it
        // cancels out. Of 100 rows, a source from 10 to 30 leaves 70 below.
        SetDIBitsToDevice(dc, x, y, source.Width(), source.Height(), source.Left + FOrigin.X, rowsBelow, 0, FHeight,
                          pixels, FImage->Info(), DIB_RGB_COLORS);
    } else {
        const TPoint from = ToDC(source.TopLeft());
        BitBlt(dc, x, y, source.Width(), source.Height(), MemoryDC(), from.X, from.Y, SRCCOPY);
    }
}

void TDIB::CopyWithBorder(TDIB& dest, int x, int y, const TRect& rect, const TRect& border, bool replicate) const {
    const TRect block =
        TRect::FromBounds(x, y, border.Left + rect.Width() + border.Right, border.Top + rect.Height() + border.Bottom);
    TRect held = block;
    ClipRectTo(held, dest.StorageRect());
    // Whatever of `rect` lies outside this bitmap becomes border too.
    TRect source = rect;
    // The border widths serve as the target position, so cutting the source widens them: with a
    // left border of 3, a rect that starts 2 columns before the bitmap gives left = 5. The block
    // keeps its size.
    int left = border.Left;
    int top = border.Top;
    // The whole block must fit into dest, as the primitive writes all of it without clipping.
    if (held != block || !ClipBlitSource(StorageRect(), left, top, source) || !dest.Deepen(24))
        return;
    // The uncut rect and border are passed on, because the copy has the same size and origin and
    // cuts them again in the same way.
    if (FBitCount != dest.FBitCount)
        return ConvertedCopy(dest.FBitCount)->CopyWithBorder(dest, x, y, rect, border, replicate);

    const auto copyWith = [&](const auto& primitive, auto... color) {
        primitive(PixelAddress(source.Left, source.Top), StepOf(*this), ToIppSize(source), dest.PixelAddress(x, y),
                  StepOf(dest), ToIppSize(block), top, left, color...);
    };
    static constexpr Ipp8u Zeros[4] = {};
    if (replicate)
        copyWith(FBitCount == 24 ? Ipp.ippiCopyReplicateBorder_8u_C3R : Ipp.ippiCopyReplicateBorder_8u_C4R);
    else
        copyWith(FBitCount == 24 ? Ipp.ippiCopyConstBorder_8u_C3R : Ipp.ippiCopyConstBorder_8u_C4R, Zeros);
}

void TDIB::Draw(TCanvas& canvas, const TRect& rect) const {
    TRect area = rect;
    // Nothing is stretched: a larger rect leaves the rest of the canvas alone, and a smaller one
    // shows the top left part.
    ClipRectTo(area, TRect::FromBounds(rect.Left, rect.Top, FWidth, FHeight));
    if (Empty() || RectIsEmpty(area))
        return;
    const HDC dc = canvas.Handle();
    const HPALETTE palette = GetPalette();
    const HPALETTE oldPalette = palette ? SelectPalette(dc, palette, FALSE) : nullptr;
    if (palette)
        RealizePalette(dc);
    const int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
    // Runs on each way out, also when decoding raises, so the canvas gets its old mode and palette
    // back.
    const TFinally restore([&] {
        SetStretchBltMode(dc, oldMode);
        if (oldPalette)
            SelectPalette(dc, oldPalette, FALSE);
    });

    GdiFlush();
    if (FImage->MemoryOnly()) {
        // Run-length data has no rows that GDI could be pointed at.
        FImage->Decode();
        DrawTopRows(dc, area, *FImage, canvas.CopyMode);
    } else {
        const TPoint from = ToDC(StorageRect().TopLeft());
        BitBlt(dc, area.Left, area.Top, area.Width(), area.Height(), MemoryDC(), from.X, from.Y, canvas.CopyMode);
    }
}

} // namespace rb
