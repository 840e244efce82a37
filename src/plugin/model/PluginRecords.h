#pragma once

#include "plugin/model/PlugClass.h"
#include "runtime/Guid.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The records that a hosted plugin exchanges with its owner. Most also cross to the bridge program or a format module.

namespace rb {

class TShellPluginInfoList;

// TPluginLoadInfo::Flags
constexpr std::int32_t LoadShellPlugin = 0x02;  ///< UniqueID names one of a shell's plugins.
constexpr std::int32_t LoadUseShellList = 0x04; ///< ShellPlugins spares asking the shell for its list.
constexpr std::int32_t LoadDpiAware = 0x08;     ///< For the bridge program.
constexpr std::int32_t LoadQuietly = 0x10;      ///< No message boxes or error boxes from the plugin's module.

#pragma pack(push, 4)

/// Names the plugin to load.
struct TPluginLoadInfo {
    static constexpr int MaxTextLength = 260;

    TPlugClass PlugClass = pcVSTEffect;
    wchar_t NameText[MaxTextLength + 1] = {};
    wchar_t FileNameText[MaxTextLength + 1] = {};
    TGuid ClassID{};
    std::int32_t Flags = 0;
    const TShellPluginInfoList* ShellPlugins = nullptr; ///< Needed only while the plugin is being created.
    std::int32_t UniqueID = 0;

    std::wstring Name() const;
    std::wstring FileName() const;
    /// A longer text is cut to MaxTextLength.
    void SetName(std::wstring_view name);
    void SetFileName(std::wstring_view fileName);
};
static_assert(offsetof(TPluginLoadInfo, FileNameText) == 526 && offsetof(TPluginLoadInfo, ClassID) == 1048);
static_assert(offsetof(TPluginLoadInfo, ShellPlugins) == 1068 && sizeof(TPluginLoadInfo) == 1072 + sizeof(void*));

/// A bar is TimeSigA / TimeSigB quarter notes long, and a step TicksC / TimeSigB ticks.
struct TTimeSignature {
    std::int32_t TimeSigA = 0;
    std::int32_t TimeSigB = 0;
    std::int32_t TicksC = 0;
};
static_assert(sizeof(TTimeSignature) == 12);

struct TPluginAudioSettings {
    std::int32_t SampleRate = 0;
    std::int32_t BlockSize = 0; ///< The most frames of one processing call.
    double Tempo = 0;
    TTimeSignature TimeSignature;
};
static_assert(sizeof(TPluginAudioSettings) == 28 && offsetof(TPluginAudioSettings, TimeSignature) == 16);

// What a plugin asks of TAudioPluginHostIf::GetTransportInfo.
constexpr std::int32_t TransportPosition = 0x1;
constexpr std::int32_t TransportClock = 0x2;
constexpr std::int32_t TransportCycle = 0x8;
constexpr std::int32_t TransportAll = -1;

/// Positions are in quarter notes. The reserved bytes are the host's and reach the bridge program as they are.
struct TTransportInfo {
    std::uint8_t Reserved0[8] = {};
    double Position = 0;
    std::int32_t ClockInterval = 0; ///< Samples between two MIDI clocks.
    std::uint8_t Reserved20[8] = {};
    double CycleStart = 0;
    double CycleEnd = 0;
};
static_assert(sizeof(TTransportInfo) == 44 && offsetof(TTransportInfo, Position) == 8);
static_assert(offsetof(TTransportInfo, ClockInterval) == 16 && offsetof(TTransportInfo, CycleStart) == 28);

#pragma pack(pop)
#pragma pack(push, 1)

struct TPluginBus {
    char LabelText[64] = {}; ///< UTF-8, without a terminator when it fills the field.
    std::int32_t ChannelCount = 0;
    std::uint8_t DefaultActive = 0;

    std::string_view Label() const;
    /// A longer text is cut to 63 bytes.
    void SetLabel(std::string_view label);
};
static_assert(sizeof(TPluginBus) == 69 && offsetof(TPluginBus, DefaultActive) == 68);

#pragma pack(pop)

struct TBusActivity {
    std::int32_t Reserved = 0;
    std::int32_t Active = 0;
};
static_assert(sizeof(TBusActivity) == 8);

/// Bit of a note's flags: it is being played now, not read from a score.
constexpr std::int32_t NoteIsLive = 0x1;

constexpr std::uint8_t MidiNoteOff = 0x80;
constexpr std::uint8_t MidiNoteOn = 0x90;

/// A short MIDI message, with its status in the low byte.
constexpr std::uint32_t PackMidiMessage(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
    return status | data1 << 8 | data2 << 16;
}

/// A pitch in semitones, as the nearest MIDI key and the rest.
struct TMidiPitch {
    explicit TMidiPitch(float pitch);

    std::uint8_t Key; ///< Limited to 0..127.
    float Cents;      ///< From the nearest whole semitone, also beyond those limits.
};

} // namespace rb
