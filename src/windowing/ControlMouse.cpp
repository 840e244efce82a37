#include "foundation/Rects.h"
#include "windowing/ControlRoutines.h"
#include "windowing/Menu.h"
#include "windowing/MouseButtons.h"
#include "windowing/Screen.h"

namespace rb {
namespace {

/// Where a press that is cancelled is said to end, and where a context menu that the keyboard asks for is said to be.
constexpr TPoint Nowhere{-1, -1};

TShiftState ShiftOf(const TMessage& message) {
    return KeysToShiftState(message.WParam) + MouseOriginToShiftState();
}

} // namespace

void TControl::WndProc(TMessage& message) {
    if (const auto event = DecodeButtonMessage(message)) {
        if (event->Action == TButtonAction::DoubleClick && !ControlStyle.Has(csDoubleClicks))
            message.Msg = MessagesOf(event->Button).Down;
        if (event->Button == mbLeft)
            ControlState.Put(csLButtonDown, event->Action != TButtonAction::Up);
    }
    HandleMessage(message);
}

bool TControl::HandleMouseMessage(TMessage& message) {
    if (const auto event = DecodeButtonMessage(message)) {
        if (event->Action == TButtonAction::Up)
            ButtonUp(message, event->Button);
        else
            ButtonDown(message, event->Button, event->Action == TButtonAction::DoubleClick);
        return true;
    }
    switch (message.Msg) {
    case WM_MOUSEMOVE:
        if (!ControlStyle.Has(csNoStdEvents))
            MouseMove(ShiftOf(message), message.Pos().X, message.Pos().Y);
        return true;
    case WM_MOUSEWHEEL:
        MouseWheelHandler(message);
        return message.Result != 0;
    case CM_MOUSEWHEEL:
        if (DoMouseWheel(KeysToShiftState(LOWORD(message.WParam)), message.WheelDelta(), message.Pos()))
            message.Result = 1;
        else if (FParent)
            message.Result = FParent->Perform(CM_MOUSEWHEEL, message.WParam, message.LParam);
        return true;
    case WM_CONTEXTMENU:
        HandleContextMenu(message);
        return true;
    case WM_CANCELMODE:
        if (MouseCapture())
            CancelPress();
        return false;
    case CM_MOUSEENTER:
        HoverChanged(message, OnMouseEnter);
        return true;
    case CM_MOUSELEAVE:
        HoverChanged(message, OnMouseLeave);
        return true;
    case CM_CURSORCHANGED:
        ShowCursorIfCurrent();
        return true;
    default:
        return false;
    }
}

void TControl::ButtonDown(TMessage& message, TMouseButton button, bool doubleClick) {
    TShiftState shift = ShiftOf(message);
    shift.Put(ssDouble, doubleClick);
    DefaultHandler(message);
    if (button == mbLeft) {
        if (ControlStyle.Has(csCaptureMouse))
            SetMouseCapture(true);
        if (ControlStyle.Has(csClickEvents))
            doubleClick ? DblClick() : ControlState.Include(csClicked);
    }
    if (!ControlStyle.Has(csNoStdEvents) && !IsDestroying())
        MouseDown(button, shift, message.Pos().X, message.Pos().Y);
}

void TControl::ButtonUp(TMessage& message, TMouseButton button) {
    const TShiftState shift = ShiftOf(message);
    // The default for the right button is the context menu, which must not open before the release is known.
    if (button != mbRight)
        DefaultHandler(message);
    if (button == mbLeft) {
        const bool clicked = ControlState.Has(csClicked) && RectContainsPoint(GetClientRect(), message.Pos());
        ControlState.Exclude(csClicked);
        if (ControlStyle.Has(csCaptureMouse))
            SetMouseCapture(false);
        if (clicked)
            Click();
    }
    if (!ControlStyle.Has(csNoStdEvents) && !IsDestroying())
        MouseUp(button, shift, message.Pos().X, message.Pos().Y);
    if (button == mbRight)
        DefaultHandler(message);
}

void TControl::CancelPress() {
    ControlState.Exclude(csClicked);
    if (ControlState.Has(csLButtonDown))
        Perform(WM_LBUTTONUP, 0, PointToLParam(Nowhere));
    SetMouseCapture(false);
}

void TControl::HoverChanged(const TMessage& message, TNotifyEvent event) {
    if (FParent)
        FParent->Perform(message.Msg, 0, reinterpret_cast<LPARAM>(this));
    if (message.LParam == 0)
        event(this);
}

void TControl::ShowCursorIfCurrent() {
    const bool current = MouseCapture() || (HoveredControl() == this && !GetCapture());
    if (current && Screen().Cursor() == crDefault)
        ::SetCursor(Screen().Cursors(FCursor));
}

bool TControl::MouseCapture() const {
    return GetCaptureControl() == this;
}

void TControl::SetMouseCapture(bool capture) {
    if (MouseCapture() != capture)
        SetCaptureControl(capture ? this : nullptr);
}

TPopupMenu* TControl::PopupMenu() const {
    return FPopupMenu;
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
    FPopupMenu = menu;
}

TPopupMenu* TControl::GetPopupMenu() {
    return FPopupMenu;
}

void TControl::HandleContextMenu(TMessage& message) {
    if (message.Result != 0)
        return;
    const bool byKeyboard = message.Pos() == Nowhere;
    const TPoint mousePos = byKeyboard ? Nowhere : ScreenToClient(message.Pos());
    if (!byKeyboard && !RectContainsPoint(GetClientRect(), mousePos))
        return DefaultHandler(message);

    const TKeepAlive alive(*this);
    bool handled = false;
    DoContextPopup(mousePos, handled);
    if (TPopupMenu* menu = GetPopupMenu(); !handled && !IsDestroying() && menu && menu->AutoPopup) {
        const TKeepAlive menuAlive(*menu);
        const TPoint point = byKeyboard ? GetClientOrigin() : message.Pos();
        menu->PopupComponent = this;
        menu->Popup(point.X, point.Y);
        handled = true;
    }
    if (handled)
        message.Result = 1;
    else
        DefaultHandler(message);
}

void TControl::MouseWheelHandler(TMessage& message) {
    if (TControl& top = TopControl(*this); &top != this)
        top.MouseWheelHandler(message);
    else
        message.Result = Perform(CM_MOUSEWHEEL, message.WParam, message.LParam);
}

void TControl::Gesture(const TGestureEventInfo& info, bool& handled) {
    OnGesture(this, info, handled);
    if (!handled)
        DoGesture(info, handled);
}

void TControl::Click() {
    OnClick(this);
}

void TControl::DblClick() {
    OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    OnMouseUp(this, button, shift, x, y);
}

bool TControl::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint screenPos) {
    bool handled = false;
    OnMouseWheel(this, shift, wheelDelta, screenPos, handled);
    return handled;
}

void TControl::DoContextPopup(TPoint mousePos, bool& handled) {
    OnContextPopup(this, mousePos, handled);
}

void TControl::DoTouch() {
    OnTouch(this);
}

void TControl::DoGesture(const TGestureEventInfo&, bool&) {}

} // namespace rb
