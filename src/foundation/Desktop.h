#pragma once

#include "runtime/Geometry.h"
#include "runtime/Win32.h"

// Keyboard, cursor and message-queue routines that need no control. For the GUI thread.

namespace rb {

/// As of the message that is being handled.
bool IsKeyDown(int virtualKey);

/// Sets the cursor to where it already is, so that the window under it gets a mouse move and updates its hover state.
void RefreshCursorPos();

/// Discards one pending WM_MOUSEMOVE of `window`, or of any window for null.
void DropMouseMoveMessage(HWND window);

/// Dispatches up to `count` pending paint messages, and nothing else.
void ProcessPaintMessages(int count);

/// The screen point of the last click in a popup menu; an X of MaxInt means that there is none.
TPoint LastPopupClickPoint();
void SetLastPopupClickPoint(int x, int y);

/// Whether Windows animates minimising and restoring. A change is not saved to the user's profile.
bool GetMinimizeAnimation();
void SetMinimizeAnimation(bool on);

} // namespace rb
