// A wheel's mouse buttons and movements, touch points and gestures.

#include "gui/controls/CustomWheel.h"

#include "foundation/Desktop.h"
#include "gui/core/ControlTools.h"
#include "gui/core/EndlessDrag.h"
#include "gui/core/QuickTimer.h"
#include "gui/core/TouchEngine.h"

#include <algorithm>
#include <cmath>

namespace rb {
namespace {

// A finger or pen has no Ctrl key. It slows down by straying sideways, by half for every so many pixels.
constexpr double FreeStrayPixels = 12;
constexpr double PenHalvingPixels = 100;
constexpr double FingerHalvingPixels = 200;

constexpr double FingerSpeed = 2;
constexpr double PixelsPerZoomPixel = 0.5;
/// A clockwise turn lowers the angle.
constexpr double PixelsPerRadian = -64;

// A stray of up to 12 pixels costs nothing. With the pen's 100, a stray of 112 gives 0.5; with the
// finger's 200, 412 gives 0.25.
double StraySlowdown(double stray, double halvingPixels) {
    return std::exp2(-std::max(std::abs(stray) - FreeStrayPixels, 0.0) / halvingPixels);
}

} // namespace

// Sorts a press into a reset, a picked value, a hot side that repeats, or a drag, in that order of
// precedence.
void TCustomWheel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (IsTouchSynthesised(*this, shift))
        return;
    TCustomSelector::MouseDown(button, shift, x, y);
    // The inherited call may have run a handler that destroyed the wheel. A second button during a
    // press starts nothing new, which leaves it free to act as the slow motion key.
    if (IsDestroying() || FDragState != TDragState::Idle || (button == mbRight && PopupMenu()))
        return;
    if (IsResetPress(button, shift)) {
        ResetToDefault();
        // The inherited MouseDown has already run and needs its counterpart. The drag state is
        // still Idle, so this skips EndPress and raises no second OnRelease.
        MouseUp(button, shift, x, y);
        SetMouseCapture(false);
        return;
    }
    // Has to be set before the drag starts, because BeginMove counts the active pauses into the
    // accumulator.
    FIgnorePauses = shift.HasAny({ssShift, ssCtrl});
    if (!PickOnPress(button, shift, {x, y}))
        return;
    ChooseHotSide(button, shift);
    if (FHotSide != 0)
        StartRepeat(button, shift, {x, y});
    else
        StartDrag(button, shift, {x, y});
}

bool TCustomWheel::IsResetPress(TMouseButton button, TShiftState shift) const {
    const bool doubleTap = button == mbLeft && shift.HasAll({ssDouble, ssTouch});
    // The middle button is taken as a reset even without a default, in which case nothing changes.
    // Alt and the double tap then go on as ordinary presses.
    return button == mbMiddle || (HasDefaultValue() && (shift.Has(ssAlt) || doubleTap));
}

std::optional<TCustomWheel::TPickedValue> TCustomWheel::PickValueAt(int, int) {
    return std::nullopt;
}

/// Answers whether the press goes on.
bool TCustomWheel::PickOnPress(TMouseButton button, TShiftState shift, TPoint point) {
    // Ctrl also stands for slow motion, so it picks a value only on a hot side or when it is the
    // right Ctrl key.
    const bool picks = button == mbRight || (shift.Has(ssCtrl) && (FHotSide != 0 || IsKeyDown(VK_RCONTROL)));
    const auto picked = picks ? PickValueAt(point.X, point.Y) : std::nullopt;
    if (!picked)
        return true;
    SetValueEx(picked->Value, true);
    // The wheel is still idle, so this measures the hot side again, now against the picked value.
    MouseMove({}, point.X, point.Y);
    FIgnorePauses = false;
    OnRelease(this);
    if (!picked->PressGoesOn || IsDestroying())
        return false;
    // The Ctrl key or button that picked the value is still down and would slow the drag that
    // follows. ForgetPressKeys restores the set when the press ends.
    FSlowMotionKeys = {};
    FHotSide = 0;
    return true;
}

void TCustomWheel::StartDrag(TMouseButton button, TShiftState shift, TPoint point) {
    if (!StartEndlessDrag(this, ClientToScreen(point), shift)) {
        // Undoes what MouseDown and PickOnPress have set for this press, since no EndPress will
        // follow.
        ForgetPressKeys();
        SetMouseCapture(false);
        return;
    }
    if (FOptions.Has(wwFixedMoveSpeed))
        EndlessDragMultiplier = 1;
    ControlStyle.Include(csDoubleClicks);
    EnterPress(button, TDragState::Mouse);
    // Fixes the start value and the accumulator of this wheel and of the linked one, from which
    // the following moves are counted.
    BeginLinkedMove();
}

void TCustomWheel::EnterPress(TMouseButton button, TDragState state) {
    // The left button has taken the capture already.
    if (button != mbLeft)
        TakeMouseCapture(*this);
    if (FIgnorePauses && NeedsPressRedraw() > 0)
        Redraw();
    SetPressed(true);
    FCrossAccum = 0;
    FDragState = state;
    HoverEffectTo(true);
}

void TCustomWheel::MouseMove(TShiftState shift, int x, int y) {
    if (IsTouchSynthesised(*this, shift))
        return;
    if (FDragState == TDragState::Mouse) {
        FollowMouse(shift);
    } else if (FDragState == TDragState::Idle || FDragState == TDragState::HotSideRepeat) {
        // Also measured during a repeat, so the side follows the mouse while the button is held. A
        // drag leaves it alone.
        FHotSide = HotSideAt(IsHorizontal() ? x : y);
        SetHotSideCursor();
    }
    TCustomSelector::MouseMove(shift, x, y);
}

void TCustomWheel::FollowMouse(TShiftState shift) {
    const TPoint leftAndUp = EndlessDragDelta();
    const double scale = Metrics().TrueScale;
    // The horizontal delta counts leftwards, hence the sign. At a scale of 1.5, 30 pixels to the
    // right make 20 pixels of a drag; with the initial MoveSpeed of 32 sixteenths, that is 40
    // steps.
    TDragMove move = SplitMove(-leftAndUp.X / scale, leftAndUp.Y / scale);
    // With a linked wheel, sideways movement turns that one and cannot serve as a brake as well.
    if (EndlessDragShift.HasAny({ssTouch, ssPen}) && !LinkedWheel) {
        FCrossAccum += move.Across;
        move.Along *= StraySlowdown(FCrossAccum / EndlessDragMultiplier, PenHalvingPixels);
    }
    MoveLinked(move, shift);
}

void TCustomWheel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (IsTouchSynthesised(*this, shift))
        return;
    if (IsWorkedByMouse())
        EndPress(shift);
    TCustomSelector::MouseUp(button, shift, x, y);
}

void TCustomWheel::EndPress(TShiftState shift) {
    // Kept in a local, because the state is cleared next and the answer is needed twice below.
    const bool repeated = IsRepeating();
    // Idle from here on, so that a handler of OnRelease which frees the wheel does not end the press again.
    FDragState = TDragState::Idle;
    EndEndlessDrag();
    if (repeated)
        EndRepeat();
    // Otherwise a rest timer that is still running could raise OnRelease once more after the press
    // has ended.
    StopRepeatTimer(Bind<&TCustomWheel::DelayedRelease>(this));
    if (repeated || IsReleaseDue())
        OnRelease(this);
    // Comes after OnRelease, so a handler still sees Pressed as true.
    SetPressed(false);
    // Has to precede ForgetPressKeys, which clears the flag that is tested here.
    if (FIgnorePauses && NeedsPressRedraw() > 0)
        Redraw();
    ForgetPressKeys();
    // A lifted finger leaves no pointer hovering over the wheel, so the effect falls even if
    // FMouseInside is set.
    if (shift.Has(ssTouch) || !FMouseInside)
        HoverEffectTo(false);
    ReleaseMouseCapture(*this);
}

void TCustomWheel::ForgetPressKeys() {
    FIgnorePauses = false;
    SetMouseButton(FMouseButton);
}

void TCustomWheel::DoTouch() {
    const TKeepAlive alive(*this);
    TCustomSelector::DoTouch();
    if (IsDestroying() || TouchEngine().Count() == 0)
        return;
    TTouchPoint& point = TouchEngine().Points(0);
    // Further fingers are ignored. A touch begins only on an idle wheel and so cannot break into a
    // mouse drag.
    if (!point.IsFirst())
        return;
    if (FDragState == TDragState::Idle && point.IsDown())
        TouchDown(point);
    else if (FDragState == TDragState::Touch && point.IsUp())
        TouchUp();
    else if (FDragState == TDragState::Touch)
        TouchMove(point);
}

void TCustomWheel::TouchDown(TTouchPoint& point) {
    // Returns with the state still Idle, so lifting the finger does not reach TouchUp and the
    // reset raises the only OnRelease.
    if (KeyboardStateToShiftState().Has(ssAlt) && HasDefaultValue())
        return ResetToDefault();
    point.ResetStart();
    SetPressed(true);
    FDragState = TDragState::Touch;
    BeginLinkedMove();
    // The first move is measured from here; a position left over from an earlier touch would make
    // the value jump.
    FLastTouch = {point.X, point.Y};
    HoverEffectTo(true);
}

void TCustomWheel::TouchMove(const TTouchPoint& point) {
    const TPointF last = std::exchange(FLastTouch, {point.X, point.Y});
    const double speed = FingerSpeed / Metrics().TrueScale;
    // Screen coordinates grow downwards, so the vertical difference is taken the other way round.
    // At a scale of 1.5, a finger that rises 30 pixels counts as 40.
    TDragMove move = SplitMove((point.X - last.X) * speed, (last.Y - point.Y) * speed);
    if (TPointF way; !LinkedWheel && point.GetDelta(way.X, way.Y))
        move.Along *= StraySlowdown(way.X, FingerHalvingPixels);
    // ssTouch makes MoveBy keep the smoothing, which a mouse drag drops unless wwTweakSmoothing is
    // set.
    MoveLinked(move, {ssTouch});
}

void TCustomWheel::TouchUp() {
    if (IsReleaseDue())
        OnRelease(this);
    SetPressed(false);
    FDragState = TDragState::Idle;
    HoverEffectTo(false);
}

void TCustomWheel::DoGesture(const TGestureEventInfo& info, bool& handled) {
    switch (info.GestureID) {
    case igiZoom:
        FollowGesture(info.Flags, info.Distance, PixelsPerZoomPixel);
        break;
    case igiRotate:
        // The angle of the opening event is replaced by 0, and later ones count from there: a
        // first angle of -0.25 gives 16 pixels towards Max.
        FollowGesture(info.Flags, info.Flags.Has(gfBegin) ? 0 : info.Angle, PixelsPerRadian);
        break;
    case igiTwoFingerTap:
        ResetToDefault();
        break;
    default:
        // Leaves `handled` as it came, so other gestures are not claimed.
        return;
    }
    handled = true;
}

void TCustomWheel::FollowGesture(TGestureFlags flags, double measure, double pixelsPerMeasure) {
    // Borrows the field in which pen drags add up their stray. The first event only stores its
    // measure as the base; later ones move by the difference, so a zoom from 100 to 140 gives 20
    // pixels.
    const double previous = std::exchange(FCrossAccum, measure);
    if (flags.Has(gfBegin)) {
        SetPressed(true);
        // Starts this wheel alone: gestures use MoveBy directly and never turn the linked one.
        BeginMove();
        return;
    }
    MoveBy((measure - previous) * pixelsPerMeasure, {});
    if (flags.Has(gfEnd)) {
        if (IsReleaseDue())
            OnRelease(this);
        SetPressed(false);
    }
}

} // namespace rb
