#pragma once

#include "plugin/model/AudioPlugin.h"
#include "plugin/model/PinBuffers.h"
#include "plugin/vst3/PresonusCommands.h"
#include "plugin/vst3/VST3BStream.h"
#include "plugin/vst3/VST3ContextMenu.h"
#include "plugin/vst3/VST3EventList.h"
#include "plugin/vst3/VST3ParameterChanges.h"
#include "plugin/vst3/Vst3MidiAssignments.h"
#include "plugin/vst3/Vst3Module.h"
#include "plugin/vst3/Vst3ParamTable.h"
#include "plugin/vst3/Vst3PresetFolders.h"

namespace rb {

struct TPluginFileInfo;

/// What the back end asks of a VST 3 editor beyond the common operations.
class TVST3EditorBase : public TBaseAudioPluginEditor {
public:
    using TBaseAudioPluginEditor::TBaseAudioPluginEditor;

    /// Gives back everything of the plugin's, whose module is about to be unloaded.
    virtual void CloseAndReleaseView() = 0;
    /// Both answer whether there is a view and it took the input.
    virtual bool KeyToView(bool down, int virtualKey, std::int32_t shiftFlags) = 0;
    virtual bool WheelToView(float notches) = 0;
};

/// The back end also runs in programs without a GUI toolkit. One that has it sets this at start-up.
struct TVst3GuiLink {
    /// Without it, plugins get no editor object.
    std::unique_ptr<TVST3EditorBase> (*CreateEditor)(TVST3Plugin& plugin) = nullptr;
};
extern TVst3GuiLink Vst3GuiLink;

/// One audio class of a VST 3 module, running in this process. When the module has several and the load record names
/// none, this is a shell that only lists them.
///
/// Notes, MIDI and parameter values may be queued from any thread, and the plugin may ask for a restart from any.
/// A crash in the plugin is raised as EExternalFault by the operation that called it, unless that operation says
/// otherwise; creation and destruction never raise.
class TVST3Plugin : public TBaseAudioPlugin {
public:
    /// The plugin is not active at first.
    TVST3Plugin(TAudioPluginHostIf* host, const TPluginLoadInfo& loadInfo, const TPluginAudioSettings& settings);
    ~TVST3Plugin() override;

    /// The lookup behind queryInterface of the five host-side objects.
    tresult QueryInterface(const TUID& interfaceID, void** object);
    /// Null for a shell, and after a failed load.
    IAudioProcessor* Processor() const { return FProcessor.Get(); }

    // Identity, buses and activation: VST3PluginSetup.cpp
    void RefreshInfo() override;
    bool IsSamePlugin(const TPluginLoadInfo& loadInfo) override { return loadInfo.ClassID == LoadInfo.ClassID; }
    /// The version of the interface that the plugin was built for.
    std::wstring GetVersionText() override { return FVersionText; }
    std::wstring GetCategoryText() override { return FCategoryText; }
    void SetActive(bool active) override;
    void Reset() override;
    void SetSampleRate(int rate) override;
    void SetBlockSize(int frames) override;
    void SetProcessMode(std::int32_t flags) override;
    void SetBusActive(bool isInput, int index, bool active, bool force) override;
    void SetPresentationLatency(int input, int output) override;
    /// Reads again what the TRestartFlag bits name, and tells the host; also of the programs, when the plugin built
    /// them anew. The MIDI assignments are read on the thread that made the plugin, so a restart on another leaves them
    /// to the next SyncEditorParams.
    void Restart(std::int32_t flags);

    // Audio and events: VST3PluginProcess.cpp
    /// The buffers go to the buses in order. Channels without one get silence.
    void Process(TAudioBuffers inputs, TAudioBuffers outputs, int frames) override;
    /// Controllers and pitch bend reach the parameters that the plugin maps them to, as it last told: at load, or by a
    /// restart. Only notes arrive as events.
    void SendMidiMessage(int bus, std::uint32_t message, int sampleOffset) override;
    void NoteOn(int bus, std::int32_t noteID, float initialPitch, float pitch, std::uint8_t velocity,
                std::uint8_t channel, int length, std::int32_t flags, int sampleOffset) override;
    void NoteOff(int bus, std::int32_t noteID, float pitch, std::uint8_t velocity, std::uint8_t channel,
                 std::int32_t flags, int sampleOffset) override;
    void PitchBend(int bus, std::uint8_t channel, int cents, int sampleOffset) override;
    void SetPitchBendRange(int semitones) override;

    // Parameters: VST3PluginParams.cpp
    std::wstring GetParamName(int index) override { return FParams.TitleAt(index); }
    std::wstring GetParamLabel(int index) override { return FParams.UnitsAt(index); }
    std::wstring GetParamDisplay(int index, bool graphic) override;
    /// The controller's value. It follows a change made on another thread than the one that loaded the plugin only at
    /// the next SyncEditorParams.
    float GetParamValue(int index) override;
    /// The controller hears of the value at once on the thread that loaded the plugin, where it answers, and at the
    /// next SyncEditorParams from any other.
    void SetParamValue(int index, float value, bool refreshEditors, bool report) override;
    /// GUI thread. Hands the controller the values that were set on other threads, or that the processor reported,
    /// since the last call, and reads the MIDI assignments that a restart on another thread has left.
    void SyncEditorParams() override;
    /// -1 for an unknown id.
    int ParamIndexOfId(ParamID id) const { return FParams.IndexOf(id); }
    /// Passes an edit in the plugin's editor on to the host and to the processor.
    void ControllerEdited(ParamID id, double value);

    // State: VST3PluginState.cpp. A crash in saving, restoring or a snapshot is shown to the user, and not raised.
    void SaveRestoreState(TStream& stream, bool save) override;
    void StoreStateSnapshot() override;
    void RestoreStateSnapshot() override;
    void LoadVstPreset(TStream& stream) override;

    // Programs: VST3PluginPrograms.cpp. Those of the plugin's lists come first, then its preset files.
    void ReadPrograms();
    /// Changes only with a program that was passed as data.
    int GetCurrentProgram() override { return FCurrentProgram; }
    std::wstring GetProgramName(int index) override;
    void SelectProgram(int index) override;
    /// Always refused.
    void SetProgramName(int index, std::wstring& name, bool /*notify*/) override { name = GetProgramName(index); }

    // The plugin's side of its editor: VST3PluginEditing.cpp
    /// A new view of the controller's; null when it offers none.
    TInterfacePtr<IPlugView> CreateEditorView() const;
    /// Has the next Idle tell the host.
    void EditorWasResized() { FEditorResized = true; }
    void Idle() override;
    bool EditorKeyDown(int virtualKey, std::int32_t shiftFlags) override;
    bool EditorKeyUp(int virtualKey, std::int32_t shiftFlags) override;
    bool EditorMouseWheel(int delta) override;
    void MenuItemClicked(TMenuItemList& items, int index) override;

private:
    static constexpr int DefaultPitchBendRange = 2;

    struct TUnitProgram {
        std::int32_t UnitID;
        std::int32_t ListID;
        std::int32_t IndexInList;

        bool operator==(const TUnitProgram&) const = default;
    };

    /// One side of the audio buses as a block presents it. Only Process touches it, so no restart can free it.
    struct TBlockBuses {
        std::vector<AudioBusBuffers> Buses;
        TPinBuffers Channels;

        void Arrange(std::span<const TPluginBus> buses, std::span<const TBusActivity> activity, TAudioBuffers buffers,
                     int frames);
    };

    // Loading and release: VST3Plugin.cpp
    bool LoadPlugin();
    bool MakePlugin();
    bool FinishEarly(int stage, bool terminate);
    void BecomeShell(std::span<const TPluginFileInfo> classes);
    void ChooseClass(std::span<const TPluginFileInfo> classes);
    void ReadFactoryInfo();
    void ReadClassInfo();
    bool CreateController();
    void ConnectPluginObjects();
    void ShareComponentState();
    void ReleasePluginObjects(bool terminate);
    void ReleaseViews();
    template <typename Step>
    void Attempt(Step step);
    template <typename... Interfaces>
    void Release(TInterfacePtr<Interfaces>&... objects);

    std::vector<TPluginBus> ReadBuses(TMediaType media, TBusDirection direction);
    void ReadAudioBuses();
    void ReadEventBuses();
    void ReadLatency();
    std::uint32_t SampleSizeCaps();
    void ApplyBusArrangements();
    void ActivateProcessing(bool on);
    void SetupProcessing();
    TVst3ProcessMode Vst3ProcessMode() const { return IsOffline() ? kOffline : kRealtime; }

    /// The parameter changes that a block hands the processor.
    struct TBlockChanges {
        TVST3ParameterChanges& Input;
        TVST3ParameterChanges& Output;
    };

    ProcessContext MakeProcessContext();
    /// What the writers have filled since the last block becomes this block's, and they get the other sets.
    TBlockChanges SwapChangePairs();
    void DeliverOutputChanges();
    Event MakeNoteEvent(Event::TType type, int bus, std::int32_t flags, int sampleOffset);
    void QueueEvent(const Event& event);
    void QueueController(int bus, std::uint8_t channel, std::int16_t controller, double value, int sampleOffset);
    /// Has the MIDI assignments read again, at once on the controller's thread.
    void MidiAssignmentsChanged();
    void ReadStaleMidiAssignments();

    void ReadParameterInfo();
    void QueueParamChange(ParamID id, int sampleOffset, double value, bool toController = true);
    /// Gives the controller the values that it has yet to hear of. A selection or a state comes after the values set
    /// before it, as the host made those calls, and the restart that a value may cause loses none of them.
    void HandPendingValuesToController();
    void HandToController(const TVst3ParamTable::TValue& param);
    /// An edit that the owner makes on the controller's own thread reaches the controller at once, after the values
    /// set before it and before any block that follows can change what the value leaves in the plugin. From other
    /// threads it waits for SyncEditorParams, or for an edit on that thread.
    void HandEditToController(ParamID id);
    /// Has the component take a state by `take`, which answers whether it did. The controller hears of the values set
    /// before it first. The state replaces them in the processor only when the component took it; otherwise they
    /// reach the processor with the next block, so that both halves end with the same values.
    template <typename Take>
    bool TakeComponentState(Take take);
    /// The edits still queued for the processor and those still marked for the controller are set aside together, and
    /// the blocks get none written later until they are put back or dropped.
    std::vector<TVst3ParamTable::TValue> SetEditsAside();
    void PutEditsBack(std::span<const TVst3ParamTable::TValue> marked);
    void DropEditsSetAside();

    template <typename Source>
    bool FetchState(Source& source, tresult (Source::*getState)(IBStream*), TVST3BStream& state);
    void SaveState(TStream& stream);
    void RestoreState(TStream& stream);
    void SetComponentState(TVST3BStream& state, bool controllerToo);
    void SetControllerState(TVST3BStream& state);
    std::wstring RestoreFailureText(std::wstring_view part) const;

    std::vector<TUnitProgram> ReadUnitPrograms();
    std::optional<TUnitProgram> UnitProgramAt(int index);
    std::optional<TVst3PresetFile> PresetFileAt(int index);
    std::optional<ParamID> FindProgramChangeParam(std::int32_t unitID) const;
    bool TransferProgramData(const TUnitProgram& program);
    void LoadPresetFile(const std::wstring& path);

    TVST3EditorBase* Vst3Editor(int index) const;

    TInterfacePtr<TVST3HostInstance> FHostContext = MakeVst3Object<TVST3HostInstance>(*this);
    TInterfacePtr<TVST3ComponentHandler> FHandler = MakeVst3Object<TVST3ComponentHandler>(*this);
    TInterfacePtr<TVST3ComponentHandler3> FMenuHandler = MakeVst3Object<TVST3ComponentHandler3>(*this);
    TInterfacePtr<TVST3UnitHandler> FUnitHandler = MakeVst3Object<TVST3UnitHandler>(*this);
    TInterfacePtr<TPresonusHostCommandHandler> FCommandHandler = MakeVst3Object<TPresonusHostCommandHandler>(*this);

    // Once loaded there is a component, a processor and a controller, or none of them.
    TVst3Module FModule;
    TInterfacePtr<IComponent> FComponent;
    TInterfacePtr<IAudioProcessor> FProcessor;
    TInterfacePtr<IEditController> FController;
    bool FSingleComponent = false; ///< The component is its own controller.
    DWORD FControllerThread = 0;   ///< The one that made the controller, where it expects its calls.
    TInterfacePtr<IUnitInfo> FUnitInfo;
    TInterfacePtr<IMidiMapping> FMidiMapping;
    TInterfacePtr<IConnectionPoint> FComponentConnection;
    TInterfacePtr<IConnectionPoint> FControllerConnection;
    TInterfacePtr<IProgramListData> FProgramListData;
    std::wstring FVersionText;
    std::wstring FCategoryText;

    /// Guards the base's bus tables and the program tables. It is never held across a call to the plugin or the host.
    TCriticalSection FTableLock;
    std::vector<TUnitProgram> FUnitPrograms;
    std::vector<TVst3PresetFile> FPresetFiles;
    std::atomic<int> FCurrentProgram = 0;
    /// Counts the readings of the programs that found others than the reading before.
    std::atomic<std::uint32_t> FProgramTablesRead = 0;
    TVst3ParamTable FParams;
    TVst3MidiAssignments FMidiAssignments;
    std::atomic<bool> FMidiAssignmentsStale = true;
    /// Makes an edit's two halves, queued for the processor and marked for the controller, one step for a state that
    /// sets them aside. Held only by the parameter operations here, and never across a call to the plugin.
    TCriticalSection FEditLock;

    /// Held while the plugin processes, and to add an event.
    TCriticalSection FProcessLock;
    TBlockBuses FInputs;
    TBlockBuses FOutputs;
    TInterfacePtr<TVST3EventList> FInputEvents = MakeVst3Object<TVST3EventList>();
    TInterfacePtr<TVST3EventList> FOutputEvents = MakeVst3Object<TVST3EventList>();
    TVST3ChangePair FInputChanges;
    TVST3ChangePair FOutputChanges;
    std::atomic<std::uint32_t> FActivationTime;               ///< Milliseconds.
    std::atomic<int> FPitchBendRange = DefaultPitchBendRange; ///< Semitones.
    std::atomic<std::int64_t> FSamplesSinceActivation = 0;

    TInterfacePtr<TVST3BStream> FComponentSnapshot;
    TInterfacePtr<TVST3BStream> FControllerSnapshot;
    bool FEditorResized = false;
};

} // namespace rb
