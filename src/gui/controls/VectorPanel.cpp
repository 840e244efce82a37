// The vector panel's life, colours, focus and messages.

#include "gui/controls/VectorPanel.h"

#include "foundation/Luminance.h"
#include "foundation/Numbers.h"
#include "graphics/paint/PlotModes.h"
#include "gui/core/ControlTools.h"
#include "gui/core/Fade.h"
#include "gui/core/PaintList.h"
#include "gui/core/PaintRoots.h"
#include "gui/core/TouchHitTest.h"
#include "gui/forms/VectorForm.h"
#include "windowing/drawing/Colors.h"

namespace rb {
namespace {

// Keeps what the panel paints and lays out in step with its settings. Setters store a value and
// then call the Update methods, which work out colours, outer width, caption and scrollers afresh
// from the fields. Messages pass through WndProc to HandleMessage, where the base class goes first
// and the panel then refreshes what the message made stale. ChangeScale depends most on its order:
// lengths are scaled before the base scales the control, and the scroll offsets are set last.
constexpr TFadeTimes FocusTimes{300, 300, 1.0F / 256};
constexpr float FocusRingWidth = 2;

// A vector form gives its own colour and alpha; behind any other parent the colour counts as
// opaque. Without a parent the colour is black, which lets the constructor call UpdateColors
// before the panel has been placed.
TFocusColors ColorsBehind(TControl& panel) {
    const auto* form = dynamic_cast<const TVectorForm*>(FindPaintRootFromParent(panel));
    const TFocusColors colors = form ? form->GetFocusColors() : TFocusColors{ParentBackColor(panel), FullAlpha};
    return {(panel.Parent() ? ColorToRGB(colors.Color) : clBlack) | ColorAlphaMask, colors.Alpha};
}

} // namespace

TCustomVectorPanel::TCustomVectorPanel(TComponent* owner)
    : TExtraQuickCustomControl(owner), FFocusColor(clNone), FScrollerColor(Color()), FGradColor(clNone) {
    ControlStyle.Include(csAcceptsControls);
    SetQuickFlags(QuickFlags() + TQuickFlags{TQuickFlag::BitmapOnly, TQuickFlag::NoFlicker});
    QuickFont();
    UpdateOuterWidth();
    UpdateColors();
}

// While loading, SetCollapsed only stores the flag. It is cleared here first, because SetCollapsed
// returns at once when the value doesn't change, and the panel would stay at its full height.
void TCustomVectorPanel::Loaded() {
    TExtraQuickCustomControl::Loaded();
    UpdateCaptionRect();
    UpdateScrollers();
    if (std::exchange(FCollapsed, false))
        SetCollapsed(true);
}

// UpdateScrollers does nothing without a window, so layouts asked for earlier are made up for
// here.
void TCustomVectorPanel::CreateWnd() {
    TExtraQuickCustomControl::CreateWnd();
    UpdateScrollers();
}

// A full caption is as wide as the panel and must be measured again. UpdateCaptionRect lays out
// the scrollers only if the caption's bottom moves, hence the separate call.
void TCustomVectorPanel::Resize() {
    if (FScrollOptions.Has(sbFullCaption))
        UpdateCaptionRect();
    UpdateScrollers();
    TExtraQuickCustomControl::Resize();
}

void TCustomVectorPanel::SetScrollOptions(TQuickScrollBoxOptions options) {
    // The exchange returns the old options, so setting the same ones again costs no layout or
    // repaint.
    if (std::exchange(FScrollOptions, options) == options)
        return;
    UpdateColors();
    UpdateCaptionRect();
    UpdateScrollers();
    Realign();
    Invalidate();
}

void TCustomVectorPanel::SetStyle(TVectorPanelStyle style) {
    FStyle = style;
    UpdateOuterWidth();
    SetQuickFlag(TQuickFlag::NoPaint, style == psNoPaint);
}

void TCustomVectorPanel::SetBorderStyle(TQuickBorderStyle style) {
    FBorderStyle = style;
    UpdateOuterWidth();
    UpdateScrollers();
}

// Also follows a change of what is painted in that width.
void TCustomVectorPanel::UpdateOuterWidth() {
    const int thin = Metrics().ThinLineWidth;
    // With a thin line of 1 and no scaling the ring needs 1 + 2 = 3: one line for the border, and
    // two for the ring that PaintFocusRing draws around it.
    const int ring = FStyle == psSoberFocus ? thin + Metrics().Scaled(FocusRingWidth) : 0;
    // This must come before FOuterWidth changes, as GetRect_Outside reads it: a border or ring
    // that shrinks would otherwise leave its old pixels standing.
    InvalidateOutside(*this);
    FOuterWidth = std::max(BorderThicknessOf(FBorderStyle) * thin, ring);
    InvalidateParentPaintList(*this);
    InvalidatePaintList(*this);
    Invalidate();
}

TRect TCustomVectorPanel::GetRect_Outside() const {
    return InflatedRect(ClientRectOf(*this), FOuterWidth);
}

// The border widens the opaque area by one thin line at most, since the second line of a thicker
// border is a translucent shadow. An empty area stays empty; inflating it would claim opaque
// pixels around a translucent panel.
TRect TCustomVectorPanel::GetRect_Opacity() const {
    const TRect opaque = TExtraQuickCustomControl::GetRect_Opacity();
    const bool framed = HasDecorations() && FBorderStyle != bsNone;
    return framed && !RectIsEmpty(opaque) ? InflatedRect(opaque, std::min(Metrics().ThinLineWidth, FOuterWidth))
                                          : opaque;
}

TRect TCustomVectorPanel::TouchTargetRect() const {
    return IsTouchTarget(*this) ? ClientRectOf(*this) : CaptionBand();
}

void TCustomVectorPanel::SetAlpha(int alpha) {
    if (alpha == FAlpha)
        return;
    // Transparency changes only when alpha leaves or reaches FullAlpha: going from FullAlpha to
    // 200 switches it on, and from 200 to 100 leaves it alone. With sbParentAlphaAlt it is not
    // switched on, because UpdateColors works the alpha into the colours.
    if (alpha == FullAlpha || FAlpha == FullAlpha)
        SetTransparent(alpha < FullAlpha && !FScrollOptions.Has(sbParentAlphaAlt));
    FAlpha = alpha;
    UpdateColors();
    Invalidate();
}

void TCustomVectorPanel::SetGradColor(TColor color) {
    FGradColor = color;
    UpdateColors();
}

void TCustomVectorPanel::SetCaptionDarken(int amount) {
    FCaptionDarken = amount;
    UpdateColors();
}

void TCustomVectorPanel::SetShowDisabled(bool on) {
    TExtraQuickCustomControl::SetShowDisabled(on);
    UpdateColors();
}

void TCustomVectorPanel::AnimateShowDisabled() {
    TExtraQuickCustomControl::AnimateShowDisabled();
    UpdateColors();
}

// Works out the four colours from those behind the panel, the dim level and the options. It has to
// run again after a change to any of these, because painting and GetBackColor read only the stored
// result.
void TCustomVectorPanel::UpdateColors() {
    const TFocusColors behind = ColorsBehind(*this);
    const double dim = DimLevel();
    const auto dimmed = [&](TColor color) {
        // The parent's share grows with the square of the dim level: at 0.5 it is a quarter, at 1
        // it is the whole.
        return MixColors(behind.Color, ColorToRGB(color), Round(dim * dim * FullAlpha)) | ColorAlphaMask;
    };
    TColors colors{.Background = dimmed(Color()), .Gradient = dimmed(FGradColor), .Behind = behind.Color};
    const bool captionAsParent = FScrollOptions.Has(sbCaptionParentCol);
    colors.Caption = captionAsParent ? behind.Color : ShiftByLuminance(colors.Background, FCaptionDarken);

    if (FScrollOptions.HasAny({sbParentAlpha, sbParentAlphaAlt}) && behind.Alpha < FullAlpha) {
        // With alphas from 0 to 256, 128 behind and an FAlpha of 128, undimmed, own is 0.5 and the
        // result is 128 + 64 = 192. With sbParentAlpha own is 0, which leaves 128. Full dimming
        // also brings it down to the parent's alpha.
        const double own = FScrollOptions.Has(sbParentAlpha) ? 0 : FAlpha * (1 - dim) / FullAlpha;
        const int alpha = behind.Alpha + Round((FullAlpha - behind.Alpha) * own);
        colors.Background = ScaleColorArgb(colors.Background, alpha);
        colors.Gradient = ScaleColorArgb(colors.Gradient, alpha);
        if (captionAsParent)
            colors.Caption = ScaleColorArgb(colors.Caption, behind.Alpha);
    }

    const TColors old = std::exchange(FColors, colors);
    // FColors is already replaced here, so a child that answers the broadcast by asking for
    // GetBackColor gets the new colour. The message carries the colour without its alpha byte.
    if (colors.Background != old.Background) {
        TMessage message{CM_PARENTCOLORCHANGED, 1, colors.Background & ColorRgbMask};
        Broadcast(message);
    }
    if (colors != old)
        Invalidate();
}

void TCustomVectorPanel::ScaleLengths(int m, int d) {
    SetScrollerSizes(MulDivInt(HScrollerSize(), m, d), MulDivInt(VScrollerSize(), m, d));
    // A negative Max means that there is no scroller. It is not a length, so it is left unscaled.
    for (const TTrackBarOrientation axis : {trHorizontal, trVertical})
        if (FAxes[axis].Max >= 0)
            SetScrollerMax(axis, MulDivInt(FAxes[axis].Max, m, d));
    // The expanded height is scaled too, so that a collapsed panel later opens to the right size.
    for (int* length : {&FTextLeft, &FCaptionHeight, &FExpandedHeight})
        *length = MulDivInt(*length, m, d);
}

void TCustomVectorPanel::ChangeScale(int m, int d) {
    if (m == d)
        return;
    // Scrolling has moved the children, so they are brought back to their unscrolled places before
    // the base scales them. The setters may glide; StopSmoothing puts the offsets at their targets
    // at once.
    if (FScrollOptions.Has(sbScrollChildren)) {
        SetHPos(0);
        SetVPos(0);
        StopSmoothing();
    }
    const TPoint position{MulDivInt(HPos(), m, d), MulDivInt(VPos(), m, d)};
    ScaleLengths(m, d);
    TExtraQuickCustomControl::ChangeScale(m, d);
    UpdateOuterWidth();
    // The padding has been scaled, but must follow the caption even if that stays as high as it was.
    FCaptionRect.Bottom = -1;
    UpdateCaptionRect();
    // The height follows from the scaled FExpandedHeight and the new caption, so a collapsed or
    // half collapsed panel works it out again.
    if (FCollapseLevel > 0)
        ApplyCollapseLevel(FCollapseLevel);
    // Only now do the ranges have room for it.
    ScrollTo(trHorizontal, position.X, {});
    ScrollTo(trVertical, position.Y, {});
}

void TCustomVectorPanel::FocusChanged() {
    // If the timer doesn't take the animation, the level jumps straight to its end.
    if (!IsDestroying() && !AnimTimerRegister(Bind<&TCustomVectorPanel::AnimateFocus>(this), false)) {
        FFocusLevel = Focused() ? 1 : 0;
        Invalidate();
    }
}

void TCustomVectorPanel::AnimateFocus() {
    const bool focused = Focused();
    FFocusLevel = Approach(FFocusLevel, focused, FocusTimes);
    // The timer is dropped once the level reaches its end, but that last step still has to be
    // painted.
    if (FFocusLevel == (focused ? 1 : 0))
        AnimTimerUnregister(Bind<&TCustomVectorPanel::AnimateFocus>(this));
    Invalidate();
}

void TCustomVectorPanel::WndProc(TMessage& message) {
    if (FScrollOptions.Has(sbForwardKeys) && IsInRange(message.Msg, CN_KEYDOWN, CN_SYSDEADCHAR) && Parent()) {
        // The parent's window gets the key first. A result other than 0 means that it has used the
        // key; after 0 the panel handles the message itself.
        message.Result = SendMessageW(Parent()->Handle(), message.Msg, message.WParam, message.LParam);
        if (message.Result != 0)
            return;
    }
    TExtraQuickCustomControl::WndProc(message);
}

void TCustomVectorPanel::HandleMessage(TMessage& message) {
    // Returning here keeps the message from the base class and from FocusChanged, so no ring
    // starts to fade in.
    if (message.Msg == WM_SETFOCUS && FScrollOptions.Has(sbForwardKeys)) {
        RemoveFocus(*this);
        return;
    }
    if (message.Msg == WM_GESTURENOTIFY)
        ReleaseScrollers();
    TExtraQuickCustomControl::HandleMessage(message);
    // The base class may run event handlers that begin to destroy the panel; nothing below may
    // touch it then.
    if (IsDestroying())
        return;

    switch (message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        FocusChanged();
        break;
    case WM_CAPTURECHANGED:
        // Without the capture the release may never come.
        if (message.LParamAs<HWND__>() != ExistingHandle())
            EndPan();
        break;
    case CM_PARENTCOLORCHANGED:
    case CM_COLORCHANGED:
        UpdateColors();
        break;
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED:
        UpdateCaptionRect();
        InvalidateRect(CaptionBand());
        break;
    case CM_CURSORCHANGED:
        // Remembers the cursor to return to after a hit cursor. ShowHitCursor undoes this write
        // for its own changes.
        FSavedCursor = Cursor();
        break;
    case CM_CONTROLCHANGE:
        RaiseScrollers(message.WParamAs<TControl>());
        break;
    default:
        break;
    }
}

} // namespace rb
