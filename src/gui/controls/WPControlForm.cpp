/*
 * Passes keys and wheel messages between the panel, its children and the window it is embedded in.
 * Keys go through the panel's own handling first and then on to the parent window. Wheel messages
 * are offered to other controls before the panel, and message.Result tells each step whether an
 * earlier one has used them.
 */
#include "gui/controls/WPControlForm.h"

#include "gui/core/ControlTools.h"
#include "gui/core/PaintRoots.h"
#include "runtime/Scope.h"

namespace rb {

TWPControlForm::TWPControlForm(TComponent* owner) : TWPControl(owner) {
    SetPaintRoot(*this, true);
}

void TWPControlForm::ReparentTo(HWND parentWindow, TWinControl* parentControl) {
    SetParent(nullptr);
    SetParentWindow(parentControl ? parentControl->Handle() : parentWindow);
}

void TWPControlForm::PassKeyToParentWindow(const TMessage& message) {
    // The key code is set to 0 when the key has been used up, so such a key goes no further.
    if (message.WParam == 0 || !HandleAllocated())
        return;
    if (const HWND parent = GetParent(ExistingHandle()))
        SendMessageW(parent, message.Msg, message.WParam, message.LParam);
}

void TWPControlForm::RouteWheel(TMessage& message) {
    // A child that does not use the wheel hands the message back up to here.
    if (message.Result != 0 || ControlState.Has(csRoutingWheel))
        return;
    if (!GetCapture()) {
        {
            // The flag stops the message from circling between child and panel, and TFinally
            // clears it even when a handler throws.
            ControlState.Include(csRoutingWheel);
            const TFinally routed([this] { ControlState.Exclude(csRoutingWheel); });
            ForwardMouseWheel(*this, message, true);
        }
        if (message.Result == 0)
            MouseWheelTo(*this, message);
    }
    // Also set when nobody scrolled or the mouse is captured, so the message ends here.
    message.Result = 1;
}

void TWPControlForm::MouseWheelHandler(TMessage& message) {
    if (message.Result != 0)
        return;
    if (!GetCapture()) {
        ForwardMouseWheel(*this, message, false);
        if (message.Result == 0)
            TWPControl::MouseWheelHandler(message);
    }
    message.Result = 1;
}

void TWPControlForm::HandleMessage(TMessage& message) {
    switch (message.Msg) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        TWPControl::HandleMessage(message);
        PassKeyToParentWindow(message);
        break;
    case CN_KEYDOWN:
    case CN_KEYUP:
        TWPControl::HandleMessage(message);
        // Key events run only for keys that the inherited handling has left unused.
        if (message.Result == 0)
            message.Result = message.Msg == CN_KEYDOWN ? DoKeyDown(message) : DoKeyUp(message);
        break;
    case CM_MOUSEWHEEL:
        RouteWheel(message);
        break;
    default:
        TWPControl::HandleMessage(message);
    }
}

} // namespace rb
