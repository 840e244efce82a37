// The button's animations: the effect level, and the bounce of the drop arrow.

#include "foundation/Numbers.h"
#include "gui/controls/QuickBtn.h"
#include "gui/core/AnimTimer.h"
#include "gui/core/ControlTools.h"
#include "gui/core/LookSettings.h"

namespace rb {
namespace {

constexpr int BounceAnimationLevel = 2;
constexpr int BounceTimeConstant = 650;
constexpr float BounceEnd = 1.0f / 4096;

} // namespace

void TCustomQuickBtn::SetFXType(TFXType type) {
    if (std::exchange(FFXType, type) == type)
        return;
    UpdateGlyphLayout();
    // A button that is already down takes on the new effect at full level instead of fading in.
    if (FDown)
        FFXLevel = FullFXLevel;
    if (AlwaysHighlighted())
        StartFX(true, false);
}

void TCustomQuickBtn::SetHighVisibility(THighVisibilityMode mode) {
    TCustomSelector::SetHighVisibility(mode);
    if (AlwaysHighlighted())
        StartFX(true, false);
}

bool TCustomQuickBtn::AlwaysHighlighted() const {
    return GlobalHighVisibility && HighVisibility() == HV_Always;
}

void TCustomQuickBtn::ApplyDownArrowDefaults() {
    if (!FOptions.Has(tbDownArrow))
        return;
    if (FFXType == FX_None) {
        FXWhen = FX_OnOver;
        FXAttack = DefaultFXAttack;
        FXRelease = DefaultFXRelease;
        SetFXType(FX_Color);
    }
    // This happens even when the button has an effect of its own. Without tbOnOver, hovering no
    // longer highlights the caption.
    FOptions.Exclude(tbOnOver);
}

bool TCustomQuickBtn::CanAnimateFX() const {
    if (AnimationLevel <= 0)
        return false;
    if (FOptions.Has(tbHiddenAnim))
        return !ComponentState().Has(csReading) && Parent() && Parent()->HandleAllocated();
    return !CannotAnimate(*this);
}

void TCustomQuickBtn::StartFX(bool target, bool blink) {
    // A blink on its way out cannot be reversed: a release during it is ignored, as the blink
    // comes back by itself.
    if (FFXType == FX_None || (FBlinkPending && FFXTarget != target))
        return;
    const bool heldUp = AlwaysHighlighted() || (GlobalHighVisibility && FDown && HighVisibility() == HV_OnDown);
    FBlinkPending = blink;
    // High visibility turns a request to fall into one to rise, except for a blink, which must be
    // free to return.
    FFXTarget = target || (heldUp && !blink);
    if (CanAnimateFX() && AnimTimerRegister(Bind<&TCustomQuickBtn::AnimateFX>(this), true))
        return;

    // Without a timer the effect goes straight to its end. A blink ends where it began, hence the
    // opposite target.
    if (std::exchange(FBlinkPending, false))
        FFXTarget = !FFXTarget;
    FFXLevel = FFXTarget ? FullFXLevel : 0;
    Invalidate();
}

void TCustomQuickBtn::SnapFX() {
    FFXLevel = FFXTarget ? FullFXLevel : 0;
    // Running one frame repaints and releases the timer if nothing else moves. A pending blink or
    // a pulse turns round here and goes on.
    AnimateFX();
}

void TCustomQuickBtn::StartArrowBounce() {
    // FArrowBounce is set only once the timer is registered, as nothing else would bring it back
    // to 0.
    if (AnimationLevel >= BounceAnimationLevel && AnimTimerRegister(Bind<&TCustomQuickBtn::AnimateFX>(this), false))
        FArrowBounce = 1;
}

void TCustomQuickBtn::AnimateFX() {
    // Both steps run before the test, since a short-circuit in the condition would freeze the
    // arrow while the level moves. They share one timer callback, which is released only when both
    // are at rest.
    const bool levelMoves = StepFXLevel();
    const bool arrowMoves = StepArrowBounce();
    Invalidate();
    if (!levelMoves && !arrowMoves)
        AnimTimerUnregister(Bind<&TCustomQuickBtn::AnimateFX>(this));
}

bool TCustomQuickBtn::StepFXLevel() {
    // In 64 bits, a long gap between frames cannot overflow the product before it is clamped.
    const std::int64_t speed = FFXTarget ? FXAttack : -FXRelease;
    FFXLevel = static_cast<int>(Clamp64(FFXLevel + speed * AnimTimerElapsedFrames(), 0, FullFXLevel));
    if (FFXLevel != (FFXTarget ? FullFXLevel : 0))
        return true;

    const bool pulses = (FXBlink == FX_BlinkOnPress && FDown) || (FXBlink == FX_BlinkOnOver && FHover);
    if (!pulses && !FBlinkPending)
        return false;
    // A blink reaches the full level, turns round here with its flag cleared, and stops at 0. A
    // pulse keeps turning for as long as its condition holds.
    FFXTarget = !FFXTarget;
    FBlinkPending = false;
    return true;
}

bool TCustomQuickBtn::StepArrowBounce() {
    if (FArrowBounce > 0)
        FArrowBounce *= static_cast<float>(AnimDecayFactor(BounceTimeConstant));
    // The decay only approaches 0, so the tail is cut off to let the timer stop.
    if (FArrowBounce <= BounceEnd)
        FArrowBounce = 0;
    return FArrowBounce > 0;
}

} // namespace rb
