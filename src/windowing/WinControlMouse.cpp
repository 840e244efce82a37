/*
 * Routes mouse, capture, cursor, menu and gesture messages from a window to the non-windowed
 * children drawn in it. WndProc hands pointer messages to RouteMouseMessage, which picks the child
 * holding the capture or the topmost one under the pointer and translates the position for it. Two
 * references shared by all controls of the module, CapturingChild and Hovered, record who holds
 * the mouse and who is under it. CapturingChild counts just as long as its parent's window has the
 * Windows capture, which GetCaptureControl checks on every call.
 */
#include "foundation/Rects.h"
#include "runtime/WinGeometry.h"
#include "windowing/Menu.h"
#include "windowing/Screen.h"
#include "windowing/WinControl.h"

namespace rb {
namespace {

/// Windows gives the capture to windows only: this is the non-windowed control for which its parent holds it.
TComponentRef<TControl> CapturingChild;
// The control that last received CM_MOUSEENTER or is about to; changed through SetHoveredControl,
// so that enter and leave stay paired.
TComponentRef<TControl> Hovered;

bool IsPointerMessage(UINT msg) {
    // The wheel is left out because its position is in screen coordinates, while the routing here
    // expects client coordinates.
    return msg >= WM_MOUSEMOVE && msg <= WM_XBUTTONDBLCLK && msg != WM_MOUSEWHEEL;
}

// Null for a non-windowed control without a parent, which SetCaptureControl treats like a null
// control.
TWinControl* WindowOf(TControl& control) {
    return control.AsWinControl() ? control.AsWinControl() : control.Parent();
}

bool IsHit(TControl& child, TPoint parentPos, bool allowDisabled) {
    // Relative to the child's corner: for a child at (10, 20), the parent's point (15, 28) becomes
    // (5, 8). A windowed child is tested by its whole bounds, frame included. CM_HITTEST comes
    // last and lets the control refuse a point inside them.
    const TPoint pos = parentPos - child.BoundsRect().TopLeft();
    const bool inside = child.AsWinControl() ? RectContainsPoint(child.BoundsRect(), parentPos)
                                             : RectContainsPoint(child.GetClientRect(), pos);
    return inside && child.Visible() && (allowDisabled || child.Enabled()) &&
           child.Perform(CM_HITTEST, 0, PointToLParam(pos)) != 0;
}

template <typename Control>
TControl* TopmostHit(const std::vector<Control*>& children, TPoint pos, bool allowDisabled) {
    // The lists run from the bottom to the top, so the search goes backwards.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (IsHit(**child, pos, allowDisabled))
            return *child;
    return nullptr;
}

TControl* InnermostAt(TWinControl& window, TPoint screenPoint, bool allowDisabled) {
    const TPoint pos = window.ScreenToClient(screenPoint);
    // Windows has found the innermost window already, but it overlooks the disabled ones and all inside them.
    if (TControl* inner = allowDisabled ? TopmostHit(window.WinControls(), pos, true) : nullptr)
        if (!inner->Enabled() || !window.Enabled())
            return InnermostAt(*inner->AsWinControl(), screenPoint, true);
    TControl* child = window.ControlAtPos(pos, allowDisabled);
    return child ? child : &window;
}

} // namespace

TControl* GetCaptureControl() {
    TWinControl* window = FindControl(GetCapture());
    return window && CapturingChild && CapturingChild->Parent() == window ? CapturingChild.get() : window;
}

void SetCaptureControl(TControl* control) {
    // Cleared before the capture moves: ReleaseCapture and SetCapture send WM_CAPTURECHANGED to
    // the old holder at once, and CaptureChanged would otherwise cancel the press of the former
    // child.
    CapturingChild = nullptr;
    TWinControl* window = control ? WindowOf(*control) : nullptr;
    if (!window) {
        ReleaseCapture();
        return;
    }
    if (GetCapture() != window->Handle())
        SetCapture(window->Handle());
    // Set after SetCapture, when the messages about the change are over. A windowed control needs
    // no entry, as GetCapture alone identifies it.
    if (control != window)
        CapturingChild = control;
}

TControl* FindDragTarget(TPoint screenPoint, bool allowDisabled) {
    // Climbs out of windows that belong to no control here. The first control found decides: if it
    // is disabled and that is not allowed, the answer is null, and its parents are not tried.
    for (HWND window = WindowFromPoint(ToWin(screenPoint)); window; window = GetAncestor(window, GA_PARENT))
        if (TWinControl* control = FindControl(window))
            return allowDisabled || control->Enabled() ? InnermostAt(*control, screenPoint, allowDisabled) : nullptr;
    return nullptr;
}

TControl* HoveredControl() {
    return Hovered;
}

void SetHoveredControl(TControl* control) {
    TControl* left = Hovered;
    if (left == control)
        return;
    // Changed before the notifications, so that a leave handler asking for the hovered control
    // gets the new one. That handler may also free `control` or move the hover on, hence the
    // comparison before CM_MOUSEENTER.
    Hovered = control;
    if (left && !left->IsDestroying())
        left->Perform(CM_MOUSELEAVE);
    if (control && Hovered == control)
        control->Perform(CM_MOUSEENTER);
}

TControl* TWinControl::ControlAtPos(TPoint pos, bool allowDisabled, bool allowWinControls) {
    // Windowed children lie above the non-windowed ones, so they are tried first.
    TControl* window = allowWinControls ? TopmostHit(FWinControls, pos, allowDisabled) : nullptr;
    return window ? window : TopmostHit(FGraphicControls, pos, allowDisabled);
}

void TWinControl::WndProc(TMessage& message) {
    if (IsPointerMessage(message.Msg) && RouteMouseMessage(message))
        return;
    if (message.Msg == WM_SETFOCUS || message.Msg == WM_KILLFOCUS)
        FocusMoved(message.Msg == WM_SETFOCUS);
    TControl::WndProc(message);
    // A window that lets the mouse through still takes it for its non-windowed children.
    if (message.Msg == WM_NCHITTEST && message.Result == HTTRANSPARENT &&
        ControlAtPos(ScreenToClient(message.Pos()), false))
        message.Result = HTCLIENT;
}

bool TWinControl::RouteMouseMessage(TMessage& message) {
    if (message.Msg == WM_MOUSEMOVE)
        TrackHover(message.Pos());
    TControl* capture = GetCaptureControl();
    // A captured child gets the message wherever the pointer is, possibly with negative
    // coordinates. If this control itself holds the capture, `child` equals `this` and normal
    // handling follows, even over a child.
    TControl* child = capture && WindowOf(*capture) == this ? capture : ControlAtPos(message.Pos(), false);
    if (!child || child == this)
        return false;
    const TPoint pos = message.Pos() - child->BoundsRect().TopLeft();
    message.Result = child->Perform(message.Msg, message.WParam, PointToLParam(pos));
    // Windows turns this release into the request for a context menu.
    if (message.Msg == WM_RBUTTONUP && message.Result == 0)
        DefaultHandler(message);
    return true;
}

void TWinControl::TrackHover(TPoint pos) {
    // Windows ends the request once it has sent WM_MOUSELEAVE. The flag avoids asking again on
    // every move, and MouseLeft resets it so that the next move asks anew.
    if (FHandle && !std::exchange(FTrackingMouse, true)) {
        TRACKMOUSEEVENT request{sizeof(request), TME_LEAVE, FHandle};
        TrackMouseEvent(&request);
    }
    // During a capture no other control can become hovered: the holder is hovered while the
    // pointer is inside it, and otherwise none is.
    TControl* candidate = GetCaptureControl();
    if (!candidate)
        candidate = ControlAtPos(pos, false);
    if (!candidate)
        candidate = this;
    // The detour over the screen is needed because the candidate may have its client area in
    // another place, or in another window.
    const bool inside = RectContainsPoint(candidate->GetClientRect(), candidate->ScreenToClient(ClientToScreen(pos)));
    SetHoveredControl(inside ? candidate : nullptr);
}

void TWinControl::MouseLeft() {
    FTrackingMouse = false;
    // While this window holds the capture, moves outside it still arrive and TrackHover decides. A
    // hovered control of another window is left alone, as the pointer may have entered it already.
    if (Hovered && WindowOf(*Hovered) == this && GetCapture() != FHandle)
        SetHoveredControl(nullptr);
}

void TWinControl::CaptureChanged(HWND newHolder) {
    // The capture stays with this window, so a press in progress goes on.
    if (newHolder == FHandle)
        return;
    ControlState -= {csLButtonDown, csClicked};
    if (TControl* child = CapturingChild; child && child->Parent() == this) {
        const TKeepAlive alive(*child);
        // Forgotten before CancelPress, so that code run from there no longer finds the child as
        // the capture holder.
        CapturingChild = nullptr;
        child->CancelPress();
    }
}

void TWinControl::RouteContextMenu(TMessage& message) {
    if (TControl* child = ControlAtPos(ScreenToClient(message.Pos()), false))
        child->Perform(message);
    if (!IsDestroying())
        HandleContextMenu(message);
}

bool TWinControl::ApplyCursor(const TMessage& message) {
    // Child windows pass WM_SETCURSOR up to their parents, so the message may concern another
    // window. Outside the client area the default handling supplies the sizing cursors.
    if (reinterpret_cast<HWND>(message.WParam) != FHandle || LOWORD(message.LParam) != HTCLIENT)
        return false;
    // crDefault means no choice at that level: the cursor of the screen comes first, then that of
    // the child under the pointer, then the control's own.
    TCursor cursor = Screen().Cursor();
    if (cursor == crDefault)
        if (const TControl* child = ControlAtPos(ScreenToClient(MouseCursorPos()), false))
            cursor = child->Cursor();
    ::SetCursor(Screen().Cursors(cursor == crDefault ? Cursor() : cursor));
    return true;
}

// Hosted windows send their parents commands too, so only the items of this control's own menus count.
void TWinControl::ClickOwnedMenuItem(TMessage& message) {
    // A non-zero LParam is the window of a control sending a notification; menus and accelerators
    // send 0.
    TMenuItem* item = message.LParam == 0 ? FindMenuCommand(LOWORD(message.WParam)) : nullptr;
    if (const TMenu* menu = item ? item->GetParentMenu() : nullptr; menu && menu->Owner() == this)
        item->Click();
    else
        DefaultHandler(message);
}

bool TWinControl::HandleInputMessage(TMessage& message) {
    switch (message.Msg) {
    case WM_MOUSELEAVE:
        MouseLeft();
        return true;
    case WM_CAPTURECHANGED:
        CaptureChanged(reinterpret_cast<HWND>(message.LParam));
        return true;
    case WM_CONTEXTMENU:
        RouteContextMenu(message);
        return true;
    case WM_COMMAND:
        ClickOwnedMenuItem(message);
        return true;
    case WM_SETCURSOR:
        message.Result = ApplyCursor(message);
        // With no cursor set, the message goes on to the default handling.
        return message.Result != 0;
    case WM_GESTURENOTIFY:
        if (const auto* notice = message.LParamAs<GESTURENOTIFYSTRUCT>())
            ConfigureGestures(*this, {notice->ptsLocation.x, notice->ptsLocation.y});
        // Windows requires this message to reach the default procedure, whatever was configured
        // here.
        return false;
    case WM_GESTURE:
        // An unhandled gesture must also go on, since the default procedure then closes its
        // handle.
        return RouteGesture(*this, reinterpret_cast<HGESTUREINFO>(message.LParam));
    case WM_TABLET_QUERYSYSTEMGESTURESTATUS:
        message.Result = TabletStatusAt(*this, message.Pos());
        return true;
    default:
        return false;
    }
}

} // namespace rb
