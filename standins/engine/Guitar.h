#pragma once

#include "engine/Amplifier.h"
#include "engine/PluckedString.h"

namespace engine {

/// The instrument: turns MIDI into strings and plays them through the amplifier. It belongs to the audio thread.
class TGuitar {
public:
    TSettings Settings = DefaultSettings;
    float SampleRate = 44100;

    void Midi(int status, int data1, int data2);
    void Render(float* output, int frames);
    /// Stops all sound at once. The controllers keep their values.
    void Silence();

private:
    struct TVoice {
        TPluckedString String;
        std::uint64_t Serial = 0; ///< Rises with each note.
    };

    void NoteOn(int note, int velocity);
    void NoteOff(int note);
    void Controller(int number, int value);
    float Bend() const;

    std::array<TVoice, 12> FVoices;
    TAmplifier FAmplifier;
    std::uint64_t FLastSerial = 0;
    float FWheel = 0; ///< From -1 to 1.
    float FLever = 0; ///< From 0 to 1.
    int FRangeSemitones = 2;
    int FRangeCents = 0;
    int FRegisteredParam[2] = {127, 127};
};

} // namespace engine
