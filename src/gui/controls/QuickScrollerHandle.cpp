/*
 * Draws the scroller's knob and sorts the points on it into two edges and a middle. A press marks
 * the knob as grabbed and goes to the scroller, which runs the drag; the zone under the pointer
 * also picks the cursor. Painting offers the work to the scroller's event first. It then draws
 * either a bare shape, or the base class's frame with ribs or grip bars on it. Ribs and bars are
 * worked out as if the scroller were horizontal, and Turned swaps the axes for a vertical one.
 */
#include "foundation/Luminance.h"
#include "graphics/bitmap/DIB.h"
#include "graphics/frames/GdiRects.h"
#include "graphics/paint/Fills.h"
#include "graphics/paint/OpaquePixel.h"
#include "graphics/paint/VectorEngine.h"
#include "gui/controls/QuickScroller.h"
#include "gui/controls/QuickScrollerParts.h"
#include "gui/core/ControlTools.h"
#include "gui/core/GlyphCursors.h"
#include "gui/core/LookSettings.h"
#include "gui/core/Regions.h"

namespace rb {
namespace {

// How far an edge can be grabbed from inside the knob, and from outside.
constexpr float EdgeZone = 7;
constexpr float EdgeReach = 2;
// Takes the place of both edge distances when a finger is used.
constexpr float FingerSize = 24;

// The frameless knob.
constexpr float PageDotMargin = 3;
constexpr float BarInsetShare = 0.41F;
constexpr float SmallestBarInset = 2;
constexpr float ThinnestBar = 2.5F;

// The grips.
constexpr int RibMargin = 4;
constexpr int RibSpacing = 3;
constexpr float GripBarWidth = 2;
constexpr float GripMargin = 3;
constexpr float ShortestGripKnob = 14;
constexpr float GripFadeLength = 4;

/// In 256ths of the knob's luminance.
int GripContrast(TBtnFrameStyle style, bool down) {
    // This style keeps the same sign when pressed and only gains contrast, whereas the others
    // change sign.
    if (style == FS_SoberLight)
        return down ? 125 : 60;
    return down ? -80 : 55;
}

} // namespace

TQuickScrollerHandle::TQuickScrollerHandle(TComponent* scroller)
    : TQuickBtn(scroller), FScroller(static_cast<TQuickScroller&>(*scroller)) {
    Tag = ScrollerKnobTag;
}

void TQuickScrollerHandle::UpdatePaintRect() {
    TQuickBtn::UpdatePaintRect();
    // Until it is set up, the knob may be ahead of its scroller's construction.
    if (!Parent() || !FScroller.Options().Has(nbCanSelect))
        return;
    // Grows the rectangle along the track only: a horizontal knob gains at its left and right, and
    // nothing at its top and bottom.
    const int reach = Metrics().Scaled(InputDeviceType == TouchDevice ? FingerSize : EdgeReach);
    InflateRectBy(PaintRect, FScroller.IsVertical() ? 0 : reach, FScroller.IsVertical() ? reach : 0);
}

TScrollerZone TQuickScrollerHandle::ZoneAt(int x, int y, TShiftState shift) const {
    if (!FScroller.Options().Has(nbCanSelect))
        return TScrollerZone::Knob;
    const int length = FScroller.Along({Width(), Height()});
    const int offset = FScroller.Along({x, y});
    // An edge takes at most a third of the knob, so that a middle is left to drag by. At scale 1,
    // a length of 60 gives edges of 7, or 20 for a finger, and a length of 12 gives 4.
    const int edge = std::clamp(length / 3, 1, Metrics().Scaled(IsTouchShift(shift) ? FingerSize : EdgeZone));
    // Tested first, so a knob of one pixel counts as its end edge. Points beyond the knob count as
    // the edge that they are nearest to.
    if (offset >= length - edge)
        return TScrollerZone::EndEdge;
    return offset < edge ? TScrollerZone::StartEdge : TScrollerZone::Knob;
}

void TQuickScrollerHandle::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // Set before the call, because PressKnob already carries out the first move, and DragKnob
    // reads this to decide against stepping.
    Grabbed = true;
    FScroller.PressKnob(button, shift, {x, y});
}

void TQuickScrollerHandle::MouseMove(TShiftState shift, int x, int y) {
    const TScrollerZone zone = ZoneAt(x, y, shift);
    if (zone == TScrollerZone::StartEdge)
        SetCursor(FScroller.IsVertical() ? crStepUp : crStepLeft);
    else if (zone == TScrollerZone::EndEdge)
        SetCursor(FScroller.IsVertical() ? crStepDown : crStepRight);
    else
        SetCursor(crDefault);
}

void TQuickScrollerHandle::Paint() {
    TDIB* dib = QuickCanvas().DIB;
    if (FScroller.PaintByEvent(nbPaint_Handle, *this, PaintRect, Tag, Down()) || !dib)
        return;
    // The bare shape stands in for both frame and grip. With a caption, the base class paints and
    // the grip is left out.
    if (Style() == FS_VectorTransparent && Caption().empty()) {
        PaintShape(*dib);
        return;
    }
    TQuickBtn::Paint();
    if (FScroller.Options().Has(nbNoGrip) || !Caption().empty())
        return;
    if (Style() == FS_OrbFlat2)
        PaintRibs();
    else
        PaintGripBars(*dib);
}

void TQuickScrollerHandle::PaintShape(TDIB& dib) const {
    const TDispMetrics& metrics = Metrics();
    const auto thickness = static_cast<float>(FScroller.Turned(PaintRect).Height());
    TBtnFrameParams shape;
    shape.Metrics = &metrics;
    shape.SetRect(PaintRect);
    if (FScroller.Options().Has(nbPages)) {
        const float ringRadius = static_cast<float>(FScroller.FPageExtent) / 3;
        // Leaves a dot that is smaller in radius than the page's ring by the margin. At scale 1,
        // with a thickness and page extent of 24, the ring radius is 8 and the inset 12 - 8 + 3 =
        // 7, so the dot is 10 across.
        shape.Deflate(thickness / 2 - ringRadius + static_cast<float>(metrics.Scaled(PageDotMargin)));
        SetCornerStyles(shape.Corners, BC_Rounded_Full);
    } else {
        // At scale 1, a thickness of 20 gives an inset of 8.2 and a bar of 3.6. A thickness of 10
        // would give 4.1, but is held to 3.75 to keep the bar at 2.5.
        const float share = BarInsetShare * thickness;
        const float smallest = metrics.ScaledF(SmallestBarInset);
        const float inset =
            smallest > share ? smallest : std::min(share, (thickness - metrics.ScaledF(ThinnestBar)) / 2);
        (FScroller.IsVertical() ? shape.Left : shape.Top) += inset;
        (FScroller.IsVertical() ? shape.Right : shape.Bottom) -= inset;
        SetCornerStyles(shape.Corners, FScroller.IsVertical() ? BC_Drop_V : BC_Drop_H);
    }
    shape.BuildPath(dib);
    dib.VectorEngine().SetFillColor(FScroller.KnobColor(FXFraction()) | ColorAlphaMask);
    dib.VectorEngine().DrawPath(TDrawPath::Fill);
}

void TQuickScrollerHandle::PaintRibs() const {
    const HDC dc = QuickCanvas().Handle();
    const TSize size = FScroller.Turned(ClientRectOf(*this)).Size();
    // The ribs of a vertical knob are two pixels shorter.
    const int margin = FScroller.IsVertical() ? 3 : 2;
    const auto paintSet = [&](TColor color, int first, int end, int top, int bottom) {
        // FillRectBkColor fills with the background colour of the device context, so this has to
        // come before the loop.
        SetBkColor(dc, color & ColorRgbMask);
        for (int at = first; at < end; at += RibSpacing)
            FillRectBkColor(dc, FScroller.Turned({at, top, at + 1, bottom}));
    };
    const int shift = Down() ? 1 : 0;
    const int end = size.Width - RibMargin;
    // With a width of 20, dark ribs stand at 4, 7, 10 and 13, and light ones right after them at
    // 5, 8, 11 and 14. A pressed knob has only the dark ones, moved by one pixel.
    paintSet(FScroller.FColorShades.Darker, RibMargin + shift, end, margin + shift, size.Height - margin - 1 + shift);
    if (!Down())
        paintSet(FScroller.FColorShades.Lighter, RibMargin + 1, end + 1, 3, size.Height - margin);
}

void TQuickScrollerHandle::PaintGripBars(TDIB& dib) const {
    const TDispMetrics& metrics = Metrics();
    const TRect area = FScroller.Turned(InflatedRect(PaintRect, -metrics.ThinLineWidth));
    // The bars fade in with the knob's length as well as with the effect. At scale 1 they are
    // missing up to a length of 14, half strong at 16 and full from 18. The factor 1.0 keeps the
    // division from dropping the fraction.
    const double room = 1.0 * (area.Width() - metrics.Scaled(ShortestGripKnob)) / metrics.Scaled(GripFadeLength);
    const int alpha = Round(FXFraction() * std::min(room, 1.0) * FullAlpha);
    if (alpha <= 0)
        return;

    const TPixel color = OpaquePixelOf(ShiftByLuminance(ColorShades().Color, GripContrast(Style(), Down())));
    const int inset = std::max(Round(area.Height() / 3.0), metrics.Scaled(GripMargin));
    const int width = metrics.Scaled(GripBarWidth);
    // On a selecting knob the bars mark the edges that can be dragged. Otherwise they form a pair
    // in the middle: a length of 30 and a line of 1 give 12, so the bars cover 12 to 14 and 16 to
    // 18.
    const int fromEnd = FScroller.Options().Has(nbCanSelect) ? metrics.Scaled(GripMargin)
                                                             : area.Width() / 2 - width - metrics.LineWidth;
    for (const int start : {area.Left + fromEnd, area.Right - fromEnd - width})
        FillRectAlpha(dib, FScroller.Turned({start, area.Top + inset, start + width, area.Bottom - inset}), color,
                      alpha);
}

} // namespace rb
