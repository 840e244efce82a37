#pragma once

#include "graphics/bitmap/DIB.h"
#include "graphics/bitmap/TempDIBs.h"
#include "gui/core/QuickCanvas.h"
#include "gui/core/Regions.h"

// The scopes from which the paint engine is made. Each undoes its change when it is left, so that a Paint which raises
// leaves neither a pooled bitmap with a moved origin nor a canvas that points to one.

namespace rb {

/// Moves the origin of a bitmap, and lines up that of its device context with it. The clip is put back too.
class [[nodiscard]] TBitmapScope {
public:
    /// `origin` is the point that becomes (0, 0).
    TBitmapScope(TDIB& dib, TPoint origin);
    TBitmapScope(const TBitmapScope&) = delete;
    TBitmapScope& operator=(const TBitmapScope&) = delete;
    ~TBitmapScope();

private:
    TDIB& FDIB;
    TPoint FOrigin;
    TRect FClip;
    TPoint FWindowOrigin;
};

/// Hands a canvas what to draw on. A BitmapOnly control gets no device context.
class [[nodiscard]] TCanvasTarget {
public:
    TCanvasTarget(TQuickControlCanvasEx& canvas, TDIB* dib, HDC dc);
    TCanvasTarget(const TCanvasTarget&) = delete;
    TCanvasTarget& operator=(const TCanvasTarget&) = delete;
    ~TCanvasTarget();

private:
    TQuickControlCanvasEx& FCanvas;
    TDIB* FOuterDIB;
};

/// A pooled bitmap that stands in for a rectangle of some other surface.
class TBackBuffer {
public:
    explicit TBackBuffer(const TRect& area) : FArea(area), FDIB(GetTempDIB(area.Width(), area.Height(), false)) {}

    /// Calls `draw` with the bitmap, whose coordinates are meanwhile those of the other surface.
    template <typename Draw>
    void Paint(Draw draw) const {
        const TBitmapScope scope(*FDIB, Opposite(FArea.TopLeft()));
        draw(*FDIB);
    }

    void CopyFrom(const TDIB& source) const;
    void CopyTo(HDC dc) const { FDIB->CopyRectToDC(dc, FArea.Left, FArea.Top, Content()); }
    /// Mixes all four channels: `weight` 256 is a copy.
    void MixInto(TDIB& target, int weight) const;

private:
    TRect Content() const { return {0, 0, FArea.Width(), FArea.Height()}; }

    TRect FArea;
    TTempDIB FDIB;
};

/// Calls `paint` once for each rectangle of `region`, with the bitmap's clip narrowed to it; without rectangles, once.
template <typename Paint>
void PaintSplit(TDIB& dib, const TRegionHandle& region, Paint paint) {
    const TRect clip = dib.GetClipRect();
    const std::vector<TRect> rects = region ? GetRegionRects(region.get()) : std::vector<TRect>{};
    if (rects.empty())
        paint();
    for (const TRect& rect : rects)
        if (dib.SetClipToIntersection(rect, clip))
            paint();
}

} // namespace rb
