/*
 * Gathered events move under the lock into a second list, over which the plugin's header and
 * pointer array are built, so the lock is already released when the plugin reads them.
 */
#include "plugin/vst2/VstEventQueue.h"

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
    // These pointers lead into FLent, which must therefore stay unchanged until the plugin has
    // finished with the block.
    std::ranges::transform(FLent, FBlock.begin() + FirstPointer, [](VstMidiEvent& event) { return &event; });
    Block()->numEvents = static_cast<std::int32_t>(FLent.size());
    return Block();
}

void TVstEventQueue::FreeEventCopies() {
    FLent.clear();
    if (!FBlock.empty())
        Block()->numEvents = 0;
}

} // namespace rb
