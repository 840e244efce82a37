#pragma once

#include "runtime/Numbers.h"
#include "runtime/Win32.h"

#include <algorithm>
#include <mmsystem.h>

namespace host {

inline constexpr int SampleRate = 44100;
inline constexpr int BlockFrames = 256;
inline constexpr int Channels = 2;
/// Interleaved, as the instrument renders them.
inline constexpr int BlockSamples = Channels * BlockFrames;

/// What the program sends to a file or a sound device: 16-bit stereo.
inline constexpr WORD PcmBits = 16;
inline constexpr WORD PcmFrameBytes = Channels * PcmBits / 8;
inline constexpr WAVEFORMATEX PcmFormat{WAVE_FORMAT_PCM, Channels, SampleRate, SampleRate* PcmFrameBytes,
                                        PcmFrameBytes,   PcmBits,  0};

inline std::int16_t ToPcm(float sample) {
    return static_cast<std::int16_t>(rb::Round(std::clamp(sample, -1.f, 1.f) * INT16_MAX));
}

} // namespace host
