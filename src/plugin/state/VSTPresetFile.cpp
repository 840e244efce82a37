/*
 * Parses a preset's chunk list and hands its chunks to the plugin as read-only windows on the
 * source. LoadPreset gives the order: check the class and the component's state, load the
 * component, then the controller, stopping at the first failure. The loading methods share
 * PassChunk, which relies on the layout that ReadChunkList has stored.
 */
#include "plugin/state/VSTPresetFile.h"

#include "plugin/state/BStream.h"
#include "runtime/Guard.h"
#include "runtime/Scope.h"

namespace rb {

bool TVSTPresetFile::LoadPreset(TStream& source, const TUID& classID, IComponent& component,
                                IEditController* controller) {
    TVSTPresetFile file(source);
    return file.IsPresetFor(classID) && file.LoadComponentState(component) &&
           (!controller || file.LoadControllerParts(*controller));
}

bool TVSTPresetFile::IsPresetFor(const TUID& classID) {
    return ReadChunkList() && ClassID().IsEqual(classID) && Holds(TPresetChunk::ComponentState);
}

bool TVSTPresetFile::ReadChunkList() {
    // Cleared first, so that a failed read leaves an empty list, hence an answer of false, and not
    // an earlier one.
    FLayout = {};
    try {
        if (SeekTo(0))
            FLayout = ParseVstPresetLayout(FSource.ReadToEnd()).value_or(TVstPresetLayout());
    } catch (const EStreamError&) {
    }
    return !FLayout.Entries.empty();
}

bool TVSTPresetFile::Holds(TPresetChunk chunk) const {
    const TPresetEntry* entry = FindChunk(chunk);
    return entry && FLayout.Holds(*entry);
}

bool TVSTPresetFile::SeekTo(std::int64_t position) {
    return FSource.Seek(position, soBeginning) == position;
}

template <typename Receiver>
bool TVSTPresetFile::PassChunk(TPresetChunk chunk, Receiver& receiver, tresult (Receiver::*load)(IBStream*)) {
    if (!Holds(chunk))
        return false;
    const TPresetEntry* entry = FindChunk(chunk);
    const auto window = MakeVst3Object<TBStream>(&FSource, entry->Offset, entry->Size, true);
    // The plugin may keep its reference to the window, so the source is cut off on every way out,
    // including a fault raised by Guarded.
    const TFinally detach([&] { window->Detach(); });
    const tresult result = Guarded([&] { return (receiver.*load)(window.Get()); });
    // A plugin that does not implement the call counts as served, so loading goes on to the next
    // step.
    return result == kResultOk || result == kNotImplemented;
}

bool TVSTPresetFile::LoadComponentState(IComponent& component) {
    return PassChunk(TPresetChunk::ComponentState, component, &IComponent::SetState);
}

bool TVSTPresetFile::LoadControllerComponentState(IEditController& controller) {
    return PassChunk(TPresetChunk::ComponentState, controller, &IEditController::setComponentState);
}

bool TVSTPresetFile::LoadControllerState(IEditController& controller) {
    return PassChunk(TPresetChunk::ControllerState, controller, &IEditController::setState);
}

bool TVSTPresetFile::LoadControllerParts(IEditController& controller) {
    // A missing controller state is accepted, but one that the file holds only in part fails:
    // HasChunk finds its entry and PassChunk then refuses it.
    return LoadControllerComponentState(controller) &&
           (!HasChunk(TPresetChunk::ControllerState) || LoadControllerState(controller));
}

} // namespace rb
