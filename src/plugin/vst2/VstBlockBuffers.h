#pragma once

#include "plugin/vst2/Vst2Abi.h"
#include "runtime/Sync.h"

#include <span>
#include <vector>

// What a processing call hands to a plugin. Both classes keep their memory, so they stop allocating once they have
// seen their largest block.

namespace rb {

/// Collects MIDI events from any thread, and lends them to the plugin one block at a time.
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

/// A plugin uses as many buffers as it has pins, however many its owner has connected.
class TVstPinBuffers {
public:
    /// At least `pinCount` buffers: the given ones, then silent ones of `samples` each.
    float** Complete(std::span<float* const> given, int pinCount, int samples);

private:
    std::vector<float*> FBuffers;
    std::vector<float> FSilence;
};

} // namespace rb
