// The vector form's look, and the animation of its frame and its focus.

#include "gui/forms/VectorForm.h"

#include "foundation/Rects.h"
#include "graphics/bitmap/DIB.h"
#include "graphics/paint/Discs.h"
#include "graphics/paint/Fills.h"
#include "gui/core/ControlTools.h"
#include "gui/core/Fade.h"
#include "gui/core/LookSettings.h"
#include "gui/forms/NewCaption.h"
#include "windowing/drawing/Colors.h"

namespace rb {
namespace {

constexpr TFadeTimes HighlightTimes{200, 300};
constexpr TFadeTimes FocusTimes{300, 600};
// In the unit of AnimFramePeriod(): at a period of 15 one tick adds 15 / 900 to FShowAmount, so a
// sweep takes 60 ticks.
constexpr float SweepTime = 900;
/// The lowest AnimationLevel at which the frame lights up.
constexpr int HighlightLevel = 2;

constexpr float HighlightLightness = 0.7F;
constexpr float HighlightSaturation = 0.9F;
constexpr float SweepLightness = 0.8F;
constexpr float SweepSaturation = 0.8F;
/// In 256ths of the background's luminance.
constexpr int FrameDarkening = 76;
constexpr TPixel TopGlow = 0x0C0C0C;

/// The background's opacity on glass when the form is active, and how much of it an inactive form loses.
constexpr int GlassAlpha = 250;
constexpr int InactiveGlassLoss = 8;

// In heights of the form.
constexpr double HighlightRadius = 2.0 / 3;
// For a corner: 2/3 + 1/2, so the light reaches 7/6 of the form's height.
constexpr double CornerHighlightRadius = HighlightRadius + 0.5;
/// By how much of itself the grip grows while it is dragged.
constexpr double GripGrowth = 0.5;

constexpr TColor Opaque(TColor color) {
    return color | ColorAlphaMask;
}

// Needs at least one corner, as the first is read without a check.
void AddPolygon(IVectorEngine& engine, std::initializer_list<TPointF> corners) {
    engine.MoveTo(corners.begin()->X, corners.begin()->Y);
    for (const TPointF* corner = corners.begin() + 1; corner != corners.end(); ++corner)
        engine.LineTo(corner->X, corner->Y);
    engine.ClosePath();
}

// The outer corners run clockwise on screen and the inner ones the other way. The windings cancel
// inside, so the middle stays open under a nonzero fill rule as well as under an even-odd one.
void AddRing(IVectorEngine& engine, const TRectF& outer, const TRectF& inner) {
    AddPolygon(
        engine,
        {{outer.Left, outer.Top}, {outer.Right, outer.Top}, {outer.Right, outer.Bottom}, {outer.Left, outer.Bottom}});
    AddPolygon(
        engine,
        {{inner.Left, inner.Top}, {inner.Left, inner.Bottom}, {inner.Right, inner.Bottom}, {inner.Right, inner.Top}});
}

// A right triangle in the bottom right corner of `inner`, with legs of `size`. It lies inside the
// ring's hole, so the two shapes can share one path.
void AddGrip(IVectorEngine& engine, const TRectF& inner, float size) {
    AddPolygon(engine,
               {{inner.Right, inner.Bottom - size}, {inner.Right, inner.Bottom}, {inner.Right - size, inner.Bottom}});
}

} // namespace

// Both colours keep the form's hue, and their saturation has a floor: a saturation of 0.3 becomes
// 0.9 for the highlight and 0.8 for the sweep, while 0.95 stays as it is in both.
void TVectorForm::ColorChanged() {
    const THsl hsl = ColorToHsl(ColorToRGB(Color()));
    FHighlightColor = HslToColor(hsl.Hue, HighlightLightness, std::max(hsl.Saturation, HighlightSaturation));
    FSweepColor = HslToColor(hsl.Hue, SweepLightness, std::max(hsl.Saturation, SweepSaturation));
}

// An active form shows its plain colour, an inactive one is shifted by the whole of FocusDarken,
// and halfway through the fade by half of it.
TColor TVectorForm::GetBackColor() const {
    return ShiftColorLevel(ColorToRGB(Color()), Round((1.0 - FFocusAmount) * FocusDarken));
}

TFocusColors TVectorForm::GetFocusColors() const {
    // On glass the alpha runs from 242 when inactive (250 - 8) to 250 when active.
    const int alpha = FGlassExtended ? GlassAlpha + Round((FFocusAmount - 1.0) * InactiveGlassLoss) : OpaquePaintAlpha;
    return {GetBackColor(), alpha};
}

bool TVectorForm::StartAnimation() {
    return !IsDestroying() && AnimTimerRegister(Bind<&TVectorForm::Animate>(this), false);
}

// The timer is started only when the target really changes, so repeated calls with the same state
// cost nothing.
void TVectorForm::SetBorderTarget(bool lit) {
    lit = lit && AnimationLevel >= HighlightLevel;
    if (std::exchange(FBorderTarget, lit) != lit)
        StartAnimation();
}

void TVectorForm::StartShowSweep() {
    // StartAnimation() comes last in the test, so FShowAmount drops to 0 only with a timer running
    // to raise it again; otherwise the sweep would stand still on the frame. Demanding 1 keeps a
    // running sweep from starting over.
    if (!IsLoading() && FShowAmount == 1 && NCBorder().Top > 0 && StartAnimation())
        FShowAmount = 0;
}

// One tick moves the border light, the focus and the sweep together, and the timer stops once all
// three have reached their targets. The repaint below comes after that test, so the final state is
// still drawn.
void TVectorForm::Animate() {
    const float focusTarget = Active() ? 1 : 0;
    const float focusBefore = FFocusAmount;
    FBorderAmount = Approach(FBorderAmount, FBorderTarget, HighlightTimes);
    FFocusAmount = Options.Has(wpNoFocusAnim) ? focusTarget : Approach(FFocusAmount, Active(), FocusTimes);
    FShowAmount = std::min(FShowAmount + static_cast<float>(AnimFramePeriod()) / SweepTime, 1.0F);
    if (FBorderAmount == (FBorderTarget ? 1.0F : 0.0F) && FFocusAmount == focusTarget && FShowAmount == 1)
        AnimTimerUnregister(Bind<&TVectorForm::Animate>(this));

    // A new focus amount changes GetBackColor(), which fills the inside and is passed on to the
    // child controls. Otherwise only the lines and the grip can look different.
    if (FFocusAmount != focusBefore) {
        InvalidateFrame();
        FocusChanged();
    } else {
        InvalidateBorders();
    }
}

void TVectorForm::FocusChanged() {
    // Declared first, so that it lasts until OnFocusFX has returned: the broadcast and the handler
    // run other code while this method still uses the form.
    const TKeepAlive alive(*this);
    if (CaptionBar)
        CaptionBar->SetActiveAmount(FFocusAmount);
    // A WParam other than 0 says that LParam holds the colour, so the children follow the shaded
    // colour and not Color().
    TMessage notice{CM_PARENTCOLORCHANGED, 1, static_cast<LPARAM>(GetBackColor())};
    Broadcast(notice);
    OnFocusFX(this);
}

void TVectorForm::InvalidateBorders() {
    const TRect outer = GetRect_Outside();
    const int line = Metrics().ThinLineWidth;
    // The grip reaches into the wider strips.
    const int right = HasSizingFrame() ? std::max(line, NCBorder().Right) : line;
    const int bottom = HasSizingFrame() ? std::max(line, NCBorder().Bottom) : line;
    InvalidateRect({outer.Left, outer.Top, outer.Right, outer.Top + line});
    InvalidateRect({outer.Left, outer.Top, outer.Left + line, outer.Bottom});
    InvalidateRect({outer.Right - right, outer.Top, outer.Right, outer.Bottom});
    InvalidateRect({outer.Left, outer.Bottom - bottom, outer.Right, outer.Bottom});
}

int TVectorForm::FrameLineWidth() const {
    return NCBorder().Top == 0 && Options.Has(wpNoMaximizedBorder) ? 0 : Metrics().ThinLineWidth;
}

double TVectorForm::GripSize() const {
    if (!HasSizingFrame())
        return 0;
    // Borders of 8 and a line of 1 give a grip of 7, which grows to 10.5 when its corner is hot
    // and fully lit. A border no wider than the line gives 0 or less, and PaintFrame() then leaves
    // the grip out.
    const int size = std::min(NCBorder().Right, NCBorder().Bottom) - FrameLineWidth();
    return FHotZone == WMSZ_BOTTOMRIGHT ? size * (FBorderAmount * GripGrowth + 1) : size;
}

void TVectorForm::PaintTopGlow(TDIB& dib, const TRect& inner) const {
    const TRect band{inner.Left, inner.Top, inner.Right, inner.Top + FrameLineWidth()};
    const TRect clip = dib.GetClipRect();
    // The test for an empty band also keeps the division by its width below from dividing by zero.
    if (!RectIsEmpty(band) && dib.IntersectClipRect(band)) {
        const TRectF area = ToRectF(band);
        dib.SetPlotMode(plAdd);
        DrawGlow(dib, (area.Left + area.Right - 1) / 2, (area.Top + area.Bottom - 1) / 2, area.Width(),
                 Metrics().LineWidthF / area.Width(), TopGlow, 1, 0);
        dib.SetPlotMode(plCopy);
    }
    // Restored outside the block, because the intersection may have narrowed the clip even when it
    // left nothing to draw.
    dib.SetClipRect(clip);
}

// Centres the light on the edge or corner that the hot zone moves, or on the middle of the form if
// it moves none. At the bottom right of a form of 600 by 400 the centre is (600, 400) and the
// radius 400 * 7/6, about 467.
void TVectorForm::SetHighlightPaint(TDIB& dib, TColor lit, TColor base) const {
    const double width = Width();
    const double height = Height();
    const bool atSide = MovesLeftEdge(FHotZone) || MovesRightEdge(FHotZone);
    const bool atEnd = MovesTopEdge(FHotZone) || MovesBottomEdge(FHotZone);
    const double x = !atSide ? width / 2 : MovesLeftEdge(FHotZone) ? 0 : width;
    const double y = !atEnd ? height / 2 : MovesTopEdge(FHotZone) ? 0 : height;
    const double radius = height * (atSide && atEnd ? CornerHighlightRadius : HighlightRadius);
    dib.SetGradient2(lit, base, 0, 0, TPaintTarget::Fill);
    dib.VectorEngine().RadialGradient(x, y, radius, width / height, TPaintTarget::Fill);
}

/// Fills the engine's path again, with a band of light that crosses the form diagonally.
void TVectorForm::PaintSweep(TDIB& dib) const {
    // Runs from -1 to 1, which takes the band from wholly beyond the top left corner, through the
    // middle of the form at FShowAmount 0.5, to beyond the bottom right one.
    const double start = 2.0 * FShowAmount - 1;
    // The light dims on its way, from 256 to 128 in 256ths.
    const TColor light = ScaleColorRgb(FSweepColor, Round((1 - FShowAmount / 2.0) * 256));
    dib.SetGradient3(light, Opaque(light), light, GradientTableSize / 2, 0, 0, 0, TPaintTarget::Fill);
    IVectorEngine& engine = dib.VectorEngine();
    engine.LinearGradient(start * Width(), start * Height(), (start + 1) * Width(), (start + 1) * Height(),
                          TPaintTarget::Fill);
    engine.SetBlendMode(TEngineBlendMode::Translucent);
    engine.DrawPath(TDrawPath::Fill);
    // The blend mode stays set in the engine, so it must go back for whatever is drawn next.
    engine.SetBlendMode(TEngineBlendMode::Normal);
}

void TVectorForm::PaintFrame(TDIB& dib, const TRect& inner) const {
    TColor base = 0;
    TColor unused = 0;
    MakeShadePair(GetBackColor(), base, unused, FrameDarkening);
    base = Opaque(base);
    const TColor color = MixColors(FHighlightColor, base, Round(FBorderAmount * 256.0));
    const bool sweeping = FShowAmount < 1;
    // A clip that lies wholly inside the frame needs no ring.
    const bool ringShows = FrameLineWidth() > 0 && !dib.RectCoversClip(inner);
    // A ring at rest has one colour and is drawn as a plain rectangle. The vector engine is needed
    // only while the ring is lit or swept.
    const bool vectorRing = ringShows && (FBorderAmount != 0 || sweeping);
    if (ringShows && !vectorRing)
        FrameRectThick(dib, ClientRectOf(*this), SwapRedBlue(color), OpaquePaintAlpha, FrameLineWidth());
    const double grip = GripSize();
    if (!vectorRing && grip <= 0)
        return;

    IVectorEngine& engine = dib.VectorEngine();
    engine.Reset();
    if (vectorRing)
        AddRing(engine, ToRectF(ClientRectOf(*this)), ToRectF(inner));
    if (grip > 0)
        AddGrip(engine, ToRectF(inner), static_cast<float>(grip));
    if (FBorderAmount == 0)
        engine.SetFillColor(color);
    else
        SetHighlightPaint(dib, color, base);
    // The path stays in the engine after this, and PaintSweep() relies on it.
    engine.DrawPath(TDrawPath::Fill);
    if (sweeping)
        PaintSweep(dib);
}

void TVectorForm::Paint() {
    TDIB* dib = QuickCanvas().DIB;
    if (!dib)
        return;
    TRect inner = ClientRectOf(*this);
    InflateRectAll(inner, -FrameLineWidth());
    const TFocusColors back = GetFocusColors();
    // The glass opacity goes into the pixel itself, while the fill runs at OpaquePaintAlpha.
    FillRectAlpha(*dib, inner, ScaleColorArgb(SwapRedBlue(Opaque(back.Color)), back.Alpha), OpaquePaintAlpha);
    if (Style == fsSober && (NCBorder().Top != 0 || Parent()))
        PaintTopGlow(*dib, inner);
    PaintFrame(*dib, inner);
    OnPaint(this);
}

} // namespace rb
