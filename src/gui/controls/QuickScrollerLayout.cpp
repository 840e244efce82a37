// The style, size and place of the scroller's knob and arrows.

#include "foundation/Numbers.h"
#include "graphics/text/QuickFont.h"
#include "gui/controls/QuickScroller.h"
#include "gui/controls/QuickScrollerParts.h"
#include "gui/core/Regions.h"

namespace rb {
namespace {

constexpr float PartShade = 1.35F;
constexpr TFXSpeed PartFXAttack = 96;
constexpr TFXSpeed PartFXRelease = 48;

/// A knob gets the comfortable length where that leaves it a third of the track to travel in.
constexpr float ComfortableKnobLength = 22;
constexpr float ShortestKnobLength = 11;
constexpr int NumberMargins = 16;
constexpr float RibSpacing = 3;
/// The least of the track that a selection covers.
constexpr int ShortestSelectionLines = 3;

TQuickBorderStyle PartBorder(TBtnFrameStyle style, bool onTransparentTrack) {
    switch (style) {
    case FS_OrbFlat2:
        return bsBlack;
    case FS_VectorTransparent:
        return bsNone;
    case FS_SoberGlass:
        return bsRoomSingle;
    default:
        return onTransparentTrack ? bsMiterSingle : bsRoomSingle;
    }
}

TBtnCornerStyle EndCorner(TQuickScrollerStyle style, bool vertical) {
    if (style == ssArrowEnds)
        return vertical ? BC_Arrow_Out_V : BC_Arrow_Out_H;
    if (style == ssRoundedEnds)
        return vertical ? BC_Rounded_Full_V : BC_Rounded_Full_H;
    return BC_Square;
}

} // namespace

void TQuickScroller::SetOrientation(TTrackBarOrientation orientation) {
    FOrientation = orientation;
    // Comes before the layout, which reads the knob's border. It also renews the arrows' tags and
    // corners, which depend on the orientation.
    ApplyPartStyles();
    UpdateLayout();
}

void TQuickScroller::SetStyle(TQuickScrollerStyle style) {
    FStyle = style;
    // Must come before the parts are styled, since their default border depends on whether the
    // track is transparent.
    SetTransparent(!IsOpaqueScrollerStyle(style));
    ApplyPartStyles();
}

void TQuickScroller::SetBtnStyle(TBtnFrameStyle style) {
    if (style == FS_Transparent)
        style = FS_VectorTransparent;
    // Stores the new style and compares the old one with it, so setting the same style again costs
    // no new layout.
    if (std::exchange(FBtnStyle, style) == style)
        return;
    ApplyPartStyles();
    // The length of the track depends on the knob's border.
    UpdateLayout();
}

void TQuickScroller::SetArrowsWidth(int width) {
    FArrowsWidth = width;
    UpdateLayout();
}

void TQuickScroller::UpdateWindowStyles() {
    TQuickBorderedControl::UpdateWindowStyles();
    ApplyPartStyles();
}

void TQuickScroller::ChangeScale(int m, int d) {
    if (m == d)
        return;
    // First, since the layout at the new size may change the arrows.
    const int line = Metrics().LineWidth;
    // Scales the width without its border line, then adds the line back. From 17 with a line of 1,
    // a scale of 3/2 gives 16 * 3/2 + 1 = 25. A scroller of arrows only then becomes 49 wide, as
    // the two share one line.
    const int arrowsWidth = MulDivInt(FArrowsWidth - line, m, d) + line;
    TQuickBorderedControl::ChangeScale(m, d);
    SetArrowsWidth(arrowsWidth);
    if (FOptions.Has(nbArrowsOnly))
        SetWidth(2 * arrowsWidth - line);
}

void TQuickScroller::SetupPart(TQuickBtn& part) {
    part.SetParent(this);
    part.SetStayDown(false);
    part.SetOptions(part.Options() + TTransBtnOptions{tbNoLostFocus, tbBorder});
    part.SetQuickFlag(TQuickFlag::DesignHitTest, true);
    part.SetHighVisibility(HV_Always);
}

void TQuickScroller::CreateArrows() {
    // The arrows are made together, so elsewhere a test of FArrow1 stands for both. They get their
    // place at the next UpdateLayout.
    if (FArrow1)
        return;
    FArrow1 = CreateComponent<TQuickScrollerBtn>(this);
    FArrow2 = CreateComponent<TQuickScrollerBtn>(this);
    SetupPart(*FArrow1);
    SetupPart(*FArrow2);
    ApplyPartStyles();
}

void TQuickScroller::ApplyPartStyle(TQuickBtn& part) {
    part.SetColor(FStyle == ssDefault ? FColorShades.Color : ShadedColor(FColorShades, PartShade));
    part.SetStyle(FBtnStyle);
    TTransBtnOptions options = part.Options();
    // Where this is off, the arrow shows a press by a thicker stroke on its head instead.
    options.Put(tbShowPressed, FBtnStyle != FS_SoberLight && FBtnStyle != FS_SoberLightFill);
    part.SetOptions(options);
    part.SetBorderStyle(PartBorder(FBtnStyle, Transparent()));
    if (FBtnStyle != FS_OrbFlat2) {
        part.SetFXType(FX_Color);
        part.FXWhen = FX_OnOver;
        part.FXAttack = PartFXAttack;
        part.FXRelease = PartFXRelease;
    }
    // Relies on the order of TBtnFrameStyle: this style and those declared after it count as
    // transparent.
    part.SetTransparent(FBtnStyle >= FS_VectorTransparent);
}

void TQuickScroller::ApplyPartStyles() {
    if (IsDestroying())
        return;
    if (FArrow1) {
        const TBtnCornerStyle end = EndCorner(FStyle, IsVertical());
        const TBtnCornerStyle left = IsVertical() ? BC_Square : end;
        const TBtnCornerStyle top = IsVertical() ? end : BC_Square;
        // The tags run from 0 to 3, two for each orientation, and pick the angle of the arrow's
        // head. They must be renewed when the orientation changes.
        FArrow1->Tag = FOrientation * 2;
        FArrow2->Tag = FOrientation * 2 + 1;
        // The shaped corners belong on the outer end of each arrow, and those towards the track
        // stay square. For a horizontal scroller that is the first and last corner here, and the
        // middle two on FArrow2.
        FArrow1->SetCorners({end, top, BC_Square, left});
        FArrow2->SetCorners({BC_Square, left, end, top});
        ApplyPartStyle(*FArrow1);
        ApplyPartStyle(*FArrow2);
    }
    ApplyPartStyle(*FKnob);
    Invalidate();
}

// Swaps the axes when vertical, so layout code can treat the length as the width. Turning twice
// gives the same rectangle back, so this serves in both directions.
TRect TQuickScroller::Turned(TRect rect) const {
    if (IsVertical())
        TransposeRect(rect);
    return rect;
}

int TQuickScroller::KnobTravel() const {
    return FTrackLength - FKnobExtra;
}

int TQuickScroller::PixelOfValue(double value) const {
    if (FMoveMax == FMoveMin)
        return FTrackStart;
    // The pixel just inside the knob's leading border, not the knob's left itself. With values
    // from 0 to 40, a track start of 17 and a travel of 80, the value 10 gives 37.
    return Round(KnobTravel() / (FMoveMax - FMoveMin) * (value - FMoveMin)) + FTrackStart;
}

double TQuickScroller::ValueOfPixel(int pixel) const {
    if (KnobTravel() == 0)
        return FMoveMin;
    // Undoes PixelOfValue apart from rounding: 37 gives 10 again. Pixels off the track give values
    // outside the range, so callers have to limit them where that matters.
    return (pixel - FTrackStart) * (FMoveMax - FMoveMin) / KnobTravel() + FMoveMin;
}

void TQuickScroller::UpdateLayout() {
    if (IsLoading() || IsDestroying() || !HandleAllocated())
        return;
    const TSize size = Turned(GetClientRect()).Size();
    const int line = Metrics().LineWidth;
    // A knob with a border laps over the arrow's border by one line. One without a border starts
    // right after the arrow, so its track begins a line later.
    const int missingBorder = FKnob->BorderStyle() == bsNone ? line : 0;
    const int pagesLength = FOptions.Has(nbPages) ? PageCount() * size.Height : 0;
    if (FOptions.Has(nbPages)) {
        FPageExtent = size.Height;
        // The arrows share what the pages leave. In a width of 200 and a height of 20, five pages
        // take 100 and each arrow gets 50.
        FArrowsWidth = std::max(size.Width - pagesLength, 0) / 2;
    }
    if (FOptions.Has(nbArrowsOnly))
        FArrowsWidth = (size.Width + line) / 2;

    // Needs the final FArrowsWidth, which the options above may have replaced. When the arrows
    // don't show, the track begins right after one line.
    FTrackStart = PlaceArrows(size) ? FArrowsWidth + missingBorder : line;
    FTrackLength = FOptions.Has(nbPages) ? pagesLength - 2 * missingBorder : size.Width - 2 * FTrackStart;
    Invalidate();
    UpdateKnobSize();
}

// True when they show.
bool TQuickScroller::PlaceArrows(TSize size) {
    if (!FArrow1)
        return false;
    // The two arrows may share one border line, so a width of 33 is enough for two of 17 with a
    // line of 1. A selecting scroller keeps them even when they don't fit.
    const bool fit = FOptions.Has(nbCanSelect) || size.Width >= 2 * FArrowsWidth - Metrics().LineWidth;
    const bool shown = Enabled() && !FOptions.Has(nbHideArrows) && fit;
    if (shown) {
        FArrow1->SetBoundsRect(Turned({0, 0, FArrowsWidth, size.Height}));
        FArrow2->SetBoundsRect(Turned({size.Width - FArrowsWidth, 0, size.Width, size.Height}));
    }
    FArrow1->SetVisible(shown);
    FArrow2->SetVisible(shown);
    return shown;
}

int TQuickScroller::ShortestKnob() const {
    if (FOptions.HasAny({nbPages, nbReversed}))
        return 0;
    const int twoThirds = Round((FTrackLength + 2 * Metrics().LineWidth) * 2.0 / 3);
    // At scale 1 with a line of 1, a track of 100 gives 22, a track of 28 gives 20, and a track of
    // 10 gives 11. UpdateKnobSize hides the knob in the last case, as the track is no longer than
    // that.
    return std::max(Metrics().Scaled(ShortestKnobLength), std::min(Metrics().Scaled(ComfortableKnobLength), twoThirds));
}

int TQuickScroller::ProportionalKnobLength() {
    const int borders = 2 * Metrics().LineWidth;
    const int longest = FTrackLength + borders;
    const double range = FMoveMax - FMoveMin;
    // With nb1To1KnobWidth, one pixel of travel is one unit: a track of 100, a line of 1 and a
    // range of 60 give 102 - 60 = 42, which leaves 60 to travel. Otherwise the knob takes one
    // share of range + 1, so a range of 3 over 100 pixels gives 25.
    int length = Round(FOptions.Has(nb1To1KnobWidth) ? longest - std::nearbyint(range) : longest / (range + 1));
    if (FOptions.Has(nbShowNumber)) {
        // Measures the limit of larger size rather than the current position, so the knob keeps
        // its length while it moves.
        const std::wstring widest = std::to_wstring(Round(std::max(std::abs(FMin), std::abs(FMax))));
        const int width = QuickFont().TextExtent(widest).Width + NumberMargins;
        length = std::max(length, Metrics().Scaled(static_cast<float>(width)));
    } else {
        length = std::max(length, ShortestKnob());
    }
    OnSetKnobWidth(this, length);
    // Follows the event, so a length that comes out of it can't exceed the track.
    length = std::min(length, longest);
    if (FOptions.Has(nbSnapKnobWidth) && FStyle == ssDefault) {
        const int rib = Metrics().Scaled(RibSpacing);
        // Rounds down, so the result still fits the track. With a line of 1 and a rib of 3, a
        // length of 24 becomes 26 / 3 * 3 - 2 = 22.
        length = (length + borders) / rib * rib - borders;
    }
    return length;
}

void TQuickScroller::UpdateKnobSize() {
    if (!Parent() || IsDestroying())
        return;
    if (FOptions.Has(nbCanSelect)) {
        // A selecting knob has no length of its own: PlaceKnob derives it from the selection. With
        // no extra, both edges are measured over the whole track.
        FKnobExtra = 0;
        FKnob->SetVisible(true);
    } else {
        FKnobLength = FOptions.Has(nbPages) ? FPageExtent : ProportionalKnobLength();
        FKnobExtra = FKnobLength - 2 * Metrics().LineWidth;
        FKnob->SetVisible(Enabled() && FTrackLength > ShortestKnob());
    }
    // FKnobExtra has to be up to date by now, since both conversions between pixels and values
    // depend on it.
    MoveTo(FPosition, true, AnimatedMove);
}

void TQuickScroller::PlaceKnob() {
    if (IsDestroying())
        return;
    const int line = Metrics().LineWidth;
    const double start = Limit(FPosition, FMoveMin, FMoveMax);
    int lead = PixelOfValue(start);
    if (FOptions.Has(nbCanSelect)) {
        const int shortest = ShortestSelectionLines * line;
        // Moves the start back where the shortest knob would run off the track. With a track from
        // 17 to 117 and a line of 1, an empty selection at the very end starts at 114 and gets a
        // length of 3 + 2 = 5.
        lead = std::min(lead, FTrackStart + FTrackLength - shortest);
        FKnobLength = std::max(PixelOfValue(std::min(start + FSelLength, FMoveMax)) - lead, shortest) + 2 * line;
    }
    FKnobOffset = lead - FTrackStart;

    const int thickness = Turned(GetClientRect()).Height();
    // Steps back over the leading border that PixelOfValue leaves out. The length can be negative
    // here: snapping turns 0 into 2 / 3 * 3 - 2 = -2.
    const TRect bounds = Turned(TRect::FromBounds(lead - line, 0, std::max(FKnobLength, 0), thickness));
    if (bounds != FKnob->BoundsRect()) {
        // Some tracks are framed where they meet the knob.
        InvalidateRect(InflatedRect(FKnob->BoundsRect(), line));
        FKnob->SetBoundsRect(bounds);
        InvalidateRect(InflatedRect(bounds, line));
    }
    // Done even when the bounds are unchanged, since the reach of the edges also depends on the
    // input device.
    FKnob->UpdatePaintRect();
    if (FOptions.Has(nbShowNumber))
        FKnob->SetCaption(std::to_wstring(Round(FPosition)));
}

} // namespace rb
