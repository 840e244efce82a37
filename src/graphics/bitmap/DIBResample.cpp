// Resampling, and scaling a bitmap in place.

#include "foundation/Rects.h"
#include "graphics/bitmap/PrimitiveArguments.h"
#include "runtime/Numbers.h"

namespace rb {
namespace {

constexpr int BorderModes = ResampleZeroBorder | ResampleReplicateBorder;
/// How far the widest filter reads past a pixel.
constexpr int FilterReach = 3;

// ScaleNearest overrules the other flags and drops the border modes. Otherwise ScaleLanczos forces
// that filter; without it, 0.5 by 0.5 gives super sampling and 2 by 2 gives Lanczos.
int InterpolationFor(double xFactor, double yFactor, int flags) {
    if (flags & ScaleNearest)
        return IppiInterNearest;
    const bool superSample = !(flags & ScaleLanczos) && std::min(xFactor, yFactor) < 1;
    return (superSample ? IppiInterSuper : IppiInterLanczos) | (flags & BorderModes);
}

const auto& Resizer(int bitCount) {
    if (bitCount == 8)
        return Ipp.ippiResizeSqrPixel_8u_C1R;
    return bitCount == 24 ? Ipp.ippiResizeSqrPixel_8u_C3R : Ipp.ippiResizeSqrPixel_8u_C4R;
}

/// The part of a local rectangle that the bitmap has, in storage pixels.
TRect StoredPart(const TDIB& dib, TRect rect) {
    OffsetRectBy(rect, dib.OriginX(), dib.OriginY());
    ClipRectTo(rect, dib.BoundsRect());
    return rect;
}

} // namespace

bool TDIB::ResampleRect(TDIB& dest, const TRect& sourceRect, const TRect& destRect, double xFactor, double yFactor,
                        double xShift, double yShift, int mode) const {
    const TRect from = StoredPart(*this, sourceRect);
    const TRect to = StoredPart(dest, destRect);
    if (RectIsEmpty(from) || RectIsEmpty(to))
        return true;

    // Gives the filter real pixels to read past the edge. The border moves the picture 3 columns
    // right, so the shift goes back by 3 scaled columns: at factor 2, column 3 lands at 3 * 2 - 6
    // = 0. Removing the border modes ends the recursion.
    if (const int borderMode = mode & BorderModes) {
        TDIB bordered(sourceRect.Width() + 2 * FilterReach, sourceRect.Height() + 2 * FilterReach,
                      std::max(FBitCount, 24), true);
        CopyWithBorder(bordered, 0, 0, sourceRect, {FilterReach, FilterReach, FilterReach, FilterReach},
                       borderMode == ResampleReplicateBorder);
        return bordered.ResampleRect(dest, bordered.BoundsRect(), destRect, xFactor, yFactor,
                                     xShift - FilterReach * xFactor, yShift - FilterReach * yFactor,
                                     mode & ~BorderModes);
    }

    // Two 8-bit bitmaps are resampled as raw indices, so callers must pass the nearest mode for
    // them, as Rescale does.
    const bool byteForByte = FBitCount == 8 && dest.FBitCount == 8;
    if (!byteForByte && !dest.Deepen(24))
        return false;
    if (FBitCount != dest.FBitCount)
        return ConvertedCopy(dest.FBitCount)
            ->ResampleRect(dest, sourceRect, destRect, xFactor, yFactor, xShift, yShift, mode);

    int bufferSize = 0;
    if (Ipp.ippiResizeGetBufSize(ToIppRect(from), ToIppRect(to), BytesPerPixel(), mode, &bufferSize) != ippStsNoErr)
        return false;
    TBytes buffer(std::max(bufferSize, 1));
    // The primitive maps a storage column c to c * xFactor + xShift. With a source edge at 10,
    // factor 2 and a destination edge at 5, the shift is -15 and column 10 lands at 20 - 15 = 5.
    // The uncut rectangles are used, so clipping does not move the picture.
    xShift = xShift - (sourceRect.Left + FOrigin.X) * xFactor + (destRect.Left + dest.FOrigin.X);
    yShift = yShift - (sourceRect.Top + FOrigin.Y) * yFactor + (destRect.Top + dest.FOrigin.Y);
    // Warnings are positive and count as success; errors are negative.
    return Resizer(FBitCount)(StorageStart(), {FWidth, FHeight}, StepOf(*this), ToIppRect(from), dest.StorageStart(),
                              StepOf(dest), ToIppRect(to), xFactor, yFactor, xShift, yShift, mode,
                              buffer.data()) >= ippStsNoErr;
}

bool TDIB::ScaleBy(double xFactor, double yFactor, int flags) {
    if (Empty())
        return true;
    // Neither side drops below one pixel: 3 * 0.1 rounds to 0 and becomes 1.
    const TSize size{std::max(Round(FWidth * xFactor), 1), std::max(Round(FHeight * yFactor), 1)};
    if (!Rescale(size, FWidth, {}, xFactor, yFactor, flags))
        return false;
    Changed();
    return true;
}

// Draws into a separate image and takes it over at the end, so a failure on the way leaves this
// bitmap as it was. The horizontal factor is measured on usedWidth, which need not be the full
// width.
bool TDIB::Rescale(TSize size, int usedWidth, std::span<const TScaledPart> parts, double xFactor, double yFactor,
                   int flags) {
    int mode = InterpolationFor(xFactor, yFactor, flags);
    // Indices cannot be mixed, but the nearest one can be picked.
    const bool keepsFormat = FBitCount >= 24 || (FBitCount == 8 && mode == IppiInterNearest);
    const TDIB source(keepsFormat ? FImage : ConvertedImage(24, true));

    TDIBFormat format = source.CurrentFormat();
    format.Width = size.Width;
    format.Height = size.Height;
    TDIB scaled(TDIBSharedImage::NewImage(format, FImage->MemoryOnly()));

    // Rounding the size changes the true ratio: 10 columns at 0.33 become 3, so the factor is set
    // to 0.3 and the picture ends exactly at the edge.
    if (!(flags & ScaleExactFactors)) {
        xFactor = static_cast<double>(size.Width) / usedWidth;
        yFactor = static_cast<double>(size.Height) / FHeight;
    }
    const TScaledPart whole[] = {{{0, 0, usedWidth, FHeight}, scaled.BoundsRect()}};
    if (parts.empty())
        parts = whole;
    else
        mode |= IppiSubpixelEdge;
    for (const TScaledPart& part : parts)
        if (!source.ResampleRect(scaled, part.Source, part.Dest, xFactor, yFactor, 0, 0, mode))
            return false;

    SetImage(scaled.FImage);
    PaletteModified = true;
    return true;
}

} // namespace rb
