#include "runtime/Scope.h"
#include "runtime/WinGeometry.h"
#include "windowing/WinControl.h"
#include "windowing/WindowRegistry.h"

#include <algorithm>

namespace rb {
namespace {

constexpr UINT KeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

/// What the window's frame takes away from its size.
TSize FrameSize(const TWinControl& control) {
    return {control.Width() - control.ClientWidth(), control.Height() - control.ClientHeight()};
}

} // namespace

HWND TWinControl::Handle() {
    if (!FHandle && Parent())
        Parent()->HandleNeeded();
    if (!FHandle && !IsDestroying())
        CreateWnd();
    return FHandle;
}

void TWinControl::CreateParams(TCreateParams& params) {
    params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    if (ControlStyle.Has(csAcceptsControls))
        params.Style |= WS_CLIPCHILDREN;
    if (!Enabled())
        params.Style |= WS_DISABLED;
    const HWND parent = Parent() ? Parent()->FHandle : FParentWindow;
    // A control that is nowhere yet, or whose foreign parent has gone, is parked out of sight.
    params.WndParent = IsWindow(parent) ? parent : HWND_MESSAGE;
}

void TWinControl::CreateWnd() {
    TCreateParams params;
    CreateParams(params);

    DisableAlign();
    const TFinally enable([&] { EnableAlign(); });
    const TSize assumedFrame = FrameSize(*this);
    TWindowRegistry::CreateWindowOf(*this, params);
    // A frame that shows only now has not made the parent smaller than its anchored children knew it.
    const TSize frame = FrameSize(*this);
    for (TControl* child : Controls()) {
        child->FAnchorParentSize.Width -= frame.Width - assumedFrame.Width;
        child->FAnchorParentSize.Height -= frame.Height - assumedFrame.Height;
    }

    RestackWindow();
    if (ControlStyle.Has(csTouch) && GestureApis.RegisterTouchWindow)
        GestureApis.RegisterTouchWindow(FHandle, TWF_WANTPALM);
}

void TWinControl::DestroyHandle() {
    TWindowRegistry::DestroyWindowOf(*this);
}

void TWinControl::WindowDestroyed() {
    FHandle = nullptr;
    FShowing = false;
    FTrackingMouse = false;
}

void TWinControl::RecreateWnd() {
    if (!FHandle)
        return;
    const TComponentRef<TWinControl> focused = FindControl(GetFocus());
    DestroyHandle();
    UpdateControlState();
    if (ContainsControl(focused) && focused->HandleAllocated())
        ::SetFocus(focused->FHandle);
}

void TWinControl::SetParentWindow(HWND window) {
    if (Parent() || window == FParentWindow)
        return;
    const bool moves = FHandle && FParentWindow && window;
    FParentWindow = window;
    if (moves)
        ::SetParent(FHandle, window);
    else
        DestroyHandle();
    UpdateControlState();
}

void TWinControl::UpdateControlState() {
    if (Parent() ? Parent()->Showing() : CanShowAlone())
        UpdateShowing();
}

void TWinControl::UpdateShowing() {
    const TKeepAlive alive(*this);
    const bool show = Visible() && !IsLoading() && !IsDestroying();
    if (show)
        HandleNeeded();
    const bool changed = FHandle && std::exchange(FShowing, show) != show;
    // The children come first, so that they appear together with this window.
    for (std::size_t i = 0; FShowing && i < FWinControls.size(); ++i)
        FWinControls[i]->UpdateShowing();
    if (changed && FHandle)
        Perform(CM_SHOWINGCHANGED);
}

void TWinControl::SetZOrder(bool topMost) {
    if (Parent())
        TControl::SetZOrder(topMost);
    else if (FHandle)
        SetWindowPos(FHandle, topMost ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, KeepPlace);
}

void TWinControl::SetZOrderPosition(int position) {
    if (Parent() && Parent()->Reorder(*this, position))
        RestackWindow();
}

void TWinControl::RestackWindow() {
    if (!FHandle || !Parent())
        return;
    const std::vector<TWinControl*>& siblings = Parent()->FWinControls;
    const auto above = std::find_if(std::ranges::find(siblings, this) + 1, siblings.end(),
                                    [](const TWinControl* sibling) { return sibling->FHandle; });
    SetWindowPos(FHandle, above == siblings.end() ? HWND_TOP : (*above)->FHandle, 0, 0, 0, 0, KeepPlace);
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    if (TRect::FromBounds(left, top, width, height) == BoundsRect())
        return;
    if (FHandle && !IsIconic(FHandle)) {
        SetWindowPos(FHandle, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    const TSize oldSize = BoundsRect().Size();
    if (!CheckNewSize(width, height))
        return;
    UpdateBoundsRect(TRect::FromBounds(left, top, width, height));
    if (WINDOWPLACEMENT placement{sizeof(placement)}; FHandle && GetWindowPlacement(FHandle, &placement)) {
        placement.rcNormalPosition = ToWin(BoundsRect());
        SetWindowPlacement(FHandle, &placement);
    }
    RequestAlign();
    if (BoundsRect().Size() != oldSize)
        SizeSettled();
}

void TWinControl::SizeSettled() {
    Realign();
    if (!IsLoading())
        Resize();
}

TRect TWinControl::GetClientRect() const {
    TRect client;
    return FHandle && ::GetClientRect(FHandle, AsWin(client)) ? client : TControl::GetClientRect();
}

TPoint TWinControl::GetClientOrigin() const {
    TPoint origin;
    return FHandle && ::ClientToScreen(FHandle, AsWin(origin)) ? origin : TControl::GetClientOrigin();
}

bool TWinControl::ReadWindowBounds() {
    TRect bounds;
    if (!FHandle || IsIconic(FHandle) || !GetWindowRect(FHandle, AsWin(bounds)))
        return false;
    if (GetWindowLongW(FHandle, GWL_STYLE) & WS_CHILD)
        MapWindowPoints(nullptr, GetAncestor(FHandle, GA_PARENT), reinterpret_cast<POINT*>(&bounds), 2);
    if (bounds == BoundsRect())
        return false;
    UpdateBoundsRect(bounds);
    return true;
}

void TWinControl::LimitNewSize(WINDOWPOS& position) {
    if ((position.flags & SWP_NOSIZE) || IsIconic(FHandle) || IsZoomed(FHandle))
        return;
    if (!CheckNewSize(position.cx, position.cy))
        position.flags |= SWP_NOSIZE;
}

bool TWinControl::HandleWindowMessage(TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT:
        PaintHandler(message);
        return true;
    case WM_ERASEBKGND: {
        const TRect client = GetClientRect();
        FillRect(reinterpret_cast<HDC>(message.WParam), AsWin(client), BrushHandle());
        message.Result = 1;
        return true;
    }
    case WM_WINDOWPOSCHANGING:
        LimitNewSize(*message.LParamAs<WINDOWPOS>());
        return false;
    case WM_WINDOWPOSCHANGED: {
        const bool changed = ReadWindowBounds();
        if (message.LParam)
            DefaultHandler(message);
        if (changed)
            RequestAlign();
        return true;
    }
    case WM_SIZE:
        ReadWindowBounds();
        SizeSettled();
        return true;
    case CM_VISIBLECHANGED:
        if (!Visible())
            GiveUpFocus();
        UpdateControlState();
        return true;
    case CM_SHOWINGCHANGED:
        if (FShowing)
            SetWindowPos(FHandle, nullptr, 0, 0, 0, 0, KeepPlace | SWP_NOZORDER | SWP_SHOWWINDOW);
        else
            ShowWindow(FHandle, SW_HIDE);
        return true;
    case CM_ENABLEDCHANGED:
        if (!Enabled())
            GiveUpFocus();
        if (FHandle)
            EnableWindow(FHandle, Enabled());
        return false;
    case CM_TEXTCHANGED:
        if (FHandle)
            DefWindowProcW(FHandle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Caption().c_str()));
        return true;
    default:
        return false;
    }
}

} // namespace rb
