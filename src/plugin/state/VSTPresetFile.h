#pragma once

#include "plugin/state/VstPresetLayout.h"
#include "plugin/vst3/Vst3Audio.h"
#include "plugin/vst3/Vst3Edit.h"
#include "runtime/Stream.h"

namespace rb {

/// Feeds a .vstpreset file to a component and its controller, each chunk as a stream of its own.
/// A failure is an answer of false; only a fault in the plugin raises.
class TVSTPresetFile {
public:
    /// The file is the whole of `source`, and must be one for `classID`. `controller` may be null.
    static bool LoadPreset(TStream& source, const TUID& classID, IComponent& component, IEditController* controller);

    explicit TVSTPresetFile(TStream& source) : FSource(source) {}

    /// Comes before the other operations.
    bool ReadChunkList();
    /// Reads the chunk list, and answers whether the file is one for `classID` that holds all of a component's state.
    bool IsPresetFor(const TUID& classID);
    const FUID& ClassID() const { return FLayout.ClassID; }
    const TPresetEntry* FindChunk(TPresetChunk chunk) const { return FLayout.FindChunk(chunk); }
    bool HasChunk(TPresetChunk chunk) const { return FindChunk(chunk) != nullptr; }
    /// Whether the file has the chunk, and holds all of it.
    bool Holds(TPresetChunk chunk) const;

    // A chunk that is missing, or that the file holds only in part, fails without reaching the plugin.
    bool LoadComponentState(IComponent& component);
    bool LoadControllerComponentState(IEditController& controller);
    bool LoadControllerState(IEditController& controller);
    /// The controller's part, once the component has taken its state: that state, then the controller's own if the
    /// file has it.
    bool LoadControllerParts(IEditController& controller);

    bool SeekTo(std::int64_t position);

private:
    template <typename Receiver>
    bool PassChunk(TPresetChunk chunk, Receiver& receiver, tresult (Receiver::*load)(IBStream*));

    TStream& FSource;
    TVstPresetLayout FLayout;
};

} // namespace rb
