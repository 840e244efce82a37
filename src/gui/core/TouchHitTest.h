#pragma once

#include "windowing/WinControl.h"

namespace rb {

/// Has Windows ask the window, with WM_TOUCHHITTESTING, what a finger was aiming at. Needs Windows 8.
void RegisterForTouchHitTesting(HWND window);

/// Whether the control's quick flags make it a solid touch target.
bool IsTouchTarget(const TControl& control);
/// Whether this is a non-windowed touch target that is visible and enabled.
bool TakesTouch(const TControl& control);

/// Works out the answer to one WM_TOUCHHITTESTING: the nearest of the rectangles considered, the later one on a tie.
class TTouchHitTest {
public:
    explicit TTouchHitTest(const TMessage& message) : FInput(message.LParamAs<const TOUCH_HIT_TESTING_INPUT>()) {}

    void Consider(const TRect& screenRect);
    /// `rect` is in the control's client coordinates.
    void Consider(const TControl& control, TRect rect);
    /// The client rectangle of each child that TakesTouch.
    void ConsiderChildren(const TWinControl& parent);

    LRESULT Answer() const;

private:
    const TOUCH_HIT_TESTING_INPUT* FInput;
    TOUCH_HIT_TESTING_PROXIMITY_EVALUATION FBest{TOUCH_HIT_TESTING_PROXIMITY_FARTHEST, {}};
};

} // namespace rb
