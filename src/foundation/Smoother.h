#pragma once

#include <cstdint>
#include <numbers>

// Low-pass filters that let a value glide to its target. Times are in steps: samples or timer ticks.

namespace rb {

constexpr double LnHundredth = -2 * std::numbers::ln10;
constexpr double Ln2 = std::numbers::ln2;
constexpr double InvSqrt2 = std::numbers::sqrt2 / 2;
constexpr double InvSqrt3 = std::numbers::inv_sqrt3;

enum class TSmootherKind : std::int32_t {
    PassThrough = -1,
    OnePole,
    DecayMix, ///< Three decays mixed; the parameter is the ratio from one's coefficient to the next.
    ThreePole,
    TwoPole,
    Fractional, ///< The parameter is the number of poles, from 1 to 3. Set up as a ThreePole.
};

struct TSmootherCoefs {
    double C0 = 0, C1 = 0, C2 = 0; ///< The stages.
    double C3 = 0, C4 = 0, C5 = 0; ///< Their weights in a DecayMix.
    TSmootherKind Kind = TSmootherKind::PassThrough;
};

/// One for each smoothed value.
struct TSmootherState {
    double S0 = 0, S1 = 0, S2 = 0; ///< The stages, relative to Ref.
    double Ref = 0;
};

/// The one-pole coefficient under which a step has decayed to 1 % after `samples` steps.
double SmoothCoefficient(double samples);

/// A `time` of 0 or less switches smoothing off.
void SetupSmoother(TSmootherCoefs& coefs, TSmootherKind kind, double time, double param = 0);

/// Makes the output continue from `value`.
void ResetSmoother(TSmootherState& state, double value);

/// The next output.
double SmoothSample(const TSmootherCoefs& coefs, TSmootherState& state, double input);

} // namespace rb
