#pragma once

#include "plugin/model/AudioPluginHost.h"
#include "plugin/model/PluginRecords.h"
#include "runtime/Geometry.h"
#include "runtime/Win32.h"

#include <cstddef>
#include <cstdint>

// What a format module and this side agree on for running a plugin. Every operation is called by slot, and every text
// is zero-terminated UTF-8. An operation named like one of the hosted-plugin model means the same.

namespace rb {

/// Only 1 is true, except where noted.
using TModuleBool = std::uint8_t;
constexpr bool IsTrue(TModuleBool value) {
    return value == 1;
}

/// The size of the text buffers that a module is given.
constexpr int ModuleTextSize = 128;
constexpr std::int16_t ModuleInterfaceVersion = 64;

#pragma pack(push, 1)

/// Names one plugin to a module. A text that fills its field has no terminator.
struct TModulePluginIdentity {
    TPlugClass PlugClass = pcVSTEffect;
    char Name[128] = {};
    char FileName[512] = {};
    TGuid ClassID{};
    std::int32_t UniqueID = 0;
};
static_assert(sizeof(TModulePluginIdentity) == 664 && offsetof(TModulePluginIdentity, FileName) == 132);
static_assert(offsetof(TModulePluginIdentity, ClassID) == 644 && offsetof(TModulePluginIdentity, UniqueID) == 660);

struct TModuleBus {
    char Name[128] = {}; ///< In the ANSI code page, without a terminator when it fills the field.
    std::int32_t ChannelCount = 0;
    std::uint8_t State = 0; ///< An input starts active at 1, an output at 0.
};
static_assert(sizeof(TModuleBus) == 133 && offsetof(TModuleBus, State) == 132);

#pragma pack(pop)

enum class TModuleText : std::int32_t { Vendor, VendorUrl, VendorEmail, Version, Category };
enum class TModulePluginKind : std::uint16_t { Undetermined, Effect, Instrument };

/// In IAudioPluginHost::GetFlags.
constexpr std::int32_t HostCanResizeEditor = 0x1;
// In the flags of IAudioPluginHost::InfoChanged.
constexpr std::int32_t ModuleInfoBits = 0x3F; ///< The Info… bits.
constexpr std::int32_t ModuleBusesChanged = 0x40;

/// Lent to a module for the length of one call.
class IAudioPluginStream {
public:
    virtual std::int64_t GetSize() = 0;
    virtual std::int64_t GetPosition() = 0;
    virtual void SetPosition(std::int64_t position) = 0;
    /// Both answer the number of bytes moved.
    virtual std::int32_t Read(void* buffer, std::int32_t count) = 0;
    virtual std::int32_t Write(const void* buffer, std::int32_t count) = 0;

protected:
    ~IAudioPluginStream() = default;
};

/// The host as a module sees it. Of a note's `flags`, only bit 0 counts.
class IAudioPluginHost {
public:
    virtual std::int32_t GetFlags() = 0;
    virtual std::int16_t GetVersion() = 0;
    virtual void PluginReady() = 0;
    virtual void ParamAutomated(std::int32_t index, float value) = 0;
    virtual void EditorResized(TModuleBool redraw) = 0;
    virtual void LatencyChanged() = 0;
    virtual void InfoChanged(std::int32_t flags, TModuleBool reread, std::int32_t detail) = 0;
    virtual void Op26(std::int32_t value) = 0;
    virtual void Op29(std::int32_t value) = 0;
    virtual void Op22(std::int32_t value) = 0;
    virtual void Op23(std::int32_t value) = 0;
    virtual void ShowHint(const char* text, TModuleBool asStatus) = 0;
    virtual std::int32_t ShowMessageBox(const char* text, std::int32_t flags) = 0;
    virtual void LogMessage(const char* text, TModuleBool verbose, std::int32_t step, TModuleBool show) = 0;
    virtual void Op9(std::int32_t value) = 0;
    virtual void IdleRequested() = 0;
    virtual TModuleBool RequestEditorSize(std::int32_t width, std::int32_t height) = 0;
    virtual TModuleBool CanAutomateParam(std::int32_t index) = 0;
    virtual TModuleBool IsPinConnected(std::int32_t index, TModuleBool isInput, std::int32_t detail) = 0;
    virtual std::int32_t Op21(std::int32_t index, TModuleBool flag, std::int32_t detail) = 0;
    virtual void GetTransportInfo(std::int32_t request, TTransportInfo* info) = 0;
    virtual std::int32_t ConvertTime(TModuleBool ticksToSamples, std::int32_t value) = 0;
    virtual void MidiOut(std::uint32_t message, TModuleBool raw, std::int32_t detail) = 0;
    virtual void SysExOut(std::int32_t port, const void* data, std::int32_t length) = 0;
    virtual std::int32_t NoteOnOut(std::int32_t bus, std::int32_t noteID, float initialPitch, float pitch,
                                   std::uint8_t velocity, std::uint8_t channel, std::int32_t length, TModuleBool flags,
                                   std::int32_t sampleOffset) = 0;
    virtual void NoteOffOut(std::int32_t bus, std::int32_t noteID, float pitch, std::uint8_t velocity,
                            std::uint8_t channel, TModuleBool flags, std::int32_t sampleOffset) = 0;
    virtual void NoteValueOut(std::int32_t bus, std::int32_t noteID, std::int32_t kind, float value,
                              std::int32_t sampleOffset) = 0;
    virtual void Unused27() = 0;

protected:
    ~IAudioPluginHost() = default;
};

/// Belongs to the module's plugin.
class IModuleBusList {
public:
    virtual std::int32_t Count() = 0;
    virtual TModuleBool GetBus(std::int32_t index, TModuleBus* bus) = 0;

protected:
    ~IModuleBusList() = default;
};

/// Belongs to the module's plugin.
class IModuleEditor {
public:
    virtual TModuleBool IsOpen() = 0;
    virtual void Open(HWND parentWindow, std::int32_t x, std::int32_t y) = 0;
    virtual void Close() = 0;
    virtual TModuleBool IsVisible() = 0;
    virtual void SetVisible(TModuleBool visible) = 0;
    virtual void GetBounds(std::int32_t* left, std::int32_t* top, std::int32_t* width, std::int32_t* height) = 0;
    virtual void SetPosition(std::int32_t x, std::int32_t y) = 0;
    virtual void SetBounds(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) = 0;
    virtual void Op5() = 0;
    virtual void UpdateSize() = 0;
    virtual HWND GetWindowHandle() = 0;
    virtual void GetSizeLimits(TRect* limits) = 0;
    virtual void Idle() = 0;
    virtual void Op10() = 0;

protected:
    ~IModuleEditor() = default;
};

/// A module's plugin. The `detail` arguments have no counterpart in the hosted-plugin model, and are 0.
/// `keyFlags` are the bits of a shift state, with Alt and Ctrl in each other's place.
class IModulePlugin {
public:
    /// The last call on the object.
    virtual void Release() = 0;
    virtual TModuleBool Initialize(const TPluginAudioSettings* settings) = 0;
    virtual void Terminate() = 0;
    virtual void RefreshInfo() = 0;
    virtual void Reset() = 0;
    virtual TModuleBool IsActive() = 0;
    virtual void SetActive(TModuleBool active) = 0;
    virtual void SetSampleRate(std::int32_t rate) = 0;
    virtual void SetBlockSize(std::int32_t frames) = 0;
    virtual void SetTempo(double beatsPerMinute) = 0;
    // Slot 10
    virtual void SetTimeSignature(TTimeSignature* signature) = 0;
    virtual void SetPlaying(TModuleBool playing) = 0;
    virtual void SetSongPosition(std::int32_t position, TModuleBool jumped) = 0;
    virtual void Unused13() = 0;
    virtual void SetPresentationLatency(std::int32_t input, std::int32_t output) = 0;
    virtual void Op43(float value) = 0;
    virtual void Op44(std::int32_t first, std::int32_t second) = 0;
    virtual void Op45(std::int32_t first, std::int32_t second) = 0;
    virtual void ProcessBuses(float* const* inputs, float* const* outputs, std::int32_t frames) = 0;
    virtual void Process(float* const* inputs, float* const* outputs, std::int32_t frames) = 0;
    // Slot 20
    virtual void Op25() = 0;
    virtual void SendMidiMessage(std::int32_t bus, std::uint32_t message, std::int32_t sampleOffset) = 0;
    virtual void NoteOn(std::int32_t bus, std::int32_t noteID, float initialPitch, float pitch, std::uint8_t velocity,
                        std::uint8_t channel, std::int32_t length, TModuleBool live, std::int32_t sampleOffset) = 0;
    virtual void NoteOff(std::int32_t bus, std::int32_t noteID, float pitch, std::uint8_t velocity,
                         std::uint8_t channel, TModuleBool live, std::int32_t sampleOffset) = 0;
    virtual void NoteValueChange(std::int32_t bus, std::int32_t noteID, std::int32_t kind, float value,
                                 std::int32_t sampleOffset) = 0;
    virtual void Op33() = 0;
    virtual void Op28() = 0;
    virtual void SaveState(IAudioPluginStream* stream) = 0;
    virtual void RestoreState(IAudioPluginStream* stream, TModuleBool detail) = 0;
    virtual void Idle() = 0;
    // Slot 30
    virtual void Op48(std::int32_t value) = 0;
    virtual std::int32_t GetParamCount() = 0;
    virtual void GetParamName(std::int32_t index, char* buffer, std::int32_t size) = 0;
    virtual void GetParamDisplay(std::int32_t index, char* buffer, std::int32_t size, TModuleBool graphic) = 0;
    virtual void GetParamLabel(std::int32_t index, char* buffer, std::int32_t size) = 0;
    virtual float GetParamValue(std::int32_t index) = 0;
    virtual void SetParamValue(std::int32_t index, float value, TModuleBool refreshEditors, TModuleBool report) = 0;
    virtual void Unused37() = 0;
    virtual void RefreshParamInfo(TModuleBool now) = 0;
    virtual void Unused39() = 0;
    // Slot 40
    virtual void PitchBend(std::int32_t bus, std::uint8_t channel, std::int32_t cents, std::int32_t sampleOffset) = 0;
    virtual void SetPitchBendRange(std::int32_t semitones) = 0;
    virtual std::int32_t Op59() = 0;
    virtual std::int32_t GetCurrentProgram() = 0;
    virtual void GetProgramName(std::int32_t index, std::int32_t detail, char* buffer, std::int32_t size) = 0;
    virtual void SelectProgram(std::int32_t index) = 0;
    virtual void SetProgramName(std::int32_t index, const char* name, TModuleBool notify) = 0;
    virtual void LoadCubasePreset(IAudioPluginStream* stream) = 0;
    virtual void SaveCubasePreset(IAudioPluginStream* stream, TModuleBool bank) = 0;
    virtual void LoadVstPreset(IAudioPluginStream* stream) = 0;
    // Slot 50
    virtual void StoreStateSnapshot() = 0;
    virtual void RestoreStateSnapshot() = 0;
    virtual TModuleBool Op71(const char* text) = 0;
    /// Fills in what the record lacks.
    virtual void CompleteIdentity(TModulePluginIdentity* identity) = 0;
    virtual TModuleBool IsSamePlugin(const TModulePluginIdentity* identity) = 0;
    virtual TModuleBool Op84() = 0;
    virtual TModulePluginKind GetKind() = 0;
    virtual std::uint8_t GetCapabilities() = 0;
    virtual void Op81(std::int32_t value) = 0;
    virtual void Op82() = 0;
    // Slot 60
    virtual TModuleBool EditorKeyDown(std::int32_t virtualKey, std::int32_t keyFlags, std::int32_t detail) = 0;
    virtual TModuleBool EditorKeyUp(std::int32_t virtualKey, std::int32_t keyFlags, std::int32_t detail) = 0;
    virtual IModuleBusList* GetInputBuses() = 0;
    virtual IModuleBusList* GetOutputBuses() = 0;
    virtual void Unused64() = 0;
    virtual void Op90() = 0;
    virtual void Unused66() = 0;
    virtual TModuleBool EditorMouseWheel(std::int32_t delta) = 0;
    virtual void Op93() = 0;
    virtual void Op94() = 0;
    // Slot 70
    virtual TModuleBool Op96(std::int32_t first, std::int32_t second, std::int32_t keyFlags) = 0;
    virtual TModuleBool HasEditor() = 0;
    virtual IModuleEditor* CreateEditor() = 0;
    virtual void Unused73() = 0;
    virtual void Unused74() = 0;
    /// The buffer holds ModuleTextSize bytes.
    virtual void GetText(TModuleText kind, char* buffer) = 0;
    virtual std::int32_t GetLatency() = 0;

protected:
    ~IModulePlugin() = default;
};

/// The export "CreatePlugin"; null when the module has no such plugin.
using TCreateModulePlugin = IModulePlugin* (*)(IAudioPluginHost* host, const TModulePluginIdentity* identity);

} // namespace rb
