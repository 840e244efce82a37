/*
 * Turns cursor movement into deltas without end. StartEndlessDrag records the origin and hides the
 * cursor, EndlessDragDelta measures each step and wraps a mouse cursor inside EndlessDragClip, and
 * EndEndlessDrag puts it back and shows it. EndlessDragOrigin.X doubles as the running flag that
 * all of this depends on.
 */
#include "gui/core/EndlessDrag.h"

#include "foundation/NewerApis.h"
#include "foundation/Rects.h"
#include "runtime/Logging.h"
#include "runtime/Numbers.h"
#include "runtime/WinGeometry.h"
#include "windowing/ControlRoutines.h"
#include "windowing/Screen.h"

namespace rb {
namespace {

constexpr int EdgeMargin = 32;
constexpr int TouchMultiplier = 3;

/// The cursor position after the last step.
TPoint EndlessDragLast;
/// The area that the cursor may not leave.
TRect EndlessDragClip;

bool IsMouseDrag() {
    return !EndlessDragShift.HasAny({ssTouch, ssPen});
}

bool ReadCursor(TPoint& point) {
    return (NewerApis.GetPhysicalCursorPos ? NewerApis.GetPhysicalCursorPos : &GetCursorPos)(AsWin(point));
}

bool MoveCursor(TPoint point) {
    return (NewerApis.SetPhysicalCursorPos ? NewerApis.SetPhysicalCursorPos : &SetCursorPos)(point.X, point.Y);
}

/// The part of `screen` in which the cursor may move, less the margin.
TRect DragAreaOf(TRect screen) {
    if (TRect allowed; GetClipCursor(AsWin(allowed)))
        ClipRectTo(screen, allowed);
    // The margin makes the cursor wrap before it hits the edge, where Windows would stop it and
    // movement would be lost.
    InflateRectAll(screen, -EdgeMargin);
    return screen;
}

// Between 32 and 1888, position 20 becomes 1876 and 1900 becomes 44: the overshoot is carried over
// to the other side.
int Wrapped(int position, int low, int high) {
    if (position < low)
        return high - (low - position);
    return position > high ? low + (position - high) : position;
}

} // namespace

TPoint EndlessDragOrigin{MaxInt, 0};
TPoint EndlessDragMove;
TShiftState EndlessDragShift;
int EndlessDragMultiplier = 1;

bool IsEndlessDragRunning() {
    return EndlessDragOrigin.X != MaxInt;
}

void ToPhysicalPoint(TControl* control, TPoint& point) {
    if (!control || !NewerApis.LogicalToPhysicalPoint)
        return;
    if (TWinControl* top = TopControl(*control).AsWinControl())
        LogicalToPhysical(top->Handle(), point);
}

bool StartEndlessDrag(TControl* control, TPoint screenPoint, TShiftState shift) {
    if (IsEndlessDragRunning())
        return false;
    // Whatever can fail comes first, so that a failure leaves the cursor showing.
    try {
        ToPhysicalPoint(control, screenPoint);
        // Without a monitor the area of the drag before stays in use, or at first the desktop's.
        if (const auto monitor = Screen().MonitorFromPoint(screenPoint))
            EndlessDragClip = DragAreaOf(monitor->BoundsRect);
    } catch (...) {
        LogException(L"endless drag");
        return false;
    }
    // Windows counts these calls, so each FALSE needs one TRUE; the running checks here and in
    // EndEndlessDrag keep them paired.
    ShowCursor(FALSE);
    EndlessDragOrigin = EndlessDragLast = screenPoint;
    EndlessDragShift = shift;
    EndlessDragMultiplier = IsMouseDrag() ? 1 : TouchMultiplier;
    return true;
}

TPoint EndlessDragDelta() {
    TPoint cursor;
    // EndlessDragLast is left alone here, so the next step that can read the cursor includes the
    // movement missed now.
    if (!ReadCursor(cursor))
        return EndlessDragMove = {};
    // Last position minus present one: from 500 to 510 the way is -10, which touch triples to -30.
    const TPoint way = std::exchange(EndlessDragLast, cursor) - cursor;
    EndlessDragMove = {way.X * EndlessDragMultiplier, way.Y * EndlessDragMultiplier};

    const TRect& area = EndlessDragClip;
    const TPoint wrapped{Wrapped(cursor.X, area.Left, area.Right), Wrapped(cursor.Y, area.Top, area.Bottom)};
    // The next step measures from where the cursor really is, so the jump itself is no movement.
    if (IsMouseDrag() && wrapped != cursor && MoveCursor(wrapped))
        EndlessDragLast = wrapped;
    return EndlessDragMove;
}

bool EndEndlessDrag() {
    if (!IsEndlessDragRunning())
        return false;
    // Moved while still hidden, so the cursor is not seen jumping back.
    if (IsMouseDrag())
        MoveCursor(EndlessDragOrigin);
    ShowCursor(TRUE);
    EndlessDragOrigin.X = MaxInt;
    return true;
}

void InitEndlessDrag() {
    EndlessDragOrigin.X = MaxInt;
    EndlessDragClip = DragAreaOf(Screen().DesktopRect());
}

void DoneEndlessDrag() {
    EndEndlessDrag();
}

} // namespace rb
