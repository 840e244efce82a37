// Blends with a constant alpha or with the alpha of each pixel.

#include "graphics/bitmap/BlitClip.h"
#include "graphics/bitmap/PrimitiveArguments.h"
#include "graphics/paint/RowKernels.h"
#include "windowing/drawing/Gdi.h"

#include <cstdlib>

namespace rb {
namespace {

constexpr int MaxByteAlpha = 255;

// Clamps before the cast, which would otherwise wrap and turn 256 into 0. So 300 gives 255 and -5
// gives 0.
Ipp8u ByteAlpha(int alpha) {
    return static_cast<Ipp8u>(std::clamp(alpha, 0, MaxByteAlpha));
}

const auto& ConstantAlphaComposer(int bitCount) {
    return bitCount == 24 ? Ipp.ippiAlphaCompC_8u_C3R : Ipp.ippiAlphaCompC_8u_C4R;
}

} // namespace

bool TDIB::BlendRectTo(TDIB& dest, int x, int y, const TRect& rect, int alpha) {
    TRect source = rect;
    if (!ClipToBoth(dest, x, y, source))
        return false;
    if (alpha <= 0)
        return true;
    if (FBitCount != dest.FBitCount) {
        const HDC dc = dest.CanvasDC();
        const TPoint at = dest.ToDC({x, y});
        AlphaBlendToDC(dc, at.X, at.Y, source, alpha);
        return true;
    }
    // Both depths are equal and too shallow here. Once both stand at 24 bits, the second call
    // reaches the primitive. The converted copy keeps its origin, so the clipped coordinates still
    // fit.
    if (FBitCount < 24)
        return dest.Deepen(24) && ConvertedCopy(24)->BlendRectTo(dest, x, y, source, alpha);

    Ipp8u* const target = dest.PixelAddress(x, y);
    // The destination is also the second operand, at full weight, so the blend happens in place.
    // With alpha 128, a source byte of 200 over 100 gives 200 * 128/255 + 100 * 127/255, about
    // 150.
    ConstantAlphaComposer(FBitCount)(PixelAddress(source.Left, source.Top), StepOf(*this), ByteAlpha(alpha), target,
                                     StepOf(dest), MaxByteAlpha, target, StepOf(dest), ToIppSize(source), ippAlphaOver);
    return true;
}

// The sign of alpha is a switch and its size the weight: 128 and -128 both pass 128 as the
// constant, but the last argument of AlphaBlendRect is true just for a positive alpha on a 32-bit
// source.
void TDIB::AlphaBlendToDC(HDC dc, int x, int y, const TRect& rect, int alpha) {
    TRect source = rect;
    if (alpha == 0 || !ClipBlitSource(StorageRect(), x, y, source))
        return;
    const HDC sourceDC = CanvasDC();
    const TPoint from = ToDC(source.TopLeft());
    const auto [width, height] = source.Size();
    AlphaBlendRect(dc, TRect::FromBounds(x, y, width, height), sourceDC,
                   TRect::FromBounds(from.X, from.Y, width, height), ByteAlpha(std::abs(alpha)),
                   FBitCount == 32 && alpha > 0);
}

bool TDIB::BlendRectRows(TDIB& dest, int x, int y, const TRect& rect, int alpha) const {
    TRect source = rect;
    if (!ClipToBoth(dest, x, y, source))
        return false;
    if (alpha == 0)
        return true;
    // Deepening replaces the image of dest, so pixel addresses are taken later, inside blendWith.
    if (!dest.Deepen(32))
        return false;
    if (FBitCount != 32)
        return ConvertedCopy(32)->BlendRectRows(dest, x, y, source, alpha);

    const auto blendWith = [&](auto kernel, auto... weight) {
        kernel(PixelAddress(source.Left, source.Top), dest.PixelAddress(x, y), source.Width(), source.Height(), FStride,
               dest.FStride, weight...);
    };
    // Full alpha needs no weight, a smaller positive one is passed along, and a negative one
    // selects interpolation. There the value is held at -FullAlpha or above before its sign is
    // dropped, so the weight lies between 1 and FullAlpha.
    if (alpha >= FullAlpha)
        blendWith(BlendRowsPremul);
    else if (alpha > 0)
        blendWith(BlendRowsPremulScaled, alpha);
    else
        blendWith(BlendRowsLerp, -std::max(alpha, -FullAlpha));
    return true;
}

bool TDIB::AlphaCompose(const TDIB& second, int x2, int y2, TDIB& dest, int x, int y, const TRect& rect, int alphaType,
                        int alpha1, int alpha2) const {
    // Distance from a position in dest to the matching one in second. With x = 10 and x2 = 30 it
    // is 20, so a second bitmap covering 0 to 100 spans -20 to 80 in dest coordinates, where it
    // can limit the blit.
    const TPoint toSecond = TPoint{x2, y2} - TPoint{x, y};
    TRect secondBounds = second.StorageRect();
    OffsetRectBy(secondBounds, -toSecond.X, -toSecond.Y);
    TRect source = rect;
    if (!ClipToBoth(dest, x, y, source) || !ClipBlitDest(secondBounds, x, y, source) || !dest.Deepen(24))
        return false;

    const int bitCount = dest.FBitCount;
    const auto firstCopy = FBitCount == bitCount ? nullptr : ConvertedCopy(bitCount);
    const auto secondCopy = second.FBitCount == bitCount ? nullptr : second.ConvertedCopy(bitCount);
    const TDIB& a = firstCopy ? *firstCopy : *this;
    const TDIB& b = secondCopy ? *secondCopy : second;
    const auto type = static_cast<IppiAlphaType>(Premultiplied ? alphaType : alphaType + ippAlphaOverPremul);
    ConstantAlphaComposer(bitCount)(a.PixelAddress(source.Left, source.Top), StepOf(a), ByteAlpha(alpha1),
                                    b.PixelAddress(x + toSecond.X, y + toSecond.Y), StepOf(b), ByteAlpha(alpha2),
                                    dest.PixelAddress(x, y), StepOf(dest), ToIppSize(source), type);
    return true;
}

} // namespace rb
