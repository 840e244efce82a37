#include "support/Sound.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rb {
namespace {

/// How much the sound differs from itself `lag` samples later.
double Difference(const float* samples, std::size_t count, std::size_t lag) {
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += (samples[i] - samples[i + lag]) * (samples[i] - samples[i + lag]);
    return sum;
}

} // namespace

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::isfinite(sample) ? std::max(peak, std::abs(sample)) : INFINITY;
    return peak;
}

double MeasureNote(std::span<const float> samples, double sampleRate) {
    constexpr double ClearDip = 0.1;
    const std::size_t window = std::min(samples.size() / 2, static_cast<std::size_t>(sampleRate / 20));
    std::vector<double> differences{0};
    double total = 0;
    // The period is the first clear minimum of the difference, refined by a parabola through its neighbours.
    for (std::size_t lag = 1; lag < window; ++lag) {
        differences.push_back(Difference(samples.data(), window, lag));
        total += differences[lag];
        const double at = differences[lag - 1], after = differences[lag];
        if (lag > 2 && at < after && at < ClearDip * total / static_cast<double>(lag)) {
            const double before = differences[lag - 2];
            const double period = static_cast<double>(lag - 1) + (before - after) / (2 * (before - 2 * at + after));
            return 69 + 12 * std::log2(sampleRate / period / 440);
        }
    }
    return NAN;
}

} // namespace rb
