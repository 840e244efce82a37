// What a wheel shows: the position that glides after the value, and the hover and press effect.

#include "gui/controls/CustomWheel.h"

#include "gui/core/AnimTimer.h"
#include "gui/core/ControlTools.h"
#include "gui/core/LookSettings.h"

#include <algorithm>
#include <cmath>

namespace rb {
namespace {

/// A gliding position that is closer than this to its target jumps there.
constexpr double ArrivalDistance = 0.0005;

constexpr int EffectRiseTime = 300;
constexpr int EffectFallTime = 900;
// How close to 0 or 1 the effect comes before a blink turns round, and before it comes to rest.
constexpr float BlinkTurnDistance = 1.0f / 64;
constexpr float EffectRestDistance = 1.0f / 2048;

} // namespace

void TCustomWheel::SetDisplayPos(double position) {
    FDisplayPos = position;
    Redraw();
}

// A glide needs the option, a smoothing setting above 0, a control that can be animated and a
// successful registration; failing any of these, the position jumps. A glide that is still
// registered after a jump finds no way left in its next frame and ends itself.
void TCustomWheel::UpdateDisplay() {
    if (FDisplayPos == Position())
        return;
    const bool glides = FOptions.Has(wwSmoothing) && AnimationSmoothing > 0 && !CannotAnimate(*this);
    if (!glides || !AnimTimerRegister(Bind<&TCustomWheel::SmoothingFrame>(this), false))
        SetDisplayPos(Position());
}

void TCustomWheel::SmoothingFrame() {
    const bool endless = FOptions.Has(wwEndless);
    // Catches up on each elapsed frame, so a late timer slows down the painting but not the glide.
    for (int frames = AnimTimerElapsedFrames(); frames > 0; --frames) {
        // From 0.9 to 0.1 the plain way is -0.8. On an endless wheel, subtracting its rounded
        // value of -1 gives 0.2, a short move forwards through the seam.
        double way = Position() - FDisplayPos;
        if (endless)
            way -= Round(way); // the shorter way round
        if (std::abs(way) < ArrivalDistance)
            return FinishSmoothing();
        const double next = FDisplayPos + way * SmoothingCoefficient;
        // Adding 1 before fmod keeps the operand positive: 1.02 becomes 0.02, and -0.05 becomes
        // 0.95.
        SetDisplayPos(endless ? std::fmod(next + 1, 1) : std::clamp(next, 0.0, 1.0));
    }
}

void TCustomWheel::FinishSmoothing() {
    // Lands exactly on Position, so that the equality test in UpdateDisplay holds afterwards.
    if (AnimTimerUnregister(Bind<&TCustomWheel::SmoothingFrame>(this)))
        SetDisplayPos(Position());
}

void TCustomWheel::SetPressed(bool pressed) {
    if (std::exchange(FPressed, pressed) == pressed)
        return;
    // With FX_OnOver and no blink, a press leaves the effect to the hover handling.
    if (FXWhen != FX_OnDemand && (FXWhen == FX_OnPress || FXBlink != FX_NoBlink))
        EffectTo(pressed);
}

void TCustomWheel::HoverEffectTo(bool on) {
    if (FXWhen == FX_OnOver)
        EffectTo(on);
}

void TCustomWheel::MouseEntered() {
    FMouseInside = Enabled();
    const HWND capture = GetCapture();
    // While another window holds the capture, a drag is going on elsewhere and the wheel should
    // not light up. The parent's capture does not count as foreign. FMouseInside is recorded in
    // both cases, as EndPress and the blink rely on it.
    if (!capture || (Parent() && capture == Parent()->ExistingHandle()))
        HoverEffectTo(FMouseInside);
}

void TCustomWheel::MouseLeft() {
    FMouseInside = false;
    if (FXWhen == FX_OnOver) {
        Invalidate();
        // A press keeps the effect up after the mouse has left; EndPress then sees FMouseInside
        // unset and lets it fall.
        EffectTo(FPressed);
    }
    FHotSide = 0;
}

void TCustomWheel::EffectTo(bool on) {
    // Compares the direction and not the level, so a repeated call does not disturb a rise or fall
    // under way. wwShowDisabled blocks only the rise.
    if ((on && FOptions.Has(wwShowDisabled)) || FEffectRising == on)
        return;
    FEffectRising = on;
    // Without animation the level jumps to its end. The timer is still registered, and its frame
    // does the redraw and then unregisters itself.
    if (AnimationLevel < 1)
        FEffectLevel = on ? 1 : 0;
    AnimTimerRegister(Bind<&TCustomWheel::EffectFrame>(this), true);
}

void TCustomWheel::EffectFrame() {
    const bool held = FPressed && FXWhen != FX_OnDemand;
    const bool wanted = !FOptions.Has(wwShowDisabled) && (held || (FXBlink == FX_BlinkOnOver && FMouseInside));
    // At the top, a blinking effect turns back unless a press holds it up. At the bottom, it turns
    // up again as long as the press or the hover still wants it.
    const bool turnsRound = FEffectRising ? FXBlink != FX_NoBlink && !held : wanted;

    const float target = FEffectRising ? 1 : 0;
    const double decay = AnimDecayFactor(FEffectRising ? EffectRiseTime : EffectFallTime);
    // Closes a fixed share of the remaining distance: with a decay of 0.75, a rise from 0 reaches
    // 0.25, then 0.4375. It never quite arrives, hence the two distances below.
    FEffectLevel = static_cast<float>((FEffectLevel - target) * decay + target);

    const float distance = std::abs(FEffectLevel - target);
    // Tested before the rest distance, which is much smaller, so a blink turns without waiting for
    // the slow tail of the curve.
    if (turnsRound && distance <= BlinkTurnDistance) {
        FEffectRising = !FEffectRising;
    } else if (distance <= EffectRestDistance) {
        FEffectLevel = target;
        AnimTimerUnregister(Bind<&TCustomWheel::EffectFrame>(this));
    }
    Redraw();
}

} // namespace rb
