/*
 * Renders blocks on a thread and passes them to the wave device through a ring of buffers. The
 * driver signals FBufferPlayed as buffers finish, which wakes Run to refill the oldest one.
 */
#include "host/program/SoundDevice.h"

namespace host {
namespace {

constexpr rb::TMilliseconds BlockDuration = 1000 * BlockFrames / SampleRate;

} // namespace

TSoundDevice::TSoundDevice(TInstrument& instrument) : FInstrument(instrument) {
    const auto event = reinterpret_cast<DWORD_PTR>(FBufferPlayed.Handle());
    if (HWAVEOUT device{};
        waveOutOpen(&device, WAVE_MAPPER, &PcmFormat, event, 0, CALLBACK_EVENT) == MMSYSERR_NOERROR) {
        FDevice.reset(device);
        for (TBuffer& buffer : FBuffers) {
            buffer.Header.lpData = reinterpret_cast<char*>(buffer.Samples.data());
            buffer.Header.dwBufferLength = sizeof buffer.Samples;
            waveOutPrepareHeader(device, &buffer.Header, sizeof(WAVEHDR));
        }
    }
    // Comes last, because Run uses the device and the prepared headers.
    FThread.Start();
}

TSoundDevice::~TSoundDevice() {
    FThread.Terminate();
    FThread.WaitFor();
    if (!Audible())
        return;
    // Takes back the buffers still queued, which could not be unprepared otherwise. The thread has
    // ended by now, so it queues no more.
    waveOutReset(FDevice.get());
    for (TBuffer& buffer : FBuffers)
        waveOutUnprepareHeader(FDevice.get(), &buffer.Header, sizeof(WAVEHDR));
}

void TSoundDevice::Run() {
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    for (std::size_t next = 0; !FThread.Terminated();) {
        TBuffer& buffer = FBuffers[next % FBuffers.size()];
        // The oldest buffer is still queued, so the whole ring is full. The limit on the wait lets
        // the loop notice termination.
        if (buffer.Header.dwFlags & WHDR_INQUEUE) {
            FBufferPlayed.Wait(BlockDuration);
            continue;
        }
        Fill(buffer);
        ++next;
        // The sleep replaces the device's pace when nothing was queued.
        if (!Audible() || waveOutWrite(FDevice.get(), &buffer.Header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR)
            Sleep(BlockDuration);
    }
}

void TSoundDevice::Fill(TBuffer& buffer) {
    std::array<float, BlockSamples> block{};
    FInstrument.Render(block);
    std::ranges::transform(block, buffer.Samples.begin(), ToPcm);
}

} // namespace host
