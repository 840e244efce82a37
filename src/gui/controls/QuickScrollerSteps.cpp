// Moving the scroller in steps: by its arrows, the wheel and the keys.

#include "gui/controls/QuickScroller.h"
#include "gui/controls/QuickScrollerParts.h"
#include "gui/core/QuickTimer.h"

#include <algorithm>

namespace rb {
namespace {

constexpr int RepeatDelay = 240;
constexpr int RepeatInterval = 30;
/// In a range of no more lines than this, a notch of the wheel moves a single one.
constexpr double FewLines = 16;

} // namespace

void TQuickScroller::ArrowStep(int direction, bool pressed) {
    if (pressed) {
        // Set before StepLine, which takes its direction from here.
        FArrowDir = direction;
        StartRepeatTimer(RepeatDelay, Bind<&TQuickScroller::RepeatStep>(this));
        // The first step comes at once, the second after RepeatDelay, and the later ones at
        // RepeatInterval.
        StepLine();
    } else if (direction == FArrowDir) {
        // Only the arrow pressed last can end the repeating, so letting go of the other one does
        // not interrupt it.
        StopRepeatTimerFor(this);
        FArrowDir = 0;
    }
}

void TQuickScroller::RepeatStep(TObject*) {
    RepeatTimer()->SetInterval(RepeatInterval);
    StepLine();
}

void TQuickScroller::StepLine() {
    // Only this direction decides which way to go. The sign of FLineSize is dropped, as a negative
    // one merely asks the wheel for single lines.
    const int direction = FOptions.Has(nbReversed) ? -FArrowDir : FArrowDir;
    MoveTo(FPosition + std::abs(FLineSize) * direction, true, AnimatedMove);
}

bool TQuickScroller::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint) {
    const bool singleLine = FOptions.Has(nbPages) || FLineSize >= FMax / FewLines || FLineSize < 0;
    // A delta of 240 with 3 lines per notch and a WHEEL_DELTA of 120 gives 6 lines, but just 1
    // where single lines apply.
    double lines = singleLine ? std::clamp(wheelDelta, -1, 1) : 1.0 * wheelDelta * WheelScrollLines() / WHEEL_DELTA;
    if (shift.Has(ssDouble))
        lines = -lines;
    if (TQuickScrollerBtn* arrow = lines > 0 ? FArrow1 : FArrow2)
        arrow->StartFX(true, true);
    // Turning the wheel up lowers the position. With no button to let go, each move is itself
    // marked as the end of the interaction.
    MoveTo(FPosition - lines * std::abs(FLineSize), true, {TMoveFlag::Animate, TMoveFlag::Release});
    return true;
}

std::optional<double> TQuickScroller::TargetOfKey(WORD key) const {
    switch (key) {
    case VK_PRIOR:
        // Targets are not limited here, so one may lie beyond the range.
        return FPosition - FPageSize;
    case VK_NEXT:
        return FPosition + FPageSize;
    case VK_HOME:
        return FMin;
    case VK_END:
        return FMax;
    case VK_LEFT:
        return FPosition - std::abs(FLineSize);
    case VK_RIGHT:
        return FPosition + std::abs(FLineSize);
    case VK_INSERT:
        return (FMin + FMax) / 2;
    default:
        return std::nullopt;
    }
}

void TQuickScroller::KeyDown(WORD& key, TShiftState shift) {
    TQuickBorderedControl::KeyDown(key, shift);
    if (const std::optional<double> target = TargetOfKey(key)) {
        // Marks the key as used, once the base class has seen it.
        key = 0;
        FKeyHeld = true;
        MoveTo(*target, true, AnimatedMove);
    }
}

void TQuickScroller::KeyUp(WORD& key, TShiftState shift) {
    TQuickBorderedControl::KeyUp(key, shift);
    // Only whether the key has a target matters here, not the target itself.
    if (TargetOfKey(key)) {
        FKeyHeld = false;
        Release();
    }
}

void TQuickScroller::FocusChanged(bool gained) {
    if (TabStop)
        Invalidate();
    // A key still held when the focus goes gets its KeyUp elsewhere, so the interaction ends here.
    // The flag is cleared in either case.
    if (std::exchange(FKeyHeld, false) && !gained)
        Release();
}

} // namespace rb
