#pragma once

#include "graphics/paint/ColorF.h"
#include "graphics/paint/VectorEngine.h"

namespace rb {

// Flags of BuildGradientRamp and of the bitmap's gradient tables.
constexpr unsigned RampEase = 1;        ///< flattens both ends
constexpr unsigned RampExponential = 2; ///< the curve bends exponentially instead of cubically

/// Writes `count` entries (at most GradientTableSize) that run from `start` to `start + delta`.
/// A positive curve rises slowly and ends steeply, a negative one the reverse; 0 is a straight line.
void BuildGradientRamp(TGradientEntry* dst, int count, const TColorF& start, const TColorF& delta, float curve,
                       unsigned flags);

} // namespace rb
