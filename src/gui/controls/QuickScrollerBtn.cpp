/*
 * Turns presses on an arrow into steps of the scroller, and draws the arrow's head. A change of
 * the pressed state goes through SetDown, which has the scroller step before the base class takes
 * the new state. Buttons other than the left are passed on as presses on the scroller's track, and
 * letting go of a held arrow calls the scroller's Release. Painting offers the work to the
 * scroller's event first, then draws the frame and a head whose place and stroke follow the
 * current effect.
 */
#include "graphics/bitmap/DIB.h"
#include "graphics/frames/Arrows.h"
#include "graphics/paint/OpaquePixel.h"
#include "graphics/text/QuickFont.h"
#include "gui/controls/QuickScroller.h"
#include "gui/controls/QuickScrollerParts.h"

#include <numbers>

namespace rb {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
/// By Tag.
constexpr std::array HeadAngles{Pi, 0.0F, Pi / 2, 3 * Pi / 2};

/// The head lies a little outside the middle.
constexpr double HeadPlace = 0.95;
constexpr float SmallestHead = 6;
constexpr float StrokeShare = 0.15F;
constexpr float ThinnestStroke = 1.1F;
/// What a press, and a full effect, each add to the stroke.
constexpr float StrokeGrowth = 0.25F;
constexpr int HighlightAlpha = 64;

} // namespace

TQuickScrollerBtn::TQuickScrollerBtn(TComponent* scroller)
    : TQuickBtn(scroller), FScroller(static_cast<TQuickScroller&>(*scroller)) {}

void TQuickScrollerBtn::SetDown(bool down) {
    const TKeepAlive alive(*this);
    // ArrowStep runs while Down() still gives the old state, and only on a change, so setting the
    // same state twice doesn't step twice. The scroller may be on its way out afterwards, hence
    // the test before the base call.
    if (down != Down())
        FScroller.ArrowStep(PointsForward() ? 1 : -1, down);
    if (!IsDestroying())
        TQuickBtn::SetDown(down);
}

void TQuickScrollerBtn::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button != mbLeft) {
        SetHover(false);
        // A drag would take the capture from an arrow that is held, which would then never be let go.
        if (!Down())
            FScroller.Press(button, shift, {x + Left(), y + Top()}, TScrollerZone::Track);
        return;
    }
    if (FScroller.TabStop)
        ::SetFocus(FScroller.Handle());
    TQuickBtn::MouseDown(button, shift, x, y);
}

void TQuickScrollerBtn::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    const TKeepAlive alive(*this);
    if (Down())
        FScroller.Release();
    if (!IsDestroying())
        TQuickBtn::MouseUp(button, shift, x, y);
}

void TQuickScrollerBtn::Paint() {
    TDIB* dib = QuickCanvas().DIB;
    if (FScroller.PaintByEvent(nbPaint_Arrows, *this, PaintRect, Tag, Down()) || !dib)
        return;
    TQuickBtn::Paint();
    PaintHead(*dib);
}

TPointF TQuickScrollerBtn::HeadCenter() const {
    const TSize size = FScroller.Turned(PaintRect).Size();
    // With a length of 31 and a line of 1, this is Round(15 * 0.95) = 14, or 13 at full effect.
    // The forward arrow mirrors it to 16 and 17, so both heads move outward.
    const double fromEnd = Round((size.Width - 1) / 2.0 * HeadPlace) - double{FXFraction()} * Metrics().LineWidth;
    const double along = PointsForward() ? size.Width - 1 - fromEnd : fromEnd;
    const double across = (size.Height - 1) / 2.0;
    const TTextBox center =
        ShiftedIfPressed(FScroller.IsVertical() ? TTextBox{across, along} : TTextBox{along, across});
    return {static_cast<float>(center.Left), static_cast<float>(center.Top)};
}

void TQuickScrollerBtn::PaintHead(TDIB& dib) const {
    const float effect = FXFraction();
    const float size = std::max(static_cast<float>(Metrics().Scaled(SmallestHead)),
                                static_cast<float>(std::min(Width(), Height())) / 3);
    const bool solid = FScroller.BtnStyle() == FS_OrbFlat2;
    // A size of 10 gives a stroke of 1.5, and 1.875 at full effect. A solid head has none, and the
    // growth below leaves zero as it is.
    float stroke = solid ? 0 : std::max(StrokeShare * size, ThinnestStroke) * (1 + StrokeGrowth * effect);
    if (Down() && !Options().Has(tbShowPressed))
        stroke *= 1 + StrokeGrowth;

    const TPointF center = HeadCenter();
    const auto draw = [&](float y, TPixel color) {
        dib.DrawArrow(center.X, y, size, 1, stroke, HeadAngles.at(Tag), color, solid ? 0 : ArrowOutline);
    };
    // Drawn first, so that the head itself covers all but the lower rim. The highlight fades as
    // the effect grows: alpha 64, then 32 halfway, then 0.
    if (Metrics().LineWidth > 1 && Style() == FS_Sober)
        draw(center.Y + 1, WithAlpha(clWhite, HighlightAlpha - Round(HighlightAlpha * effect)));
    draw(center.Y, OpaquePixelOf(FScroller.KnobColor(effect)));
}

} // namespace rb
