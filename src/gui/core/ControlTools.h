#pragma once

#include "windowing/WinControl.h"

// Routines that the toolkit's controls and forms share. GUI thread only.

namespace rb {

/// (0, 0, Width, Height), whatever the control's client rectangle is.
TRect ClientRectOf(const TControl& control);
/// A client point of `source` as a client point of `target`.
TPoint ConvertPoint(const TControl& target, const TControl& source, TPoint point);
/// While the parent's alignment is disabled, the change counts as one made by alignment, and the anchors stay.
void SetBoundsKeepAnchors(TControl& control, int left, int top, int width, int height);

/// Nobody would see an animation of the control, so it should jump to its end.
bool CannotAnimate(const TControl& control);
bool CannotAnimateWindowed(const TWinControl& control);

constexpr TColor NoBackColor = 0xFF000000;
/// The colour that shows behind the control; NoBackColor without a parent.
TColor ParentBackColor(const TControl& control);

/// The control that last called TakeMouseCapture, until it releases the capture or is freed.
TControl* QuickCapture();
void TakeMouseCapture(TControl& control);
/// Does nothing unless the control is QuickCapture.
void ReleaseMouseCapture(const TControl& control);

/// Whether Windows made this mouse input from a touch that the control gets as raw touch as well, and so must ignore.
bool IsTouchSynthesised(const TControl& control, TShiftState shift);
/// The shift state for a mouse operation that a control makes from a touch point itself.
TShiftState ToolkitTouchShift();

/// Hands a wheel message to the control under its position, unless that is `control`: as CM_MOUSEWHEEL, which climbs
/// through the parents, or else to that control alone.
void ForwardMouseWheel(const TControl& control, TMessage& message, bool byMessage);
/// The result becomes 1 when the control uses the wheel.
void MouseWheelTo(TControl& control, TMessage& message);
/// Hands a gesture that `source` got to `target`, in the target's coordinates.
void ForwardGesture(TControl& target, const TControl& source, const TGestureEventInfo& info, bool& handled);
/// Answers WM_CONTEXTMENU for a windowed control without asking its children.
void ControlContextMenu(TControl& control, TMessage& message);
/// Gives the keyboard focus away, if the control has it.
void RemoveFocus(TWinControl& control);

/// Sets or clears bits of a window's GWL_STYLE or GWL_EXSTYLE, writing only when that changes it.
void SetWindowStyleBits(HWND window, int index, DWORD bits, bool on);
/// For WM_GESTURENOTIFY: blocks the window's gestures while a popup menu is open elsewhere. True when it did so, and
/// the inherited handling must be skipped.
bool BlockGesturesForMenu(TWinControl& window);

} // namespace rb
