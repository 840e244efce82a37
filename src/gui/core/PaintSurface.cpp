#include "gui/core/PaintSurface.h"

#include "runtime/WinGeometry.h"

namespace rb {

TBitmapScope::TBitmapScope(TDIB& dib, TPoint origin) : FDIB(dib), FOrigin(origin), FClip(dib.GetClipRect()) {
    dib.OffsetOrigin(origin.X, origin.Y);
    SetWindowOrgEx(dib.MemoryDC(), -dib.OriginX(), -dib.OriginY(), AsWin(FWindowOrigin));
}

TBitmapScope::~TBitmapScope() {
    SetWindowOrgEx(FDIB.MemoryDC(), FWindowOrigin.X, FWindowOrigin.Y, nullptr);
    FDIB.OffsetOrigin(-FOrigin.X, -FOrigin.Y);
    FDIB.SetClipRect(FClip);
}

TCanvasTarget::TCanvasTarget(TQuickControlCanvasEx& canvas, TDIB* dib, HDC dc)
    : FCanvas(canvas), FOuterDIB(std::exchange(canvas.DIB, dib)) {
    if (!dib || !canvas.Flags.Has(TQuickFlag::BitmapOnly))
        canvas.SetHandle(dc);
}

TCanvasTarget::~TCanvasTarget() {
    FCanvas.SetHandle(nullptr);
    FCanvas.DIB = FOuterDIB;
}

void TBackBuffer::CopyFrom(const TDIB& source) const {
    GdiFlush();
    source.CopyRectTo(*FDIB, 0, 0, FArea);
}

void TBackBuffer::MixInto(TDIB& target, int weight) const {
    GdiFlush();
    FDIB->BlendRectRows(target, FArea.Left, FArea.Top, Content(), -weight);
}

} // namespace rb
