#pragma once

#include "plugin/model/AudioPlugin.h"

namespace rb {

/// The buffers that the engine renders into, one for each of its channels. They belong to the audio thread, and grow
/// only when a block is longer than any before.
class TOutputBuffers {
public:
    void Allocate(int channelCount);
    void Free() { Allocate(0); }

    /// Silent buffers for one block. The first is `scratch`, the host's, when there is one.
    TAudioBuffers Prepare(int frames, float* scratch);

private:
    std::vector<float*> FChannels;
    std::vector<float> FSamples;
    std::size_t FCapacity = 0; ///< Frames in each channel.
};

/// Adds a channel to one side of interleaved stereo frames.
void AddToInterleavedChannel(const float* source, float* dest, int count, float gain);

/// Adds the even channels to the left side and the odd ones to the right. A last channel without a partner is mono,
/// and goes to both.
void MixOutputsToStereo(TAudioBuffers channels, float* dest, int frames, float leftGain, float rightGain);

} // namespace rb
