#pragma once

#include "plugin/vst3/Vst3Audio.h"
#include "plugin/vst3/Vst3Object.h"

#include <vector>

namespace rb {

/// The events of one block, in the order added. It keeps its memory from block to block, and takes no lock.
class TVST3EventList final : public TVst3Object<IEventList> {
public:
    std::int32_t GetEventCount() override { return static_cast<std::int32_t>(FEvents.size()); }

    tresult GetEvent(std::int32_t index, Event* event) override {
        const bool exists = index >= 0 && index < GetEventCount();
        StoreResult(event, exists ? FEvents[index] : Event{});
        return exists ? kResultOk : kResultFalse;
    }

    tresult AddEvent(const Event* event) override {
        if (!event)
            return kInvalidArgument;
        return AnswerPlugin(L"AddEvent", [&] {
            FEvents.push_back(*event);
            return kResultOk;
        });
    }

    void Clear() { FEvents.clear(); }

private:
    std::vector<Event> FEvents;
};

} // namespace rb
