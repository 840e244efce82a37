/*
 * Queues events in order of arrival under one lock, and hands them out from the front in blocks as
 * large as the caller's span.
 */
#include "plugin/bridge/BridgeEventBuffer.h"

#include <algorithm>

namespace rb {

void TSimpleBridgeEventBuffer::Add(const TBridgeEvent& event) {
    const TLock lock(FLock);
    FEvents.push_back(event);
}

int TSimpleBridgeEventBuffer::Count() const {
    const TLock lock(FLock);
    return static_cast<int>(FEvents.size());
}

int TSimpleBridgeEventBuffer::TakeOldest(std::span<TBridgeEvent> destination) {
    const TLock lock(FLock);
    const auto count = static_cast<int>(std::min(destination.size(), FEvents.size()));
    std::copy_n(FEvents.begin(), count, destination.begin());
    FEvents.erase(FEvents.begin(), FEvents.begin() + count);
    return count;
}

int TSimpleBridgeEventBuffer::Flush(std::span<TBridgeEvent> destination) {
    const TLock lock(FLock);
    // TakeOldest takes FLock again, so the lock must admit its owner twice. With 5 events and room
    // for 3, the last 2 are dropped.
    const int count = TakeOldest(destination);
    FEvents.clear();
    return count;
}

} // namespace rb
