// The button under the mouse, a finger and the keyboard.

#include "foundation/Rects.h"
#include "gui/controls/QuickBtn.h"
#include "gui/core/ControlTools.h"
#include "gui/core/TouchEngine.h"
#include "windowing/ShortCut.h"

namespace rb {
namespace {

/// In the key data of a message: the key was down before.
constexpr LPARAM KeyRepeatBit = 1 << 30;

} // namespace

// Hover is granted only to an enabled button, and only while no window has the mouse capture or
// the parent's window has it. Taking hover away is not subject to these conditions.
void TCustomQuickBtn::SetHover(bool hover) {
    const HWND capture = GetCapture();
    const bool mouseIsOurs = !capture || (Parent() && Parent()->HandleAllocated() && capture == Parent()->Handle());
    hover = hover && Enabled() && mouseIsOurs;
    // MouseMove calls this for every move during a press, so an unchanged state must not restart
    // the effect.
    if (std::exchange(FHover, hover) == hover)
        return;
    if (FXWhen == FX_OnOver)
        StartFX(hover, false);
    if (FOptions.Has(tbOnOver))
        Invalidate();
}

bool TCustomQuickBtn::OpensPopup(TMouseButton button) const {
    // When the menu belongs to the left button, the two side buttons open it as well. A
    // BeforePopup handler is enough for a match, even without a menu.
    const bool matches = button == PopupButton || (PopupButton == mbLeft && (button == mbX1 || button == mbX2));
    return matches && (PopupMenu() || BeforePopup);
}

// DoTouch passes a finger's press here itself, so the mouse message made from the same touch is
// dropped; otherwise one tap would count twice.
void TCustomQuickBtn::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft && IsTouchSynthesised(*this, shift))
        return;
    const TKeepAlive alive(*this);
    TCustomSelector::MouseDown(button, shift, x, y);
    if (IsDestroying())
        return;
    // With Popup_Normal nothing opens here, because GetPopupMenu then hands the menu to the
    // inherited context menu handling. A press that belongs to the menu does not start a click.
    if (OpensPopup(button)) {
        if (PopupAlign != Popup_Normal)
            ShowPopup(PopupMenu(), PopupAlign, 0);
    } else if (button == mbLeft) {
        BeginPress(shift);
    }
}

void TCustomQuickBtn::BeginPress(TShiftState shift) {
    if (FOptions.Has(tbFocusParent) && Parent())
        ::SetFocus(Parent()->Handle());
    // Remembers the look before the press, so that MouseMove can restore it when the pointer
    // leaves. A press already under way keeps its first value.
    if (FPressState == TPressState::Idle)
        FPressState = FDown ? TPressState::BeganDown : TPressState::BeganUp;
    // A refused press goes back to Idle, which MouseUp reads as no press and therefore no click.
    if (FPressState == TPressState::BeganDown && FOptions.Has(tbNoRelease)) {
        FPressState = TPressState::Idle;
        SetMouseCapture(false);
        return;
    }
    SetDown(FPressState == TPressState::BeganUp);
    SetHover(true);

    if (FOptions.Has(tbDirectClick)) {
        // Idle makes MouseMove leave the button alone, so dragging does not undo the toggle that
        // this press has just made.
        if (StayDown())
            FPressState = TPressState::Idle;
        BlinkForTouch(shift);
        Click();
    }
    if (IsTouchShift(shift))
        SetHover(true);
}

void TCustomQuickBtn::BlinkForTouch(TShiftState shift) {
    // A finger does not hover, so a tap would leave no trace of a hover effect.
    if (!StayDown() && IsTouchShift(shift) && FXWhen == FX_OnOver)
        StartFX(true, true);
}

void TCustomQuickBtn::MouseMove(TShiftState shift, int x, int y) {
    TCustomSelector::MouseMove(shift, x, y);
    if (FPressState == TPressState::Idle || FOptions.Has(tbNoLostFocus))
        return;
    const bool inside = RectContainsPoint(GetClientRect(), {x, y});
    // Inside, the button shows the opposite of its state before the press; outside, it shows that
    // state again. BeganUp gives down inside and up outside, BeganDown the reverse.
    SetDown((FPressState == TPressState::BeganDown) != inside);
    SetHover(inside);
}

void TCustomQuickBtn::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft && IsTouchSynthesised(*this, shift))
        return;
    const TKeepAlive alive(*this);
    // A press that was refused (tbNoRelease) or cut short by disabling is no click.
    const bool pressed = FPressState != TPressState::Idle;
    // During a press MouseMove keeps FHover equal to whether the pointer is inside, so a release
    // outside does not click. With tbDirectClick the click has already happened in BeginPress.
    if (button == mbLeft && pressed && FHover && !FOptions.Has(tbDirectClick)) {
        BlinkForTouch(shift);
        Click();
    }
    // Click can run a handler that destroys the button; the TKeepAlive above keeps the object
    // valid for this test.
    if (IsDestroying())
        return;
    TCustomSelector::MouseUp(button, shift, x, y);
    if (Enabled() && (button == mbLeft || FPressState != TPressState::Idle))
        EndPress(shift);
}

// Ends the press after any click. The button pops up unless it is a toggle or has tbOnOver, and a
// lifted finger takes the hover state with it.
void TCustomQuickBtn::EndPress(TShiftState shift) {
    FPressState = TPressState::Idle;
    if (!StayDown() && !FOptions.Has(tbOnOver))
        SetDown(false);
    if (IsTouchShift(shift))
        SetHover(false);
    ReleaseMouseCapture(*this);
}

// Turns the first finger into left button events, so touch follows the same path as the mouse.
// Further fingers are ignored.
void TCustomQuickBtn::DoTouch() {
    const TKeepAlive alive(*this);
    TCustomSelector::DoTouch();
    if (IsDestroying() || TouchEngine().Count() == 0 || !TouchEngine().Points(0).IsFirst())
        return;
    const TTouchPoint& point = TouchEngine().Points(0);
    const int x = Round(point.X);
    const int y = Round(point.Y);
    if (point.IsDown())
        MouseDown(mbLeft, ToolkitTouchShift(), x, y);
    else if (point.IsUp())
        MouseUp(mbLeft, ToolkitTouchShift(), x, y);
    else
        MouseMove(ToolkitTouchShift(), x, y);
}

bool TCustomQuickBtn::HandleAccelerator(const TMessage& message) {
    const auto character = static_cast<wchar_t>(message.WParam);
    // A held key repeats its message, and without this test it would click again and again. A
    // captured mouse means that a press or drag is in progress.
    if (AccelKey == NoAccelKey || (message.LParam & KeyRepeatBit) || GetCapture() || character == 0)
        return false;
    if (!Enabled() || (character != AccelKey && !IsAccel(character, Caption())))
        return false;
    // A toggle button changes its state here directly; the others go through Click. True tells the
    // caller that the key is used up.
    if (StayDown())
        SetDownEx(!FDown, true);
    else
        Click();
    return true;
}

} // namespace rb
