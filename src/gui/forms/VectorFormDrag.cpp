// How the vector form moves and sizes itself under the mouse or a finger.

#include "gui/forms/VectorForm.h"

#include "foundation/Desktop.h"
#include "foundation/NewerApis.h"
#include "foundation/Rects.h"
#include "gui/core/ControlTools.h"
#include "runtime/WinGeometry.h"

#include <cstdlib>

namespace rb {
namespace {

// In 96-PPI units.
constexpr float CornerReach = 12;
constexpr float PanCornerReach = 96;
/// A two-finger tap with the fingers this far apart closes the form.
constexpr float CloseTapDistance = 125;

constexpr int MostPaintsPerSizingStep = 256;

/// By zone, from ZoneInside.
constexpr TCursor ZoneCursors[] = {crDefault,  crSizeWE, crSizeWE,   crSizeNS,  crSizeNWSE,
                                   crSizeNESW, crSizeNS, crSizeNESW, crSizeNWSE};

constexpr int WithoutGrip(int zone) {
    return zone < 0 ? zone : zone & ~ZoneGrip;
}

TCursor CursorOfZone(int zone) {
    return ZoneCursors[IsSizingZone(zone) ? zone : ZoneInside];
}

void KeepSquare(TRect& bounds, int zone) {
    if (zone == WMSZ_BOTTOMLEFT || zone == WMSZ_BOTTOMRIGHT)
        bounds.Bottom = bounds.Top + bounds.Width();
    else if (zone == WMSZ_TOPLEFT || zone == WMSZ_TOPRIGHT)
        bounds.Top = bounds.Bottom - bounds.Width();
}

} // namespace

int TVectorForm::FrameHitTest(int x, int y) const {
    const TRect area = InsideBorder(ClientRectOf(*this), WindowBorder());
    if (!HasSizingFrame() || RectContainsPoint(area, {x, y}))
        return Options.Has(wpNoMoveFromClient) ? ZoneNone : ZoneInside;

    const int reachX = std::min(area.Width() / 4, Metrics().Scaled(CornerReach));
    const int reachY = std::min(area.Height() / 4, Metrics().Scaled(CornerReach));
    const bool right = x >= area.Right - reachX;
    const bool bottom = y >= area.Bottom - reachY;
    // A corner's code is the sum of those of its two edges.
    int zone = right && bottom ? ZoneGrip : 0;
    if (HasSizeableWidth())
        zone += right ? WMSZ_RIGHT : x < area.Left + reachX ? WMSZ_LEFT : 0;
    if (HasSizeableHeight())
        zone += bottom ? WMSZ_BOTTOM : y < area.Top + reachY ? WMSZ_TOP : 0;
    return zone;
}

void TVectorForm::SetDragState(int state) {
    FDragState = state;
    SetCursor(state == DragMoving ? crSizeAll : CursorOfZone(state));
}

bool TVectorForm::BeginSizing(TPoint screenPoint, int zone) {
    if (!HasSizingFrame())
        return false;
    const TRect bounds = BoundsRect();
    FDragOffset = screenPoint - TPoint{MovesRightEdge(zone) ? bounds.Right : bounds.Left,
                                       MovesBottomEdge(zone) ? bounds.Bottom : bounds.Top};
    SetDragState(zone);
    FHotZone = zone;
    SetBorderTarget(true);
    return true;
}

bool TVectorForm::BeginMoving(TPoint screenPoint, TShiftState shift) {
    if (!Options.Has(wpMovable) || WindowState() != wsNormal)
        return false;
    FDragOffset = screenPoint - BoundsRect().TopLeft();
    SetDragState(shift.Has(ssTouch) ? DragMoving : DragPending);
    return true;
}

void TVectorForm::StartFrameDrag(TControl& control, TShiftState shift, int x, int y, int zone) {
    if (IsDraggingFrame()) {
        if (&control != this)
            control.SetMouseCapture(false);
        return;
    }
    const TPoint point = control.ClientToScreen({x, y});
    const int edge = WithoutGrip(zone);
    bool drags = false;
    if (edge != zone && Captionized())
        SetCaptionizedEx(false, false);
    else if (IsSizingZone(edge))
        drags = BeginSizing(point, edge);
    else if (edge == ZoneInside)
        drags = BeginMoving(point, shift);

    if (drags)
        SetMouseCapture(true);
    else
        control.SetMouseCapture(false);
}

void TVectorForm::DragFrame(TControl& control, TShiftState shift, int x, int y) {
    const TPoint point = control.ClientToScreen({x, y}) - FDragOffset;
    if (IsSizingZone(FDragState))
        DragSize(point, shift);
    else if (IsDraggingFrame())
        DragMove(point);
}

void TVectorForm::DragMove(TPoint position) {
    if (FDragState == DragMoving) {
        const TPoint snapped = SnapPosition(position);
        SetBounds(snapped.X, snapped.Y, Width(), Height());
    } else if (std::abs(position.X - Left()) >= TrueTwoPixels || std::abs(position.Y - Top()) >= TrueTwoPixels) {
        SetDragState(DragMoving);
    }
}

void TVectorForm::DragSize(TPoint edges, TShiftState shift) {
    const int zone = FDragState;
    TRect bounds = MovingEdgesOf({edges.X, edges.Y, edges.X, edges.Y}, BoundsRect(), zone);
    if (shift.Has(ssShift))
        KeepSquare(bounds, zone);
    SnapFrameRect(zone, bounds);
    ConstrainPosition(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    SetBoundsRect(bounds);
    if (Options.Has(wpNoFlickerSizing))
        ProcessPaintMessages(MostPaintsPerSizingStep);
    // The window that was uncovered may have set its own cursor.
    Perform(CM_CURSORCHANGED);
}

void TVectorForm::EndFrameDrag() {
    if (!IsDraggingFrame())
        return;
    const bool sized = IsSizingZone(FDragState);
    SetDragState(DragIdle);
    if (sized) {
        SetBorderTarget(false);
        SaveUncaptionizedSize();
    }
    SetMouseCapture(false);
}

void TVectorForm::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft && !IsDraggingFrame() && !shift.HasAll({ssTouch, ssDouble}))
        StartFrameDrag(*this, shift, x, y, FrameHitTest(x, y));
    TUnpaintedWPForm::MouseDown(button, shift, x, y);
}

void TVectorForm::MouseMove(TShiftState shift, int x, int y) {
    if (IsDraggingFrame())
        DragFrame(*this, shift, x, y);
    else
        SetCursor(CursorOfZone(WithoutGrip(FrameHitTest(x, y))));
    TUnpaintedWPForm::MouseMove(shift, x, y);
}

void TVectorForm::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    EndFrameDrag();
    TUnpaintedWPForm::MouseUp(button, shift, x, y);
}

void TVectorForm::Pan(const TGestureEventInfo& info) {
    const TPoint point = info.Location;
    if (info.Flags.Has(gfBegin)) {
        const int reach = std::min(Width() / 3, Metrics().DispTrueScaledTrunc(PanCornerReach));
        const int zone = point.X < reach ? WMSZ_TOPLEFT : point.X >= Width() - reach ? WMSZ_TOPRIGHT : ZoneInside;
        StartFrameDrag(*this, {ssTouch}, point.X, point.Y, zone);
    } else {
        DragFrame(*this, {ssTouch}, point.X, point.Y);
    }
    if (info.Flags.Has(gfEnd))
        EndFrameDrag();
}

void TVectorForm::DoGesture(const TGestureEventInfo& info, bool& handled) {
    if (info.GestureID == igiPan) {
        Pan(info);
    } else if (info.GestureID != igiTwoFingerTap) {
        return;
    } else if (info.Distance >= Metrics().TrueScaledTrunc(CloseTapDistance)) {
        Close();
    } else if (CanMaximize()) {
        SetMaximized(!Maximized());
    }
    handled = true;
}

bool TVectorForm::IsDragSurface(TPoint physicalPoint) {
    if (NewerApis.PhysicalToLogicalPoint)
        NewerApis.PhysicalToLogicalPoint(Handle(), AsWin(physicalPoint));
    const TPoint point = ScreenToClient(physicalPoint);
    return FrameHitTest(point.X, point.Y) != ZoneInside && !ControlAtPos(point, true, true);
}

} // namespace rb
