#pragma once

#include "windowing/Input.h"

// A drag that never runs out of screen: the cursor is hidden, jumps to the opposite side whenever it nears an edge of
// the monitor, and shows again where the drag began. One runs at a time. GUI thread only.

namespace rb {

class TControl;

/// Where the cursor will show again, in physical screen coordinates. X is MaxInt while no drag runs.
extern TPoint EndlessDragOrigin;
/// What the last EndlessDragDelta measured, times the multiplier. Positive is leftward and upward.
extern TPoint EndlessDragMove;
/// The shift state at the start of the drag.
extern TShiftState EndlessDragShift;
/// A drag starts with 1 for the mouse and 3 for touch or pen, which also never move the cursor.
extern int EndlessDragMultiplier;

bool IsEndlessDragRunning();
/// False, and nothing changes, when a drag is running already or this one cannot start.
bool StartEndlessDrag(TControl* control, TPoint screenPoint, TShiftState shift);
/// Measures the movement since the last step. Answers the new EndlessDragMove.
TPoint EndlessDragDelta();
/// Answers whether a drag was running.
bool EndEndlessDrag();

/// From the logical screen coordinates of the control's window to physical ones.
void ToPhysicalPoint(TControl* control, TPoint& point);

void InitEndlessDrag();
void DoneEndlessDrag();

} // namespace rb
