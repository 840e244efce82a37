#pragma once

#include "foundation/Rects.h"
#include "runtime/Handles.h"

#include <vector>

// Rectangles, Windows regions, and the clip regions of device contexts.

namespace rb {

constexpr TRect MovedRect(TRect rect, TPoint distance) {
    OffsetRectBy(rect, distance.X, distance.Y);
    return rect;
}

constexpr TRect ClippedRect(TRect rect, const TRect& bounds) {
    ClipRectTo(rect, bounds);
    return rect;
}

constexpr TRect InflatedRect(TRect rect, int amount) {
    InflateRectAll(rect, amount);
    return rect;
}

constexpr TPoint Opposite(TPoint distance) {
    return {-distance.X, -distance.Y};
}

TRegionHandle MakeRegion(const TRect& rect = {});
void SetRegion(HRGN region, const TRect& rect);
void OffsetRegion(HRGN region, TPoint distance);
/// The bounding box.
TRect RegionBounds(HRGN region);
/// The rectangles that make up the region; none when it is empty.
std::vector<TRect> GetRegionRects(HRGN region);
/// The part of a window that waits to be painted; null when there is none.
TRegionHandle UpdateRegionOf(HWND window);

/// The region that limits drawing on `dc`, relative to its logical point `origin`; null when there is none.
/// With `system` it is the visible part of the window, else the context's own clip region.
TRegionHandle GetDCClipRegion(HDC dc, TPoint origin, bool system);
/// In logical coordinates; empty when nothing can be drawn.
TRect ClipBoxOf(HDC dc);
/// Narrow the clip of `dc`. Both take logical coordinates.
void IntersectClip(HDC dc, const TRect& rect);
void IntersectClip(HDC dc, HRGN region);

/// Remembers the clip region and window origin of a device context, and puts them back when its scope is left.
class TSavedClip {
public:
    explicit TSavedClip(HDC dc);
    TSavedClip(const TSavedClip&) = delete;
    TSavedClip& operator=(const TSavedClip&) = delete;
    ~TSavedClip() { Restore(); }

    void Restore() const;
    /// Makes the point that was `origin` the logical point (0, 0).
    void MoveOriginTo(TPoint origin) const;

private:
    HDC FDC;
    TRegionHandle FClip;
    TPoint FWindowOrigin;
};

} // namespace rb
