#pragma once

#include "plugin/state/VstPresetLayout.h"
#include "plugin/vst3/Vst3Audio.h"
#include "plugin/vst3/Vst3Edit.h"
#include "runtime/Method.h"
#include "runtime/Stream.h"

namespace rb {

/// Feeds a .vstpreset file to a component and its controller, each chunk as a stream of its own.
/// A failure is an answer of false; only a fault in the plugin raises.
class TVSTPresetFile {
public:
    /// The file is the whole of `source`, and must be one for `classID`. `controller` may be null. `beforeLoading`
    /// runs once the file is known to be one for the class, before the component hears of it.
    static bool LoadPreset(TStream& source, const TUID& classID, IComponent& component, IEditController* controller,
                           TMethod<void()> beforeLoading = {});

    explicit TVSTPresetFile(TStream& source) : FSource(source) {}

    /// Comes before the other operations.
    bool ReadChunkList();
    const FUID& ClassID() const { return FLayout.ClassID; }
    const TPresetEntry* FindChunk(TPresetChunk chunk) const { return FLayout.FindChunk(chunk); }
    bool HasChunk(TPresetChunk chunk) const { return FindChunk(chunk) != nullptr; }
    /// Whether the file has the chunk, and holds all of it.
    bool Holds(TPresetChunk chunk) const;

    // A chunk that is missing, or that the file holds only in part, fails without reaching the plugin.
    bool LoadComponentState(IComponent& component);
    bool LoadControllerComponentState(IEditController& controller);
    bool LoadControllerState(IEditController& controller);

    bool SeekTo(std::int64_t position);

private:
    template <typename Receiver>
    bool PassChunk(TPresetChunk chunk, Receiver& receiver, tresult (Receiver::*load)(IBStream*));

    TStream& FSource;
    TVstPresetLayout FLayout;
};

} // namespace rb
