#include "instrument/OutputBuffers.h"

#include <algorithm>

namespace rb {

void TOutputBuffers::Allocate(int channelCount) {
    FChannels = std::vector<float*>(channelCount);
    FSamples = std::vector<float>();
    FCapacity = 0;
}

TAudioBuffers TOutputBuffers::Prepare(int frames, float* scratch) {
    constexpr std::size_t SpareFrames = 128;
    if (static_cast<std::size_t>(frames) > FCapacity) {
        FSamples.resize((frames + SpareFrames) * FChannels.size());
        FCapacity = frames + SpareFrames;
    }
    for (std::size_t i = 0; i < FChannels.size(); ++i) {
        FChannels[i] = i == 0 && scratch ? scratch : &FSamples[i * FCapacity];
        std::fill_n(FChannels[i], frames, 0.F);
    }
    return FChannels;
}

void AddToInterleavedChannel(const float* source, float* dest, int count, float gain) {
    for (std::ptrdiff_t i = 0; i < count; ++i)
        dest[2 * i] += source[i] * gain;
}

void MixOutputsToStereo(TAudioBuffers channels, float* dest, int frames, float leftGain, float rightGain) {
    for (std::size_t i = 0; i < channels.size(); i += 2) {
        AddToInterleavedChannel(channels[i], dest, frames, leftGain);
        AddToInterleavedChannel(channels[std::min(i + 1, channels.size() - 1)], dest + 1, frames, rightGain);
    }
}

} // namespace rb
