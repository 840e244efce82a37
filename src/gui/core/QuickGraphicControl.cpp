#include "gui/core/QuickGraphicControl.h"

#include "gui/core/ControlTools.h"
#include "gui/core/PaintEngine.h"
#include "gui/core/PaintRoots.h"
#include "windowing/Screen.h"

namespace rb {
namespace {

TComponentRef<TControl> LastRightClicked;

} // namespace

TControl* RightClickControl() {
    return LastRightClicked;
}

TQuickGraphicControl::TQuickGraphicControl(TComponent* owner)
    : TQuickControl(owner, {TQuickFlag::Solid, TQuickFlag::TouchTarget}) {
    CreateQuickCanvas(*this);
}

void TQuickGraphicControl::InvalidateRect(TRect rect) {
    if (Parent())
        InvalidateChildRect(*Parent(), *this, MovedRect(ClippedRect(rect, GetRect_Outside()), BoundsRect().TopLeft()));
}

void TQuickGraphicControl::InvalidateControl() {
    InvalidateOutside(*this);
}

void TQuickGraphicControl::SetSolid(bool on) {
    SetQuickFlag(TQuickFlag::Solid, on);
    ControlStyle.Put(csNoStdEvents, !on);
}

void TQuickGraphicControl::SetHotMargins(bool on) {
    SetQuickFlag(TQuickFlag::HotMargins, on);
    UpdatePaintRect();
}

void TQuickGraphicControl::SetShowDisabled(bool on) {
    FDimLevel.Set(*this, on, CannotAnimate(*this), Bind<&TQuickGraphicControl::AnimateShowDisabled>(this));
}

void TQuickGraphicControl::AnimateShowDisabled() {
    FDimLevel.Step(*this, Bind<&TQuickGraphicControl::AnimateShowDisabled>(this));
}

void TQuickGraphicControl::UpdatePaintRect() {
    const TMargins reach = HotMargins() ? Margins() : TMargins{};
    PaintRect = {-reach.Left, -reach.Top, Width() + reach.Right, Height() + reach.Bottom};
}

void TQuickGraphicControl::SetBounds(int left, int top, int width, int height) {
    const TRect bounds = TRect::FromBounds(left, top, width, height);
    if (bounds == BoundsRect())
        return;
    if (Visible())
        InvalidateOutside(*this);
    UpdateBoundsRect(bounds);
    Perform(WM_WINDOWPOSCHANGED);
    RequestAlign();
    InvalidateParentPaintList(*this);
    if (Visible())
        InvalidateOutside(*this);
    if (!IsLoading())
        Resize();
}

void TQuickGraphicControl::RequestAlign() {
    TQuickControl::RequestAlign();
    UpdatePaintRect();
}

void TQuickGraphicControl::ChangeScale(int m, int d) {
    TRect reach{PaintRect.Left, PaintRect.Top, PaintRect.Right - Width(), PaintRect.Bottom - Height()};
    TQuickControl::ChangeScale(m, d);
    ScaleRectBy(reach, m, d);
    PaintRect = {reach.Left, reach.Top, Width() + reach.Right, Height() + reach.Bottom};
}

void TQuickGraphicControl::SetZOrderPosition(int position) {
    TQuickControl::SetZOrderPosition(position);
    InvalidateParentPaintList(*this);
}

void TQuickGraphicControl::ShowNewCursor() {
    const TControl* underMouse = GetCapture() ? GetCaptureControl() : FindDragTarget(MouseCursorPos(), false);
    if (underMouse == this)
        ::SetCursor(Screen().Cursors(Cursor()));
}

void TQuickGraphicControl::HandleMessage(TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT:
        PaintQuickGraphic(*this, message);
        break;
    case WM_WINDOWPOSCHANGED:
        TQuickControl::HandleMessage(message);
        UpdatePaintRect();
        break;
    case CM_VISIBLECHANGED:
        InvalidateParentPaintList(*this);
        TQuickControl::HandleMessage(message);
        break;
    case CM_HITTEST:
        message.Result = Solid();
        break;
    case CM_DESIGNHITTEST:
        message.Result = HasQuickFlag(TQuickFlag::DesignHitTest) && message.Pos().Y > Height() / 4;
        break;
    case CM_CURSORCHANGED:
        if (Parent() && Parent()->HandleAllocated())
            ShowNewCursor();
        break;
    case WM_RBUTTONDOWN:
        if (!ControlStyle.Has(csTouch) || !MouseOriginToShiftState().Has(ssTouch))
            LastRightClicked = this;
        TQuickControl::HandleMessage(message);
        break;
    case WM_CONTEXTMENU:
        if (RightClickControl() == this)
            TQuickControl::HandleMessage(message);
        else
            message.Result = 1;
        break;
    default:
        TQuickControl::HandleMessage(message);
    }
}

} // namespace rb
