/*
 * Keeps the toolkit's one pointer to the shared timer and passes registrations, frame counts and
 * period requests through it. The timer is fetched when first needed and may stay null;
 * registrations then fail, and the period is the one last requested.
 */
#include "gui/core/AnimTimer.h"

#include "graphics/text/FontService.h"
#include "gui/core/FramePeriod.h"
#include "gui/core/LookSettings.h"

#include <cmath>
#include <utility>

namespace rb {
namespace {

constexpr double ShareLeftAtTimeConstant = 0.01;
constexpr double MillisecondsPerSmoothingStep = 1.07421875;

ISharedAnimTimer* Timer = nullptr;
int RequestedPeriod = 0;

// The share left after one period: 16 ms of a 160 ms constant gives 0.01 to the power 0.1, about
// 0.63.
double Decay(int period, double timeConstant) {
    return std::pow(ShareLeftAtTimeConstant, period / timeConstant);
}

} // namespace

float SmoothingCoefficient = 0;

ISharedAnimTimer* AcquireAnimTimer() {
    if (!Timer && GlyphVault.AcquireSharedAnimTimer)
        Timer = GlyphVault.AcquireSharedAnimTimer();
    return Timer;
}

void ReleaseAnimTimer() {
    if (Timer)
        std::exchange(Timer, nullptr)->Release();
}

bool AnimTimerRegister(TAnimFrameEvent callback, bool callNow) {
    if (!AcquireAnimTimer())
        return false;
    const std::int32_t answer = Timer->Register(&callback);
    // The first frame runs even when registration was refused, so a caller that gets false may
    // already have had one.
    if (callNow && answer != AnimRegisteredDontCall)
        callback();
    return answer != AnimNotRegistered;
}

bool AnimTimerUnregister(TAnimFrameEvent callback) {
    return Timer && Timer->Unregister(&callback);
}

bool AnimTimerUnregisterAll(const void* object) {
    return Timer && Timer->UnregisterObject(object);
}

int AnimTimerElapsedFrames() {
    return Timer ? Timer->ElapsedFrames() : 1;
}

int AnimFramePeriod() {
    return Timer ? Timer->FramePeriod() : RequestedPeriod;
}

void SetAnimFramePeriod(int milliseconds) {
    RequestedPeriod = milliseconds;
    if (Timer)
        Timer->SetFramePeriod(milliseconds);
    // Without smoothing nothing is left, so the coefficient is 1 and a value arrives in a single
    // frame.
    const double shareLeft =
        AnimationSmoothing > 0 ? Decay(milliseconds, AnimationSmoothing * MillisecondsPerSmoothingStep) : 0;
    SmoothingCoefficient = static_cast<float>(1 - shareLeft);
}

int RequestedAnimFramePeriod() {
    return RequestedPeriod;
}

double AnimDecayFactor(int timeConstant) {
    return timeConstant < 1 ? 0 : Decay(AnimFramePeriod(), timeConstant);
}

void InitAnimTimer() {
    // An estimated period comes back negated, and only its length matters here.
    SetAnimFramePeriod(std::abs(GetRefreshFramePeriod(0)));
}

} // namespace rb
