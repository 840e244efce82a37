#pragma once

#include "plugin/vst2/Vst2Abi.h"
#include "runtime/Sync.h"

#include <vector>

namespace rb {

/// Collects MIDI events from any thread, and lends them to the plugin one block at a time.
/// It keeps its memory, so it stops allocating once it has seen its largest block.
class TVstEventQueue {
public:
    void Add(const VstMidiEvent& event);

    /// Audio thread. Empties the queue into a list that is good until FreeEventCopies.
    VstEvents* BuildEventBlock();
    void FreeEventCopies();

private:
    VstEvents* Block() { return reinterpret_cast<VstEvents*>(FBlock.data()); }

    TCriticalSection FLock;
    std::vector<VstMidiEvent> FQueued; ///< Guarded by FLock.
    std::vector<VstMidiEvent> FLent;
    std::vector<void*> FBlock;
};

} // namespace rb
