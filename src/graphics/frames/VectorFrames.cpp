/*
 * Paints scalable button frames with the bitmap's vector engine, and turns the frame's rectangle
 * into the room for its content. The look is chosen first; the painter then builds a path, strokes
 * the border along it, and lets the style pick a routine for the face. The engine's path, paints,
 * stroke pair and drawing mode are state that one step sets and a later one uses, so the order of
 * calls matters. The frame's rectangle is shared in the same way: routines read it for their
 * gradients and some move it.
 */
#include "foundation/Numbers.h"
#include "graphics/bitmap/DIB.h"
#include "graphics/frames/FrameLook.h"
#include "graphics/paint/Fills.h"
#include "graphics/paint/GradientRamp.h"
#include "graphics/paint/RoundRects.h"

#include <numbers>

namespace rb {
namespace {

constexpr TPaintTarget Line = TPaintTarget::Line;
constexpr TPaintTarget Fill = TPaintTarget::Fill;
constexpr float Sqrt2 = std::numbers::sqrt2_v<float>;

TRect RoundedRect(const TRectF& rect) {
    return {Round(rect.Left), Round(rect.Top), Round(rect.Right), Round(rect.Bottom)};
}

/// Turns the frame's rectangle into the content rectangle. The corners are judged without the outer line.
void ShrinkToContent(TBtnFrameParams& frame, int inset) {
    const float line = frame.Metrics->LineWidthF;
    // The line is taken off only while the corners are judged, and given back at the end. With a
    // line of 1 and an inset of 2, the frame shrinks by 3 and then grows by 1, which leaves the
    // inset of 2 and whatever the corners took.
    frame.Deflate(line + static_cast<float>(inset));
    frame.InsetByCorners();
    frame.Deflate(-line);
}

void MakeCornerSquare(TRoundRectShape& shape, int corner) {
    // A cut whose radii are both 0 has no length, which leaves a right angle.
    shape.Kind[corner] = TCornerKind::Cut;
    shape.RadiusX[corner] = shape.RadiusY[corner] = 0;
}

/// Paints one frame from the outside in: shadow or halo, border, rim, fill. All of them follow one outline, which
/// lies at the inner edge of the rim; each stroke is a band outside it that reaches a little under the next.
class TVectorFramePainter {
public:
    TVectorFramePainter(TDIB& dib, TBtnFrameParams& frame, const TFrameLook& look)
        : FDib(dib), FEngine(dib.VectorEngine()), FFrame(frame), FLook(look), FBounds(frame.Rect()), FMix(frame.Mix),
          FLine(frame.Metrics->LineWidthF) {}

    void Paint() {
        // The alpha mask used as a colour has full alpha and no red, green or blue: opaque black.
        if (FLook.OnBlack)
            FillRectAlpha(FDib, RoundedRect(FBounds), ColorAlphaMask, FullAlpha);
        BuildOutline();
        if (FLook.Edge)
            PaintBorder();
        if (FLook.RimWidth == 0)
            PaintRimlessFace();
        else
            PaintFace();
        // The drawing mode stays in the engine after this frame, and several face routines switch
        // it to Miter.
        FEngine.SetDrawingMode(TDrawingMode::Round);
    }

private:
    /// From here on the frame's rectangle is the content rectangle.
    void BuildOutline() {
        FFrame.Deflate(FLook.RimWidth + static_cast<float>(FLook.Inset));
        // Kept for the rim's gradient, because the frame's rectangle is about to change.
        FOutline = FFrame.Rect();
        // For CurrentPathCorners no path is built, and the strokes and fills follow the one that
        // the engine already holds.
        if (FFrame.Corners != CurrentPathCorners)
            FFrame.BuildPath(FDib);
        // The content is measured from the given rectangle, not from the outline, so the room lost
        // to the rim is not counted.
        FFrame.SetRect(FBounds);
        ShrinkToContent(FFrame, FLook.Inset);
    }

    void PaintBorder() {
        // Copies, since splitting off a shadow lowers the alpha of the colours that the border is
        // painted with afterwards.
        TColor edge = *FLook.Edge;
        std::optional<TColor> topEdge = FLook.TopEdge;
        if (FFrame.BorderEx.Has(bsxDoubleOutline)) {
            PaintHalo();
        } else {
            if (FLook.Shadow > 0) {
                const TColor shadow = SplitOffShadow(edge);
                PaintShadow(topEdge ? std::optional(SplitOffShadow(*topEdge)) : std::nullopt, shadow);
            }
            if (FFrame.BorderEx.Has(bsxMiter))
                FEngine.SetDrawingMode(TDrawingMode::Miter);
        }

        // A combo that is being pressed blends its border into a darker shade of the face, and
        // ignores the look's top colour for the line.
        if (IsCombo() && FMix > 0)
            SetBorderGradient(edge, ShiftedFace(FLook.Shade * -48), 1, RampExponential);
        else
            SetBorderPaint(topEdge, edge);
        // The band starts one line outside the rim. With a line of 1 and a rim of 2 it reaches
        // from 3 down to about 1.29 outside the outline, so the rim, painted later, covers its
        // inner 0.71.
        StrokeBand(FLine + FLook.RimWidth, FLine + SeamOverlap);
    }

    void PaintHalo() {
        constexpr int MostLevelsLighter = 120;
        constexpr int ReachUnderFace = 4;
        // The lightening grows with the brightness of the base: a luminance of half of 1 << 24
        // gives 60 levels.
        const auto levels = static_cast<int>(MulDiv64(WeightedLuminance(FLook.HaloBase), MostLevelsLighter, 1 << 24));
        FEngine.SetLineColor(WithAlpha(ShiftColorLevel(FLook.HaloBase, levels), 255));
        StrokeBand(FLook.BorderReach + FLook.RimWidth,
                   FLook.BorderReach + FLook.Shadow + (ReachUnderFace + SeamOverlap));
    }

    /// Returns the shadow's colour. A translucent border gives up some alpha, since the shadow shows through it.
    static TColor SplitOffShadow(TColor& edge) {
        // An opaque border keeps its alpha and gets a shadow of 95. One of alpha 200 is lowered to
        // 150, with a shadow of 75.
        const int alpha = AlphaOf(edge);
        if (alpha < 255)
            edge = WithAlpha(edge, 3 * alpha / 4);
        return WithAlpha(edge, 3 * alpha / 8);
    }

    void PaintShadow(std::optional<TColor> top, TColor color) {
        SetBorderPaint(top, color);
        FEngine.Translate(0, FLook.Shadow);
        // The band is wider by the distance it is moved. At the bottom, where the move pulls it
        // away from the outline, its inner edge therefore still ends under the border and no gap
        // opens.
        StrokeBand(FLook.BorderReach + FLook.RimWidth, FLook.BorderReach + FLook.Shadow + SeamOverlap);
        // Undoes the move before the border itself is stroked.
        FDib.ResetEngineTransform();
    }

    void SetBorderPaint(std::optional<TColor> top, TColor color) {
        if (top)
            SetBorderGradient(*top, color, 0, 0);
        else
            FEngine.SetLineColor(color);
    }

    void SetBorderGradient(TColor top, TColor bottom, float curve, unsigned flags) {
        // Spans the whole given rectangle, so the colours do not depend on the inset or on the
        // width of the rim.
        FEngine.LinearGradient(FBounds.Left, FBounds.Top, FBounds.Left, FBounds.Bottom, Line);
        FDib.SetGradient2(top, bottom, curve, flags, Line);
    }

    void PaintRimlessFace() {
        if (FFrame.Style == FS_TitleBar) {
            SetRadialGeometry(Fill);
            // At a mix of 0 both ends are -24 and the face is even; at 1 they are 40 and 0, which
            // makes a glow.
            ShadeFace(Fill, FMix * 64 - 24, (FMix - 1) * 24, 0.4f);
        } else {
            FEngine.SetFillColor(FLook.Face);
        }
        FEngine.DrawPath(TDrawPath::Fill);
    }

    void PaintFace() {
        // The rim reaches from its outer edge to a little inside the outline, where the fill
        // covers it. The routines below draw with this pair unless they stroke bands of their own.
        FEngine.SetStrokePair(FLook.RimWidth, FLook.RimWidth + SeamOverlap);
        // clang-format off
        switch (FFrame.Style) {
        case FS_Pad:                     return PaintPad(FLook.Face, FMix, FMix - 1);
        case FS_Pad2Color:               return PaintTwoColorPad();
        case FS_SoberCombo:              return PaintRaised(9, 0, 0);
        case FS_DistinctArrow:           return PaintComboWithField();
        case FS_SoberFlat:
        case FS_SoberLight:
        case FS_ColorBtn:                return PaintFlat(FLook.Face, 1);
        // The fill is translucent while the rim keeps the alpha of the face. The rim's shift grows
        // from a third of the look's value at a mix of 0 to five sixths at 1.
        case FS_SoberGlass:              return PaintFlat(WithAlpha(FLook.Face, 0xC0), FMix * 0.5f + 1.0f / 3);
        case FS_DigiWheel:               return PaintDigiWheel();
        case FS_SoberSunken:             return PaintSunken();
        case FS_SoberOutline:
        case FS_SoberOutlineColor:
        case FS_SoberOutlineTransparent:
        case FS_SoberOutlineSwitch:
        case FS_SoberOutlineFill:        return PaintOutline();
        case FS_Channel:                 return FMix > 0 ? PaintPressed(-6.4f, -13.6f) : PaintRaised(5.4f, 0, 0);
        default:                         return FMix > 0 ? PaintPressed(-4, -16) : PaintSoberRaised();
        }
        // clang-format on
    }

    void PaintRaised(float fillSpread, float rimCurve, float fillCurve) {
        SetBevelRim(rimCurve);
        // The spread lies evenly about the look's offset: an offset of 3 with a spread of 9 runs
        // from 12 to -6, in units of the shade factor.
        ShadeFace(Fill, FLook.FillOffset + fillSpread, FLook.FillOffset - fillSpread, fillCurve);
        DrawMitered();
    }

    void PaintSoberRaised() { PaintRaised(9, -0.2f, 0.1f); }

    void PaintPressed(float fillTop, float fillBottom) {
        SetBevelRim(-0.1f);
        ShadeFace(Fill, fillTop, fillBottom, 0.2f);
        // Leaves the drawing mode alone, so the joins are mitred here only if an earlier step,
        // such as a border with bsxMiter, asked for it.
        FEngine.DrawPath(TDrawPath::Both);
    }

    /// A combo face with a darker field that leaves room for the arrow on the right.
    void PaintComboWithField() {
        PaintRaised(9, 0, 0);
        const TDispMetrics& metrics = *FFrame.Metrics;
        // This also shrinks the content rectangle that the caller gets back, by one scaled pixel
        // on each side.
        FFrame.Deflate(static_cast<float>(metrics.IntScale));
        TRectF field = FFrame.Rect();
        field.Right -= static_cast<float>(metrics.Scaled(13));
        // The fill routine wants red and blue swapped. It gets the same colour for both ends, so
        // the field is flat.
        const TColor pixel = SwapRedBlue(ShiftColorLevel(WithAlpha(FFrame.Color, 255), -16));
        FillGradientRoundRect(FDib, RoundedRect(field), metrics.Scaled(2), pixel, pixel, FullAlpha);
    }

    void PaintFlat(TColor fill, float rimShare) {
        FEngine.SetFillColor(fill);
        FEngine.SetLineColor(ShiftedFace(FLook.BottomShift * rimShare));
        DrawMitered();
    }

    /// Lit from the left, with a rim that glows with the level.
    void PaintDigiWheel() {
        constexpr int FirstGlowEntry = 179;
        const float level = FFrame.Level;
        const float rim = FLook.BottomShift;
        const TEllipse glow = ContentEllipse();
        // Centred on the left edge instead of the middle, with the aspect doubled so that the
        // gradient still reaches across the whole width.
        FEngine.RadialGradient(FFrame.Left, glow.Centre.Y, glow.Radius, 2 * glow.Aspect, Fill);
        FDib.SetShadeGradient(FLook.Face, level * 12 + 18, 0, 0, 0, Fill);
        if (level == 0) {
            FEngine.SetLineColor(ShiftedFace(rim));
        } else {
            SetRadialGeometry(Line);
            // Squaring the level keeps the glow faint at first: level 0.5 covers a quarter of the
            // way. At level 1 the rim's own shift cancels out, which leaves 16 levels, or 32 at a
            // full mix.
            const float brightest = rim + (FMix * 16 - rim + 16) * (level * level);
            FDib.SetShadeGradientFrom(FLook.Face, brightest, rim, FirstGlowEntry, -1.5f * level, Line);
        }
        FEngine.SetDrawingMode(TDrawingMode::Miter);
        FEngine.DrawPath(TDrawPath::Stroke);
        // Filled after the stroke, to cover the part of the rim that reaches inside the outline.
        FEngine.DrawPath(TDrawPath::Fill);
    }

    void PaintSunken() {
        // Pressing moves the whole gradient down and the rim with it: the fill runs from 6 to 0 at
        // rest and from 2 to -4 at a full mix, in units of the shade factor.
        const float depth = FMix * -4 * FLook.Shade;
        SetRadialGeometry(Fill);
        FDib.SetShadeGradient(FLook.Face, depth + 6 * FLook.Shade, depth, 0, RampEase, Fill);
        FEngine.SetLineColor(ShiftedFace(depth + FLook.BottomShift));
        DrawMitered();
    }

    /// A bare line that draws in by one line width as it is pressed.
    void PaintOutline() {
        const float drawnIn = FMix * FLine;
        FEngine.SetDrawingMode(TDrawingMode::Miter);
        if (FFrame.Style == FS_SoberOutlineFill) {
            FEngine.SetLineColor(WithAlpha(FFrame.BackColor, AlphaOf(FLook.Face)));
            // Covers the interior from the inner edge of the line, before the line is drawn, so
            // that the line's overlap lies on top. The back colour takes the alpha of the face,
            // and the two fade together.
            StrokeBand(-drawnIn, StrokeWholeInterior);
        }
        FEngine.SetLineColor(FLook.Face);
        StrokeBand(FLook.RimWidth - drawnIn, FLook.RimWidth + SeamOverlap);
    }

    /// `glow` lights the rim up. In a double border `cornerShade` darkens its corners, or lightens them below 0.
    void PaintPad(TColor color, float glow, float cornerShade) {
        // Taken from the given colour and not from the look, because the halves of a two-colour
        // pad have colours other than the face.
        const float shade = ShadeFactorOf(color);
        // The ellipse follows the frame's rectangle of this moment, so a caller that paints half a
        // pad has to set that rectangle first.
        SetRadialGeometry(Line);
        SetRadialGeometry(Fill);
        FDib.SetShadeGradient(color, (FMix * 24 + 24) * shade, -6 * shade, 1.0f / 3, 0, Fill);
        if (FFrame.BorderEx.Has(bsxDouble)) {
            FDib.SetShadeGradient(color, (glow * 132 + 56) * shade, cornerShade * -26 * shade, 0, RampEase, Line);
        } else {
            // With a single border the rim's brighter end goes from 32 to 204 as the glow rises
            // from 0 to 1; without one it stops at 64.
            const float range = FFrame.BorderEx.Has(bsxSingle) ? 172 : 32;
            FDib.SetShadeGradient(color, (glow * range + 32) * shade, (glow * 11 - 14) * shade, 0, RampEase, Line);
        }
        FEngine.DrawPath(TDrawPath::Both);
    }

    void PaintTwoColorPad() {
        PaintSoberRaised();
        PaintDivider();
        // The two halves cross over. At a mix of 0 only the lower pad is painted and at 1 only the
        // upper one, both without glow. In between both are there: at 0.25 the upper glows with
        // 0.75 and the lower with 0.25.
        if (FMix > 0) {
            FFrame.SetRect(TRectF{FBounds.Left, FBounds.Top, FBounds.Right, HalfWayDown(FBounds.Bottom)});
            BuildHalfOutline(static_cast<float>(FLook.Inset), 1.5f, CornerTopLeft, CornerBottomLeft);
            PaintPad(WithAlpha(FFrame.Color, 255), 1 - FMix, 1 - FMix);
            FEngine.SetDrawingMode(TDrawingMode::Round);
        }
        if (FMix < 1) {
            FFrame.SetRect(
                TRectF{FBounds.Left, HalfWayDown(FBounds.Bottom) - FLine - 1, FBounds.Right, FBounds.Bottom});
            BuildHalfOutline(2, 0.5f, CornerBottomLeft, CornerTopLeft);
            PaintPad(WithAlpha(FFrame.ExtraColor, 255), FMix, FMix - 1);
        }
    }

    void PaintDivider() {
        const auto margin = static_cast<float>(FFrame.Metrics->IntScale);
        // The divider is a pair of rows, the upper 8 levels darker than the face. It keeps twice
        // the margin on the right that it has on the left.
        const int left = Round(FFrame.Left + margin);
        const int right = Round(FFrame.Right - 2 * margin);
        const float middle = HalfWayDown(FFrame.Bottom);
        const TColor pixel = SwapRedBlue(FLook.Face);
        FillRectAlpha(FDib, {left, Round(middle), right, Round(middle + 1)}, ShiftColorLevel(pixel, -8), FullAlpha);
        FillRectAlpha(FDib, {left, Round(middle) + 1, right, Round(middle + 2)}, pixel, FullAlpha);
    }

    /// Halfway from the frame's top to `bottom`. Measured from the top, so that the pad keeps its look wherever the
    /// frame lies; for a frame at the top of the bitmap that is half of `bottom`.
    float HalfWayDown(float bottom) const { return FBounds.Top + (bottom - FBounds.Top) * 0.5f; }

    /// The outline of one half of the two-colour pad, from the frame's rectangle set to that half.
    void BuildHalfOutline(float inset, float linesTaller, int outerCorner, int innerCorner) {
        // With a line of 1, an inset of 2 and 1.5 lines of extra height, the half shrinks by 4 on
        // each side. Its left edge then moves back to 3.5 and its bottom edge to 2.5, before the
        // corners are taken into account.
        FFrame.Deflate(FLine + inset);
        FFrame.Deflate(FLine);
        FFrame.Left -= 0.5f * FLine;
        FFrame.Bottom += linesTaller * FLine;
        FFrame.InsetByCorners();

        TRoundRectShape shape = FFrame.GetCorners();
        // Only the left corners are altered: the one at the pad's outside gets twice the radius,
        // and the one next to the divider becomes square.
        shape.RadiusX[outerCorner] *= 2;
        shape.RadiusY[outerCorner] *= 2;
        MakeCornerSquare(shape, innerCorner);
        BuildRoundRectPath(FDib, shape);
    }

    /// Lays both paints from top to bottom, and shades the rim.
    void SetBevelRim(float curve) {
        const float halfRim = FLook.RimWidth / 2;
        // The gradient runs from the middle of the rim at the top to its middle at the bottom. The
        // fill gets the same geometry here, so the callers need only add its colours.
        for (const TPaintTarget target : {Line, Fill})
            FEngine.LinearGradient(FOutline.Left, FOutline.Top - halfRim, FOutline.Left, FOutline.Bottom + halfRim,
                                   target);
        FDib.SetShadeGradient(FLook.Face, FLook.TopShift, FLook.BottomShift, curve, 0, Line);
    }

    struct TEllipse {
        TPointF Centre;
        float Radius;
        float Aspect;
    };

    /// Through the corners of the content rectangle, less half the rim.
    TEllipse ContentEllipse() const {
        const float halfWidth = FFrame.Rect().Width() * 0.5f;
        const float halfHeight = FFrame.Rect().Height() * 0.5f;
        const float reachX = halfWidth - FLook.RimWidth / 2;
        const float reachY = halfHeight - FLook.RimWidth / 2;
        // An ellipse through a rectangle's corners has half axes of the square root of 2 times the
        // half sides. For content of 40 by 24 and a rim of 2 the reaches are 19 and 11, which
        // gives a radius of about 15.6, measured vertically, and an aspect of about 1.73.
        return {{FFrame.Left + halfWidth, FFrame.Top + halfHeight}, reachY * Sqrt2, reachX / reachY};
    }

    void SetRadialGeometry(TPaintTarget target) {
        const TEllipse ellipse = ContentEllipse();
        FEngine.RadialGradient(ellipse.Centre.X, ellipse.Centre.Y, ellipse.Radius, ellipse.Aspect, target);
    }

    /// `from` and `to` are in units of the face's shade factor.
    void ShadeFace(TPaintTarget target, float from, float to, float curve) {
        FDib.SetShadeGradient(FLook.Face, from * FLook.Shade, to * FLook.Shade, curve, 0, target);
    }

    void StrokeBand(double offset, double width) {
        // The offset is where the band's outer edge lies, counted outwards from the path, and the
        // width runs inwards from there. A negative offset starts the band inside the path.
        FEngine.SetStrokePair(offset, width);
        FEngine.DrawPath(TDrawPath::Stroke);
    }

    void DrawMitered() {
        FEngine.SetDrawingMode(TDrawingMode::Miter);
        FEngine.DrawPath(TDrawPath::Both);
    }

    TColor ShiftedFace(float levels) const { return ShiftColorLevel(FLook.Face, Round(levels)); }
    bool IsCombo() const { return FFrame.Style == FS_SoberCombo || FFrame.Style == FS_DistinctArrow; }

    TDIB& FDib;
    IVectorEngine& FEngine;
    // The caller's own object, changed while painting: its rectangle is how the content room gets
    // back to the caller.
    TBtnFrameParams& FFrame;
    const TFrameLook& FLook;
    const TRectF FBounds; ///< the frame's rectangle as it was given
    TRectF FOutline;
    const float FMix;
    const float FLine;
};

} // namespace

void TBtnFrameParams::PaintVector(TDIB& dib) {
    // The look is settled before anything moves the rectangle, and stays fixed while the painter
    // refers to it. A faded-out frame is shrunk without an inset, so its content gets no extra
    // room taken off for a border.
    const TFrameLook look = ChooseFrameLook(*this);
    if (look.Visibility == TFrameLook::TVisibility::Painted)
        TVectorFramePainter(dib, *this, look).Paint();
    else if (look.Visibility == TFrameLook::TVisibility::FadedOut)
        ShrinkToContent(*this, 0);
}

} // namespace rb
