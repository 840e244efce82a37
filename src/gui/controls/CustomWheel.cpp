/*
 * Sets up a wheel and keeps its settings, range and shown position in step. Values enter through
 * SetValueEx, which clamps, stores and shows them before it raises OnChange; drags come through
 * SetValueWrapped, which can wrap them first. FInvSpan, the factor from value to position, depends
 * on the range and on wwEndless, so a change of either recomputes it.
 */
#include "gui/controls/CustomWheel.h"

#include "foundation/Rects.h"
#include "gui/core/QuickTimer.h"
#include "runtime/Scope.h"

namespace rb {
namespace {

constexpr int InitialSize = 29;
constexpr int InitialMax = 65536;
constexpr int LargestSmallRange = 32;
constexpr int MaxSlowMotionDiv = 256;

} // namespace

TCustomWheel::TCustomWheel(TComponent* owner) : TCustomSelector(owner) {
    SetNoFlicker(true);
    SetBounds(Left(), Top(), InitialSize, InitialSize);
    // Goes through the override to set FInvSpan as well as FMax. The call is qualified because no
    // subclass part exists yet during construction.
    TCustomWheel::SetRangeBound(1, InitialMax);
    SetMouseButton(mbLeft);
    Touch.InteractiveGestures = {igZoom, igRotate, igTwoFingerTap};
    Touch.InteractiveGestureOptions = {igoParentPassthrough};
    Touch.SetTabletOptions({toPressAndHold});
}

void TCustomWheel::BeforeDestruction() {
    // Takes the ordinary way out of a mouse press, so that the endless drag and the capture are
    // given up while the object is still whole.
    if (FPressed)
        MouseUp(mbLeft, {}, 0, 0);
    StopRepeatTimerFor(this);
    TCustomSelector::BeforeDestruction();
}

void TCustomWheel::Loaded() {
    TCustomSelector::Loaded();
    if (!IsSmallRange())
        FOptions.Include(wwSmoothing);
    // Setting the range changes FInvSpan without moving FDisplayPos, so the shown position is
    // brought up to date here.
    UpdateDisplay();
}

void TCustomWheel::HandleMessage(TMessage& message) {
    if (message.Msg == CM_CURSORCHANGED)
        FSavedCursor = Cursor();
    else if (message.Msg == CM_MOUSEENTER)
        MouseEntered();
    else if (message.Msg == CM_MOUSELEAVE)
        MouseLeft();
    TCustomSelector::HandleMessage(message);
}

void TCustomWheel::SetValueEx(int value, bool notify) {
    const int previous = std::exchange(FValue, ClampedValue(value));
    UpdateDisplay();
    // Compares the clamped value: asking for 150 at the top of a range of 0 to 100 raises nothing.
    if (notify && FValue != previous)
        OnChange(this);
}

void TCustomWheel::SetValueWrapped(std::int64_t value, bool notify, bool keepSmoothing) {
    const int inRange = FOptions.Has(wwEndless) ? WrappedValue(value) : ClampedValue(value);
    if (keepSmoothing)
        return SetValueEx(inRange, notify);
    // UpdateDisplay, called from SetValueEx, looks at wwSmoothing to decide whether to glide.
    // Taking the option out for the length of the call makes the display follow the mouse
    // directly.
    const TScopedValue atOnce(FOptions, FOptions - TWheelOptions{wwSmoothing});
    SetValueEx(inRange, notify);
}

void TCustomWheel::SetRangeBound(int index, int value) {
    TCustomSelector::SetRangeBound(index, value);
    // On an endless wheel, the step from Max back to Min is part of the circle.
    const double span = static_cast<double>(FMax) - FMin + (FOptions.Has(wwEndless) ? 1 : 0);
    // With 0 to 100, Max is shown at 1, but on an endless wheel at 100/101, because 1 would be the
    // same place as Min. An empty or reversed range gives 0, which pins the position to 0 and
    // avoids a division by zero.
    FInvSpan = span > 0 ? 1 / span : 0;
}

void TCustomWheel::SetDefaultValue(int value) {
    TCustomSelector::SetDefaultValue(value);
    if (FOptions.Has(wwPause) && HasDefaultValue())
        SetPauses({&value, 1});
}

bool TCustomWheel::IsSmallRange() const {
    return std::int64_t{FMax} - FMin <= LargestSmallRange;
}

void TCustomWheel::SetOptions(TWheelOptions options) {
    const TWheelOptions changed = options ^ std::exchange(FOptions, options);
    if (changed.Empty())
        return;
    if (changed.Has(wwPause))
        SetDefaultValue(DefaultValue());
    // Setting the bound to itself looks idle, but it recomputes FInvSpan, which differs by one
    // step with and without wwEndless.
    SetMin(FMin);
    Invalidate();
}

void TCustomWheel::SetPauses(std::span<const int> values) {
    FPauses = std::vector(values.begin(), values.end());
    Invalidate();
}

void TCustomWheel::SetSlowMotionDiv(int divisor) {
    FSlowMotionDiv = std::clamp(divisor, 1, MaxSlowMotionDiv);
}

void TCustomWheel::SetMouseButton(TMouseButton button) {
    FMouseButton = button;
    // The button opposite to the dragging one slows the drag. A press may empty this set for its
    // duration, and ForgetPressKeys calls this setter to fill it again.
    FSlowMotionKeys = {ssCtrl, button == mbLeft ? ssRight : ssLeft};
}

void TCustomWheel::SetHotSideX(int pixels) {
    FHotSideX = pixels;
    UpdatePaintRect();
}

void TCustomWheel::SetHotSideY(int pixels) {
    FHotSideY = pixels;
    UpdatePaintRect();
}

void TCustomWheel::UpdatePaintRect() {
    TCustomSelector::UpdatePaintRect();
    // The inherited call has to come first, as it sets up the rectangle that is widened here.
    InflateRectBy(PaintRect, FHotSideX, FHotSideY);
}

void TCustomWheel::ChangeScale(int m, int d) {
    // Not through the setters: the inherited scaling scales the paint rectangle.
    FHotSideX = FHotSideX * m / d;
    FHotSideY = FHotSideY * m / d;
    TCustomSelector::ChangeScale(m, d);
}

} // namespace rb
