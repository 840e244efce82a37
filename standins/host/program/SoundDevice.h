#pragma once

#include "host/Instrument.h"
#include "host/program/AudioFormat.h"
#include "runtime/Thread.h"

#include <array>

namespace host {

/// Renders an instrument on a thread of its own for as long as it lives, into the default sound device.
/// Without a device the sound is thrown away at the same pace, so that the instrument behaves the same.
class TSoundDevice {
public:
    explicit TSoundDevice(TInstrument& instrument);
    TSoundDevice(const TSoundDevice&) = delete;
    TSoundDevice& operator=(const TSoundDevice&) = delete;
    ~TSoundDevice();

    bool Audible() const { return FDevice != nullptr; }

private:
    struct TBuffer {
        WAVEHDR Header{};
        std::array<std::int16_t, BlockSamples> Samples{};
    };

    void Run();
    void Fill(TBuffer& buffer);

    TInstrument& FInstrument;
    /// Blocks queued at the device at once.
    static constexpr std::size_t BufferCount = 8;

    std::array<TBuffer, BufferCount> FBuffers;
    rb::TEvent FBufferPlayed;
    rb::TUniqueHandle<HWAVEOUT, &waveOutClose> FDevice;
    rb::TThread FThread{[this] { Run(); }};
};

} // namespace host
