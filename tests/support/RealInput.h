#pragma once

#include "windowing/Control.h"

// Mouse and keyboard input that goes through Windows, as a user's does. For DESKTOP tests. Points are on the screen.

namespace rb {

/// These only put input into the queue: use them where the code under test runs the message loop (see TIdleScript).
namespace queued {

void MoveMouse(TPoint point);
/// Never taken for the second half of a double click.
void PressButton(TMouseButton button = mbLeft);
void ReleaseButton(TMouseButton button = mbLeft);
void ClickAt(TPoint point, TMouseButton button = mbLeft);
void DoubleClickAt(TPoint point, TMouseButton button = mbLeft);
/// Positive notches turn the wheel away from the user. Windows gives the turn to the window that has the focus.
void TurnWheel(int notches);

void PressKey(WORD virtualKey);
void ReleaseKey(WORD virtualKey);
/// Presses and releases a key while those of ssShift, ssCtrl and ssAlt that are given are held.
void TypeKey(WORD virtualKey, TShiftState modifiers = {});
/// By the keys of the current layout.
void TypeText(std::wstring_view text);

} // namespace queued

// The same, and then the messages are handled, as the host's loop would.
void MoveMouse(TPoint point);
void PressButton(TMouseButton button = mbLeft);
void ReleaseButton(TMouseButton button = mbLeft);
void ClickAt(TPoint point, TMouseButton button = mbLeft);
void DoubleClickAt(TPoint point, TMouseButton button = mbLeft);
void DragMouse(TPoint from, TPoint to, TMouseButton button = mbLeft);
void TurnWheel(int notches);
void PressKey(WORD virtualKey);
void ReleaseKey(WORD virtualKey);
void TypeKey(WORD virtualKey, TShiftState modifiers = {});
void TypeText(std::wstring_view text);

inline TPoint CenterOf(const TControl& control) {
    return control.ClientToScreen({control.Width() / 2, control.Height() / 2});
}
inline TPoint CenterOf(const TRect& rect) {
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}

/// Lets go of the keys and buttons that a failed test has left down, and moves the mouse into a corner.
void ResetInput();

} // namespace rb
