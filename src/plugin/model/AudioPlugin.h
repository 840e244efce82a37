#pragma once

#include "plugin/model/AudioPluginEditor.h"
#include "plugin/model/AudioPluginHost.h"
#include "plugin/model/PluginRecords.h"
#include "plugin/model/ShellPluginInfo.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

class TStream;

/// The numbers are the options' bits in GetOptionBits. 0, 3 and 4 are only kept for the owner.
enum TPluginOption : int {
    poAutomation = 1,      ///< The plugin may report parameter changes. On at first.
    poLoopPositions = 2,   ///< The time information includes the loop. On at first.
    poHasSnapshot = 5,     ///< StoreStateSnapshot has run.
    poKeepPrograms = 6,    ///< Off, the edits of a program are taken back when another one is selected.
    poReturnFocus = 7,     ///< The editor keeps giving the keyboard focus back to the host.
    poIdleEditors = 8,     ///< Display updates and idle calls reach the editors. On at first.
    poWatchProgram = 9,    ///< A display update checks whether the plugin changed its program. On at first.
    poSkipFloatReset = 10, ///< The VST 2 host callback leaves the floating-point state alone.
};
constexpr int PluginOptionCount = 11;

// TBaseAudioPlugin::Caps. The remaining bits are the back ends' own.
constexpr std::uint32_t CapsMultiOut = 0x40;
constexpr std::uint32_t CapsMultiIn = 0x80;
constexpr std::uint32_t CapsReplacing = 0x100;
constexpr std::uint32_t CapsProcess = 0x200;
constexpr std::uint32_t CapsProcessBuses = 0x400;

/// The bridge program that a bridged plugin needs.
enum class TBridgeKind : std::uint8_t { None = 0, Bits32 = 2, Bits64 = 3 };

/// One buffer for each channel or, in ProcessBuses, for each bus with all its channels.
using TAudioBuffers = std::span<float* const>;

struct TOptionBits {
    std::int32_t Mask = 0;
    std::int32_t Bits = 0;
};

/// The one shape in which any plugin is hosted: bridged, VST 2, VST 3 or from a format module. It answers every
/// operation neutrally, keeps what all back ends share, and passes the plugin's news on to the host.
///
/// A back end loads its plugin in its constructor and does not throw when that fails: check IsValid. The owner calls
/// Process and ProcessBuses from its audio thread and the rest from its GUI thread; nothing is locked here.
/// The public fields are for the owner to read and for the back end to write. The numbered operations mean something
/// only to a format module.
class TBaseAudioPlugin : public TObject {
public:
    /// Without `host` the plugin makes a TDummyHost of its own; without `loadInfo` its record is blank.
    TBaseAudioPlugin(TAudioPluginHostIf* host, const TPluginLoadInfo* loadInfo, const TPluginAudioSettings& settings);
    ~TBaseAudioPlugin() override;

private:
    std::unique_ptr<TDummyHost> FOwnHost;

public:
    TAudioPluginHostIf& Host;

    // Identity
    TPluginLoadInfo LoadInfo;
    std::wstring Name;
    std::wstring DisplayName;
    std::wstring Vendor;
    std::wstring VendorUrl;
    std::wstring VendorEmail;
    TGuid ClassID{};
    bool IsShell = false;
    TShellPluginInfoList ShellPlugins;
    TBridgeKind BridgeKind = TBridgeKind::Bits64;

    // Condition
    bool IsValid = false;
    bool Active = false;
    bool BeingCreated = false;

    // What RefreshInfo reads from the plugin
    bool HasEditor = false;
    bool NoOwnEditor = false;
    bool WantsMidi = false;
    bool IsEffect = false;
    bool IsInstrument = false;
    std::uint32_t Caps = 0;
    int Latency = 0; ///< Samples.
    int ParamCount = 0;
    int ProgramCount = 0;
    std::vector<TPluginBus> InputBuses;
    std::vector<TPluginBus> OutputBuses;
    std::vector<TBusActivity> InputActive;
    std::vector<TBusActivity> OutputActive;
    std::vector<TPluginBus> EventInputBuses;
    std::vector<TPluginBus> EventOutputBuses;

    // What the owner's setters store
    int SampleRate;
    int BlockSize;
    double Tempo;
    TTimeSignature TimeSignature;
    double SamplesPerTick = 1;
    double TicksPerStep = 1;
    bool Playing = false;
    std::int32_t SongPosition = 0; ///< Samples.
    bool PositionJumped = false;   ///< The back end clears it once the plugin has been told.
    std::int32_t ProcessMode = 0x200;
    int LatencyIn = 0;
    int LatencyOut = 0;
    float Op43Value = -1;
    std::int32_t Op48Value = 48;
    std::int32_t Op81Value = 0;

    // From the plugin to the host; see the operations of TAudioPluginHostIf
    virtual void NotifyEditorResized(bool redraw);
    virtual void NotifyParamAutomated(int index, float value);
    virtual void NotifyIdle();
    virtual void ShowHint(std::wstring_view text, bool asStatus);
    virtual void NotifyInfoChanged(int flags, bool reread);
    virtual void SendMidiOut(std::uint32_t message, bool raw);
    virtual void SendSysExOut(int port, int length, const void* data);
    virtual std::int32_t SendNoteOnOut(int bus, std::int32_t noteID, float initialPitch, float pitch,
                                       std::uint8_t velocity, std::uint8_t channel, int length, std::int32_t flags,
                                       int sampleOffset);
    virtual void SendNoteOffOut(int bus, std::int32_t noteID, float pitch, std::uint8_t velocity, std::uint8_t channel,
                                std::int32_t flags, int sampleOffset);
    virtual void SendNoteValueOut(int bus, std::int32_t noteID, int kind, float value, int sampleOffset);
    /// Also ends BeingCreated.
    virtual void NotifyReady();
    virtual std::int32_t ConvertTime(TTimeConversion direction, std::int32_t value);
    virtual void NotifyIOChanged();
    virtual void LockPlugin(bool enter);
    virtual void NotifyLatencyChanged();
    /// Needs both poAutomation and the host's consent.
    virtual bool CanAutomateParam(int index);
    virtual bool IsPinConnected(int index, bool isInput);

    // Options and loading
    /// An unknown option is off, and stays so.
    virtual bool GetOption(int option) const;
    virtual void SetOption(int option, bool on);
    virtual void RequestRefresh(bool now);
    /// Silences the module when it is loaded with LoadQuietly.
    virtual void HookPluginDll(HMODULE module);
    virtual void UnhookPluginDll();
    virtual bool IsAvailable() { return true; }

    // Audio and events; an event's offset counts from the start of the next block
    virtual void ProcessBuses(TAudioBuffers /*inputs*/, TAudioBuffers /*outputs*/, int /*frames*/) {}
    virtual void Process(TAudioBuffers /*inputs*/, TAudioBuffers /*outputs*/, int /*frames*/) {}
    virtual void Op25() {}
    /// The owner calls it right before it frees the plugin.
    virtual void BeforeUnload() {}
    virtual void Reset() {}
    virtual void Op28() {}
    virtual void SendMidiMessage(int /*bus*/, std::uint32_t /*message*/, int /*sampleOffset*/) {}
    /// Pitches are in semitones and `length` in samples; `flags` may hold NoteIsLive. Unless overridden, the note
    /// becomes a MIDI message.
    virtual void NoteOn(int bus, std::int32_t noteID, float initialPitch, float pitch, std::uint8_t velocity,
                        std::uint8_t channel, int length, std::int32_t flags, int sampleOffset);
    virtual void NoteOff(int bus, std::int32_t noteID, float pitch, std::uint8_t velocity, std::uint8_t channel,
                         std::int32_t flags, int sampleOffset);
    virtual void NoteValueChange(int /*bus*/, std::int32_t /*noteID*/, int /*kind*/, float /*value*/,
                                 int /*sampleOffset*/) {}
    virtual void Op33() {}

    // Audio settings and transport
    virtual void SetSampleRate(int rate);
    virtual void SetBlockSize(int frames);
    virtual void SetTempo(double beatsPerMinute);
    /// A signature that gives no whole tick per step is stored, but leaves the timing as it was.
    virtual void SetTimeSignature(const TTimeSignature& signature);
    virtual void SetPlaying(bool playing);
    virtual void SetSongPosition(std::int32_t position, bool jumped);
    virtual std::wstring GetMidiKeyName(int /*key*/) { return {}; }
    virtual void SetProcessMode(std::int32_t flags);
    virtual void SetPresentationLatency(int input, int output);
    virtual void Op43(float value) { Op43Value = value; }
    virtual void Op44(std::int32_t /*first*/, std::int32_t /*second*/) {}
    virtual void Op45(std::int32_t /*first*/, std::int32_t /*second*/) {}

    /// Writes or reads at the stream's position.
    virtual void SaveRestoreState(TStream& /*stream*/, bool /*save*/) {}
    virtual void Idle() {}
    virtual void Op48(std::int32_t value) { Op48Value = value; }

    // Parameters, whose values run from 0 to 1
    virtual void SyncEditorParams() {}
    virtual std::wstring GetParamName(int /*index*/) { return {}; }
    /// With `graphic`, a value that the plugin shows as a bar may use characters beyond ASCII.
    virtual std::wstring GetParamDisplay(int /*index*/, bool /*graphic*/) { return {}; }
    virtual std::wstring GetParamLabel(int /*index*/) { return {}; }
    virtual float GetParamValue(int /*index*/) { return 0; }
    /// With `report`, the host hears of the change as automation.
    virtual void SetParamValue(int index, float value, bool refreshEditors, bool report);
    virtual void ParamAutomated(int index, float value);
    virtual void RefreshParamInfo(bool /*now*/) {}
    virtual void PitchBend(int /*bus*/, std::uint8_t /*channel*/, int /*cents*/, int /*sampleOffset*/) {}
    virtual void SetPitchBendRange(int /*semitones*/) {}
    virtual std::int32_t Op59() { return 0; }
    /// The user's choice from a menu that the host was asked to pop up.
    virtual void MenuItemClicked(TMenuItemList& /*items*/, int /*index*/) {}
    virtual std::wstring Op61() { return {}; }

    // Programs and presets
    virtual int GetCurrentProgram() { return 0; }
    virtual std::wstring GetProgramName(int /*index*/) { return {}; }
    virtual void SelectProgram(int /*index*/) {}
    /// A back end that refuses or changes the name leaves the real one in `name`.
    virtual void SetProgramName(int index, std::wstring& name, bool notify);
    /// An .fxp or .fxb file.
    virtual void LoadCubasePreset(TStream& /*stream*/) {}
    virtual void SaveCubasePreset(TStream& /*stream*/, bool /*bank*/) {}
    /// A .vstpreset file.
    virtual void LoadVstPreset(TStream& /*stream*/) {}
    virtual void StoreStateSnapshot() {}
    virtual void RestoreStateSnapshot() {}
    virtual bool Op71(std::wstring_view /*text*/) { return false; }

    virtual void SetActive(bool active);
    virtual bool IsSamePlugin(const TPluginLoadInfo& /*loadInfo*/) { return false; }
    virtual std::wstring GetVersionText() { return L"1"; }
    virtual std::wstring GetCategoryText() { return {}; }
    virtual std::int32_t GetUniqueID() { return 0; }
    virtual TOptionBits GetOptionBits() const;
    /// Changes only the options in `mask`.
    virtual void SetOptionBits(std::int32_t mask, std::int32_t bits);
    /// True when the editor took the key. `shiftFlags` holds the bits of a shift state.
    virtual bool EditorKeyDown(int /*virtualKey*/, std::int32_t /*shiftFlags*/) { return false; }
    virtual bool EditorKeyUp(int /*virtualKey*/, std::int32_t /*shiftFlags*/) { return false; }
    virtual void Op81(std::int32_t value) { Op81Value = value; }
    virtual void Op82() {}
    virtual void SendMakerCommand(std::int32_t /*command*/) {}
    virtual bool Op84() { return false; }
    virtual void Op85() {}
    virtual std::wstring Op86() { return {}; }
    virtual void RefreshInfo() {}
    virtual void ReadShellPlugins() {}
    /// A bus that does not exist is ignored. With `force`, a back end tells the plugin even when nothing changed.
    virtual void SetBusActive(bool isInput, int index, bool active, bool force);
    virtual void Op90() {}
    /// See TAudioPluginHostIf::LogMessage.
    virtual void Log(std::wstring_view text, bool verbose, int step, bool show);
    /// 120 for a notch. True when the editor used it.
    virtual bool EditorMouseWheel(int /*delta*/) { return false; }
    virtual void Op93() {}
    virtual void Op94() {}
    virtual void Op95() {}
    virtual bool Op96(std::int32_t /*first*/, std::int32_t /*second*/, std::int32_t /*shiftFlags*/) { return false; }
    virtual void Op97() {}

    // Editors
    TBaseAudioPluginEditor& AddEditor(std::unique_ptr<TBaseAudioPluginEditor> editor);
    int EditorCount() const { return static_cast<int>(FEditors.size()); }
    /// Null outside the list, and for an editor that is being freed.
    TBaseAudioPluginEditor* GetEditor(int index) const;
    void FreeEditors();
    /// Without `force`, only the editors that are not IdleOnlyWhenForced.
    void EditorsIdle(bool force);

    int InputBusCount() const { return static_cast<int>(InputBuses.size()); }
    int OutputBusCount() const { return static_cast<int>(OutputBuses.size()); }
    /// Fits the activity tables to the buses. Those from the given ones on, being new, take their defaults.
    void InitBusActivity(int firstInput, int firstOutput);
    /// CapsMultiIn and CapsMultiOut, as far as the buses call for them.
    std::uint32_t MultiBusCaps() const;

    /// ProcessMode says that the host is rendering to a file.
    bool IsOffline() const;

    /// A verbose line that stays out of the workstation's log.
    void Trace(std::wstring_view text, int step = LogPlain) { Log(text, true, step, false); }
    /// Shows `text` with the advice to restart the workstation.
    void ShowCrashAdvice(std::wstring_view text);
    void ApplyDllHooks(HMODULE module);

private:
    void SendNoteAsMidi(std::uint8_t status, float pitch, std::uint8_t velocity, int sampleOffset);
    void UpdateSamplesPerTick();

    std::vector<std::unique_ptr<TBaseAudioPluginEditor>> FEditors;
    std::array<bool, PluginOptionCount> FOptions{};
};

/// Holds the host's lock on a plugin for a scope.
class TPluginLock {
public:
    explicit TPluginLock(TBaseAudioPlugin& plugin) : FPlugin(plugin) { FPlugin.LockPlugin(true); }
    ~TPluginLock() { FPlugin.LockPlugin(false); }
    TPluginLock(const TPluginLock&) = delete;
    TPluginLock& operator=(const TPluginLock&) = delete;

private:
    TBaseAudioPlugin& FPlugin;
};

} // namespace rb
