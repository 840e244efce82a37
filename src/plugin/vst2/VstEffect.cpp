/*
 * Wraps the raw record of a VST 2 plugin so that the rest of the host need not call its function
 * pointers itself. Calls through those pointers run inside Guarded, and without a record they do
 * nothing or answer zero. Counts are clamped before they serve as loop bounds or index limits, and
 * chunk data is copied out of the plugin's memory at once. Pin descriptions are gathered one by
 * one and merged into buses.
 */
#include "plugin/vst2/VstEffect.h"

#include "plugin/state/PluginText.h"
#include "runtime/Guard.h"
#include "runtime/Text.h"

namespace rb {

namespace {

// Far beyond any real plugin; they keep a wild count from taking all our time and memory.
constexpr int MaxParams = 1 << 16;
constexpr int MaxPrograms = 1 << 14;
constexpr int MaxPins = 1 << 10;

// The interface allows as few as 8 characters for some texts, and plugins write many more.
constexpr int TextBufferSize = 513;

/// Turns the pins of one side, given in order, into buses.
class TPinMerger {
public:
    void AddDescribed(const VstPinProperties& pin) {
        const bool isStereo = pin.flags & kVstPinIsStereo;
        const std::string_view label = BoundedText(pin.label);
        // A stereo pin opens a bus that already has two channels, so the pin after it adds just
        // its label. Stereo pins L and R followed by a mono pin Sub give a two-channel bus "L / R"
        // and a one-channel bus "Sub".
        if (FUnmatchedStereoPins == 1 && (FBuses.back().ChannelCount == 2 || !isStereo)) {
            JoinLast(label);
            FUnmatchedStereoPins = 0;
            return;
        }
        AddBus(label, isStereo ? 2 : 1, pin.flags & kVstPinIsActive);
        FUnmatchedStereoPins += isStereo;
    }

    /// Pins that the plugin says nothing about are taken in pairs.
    void AddUndescribed(int index) {
        // Even indexes open a bus and odd ones widen the last, so three undescribed pins give
        // buses of 2 and 1 channels. The list is not empty at an odd index, because pin 0 adds a
        // bus either way.
        if (index % 2 == 1)
            FBuses.back().ChannelCount = 2;
        else
            AddBus({}, 1, true);
    }

    const std::vector<TPluginBus>& Buses() const { return FBuses; }

private:
    void AddBus(std::string_view label, int channelCount, bool active) {
        TPluginBus& bus = FBuses.emplace_back();
        bus.SetLabel(label);
        bus.ChannelCount = channelCount;
        bus.DefaultActive = active;
    }

    void JoinLast(std::string_view label) {
        TPluginBus& bus = FBuses.back();
        // Equal labels are not repeated: two pins called Out stay "Out".
        if (bus.Label() != label)
            bus.SetLabel(std::string(bus.Label()).append(" / ").append(label));
    }

    std::vector<TPluginBus> FBuses;
    int FUnmatchedStereoPins = 0;
};

} // namespace

// A negative count becomes 0, which lets callers convert the result to an unsigned size.
int TVstEffect::ParamCount() const {
    return FRecord ? std::clamp(FRecord->numParams, 0, MaxParams) : 0;
}

int TVstEffect::ProgramCount() const {
    return FRecord ? std::clamp(FRecord->numPrograms, 0, MaxPrograms) : 0;
}

int TVstEffect::InputCount() const {
    return FRecord ? std::clamp(FRecord->numInputs, 0, MaxPins) : 0;
}

int TVstEffect::OutputCount() const {
    return FRecord ? std::clamp(FRecord->numOutputs, 0, MaxPins) : 0;
}

std::intptr_t TVstEffect::Dispatch(std::int32_t opcode, std::int32_t index, std::intptr_t value, void* data,
                                   float option) const {
    if (!FRecord)
        return 0;
    return Guarded([&] { return FRecord->dispatcher(FRecord, opcode, index, value, data, option); });
}

// Taken by value because the dispatcher wants a pointer to writable memory; the plugin gets this
// copy, not the caller's text.
std::intptr_t TVstEffect::CanDo(std::string feature) const {
    return Dispatch(effCanDo, 0, 0, feature.data());
}

TVstEffect::TTextAnswer TVstEffect::AskText(std::int32_t opcode, std::int32_t index, std::intptr_t value) const {
    // Zeroed first, so a plugin that writes nothing yields an empty text.
    char buffer[TextBufferSize] = {};
    const std::intptr_t result = Dispatch(opcode, index, value, buffer);
    return {result, DecodePluginText(BoundedText(buffer, TextBufferSize - 1))};
}

TBytes TVstEffect::GetChunk(TVstChunkScope scope) const {
    void* chunk = nullptr;
    const std::intptr_t size = Dispatch(effGetChunk, scope, 0, &chunk);
    // The buffer stays the plugin's and may be reused by its next call, hence the copy. A null
    // pointer or a size of 0 or less counts as no chunk.
    return chunk && size > 0 ? CopyPluginBytes(chunk, size) : TBytes();
}

void TVstEffect::SetChunk(TVstChunkScope scope, TBytes chunk) const {
    if (!chunk.empty())
        Dispatch(effSetChunk, scope, std::ssize(chunk), chunk.data());
}

float TVstEffect::GetParameter(int index) const {
    // The range check also covers a missing record: ParamCount() is 0 then, so FRecord is not
    // dereferenced.
    if (index < 0 || index >= ParamCount() || !FRecord->getParameter)
        return 0;
    return Guarded([&] { return FRecord->getParameter(FRecord, index); });
}

void TVstEffect::SetParameter(int index, float value) const {
    if (index >= 0 && index < ParamCount() && FRecord->setParameter)
        Guarded([&] { FRecord->setParameter(FRecord, index, value); });
}

void TVstEffect::Process(bool replacing, float** inputs, float** outputs, int frames) const {
    if (!FRecord)
        return;
    if (const TVstProcessProc process = replacing ? FRecord->processReplacing : FRecord->process)
        Guarded([&] { process(FRecord, inputs, outputs, frames); });
}

std::vector<TPluginBus> TVstEffect::ReadVstPinProperties(bool inputs) const {
    TPinMerger merger;
    const int count = inputs ? InputCount() : OutputCount();
    for (int index = 0; index < count; ++index) {
        // The flags are preset in case the plugin answers without setting them: an output then
        // counts as active, an input does not.
        VstPinProperties pin{.flags = inputs ? 0 : kVstPinIsActive};
        if (Dispatch(inputs ? effGetInputProperties : effGetOutputProperties, index, 0, &pin) != 0)
            merger.AddDescribed(pin);
        else
            merger.AddUndescribed(index);
    }
    return merger.Buses();
}

TBytes CopyPluginBytes(const void* bytes, std::size_t size) {
    if (size == 0)
        return {};
    const auto* first = static_cast<const std::uint8_t*>(bytes);

    // Touching every page first finds a wild size before we allocate that much.
    constexpr std::size_t PageSize = 4096;
    Guarded([=] {
        // Volatile keeps the compiler from dropping reads whose results are unused.
        const volatile std::uint8_t* probe = first;
        for (std::size_t offset = 0; offset < size; offset += PageSize)
            static_cast<void>(probe[offset]);
        // The steps start at the first byte, not at a page boundary, so they can miss the last
        // page. A block of 200 bytes that starts 4000 bytes into a page is probed at 0, yet its
        // end lies in the next page.
        static_cast<void>(probe[size - 1]);
    });
    return {first, first + size};
}

} // namespace rb
