#pragma once

#include "plugin/vst3/Vst3Calls.h"
#include "plugin/vst3/Vst3Edit.h"

#include <array>
#include <atomic>
#include <memory>
#include <optional>

namespace rb {

/// The parameters to which a controller assigns the MIDI controllers of its event buses, as it last told them.
///
/// A controller answers only on the thread that made it, and MIDI arrives on the audio thread; so the assignments are
/// read on the one and looked up on the other. A lookup takes no lock and allocates nothing, and may come while the
/// assignments are read again: it then finds the old or the new assignment of that controller. The rows of a bus, once
/// made, stay until the table goes, so that no lookup can find them freed; they cost 8 kB a bus.
class TVst3MidiAssignments {
public:
    /// Those of MIDI, aftertouch and the pitch bend.
    static constexpr int ControllerCount = kPitchBend + 1;
    static constexpr int ChannelCount = 16;

    /// The controller's thread. Asks the mapping about every controller of every channel of the first `busCount`
    /// buses, and forgets the others. Without a mapping, nothing is assigned.
    void Read(IMidiMapping* mapping, int busCount);

    /// Any thread.
    std::optional<ParamID> Find(int bus, int channel, int controller) const;

private:
    static constexpr ParamID Unassigned = ~ParamID{0};

    using TBusRows = std::array<std::array<std::atomic<ParamID>, ControllerCount>, ChannelCount>;

    // A bus's rows are made before the first count that takes them in is published; after that, only their ids change.
    std::array<std::unique_ptr<TBusRows>, MaxVst3Buses> FBuses;
    std::atomic<int> FBusCount = 0;
};

} // namespace rb
