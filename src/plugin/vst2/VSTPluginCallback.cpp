#include "plugin/vst2/VSTPlugin.h"

#include "foundation/Processor.h"
#include "plugin/state/FourCC.h"
#include "runtime/Logging.h"
#include "runtime/Numbers.h"
#include "runtime/Scope.h"
#include "runtime/Text.h"

#include <cstring>
#include <utility>

namespace rb {

constinit TVstHostIdentity VstHostIdentity;

namespace {

constexpr std::intptr_t HostVendorVersion = 10010;
constexpr std::intptr_t AutomatableParamCount = 2560;
constexpr double TempoUnitsPerBeat = 10000;
constexpr std::intptr_t Replaces = 1;
constexpr std::intptr_t Accumulates = 2;
constexpr std::intptr_t ProcessLevelUnknown = 0;
constexpr std::intptr_t ProcessLevelOffline = 4;
constexpr std::intptr_t AutomationReadAndWrite = 4;
constexpr std::intptr_t LanguageEnglish = 1;

constexpr std::intptr_t Yes = 1;
constexpr std::intptr_t No = -1;
constexpr std::intptr_t Unknown = 0;

struct THostFeature {
    std::string_view Name;
    std::intptr_t Answer;
};

constexpr THostFeature HostFeatures[] = {
    {"sendVstEvents", Yes},   {"sendVstMidiEvent", Yes},  {"supportShell", Yes},           {"sendVstTimeInfo", Yes},
    {"supplyIdle", Yes},      {"acceptIOChanges", Yes},   {"receiveVstMidiEvent", Yes},    {"shellCategory", Yes},
    {"receiveVstEvents", No}, {"receiveVstTimeInfo", No}, {"reportConnectionChanges", No}, {"asyncProcessing", No},
    {"offline", No},
};

std::intptr_t HostCanDo(TVSTPlugin* plugin, const char* text) {
    constexpr std::size_t LongestName = 64;
    const std::string_view name = text ? BoundedText(text, LongestName) : "";
    if (name == "sizeWindow")
        return !plugin || plugin->Host.CanResizeEditor() ? Yes : No;
    const auto feature = std::ranges::find(HostFeatures, name, &THostFeature::Name);
    return feature == std::end(HostFeatures) ? Unknown : feature->Answer;
}

std::intptr_t AnswerText(void* buffer, std::string_view text) {
    if (!buffer)
        return 0;
    CopyText({static_cast<char*>(buffer), text.size() + 1}, text);
    return 1;
}

/// The head of the record that the maker's own plugins send to the workstation. Items of 32 bytes follow it.
struct TMakerDataHead {
    std::int32_t Words[4];
    std::int32_t ItemCount;
};
static_assert(sizeof(TMakerDataHead) == 20);

} // namespace

std::intptr_t TVSTPlugin::VstAudioMasterCallback(AEffect* record, std::int32_t opcode, std::int32_t index,
                                                 std::intptr_t value, void* data, float option) {
    TVSTPlugin* plugin =
        record && record->resvd1 ? static_cast<TVSTPlugin*>(record->resvd1) : FPluginBeingCreated.load();
    const auto resetFloats = [resets = plugin && !plugin->GetOption(poSkipFloatReset)] {
        if (resets)
            ResetFloatingPointState();
    };
    resetFloats();
    const TFinally leave(resetFloats);

    try {
        if (const auto answer = AnswerForAnyPlugin(plugin, opcode, data))
            return *answer;
        if (!record || !plugin)
            return 0;
        if (opcode != audioMasterUpdateDisplay)
            return plugin->HandleAudioMaster(opcode, index, value, data, option);
        plugin->UpdateDisplay(*record);
    } catch (...) {
        LogException(L"VstAudioMasterCallback");
    }
    return 0;
}

/// The requests that a plugin may make before it has a record to tell us who it is. `plugin` may be null.
std::optional<std::intptr_t> TVSTPlugin::AnswerForAnyPlugin(TVSTPlugin* plugin, std::int32_t opcode, void* data) {
    switch (opcode) {
    case audioMasterVersion:
        return kVstVersion;
    case audioMasterCurrentId:
        return plugin && (plugin->LoadInfo.Flags & LoadShellPlugin) ? plugin->FCurrentID : 0;
    case audioMasterGetVendorString:
        return AnswerText(data, VstHostIdentity.Vendor);
    case audioMasterGetProductString:
        return AnswerText(data, VstHostIdentity.Product);
    case audioMasterGetVendorVersion:
        return HostVendorVersion;
    case audioMasterCanDo:
        return HostCanDo(plugin, static_cast<const char*>(data));
    default:
        return std::nullopt;
    }
}

std::intptr_t TVSTPlugin::HandleAudioMaster(std::int32_t opcode, std::int32_t index, std::intptr_t value, void* data,
                                            float option) {
    if (!FEffect)
        return 0;

    switch (opcode) {
    case audioMasterAutomate:
        if (index >= 0 && index < FEffect.ParamCount() && CanAutomateParam(index))
            ParamAutomated(index, option);
        return 0;
    case audioMasterIdle:
        NotifyIdle();
        IdleOnRequest();
        EditorSizeMayHaveChanged();
        return 0;
    case audioMasterPinConnected:
        return IsPinConnected(index, value == 0) ? 0 : 1;
    case audioMasterWantMidi:
        FMidiWanted = true;
        WantsMidi = true;
        return 0;
    case audioMasterGetTime:
        FillTimeInfo(static_cast<std::int32_t>(value));
        if (data)
            std::memcpy(data, &FTimeInfo, sizeof FTimeInfo);
        return reinterpret_cast<std::intptr_t>(&FTimeInfo);
    case audioMasterProcessEvents:
        if (data)
            ForwardPluginEvents(*static_cast<const VstEvents*>(data));
        return 0;
    case audioMasterTempoAt:
        return Round(Tempo * TempoUnitsPerBeat);
    case audioMasterGetNumAutomatableParameters:
        return AutomatableParamCount;
    case audioMasterIOChanged:
        CheckLatency(*FEffect.Record());
        RefreshInfo();
        NotifyIOChanged();
        return 1;
    case audioMasterNeedIdle:
        FWantsIdle = true;
        IdleOnRequest();
        return 0;
    case audioMasterSizeWindow:
        ApplyEditorSize(index, static_cast<int>(value));
        return 1;
    case audioMasterGetSampleRate:
        return SampleRate;
    case audioMasterGetBlockSize:
        return BlockSize;
    case audioMasterGetInputLatency:
        return LatencyIn;
    case audioMasterGetOutputLatency:
        return LatencyOut;
    case audioMasterWillReplaceOrAccumulate:
        return Caps & CapsReplacing ? Replaces : Accumulates;
    case audioMasterGetCurrentProcessLevel:
        return IsOffline() ? ProcessLevelOffline : ProcessLevelUnknown;
    case audioMasterGetAutomationState:
        return AutomationReadAndWrite;
    case audioMasterVendorSpecific:
        return HandleVendorSpecific(index, value, data, option);
    case audioMasterGetLanguage:
        return LanguageEnglish;
    case audioMasterGetDirectory:
        return reinterpret_cast<std::intptr_t>(FFolder);
    default:
        return 0;
    }
}

std::intptr_t TVSTPlugin::HandleVendorSpecific(std::int32_t index, std::intptr_t value, void* data, float) {
    constexpr std::intptr_t MakerDataRequest = 256;
    constexpr std::size_t ItemSize = 32;
    constexpr std::int32_t MaxItems = 1 << 20;
    if (index != MakeFourCC("KVvi") || value != MakerDataRequest || !data)
        return 0;
    const std::int32_t itemCount = static_cast<const TMakerDataHead*>(data)->ItemCount;
    if (itemCount < 0 || itemCount > MaxItems)
        return 0;

    // The workstation declares the record with one item, even when it has none.
    TBytes copy = CopyPluginBytes(data, sizeof(TMakerDataHead) + itemCount * ItemSize);
    copy.resize(copy.size() + ItemSize);
    Host.VendorData(copy.data());
    return 0;
}

void TVSTPlugin::UpdateDisplay(const AEffect& record) {
    if (FDestroying)
        return;
    if (FInGetChunk || FBusy) {
        FDisplayUpdateDeferred = true;
        return;
    }

    if (HasEditor && GetOption(poIdleEditors)) {
        bool anyOpen = false;
        for (int i = 0; i < EditorCount(); ++i) {
            if (TBaseAudioPluginEditor* editor = GetEditor(i); editor && editor->IsOpen) {
                editor->Idle();
                anyOpen = true;
            }
        }
        if (anyOpen)
            NotifyEditorResized(true);
    }
    if (GetOption(poWatchProgram))
        CheckCurrentProgram();
    CheckLatency(record);
    if (FCreating && FEffect.ParamCount() != ParamCount)
        RefreshInfo();
    NotifyInfoChanged(InfoPrograms | InfoKeyNames | (FEffect ? InfoParams : 0), true);
}

void TVSTPlugin::ReplayDeferredDisplayUpdate() {
    if (std::exchange(FDisplayUpdateDeferred, false) && FEffect)
        UpdateDisplay(*FEffect.Record());
}

void TVSTPlugin::CheckLatency(const AEffect& record) {
    if (std::exchange(Latency, record.initialDelay) != record.initialDelay)
        NotifyLatencyChanged();
}

void TVSTPlugin::IdleOnRequest() {
    // A plugin may ask for idle time from within its idle time.
    if (FBusy || FIdlingOnRequest)
        return;
    const TScopedValue idling(FIdlingOnRequest, true);
    Idle();
}

void TVSTPlugin::ForwardPluginEvents(const VstEvents& events) {
    for (int i = 0; i < events.numEvents; ++i) {
        const VstEvent* event = events.Events()[i];
        if (event && event->type == kVstMidiType) {
            const auto& bytes = reinterpret_cast<const VstMidiEvent*>(event)->midiData;
            SendMidiOut(PackMidiMessage(bytes[0], bytes[1], bytes[2]), true);
        } else if (event && event->type == kVstSysExType) {
            const auto& dump = *reinterpret_cast<const VstMidiSysexEvent*>(event);
            if (dump.sysexDump && dump.dumpBytes >= 0)
                SendSysExOut(0, dump.dumpBytes, dump.sysexDump);
        }
    }
}

} // namespace rb
