#include "gui/core/Scrolling.h"

#include "gui/core/PaintList.h"
#include "gui/core/PaintRoots.h"
#include "gui/core/QuickWinControl.h"
#include "runtime/Numbers.h"
#include "runtime/WinGeometry.h"

namespace rb {
namespace {

void ScrollWithUpdateArea(HWND window, const TRect& area, TPoint distance) {
    const TRegionHandle whole = MakeRegion(area);
    const TRegionHandle pending = MakeRegion();
    const TRegionHandle uncovered = MakeRegion();
    GetUpdateRgn(window, pending.get(), FALSE);
    if (CombineRgn(uncovered.get(), whole.get(), pending.get(), RGN_DIFF) == NULLREGION)
        return; // All of it is repainted anyway.

    OffsetRegion(pending.get(), distance);
    CombineRgn(pending.get(), pending.get(), whole.get(), RGN_AND);
    ValidateRect(window, AsWin(area));
    ScrollWindowEx(window, distance.X, distance.Y, AsWin(area), AsWin(area), uncovered.get(), nullptr, 0);
    CombineRgn(pending.get(), pending.get(), uncovered.get(), RGN_OR);
    InvalidateRgn(window, pending.get(), FALSE);
}

int MoveWindowedChildren(TWinControl& control, TPoint distance, UINT positionFlags) {
    if (control.WinControls().empty())
        return 0;
    int moved = 0;
    HDWP batch = BeginDeferWindowPos(static_cast<int>(control.WinControls().size()));
    for (TWinControl* child : control.WinControls()) {
        if (!IsScrollable(*child))
            continue;
        ++moved;
        if (child->HandleAllocated()) {
            const UINT flags = positionFlags | (HasPaintRootAbove(*child) ? SWP_NOREDRAW : 0);
            batch = DeferWindowPos(batch, child->ExistingHandle(), nullptr, child->Left() + distance.X,
                                   child->Top() + distance.Y, child->Width(), child->Height(), flags);
        } else {
            child->OffsetBounds(distance.X, distance.Y);
        }
    }
    EndDeferWindowPos(batch);
    return moved;
}

} // namespace

void ScrollControlArea(TWinControl& control, TRect rect, int dx, int dy, TScrollFlags flags) {
    if (!control.HandleAllocated() || (dx == 0 && dy == 0) || !control.Visible() ||
        !IsWindowVisible(control.ExistingHandle()))
        return;
    TPoint offset;
    const HWND window = FindPaintRoot(control, &offset).ExistingHandle();
    if (!flags.Has(TScrollFlag::NoClip))
        ClipToVisible(control, rect);
    const TRect area = MovedRect(rect, offset);

    if (flags.Has(TScrollFlag::Invalidate)) {
        if (auto* quick = dynamic_cast<TQuickWinControl*>(&control))
            quick->InvalidateRect(rect);
        else
            InvalidateRect(window, AsWin(area), FALSE);
    } else if (flags.Has(TScrollFlag::KeepUpdateArea)) {
        ScrollWithUpdateArea(window, area, {dx, dy});
    } else {
        ScrollWindowEx(window, dx, dy, AsWin(area), AsWin(area), nullptr, nullptr, SW_INVALIDATE);
    }
}

bool IsScrollable(const TControl& control) {
    return !QuickFlagsOf(control).Has(TQuickFlag::NoScroll) && control.Align() == alNone;
}

int ScrollChildren(TWinControl& control, int dx, int dy, UINT positionFlags) {
    if (dx == 0 && dy == 0)
        return 0;
    int moved = 0;
    for (TControl* child : control.GraphicControls()) {
        if (IsScrollable(*child)) {
            child->OffsetBounds(dx, dy);
            ++moved;
        }
    }
    moved += MoveWindowedChildren(control, {dx, dy}, positionFlags);
    if (moved > 0) {
        control.Realign();
        InvalidatePaintList(control);
    }
    return moved;
}

TRect ContentExtent(const TWinControl& control, TExtentMode mode) {
    const int lowest = mode == TExtentMode::FromOrigin ? 0 : -MaxInt;
    TRect extent{MaxInt, MaxInt, lowest, lowest};
    for (const TControl* child : control.Controls()) {
        if (!child->Visible() || QuickFlagsOf(*child).Has(TQuickFlag::NoScroll))
            continue;
        const TRect bounds = child->BoundsWithMargins();
        extent = {std::min(extent.Left, bounds.Left), std::min(extent.Top, bounds.Top),
                  std::max(extent.Right, bounds.Right), std::max(extent.Bottom, bounds.Bottom)};
    }
    return extent;
}

} // namespace rb
