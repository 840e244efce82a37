/*
 * Fills, frames and shades rectangles with plain GDI calls. The frame routines are built on the
 * two fill routines and count on the background colour that a solid fill leaves in the device
 * context. Given an empty rectangle, the drawing routines draw nothing.
 */
#include "graphics/frames/GdiRects.h"

#include "foundation/Rects.h"
#include "runtime/WinGeometry.h"
#include "windowing/drawing/Canvas.h"
#include "windowing/drawing/Colors.h"

namespace rb {

void FillRectBkColor(HDC dc, const TRect& rect) {
    // GDI would put the edges of an inverted rectangle in order, and fill it.
    if (!RectIsEmpty(rect))
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, AsWin(rect), nullptr, 0, nullptr);
}

void FillRectSolid(HDC dc, const TRect& rect, TColor color) {
    SetBkColor(dc, ColorToRGB(color));
    FillRectBkColor(dc, rect);
}

void Frame3DGdi(HDC dc, const TRect& rect, TColor topLeft, TColor bottomRight) {
    if (RectIsEmpty(rect))
        return;
    FillRectSolid(dc, {rect.Left, rect.Top, rect.Right, rect.Top + 1}, topLeft);
    // Reuses the background colour that the line before has set, so nothing may change it in
    // between.
    FillRectBkColor(dc, {rect.Left, rect.Top, rect.Left + 1, rect.Bottom});
    // Drawn after the top and left edges, so that this colour wins the two corners they share.
    FillRectSolid(dc, {rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, bottomRight);
    FillRectBkColor(dc, {rect.Right - 1, rect.Top, rect.Right, rect.Bottom});
}

void Frame3D(TCanvas& canvas, const TRect& rect, TColor topLeft, TColor bottomRight) {
    Frame3DGdi(canvas.Handle(), rect, topLeft, bottomRight);
}

void FrameAndFillGdi(TCanvas& canvas, const TRect& rect, TColor frameColor, TColor fillColor) {
    if (RectIsEmpty(rect))
        return;
    const HDC dc = canvas.Handle();
    const TBrushHandle brush(CreateSolidBrush(ColorToRGB(frameColor)));
    FrameRect(dc, AsWin(rect), brush.get());
    TRect inside = rect;
    InflateRectAll(inside, -1);
    FillRectSolid(dc, inside, fillColor);
}

void VerticalShadeFill(TCanvas& canvas, const TRect& rect, TColor bottomColor, TColor topColor) {
    const int lastRow = rect.Height() - 1;
    if (lastRow < 1 || RectIsEmpty(rect))
        return;
    for (int row = 0; row <= lastRow; ++row) {
        // The weight reaches exactly 256 on the last row: five rows get 0, 64, 128, 192 and 256.
        // The check above keeps lastRow from being 0.
        canvas.Brush().SetColor(MixColors(bottomColor, topColor, row * 256 / lastRow));
        canvas.FillRect(TRect::FromBounds(rect.Left, rect.Top + row, rect.Width(), 1));
    }
}

void ReplaceBrush(TBrushHandle& brush, TColor color) {
    brush.reset(CreateSolidBrush(ColorToRGB(color)));
}

} // namespace rb
