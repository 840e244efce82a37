#include "engine/Amplifier.h"

#include <numbers>

namespace engine {
namespace {

struct TCoilKind {
    float Level, Cutoff;
};
struct TAmpKind {
    float MaxGain, Bias, LowCut;
};
struct TCabinetKind {
    float LowCut, HighCut;
};

constexpr TCoilKind CoilKinds[] = {{.8f, 9000}, {1.1f, 5000}, {1.5f, 3200}};
constexpr TAmpKind AmpKinds[] = {{4, 0, 30}, {25, .15f, 60}, {80, .3f, 110}, {200, .1f, 180}};
constexpr TCabinetKind CabinetKinds[] = {{15, 18000}, {110, 6500}, {70, 5000}, {45, 3800}};

constexpr float InputLevel = 0.35f;
constexpr float OutputLevel = 0.36f; // Leaves room for the filters' overshoot on a saturated wave.
constexpr float BassCrossover = 250;
constexpr float TrebleCrossover = 2000;
constexpr float PresenceCrossover = 3500;
/// The tone control's low-pass, from its darkest setting up by that many octaves.
constexpr float DarkestTone = 700;
constexpr float ToneOctaves = 4.5f;

/// From 12 dB down to 12 dB up.
float BandGain(float value) {
    return std::exp2(4 * (value - 0.5f));
}

} // namespace

float TAmplifier::TPole::LowPass(float input, float coefficient) {
    constexpr float Negligible = 1e-12f; // Ends the tail in true silence, well above the denormal numbers.
    State += coefficient * (input - State);
    if (std::abs(State) < Negligible)
        State = 0;
    return State;
}

void TAmplifier::Process(float* signal, int frames, const TSettings& settings, float sampleRate) {
    const auto pole = [&](float hertz) { return 1 - std::exp(-2 * std::numbers::pi_v<float> * hertz / sampleRate); };
    const TCoilKind& coils = Choose(CoilKinds, settings[Coils]);
    const TAmpKind& amp = Choose(AmpKinds, settings[AmpType]);
    const TCabinetKind& cabinet = Choose(CabinetKinds, settings[Cabinet]);

    const float coil = pole(coils.Cutoff), tone = pole(DarkestTone * std::exp2(ToneOctaves * settings[Tone]));
    const float tighten = pole(amp.LowCut), cabinetLow = pole(cabinet.LowCut), cabinetHigh = pole(cabinet.HighCut);
    const float bass = pole(BassCrossover), treble = pole(TrebleCrossover), presence = pole(PresenceCrossover);
    const float gain = InputLevel * coils.Level * std::pow(amp.MaxGain, settings[Drive]);
    const float rest = std::tanh(amp.Bias);
    const float lowGain = BandGain(settings[Low]), midGain = BandGain(settings[Mid]);
    const float highGain = BandGain(settings[High]), presenceGain = BandGain(settings[Presence]);

    for (int i = 0; i < frames; ++i) {
        const float guitar = FTone.LowPass(FCoil.LowPass(signal[i], coil), tone);
        const float driven = std::tanh(gain * FTighten.HighPass(guitar, tighten) + amp.Bias) - rest;

        const float lows = FBass.LowPass(driven, bass);
        const float highs = FTreble.HighPass(driven, treble);
        float wave = lowGain * lows + midGain * (driven - lows - highs) + highGain * highs;
        wave += (presenceGain - 1) * FPresence.HighPass(wave, presence);

        wave = FCabinetLow.HighPass(wave, cabinetLow);
        for (TPole& speaker : FCabinetHigh)
            wave = speaker.LowPass(wave, cabinetHigh);
        signal[i] = OutputLevel * wave;
    }
}

} // namespace engine
