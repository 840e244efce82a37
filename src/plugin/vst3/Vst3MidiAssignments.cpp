/*
 * Copies a plugin's MIDI controller assignments into tables of atomics, so that Find answers from
 * memory without calling the plugin. Read fills the rows and publishes the bus count last, and
 * Find checks that count before it touches a row.
 */
#include "plugin/vst3/Vst3MidiAssignments.h"

#include "runtime/Guard.h"

#include <algorithm>

namespace rb {

void TVst3MidiAssignments::Read(IMidiMapping* mapping, int busCount) {
    busCount = mapping ? std::clamp(busCount, 0, MaxVst3Buses) : 0;
    Guarded([&] {
        for (int bus = 0; bus < busCount; ++bus) {
            // Rows from an earlier read are overwritten in place, so a concurrent Find never loses
            // the memory under it.
            if (!FBuses[bus])
                FBuses[bus] = std::make_unique<TBusRows>();
            for (int channel = 0; channel < ChannelCount; ++channel) {
                for (int controller = 0; controller < ControllerCount; ++controller) {
                    ParamID id = Unassigned;
                    if (mapping->getMidiControllerAssignment(bus, static_cast<std::int16_t>(channel),
                                                             static_cast<std::int16_t>(controller), &id) != kResultOk)
                        id = Unassigned;
                    (*FBuses[bus])[channel][controller].store(id, std::memory_order_relaxed);
                }
            }
        }
    });
    // Pairs with the acquire in Find: whoever sees this count also sees the rows allocated below
    // it.
    FBusCount.store(busCount, std::memory_order_release);
}

std::optional<ParamID> TVst3MidiAssignments::Find(int bus, int channel, int controller) const {
    if (bus < 0 || bus >= FBusCount.load(std::memory_order_acquire) || channel < 0 || channel >= ChannelCount ||
        controller < 0 || controller >= ControllerCount)
        return std::nullopt;
    const ParamID id = (*FBuses[bus])[channel][controller].load(std::memory_order_relaxed);
    return id != Unassigned ? std::optional(id) : std::nullopt;
}

} // namespace rb
