#include "gui/core/TouchHitTest.h"

#include "gui/core/QuickFlags.h"
#include "gui/core/Regions.h"
#include "gui/core/TouchApis.h"
#include "runtime/WinGeometry.h"

namespace rb {

void RegisterForTouchHitTesting(HWND window) {
    if (TouchApis.RegisterTouchHitTestingWindow)
        TouchApis.RegisterTouchHitTestingWindow(window, TOUCH_HIT_TESTING_CLIENT);
}

bool IsTouchTarget(const TControl& control) {
    return QuickFlagsOf(control).HasAll({TQuickFlag::Solid, TQuickFlag::TouchTarget});
}

bool TakesTouch(const TControl& control) {
    return !control.AsWinControl() && IsTouchTarget(control) && control.Visible() && control.Enabled();
}

void TTouchHitTest::Consider(const TRect& screenRect) {
    TOUCH_HIT_TESTING_PROXIMITY_EVALUATION evaluation{};
    if (TouchApis.EvaluateProximityToRect &&
        TouchApis.EvaluateProximityToRect(AsWin(screenRect), FInput, &evaluation) && evaluation.score <= FBest.score)
        FBest = evaluation;
}

void TTouchHitTest::Consider(const TControl& control, TRect rect) {
    Consider(MovedRect(rect, control.GetClientOrigin()));
}

void TTouchHitTest::ConsiderChildren(const TWinControl& parent) {
    const TPoint parentOrigin = parent.GetClientOrigin();
    for (const TControl* child : parent.GraphicControls())
        if (TakesTouch(*child))
            Consider(MovedRect(child->GetClientRect(), parentOrigin + child->BoundsRect().TopLeft()));
}

LRESULT TTouchHitTest::Answer() const {
    const auto pack = TouchApis.PackTouchHitTestingProximityEvaluation;
    return pack ? pack(FInput, &FBest) : 0;
}

} // namespace rb
