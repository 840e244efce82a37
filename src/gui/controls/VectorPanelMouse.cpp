// The vector panel under the mouse: collapsing, sizing the form, panning and the wheel.

#include "gui/controls/VectorPanel.h"
#include "gui/core/ControlTools.h"
#include "gui/core/GlyphCursors.h"
#include "gui/forms/VectorForm.h"
#include "runtime/Scope.h"
#include "windowing/ControlRoutines.h"

namespace rb {
namespace {

// Sorts mouse input by place and button. A left press first tries the collapse zone, then the
// sizing corner; what neither takes goes to the base class and, with sbPan, to HandlePan. A pan
// lasts from HandlePan through MouseMove to EndPan and is held in FPanning and FPanOrigin.
// FSavedCursor keeps the cursor that shows outside the special zones.
constexpr float SizerSize = 16;

} // namespace

// While expanded, only a square at the caption's right end counts: with a width of 300 and a
// caption bottom of 21, x must be above 279. Once collapsed, the whole caption takes the click
// unless sbCollapseArrowOnly is set.
bool TCustomVectorPanel::InCollapseZone(int x, int y) const {
    if (!FScrollOptions.Has(sbCollapsible) || y >= FCaptionRect.Bottom - Metrics().LineWidth)
        return false;
    return (FCollapsed && !FScrollOptions.Has(sbCollapseArrowOnly)) || x > Width() - FCaptionRect.Bottom;
}

bool TCustomVectorPanel::InSizerZone(int x, int y) const {
    const int size = Metrics().TrueScaledTrunc(SizerSize);
    return FScrollOptions.Has(sbFormSizer) && x > Width() - size && y > Height() - size;
}

// Returns false if the parent form is not a vector form; MouseDown then treats the press as an
// ordinary one.
bool TCustomVectorPanel::StartSizingForm(TShiftState shift, int x, int y) {
    auto* form = dynamic_cast<TVectorForm*>(FindParentForm(this));
    if (form)
        form->StartFrameDrag(*this, shift, x, y, WMSZ_BOTTOMRIGHT);
    return form != nullptr;
}

void TCustomVectorPanel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // Any press stops content that is still gliding, before the press is acted on.
    StopInertia();
    if (button == mbLeft && !FPanning) {
        if (InCollapseZone(x, y)) {
            SetCollapsed(!FCollapsed);
            return;
        }
        if (InSizerZone(x, y) && StartSizingForm(shift, x, y))
            return;
    }
    TExtraQuickCustomControl::MouseDown(button, shift, x, y);
    // The base class may have run handlers that start destroying the panel.
    if (FScrollOptions.Has(sbPan) && !IsDestroying())
        HandlePan(*this, button, shift, x, y);
}

void TCustomVectorPanel::HandlePan(TControl& source, TMouseButton button, TShiftState shift, int x, int y) {
    TNumBar* horizontal = MovableScroller(trHorizontal);
    TNumBar* vertical = MovableScroller(trVertical);
    if (FPanning || (!horizontal && !vertical))
        return;
    const TPoint point = ConvertPoint(*this, source, {x, y});
    if (button == mbX1 || button == mbX2) {
        // A step goes to the vertical scroller, unless Shift is held or only the horizontal one
        // can move. At least one exists here, so this is not null.
        TNumBar* stepped = horizontal && (!vertical || shift.Has(ssShift)) ? horizontal : vertical;
        TransferMouseDown(*this, stepped, button, shift, point.X, point.Y);
    } else if (button == mbMiddle) {
        StopInertia();
        FPanning = true;
        // With the pointer at x = 50 and HPos 100 the origin is 150; moving the pointer to 30
        // scrolls to 150 - 30 = 120. Inertia is stopped first, so that the offsets hold still.
        FPanOrigin = point + TPoint{HPos(), VPos()};
        // With the capture, moves and the release still arrive when the pointer leaves the panel.
        TakeMouseCapture(*this);
        if (horizontal && vertical)
            ShowHitCursor(crSizeAll);
        else
            ShowHitCursor(vertical ? crSizeNS : crSizeWE);
    }
}

void TCustomVectorPanel::ShowHitCursor(TCursor cursor) {
    // SetCursor leads to CM_CURSORCHANGED, whose handler overwrites FSavedCursor. The scoped value
    // restores it, so a hit cursor is never taken for the panel's own.
    const TScopedValue kept(FSavedCursor, cursor);
    SetCursor(cursor);
}

void TCustomVectorPanel::MouseMove(TShiftState shift, int x, int y) {
    if (FPanning) {
        if (MovableScroller(trHorizontal))
            ScrollTo(trHorizontal, FPanOrigin.X - x, DraggedMove);
        if (MovableScroller(trVertical))
            ScrollTo(trVertical, FPanOrigin.Y - y, DraggedMove);
    } else if (InCollapseZone(x, y)) {
        ShowHitCursor(crCollapse);
    } else {
        ShowHitCursor(InSizerZone(x, y) ? crSizeNWSE : FSavedCursor);
    }
    TExtraQuickCustomControl::MouseMove(shift, x, y);
}

void TCustomVectorPanel::EndPan() {
    // Clearing the flag first makes a second call harmless: MouseUp ends the pan and then releases
    // the capture, which can bring EndPan again through WM_CAPTURECHANGED.
    if (!std::exchange(FPanning, false))
        return;
    ShowHitCursor(FSavedCursor);
    ReleaseScrollers();
}

void TCustomVectorPanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    EndPan();
    ReleaseMouseCapture(*this);
    TExtraQuickCustomControl::MouseUp(button, shift, x, y);
}

bool TCustomVectorPanel::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint screenPos) {
    if (TExtraQuickCustomControl::DoMouseWheel(shift, wheelDelta, screenPos))
        return true;
    // Without scrollers the wheel is reported as unused. With one it counts as used, even if
    // nothing can move.
    if (HMax() < 0 && VMax() < 0)
        return false;
    // Alt or ssDouble selects the horizontal scroller, which also serves when the vertical one
    // cannot move.
    TNumBar* vertical = shift.HasAny({ssAlt, ssDouble}) ? nullptr : MovableScroller(trVertical);
    if (TNumBar* scroller = vertical ? vertical : MovableScroller(trHorizontal))
        scroller->DoMouseWheel(shift, wheelDelta, screenPos);
    return true;
}

} // namespace rb
