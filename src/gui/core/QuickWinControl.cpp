#include "gui/core/QuickWinControl.h"

#include "gui/core/ControlTools.h"
#include "gui/core/PaintList.h"
#include "gui/core/PaintRoots.h"
#include "gui/core/Scrolling.h"
#include "gui/core/TouchEngine.h"
#include "gui/core/TouchHitTest.h"
#include "runtime/WinGeometry.h"
#include "windowing/Form.h"

namespace rb {

TQuickWinControl::TQuickWinControl(TComponent* owner) : TQuickControl(owner, {TQuickFlag::Solid}) {}

void TQuickWinControl::SetQuickFlags(TQuickFlags flags) {
    TQuickControl::SetQuickFlags(flags);
    UpdateWindowStyles();
}

void TQuickWinControl::UpdateWindowStyles() {
    if (!HandleAllocated())
        return;
    // A root paints the areas of its windowed children, so their windows must not clip it.
    SetWindowStyleBits(ExistingHandle(), GWL_STYLE, WS_CLIPCHILDREN, !HasQuickFlag(TQuickFlag::PaintRoot));
    if (ControlStyle.Has(csAcceptsControls) || HasQuickFlag(TQuickFlag::TouchTarget))
        RegisterForTouchHitTesting(ExistingHandle());
}

void TQuickWinControl::CreateParams(TCreateParams& params) {
    TQuickControl::CreateParams(params);
    params.ClassCursor = false;
}

void TQuickWinControl::CreateWnd() {
    TQuickControl::CreateWnd();
    UpdateWindowStyles();
    for (const TControl* child : GraphicControls())
        RegisterForTouchOf(*this, *child);
    // Only a child that has a window is listed.
    InvalidateParentPaintList(*this);
}

void TQuickWinControl::InvalidateRect(TRect rect) {
    if (!HandleAllocated())
        return;
    ClipRectTo(rect, GetRect_Outside());
    if (HasPaintRootAbove(*this))
        InvalidateChildRect(*Parent(), *this, MovedRect(rect, BoundsRect().TopLeft()));
    else
        RedrawWindow(ExistingHandle(), AsWin(rect), nullptr, RDW_INVALIDATE);
}

void TQuickWinControl::InvalidateOwnRect(TRect rect) {
    if (HandleAllocated())
        InvalidateChildRect(*this, *this, ClippedRect(rect, GetRect_Outside()));
}

void TQuickWinControl::Update() {
    TWinControl& root = FindPaintRoot(*this);
    if (&root == this)
        TQuickControl::Update();
    else
        root.Update();
}

void TQuickWinControl::SetBounds(int left, int top, int width, int height) {
    const TRect bounds = TRect::FromBounds(left, top, width, height);
    if (bounds == BoundsRect())
        return;
    if (!HandleAllocated() || IsIconic(ExistingHandle())) {
        TQuickControl::SetBounds(left, top, width, height);
        return;
    }
    if (Visible())
        InvalidateOutside(*this);

    // The pixels of a transparent control depend on what lies beneath, and cannot move with it.
    const bool sized = bounds.Size() != BoundsRect().Size();
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (Transparent() ? SWP_NOCOPYBITS : 0) | (sized ? 0 : SWP_NOSIZE);
    // The window's messages store the bounds and ask the parent to realign.
    SetWindowPos(ExistingHandle(), nullptr, left, top, width, height, flags);
    InvalidatePaintList(*this);
    InvalidateParentPaintList(*this);
    // What Windows cannot copy, it invalidates in the control's own window, which under a root paints nothing.
    if (Visible() && (Transparent() || GetRect_Outside() != GetClientRect() || HasPaintRootAbove(*this)))
        InvalidateOutside(*this);
}

TRect TQuickWinControl::GetControlExtents() const {
    return ContentExtent(*this, TExtentMode::FromOrigin);
}

void TQuickWinControl::AlignControls(TControl* changed, TRect& rect) {
    {
        const TPaintListLock lock(*this);
        TQuickControl::AlignControls(changed, rect);
    }
    InvalidatePaintList(*this);
}

void TQuickWinControl::SetZOrderPosition(int position) {
    TQuickControl::SetZOrderPosition(position);
    InvalidatePaintList(*this);
    if (Visible())
        InvalidateOutside(*this);
}

void TQuickWinControl::ChildChanged(TControl& child, bool inserted) {
    if (inserted && !dynamic_cast<TCustomForm*>(&child)) {
        SetMetricsTree(child, Metrics());
        RegisterForTouchOf(*this, child);
    }
    InvalidateOutside(child);
    InvalidatePaintList(*this);
}

void TQuickWinControl::HandleMessage(TMessage& message) {
    switch (message.Msg) {
    case WM_ERASEBKGND:
        if (HasQuickFlag(TQuickFlag::Erase))
            TQuickControl::HandleMessage(message);
        else
            message.Result = 1;
        break;
    case WM_TOUCH:
        TouchEngine().HandleTouch(*this, message);
        DefaultHandler(message);
        break;
    case WM_GESTURENOTIFY:
        if (!BlockGesturesForMenu(*this))
            TQuickControl::HandleMessage(message);
        break;
    case WM_CAPTURECHANGED:
        if (QuickCapture() != this && !IsDestroying())
            MouseUp(mbLeft, {}, -1, -1);
        TQuickControl::HandleMessage(message);
        break;
    case CM_VISIBLECHANGED:
        TQuickControl::HandleMessage(message);
        InvalidatePaintList(*this);
        InvalidateOutside(*this);
        break;
    case CM_CONTROLCHANGE:
        ChildChanged(*message.WParamAs<TControl>(), message.LParam != 0);
        TQuickControl::HandleMessage(message);
        break;
    default:
        TQuickControl::HandleMessage(message);
    }
}

} // namespace rb
