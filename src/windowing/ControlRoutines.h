#pragma once

#include "windowing/WinControl.h"

namespace rb {

/// Hands a pressed button from one control to another: `source` gets the release at its client point (x, y), then
/// `target`, if there is one, gets the press at the same place on the screen.
void TransferMouseDown(TControl& source, TControl* target, TMouseButton button, TShiftState shift, int x, int y);

/// Gives the control a mouse move to where the cursor is, with no keys down.
void SendCursorMouseMove(TControl& control);

/// Both do nothing for a hidden control. `flags` are those of RedrawWindow.
void DisableRedraw(TWinControl& control);
void EnableRedraw(TWinControl& control, UINT flags);

/// The control at the top of the parent chain.
TControl& TopControl(TControl& control);

} // namespace rb
