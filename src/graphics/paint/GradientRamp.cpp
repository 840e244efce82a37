/*
 * Fills a run of gradient entries in two stages: first evenly spaced positions from 0 to 1 are
 * bent by the curve, then each position, eased if asked, is mapped to a colour between start and
 * start + delta.
 */
#include "graphics/paint/GradientRamp.h"

#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace rb {
namespace {

using TPositions = std::span<float>;

/// A straight line for curve 0. A negative curve is the positive one, mirrored.
void BendCubically(TPositions positions, float step, float curve) {
    // Both ends stay fixed for any amount. At t = 0.5, curve 0.5 gives 0.5 + 0.5 * (0.125 - 0.5) =
    // 0.3125, and curve -0.5 gives 0.6875.
    const auto bent = [amount = std::abs(curve)](float t) { return t + amount * (t * t * t - t); };
    for (size_t k = 0; k < positions.size(); ++k) {
        const float t = static_cast<float>(k) * step;
        positions[k] = curve >= 0 ? bent(t) : 1 - bent(1 - t);
    }
}

void BendExponentially(TPositions positions, float step, float curve) {
    // Over the whole run the power grows to e^(4 * curve). After the division by the last value,
    // curve 1 has reached only about 0.12 halfway.
    const float ratio = std::exp(4 * curve * step);
    float power = 1;
    for (float& position : positions) {
        position = 1 - power;
        power *= ratio;
    }

    // A run of one entry also ends here with 0, so the fallback prevents a division by zero as
    // well.
    const float last = positions.back();
    if (last == 0) {
        // The curve is too slight for single precision to tell it from a line.
        BendCubically(positions, step, 0);
        return;
    }
    for (float& position : positions)
        position /= last;
}

// The slope is 0 at both ends, while 0 and 1 map to themselves; 0.5 becomes 0.5625.
float Eased(float t) {
    return t * t * ((t - 2) * (t - 2));
}

int16_t ToChannel(float value) {
    // A full level of 255 * 128 = 32640 fits, but shade ramps can go beyond it and would wrap
    // around without the limit.
    return static_cast<int16_t>(Round(std::clamp(value, -32768.0f, 32767.0f)));
}

} // namespace

void BuildGradientRamp(TGradientEntry* dst, int count, const TColorF& start, const TColorF& delta, float curve,
                       unsigned flags) {
    // An empty part of a split table arrives with count 0, and the bending needs a last element.
    if (count < 1)
        return;
    std::array<float, GradientTableSize> buffer;
    const TPositions positions(buffer.data(), std::min(count, GradientTableSize));

    const float step = 1.0f / static_cast<float>(std::max(count - 1, 1));
    if (curve != 0 && (flags & RampExponential))
        BendExponentially(positions, step, curve);
    else
        BendCubically(positions, step, curve);

    for (size_t k = 0; k < positions.size(); ++k) {
        const float t = (flags & RampEase) ? Eased(positions[k]) : positions[k];
        for (size_t channel = 0; channel < start.size(); ++channel)
            dst[k][channel] = ToChannel(start[channel] + t * delta[channel]);
    }
}

} // namespace rb
