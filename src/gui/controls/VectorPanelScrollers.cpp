// The vector panel's two scrollers: their life, look, places and ranges.

#include "foundation/Luminance.h"
#include "gui/controls/VectorPanel.h"
#include "gui/core/Regions.h"
#include "gui/core/Scrolling.h"
#include "windowing/drawing/Colors.h"

namespace rb {
namespace {

// Lower bound for thickness and arrow width. A size of 0 is still placed with this thickness, but
// PlaceScroller then hides the scroller.
constexpr int ThinnestScroller = 4;
/// In its own thicknesses: a scroller that is no longer than this is hidden.
constexpr double ShortestScroller = 1.5;
constexpr int ScrollSmoothingTime = 350;
constexpr int ScrollInertiaTime = 1500;
// The step of a scroller that does not page. Its page is LinesPerPage of these, 4 * 32 = 128.
constexpr int ScrollLine = 32;
constexpr int LinesPerPage = 4;
/// In 256ths of its luminance: the shaded look is darker than its colour.
constexpr int OrbBrightening = 192;

constexpr TTrackBarOrientation OtherAxis(TTrackBarOrientation axis) {
    return axis == trHorizontal ? trVertical : trHorizontal;
}

} // namespace

TQuickScrollBoxScroller::TQuickScrollBoxScroller(TComponent* owner) : TNumBar(owner) {
    Touch.SetTabletOptions({toTouchUIForceOff, toFlickFallbackKeys});
}

void TQuickScrollBoxScroller::HandleMessage(TMessage& message) {
    // Windows' default handling hands this message up to the parent window, so it is answered
    // here: a right click on a scroller must open neither its own menu nor the panel's.
    if (message.Msg == WM_CONTEXTMENU)
        message.Result = 1;
    else
        TNumBar::HandleMessage(message);
}

// A negative extent means no scroller at all, while 0 or more keeps one, even if it is hidden
// because everything fits. The extent is stored before anything else happens, so a nested call
// with the same value, as from an alignment, returns at once.
void TCustomVectorPanel::SetScrollerMax(TTrackBarOrientation axis, int extent) {
    if (std::exchange(FAxes[axis].Max, extent) == extent)
        return;
    if (extent < 0)
        FreeScroller(axis);
    else if (TNumBar* scroller = FAxes[axis].Scroller)
        scroller->SetMinMax(0, extent);
    else
        CreateScroller(axis);
    UpdateScrollers();
    // UpdateScrollers links them as well, but it returns early while the panel has no window
    // handle.
    LinkScrollers();
}

void TCustomVectorPanel::CreateScroller(TTrackBarOrientation axis) {
    auto& scroller = *CreateComponent<TQuickScrollBoxScroller>(this);
    scroller.ControlStyle.Include(csNoDesignVisible);
    scroller.SetNoScroll(true);
    scroller.SetOptions(scroller.Options() - TNumBarOptions{nbHideArrows} + TNumBarOptions{nb1To1KnobWidth});
    scroller.SetSmoothingTime(ScrollSmoothingTime);
    scroller.SetOrientation(axis);
    scroller.SetMinMax(0, FAxes[axis].Max);
    // Set before OnChange is bound, so that restoring the stored position does not run
    // ScrollerChanged.
    scroller.SetPosition(FAxes[axis].Pos);
    scroller.OnChange = Bind<&TCustomVectorPanel::ScrollerChanged>(this);
    // Must come before ApplyScrollerLook, which finds the scroller through FAxes.
    FAxes[axis].Scroller = &scroller;
    ApplyScrollerLook(axis);
    if (Transparent())
        scroller.SetSolidTransparent(true);
    // Last, since a new child makes the panel align, which may change the extents again.
    scroller.SetParent(this);
}

// Scrolls the content back to the start before the scroller goes, as nothing could move it
// afterwards. The reference is tested again after each call, because the scroller may disappear
// while it moves.
void TCustomVectorPanel::FreeScroller(TTrackBarOrientation axis) {
    const TComponentRef<TQuickScrollBoxScroller> scroller = FAxes[axis].Scroller;
    if (scroller)
        scroller->MoveTo(0, true, AnimatedMove);
    if (scroller)
        scroller->StopSmoothing(true);
    if (!scroller)
        return;
    // Cleared before the scroller is freed, so that nobody finds it half destroyed, and
    // PadForScroller sees that there is none and gives back its room.
    FAxes[axis].Scroller = {};
    scroller->Free();
    if (FScrollOptions.Has(sbAutoPadding))
        PadForScroller(axis);
}

// Gives each scroller the other one as its partner, but only while that is visible. It therefore
// has to run after PlaceScroller has settled the visibility of both.
void TCustomVectorPanel::LinkScrollers() {
    for (const TTrackBarOrientation axis : {trHorizontal, trVertical}) {
        TNumBar* other = FAxes[OtherAxis(axis)].Scroller;
        if (TNumBar* scroller = FAxes[axis].Scroller)
            scroller->LinkedScroller = other && other->Visible() ? other : nullptr;
    }
}

void TCustomVectorPanel::RaiseScrollers(const TControl* changedChild) {
    if (changedChild == HScroller() || changedChild == VScroller())
        return;
    for (const TAxis& axis : FAxes)
        if (axis.Scroller)
            axis.Scroller->BringToFront();
}

void TCustomVectorPanel::SetScrollerSizes(int horizontal, int vertical) {
    FAxes[trHorizontal].Size = horizontal;
    FAxes[trVertical].Size = vertical;
    UpdateScrollers();
    ApplyScrollerLooks();
}

void TCustomVectorPanel::SetScrollerColor(TColor color) {
    if (std::exchange(FScrollerColor, color) != color)
        ApplyScrollerLooks();
}

void TCustomVectorPanel::SetScrollerBtnStyle(TBtnFrameStyle style) {
    if (std::exchange(FScrollerBtnStyle, style) == style)
        return;
    ApplyScrollerLooks();
    // The style decides ScrollerOverlap, so the places change along with the look.
    UpdateScrollers();
}

void TCustomVectorPanel::SetScrollerStyle(TQuickScrollerStyle style) {
    if (std::exchange(FScrollerStyle, style) == style)
        return;
    ApplyScrollerLooks();
    UpdateScrollers();
}

void TCustomVectorPanel::ApplyScrollerLooks() {
    ApplyScrollerLook(trHorizontal);
    ApplyScrollerLook(trVertical);
}

void TCustomVectorPanel::ApplyScrollerLook(TTrackBarOrientation axis) {
    TNumBar* scroller = FAxes[axis].Scroller;
    if (!scroller)
        return;
    const int otherSize = FAxes[OtherAxis(axis)].Size;
    // The arrows are as long as the other scroller is thick: a size of 16 there gives 16, and 2
    // gives 4. If the other size is 0, the scroller's own size is used.
    scroller->SetArrowsWidth(otherSize > 0 ? std::max(otherSize, ThinnestScroller) : FAxes[axis].Size);
    scroller->SetBtnStyle(FScrollerBtnStyle);
    scroller->SetStyle(FScrollerStyle);
    const bool orb = FScrollerBtnStyle == FS_OrbFlat2;
    TNumBarOptions options = scroller->Options();
    options.Put(nbNotPressed, orb);
    scroller->SetOptions(options);
    scroller->SetColor(orb ? ShiftByLuminance(ColorToRGB(FScrollerColor), OrbBrightening) : FScrollerColor);
}

// Scrollers with framed parts share a line with each other, and with the panel's border.
int TCustomVectorPanel::ScrollerOverlap() const {
    const bool frameless = FScrollerBtnStyle == FS_VectorTransparent || FScrollerBtnStyle == FS_Transparent;
    return frameless ? 0 : Metrics().LineWidth;
}

TRect TCustomVectorPanel::ScrollerArea() const {
    // With a border the area grows by one frame line on each side, so that a scroller's outline
    // falls on the border instead of beside it.
    return InflatedRect(GetClientRect(), FBorderStyle == bsNone ? 0 : ScrollerOverlap());
}

// The horizontal scroller takes the full width, and the vertical one gives way to it. Only the
// range depends on `vertical`: with a client width of 300, an extent of 400 and a vertical
// scroller starting at 284, it is 400 - 284 = 116.
TCustomVectorPanel::TScrollerPlace TCustomVectorPanel::HorizontalPlace(const TScrollerPlace& vertical) const {
    if (!HScroller())
        return {};
    const TRect area = ScrollerArea();
    const bool reversed = FScrollOptions.Has(sbReversedPosition);
    // No thicker than the room below the caption: at height 30 with a caption down to 20, a size
    // of 16 becomes 10.
    const int thickness =
        std::min(std::max(HScrollerSize(), ThinnestScroller), std::max(Height() - FCaptionRect.Bottom, 0));
    const int top = reversed ? FCaptionRect.Bottom : area.Bottom - thickness;

    int viewWidth = ClientWidth();
    if (vertical.Range > 0)
        viewWidth = reversed ? ClientWidth() - vertical.Bounds.Right : vertical.Bounds.Left;
    return {{area.Left, top, area.Right, top + thickness}, std::max(HMax() - viewWidth, 0)};
}

TCustomVectorPanel::TScrollerPlace TCustomVectorPanel::VerticalPlace(const TScrollerPlace& horizontal) const {
    if (!VScroller())
        return {};
    const TRect area = ScrollerArea();
    const bool reversed = FScrollOptions.Has(sbReversedPosition);
    const int thickness = std::max(VScrollerSize(), ThinnestScroller);
    const int left = reversed ? area.Left : area.Right - thickness;

    int top = RectIsEmpty(FCaptionRect) ? area.Top : FCaptionRect.Bottom;
    int bottom = ClientHeight();
    int viewHeight = ClientHeight();
    // A horizontal scroller of size 0 is never shown, so it takes no height away.
    if (horizontal.Range > 0 && HScrollerSize() > 0) {
        if (reversed) {
            top = horizontal.Bounds.Bottom - ScrollerOverlap();
            viewHeight -= horizontal.Bounds.Height();
        } else {
            viewHeight = bottom = horizontal.Bounds.Top;
        }
    }
    // The overlap makes the end share a line with the neighbour. The maximum keeps the height from
    // turning negative in a panel that is too low.
    return {{left, top, left + thickness, std::max(bottom + ScrollerOverlap(), top)}, std::max(VMax() - viewHeight, 0)};
}

void TCustomVectorPanel::UpdateScrollers() {
    if (!HandleAllocated() || IsDestroying())
        return;
    // New ranges may scroll the children; the extents must not follow them before both scrollers are placed.
    const TAlignmentPause pause(*this);
    // Each scroller takes room from the other's view, hence the second round. Take frameless
    // scrollers of size 10, no caption, a client of 100 x 100 and extents 95 and 105: at first
    // only the vertical range is positive, 5. That leaves a width of 90, so the horizontal range
    // becomes 5, and the vertical one grows to 15. A third round would change nothing, as the
    // ranges only grow and the thicknesses stay.
    TScrollerPlace horizontal = HorizontalPlace({});
    TScrollerPlace vertical = VerticalPlace(horizontal);
    if (vertical.Range > 0) {
        horizontal = HorizontalPlace(vertical);
        vertical = VerticalPlace(horizontal);
    }
    PlaceScroller(trHorizontal, horizontal);
    PlaceScroller(trVertical, vertical);
    LinkScrollers();
    for (const TTrackBarOrientation axis : {trHorizontal, trVertical})
        if (FScrollOptions.Has(sbAutoPadding) && FAxes[axis].Scroller)
            PadForScroller(axis);
}

void TCustomVectorPanel::PlaceScroller(TTrackBarOrientation axis, const TScrollerPlace& place) {
    TNumBar* scroller = FAxes[axis].Scroller;
    if (!scroller)
        return;
    // A new range can move the position and so run handlers that free the scroller. This keeps the
    // object valid for the IsDestroying test below.
    const TKeepAlive alive(*scroller);
    const int size = FAxes[axis].Size;
    const int length = axis == trVertical ? place.Bounds.Height() : place.Bounds.Width();
    const bool pages = FScrollOptions.Has(sbPages);
    // With sbPages both steps are the scroller's whole length, so even a line step turns a full
    // page.
    scroller->SetLineSize(pages ? length : ScrollLine);
    scroller->SetPageSize(pages ? length : LinesPerPage * ScrollLine);

    TNumBarOptions options = scroller->Options();
    options.Put(nbElastic, FScrollOptions.Has(sbElastic));
    options.Put(nbAutoElastic, FScrollOptions.Has(sbElastic));
    options.Put(nbPages, pages);
    // A range that shrinks must take the position to its end, and not round to the start.
    scroller->SetOptions(options - TNumBarOptions{nbEndless});
    scroller->SetMinMax(0, place.Range);
    if (scroller->IsDestroying())
        return;
    // Endless scrolling exists only together with pages, and comes back once the new range is in
    // place.
    options.Put(nbEndless, pages && FScrollOptions.Has(sbEndless));
    scroller->SetOptions(options);

    scroller->SetBoundsRect(place.Bounds);
    // At size 16 the scroller needs a length of at least 25, since 24 is exactly 1.5 times its
    // size.
    scroller->SetVisible(place.Range > 0 && size > 0 && length > ShortestScroller * size);
    scroller->SetInertiaTime(FScrollOptions.Has(sbInertia) ? ScrollInertiaTime : 0);
    // Half the length at most, so that the two arrows never overlap: size 16 at length 20 gives
    // 10. This replaces the width from ApplyScrollerLook, which stays in force with pages.
    if (!pages)
        scroller->SetArrowsWidth(std::min(std::max(size, ThinnestScroller), length / 2));
    // Comes last, so that a handler sees the finished settings and can change them; the next
    // UpdateScrollers sets them afresh.
    OnAdjustScroller(this, *scroller);
}

// Gives the room back when the scroller has gone.
void TCustomVectorPanel::PadForScroller(TTrackBarOrientation axis) {
    const TNumBar* scroller = FAxes[axis].Scroller;
    const bool reversed = FScrollOptions.Has(sbReversedPosition);
    // Starts from the present padding, so the other three sides keep theirs. In a panel 300 wide,
    // a scroller at 284 gives a right padding of 16.
    TMargins padding = Padding();
    if (axis == trVertical && reversed)
        padding.Left = scroller ? scroller->BoundsRect().Right : 0;
    else if (axis == trVertical)
        padding.Right = scroller ? Width() - scroller->Left() : 0;
    else if (reversed)
        padding.Top = scroller ? scroller->BoundsRect().Bottom : FCaptionRect.Bottom;
    else
        padding.Bottom = scroller ? Height() - scroller->Top() : 0;
    SetPadding(padding);
}

} // namespace rb
