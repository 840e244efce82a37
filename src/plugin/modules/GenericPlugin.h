#pragma once

#include "plugin/model/AudioPlugin.h"
#include "plugin/modules/GenericPluginHost.h"
#include "plugin/modules/ModuleAbi.h"
#include "plugin/modules/ModuleCall.h"
#include "runtime/Handles.h"

namespace rb {

/// A plugin of a format that only a format module knows. Each operation is one call to the module's plugin object, on
/// the caller's thread. A fault in the module is raised as EExternalFault, except in creation and destruction, which
/// log it. Without that object nothing is called, and every answer is empty, 0 or false.
class TGenericPlugin : public TBaseAudioPlugin {
public:
    TGenericPlugin(TAudioPluginHostIf* host, const TPluginLoadInfo& loadInfo, const TPluginAudioSettings& settings,
                   const std::wstring& modulePath);
    ~TGenericPlugin() override;

    // Information
    void RefreshInfo() override;
    bool IsSamePlugin(const TPluginLoadInfo& loadInfo) override;
    std::wstring GetVersionText() override;
    std::wstring GetCategoryText() override;
    std::int32_t GetUniqueID() override;

    // Audio and events. The module takes the number of buffers from its own buses.
    /// Active becomes what the module makes of it.
    void SetActive(bool active) override;
    void Reset() override;
    void ProcessBuses(TAudioBuffers inputs, TAudioBuffers outputs, int frames) override;
    void Process(TAudioBuffers inputs, TAudioBuffers outputs, int frames) override;
    void SendMidiMessage(int bus, std::uint32_t message, int sampleOffset) override;
    void NoteOn(int bus, std::int32_t noteID, float initialPitch, float pitch, std::uint8_t velocity,
                std::uint8_t channel, int length, std::int32_t flags, int sampleOffset) override;
    void NoteOff(int bus, std::int32_t noteID, float pitch, std::uint8_t velocity, std::uint8_t channel,
                 std::int32_t flags, int sampleOffset) override;
    void NoteValueChange(int bus, std::int32_t noteID, int kind, float value, int sampleOffset) override;
    void PitchBend(int bus, std::uint8_t channel, int cents, int sampleOffset) override;
    void SetPitchBendRange(int semitones) override;

    // Audio settings and transport
    void SetSampleRate(int rate) override;
    void SetBlockSize(int frames) override;
    void SetTempo(double beatsPerMinute) override;
    void SetTimeSignature(const TTimeSignature& signature) override;
    void SetPlaying(bool playing) override;
    void SetSongPosition(std::int32_t position, bool jumped) override;
    void SetPresentationLatency(int input, int output) override;

    // Parameters
    std::wstring GetParamName(int index) override;
    std::wstring GetParamDisplay(int index, bool graphic) override;
    std::wstring GetParamLabel(int index) override;
    float GetParamValue(int index) override;
    void SetParamValue(int index, float value, bool refreshEditors, bool report) override;
    void RefreshParamInfo(bool now) override;

    // Programs and state. Whatever loads takes the whole rest of its stream.
    int GetCurrentProgram() override;
    std::wstring GetProgramName(int index) override;
    void SelectProgram(int index) override;
    void SetProgramName(int index, std::wstring& name, bool notify) override;
    void SaveRestoreState(TStream& stream, bool save) override;
    void LoadCubasePreset(TStream& stream) override;
    void SaveCubasePreset(TStream& stream, bool bank) override;
    void LoadVstPreset(TStream& stream) override;
    void StoreStateSnapshot() override;
    void RestoreStateSnapshot() override;

    // Editing
    void Idle() override;
    bool EditorKeyDown(int virtualKey, std::int32_t shiftFlags) override;
    bool EditorKeyUp(int virtualKey, std::int32_t shiftFlags) override;
    bool EditorMouseWheel(int delta) override;

    // Between the owner and the module
    void Op25() override;
    void Op28() override;
    void Op33() override;
    void Op43(float value) override;
    void Op44(std::int32_t first, std::int32_t second) override;
    void Op45(std::int32_t first, std::int32_t second) override;
    void Op48(std::int32_t value) override;
    std::int32_t Op59() override;
    bool Op71(std::wstring_view text) override;
    void Op81(std::int32_t value) override;
    void Op82() override;
    bool Op84() override;
    void Op90() override;
    void Op93() override;
    void Op94() override;
    bool Op96(std::int32_t first, std::int32_t second, std::int32_t shiftFlags) override;

private:
    void Load(TPluginAudioSettings settings);
    void ReadBuses();
    std::wstring GetText(TModuleText kind);

    template <typename Slot, typename... Args>
    auto Call(Slot slot, Args... args) {
        return CallSlot(FObject, slot, args...);
    }

    TGenericPluginHost FModuleHost;
    TLibraryHandle FLibrary;
    IModulePlugin* FObject = nullptr;
};

} // namespace rb
