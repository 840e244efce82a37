/*
 * Draws one-pixel borders as bevels, with the same template serving bitmaps and canvases through a
 * surface class passed by value. The style picks the outer line, and the double forms then add a
 * black one inside it.
 */
#include "graphics/frames/QuickBorders.h"

#include "graphics/frames/BevelSurfaces.h"

namespace rb {
namespace {

template <typename Surface>
void PaintQuickBorder(TQuickBorderStyle style, Surface surface, const TRect& rect, const TColorShades& shades) {
    if (RectIsEmpty(rect))
        return;
    const TColor glint = ShadedColor(shades, 1.75f);
    switch (style) {
    case bsRaised:
        surface.Bevel(rect, shades.Lighter, shades.Darker);
        surface.Pixel(rect.TopLeft(), glint);
        break;
    case bsSingle:
    case bsDouble:
        // Dark on the top and left makes the border look sunken, so the glint moves to the
        // bottom-right pixel. The rectangle's right and bottom are exclusive, hence the
        // subtraction of 1.
        surface.Bevel(rect, shades.Darker, shades.Lighter);
        surface.Pixel({rect.Right - 1, rect.Bottom - 1}, glint);
        break;
    case bsFlatSingle:
    case bsFlatDouble:
        surface.Bevel(rect, shades.Lighter, shades.Lighter);
        break;
    case bsBlack:
        surface.BlackFrame(rect);
        break;
    default:
        break;
    }
    if (style == bsDouble || style == bsFlatDouble)
        surface.BlackFrame(Deflated(rect));
}

} // namespace

void PaintQuickBorderDIB(TQuickBorderStyle style, TDIB& dib, const TRect& rect, const TColorShades& shades) {
    PaintQuickBorder(style, TDIBSurface(dib), rect, shades);
}

void PaintQuickBorderCanvas(TQuickBorderStyle style, TCanvas& canvas, const TRect& rect, const TColorShades& shades) {
    PaintQuickBorder(style, TGdiSurface(canvas), rect, shades);
}

} // namespace rb
