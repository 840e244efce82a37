#pragma once

#include "engine/Parameters.h"

namespace engine {

/// Everything between the strings and the listener: coils, tone knob, overdrive, equaliser and loudspeaker.
class TAmplifier {
public:
    void Process(float* signal, int frames, const TSettings& settings, float sampleRate);

private:
    /// A one-pole low-pass filter; the high-pass is what it leaves over.
    struct TPole {
        float State = 0;

        float LowPass(float input, float coefficient);
        float HighPass(float input, float coefficient) { return input - LowPass(input, coefficient); }
    };

    TPole FCoil, FTone, FTighten, FBass, FTreble, FPresence, FCabinetLow, FCabinetHigh[2];
};

} // namespace engine
