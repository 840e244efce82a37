#pragma once

#include "gui/core/AnimTimer.h"

namespace rb {

/// How an amount fades between 0 and 1.
struct TFadeTimes {
    // The milliseconds after which 1 % of the way is left.
    int Rising;
    int Falling;
    /// An amount that is this near to its target takes it.
    float LastStep = 1.0F / 4096;
};

/// In a frame callback: the amount one frame nearer to 1, or to 0.
inline float Approach(float amount, bool rising, TFadeTimes times) {
    const auto factor = static_cast<float>(AnimDecayFactor(rising ? times.Rising : times.Falling));
    float remaining = (rising ? 1 - amount : amount) * factor;
    if (remaining <= times.LastStep)
        remaining = 0;
    return rising ? 1 - remaining : remaining;
}

} // namespace rb
