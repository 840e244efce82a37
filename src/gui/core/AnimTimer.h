#pragma once

#include "graphics/text/SharedAnimTimer.h"

// The toolkit's side of the shared animation timer, which the font service owns. GUI thread only.
//
// An animation registers a frame callback when it starts, and that callback unregisters itself at its end value, so
// nothing ticks while nothing moves.

namespace rb {

/// The share of the remaining distance that a gliding value covers in one frame.
extern float SmoothingCoefficient;

/// The timer, taken from the font service on first use; null when there is no such service.
ISharedAnimTimer* AcquireAnimTimer();
void ReleaseAnimTimer();

/// With `callNow` the first frame runs before this returns, unless the timer forbids it.
/// False when the callback was not registered; without a timer it is not called either.
bool AnimTimerRegister(TAnimFrameEvent callback, bool callNow);
bool AnimTimerUnregister(TAnimFrameEvent callback);
/// For the destructor of every class that registers callbacks. The control bases do it for their descendants.
bool AnimTimerUnregisterAll(const void* object);

/// In a frame callback: how many frames have passed since the one before.
int AnimTimerElapsedFrames();
/// In a frame callback: the length of a frame in milliseconds.
int AnimFramePeriod();

/// Asks the timer for a frame period, and derives SmoothingCoefficient from it and AnimationSmoothing.
void SetAnimFramePeriod(int milliseconds);
int RequestedAnimFramePeriod();

/// What to multiply a remaining distance by in each frame, so that 1 % of it is left after `timeConstant` ms.
double AnimDecayFactor(int timeConstant);

void InitAnimTimer();

} // namespace rb
