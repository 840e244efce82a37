#pragma once

#include "graphics/bitmap/PrimitiveArguments.h"
#include "runtime/Numbers.h"
#include "runtime/Scope.h"

// What the drawing primitives share among themselves.

namespace rb {

/// Clips the rectangle. False when nothing is left, or when the bitmap's pixels are smaller than `leastBitCount`.
inline bool ClipForPainting(TDIB& dib, TRect& rect, int leastBitCount = 24) {
    return dib.BitCount() >= leastBitCount && ClipRectToClip(dib, rect);
}

/// The pixels whose sample points lie within `reachX` and `reachY` of the extent.
inline TRect SampleBox(const TRectF& extent, float reachX, float reachY) {
    const float marginX = reachX + 0.5f;
    const float marginY = reachY + 0.5f;
    return {Round(extent.Left - marginX) + 1, Round(extent.Top - marginY) + 1, Round(extent.Right + marginX),
            Round(extent.Bottom + marginY)};
}

/// Calls `paint` with the address of each row's first pixel.
template <typename Paint>
void ForEachRow(TDIB& dib, const TRect& rect, Paint paint) {
    for (int y = rect.Top; y < rect.Bottom; ++y)
        paint(dib.PixelAddress(rect.Left, y));
}

/// A rectangle of a bitmap in the terms of the primitive library.
struct TImageBlock {
    TImageBlock(TDIB& dib, const TRect& rect)
        : Pixels(dib.PixelAddress(rect.Left, rect.Top)), Step(StepOf(dib)), Size(ToIppSize(rect)) {}

    uint8_t* Pixels;
    int Step;
    IppiSize Size;
};

/// Calls `draw` for blue, green and red in turn, with the bitmap writing only that channel and with the channel's
/// horizontal offset in pixels. Leaves the bitmap in plCopy.
template <typename Draw>
void DrawChannelsApart(TDIB& dib, Draw draw) {
    dib.SetPlotMode(plChannel);
    const TFinally backToCopy([&] { dib.SetPlotMode(plCopy); });
    for (int channel = 0; channel < 3; ++channel) {
        dib.PlotChannel = static_cast<uint32_t>(channel);
        draw((channel - 1) / 3.0);
    }
}

} // namespace rb
