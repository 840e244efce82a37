/*
 * Holds the fade in one signed number: its size is the dimming and its sign the direction. Set
 * turns the sign and registers the frame callback, Step moves the level and unregisters at the
 * end, and Show turns the size into paint alpha.
 */
#include "gui/core/DimLevel.h"

#include "gui/core/PaintRoots.h"
#include "runtime/Numbers.h"
#include "windowing/Control.h"

namespace rb {
namespace {

constexpr int DimmedAlphaDrop = 156;
constexpr int DimTime = 600;
constexpr int RestoreTime = 300;
/// One step of the opacity: nearer to its end than this, the animation is over.
constexpr double LastStep = 1.0 / DimmedAlphaDrop;

} // namespace

void TDimLevel::Set(TControl& control, bool on, bool atOnce, TAnimFrameEvent animate) {
    if (on == IsOn())
        return;
    // Turning round at 0.4 gives -0.4, so the fade goes on without a jump. The sign must be set
    // before registering, which may call Step at once.
    FLevel = on ? Amount() : -Amount();
    if (atOnce || !AnimTimerRegister(animate, true)) {
        FLevel = on ? 1 : 0;
        Show(control);
        AnimTimerUnregister(animate);
    }
}

void TDimLevel::Step(TControl& control, TAnimFrameEvent animate) {
    const bool dimming = FLevel >= 0;
    const float target = dimming ? 1 : 0;
    FLevel = static_cast<float>(target + (FLevel - target) * AnimDecayFactor(dimming ? DimTime : RestoreTime));
    // The level climbs both ways, from 0 to 1 or from below 0 up to 0, so one comparison ends
    // either.
    if (FLevel >= target - LastStep) {
        FLevel = target;
        AnimTimerUnregister(animate);
    }
    Show(control);
}

void TDimLevel::Show(TControl& control) const {
    SetPaintAlpha(control, OpaquePaintAlpha - Round(Amount() * DimmedAlphaDrop));
}

} // namespace rb
