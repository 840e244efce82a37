#pragma once

// Curves for gradient tables, in single precision.

namespace rb {

/// dest[i] = 1 - amplitude × ratio^i. Returns amplitude × ratio^count.
float FillDecayRamp(float* dest, int count, float amplitude, float ratio);

/// dest[i] = (src[i] - 2)² × src[i]², which keeps 0 and 1 and flattens both ends. May work in place.
void EaseCurveSquared(const float* src, float* dest, int count);

} // namespace rb
