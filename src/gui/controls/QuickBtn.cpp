// The button's state, properties and messages.

#include "gui/controls/QuickBtn.h"

#include "foundation/Numbers.h"
#include "graphics/bitmap/DIBmpList.h"
#include "gui/core/LookSettings.h"
#include "windowing/drawing/Colors.h"

namespace rb {
namespace {

constexpr int DefaultSide = 32;

} // namespace

TCustomQuickBtn::TCustomQuickBtn(TComponent* owner) : TCustomSelector(owner) {
    // The selector's value has just two states here, so its range ends at 1.
    FMax = 1;
    TCustomSelector::SetDefaultValue(0);
    SetNoFlicker(true);
    // The button decides for itself what a click is.
    ControlStyle -= {csClickEvents, csDoubleClicks};
    TCustomSelector::SetBounds(0, 0, DefaultSide, DefaultSide);
    UpdateColorShades();
    // Only a font that exists follows the parent's.
    QuickFont();
}

void TCustomQuickBtn::Loaded() {
    TCustomSelector::Loaded();
    if (IsDesigning()) {
        FOptions.Exclude(tbTrashGlyph);
        if (HasVectorStyle() && FOwnGlyph && FOwnGlyph->Empty()) {
            FOwnGlyph->DrawMode = dmNormal;
            FOwnGlyph->SetILCount(1);
        }
    } else {
        // The glyph is borrowed before the default effect is set, because ApplyDownArrowDefaults
        // can reach SetFXType, which lays out the glyph again and should find the borrowed strip
        // in place.
        ResolveSourceButton();
        ApplyDownArrowDefaults();
        DropCanvasTools(QuickCanvas());
        if (HasVectorStyle())
            ReleaseGlyph();
    }
    if (OnGetText)
        SetValue(Value());
}

// Does nothing when the state stays the same, so a repeated call neither restarts the effect nor
// bounces the arrow again.
void TCustomQuickBtn::SetDown(bool down) {
    if (std::exchange(FDown, down) == down)
        return;
    if (down && FOptions.Has(tbDownArrow))
        StartArrowBounce();

    // With global high visibility, a button whose own mode is not HV_Off follows presses even when
    // FXWhen asks for hover.
    const bool effectFollowsPress = FXWhen == FX_OnPress || (GlobalHighVisibility && HighVisibility() != HV_Off);
    if (FFXType != FX_None && effectFollowsPress) {
        // Even the shortest click fades out from the full level.
        if (!down)
            FFXLevel = FullFXLevel;
        // No Invalidate is needed on this branch: StartFX either registers the timer, whose frames
        // repaint, or repaints itself.
        StartFX(down, false);
    } else {
        Invalidate();
    }
}

void TCustomQuickBtn::SetDownEx(bool down, bool notify) {
    if (down == FDown)
        return;
    // The state changes before the click, so an OnClick handler that reads Down() sees the new
    // one. SetDown is virtual, so in a TQuickBtn the value and caption are up to date by then too.
    SetDown(down);
    if (notify)
        Click();
}

// An effect that is part-way goes on through the normal route, so the level does not jump.
// Otherwise the type is FX_None during SetDown, which makes SetDown skip StartFX, and level and
// target are then written directly. Restoring the type comes last, through SetFXType, so that the
// layout follows and a button that is always highlighted lights up again.
void TCustomQuickBtn::SetDownInstant(bool down) {
    if (FFXLevel > 0 && FFXLevel < FullFXLevel) {
        SetDown(down);
        return;
    }
    const TFXType type = std::exchange(FFXType, FX_None);
    SetDown(down);
    FFXTarget = down;
    FFXLevel = down ? FullFXLevel : 0;
    SetFXType(type);
}

void TCustomQuickBtn::SetValueEx(int value, bool notify) {
    SetDownEx(value > 0, notify);
}

void TCustomQuickBtn::SetOptions(TTransBtnOptions options) {
    // The exclusive-or of old and new options leaves just the flags that differ.
    const TTransBtnOptions changed = options ^ std::exchange(FOptions, options);
    if (changed.Has(tbTransparent))
        UpdateTransparency();
    UpdateGlyphLayout();
}

void TCustomQuickBtn::SetStyle(TBtnFrameStyle style) {
    if (std::exchange(FStyle, style) == style)
        return;
    UpdateTransparency();
    // HasVectorStyle compares by order, so a style's place in TBtnFrameStyle decides this flag.
    SetQuickFlag(TQuickFlag::BitmapOnly, HasVectorStyle());
    Invalidate();
}

void TCustomQuickBtn::UpdateTransparency() {
    // The option and the two styles each suffice: clearing tbTransparent leaves an FS_Transparent
    // button transparent.
    SetTransparent(FOptions.Has(tbTransparent) || FStyle == FS_Transparent || FStyle == FS_VectorTransparent);
}

void TCustomQuickBtn::SetSpacing(int spacing) {
    FSpacing = spacing;
    Invalidate();
}

void TCustomQuickBtn::SetTextAlign(TTextAlign align) {
    FTextAlign = align;
    Invalidate();
}

void TCustomQuickBtn::SetBorderStyle(TQuickBorderStyle style) {
    if (style == bsUnknown)
        return;
    BorderStyleEx = BorderStyleToEx(style);
    Invalidate();
}

int TCustomQuickBtn::BorderThickness() const {
    if (!FOptions.Has(tbBorder))
        return 0;
    // Vector borders grow with the line width: a thickness of 2 at a LineWidth of 2 takes 4
    // pixels, but 2 in the other styles.
    return BorderThicknessOfEx(BorderStyleEx) * (HasVectorStyle() ? Metrics().LineWidth : 1);
}

void TCustomQuickBtn::SetAllCorners(TBtnCornerStyle style) {
    SetCorners({style, style, style, style});
}

// The corner fields are public, and writing one directly does not repaint; this does.
void TCustomQuickBtn::SetCorners(const TBtnCorners& corners) {
    TopLeftCorner = corners[CornerTopLeft];
    TopRightCorner = corners[CornerTopRight];
    BottomRightCorner = corners[CornerBottomRight];
    BottomLeftCorner = corners[CornerBottomLeft];
    Invalidate();
}

void TCustomQuickBtn::UpdateColorShades() {
    // FaceColor() reads the shades, not Color(), so a colour change has no effect on the face
    // until this has run.
    SetColorShades(FColorShades, ColorToRGB(Color()), ControlShadeAmount);
}

void TCustomQuickBtn::UpdatePaintRect() {
    // Once the button is trimmed to its glyph, the paint rectangle stays as it was set.
    if (!FAutoTrimmed)
        TCustomSelector::UpdatePaintRect();
}

void TCustomQuickBtn::ChangeScale(int m, int d) {
    TCustomSelector::ChangeScale(m, d);
    if (m == d)
        return;
    // A spacing of 2 taken from 96 to 144 PPI becomes 3.
    FSpacing = MulDivInt(FSpacing, m, d);
    RescaleGlyph();
}

void TCustomQuickBtn::EnabledChanged() {
    if (!Enabled()) {
        // A disabled button gets no release, and would later follow the pointer with no mouse button held.
        FPressState = TPressState::Idle;
        // A latched button comes up as well, without a click, and enabling it again does not put
        // it back down.
        SetDownInstant(false);
    }
    Invalidate();
}

// Cases that break go on to the base class after the button has acted; those that return have
// given the final answer themselves.
void TCustomQuickBtn::HandleMessage(TMessage& message) {
    switch (message.Msg) {
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        SetHover(message.Msg == CM_MOUSEENTER);
        break;
    case CM_ENABLEDCHANGED:
        EnabledChanged();
        break;
    case CM_COLORCHANGED:
        UpdateColorShades();
        break;
    case CM_TEXTCHANGED:
        Invalidate();
        break;
    case CM_DIALOGCHAR:
        if (!HandleAccelerator(message))
            break;
        message.Result = 1;
        return;
    case CM_HITTEST:
        if (!PreciseHitTest() || !IsVectorFrameStyle(FStyle))
            break;
        message.Result = OutlineContains(message.Pos());
        return;
    case WM_CONTEXTMENU:
        TCustomSelector::HandleMessage(message);
        // Set after the base class has run, so that its answer cannot replace this one.
        message.Result = 1;
        return;
    case WM_QUERYCLICKPOPUP:
        // Otherwise Result stays as it came, so the sender has to start it at 0.
        if (PopupMenu() && PopupButton != mbRight)
            message.Result = 1;
        return;
    default:
        break;
    }
    TCustomSelector::HandleMessage(message);
}

void TQuickBtn::SetDown(bool down) {
    TCustomQuickBtn::SetDown(down);
    const int value = Down() ? 1 : 0;
    // FValue is written directly instead of through the selector's setter, which keeps a press
    // from being reported as a change of value.
    if (std::exchange(FValue, value) != value)
        ComputeCaption();
}

void TQuickBtn::Loaded() {
    TCustomQuickBtn::Loaded();
    ComputeCaption();
}

void TQuickBtn::ComputeCaption() {
    if (!OnGetText)
        return;
    // The handler starts from the present caption, which after the first call is its own last
    // result and not the text that was loaded.
    std::wstring text = Caption();
    OnGetText(this, FValue, text);
    SetCaption(text);
}

} // namespace rb
