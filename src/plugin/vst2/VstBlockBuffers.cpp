#include "plugin/vst2/VstBlockBuffers.h"

#include <algorithm>

namespace rb {

void TVstEventQueue::Add(const VstMidiEvent& event) {
    const TLock lock(FLock);
    FQueued.push_back(event);
}

VstEvents* TVstEventQueue::BuildEventBlock() {
    {
        const TLock lock(FLock);
        FLent.assign(FQueued.begin(), FQueued.end());
        FQueued.clear();
    }

    constexpr std::size_t FirstPointer = offsetof(VstEvents, events) / sizeof(void*);
    FBlock.assign(sizeof(VstEvents) / sizeof(void*) + FLent.size(), nullptr);
    std::ranges::transform(FLent, FBlock.begin() + FirstPointer, [](VstMidiEvent& event) { return &event; });
    Block()->numEvents = static_cast<std::int32_t>(FLent.size());
    return Block();
}

void TVstEventQueue::FreeEventCopies() {
    FLent.clear();
    if (!FBlock.empty())
        Block()->numEvents = 0;
}

float** TVstPinBuffers::Complete(std::span<float* const> given, int pinCount, int samples) {
    // A plugin may advance the pointers that it is handed, so it gets a copy of the list.
    FBuffers.assign(given.begin(), given.end());
    const std::size_t missing = std::max<std::ptrdiff_t>(pinCount - std::ssize(given), 0);
    FSilence.assign(missing * samples, 0.0f);
    for (std::size_t pin = 0; pin < missing; ++pin)
        FBuffers.push_back(FSilence.data() + pin * samples);

    // Some plugins fetch the first buffer's address even when they have no pin.
    if (FBuffers.empty())
        FBuffers.push_back(nullptr);
    return FBuffers.data();
}

} // namespace rb
