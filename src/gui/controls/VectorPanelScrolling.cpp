// The vector panel's view of its content, and moving it.

#include "foundation/Desktop.h"
#include "foundation/Numbers.h"
#include "gui/controls/VectorPanel.h"
#include "gui/core/Scrolling.h"

namespace rb {
namespace {

/// Moves the scroller as little as it takes to show the content from `start` to `end` in the view.
void ShowSpan(TNumBar* scroller, int start, int end, int viewStart, int viewEnd) {
    if (!scroller)
        return;
    // Content at c shows at c - position, so the end fits from `end - viewEnd` on, and the start
    // up to `start - viewStart`. For a view of 0 to 100 and a span of 150 to 180 that allows 80 to
    // 150: position 0 moves to 80, 200 moves to 150, and 100 stays.
    const auto nearest = Clamp64(scroller->Position(), end - viewEnd, start - viewStart);
    if (nearest != scroller->Position())
        scroller->MoveTo(static_cast<double>(nearest), true, {TMoveFlag::Animate, TMoveFlag::InMoveRange});
}

} // namespace

// The area in which content is drawn. Under an opaque scroller there is none to draw, while other
// styles let it show through, so the view then runs on beneath them.
TRect TCustomVectorPanel::GetViewRect() const {
    const TRect view{0, FCaptionRect.Bottom, Width(), Height()};
    return IsOpaqueScrollerStyle(FScrollerStyle) ? BesideScrollers(view) : view;
}

TRect TCustomVectorPanel::GetScrollViewRect() const {
    // Harmless when GetViewRect has already left the scrollers out, because BesideScrollers sets
    // edges to the scrollers' places and does not subtract sizes.
    return BesideScrollers(GetViewRect());
}

TRect TCustomVectorPanel::BesideScrollers(TRect view) const {
    // A scroller can exist and be hidden, when its range is 0 for instance; it then leaves its
    // edge of the view alone.
    const auto isShown = [](const TControl* scroller) { return scroller && scroller->Visible(); };
    const bool reversed = FScrollOptions.Has(sbReversedPosition);
    if (isShown(HScroller()) && reversed)
        view.Top = HScroller()->BoundsRect().Bottom;
    else if (isShown(HScroller()))
        view.Bottom = HScroller()->Top();
    if (isShown(VScroller()) && reversed)
        view.Left = VScroller()->BoundsRect().Right;
    else if (isShown(VScroller()))
        view.Right = VScroller()->Left();
    return view;
}

bool TCustomVectorPanel::HasContentControls() const {
    // The scrollers are children of the panel too, so with both present a count of 2 means no
    // content, and 3 means one content control.
    return ControlCount() > (HScroller() ? 1 : 0) + (VScroller() ? 1 : 0);
}

// Null when there is nothing to scroll in that direction.
TNumBar* TCustomVectorPanel::MovableScroller(TTrackBarOrientation axis) const {
    TNumBar* scroller = FAxes[axis].Scroller;
    return scroller && scroller->MoveMin() < scroller->MoveMax() ? scroller : nullptr;
}

void TCustomVectorPanel::ScrollTo(TTrackBarOrientation axis, int pos, TMoveFlags flags) {
    // A target beyond either end stops at that end, and without a scroller nothing happens.
    if (TNumBar* scroller = FAxes[axis].Scroller)
        scroller->MoveTo(Limit(pos, scroller->Min(), scroller->Max()), true, flags);
}

void TCustomVectorPanel::ScrollRectIntoView(const TRect& rect) {
    const TRect view = GetScrollViewRect();
    ShowSpan(MovableScroller(trHorizontal), rect.Left, rect.Right, view.Left, view.Right);
    ShowSpan(MovableScroller(trVertical), rect.Top, rect.Bottom, view.Top, view.Bottom);
}

void TCustomVectorPanel::StopSmoothing() {
    for (const TAxis& axis : FAxes)
        if (axis.Scroller)
            axis.Scroller->StopSmoothing(true);
}

void TCustomVectorPanel::StopInertia() {
    for (const TAxis& axis : FAxes)
        if (axis.Scroller)
            axis.Scroller->StopInertia();
}

void TCustomVectorPanel::ReleaseScrollers() {
    for (const TTrackBarOrientation axis : {trHorizontal, trVertical})
        if (TNumBar* scroller = MovableScroller(axis))
            scroller->Release();
}

void TCustomVectorPanel::ScrollerChanged(TObject* scroller) {
    // The old position is kept to get the distance, which is negative when scrolling forward: from
    // 10 to 25 the content moves by -15.
    const TPoint before{HPos(), VPos()};
    for (TAxis& axis : FAxes)
        if (axis.Scroller == scroller)
            axis.Pos = axis.Scroller->ShownPositionInt();
    const TPoint distance = before - TPoint{HPos(), VPos()};
    // A smoothing step may be too small to change the whole-pixel position, and then there is
    // nothing to move or redraw.
    if (distance == TPoint{})
        return;
    ScrollPicture(distance);
    if (FScrollOptions.Has(sbScrollChildren))
        MoveChildren(distance);
    // The content under a resting pointer has changed.
    RefreshCursorPos();
}

void TCustomVectorPanel::ScrollPicture(TPoint distance) {
    // Children that stay put must not have their pixels moved.
    if (FScrollOptions.Has(sbInvalidate) || (!FScrollOptions.Has(sbScrollChildren) && HasContentControls())) {
        ScrollControlArea(*this, GetViewRect(), distance.X, distance.Y, {TScrollFlag::Invalidate});
        return;
    }
    // Only the pixels beside the visible scrollers are moved, or the scrollers' own image would be
    // dragged along.
    ScrollControlArea(*this, GetScrollViewRect(), distance.X, distance.Y, {TScrollFlag::KeepUpdateArea});
    if (IsOpaqueScrollerStyle(FScrollerStyle))
        return;
    // These scrollers let the content show through, so they must be drawn again over what has
    // moved in beneath them.
    for (const TAxis& axis : FAxes)
        if (axis.Scroller)
            axis.Scroller->Invalidate();
}

void TCustomVectorPanel::MoveChildren(TPoint distance) {
    // The extents must not be measured while only some of the children have moved.
    const TAlignmentPause pause(*this);
    ScrollChildren(*this, distance.X, distance.Y, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Children show in the caption too, where no pixels are moved.
    InvalidateRect(CaptionBand());
}

void TCustomVectorPanel::AlignControls(TControl* changed, TRect& rect) {
    TExtraQuickCustomControl::AlignControls(changed, rect);
    if (!FScrollOptions.HasAny({sbAutoHMax, sbAutoVMax}) || IsLoading())
        return;
    const TRect children = ContentExtent(*this, TExtentMode::Exact);
    // MaxInt as the left edge marks an extent in which no child was counted.
    const bool any = children.Left != MaxInt;
    // Children sit shifted by the scroll position, so adding it gives the same extent wherever the
    // panel is scrolled: a right edge at 250, scrolled by 50, with a padding of 16 makes 316. Both
    // extents are worked out before either is set, since a new scroller can align the panel again.
    const int width = any ? children.Right + HPos() + Padding().Right : NoScroller;
    const int height = any ? children.Bottom + VPos() + Padding().Bottom : NoScroller;
    if (FScrollOptions.Has(sbAutoHMax))
        SetHMax(width);
    if (FScrollOptions.Has(sbAutoVMax))
        SetVMax(height);
}

} // namespace rb
