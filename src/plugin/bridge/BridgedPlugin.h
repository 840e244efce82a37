#pragma once

#include "plugin/bridge/AutomationMarks.h"
#include "plugin/bridge/BridgeEventBuffer.h"
#include "plugin/bridge/WrapperBridge.h"
#include "plugin/model/AudioPlugin.h"
#include "runtime/Stream.h"

namespace rb {

class TBridgedPlugin;

/// How the host introduces itself to bridged plugins. The texts must outlive their use.
struct TBridgeHostIdentity {
    std::wstring_view Vendor = L"Korvell";
    std::wstring_view Product = L"Tessa Wrapper";
};
extern TBridgeHostIdentity BridgeHostIdentity;

/// Makes the editor of a bridged plugin that has one; the library of the editors sets it at start-up.
extern TMethod<std::unique_ptr<TBaseAudioPluginEditor>(TBridgedPlugin& plugin)> BridgedEditorFactory;

/// The bridge program that can load a plugin. A file-based format for its class must be registered.
TBridgeKind ChooseBridgeBitness(const TPluginLoadInfo& loadInfo);

/// A plugin that runs in a bridge program of its own, so that it may have another bit size and cannot crash the host.
///
/// Questions are answered from a description in shared memory; commands wait for the other process; events are queued
/// and travel with the next block. Once the process is gone, every call returns and blocks are silent.
/// The thread that creates the proxy must run a message loop: most callbacks to the host, and the news of a loss,
/// arrive there. Events and parameters may be sent from any thread.
class TBridgedPlugin final : public TBaseAudioPlugin {
public:
    /// Must not destroy the proxy, only see to it that this is done later. The proxy's own destruction raises it too,
    /// with the reason Destroyed.
    using TLostEvent = TMethod<void(TBridgedPlugin& plugin, TBridge& bridge, TDisconnectReason reason)>;

    /// Loads the plugin, from the folder given to SetBridgeFolder, unless `deferLoad`. Check IsValid afterwards.
    TBridgedPlugin(TAudioPluginHostIf* host, const TPluginLoadInfo* loadInfo, const TPluginAudioSettings& settings,
                   TLostEvent engineLost = nullptr, bool deferLoad = false);
    ~TBridgedPlugin() override;

    /// Starts the bridge program and has it load the plugin; waits up to five seconds for it to connect.
    /// A shell list in the load record must live until then.
    void LoadPluginNow();

    /// For the plugin's editor. It stays usable as long as any editor exists.
    TWrapperBridge& Bridge() { return FBridge; }

    /// Absent inputs count as silence; outputs that the plugin does not have are left alone.
    void Process(TAudioBuffers inputs, TAudioBuffers outputs, int frames) override;
    void ProcessBuses(TAudioBuffers inputs, TAudioBuffers outputs, int frames) override;
    void SendMidiMessage(int bus, std::uint32_t message, int sampleOffset) override;
    void NoteOn(int bus, std::int32_t noteID, float initialPitch, float pitch, std::uint8_t velocity,
                std::uint8_t channel, int length, std::int32_t flags, int sampleOffset) override;
    void NoteOff(int bus, std::int32_t noteID, float pitch, std::uint8_t velocity, std::uint8_t channel,
                 std::int32_t flags, int sampleOffset) override;
    void PitchBend(int bus, std::uint8_t channel, int cents, int sampleOffset) override;
    void SetPitchBendRange(int semitones) override;

    void Reset() override;
    void SetActive(bool active) override;
    void Idle() override;
    void SendMakerCommand(std::int32_t command) override;
    bool EditorMouseWheel(int delta) override;

    std::wstring GetParamName(int index) override;
    std::wstring GetParamDisplay(int index, bool graphic) override;
    std::wstring GetParamLabel(int index) override;
    float GetParamValue(int index) override;
    void SetParamValue(int index, float value, bool refreshEditors, bool report) override;
    /// A VST 3 plugin's controller hears in the bridge program of what it has yet to, as one here would, and the values
    /// read afterwards are its own. Other plugins have nothing to hear of.
    void SyncEditorParams() override;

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

    std::wstring GetMidiKeyName(int key) override;
    std::wstring GetVersionText() override;
    std::wstring GetCategoryText() override;
    std::int32_t GetUniqueID() override;
    bool IsSamePlugin(const TPluginLoadInfo& loadInfo) override;

    // With `now` these ask the plugin again; without, they only take over what the description says.
    void RefreshInfo() override;
    void RefreshParamInfo(bool now) override;
    void RefreshProgramInfo(bool now);
    void RefreshBusInfo(bool now);
    void RefreshEventBusInfo(bool now);

private:
    // Loading and the description
    void StartBridgeProgram();
    void BridgeProgramStarted(std::wstring_view executable, HANDLE process);
    void SendLoadRequest();
    bool WriteLoadRecord();
    void WriteHostFlags();
    void AdoptDescription();
    TPluginDescription DescriptionAfterRefresh(bool now, std::uint32_t parts);

    // State
    void SaveState(TStream& stream, TStateKind kind);
    void RestoreState(TStream& stream, TStateKind kind);

    // Blocks
    class TAudioLayout;
    void RunBlock(TCallKind kind, TAudioBuffers inputs, TAudioBuffers outputs, int frames);
    bool WriteBlock(const TAudioLayout& layout, TAudioBuffers inputs);
    TBridgeConfig FillConfig(int threadPriority);
    int AudioThreadPriority();
    void ReplayOutputEvents(const TSharedView& block);
    void ReplayOutputEvent(TBridgeEvent event);

    // Callbacks
    void BridgeMessageHandler(TBridge& bridge, int shareIndex, TBridgeMessage& message);
    void HandleLoadedPluginCallback(TBridgeMessage& message);
    void BridgePostedMessage(TBridge& bridge, std::uint32_t wParam, LPARAM lParam);
    void BridgeDisconnected(TBridge& bridge, TDisconnectReason reason);
    void BridgeLog(std::wstring_view text, TBridgeLogFlags flags);
    void ForwardSysEx(int port, int length);
    void ForwardVendorData();
    void ForwardAutomation(int index, float value);
    void AnswerParamMenuEntry(TBridgeMessage& message);
    void FollowChanges(std::int32_t changes, bool redrawEditor);
    void FollowEditorSize(bool redraw);

    const TLostEvent FEngineLost;
    bool FSharesOpen = false;
    bool FReady = true; ///< False while the description is known to be fresh, so that nothing is asked twice.
    std::atomic<bool> FProcessAllowed = false;
    std::atomic<std::int64_t> FTotalIn = 0;
    std::atomic<std::int64_t> FTotalOut = 0;
    std::atomic<bool> FRefreshEditorAfterBlock = false;
    std::atomic<bool> FEditorRefreshPending = false;

    struct TPriorityReading {
        DWORD ThreadId = 0;
        ULONGLONG Time = 0;
        int Priority = 0;
    } FAudioPriority;

    TSimpleBridgeEventBuffer FEvents;
    TMemoryStream FSnapshot;
    TAutomationMarks FAutomated;
    TWrapperBridge FBridge;
};

} // namespace rb
