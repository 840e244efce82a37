#include "foundation/Smoother.h"

#include <algorithm>
#include <cmath>

namespace rb {

namespace {

double PoleCoefficient(double time) {
    return SmoothCoefficient(std::max(time, 1.0));
}

void SetupDecayMix(TSmootherCoefs& coefs, double time, double ratio) {
    constexpr double ShortestTime = 10;
    constexpr double DecayRate = 4.8;
    coefs.C0 = 1 - DecayRate / std::max(time, ShortestTime);
    coefs.C1 = coefs.C0 * ratio;
    coefs.C2 = coefs.C0 * ratio * ratio;

    const double ln0 = std::log(coefs.C0);
    const double ln1 = std::log(coefs.C1);
    const double ln2 = std::log(coefs.C2);
    coefs.C3 = 1 / (-1 / ln2 + 2 / ln1 - 1 / ln0);
    coefs.C4 = coefs.C3 * (ln2 * (ln0 - ln1) / ((ln2 - ln1) * ln1) - ln0 / ln1);
    coefs.C5 = coefs.C3 * (ln1 - ln0) / (ln2 - ln1);
}

void SetupFractional(TSmootherCoefs& coefs, double time, double stages) {
    const double stageTime = time / std::sqrt(stages);
    // A started stage gets its fraction of the time; one beyond the last gets none, and passes its input through.
    const auto coefficient = [=](int stage) {
        const double share = std::clamp(stages - stage, 0.0, 1.0);
        return share > 0 ? SmoothCoefficient(stageTime * share) : 0;
    };
    coefs.C0 = coefficient(0);
    coefs.C1 = coefficient(1);
    coefs.C2 = coefficient(2);
    coefs.Kind = TSmootherKind::ThreePole;
}

double Follow(double& stage, double input, double coefficient) {
    return stage = input + (stage - input) * coefficient;
}

} // namespace

double SmoothCoefficient(double samples) {
    return std::exp(LnHundredth / samples);
}

void SetupSmoother(TSmootherCoefs& coefs, TSmootherKind kind, double time, double param) {
    coefs.Kind = time <= 0 ? TSmootherKind::PassThrough : kind;
    switch (coefs.Kind) {
    case TSmootherKind::OnePole:
        coefs.C0 = PoleCoefficient(time);
        break;
    case TSmootherKind::DecayMix:
        SetupDecayMix(coefs, time, param);
        break;
    case TSmootherKind::ThreePole:
        coefs.C0 = coefs.C1 = coefs.C2 = PoleCoefficient(time * InvSqrt3);
        break;
    case TSmootherKind::TwoPole:
        coefs.C0 = coefs.C1 = PoleCoefficient(time * InvSqrt2);
        break;
    case TSmootherKind::Fractional:
        SetupFractional(coefs, time, param);
        break;
    default:
        break;
    }
}

void ResetSmoother(TSmootherState& state, double value) {
    state = {.Ref = value};
}

double SmoothSample(const TSmootherCoefs& coefs, TSmootherState& state, double input) {
    const double offset = input - state.Ref;
    switch (coefs.Kind) {
    case TSmootherKind::OnePole:
        return Follow(state.Ref, input, coefs.C0);
    case TSmootherKind::DecayMix:
        state.S0 = coefs.C0 * state.S0 + offset;
        state.S1 = coefs.C1 * state.S1 + offset;
        state.S2 = coefs.C2 * state.S2 + offset;
        return state.Ref + coefs.C3 * state.S0 + coefs.C4 * state.S1 + coefs.C5 * state.S2;
    case TSmootherKind::ThreePole:
        Follow(state.S0, offset, coefs.C0);
        Follow(state.S1, state.S0, coefs.C1);
        return state.Ref + Follow(state.S2, state.S1, coefs.C2);
    case TSmootherKind::TwoPole:
        Follow(state.S0, offset, coefs.C0);
        return state.Ref + Follow(state.S1, state.S0, coefs.C1);
    default:
        return input;
    }
}

} // namespace rb
