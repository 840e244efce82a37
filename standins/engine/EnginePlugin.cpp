// The engine's face as a VST 2 instrument.

#include "engine/Guitar.h"
#include "plugin/vst2/Vst2Abi.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <span>
#include <string_view>

namespace engine {
namespace {

using namespace rb;

/// Any thread may set parameters, the program and the rate; the audio thread picks them up at its next block.
class TEnginePlugin {
public:
    AEffect Effect{};

    TEnginePlugin();

private:
    static constexpr std::size_t ShortTextSize = 8;
    static constexpr std::size_t NameSize = 24;
    static constexpr std::size_t MaxEvents = 1024;
    static constexpr std::int32_t Version = 1000;
    static constexpr std::int32_t OutputCount = 2;
    static constexpr float DefaultSampleRate = 44100;
    static constexpr std::uint8_t DataBits = 0x7F;

    static TEnginePlugin& Of(AEffect* effect) { return *static_cast<TEnginePlugin*>(effect->object); }
    static bool IsParam(int index) { return index >= 0 && index < ParamCount; }
    static bool IsProgram(intptr_t index) { return index >= 0 && index < ProgramCount; }
    static intptr_t Answer(void* buffer, std::size_t size, const char* text);

    std::atomic<float>& Value(int index) { return FValues[FProgram][index]; }
    intptr_t Dispatch(int32_t opcode, int32_t index, intptr_t value, void* data, float option);
    void Queue(const VstEvents& events);
    void CatchUp();
    void Play(const VstMidiEvent& event);
    void Process(float* left, float* right, int frames);

    std::atomic<float> FValues[ProgramCount][ParamCount];
    std::atomic<int> FProgram = 0;
    std::atomic<float> FSampleRate = DefaultSampleRate;
    std::atomic<bool> FSuspended = false;
    std::vector<VstMidiEvent> FEvents;
    TGuitar FGuitar;
};

TEnginePlugin::TEnginePlugin() {
    for (int program = 0; program < ProgramCount; ++program)
        std::ranges::copy(Programs[program].Settings, FValues[program]);
    FEvents.reserve(MaxEvents);

    Effect.magic = kEffectMagic;
    Effect.object = this;
    Effect.uniqueID = FourCC("RfBl");
    Effect.version = Version;
    Effect.flags = effFlagsCanReplacing | effFlagsIsSynth;
    Effect.numPrograms = ProgramCount;
    Effect.numParams = ParamCount;
    Effect.numOutputs = OutputCount;
    Effect.dispatcher = [](AEffect* effect, auto... arguments) { return Of(effect).Dispatch(arguments...); };
    Effect.getParameter = [](AEffect* effect, int32_t index) {
        return IsParam(index) ? Of(effect).Value(index).load() : 0.f;
    };
    Effect.setParameter = [](AEffect* effect, int32_t index, float value) {
        if (IsParam(index) && !std::isnan(value))
            Of(effect).Value(index) = std::clamp(value, 0.f, 1.f);
    };
    Effect.processReplacing = [](AEffect* effect, float**, float** outputs, int32_t frames) {
        Of(effect).Process(outputs[0], outputs[1], std::max(frames, 0));
    };
}

intptr_t TEnginePlugin::Answer(void* buffer, std::size_t size, const char* text) {
    std::snprintf(static_cast<char*>(buffer), size, "%s", text);
    return 1;
}

intptr_t TEnginePlugin::Dispatch(int32_t opcode, int32_t index, intptr_t value, void* data, float option) {
    switch (opcode) {
    case effClose:
        delete this;
        return 1;
    case effSetProgram:
        if (IsProgram(value))
            FProgram = static_cast<int>(value);
        return 0;
    case effGetProgram:
        return FProgram;
    case effGetProgramName:
        return Answer(data, NameSize, Programs[FProgram].Name);
    case effGetProgramNameIndexed:
        return IsProgram(index) ? Answer(data, NameSize, Programs[index].Name) : 0;
    case effGetParamName:
        return IsParam(index) ? Answer(data, ShortTextSize, ParamNames[index]) : 0;
    case effGetParamLabel:
        return Answer(data, ShortTextSize, "%");
    case effGetParamDisplay:
        return IsParam(index) && std::snprintf(static_cast<char*>(data), ShortTextSize, "%.0f", 100. * Value(index));
    case effSetSampleRate:
        if (option >= 1 && std::isfinite(option))
            FSampleRate = option;
        return 0;
    case effMainsChanged:
        if (value == 0)
            FSuspended = true;
        return 0;
    case effProcessEvents:
        Queue(*static_cast<const VstEvents*>(data));
        return 1;
    case effCanBeAutomated:
        return IsParam(index);
    case effGetPlugCategory:
        return kPlugCategSynth;
    case effGetEffectName:
    case effGetProductString:
        return Answer(data, NameSize, "Riffblade Engine");
    case effCanDo:
        return std::string_view(static_cast<const char*>(data)).starts_with("receiveVst");
    case effGetVstVersion:
        return kVstVersion;
    default:
        return 0;
    }
}

void TEnginePlugin::Queue(const VstEvents& events) {
    for (const VstEvent* event : std::span(events.Events(), std::max(events.numEvents, 0))) {
        if (event->type != kVstMidiType)
            continue;
        // In a flood the waiting events play early: a dropped note-off would leave its note stuck.
        if (FEvents.size() == MaxEvents) {
            CatchUp();
            for (const VstMidiEvent& waiting : FEvents)
                Play(waiting);
            FEvents.clear();
        }
        FEvents.push_back(*reinterpret_cast<const VstMidiEvent*>(event));
    }
}

void TEnginePlugin::CatchUp() {
    std::ranges::copy(FValues[FProgram], FGuitar.Settings.begin());
    FGuitar.SampleRate = FSampleRate;
    if (FSuspended.exchange(false))
        FGuitar.Silence();
}

void TEnginePlugin::Play(const VstMidiEvent& event) {
    FGuitar.Midi(event.midiData[0], event.midiData[1] & DataBits, event.midiData[2] & DataBits);
}

void TEnginePlugin::Process(float* left, float* right, int frames) {
    CatchUp();
    int done = 0;
    for (const VstMidiEvent& event : FEvents) {
        const int due = std::clamp(event.deltaFrames, done, frames);
        FGuitar.Render(left + done, due - done);
        Play(event);
        done = due;
    }
    FEvents.clear();
    FGuitar.Render(left + done, frames - done);
    std::copy_n(left, frames, right);
}

} // namespace
} // namespace engine

extern "C" __declspec(dllexport) rb::AEffect* VSTPluginMain(rb::TVstDispatchProc) {
    try {
        return &(new engine::TEnginePlugin)->Effect; // Freed by effClose.
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
