// Operations that change the pixels a rectangle already holds.

#include "foundation/Color.h"
#include "foundation/Rects.h"
#include "graphics/paint/Fills.h"
#include "graphics/paint/PaintArea.h"
#include "graphics/paint/RowKernels.h"

namespace rb {
namespace {

/// The primitive multiplies by a byte, so a larger factor trades its low bits for a smaller divisor.
void ScaleRect24(TDIB& dib, TRect rect, int factor) {
    if (!ClipForPainting(dib, rect))
        return;
    int shift = 8;
    // Each halving of the factor is matched by one bit less of shift: 512 becomes 128 with a shift
    // of 6, which still doubles. The factor must not be negative; MultiplyRect sees to that.
    for (; factor > 255; factor >>= 1)
        --shift;
    const auto byte = static_cast<uint8_t>(factor);
    const uint8_t factors[] = {byte, byte, byte};
    const TImageBlock block(dib, rect);
    Ipp.ippiMulC_8u_C3IRSfs(factors, block.Pixels, block.Step, block.Size, shift);
}

// The alpha must not be 0, as it is the divisor. At alpha 128 a channel of 64 becomes 127. A
// channel larger than its alpha would pass 255, so it is capped.
uint32_t Unpremultiplied(uint32_t pixel) {
    const int alpha = AlphaOf(pixel);
    const auto channel = [=](int index) { return std::min(255, ColorByte(pixel, index) * 255 / alpha); };
    return MakeColor(channel(0), channel(1), channel(2), alpha);
}

} // namespace

void ScaleDibRect(TDIB& dib, TRect rect, int factor) {
    if (!ClipForPainting(dib, rect, 32))
        return;
    // Clamped before the narrowing, because a negative or very large factor would wrap around in
    // 16 bits.
    const auto limited = static_cast<uint16_t>(std::clamp(factor, 0, MaxRowScale));
    ForEachRow(dib, rect, [&](uint8_t* row) { ScaleRow32(row, row, rect.Width(), limited); });
}

void TDIB::MultiplyRect(const TRect& rect, float factor) {
    // The factor in 256ths, so 1.5 becomes 384. Bitmaps of fewer than 32 bits, other than 24, pass
    // to ScaleDibRect, which leaves them alone.
    const int fixedFactor = std::clamp(Round(factor * 256), 0, MaxRowScale);
    if (BitCount() == 24)
        ScaleRect24(*this, rect, fixedFactor);
    else
        ScaleDibRect(*this, rect, fixedFactor);
}

void TDIB::MakeOpaque(const TRect& rect) {
    TRect area = rect;
    if (!ClipForPainting(*this, area, 32))
        return;
    ForEachRow(*this, area, [&](uint8_t* row) {
        Ipp.ippsOrC_32u_I(ColorAlphaMask, reinterpret_cast<uint32_t*>(row), area.Width());
    });
}

// Nothing is clipped here, so the rectangle must lie within the bitmap.
void TDIB::PremultiplyRect(const TRect& rect) {
    if (BitCount() != 32 || RectIsEmpty(rect))
        return;
    const TImageBlock block(*this, rect);
    Ipp.ippiAlphaPremul_8u_AC4IR(block.Pixels, block.Step, block.Size);
}

void TDIB::UnpremultiplyRect(const TRect& rect) {
    if (BitCount() != 32)
        return;
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        for (int x = rect.Left; x < rect.Right; ++x) {
            const uint32_t pixel = GetPixel(x, y);
            // Alpha 0 cannot be divided by, and at 255 the pixel would not change.
            if (AlphaOf(pixel) > 0 && AlphaOf(pixel) < 255)
                SetPixel(x, y, Unpremultiplied(pixel));
        }
    }
}

// Only pixels whose whole mask lies in `rect` are replaced. For a width of 10, a mask of 3 and an
// anchor of 1, columns 1 to 8 are blurred and columns 0 and 9 are just read. A mask larger than
// the rectangle leaves nothing to do.
void TDIB::BlurRect(const TRect& rect, TSize mask, TPoint anchor) {
    const TRect blurred = TRect::FromBounds(rect.Left + anchor.X, rect.Top + anchor.Y, rect.Width() - mask.Width + 1,
                                            rect.Height() - mask.Height + 1);
    const bool fits =
        blurred.Left + mask.Width + anchor.X <= Width() && blurred.Top + mask.Height + anchor.Y <= Height();
    if (!fits || BitCount() < 24 || RectIsEmpty(blurred))
        return;
    // The four-channel filter averages alpha along with the colours.
    const auto& filter = BitCount() == 24 ? Ipp.ippiFilterBox_8u_C3IR : Ipp.ippiFilterBox_8u_C4IR;
    const TImageBlock block(*this, blurred);
    filter(block.Pixels, block.Step, block.Size, {mask.Width, mask.Height}, {anchor.X, anchor.Y});
}

} // namespace rb
