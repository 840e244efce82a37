#include "gui/core/PaintRoots.h"

#include "gui/core/PaintList.h"
#include "gui/core/QuickCanvas.h"
#include "runtime/WinGeometry.h"
#include "windowing/WinControl.h"

namespace rb {
namespace {

/// The windows of the children do no painting, so there is no point in invalidating them.
constexpr UINT RedrawRootOnly = RDW_INVALIDATE | RDW_NOCHILDREN;

bool CanRedraw(const TWinControl& root) {
    return root.HandleAllocated() && root.Visible();
}

void RedrawRect(const TWinControl& root, const TRect& rect) {
    if (!RectIsEmpty(rect))
        RedrawWindow(root.ExistingHandle(), AsWin(rect), nullptr, RedrawRootOnly);
}

/// The up-to-date list of `owner`, which is painted by `root`; null when there is none to rely on.
const TQuickPaintList* UsableListOf(const TWinControl& owner, TWinControl& root) {
    const TQuickControlCanvasEx* canvas = QuickCanvasOf(owner);
    return canvas && canvas->ExistingPaintList() && PaintListUsable(root) ? canvas->ExistingPaintList() : nullptr;
}

} // namespace

void SetPaintRoot(TControl& control, bool on) {
    const TQuickFlags old = QuickFlagsOf(control);
    const TQuickFlags flags =
        on ? old + TQuickFlags{TQuickFlag::NoFlicker, TQuickFlag::PaintRoot} : old - TQuickFlags{TQuickFlag::PaintRoot};
    if (flags == old)
        return;
    InvalidatePaintList(control);
    SetQuickFlagsOf(control, flags);
    InvalidatePaintList(control);
}

bool IsPaintRoot(const TControl& control) {
    return QuickFlagsOf(control).Has(TQuickFlag::PaintRoot);
}

bool IsPaintedByRoot(const TControl& control) {
    const TQuickControlCanvasEx* canvas = QuickCanvasOf(control);
    return canvas && !canvas->Flags.Has(TQuickFlag::PaintRoot);
}

bool HasPaintRootAbove(TControl& control) {
    return IsPaintedByRoot(control) && &FindPaintRoot(control) != &control;
}

TControl& FindPaintRoot(TControl& control, TPoint* offset) {
    TPoint position;
    for (TControl* candidate = &control; candidate; candidate = candidate->Parent()) {
        if (IsPaintRoot(*candidate)) {
            if (offset)
                *offset = *offset + position;
            return *candidate;
        }
        position = position + candidate->BoundsRect().TopLeft();
    }
    return control;
}

TWinControl& FindPaintRoot(TWinControl& control, TPoint* offset) {
    return *FindPaintRoot(static_cast<TControl&>(control), offset).AsWinControl();
}

TWinControl* FindPaintRootFromParent(TControl& control, TPoint* offset) {
    if (offset)
        *offset = *offset + control.BoundsRect().TopLeft();
    return control.Parent() ? &FindPaintRoot(*control.Parent(), offset) : nullptr;
}

void InvalidateOutside(TControl& control) {
    TPoint offset;
    const TWinControl* root = FindPaintRootFromParent(control, &offset);
    if (root && CanRedraw(*root))
        RedrawRect(*root, MovedRect(control.GetRect_Outside(), offset));
}

void InvalidateChildRect(TWinControl& parent, const TControl& child, const TRect& rect) {
    TPoint offset;
    TWinControl& root = FindPaintRoot(parent, &offset);
    if (!CanRedraw(root))
        return;
    const TQuickPaintList* list = root.ControlState.Has(csPaintCopy) ? nullptr : UsableListOf(parent, root);
    const TVisiblePart part = list ? list->VisibleRegionOf(child, rect) : TVisiblePart{rect, nullptr};
    if (part.Region) {
        OffsetRegion(part.Region.get(), offset);
        RedrawWindow(root.ExistingHandle(), nullptr, part.Region.get(), RedrawRootOnly);
    } else {
        RedrawRect(root, MovedRect(part.Bounds, offset));
    }
}

void ClipToVisible(TWinControl& control, TRect& rect) {
    TWinControl& root = FindPaintRoot(control);
    if (&root == &control)
        return;
    if (const TQuickPaintList* list = UsableListOf(*control.Parent(), root)) {
        const TPoint place = control.BoundsRect().TopLeft();
        rect = MovedRect(list->VisibleRegionOf(control, MovedRect(rect, place)).Bounds, Opposite(place));
    }
}

void SetPaintAlpha(TControl& control, int alpha) {
    const int old = std::exchange(control.FPaintAlpha, alpha);
    if (alpha == old)
        return;
    const bool changesWhatShows = (old < OpaquePaintAlpha) != (alpha < OpaquePaintAlpha) || (old > 0) != (alpha > 0);
    if (changesWhatShows && control.ControlStyle.HasAny({csOpaque, csAcceptsControls}))
        InvalidateParentPaintList(control);
    InvalidateOutside(control);
}

} // namespace rb
