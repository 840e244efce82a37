#include "engine/PluckedString.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace engine {
namespace {

struct TStringKind {
    float DecaySeconds;
    float TrebleLoss; ///< The outer weights of the loss filter at the reference rate.
    float PluckPoint; ///< As a share of the string's length.
};

constexpr TStringKind StringKinds[] = {
    {5.0f, .020f, .11f}, {5.5f, .035f, .13f}, {6.0f, .050f, .15f}, {6.5f, .070f, .17f},
    {7.5f, .100f, .19f}, {4.0f, .170f, .22f}, {2.5f, .230f, .27f},
};

constexpr float ReferenceRate = 44100;
constexpr float ReleaseSeconds = 0.12f;
constexpr float MutedSeconds = 0.2f;
constexpr float BendSeconds = 0.004f;
constexpr float Inaudible = 1e-5f;
constexpr float ShortestPeriod = 4;
/// How far the taps reach beyond one period.
constexpr std::uint32_t TapReach = 4;
/// The shortest delay that Tap can interpolate.
constexpr float ShortestTap = 2;
/// What a note falls to in its decay time: 60 dB down.
constexpr float DecayFall = 0.001f;
/// The weight of each outer tap of the loss filter stays below that of the middle one.
constexpr float MostOuterWeight = 0.25f;
constexpr float DampLoss = 0.2f;
/// Where the pickup hears the string, as a share of the period.
constexpr float NearestPickup = 0.1f, FarthestPickup = 0.45f;
/// A full feedback makes an open string ring that many times longer.
constexpr float FeedbackSustain = 8;
/// A full velocity volume raises the level's curve from the first to the third power.
constexpr float VelocityCurveRise = 2;
constexpr float LoudestFretNoise = 0.05f;
constexpr float LoudestOctave = 0.4f;

/// The string's shape at the moment of plucking, without a mean, at a phase from 0 to 1.
float PluckShape(float phase, const TSettings& settings) {
    constexpr float SlapWidth = 0.04f;
    const float point = Choose(StringKinds, settings[String]).PluckPoint;
    const float triangle = (phase < point ? phase / point : (1 - phase) / (1 - point)) - 0.5f;
    const float slap = (phase < SlapWidth ? 1 : 0) - SlapWidth;
    const float octave = std::sin(4 * std::numbers::pi_v<float> * phase);
    return triangle + settings[Slap] * slap + LoudestOctave * settings[Harmonic] * octave;
}

} // namespace

void TPluckedString::Pluck(int note, float velocity, float bend, const TSettings& settings, float sampleRate) {
    FNote = note;
    FVelocity = velocity;
    FPeriod = PeriodAt(bend, sampleRate);
    FHeld = FSounding = true;
    FQuietFrames = 0;

    const float level = std::pow(velocity, 1 + VelocityCurveRise * settings[VelocityVolume]);
    const float fretNoise = LoudestFretNoise * settings[Fret];
    std::minstd_rand random(note + 1);
    std::ranges::fill(FLine, 0.f);
    FWritten = static_cast<std::uint32_t>(FPeriod) + TapReach;
    float lastNoise = 0;
    for (std::uint32_t i = 0; i < FWritten; ++i) {
        const float noise = static_cast<float>(random()) / std::minstd_rand::max();
        const float phase = std::fmod(static_cast<float>(i) / FPeriod, 1.f);
        FLine[i] = level * (PluckShape(phase, settings) + fretNoise * (noise - lastNoise));
        lastNoise = noise;
    }
    FLast[0] = Tap(FPeriod);
    FLast[1] = Tap(FPeriod + 1);
}

void TPluckedString::AddTo(float* output, int frames, float bend, const TSettings& settings, float sampleRate) {
    const float period = PeriodAt(bend, sampleRate);
    const float glide = std::min(1.f, 1 / (BendSeconds * sampleRate));
    const float roundGain = std::pow(DecayFall, period / (sampleRate * DecaySeconds(settings)));
    const float rateRatio = sampleRate / ReferenceRate;
    const float loss = Choose(StringKinds, settings[String]).TrebleLoss + DampLoss * settings[Damp];
    const float outer = std::min(MostOuterWeight, loss * rateRatio * rateRatio);
    const float pickupPoint = std::lerp(NearestPickup, FarthestPickup, settings[Pickup]);

    for (int i = 0; i < frames && FSounding; ++i) {
        FPeriod += glide * (period - FPeriod);
        const float returning = Tap(FPeriod - 1); // The loss filter supplies the last sample of the period.
        const float wave = roundGain * (outer * (returning + FLast[1]) + (1 - 2 * outer) * FLast[0]);
        FLast[1] = FLast[0];
        FLast[0] = returning;
        output[i] += wave - Tap(std::max(ShortestTap, FPeriod * pickupPoint));
        FLine[FWritten++ % LineSize] = wave;

        FQuietFrames = std::abs(wave) < Inaudible ? FQuietFrames + 1 : 0;
        FSounding = static_cast<float>(FQuietFrames) < FPeriod;
    }
}

float TPluckedString::PeriodAt(float bend, float sampleRate) const {
    constexpr float ConcertPitch = 440;
    constexpr float ConcertNote = 69;
    const float frequency = ConcertPitch * std::exp2((static_cast<float>(FNote) + bend - ConcertNote) / 12);
    return std::clamp(sampleRate / frequency, ShortestPeriod, LineSize - 2 * ShortestPeriod);
}

/// The time in which the note falls by 60 dB.
float TPluckedString::DecaySeconds(const TSettings& settings) const {
    if (!FHeld)
        return ReleaseSeconds;
    const float open = Choose(StringKinds, settings[String]).DecaySeconds * (1 + FeedbackSustain * settings[Feedback]);
    const float damping = std::min(1.f, settings[Damp] + settings[VelocityDamp] * (1 - FVelocity));
    return open * std::pow(MutedSeconds / open, damping);
}

/// The wave of `delay` samples ago, at least ShortestTap, by cubic Lagrange interpolation.
float TPluckedString::Tap(float delay) const {
    const auto whole = static_cast<std::uint32_t>(delay);
    const float t = delay - static_cast<float>(whole);
    const auto at = [&](int offset) { return FLine[(FWritten - whole - offset) % LineSize]; };
    return (t - 1) * (t - 2) * (at(0) * (t + 1) / 2 - at(-1) * t / 6) +
           (t + 1) * t * (at(2) * (t - 1) / 6 - at(1) * (t - 2) / 2);
}

} // namespace engine
