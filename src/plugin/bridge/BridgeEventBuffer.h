#pragma once

#include "plugin/bridge/WrapperProtocol.h"
#include "runtime/Sync.h"

#include <span>
#include <vector>

namespace rb {

/// The events that wait for the next audio block. Any thread may add; the storage only grows.
class TSimpleBridgeEventBuffer {
public:
    void Add(const TBridgeEvent& event);
    int Count() const;

    /// Moves the oldest events to `destination` and answers how many. Those that do not fit stay queued.
    int TakeOldest(std::span<TBridgeEvent> destination);
    /// The same, but those that do not fit are dropped.
    int Flush(std::span<TBridgeEvent> destination);

private:
    mutable TCriticalSection FLock;
    std::vector<TBridgeEvent> FEvents;
};

} // namespace rb
