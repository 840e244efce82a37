/*
 * Paints a thumb image at the place that the wheel's DisplayPos gives it, over an optional fill
 * bar with a glow. SetBmpList measures the track from the sizes of the control and the thumb, and
 * has to run again whenever either changes. ThumbRect builds on those measures, and the painting,
 * the repainting and the cursor's place after a drag all build on ThumbRect. Redraw remembers the
 * area last shown, so that a move repaints just the old and new places. Without a list nothing is
 * painted, not even the bar.
 */
#include "gui/controls/QuickSlider.h"

#include "foundation/Rects.h"
#include "graphics/bitmap/DIBmpList.h"
#include "graphics/bitmap/TempDIBs.h"
#include "graphics/paint/Fills.h"
#include "graphics/paint/OpaquePixel.h"
#include "graphics/paint/RowKernels.h"
#include "gui/core/ControlTools.h"
#include "gui/core/EndlessDrag.h"
#include "gui/core/Regions.h"

namespace rb {
namespace {

/// Two box blurs look nearly as smooth as a Gaussian one.
constexpr int BlurPasses = 2;
constexpr int GlowOpacity = 255;

TPoint CentreOf(const TRect& rect) {
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}

} // namespace

TQuickSlider::TQuickSlider(TComponent* owner) : TCustomWheel(owner) {
    SetTransparent(true);
    FXWhen = FX_OnDemand;
}

void TQuickSlider::SetOrientation(TTrackBarOrientation orientation) {
    FOrientation = orientation;
    // The offset and track length were measured for the old orientation, so a list must be set
    // again before the slider shows anything.
    SetBmpList(nullptr);
}

TDIBmpList* TQuickSlider::BmpList() const {
    return FBmpList;
}

void TQuickSlider::SetBmpList(TDIBmpList* list) {
    // Setting the same list again is allowed and just measures anew, which HandleMessage relies
    // on.
    if (list != FBmpList)
        Invalidate();
    FBmpList = list;
    if (list) {
        // A vertical slider of 40 by 200 with a thumb of 30 by 20 gets an offset of 5 and a track
        // of 180.
        const TSize room{Width() - list->DefaultWidth, Height() - list->DefaultHeight};
        FThumbOffset = (FOrientation == trVertical ? room.Width : room.Height) / 2;
        FTrackLength = FOrientation == trVertical ? room.Height : room.Width;
    }
    Redraw();
}

TRect TQuickSlider::ThumbRect() const {
    const TSize size = FBmpList ? TSize{FBmpList->DefaultWidth, FBmpList->DefaultHeight} : TSize{};
    // Vertical positions count from the bottom: on a track of 180, a DisplayPos of 0.25 gives a
    // way of 45 and a top of 135.
    const int way = Round(DisplayPos() * FTrackLength);
    return FOrientation == trVertical ? TRect::FromBounds(FThumbOffset, FTrackLength - way, size.Width, size.Height)
                                      : TRect::FromBounds(way, FThumbOffset, size.Width, size.Height);
}

void TQuickSlider::SetAlpha(float alpha) {
    if (std::exchange(FAlpha, alpha) != alpha)
        Invalidate();
}

void TQuickSlider::HandleMessage(TMessage& message) {
    TCustomWheel::HandleMessage(message);
    // Comes after the base class, and measures the track again for the new size.
    if (message.Msg == WM_WINDOWPOSCHANGED && FBmpList)
        SetBmpList(FBmpList);
}

void TQuickSlider::ChangeScale(int m, int d) {
    if (m != d) {
        ScaleRectBy(FillMargins, m, d);
        BlurAmount = BlurAmount * m / d;
        if (FBmpList)
            FBmpList->SetPPI(Metrics().PPI, 0);
    }
    TCustomWheel::ChangeScale(m, d);
}

void TQuickSlider::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // Found out before the base class handles the release, while the drag is still running.
    const bool endsDrag = !IsTouchSynthesised(*this, shift) && IsWorkedByMouse() && IsEndlessDragRunning();
    if (endsDrag && HotSide() == 0 && !Options().Has(wwNoMouseRelocation)) {
        // Only the coordinate along the track is replaced, and the other stays where the drag
        // began.
        TPoint thumb = ClientToScreen(CentreOf(ThumbRect()));
        ToPhysicalPoint(this, thumb);
        if (FOrientation == trVertical)
            EndlessDragOrigin.Y = thumb.Y;
        else
            EndlessDragOrigin.X = thumb.X;
    }
    TCustomWheel::MouseUp(button, shift, x, y);
}

void TQuickSlider::SetPressed(bool pressed) {
    if (pressed == Pressed())
        return;
    TCustomWheel::SetPressed(pressed);
    // The fill bar changes colour with the effect, so with a bar more than the thumb needs
    // repainting.
    InvalidateRect(HasFillBar() ? WholeRange : ThumbRect());
}

void TQuickSlider::Redraw() {
    if (HasFillBar()) {
        Invalidate();
        // Should the bar be switched off later, the next move still repaints all that it covered.
        FShownThumb = GetClientRect();
    } else if (const TRect thumb = ThumbRect(); thumb != FShownThumb) {
        InvalidateRect(std::exchange(FShownThumb, thumb));
        InvalidateRect(thumb);
    }
}

void TQuickSlider::Paint() {
    TDIB* dib = QuickCanvas().DIB;
    TDIBmpList* list = FBmpList;
    if (!dib || !list)
        return;
    // The bar starts at the middle of the thumb, which is painted afterwards and covers that end.
    if (HasFillBar())
        PaintFillBar(*dib);
    const TRect thumb = ThumbRect();
    list->Glyph().DrawRectTo(*dib, thumb.Left, thumb.Top, list->Glyph().GetFrameRect(Pressed() ? 1 : 0));
}

TRect TQuickSlider::FillBarRect() const {
    const TRect thumb = ThumbRect();
    const int level = CentreOf(thumb).Y;
    const int left = Width() / 2 - FillMargins.Left;
    const int right = Width() / 2 + FillMargins.Right;
    // With a height of 200 and a thumb 20 high, the thumb's centre goes no lower than 190, and a
    // bottom margin of 2 ends the bar at 192.
    if (!Options().Has(wwCentered))
        return {left, level, right, Height() + FillMargins.Bottom - thumb.Height() / 2};
    // The bar grows from the middle either way. At a height of 201 the upper one ends at 101 and
    // the lower one starts at 100, so both include row 100.
    const int middle = (Height() - 1) / 2 + 1;
    return level < middle ? TRect{left, level, right, middle} : TRect{left, Height() / 2, right, level};
}

void TQuickSlider::PaintFillBar(TDIB& dib) {
    const TRect bar = FillBarRect();
    TColor color = FillColor;
    TColor pressedColor = FillPressedColor;
    // The handler changes local copies, so its colours last for this painting only.
    OnAdjustFilling(this, color, pressedColor, bar);
    if (EffectLevel() > 0)
        color = MixColors(pressedColor, color, Round(EffectLevel() * FullAlpha));

    if (BlurAlpha == 0)
        FillRectAlpha(dib, bar, OpaquePixelOf(color), Round(FAlpha * FullAlpha));
    else if (bar.Width() >= 0 && bar.Height() >= 0)
        PaintGlowingBar(dib, bar, OpaquePixelOf(color));
}

void TQuickSlider::PaintGlowingBar(TDIB& dib, const TRect& bar, std::uint32_t pixel) const {
    // Each pass spreads the bar by the radius, and leaves a rim of that width untouched.
    const int radius = std::max(BlurAmount, 0);
    const int reach = BlurPasses * radius;
    // A radius of 2 gives a reach of 4 and a margin of 6. Only the part within reach is shown,
    // which leaves out the untouched rim.
    const int margin = reach + radius;
    const TRect core = TRect::FromBounds(margin, margin, bar.Width(), bar.Height());
    const TRect whole = InflatedRect(core, margin);
    const TRect lit = InflatedRect(core, reach);

    const TTempDIB glow(GetTempDIB(whole.Width(), whole.Height(), false));
    glow->SetPlotMode(plCopy);
    // Clears the whole buffer, as the blur would spread anything left in it.
    FillRectAlpha(*glow, whole, 0, FullAlpha);
    // Blurs a shape one pixel larger on each side, so a bar one pixel wide goes in as three.
    FillRectAlpha(*glow, InflatedRect(core, 1), pixel, FullAlpha);
    for (int pass = 0; pass < BlurPasses; ++pass)
        glow->BlurRect(whole, {2 * radius + 1, 2 * radius + 1}, {radius, radius});
    ScaleDibRect(*glow, lit, std::clamp(BlurAlpha, 0, MaxRowScale));
    // The sharp bar is added on top of the scaled glow, so it stands out from it.
    glow->SetPlotMode(plAdd);
    FillRectAlpha(*glow, core, pixel, FullAlpha);
    glow->SetPlotMode(plCopy);
    // Lands the core exactly on the bar: for a bar at 20, 145 and a reach of 4, the lit part goes
    // to 16, 141.
    glow->BlendRectRows(dib, bar.Left - reach, bar.Top - reach, lit, Round(FAlpha * GlowOpacity));
}

} // namespace rb
