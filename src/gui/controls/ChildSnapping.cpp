/*
 * Keeps child forms attached to the edges of a panel whose size is about to change. SnapChildForms
 * walks the children, computes new bounds for each one that follows the panel by running SnapAlong
 * once per axis, and applies them with SetBounds. It reads the old size from the panel itself, so
 * it has to run before the panel takes the new one.
 */
#include "gui/controls/ChildSnapping.h"

#include "foundation/Rects.h"
#include "runtime/Logging.h"
#include "runtime/Scope.h"
#include "windowing/WinControl.h"

namespace rb {
namespace {

/// The members that make the snapping horizontal or vertical.
struct TSnapAxis {
    std::int32_t TRect::*Near;
    std::int32_t TRect::*Far;
    std::int32_t TSize::*Length;
    TWPControlOption Stretch;
    int SizingEdge;
};

constexpr TSnapAxis SnapAxes[] = {
    {&TRect::Left, &TRect::Right, &TSize::Width, wpSnapHResize, WMSZ_LEFT},
    {&TRect::Top, &TRect::Bottom, &TSize::Height, wpSnapVResize, WMSZ_TOP},
};

// With a panel going from 200 to 250, a stretching form at 0 to 120 becomes 0 to 170, keeping its
// gap to the far edge. A form at 150 to 200 that cannot stretch moves to 200 to 250.
void SnapAlong(const TSnapAxis& axis, ISnappingForm& form, TRect& bounds, TSize oldSize, TSize newSize) {
    const int oldEdge = oldSize.*axis.Length;
    const int newEdge = newSize.*axis.Length;
    const bool stretches = form.CanBeStretched() && form.SnapOptions().Has(axis.Stretch);
    if (bounds.*axis.Near == 0 && stretches) {
        bounds.*axis.Far += newEdge - oldEdge;
    } else if (bounds.*axis.Far == oldEdge) {
        if (stretches) {
            bounds.*axis.Far = newEdge;
            form.SnapSizing(axis.SizingEdge, bounds);
        }
        // SnapSizing may have moved the far edge. The near edge is shifted by the same amount, so
        // the length it chose survives when the far edge is put back on the panel's.
        bounds.*axis.Near += newEdge - bounds.*axis.Far;
        bounds.*axis.Far = newEdge;
    }
}

} // namespace

void SnapChildForms(TWinControl& panel, TSize newSize) {
    const TSize oldSize = panel.BoundsRect().Size();
    // A copy, so that changes to the panel's own list during SetBounds cannot upset the loop. An
    // empty reference fails the cast below and is skipped.
    const std::vector<TComponentRef<TWinControl>> children(panel.WinControls().rbegin(), panel.WinControls().rend());
    // A form that kept itself within reach would do so in the old size, and come off the edge of a growing panel.
    const TScopedValue placing(panel.DockSite, true);
    bool frozen = false;
    try {
        for (TWinControl* child : children) {
            auto* form = dynamic_cast<ISnappingForm*>(child);
            if (!form || !form->FollowsPanel())
                continue;
            TRect bounds = child->BoundsRect();
            for (const TSnapAxis& axis : SnapAxes)
                SnapAlong(axis, *form, bounds, oldSize, newSize);
            if (bounds == child->BoundsRect())
                continue;
            // Windows lets only one window be locked at a time. If the call fails, `frozen` stays
            // false and the next form with the option tries again.
            if (!frozen && form->SnapOptions().Has(wpNoFlickerSizing))
                frozen = LockWindowUpdate(panel.ExistingHandle());
            const TSize size = form->ConstrainWindowSize(bounds.Size());
            child->SetBounds(bounds.Left, bounds.Top, size.Width, size.Height);
        }
    } catch (...) {
        // An exception ends the loop and leaves the remaining forms where they are, but execution
        // still reaches the unlocking below.
        LogException(L"snapping child forms");
    }
    // Only a lock that was taken here is released, since the call would otherwise lift one that
    // belongs to somebody else.
    if (frozen)
        LockWindowUpdate(nullptr);
}

} // namespace rb
