/*
 * Small helpers for bounds, mouse capture, wheel, gestures, focus and window styles that work on
 * the control they are given. The state they share is CaptureHolder, which TakeMouseCapture sets
 * and ReleaseMouseCapture checks, so a control can only give up a capture that it took through
 * these functions and that no other has taken over here since.
 */
#include "gui/core/ControlTools.h"

#include "gui/core/MenuEvents.h"
#include "runtime/Scope.h"
#include "windowing/Form.h"

namespace rb {
namespace {

TComponentRef<TControl> CaptureHolder;

bool IsOnScreen(const TWinControl* control) {
    return control && control->HandleAllocated() && IsWindowVisible(control->ExistingHandle());
}

} // namespace

TRect ClientRectOf(const TControl& control) {
    return {0, 0, control.Width(), control.Height()};
}

TPoint ConvertPoint(const TControl& target, const TControl& source, TPoint point) {
    return target.ScreenToClient(source.ClientToScreen(point));
}

void SetBoundsKeepAnchors(TControl& control, int left, int top, int width, int height) {
    const bool wasAligning = control.ControlState.Has(csAligning);
    if (control.Parent() && control.Parent()->AlignDisabled())
        control.ControlState.Include(csAligning);
    // Runs on an exception too, and puts back the earlier value, so a call made during an
    // alignment leaves csAligning set.
    const TFinally restore([&] { control.ControlState.Put(csAligning, wasAligning); });
    control.SetBounds(left, top, width, height);
}

// Looks at the parent's window, because a control without a window of its own is painted there;
// CannotAnimateWindowed asks the control's own window.
bool CannotAnimate(const TControl& control) {
    return control.IsLoading() || !control.Visible() || !IsOnScreen(control.Parent());
}

bool CannotAnimateWindowed(const TWinControl& control) {
    return control.IsLoading() || !control.Visible() || !IsOnScreen(&control);
}

TColor ParentBackColor(const TControl& control) {
    return control.Parent() ? control.Parent()->GetBackColor() : NoBackColor;
}

TControl* QuickCapture() {
    return CaptureHolder;
}

void TakeMouseCapture(TControl& control) {
    if (GetCaptureControl() != &control)
        SetCaptureControl(&control);
    CaptureHolder = &control;
}

void ReleaseMouseCapture(const TControl& control) {
    if (QuickCapture() != &control)
        return;
    // Cleared before the capture goes, so code that runs on the loss of capture already finds
    // QuickCapture empty.
    CaptureHolder = {};
    SetCaptureControl(nullptr);
}

bool IsTouchSynthesised(const TControl& control, TShiftState shift) {
    // ssCommand marks the input that the toolkit made itself with ToolkitTouchShift, which must
    // get through although it carries ssTouch.
    return control.ControlStyle.Has(csTouch) && shift.Has(ssTouch) && !shift.Has(ssCommand);
}

TShiftState ToolkitTouchShift() {
    return KeyboardStateToShiftState() + TShiftState{ssLeft, ssTouch, ssCommand};
}

void ForwardMouseWheel(const TControl& control, TMessage& message, bool byMessage) {
    TControl* target = FindDragTarget(message.Pos(), false);
    // Passing the message back to the control that is forwarding it could go round without end.
    if (!target || target == &control)
        return;
    if (byMessage)
        message.Result = target->Perform(CM_MOUSEWHEEL, message.WParam, message.LParam);
    else
        MouseWheelTo(*target, message);
}

void MouseWheelTo(TControl& control, TMessage& message) {
    // The wheel handler may free the control, and DoMouseWheel must still return into a living
    // object.
    const TKeepAlive alive(control);
    if (control.DoMouseWheel(KeysToShiftState(LOWORD(message.WParam)), message.WheelDelta(), message.Pos()))
        message.Result = 1;
}

void ForwardGesture(TControl& target, const TControl& source, const TGestureEventInfo& info, bool& handled) {
    TGestureEventInfo converted = info;
    converted.Location = ConvertPoint(target, source, info.Location);
    // For other gestures TapLocation is passed on as it came, in the source's coordinates.
    if (info.GestureID == igiPressAndTap)
        converted.TapLocation = ConvertPoint(target, source, info.TapLocation);
    target.Gesture(converted, handled);
}

void ControlContextMenu(TControl& control, TMessage& message) {
    control.HandleContextMenu(message);
}

void RemoveFocus(TWinControl& control) {
    if (!control.Focused())
        return;
    if (TCustomForm* form = GetParentForm(&control))
        form->FocusControl(nullptr);
    else
        SetFocus(nullptr);
}

void SetWindowStyleBits(HWND window, int index, DWORD bits, bool on) {
    const auto old = static_cast<DWORD>(GetWindowLongW(window, index));
    // With bits 0x30 and an old style of 0x11, switching on gives 0x31 and switching off gives
    // 0x01.
    const DWORD style = on ? old | bits : old & ~bits;
    if (style != old)
        SetWindowLongW(window, index, static_cast<LONG>(style));
}

bool BlockGesturesForMenu(TWinControl& window) {
    if (!MenuEvents.OnMenuBlocksGestures(window))
        return false;
    GESTURECONFIG blockAll{.dwID = 0, .dwWant = 0, .dwBlock = GC_ALLGESTURES};
    if (GestureApis.SetGestureConfig)
        GestureApis.SetGestureConfig(window.ExistingHandle(), 0, 1, &blockAll, sizeof blockAll);
    return true;
}

} // namespace rb
