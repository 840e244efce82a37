/*
 * Fills and frames rectangles in the bitmap's plot mode. FillRectAlpha clips the rectangle, then
 * picks an opaque, blended or saturating fill; the frame functions only split their shape into
 * rectangles and pass each one to it. Since every such call blends anew, the shapes are cut so
 * that translucent parts do not overlap.
 */
#include "graphics/paint/Fills.h"

#include "foundation/Color.h"
#include "foundation/Rects.h"
#include "graphics/paint/PaintArea.h"
#include "graphics/paint/RowKernels.h"

#include <bit>

namespace rb {
namespace {

/// Masks over the four 16-bit words that the blend kernels take for the bytes of a pixel.
constexpr uint64_t AllChannels = ~uint64_t{0};
// Multiplying a value of at most 0xFFFF by this copies it into all four words.
constexpr uint64_t EveryWord = 0x0001'0001'0001'0001;

// Only the low two bits of the number count: 2 and 6 both give 0x0000'FFFF'0000'0000.
uint64_t ChannelMask(uint32_t channel) {
    return uint64_t{0xFFFF} << (16 * (channel & 3));
}

std::array<uint8_t, 4> BytesOf(uint32_t color) {
    return std::bit_cast<std::array<uint8_t, 4>>(color);
}

void FillOpaque(TDIB& dib, const TRect& rect, uint32_t color) {
    const TImageBlock block(dib, rect);
    // The three-channel call reads just the first three bytes of the colour, so its alpha byte is
    // not used on 24 bits.
    if (dib.BitCount() == 24)
        Ipp.ippiSet_8u_C3R(BytesOf(color).data(), block.Pixels, block.Step, block.Size);
    else if (rect.Width() == 1)
        FillColumn32(block.Pixels, color, rect.Height(), block.Step);
    else
        ForEachRow(dib, rect, [&](uint8_t* row) { FillRow32(row, color, rect.Width()); });
}

/// The bytes outside `channels` get the factor 256 and no addend, and so stay as they are.
void FillBlended(TDIB& dib, const TRect& rect, uint32_t color, int alpha, uint64_t channels) {
    const bool threeBytes = dib.BitCount() == 24;
    const uint64_t addend = (threeBytes ? ScaleColorToWords(color, alpha) : MulColorToWords(color, alpha)) & channels;
    // Each selected word becomes 256 - alpha: alpha 64 gives 0x00C0. Alpha must not exceed 256
    // here, or the subtraction would borrow from the neighbouring word.
    const uint64_t factor = FullAlpha * EveryWord - (static_cast<uint64_t>(alpha) * EveryWord & channels);
    const auto blendRow = threeBytes ? &BlendRow24 : &BlendRow32;
    ForEachRow(dib, rect, [&](uint8_t* row) { blendRow(row, row, rect.Width(), addend, factor); });
}

void FillAddedOrSubtracted(TDIB& dib, const TRect& rect, uint32_t color, int alpha) {
    const bool add = dib.PlotMode() == plAdd;
    const auto& combine = dib.BitCount() == 24 ? (add ? Ipp.ippiAddC_8u_C3IRSfs : Ipp.ippiSubC_8u_C3IRSfs)
                                               : (add ? Ipp.ippiAddC_8u_C4IRSfs : Ipp.ippiSubC_8u_C4IRSfs);
    const TImageBlock block(dib, rect);
    // Alpha is worked into the colour beforehand, as the library call just adds or subtracts a
    // constant with saturation. The final 0 means that the result is not scaled down.
    combine(BytesOf(ScaleColorArgb(color, alpha)).data(), block.Pixels, block.Step, block.Size, 0);
}

} // namespace

void FillRectAlpha(TDIB& dib, TRect rect, uint32_t color, int alpha) {
    if (alpha <= 0 || !ClipForPainting(dib, rect))
        return;
    switch (dib.PlotMode()) {
    case plCopy:
        if (alpha >= FullAlpha)
            FillOpaque(dib, rect, color);
        else
            FillBlended(dib, rect, color, alpha, AllChannels);
        break;
    case plAdd:
    case plSubtract:
        FillAddedOrSubtracted(dib, rect, color, alpha);
        break;
    case plChannel:
        // Unlike plCopy, this mode has no opaque branch to catch larger alphas, so the limit that
        // FillBlended needs is set here.
        FillBlended(dib, rect, color, std::min(alpha, FullAlpha), ChannelMask(dib.PlotChannel));
        break;
    }
}

void FrameRectThick(TDIB& dib, const TRect& rect, uint32_t color, int alpha, int thickness) {
    const auto [left, top, right, bottom] = rect;
    // The side bands leave out the rows of the top and bottom bands. With thickness 2, a 10 x 10
    // rectangle at the origin gets rows 0..1 and 8..9 in full, and columns 0..1 and 8..9 for rows
    // 2..7 only.
    const TRect bands[] = {
        {left, top, right, std::min(bottom, top + thickness)},
        {left, std::max(top, bottom - thickness), right, bottom},
        {left, top + thickness, std::min(right, left + thickness), bottom - thickness},
        {std::max(left, right - thickness), top + thickness, right, bottom - thickness},
    };
    for (const TRect& band : bands)
        FillRectAlpha(dib, band, color, alpha);
}

void Frame3DRect(TDIB& dib, const TRect& rect, uint32_t lightColor, uint32_t darkColor, int alpha) {
    if (RectIsEmpty(rect))
        return;
    const auto [left, top, right, bottom] = rect;
    // The top edge stops one pixel short and the left edge starts one row down, so in a rectangle
    // of at least 2 x 2 each frame pixel is blended once.
    FillRectAlpha(dib, {left, top, right - 1, top + 1}, lightColor, alpha);
    FillRectAlpha(dib, {left, bottom - 1, right, bottom}, darkColor, alpha);
    FillRectAlpha(dib, {left, top + 1, left + 1, bottom - 1}, lightColor, alpha);
    FillRectAlpha(dib, {right - 1, top, right, bottom - 1}, darkColor, alpha);
}

void TDIB::FrameAndFill(const TRect& rect, uint32_t frameColor, uint32_t fillColor, int alpha, int thickness) {
    FrameRectThick(*this, rect, frameColor, alpha, thickness);
    TRect inside = rect;
    InflateRectAll(inside, -thickness);
    FillRectAlpha(*this, inside, fillColor, alpha);
}

void TDIB::SetPixelClipped(int x, int y, uint32_t color) {
    TRect pixel = TRect::FromBounds(x, y, 1, 1);
    if (ClipForPainting(*this, pixel))
        SetPixel(x, y, color);
}

} // namespace rb
