#pragma once

#include "engine/Parameters.h"

#include <cstdint>
#include <vector>

namespace engine {

/// One vibrating string: a wave that circles in a delay line one period long, losing level and treble on each round.
/// The loss filter is symmetric, so its delay is the same at every frequency and the string stays in tune.
class TPluckedString {
public:
    /// `velocity` runs from 0 to 1. The same call always gives the same sound.
    void Pluck(int note, float velocity, float bend, const TSettings& settings, float sampleRate);
    /// Lets the note die away, as when the finger is lifted.
    void Release() { FHeld = false; }
    void Silence() { FHeld = FSounding = false; }

    int Note() const { return FNote; }
    bool Held() const { return FHeld; }
    bool Sounding() const { return FSounding; }

    /// Adds what the pickup hears. `bend` is in semitones.
    void AddTo(float* output, int frames, float bend, const TSettings& settings, float sampleRate);

private:
    static constexpr std::uint32_t LineSize = 1 << 15;

    float PeriodAt(float bend, float sampleRate) const;
    float DecaySeconds(const TSettings& settings) const;
    float Tap(float delay) const;

    std::vector<float> FLine = std::vector<float>(LineSize);
    std::uint32_t FWritten = 0;
    float FPeriod = 0;
    float FLast[2]{};
    float FVelocity = 0;
    int FQuietFrames = 0;
    int FNote = 0;
    bool FHeld = false;
    bool FSounding = false;
};

} // namespace engine
