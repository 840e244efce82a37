// The looks of the scroller's track.

#include "foundation/Luminance.h"
#include "graphics/bitmap/DIB.h"
#include "graphics/paint/Discs.h"
#include "graphics/paint/Fills.h"
#include "graphics/paint/Gradients.h"
#include "graphics/paint/OpaquePixel.h"
#include "graphics/text/QuickFont.h"
#include "gui/controls/QuickScroller.h"
#include "gui/controls/QuickScrollerParts.h"
#include "gui/core/Regions.h"

namespace rb {
namespace {

constexpr TPixel Black = 0xFF000000;

// Factors for ShadedColor.
constexpr float FocusShade = 0.5F;
constexpr float GrooveFrameShade = -1.2F;

// Factors for ScaleColorRgb.
constexpr int ShadedEdgeScale = 220;
constexpr int GrooveLightScale = 271;
constexpr int GrooveDarkScale = 242;
constexpr int GrooveMiddleScale = 253;

/// In 256ths of the luminance.
constexpr int KnobContrast = -128;

constexpr int SimpleTrackAlpha = 224;
constexpr int GrooveSideAlpha = 80;
constexpr int GrooveEndAlpha = 132;
constexpr float PageRingAlpha = 0.21875F;
constexpr float PageRingLines = 1.2F;

} // namespace

TColor TQuickScroller::KnobColor(float effect) {

    // The effect blends the darkened base towards the font's colour: 0 gives the base alone, and
    // 0.5 gives the font's colour half of FullAlpha as its weight.
    const TColor base = ShiftByLuminance(FColorShades.Color, KnobContrast);
    return effect == 0 ? base : MixColors(QuickFont().Color(), base, Round(effect * FullAlpha));
}

bool TQuickScroller::PaintByEvent(TNumBarOption option, TControl& control, const TRect& rect, int drawWhat,
                                  bool state) {
    // True means that the handler has painted this part, and the caller then leaves out its own
    // painting. It takes both a handler and the option for the part.
    if (!OnPaintKnob || !FOptions.Has(option))
        return false;
    OnPaintKnob(this, *control.Canvas(), rect, drawWhat, state ? 1 : 0);
    return true;
}

TRect TQuickScroller::TrackRect() const {
    const int line = Metrics().LineWidth;
    // Worked out as if the scroller were horizontal, then turned to fit the control. One line is
    // added at each end: a start of 16, a length of 100 and a line of 1 give 15 to 117. Callers
    // that calculate along the track turn the result back first.
    return Turned({FTrackStart - line, 0, FTrackStart + FTrackLength + line, Turned(GetClientRect()).Bottom});
}

TColor TQuickScroller::FaceColor() const {
    return Focused() ? ShadedColor(FColorShades, FocusShade) : FColorShades.Color;
}

void TQuickScroller::Paint() {
    TDIB* dib = QuickCanvas().DIB;
    // The handler comes before the test of the DIB because it paints on the Canvas. Without a DIB
    // none of the built-in looks can be drawn.
    if (PaintByEvent(nbPaint_Background, *this, TrackRect(), DrawScrollerTrack, Focused()) || !dib)
        return;
    switch (FStyle) {
    case ssDefault:
        PaintShadedTrack(*dib);
        break;
    case ssSimple:
    case ssSimpleOpaque:
    case ssSimpleTransparent:
        PaintSimpleTrack(*dib);
        break;
    case ssSoberOpaque:
        PaintGroovedTrack(*dib);
        break;
    case ssSober:
    case ssArrowEnds:
    case ssRoundedEnds:
        PaintFramedTrack(*dib);
        break;
    }
}

void TQuickScroller::PaintShadedTrack(TDIB& dib) const {
    const int line = Metrics().LineWidth;
    const TPixel fill = OpaquePixelOf(Focused() ? ShadedColor(FColorShades, -FocusShade) : FColorShades.Darker);
    // Takes a stretch in horizontal coordinates. An empty one is skipped, as happens on one side
    // when the knob is at an end of the track.
    const auto paintStretch = [&](const TRect& stretch) {
        if (!RectIsEmpty(stretch))
            dib.FrameAndFill(Turned(stretch), ScaleColorRgb(fill, ShadedEdgeScale), fill, FullAlpha, line);
    };
    // The control is opaque, and a frameless knob shows what lies beneath it.
    FillRectAlpha(dib, GetClientRect(), fill, FullAlpha);
    FrameRectThick(dib, TrackRect(), Black, FullAlpha, line);

    // Turned back, so that Left and Right run along the track for a vertical scroller too.
    const TRect inside = Turned(InflatedRect(TrackRect(), -line));
    // With a start of 16, a knob offset of 20, a length of 30 and a line of 1, the stretches end
    // at 35 and resume at 65. When the knob is hidden, split is the right end: the first stretch
    // takes the whole track and the second has no width.
    const int split = FKnob->Visible() ? FTrackStart + FKnobOffset - line : inside.Right;
    paintStretch({inside.Left, inside.Top, split, inside.Bottom});
    paintStretch({split + FKnobLength, inside.Top, FKnob->Visible() ? inside.Right : split, inside.Bottom});
}

void TQuickScroller::PaintSimpleTrack(TDIB& dib) const {
    // The transparent style gets neither fill nor border, but still its page dots.
    if (FStyle != ssSimpleTransparent) {
        const TPixel fill = OpaquePixelOf(FColorShades.Color);
        const int alpha = FStyle == ssSimple ? SimpleTrackAlpha : FullAlpha;
        if (BorderStyle() == bsBlack)
            dib.FrameAndFill(GetClientRect(), Black, fill, alpha, Metrics().LineWidth);
        else
            FillRectAlpha(dib, GetClientRect(), fill, alpha);
    }
    if (FOptions.Has(nbPages))
        PaintPageDots(dib);
}

void TQuickScroller::PaintPageDots(TDIB& dib) const {
    const TRectF track = ToRectF(Turned(TrackRect()));
    const auto extent = static_cast<float>(FPageExtent);
    // An extent of 12 and a line of 1 give an outer radius of 4.5 and an inner one of 3.3, so each
    // dot is a thin ring.
    const float outer = extent / 3 + 0.5F;
    const float inner = outer - PageRingLines * static_cast<float>(Metrics().LineWidth);
    // Less 1 because whole coordinates mean pixel centres: the middle of pixels 0 to 11 is 5.5.
    // The same goes for the position along the track.
    const float across = (track.Top + track.Bottom - 1) / 2;
    for (int page = 0, count = PageCount(); page < count; ++page) {
        const float along = track.Left + (extent - 1) / 2 + static_cast<float>(page) * extent;
        // The track was turned to horizontal above, so a vertical scroller needs the two
        // coordinates swapped back.
        const TPointF center = IsVertical() ? TPointF{across, along} : TPointF{along, across};
        DrawAADisc(dib, center.X, center.Y, inner, outer, Black, PageRingAlpha);
    }
}

void TQuickScroller::PaintGroovedTrack(TDIB& dib) const {
    const int line = Metrics().LineWidth;
    const TPixel frame = BorderStyle() == bsBlack ? Black : OpaquePixelOf(ShadedColor(FColorShades, GrooveFrameShade));
    // The control is opaque, and its parts are not.
    FillRectAlpha(dib, GetClientRect(), OpaquePixelOf(FaceColor()), FullAlpha);
    // Has to follow the fill, which covers the whole client area and would hide it.
    FrameRectThick(dib, GetClientRect(), frame, FullAlpha, line);

    // Kept to be put back at the end, since the clip set next would also cut off whatever is
    // painted on this DIB later. That clip keeps the groove off the outer frame.
    const TRect clip = dib.GetClipRect();
    dib.IntersectClipRect(InflatedRect(GetClientRect(), -line));
    TRect groove = Turned(TrackRect());
    InflateRectBy(groove, 0, -line);
    // Both stretches share one origin that does not depend on the knob, so the pattern stays put
    // while the knob moves.
    dib.SetPatternOrigin(groove.Left, groove.Top);
    if (FKnob->Visible()) {
        const int knobStart = FTrackStart + FKnobOffset;
        PaintGroove(dib, {groove.Left, groove.Top, knobStart, groove.Bottom}, frame);
        // The gap is two lines shorter than FKnobLength: with a knobStart of 36, a length of 30
        // and a line of 1 it runs from 36 to 64.
        PaintGroove(dib, {knobStart + FKnobLength - 2 * line, groove.Top, groove.Right, groove.Bottom}, frame);
    } else {
        PaintGroove(dib, groove, frame);
    }
    dib.ResetPatternOrigin();
    dib.SetClipRect(clip);
}

// `stretch` is yet to be turned.
void TQuickScroller::PaintGroove(TDIB& dib, const TRect& stretch, TPixel frameColor) const {
    const TPixel face = OpaquePixelOf(FaceColor());
    // All three pattern colours derive from the face, so the groove follows the focus as the rest
    // of the control does.
    FillPatternRect(dib, Turned(stretch), ScaleColorRgb(face, GrooveLightScale), ScaleColorRgb(face, GrooveDarkScale),
                    ScaleColorRgb(face, GrooveMiddleScale),
                    Metrics().IntScale > 1 ? TTilePattern::Stripes : TTilePattern::Checker);

    // Clipped, because a stretch next to the knob can be narrower than the line shaded at its end,
    // which would otherwise spill over.
    const auto shade = [&](const TRect& rect, int alpha) {
        FillRectAlpha(dib, Turned(ClippedRect(rect, stretch)), frameColor, alpha);
    };
    const auto [left, top, right, bottom] = stretch;
    const int line = Metrics().LineWidth;
    // The long sides are one pixel thick at every scale, while the ends follow LineWidth. The
    // corners get both layers and so more of the frame's colour.
    shade({left, top, right, top + 1}, GrooveSideAlpha);
    shade({left, bottom - 1, right, bottom}, GrooveSideAlpha);
    shade({left, top, left + line, bottom}, GrooveEndAlpha);
    shade({right - line, top, right, bottom}, GrooveEndAlpha);
}

void TQuickScroller::PaintFramedTrack(TDIB& dib) const {
    // A track without any room inside its frame gets no frame at all.
    if (RectIsEmpty(InflatedRect(TrackRect(), -Metrics().LineWidth)))
        return;
    TBtnFrameParams frame;
    frame.Color = FaceColor();
    frame.BackColor = FColorShades.Color;
    frame.Mix = 1;
    frame.SetRect(TrackRect());
    // Hidden arrows leave the track's ends standing free, and these are then square.
    SetCornerStyles(frame.Corners, FOptions.Has(nbHideArrows) ? BC_Square : BC_Rounded_Light);
    frame.Style = FKnob->Style();
    frame.BorderEx = {bsxSingle, bsxOpaque};
    frame.Metrics = &Metrics();
    frame.PaintVector(dib);
}

} // namespace rb
