// Stepping a wheel: by the mouse wheel, and with auto-repeat from its hot sides and the mouse's X buttons.

#include "gui/controls/CustomWheel.h"

#include "gui/core/EndlessDrag.h"
#include "gui/core/GlyphCursors.h"
#include "gui/core/QuickTimer.h"

#include <algorithm>
#include <cmath>

namespace rb {
namespace {

// The base of every turn of the mouse wheel: 8 notches plain, 4 with Ctrl, and 8 times
// WheelShiftFactor with Shift.
constexpr int NotchesPerTurn = 8;

// In milliseconds.
constexpr int RepeatDelayOfLargeRange = 30;
constexpr int FirstDelayOfSmallRange = 240;
constexpr int NextDelayOfSmallRange = 60;
/// Rather than repeat faster than this, the steps grow.
constexpr double ShortestRepeatDelay = 6;

/// The strength of a hot side that doubles the rate of its steps.
constexpr float DoublingPixels = 32;
constexpr float LeastHotSidePixels = 4;

bool IsXButton(TMouseButton button) {
    return button == mbX1 || button == mbX2;
}

// Both ends are left out, so a wheel that already rests on a pause can leave it. The ends may come
// in either order.
bool LiesBetween(std::int64_t value, std::int64_t from, std::int64_t to) {
    return std::min(from, to) < value && value < std::max(from, to);
}

} // namespace

bool TCustomWheel::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint) {
    if (FDragState != TDragState::Idle || GetCapture())
        return true;
    // A positive delta steps up on a vertical wheel and down on a horizontal one. Only its sign
    // counts, not its size.
    const int direction = (wheelDelta < 0) != (FOrientation == trHorizontal) ? -1 : 1;
    if (shift.Has(ssAlt))
        StepToPause(direction);
    else if (shift.Has(ssCtrl))
        StepByNotches(direction * NotchesPerTurn / 2);
    else
        StepByNotches(direction * NotchesPerTurn * (shift.Has(ssShift) ? WheelShiftFactor : 1));
    OnRelease(this);
    return true;
}

// The sum is made in 64 bits, so it cannot overflow near the limits of int, and it may lie beyond
// FMin or FMax. However low MoveSpeed is, at least one step is taken, but 0 notches give FValue
// itself.
std::int64_t TCustomWheel::Stepped(int notches) const {
    const std::uint32_t speed = static_cast<std::uint32_t>(MoveSpeed) * static_cast<std::uint32_t>(std::abs(notches));
    const std::int64_t steps = std::max<std::int64_t>(speed / SpeedPerStep, 1);
    return FValue + std::clamp(notches, -1, 1) * steps;
}

void TCustomWheel::StepByNotches(int notches) {
    std::int64_t target = Stepped(notches);
    // Each pause in the way pulls the target nearer, so the nearest one wins in whatever order
    // they come. From 10 to 20 with pauses 15 and 12, the target becomes 15 and then 12.
    for (const int pause : FPauses)
        if (LiesBetween(pause, FValue, target))
            target = pause;
    SetValueWrapped(target, true, true);
}

// The binary searches need FPauses in ascending order. With pauses 10 and 20 and a value of 10, up
// gives 20; down finds nothing below and gives 20 with wwEndless, else FMin. Without pauses it
// goes to FMax or FMin.
void TCustomWheel::StepToPause(int direction) {
    const bool wraps = FOptions.Has(wwEndless) && !FPauses.empty();
    int target = 0;
    if (direction > 0) {
        const auto above = std::ranges::upper_bound(FPauses, FValue);
        target = above != FPauses.end() ? *above : (wraps ? FPauses.front() : FMax);
    } else {
        const auto notBelow = std::ranges::lower_bound(FPauses, FValue);
        target = notBelow != FPauses.begin() ? *std::prev(notBelow) : (wraps ? FPauses.back() : FMin);
    }
    SetValueWrapped(target, true, true);
}

int TCustomWheel::HotSideAt(int coordinate) {
    FStartValue = NoStartValue;
    if (!FOptions.Has(wwIncMode) || IsHorizontal())
        return 0;
    // A hovering mouse finds the outer eighth. Once pressed, the outer third goes on stepping.
    const int least = Metrics().Scaled(LeastHotSidePixels);
    const int hoverZone = std::max(PaintRect.Height() / 8, least);
    const int holdZone = std::max(PaintRect.Height() / 3, least);
    // Grows towards the edge, and further beyond it. Unscaled and 80 pixels high, the hover zone
    // is 10 and the hold zone 26: 3 pixels from the edge give 7, while 20 give 0 when idle and 1
    // once pressed.
    const auto strength = [&](int fromEdge) {
        const int depth = Round(Metrics().InvScaledF(static_cast<float>(hoverZone - fromEdge)));
        return std::max(depth, FDragState == TDragState::Idle ? 0 : 1);
    };
    if (const int fromTop = coordinate - PaintRect.Top; fromTop < holdZone)
        return strength(fromTop);
    if (const int fromBottom = PaintRect.Bottom - 1 - coordinate; fromBottom < holdZone)
        return -strength(fromBottom);
    return 0;
}

void TCustomWheel::SetHotSideCursor() {
    const TCursor own = FSavedCursor;
    if (FHotSide == 0)
        SetCursor(own);
    else if (IsHorizontal())
        SetCursor(FHotSide < 0 ? crStepLeft : crStepRight);
    else
        SetCursor(FHotSide < 0 ? crStepDown : crStepUp);
    FSavedCursor = own;
}

void TCustomWheel::ChooseHotSide(TMouseButton button, TShiftState shift) {
    if (IsXButton(button)) {
        const int strength = 1 + (shift.Has(ssShift) ? Round(Metrics().TrueScaledF(DoublingPixels)) : 0);
        FHotSide = button == mbX1 ? -strength : strength;
    } else if (shift.Has(ssShift) || (shift.Has(ssTouch) && Touch.TabletOptions().Has(toPressAndHold))) {
        FHotSide = 0;
    }
}

void TCustomWheel::StartRepeat(TMouseButton button, TShiftState shift, TPoint point) {
    EnterPress(button, IsXButton(button) ? TDragState::XButtonRepeat : TDragState::HotSideRepeat);
    FIgnorePauses = true;
    // Quick presses are so many steps.
    ControlStyle.Exclude(csDoubleClicks);
    if (IsXButton(button))
        StartEndlessDrag(this, ClientToScreen(point), shift);
    else
        SetHotSideCursor();

    int delay = RepeatDelay(true);
    // The first step comes at once. It also shortens the delay to suit the strength, so the timer
    // must start after it.
    RepeatStep(delay);
    // A handler of OnChange may have ended the press.
    if (IsRepeating())
        StartRepeatTimer(delay, Bind<&TCustomWheel::RepeatTick>(this));
}

bool TCustomWheel::IsRepeating() const {
    return FDragState == TDragState::HotSideRepeat || FDragState == TDragState::XButtonRepeat;
}

int TCustomWheel::RepeatDelay(bool first) const {
    if (!IsSmallRange())
        return RepeatDelayOfLargeRange;
    return first ? FirstDelayOfSmallRange : NextDelayOfSmallRange;
}

void TCustomWheel::RepeatTick(TObject*) {
    // RepeatStep may run a handler that frees the wheel, yet IsRepeating reads its fields
    // afterwards.
    const TKeepAlive alive(*this);
    int delay = RepeatDelay(false);
    RepeatStep(delay);
    if (IsRepeating())
        RepeatTimer()->SetInterval(delay);
}

void TCustomWheel::RepeatStep(int& delay) {
    if (FHotSide == 0)
        return;
    int notches = FHotSide < 0 ? -1 : 1;
    if (const int strength = std::abs(FHotSide); strength > 1) {
        // With 32 doubling pixels, a strength of 97 cuts 30 ms to an eighth, 3.75 ms; one doubling
        // then makes it 7.5 ms with 2 notches a step. The floor of 1 ms allows three doublings at
        // most, so 8 notches.
        double time = std::max(delay * std::exp2((1.0 - strength) / Metrics().TrueScaledF(DoublingPixels)), 1.0);
        while (time < ShortestRepeatDelay) {
            time *= 2;
            notches *= 2;
        }
        delay = Round(time);
    }
    // A step that would jump over the start value lands on it; the next one begins there and can
    // go on.
    std::int64_t target = Stepped(notches);
    if (FStartValue != NoStartValue && LiesBetween(FStartValue, FValue, target))
        target = FStartValue;

    const bool glides = FOptions.Has(wwTweakSmoothing);
    SetValueWrapped(target, true, glides);
    if (!glides)
        FinishSmoothing();
}

void TCustomWheel::EndRepeat() {
    SetHotSideCursor();
    StopRepeatTimer(Bind<&TCustomWheel::RepeatTick>(this));
    FHotSide = 0;
}

} // namespace rb
