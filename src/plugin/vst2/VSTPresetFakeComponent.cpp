/*
 * Moves a plugin's bank chunk between a VST 2 effect and a VST 3 stream, so that preset code
 * written for components can load and store it.
 */
#include "plugin/vst2/VSTPresetFakeComponent.h"

#include "runtime/Numbers.h"

namespace rb {

tresult TVSTPresetFakeComponent::queryInterface(const TUID&, void** object) {
    *object = this;
    return kResultOk;
}

tresult TVSTPresetFakeComponent::GetControllerClassId(TUID& classID) {
    classID = FClassID;
    return kResultOk;
}

tresult TVSTPresetFakeComponent::SetState(IBStream* state) {
    std::int64_t start = 0;
    std::int64_t end = 0;
    state->Tell(&start);
    state->Seek(0, kIBSeekEnd, &end);
    // Measuring the remainder moved the stream to its end, so it must return to the start before
    // reading.
    state->Seek(start, kIBSeekSet, nullptr);
    if (end < start || end - start > MaxInt)
        return kResultFalse;

    const auto size = static_cast<std::int32_t>(end - start);
    TBytes chunk(size);
    std::int32_t delivered = 0;
    state->Read(chunk.data(), size, &delivered);
    // A short read is refused before the plugin has received anything.
    if (delivered != size)
        return kResultFalse;
    FEffect.SetChunk(kVstBankChunk, std::move(chunk));
    return kResultOk;
}

tresult TVSTPresetFakeComponent::GetState(IBStream* state) {
    const TBytes chunk = FEffect.GetChunk(kVstBankChunk);
    // The stream takes a 32-bit length, and an empty chunk means that the plugin has no state to
    // give.
    if (chunk.empty() || std::ssize(chunk) > MaxInt)
        return kResultFalse;
    return state->Write(chunk.data(), static_cast<std::int32_t>(chunk.size()), nullptr);
}

} // namespace rb
