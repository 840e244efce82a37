// The vector panel's background, border, focus ring and caption.

#include "graphics/bitmap/DIB.h"
#include "graphics/frames/Arrows.h"
#include "graphics/paint/Fills.h"
#include "graphics/paint/Gradients.h"
#include "graphics/paint/OpaquePixel.h"
#include "graphics/paint/RoundRects.h"
#include "graphics/paint/VectorEngine.h"
#include "graphics/text/QuickFont.h"
#include "gui/controls/VectorPanel.h"
#include "gui/core/ControlTools.h"
#include "gui/core/Regions.h"

#include <numbers>

namespace rb {
namespace {

/// The least that the border is darker than the colour on its other side, in 256ths.
constexpr double FarSideDarken = 50;
constexpr int BorderShadowAlpha = 64;

/// In thin lines: how far outside the panel the tab's outline starts, so that it fades out along the border.
constexpr int TabOverhang = 5;
/// The share of the tab's slanted end that is curved.
constexpr double TabCurve = 0.25;
constexpr double CollapsedDots = 3;

constexpr float ArrowShare = 0.9F;
constexpr int ExpandedArrowAlpha = 80;

} // namespace

// Paints from back to front: background, border, focus ring, caption, arrow. The caption comes
// after the border because it covers part of it. Colours come ready from UpdateColors, and the
// sizes from UpdateCaptionRect and UpdateOuterWidth.
void TCustomVectorPanel::Paint() {
    TDIB* dib = QuickCanvas().DIB;
    if (!dib || RectIsEmpty(ClientRectOf(*this)))
        return;
    PaintBackground(*dib);
    // Decorations lie in the caption or outside the bounds, so a clip that is wholly inside the
    // area below the caption needs none of them.
    if (!HasDecorations() || dib->RectCoversClip({0, FCaptionRect.Bottom, Width(), Height()}))
        return;

    // In psSober the focus counts as 0, so neither the ring nor the paler border appears there,
    // whatever FFocusLevel is.
    const float focus = FStyle == psSoberFocus ? FFocusLevel : 0;
    const TColor frameColor = FrameColor(focus);
    if (FBorderStyle != bsNone)
        PaintBorder(*dib, frameColor);
    PaintFocusRing(*dib, focus);
    if (FCaptionRect.Height() > 0 && dib->ClipIntersects(FCaptionRect))
        PaintCaption(*dib, frameColor);
    if (FScrollOptions.Has(sbCollapsible))
        PaintCollapseArrow(*dib);
}

void TCustomVectorPanel::PaintBackground(TDIB& dib) const {
    // With sbParentAlphaAlt, UpdateColors deals with FAlpha; using it here as well would apply it
    // twice.
    const int alpha = FScrollOptions.Has(sbParentAlphaAlt) ? FullAlpha : FAlpha;
    if (alpha <= 0)
        return;
    const TPixel top = SwapRedBlue(FColors.Background);
    if (FGradColor == clNone)
        FillRectAlpha(dib, ClientRectOf(*this), top, alpha);
    else
        FillGradientRect(dib, ClientRectOf(*this), top, SwapRedBlue(FColors.Gradient), alpha, 0);
}

// The border of a focused panel pales, and leaves the contrast to the ring.
TColor TCustomVectorPanel::FrameColor(float focus) const {
    // At full focus own is 1/3 and other is -1, so a BorderDarken of 60 drops to 20 and the far
    // side's 50 becomes -50. Without focus both factors are 1.
    const double own = 1 - 2.0 * focus / 3;
    const double other = 1 - 2.0 * focus;
    // Here the two colours change places: the border is measured from the colour behind the panel,
    // and BorderDarken applies to the background.
    if (FBorderStyle == bsOpaqueSingle)
        return DarkenToContrast(FColors.Behind, FColors.Background, Round(FarSideDarken * own),
                                Round(BorderDarken * other));
    return DarkenToContrast(FColors.Background, FColors.Behind, Round(BorderDarken * own),
                            Round(FarSideDarken * other));
}

void TCustomVectorPanel::PaintBorder(TDIB& dib, TColor color) const {
    const int thin = Metrics().ThinLineWidth;
    const TRect frame = InflatedRect(ClientRectOf(*this), thin);
    // The shadow of a thicker border is a second line outside the first, drawn with a low alpha.
    // GetRect_Opacity leaves it out for that reason.
    if (BorderThicknessOf(FBorderStyle) > 1)
        FrameRoundRect(dib, InflatedRect(frame, thin), 2 * thin, thin, SwapRedBlue(color), BorderShadowAlpha);
    FrameRectThick(dib, frame, SwapRedBlue(color), FullAlpha, thin);
}

void TCustomVectorPanel::PaintFocusRing(TDIB& dib, float focus) const {
    // Leaves one thin line free for the border inside the ring: an outer width of 3 gives a ring
    // of 2.
    const int thickness = FOuterWidth - Metrics().ThinLineWidth;
    if (const int alpha = Round(focus * FullAlpha); alpha > 0)
        FrameRoundRect(dib, GetRect_Outside(), thickness + Metrics().LineWidth, thickness, OpaquePixelOf(FFocusColor),
                       alpha);
}

// Only builds the path; PaintCaption fills and strokes it.
void TCustomVectorPanel::TraceCaptionTab(TDIB& dib, const TRect& tab) const {
    IVectorEngine& engine = dib.VectorEngine();
    const int overhang = FScrollOptions.Has(sbSolidBorder) ? 0 : TabOverhang * Metrics().ThinLineWidth;
    // The end straightens as the tab spreads.
    const double slanted = FScrollOptions.Has(sbFullCaption) ? 0 : 1 - CaptionSpread();
    // For an unspread tab 20 high, slant is 10 and curve 0.25. The end runs straight to 7.5 left
    // of the right edge and 15 down, then curves to the bottom at 15 left of it. Fully spread,
    // both are 0 and the end is vertical.
    const double slant = slanted * tab.Height() / 2;
    const double curve = slanted * TabCurve;
    engine.NewPath();
    engine.MoveTo(tab.Left - overhang, tab.Top - overhang);
    engine.LineTo(tab.Right, tab.Top);
    engine.LineTo(tab.Right - slant * (1 - curve), tab.Top + tab.Height() * (1 - curve));
    if (curve > 0)
        engine.QuadraticTo(tab.Right - slant, tab.Bottom, tab.Right - slant - tab.Height() * curve, tab.Bottom);
    engine.LineTo(tab.Left, tab.Bottom);
    engine.ClosePath();
}

// Without a border only the text is drawn, with no fill or outline behind it.
void TCustomVectorPanel::PaintCaption(TDIB& dib, TColor frameColor) {
    const int thin = Metrics().ThinLineWidth;
    const TRect tab = InflatedRect(FCaptionRect, -thin);
    if (FBorderStyle != bsNone) {
        IVectorEngine& engine = dib.VectorEngine();
        // The fill narrows the clip to the tab, which cuts off the overhang. The stroke needs a
        // wider area, so its clip starts from this saved one, which is put back afterwards.
        const TRect clip = dib.GetClipRect();
        TraceCaptionTab(dib, tab);
        engine.SetFillColor(FColors.Caption);
        if (dib.IntersectClipRect(tab))
            engine.DrawPath(TDrawPath::Fill);
        // The overhang must not reach into the shadow or the focus ring.
        if (dib.SetClipToIntersection(clip, InflatedRect(ClientRectOf(*this), thin))) {
            engine.SetLineColor(frameColor);
            engine.SetStrokePair(thin, thin);
            engine.DrawPath(TDrawPath::Stroke);
        }
        dib.SetClipRect(clip);
        engine.Reset();
    }
    // Dots appear one by one while the panel collapses: none at level 0, two at 0.5 and three at
    // 1.
    const std::wstring text = Caption() + std::wstring(Round(CollapsedDots * FCollapseLevel), L'.');
    dib.DrawQuickTextRect(QuickFont(), text, {tab.Left + FTextLeft, tab.Top, tab.Right, tab.Bottom},
                          tfNoPrefix | tfVCenter, QuickFont().ColorBGRA(), OpaqueText);
}

// It points up, and turns to point down as the panel collapses.
void TCustomVectorPanel::PaintCollapseArrow(TDIB& dib) {
    const float level = FCollapseLevel;
    // With a caption from -1 to 21 the middle is 10. The arrow is centred 10 down and 10 in from
    // the right edge, within the square that InCollapseZone accepts.
    const float middle = static_cast<float>(FCaptionRect.Top + FCaptionRect.Bottom) / 2;
    const float stroke = static_cast<float>(Metrics().ThinLineWidth) * (level + 4) / 3;
    // While the panel collapses, the alpha rises from 80 to 255, the stroke grows from 4/3 to 5/3
    // thin lines, and the angle goes from half pi to one and a half pi, which is half a turn.
    const int alpha = ExpandedArrowAlpha + Round((255 - ExpandedArrowAlpha) * level);
    dib.DrawArrow(static_cast<float>(Width()) - middle, middle, ArrowShare * middle, 1, stroke,
                  (level + 0.5F) * std::numbers::pi_v<float>, WithAlpha(QuickFont().ColorBGRA(), alpha), ArrowOutline);
}

} // namespace rb
