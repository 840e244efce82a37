// The drawing origin and the clip rectangle.

#include "foundation/Rects.h"
#include "graphics/bitmap/BlitClip.h"
#include "graphics/bitmap/DIB.h"

namespace rb {
namespace {

bool ReachesEngine(int flags) {
    return (flags & 1) != 0;
}

/// As Windows intersects rectangles: an empty result is all zeros.
bool Intersect(TRect& rect, const TRect& bounds) {
    ClipRectTo(rect, bounds);
    if (!RectIsEmpty(rect))
        return true;
    rect = {};
    return false;
}

} // namespace

// The clip rectangle is relative to the origin, so it moves the other way and keeps covering the
// same stored pixels: after a shift of 5, a clip from 10 to 50 runs from 5 to 45.
void TDIB::OffsetOrigin(int dx, int dy, int flags) {
    FOrigin = FOrigin + TPoint{dx, dy};
    LocateOrigin();
    OffsetRectBy(FClipRect, -dx, -dy);
    if (ReachesEngine(flags))
        ResetEngineTransform();
}

void TDIB::SetClipRect(const TRect& rect, int flags) {
    FClipRect = rect;
    if (ReachesEngine(flags))
        PassClipToEngine();
}

void TDIB::PassClipToEngine() {
    if (!FEngine)
        return;
    // The engine counts from the corner of the storage, not from the origin, so it gets a shifted
    // copy.
    TRect box = FClipRect;
    OffsetRectBy(box, FOrigin.X, FOrigin.Y);
    FEngine->SetClipBox(box.Left, box.Top, box.Right, box.Bottom);
}

// Stores the result even when it is empty, and then returns false. FClipRect may be passed as b,
// since it is read before SetClipRect overwrites it.
bool TDIB::SetClipToIntersection(const TRect& a, const TRect& b, int flags) {
    TRect common = a;
    const bool anyLeft = Intersect(common, b);
    SetClipRect(common, flags);
    return anyLeft;
}

bool TDIB::IntersectClipRect(const TRect& rect, int flags) {
    return SetClipToIntersection(rect, FClipRect, flags);
}

bool TDIB::ClipIsEmpty() const {
    return RectIsEmpty(FClipRect);
}

bool TDIB::ClipIntersects(const TRect& rect) const {
    return RectsIntersect(rect, FClipRect);
}

bool TDIB::RectCoversClip(const TRect& rect) const {
    return rect.Left <= FClipRect.Left && rect.Right >= FClipRect.Right && rect.Top <= FClipRect.Top &&
           rect.Bottom >= FClipRect.Bottom;
}

bool TDIB::ClipBlit(const TDIB& dest, int& x, int& y, TRect& source) {
    return ClipBlitDest(dest.FClipRect, x, y, source);
}

// Each step cuts rect and moves x and y along with it, so a source from -5 drawn at 20 becomes 0
// drawn at 25. The last step is needed because SetClipRect accepts a clip larger than the bitmap.
bool TDIB::ClipToBoth(const TDIB& dest, int& x, int& y, TRect& rect) const {
    return ClipBlitSource(StorageRect(), x, y, rect) && ClipBlit(dest, x, y, rect) &&
           ClipBlitDest(dest.StorageRect(), x, y, rect);
}

// Keeps the low eight bits: 256 becomes 0 and -1 becomes 255.
void TDIB::SetPatternOrigin(int x, int y) {
    FPatternOriginX = static_cast<std::uint8_t>(x);
    FPatternOriginY = static_cast<std::uint8_t>(y);
}

bool ClipRectToClip(const TDIB& dib, TRect& rect) {
    return Intersect(rect, dib.GetClipRect());
}

} // namespace rb
