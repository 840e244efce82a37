#include "foundation/Ramps.h"

namespace rb {

float FillDecayRamp(float* dest, int count, float amplitude, float ratio) {
    float decayed = amplitude;
    for (int index = 0; index < count; ++index) {
        dest[index] = 1 - decayed;
        decayed *= ratio;
    }
    return decayed;
}

void EaseCurveSquared(const float* src, float* dest, int count) {
    for (int index = 0; index < count; ++index) {
        const float position = src[index];
        const float mirrored = position - 2;
        dest[index] = (mirrored * mirrored) * (position * position);
    }
}

} // namespace rb
