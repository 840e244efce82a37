#pragma once

#include "foundation/Rects.h"
#include "graphics/bitmap/DIB.h"
#include "graphics/frames/GdiRects.h"
#include "graphics/paint/Fills.h"
#include "windowing/drawing/Canvas.h"

// Some bevels and borders exist twice: drawn through GDI, and drawn with a bitmap's own primitives. These two classes
// give both ways one face, so that each look is written once. Both take colour values (red in the low byte).

namespace rb {

constexpr TColor OpaqueBlack = ColorAlphaMask;

constexpr TRect Deflated(TRect rect, int amount = 1) {
    InflateRectAll(rect, -amount);
    return rect;
}

class TGdiSurface {
public:
    explicit TGdiSurface(TCanvas& canvas) : FDC(canvas.Handle()) {}
    TGdiSurface(const TGdiSurface&) = delete;
    TGdiSurface& operator=(const TGdiSurface&) = delete;
    /// The primitives that may follow write to the pixels without waiting for GDI.
    ~TGdiSurface() { GdiFlush(); }

    void Fill(const TRect& rect, TColor color) { FillRectSolid(FDC, rect, color & ColorRgbMask); }
    void Pixel(TPoint at, TColor color) { SetPixelV(FDC, at.X, at.Y, color & ColorRgbMask); }
    void Bevel(const TRect& rect, TColor topLeft, TColor bottomRight) {
        Frame3DGdi(FDC, rect, topLeft & ColorRgbMask, bottomRight & ColorRgbMask);
    }
    void BlackFrame(const TRect& rect) { Bevel(rect, OpaqueBlack, OpaqueBlack); }

private:
    HDC FDC;
};

/// Writes each colour's fourth byte as the alpha.
class TDIBSurface {
public:
    explicit TDIBSurface(TDIB& dib) : FDib(dib) {}

    void Fill(const TRect& rect, TColor color) { FillRectAlpha(FDib, rect, SwapRedBlue(color), FullAlpha); }
    void Pixel(TPoint at, TColor color) { FDib.SetPixelClipped(at.X, at.Y, SwapRedBlue(color)); }
    void Bevel(const TRect& rect, TColor topLeft, TColor bottomRight) {
        Frame3DRect(FDib, rect, SwapRedBlue(topLeft), SwapRedBlue(bottomRight), FullAlpha);
    }
    void BlackFrame(const TRect& rect) { FrameRectThick(FDib, rect, OpaqueBlack, FullAlpha, 1); }

private:
    TDIB& FDib;
};

} // namespace rb
