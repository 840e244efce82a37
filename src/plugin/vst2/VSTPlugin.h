#pragma once

#include "plugin/model/AudioPlugin.h"
#include "plugin/model/PinBuffers.h"
#include "plugin/vst2/VstEffect.h"
#include "plugin/vst2/VstEventQueue.h"
#include "runtime/Handles.h"

#include <atomic>
#include <optional>

namespace rb {

class TVSTPlugin;
struct TFxbRecord;
struct TVst2State;
struct TVst2StateParams;

/// What the back end asks of a VST 2 editor beyond the common operations.
class TVSTEditorBase : public TBaseAudioPluginEditor {
public:
    using TBaseAudioPluginEditor::TBaseAudioPluginEditor;

    /// Gives the editor's window, if it has one, the size in Width and Height, which the plugin itself asked for.
    virtual void FitWindow() = 0;
};

/// The back end also runs in programs without a GUI toolkit. One that has it sets these at start-up.
struct TVstGuiLink {
    /// Without it, plugins get no editor object.
    std::unique_ptr<TVSTEditorBase> (*CreateEditor)(TVSTPlugin& plugin) = nullptr;
    /// Without it, a question to the user goes through the plugin's host.
    int (*ShowMessageBox)(std::wstring_view text, int flags) = nullptr;
};
extern TVstGuiLink VstGuiLink;

/// Who we say we are to every plugin, in UTF-8. A bridge program takes on the names of its peer.
struct TVstHostIdentity {
    char Vendor[64] = "Korvell";
    char Product[64] = "Tessa Wrapper";
};
extern TVstHostIdentity VstHostIdentity;

/// A VST 2 plugin that runs in this process.
///
/// Create one at a time: until its entry point has returned, a plugin cannot say who is calling back. Notes and MIDI
/// may be queued from any thread. A crash in the plugin is raised as EExternalFault by the operation that called it,
/// unless that operation says otherwise; creation and destruction never raise.
class TVSTPlugin : public TBaseAudioPlugin {
public:
    /// `entryName` is tried before the usual names of the entry point. A plugin that loads is also made active.
    TVSTPlugin(TAudioPluginHostIf* host, const TPluginLoadInfo& loadInfo, const TPluginAudioSettings& settings,
               const std::string& entryName = {});
    ~TVSTPlugin() override;

    static TVstEntryProc FindEntryPoint(HMODULE module, const std::string& name);

    /// For editors, and for requests that have no operation here.
    const TVstEffect& Effect() const { return FEffect; }

    // Identity: VSTPluginInfo.cpp
    void RefreshInfo() override;
    void ReadShellPlugins() override;
    std::wstring GetVersionText() override;
    std::wstring GetCategoryText() override;
    std::int32_t GetUniqueID() override;
    bool IsSamePlugin(const TPluginLoadInfo& loadInfo) override;
    void SendMakerCommand(std::int32_t command) override;
    /// The class id of the plugin's VST 3 edition.
    TGuid GetVst3ClassID();

    // Audio, events and transport: VSTPluginProcess.cpp
    /// Only for plugins with CapsProcessBuses; any other just gets its events.
    void ProcessBuses(TAudioBuffers inputs, TAudioBuffers outputs, int frames) override;
    /// A plugin without CapsReplacing adds to the outputs. Pins without a buffer get silence.
    void Process(TAudioBuffers inputs, TAudioBuffers outputs, int frames) override;
    void Reset() override;
    void SendMidiMessage(int bus, std::uint32_t message, int sampleOffset) override;
    void NoteOn(int bus, std::int32_t noteID, float initialPitch, float pitch, std::uint8_t velocity,
                std::uint8_t channel, int length, std::int32_t flags, int sampleOffset) override;
    void NoteOff(int bus, std::int32_t noteID, float pitch, std::uint8_t velocity, std::uint8_t channel,
                 std::int32_t flags, int sampleOffset) override;
    void SetSampleRate(int rate) override;
    void SetBlockSize(int frames) override;
    void SetTempo(double beatsPerMinute) override;
    void SetPlaying(bool playing) override;
    /// A crash is only logged.
    void SetActive(bool active) override;
    std::wstring GetMidiKeyName(int key) override;

    // Parameters and programs: VSTPluginPrograms.cpp
    std::wstring GetParamName(int index) override;
    std::wstring GetParamDisplay(int index, bool graphic) override;
    std::wstring GetParamLabel(int index) override;
    float GetParamValue(int index) override;
    void SetParamValue(int index, float value, bool refreshEditors, bool report) override;
    int GetCurrentProgram() override;
    /// A crash gives an empty name.
    std::wstring GetProgramName(int index) override;
    /// A program that the plugin does not have is ignored.
    void SelectProgram(int index) override;
    /// Refused without poKeepPrograms.
    void SetProgramName(int index, std::wstring& name, bool notify) override;
    void SetOption(int option, bool on) override;
    /// The snapshot holds the current program alone.
    void StoreStateSnapshot() override;
    void RestoreStateSnapshot() override;

    /// VSTPluginState.cpp. Tells the user when the plugin fails or the state is damaged; a damaged one changes nothing.
    void SaveRestoreState(TStream& stream, bool save) override;

    // Preset files: VSTPluginPresets.cpp
    void LoadCubasePreset(TStream& stream) override;
    void SaveCubasePreset(TStream& stream, bool bank) override;
    void LoadVstPreset(TStream& stream) override;

    // The plugin's side of its editor: VSTPluginEditing.cpp
    void Idle() override;
    bool EditorKeyDown(int virtualKey, std::int32_t shiftFlags) override;
    bool EditorKeyUp(int virtualKey, std::int32_t shiftFlags) override;
    bool EditorMouseWheel(int delta) override;
    /// Asks the host for this size, and again at every Idle for as long as it refuses.
    void ApplyEditorSize(int width, int height);
    /// Has the next Idle read the editor's size again.
    void EditorSizeMayHaveChanged() { FEditorSizeState = TEditorSizeState::Suspect; }

protected:
    virtual std::intptr_t HandleVendorSpecific(std::int32_t index, std::intptr_t value, void* data, float option);

private:
    /// One saved program: its chunk or, for a plugin without chunks, its values.
    struct TProgramBackup {
        int Program = -1;
        std::wstring Name;
        TBytes Chunk;
        std::vector<float> Values;

        bool IsValid() const { return !Chunk.empty() || !Values.empty(); }
    };

    enum class TEditorSizeState { Refused, Settled, Suspect };

    // Loading: VSTPlugin.cpp
    bool Load(const std::string& entryName);
    bool LoadModule();
    AEffect* CallEntryPoint(TVstEntryProc entry);
    void Open(AEffect& record);
    void ReadName();
    void SendDisplayScale();
    void OpenPrograms();
    void FinishCreation();
    void CloseEffect();
    void UnloadModule();

    // The host callback: VSTPluginCallback.cpp
    static std::intptr_t VstAudioMasterCallback(AEffect* record, std::int32_t opcode, std::int32_t index,
                                                std::intptr_t value, void* data, float option);
    static std::optional<std::intptr_t> AnswerForAnyPlugin(TVSTPlugin* plugin, std::int32_t opcode, void* data);
    std::intptr_t HandleAudioMaster(std::int32_t opcode, std::int32_t index, std::intptr_t value, void* data,
                                    float option);
    void UpdateDisplay(const AEffect& record);
    void ReplayDeferredDisplayUpdate();
    void CheckLatency(const AEffect& record);
    void IdleOnRequest();
    void ForwardPluginEvents(const VstEvents& events);
    void FillTimeInfo(std::int32_t request);

    void RunBlock(bool replacing, TAudioBuffers inputs, TAudioBuffers outputs, int frames, int samplesPerBuffer);
    void SendQueuedEvents();
    void DispatchSuspended(std::int32_t opcode, std::intptr_t value, float option);

    std::wstring ReadParamText(std::int32_t opcode, int index);
    bool HasProgram(int index) const { return index >= 0 && index < FEffect.ProgramCount(); }
    int GetProgramRaw();
    /// Switches without taking edits back.
    void SetProgramRaw(int index);
    std::wstring ReadProgramName(int index, bool force);
    std::wstring ReadNameBySwitching(int index);
    void SetProgramNameRaw(int index, std::wstring_view name, bool notify);
    std::vector<float> ReadParamValues();
    void SetParamValues(std::span<const float> values, bool refreshEditors, bool report);
    TProgramBackup TakeProgramSnapshot();
    void ClearProgramSnapshot() { FProgramSnapshot = {}; }
    /// By value, as the plugin may call back meanwhile and have the original replaced.
    void ApplyProgramSnapshot(TProgramBackup snapshot);
    void BackupAllPrograms();
    void CheckCurrentProgram();

    void SaveState(TStream& stream);
    std::optional<TBytes> FetchStateChunk();
    void WriteStateChunk(TStream& stream, const TBytes& chunk);
    TVst2StateParams CollectStateParams();
    void RestoreState(TStream& stream);
    void ApplyState(TVst2State state);
    void ApplyStateChunk(TVst2State& state, int program);
    void ApplyStateParams(const TVst2State& state, int program);
    void ReportReadError(int logStep);

    void SyncCurrentID();
    void ApplyPreset(std::vector<TFxbRecord> records);
    bool AcceptsPreset(const TFxbRecord& first);
    void ApplyBank(std::span<const TFxbRecord> programs);
    std::vector<TFxbRecord> CollectPreset(bool bank);

    void SettleEditorSize();
    TBaseAudioPluginEditor* OpenEditor() const;
    bool SendEditorKey(std::int32_t opcode, int virtualKey);

    static std::atomic<TVSTPlugin*> FPluginBeingCreated;

    TLibraryHandle FModule;
    TVstEffect FEffect;
    char FFolder[264] = {};
    std::int32_t FCurrentID = 0;
    std::intptr_t FVstVersion = 0;
    bool FVst1Mode = false;
    bool FProgramsAreChunks = false;

    bool FCreating = false;
    bool FDestroying = false;
    bool FBusy = false; ///< Being opened or restored: the plugin's requests for idle time and display updates wait.
    bool FInGetChunk = false;
    bool FDisplayUpdateDeferred = false;

    bool FMidiWanted = false;
    TVstEventQueue FEvents;
    TPinBuffers FInputs;
    TPinBuffers FOutputs;
    bool FTransportChanged = false;
    std::uint32_t FActivationTime = 0; ///< Milliseconds.
    VstTimeInfo FTimeInfo{};

    // A VST 1 plugin can name a program only by switching to it, so its names are read once.
    std::vector<std::wstring> FProgramNames;
    std::vector<std::wstring> FParamNames;
    TProgramBackup FProgramSnapshot; ///< The current program as it was selected; none with poKeepPrograms.
    TProgramBackup FStateSnapshot;
    std::vector<TProgramBackup> FProgramBackups;
    bool FCheckingProgram = false;

    bool FWantsIdle = false;
    bool FIdlingOnRequest = false;
    std::int64_t FIdleCount = 0;
    TEditorSizeState FEditorSizeState = TEditorSizeState::Settled;
    TSize FPendingEditorSize;
};

} // namespace rb
