#pragma once

#include "runtime/Win32.h"

namespace rb {

/// Windows' functions for raw touch and touch hit testing. Each is null when it is missing; a test may stand in for a
/// device.
struct TTouchApis {
    BOOL(WINAPI* GetTouchInputInfo)(HTOUCHINPUT, UINT count, TOUCHINPUT*, int size) = nullptr;
    BOOL(WINAPI* CloseTouchInputHandle)(HTOUCHINPUT) = nullptr;
    BOOL(WINAPI* RegisterTouchHitTestingWindow)(HWND, ULONG mode) = nullptr;
    BOOL(WINAPI* EvaluateProximityToRect)
    (const RECT*, const TOUCH_HIT_TESTING_INPUT*, TOUCH_HIT_TESTING_PROXIMITY_EVALUATION*) = nullptr;
    LRESULT(WINAPI* PackTouchHitTestingProximityEvaluation)
    (const TOUCH_HIT_TESTING_INPUT*, const TOUCH_HIT_TESTING_PROXIMITY_EVALUATION*) = nullptr;
};

extern TTouchApis TouchApis;

void BindTouchApis();
void UnbindTouchApis();

} // namespace rb
