#pragma once

#include "plugin/model/PluginRecords.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

// What the proxy and the bridge program say to each other. Every number, offset and size is fixed: the two are built
// and shipped apart, and may differ in bit size. Texts end in a terminator unless they fill their field.

namespace rb {

inline constexpr int WrapperPayloadSize = 1996;

// The shares that follow the bridge's own.
inline constexpr int DescriptionShare = 3;  ///< A TDescriptionHeader and its tables.
inline constexpr int ProcessShare = 4;      ///< Messages: block requests, and callbacks during a block.
inline constexpr int BlockShare = 5;        ///< A TBlockHeader, audio and events.
inline constexpr int StateShare = 6;        ///< A TLoadRecord at first, later the bytes of a state.
inline constexpr int CallbackDataShare = 7; ///< System-exclusive and vendor data.

/// From the proxy to the bridge program. TWrapperBridge has a sender for each, which shows its arguments.
enum TWrapperRequest : std::int32_t {
    WrapperMsgLoad = 0x1000,
    WrapperMsgUnload = 0x1001,
    WrapperMsgOpenEditor = 0x1002,
    WrapperMsgCloseEditor = 0x1003,
    WrapperMsgEditorCommand = 0x1004,
    WrapperMsgGetState = 0x1005,
    WrapperMsgSetState = 0x1006,
    WrapperMsgProcess = 0x1100,
    WrapperMsgSetConfig = 0x1200,
    WrapperMsgEditorIdle = 0x1201,
    WrapperMsgPluginCommand = 0x1202,
    WrapperMsgRefreshInfo = 0x1203,
    WrapperMsgReset = 0x1204,
    WrapperMsgSelectProgram = 0x1205,
    WrapperMsgSetProgramName = 0x1206,
    WrapperMsgSetParameter = 0x1208,
    WrapperMsgQuery = 0x1209,
    /// The plugin's controller hears of the values set or reported since it last did, and the description's values
    /// follow. A peer that does not know the request only replies.
    WrapperMsgSyncEditorParams = 0x120A,
};

/// From the bridge program to the proxy.
enum TWrapperCallback : std::int32_t {
    WrapperCbHostCall9 = 0x1300,         ///< A value.
    WrapperCbSysExOut = 0x1301,          ///< Port and length; the bytes are in CallbackDataShare.
    WrapperCbShowMessage = 0x1302,       ///< Flags and a text; Arg1 takes the answer.
    WrapperCbGetParamMenuEntry = 0x1303, ///< Parameter and entry; Arg1 takes the flags and the payload the caption.
    WrapperCbParamMenuCommand = 0x1304,  ///< Parameter and entry.
    WrapperCbConvertTimeMode1 = 0x1305,  ///< Ticks; Arg1 takes the samples.
    WrapperCbConvertTimeMode0 = 0x1306,  ///< Samples; Arg1 takes the ticks.
    WrapperCbChanged = 0x1307,           ///< Changed… bits; bit 0 of Arg2 asks for the editor to be redrawn.
    WrapperCbShowHint = 0x1308,          ///< Whether it is a status, and a text.
    WrapperCbParamChanged = 0x1309,      ///< Parameter and value.
    WrapperCbEditorResized = 0x130A,
    WrapperCbProcessError = 0x130B, ///< A value.
    WrapperCbVendorData = 0x130C,   ///< A TVendorDataHeader and its items are in CallbackDataShare.
};

// What WrapperCbChanged reports.
inline constexpr std::int32_t ChangedIO = 0x01;
inline constexpr std::int32_t ChangedParams = 0x02;
inline constexpr std::int32_t ChangedPrograms = 0x04;
inline constexpr std::int32_t ChangedKeyNames = 0x08;
inline constexpr std::int32_t ChangedLatency = 0x10;
inline constexpr std::int32_t ChangedEditorSize = 0x20;

// What WrapperMsgRefreshInfo asks for.
inline constexpr std::uint32_t RefreshParams = 0x1;
inline constexpr std::uint32_t RefreshAudioBuses = 0x2;
inline constexpr std::uint32_t RefreshPrograms = 0x4;
inline constexpr std::uint32_t RefreshEventBuses = 0x8;
inline constexpr std::uint32_t RefreshEverything = 0xF;

// The flags of WrapperMsgSetParameter.
inline constexpr std::uint32_t SetParamRefreshesEditors = 0x1;
inline constexpr std::uint32_t SetParamReports = 0x2;

enum class TEditorMode : std::uint32_t { Embedded = 0, Detached = 2 };

/// For WrapperMsgEditorCommand.
inline constexpr std::int32_t ToggleDetachedEditor = 2;

enum class TStateKind : std::int32_t { Native, SavedBank, SavedProgram, BankOrProgramFile, VstPresetFile };

/// A float travels as its bits, sign-extended.
constexpr std::int64_t FloatToArg(float value) {
    return std::bit_cast<std::int32_t>(value);
}
constexpr float ArgToFloat(std::int64_t argument) {
    return std::bit_cast<float>(static_cast<std::int32_t>(argument));
}

// TDescriptionHeader::HostFlags
inline constexpr std::int32_t HostResizesEditors = 0x1;

// TDescriptionHeader::Traits
inline constexpr std::int32_t TraitHasEditor = 0x1;
inline constexpr std::int32_t TraitWantsMidi = 0x2;
inline constexpr std::int32_t TraitIsEffect = 0x4;
inline constexpr std::int32_t TraitIsInstrument = 0x8;

inline constexpr int MidiKeyCount = 128;

/// The bridge program keeps this up to date; the proxy writes only the first four fields. The tables follow back to
/// back, in the order of their counts. Those of the buses are made of TPluginBus.
struct TDescriptionHeader {
    std::int64_t EditorParent;
    std::int32_t EditorLeft;
    std::int32_t EditorTop;
    std::int32_t HostFlags;
    wchar_t Name[64];
    TGuid ClassID;
    std::int32_t UniqueID;
    std::int64_t EditorWindow;
    std::uint8_t Reserved176[8];
    wchar_t Vendor[64];
    wchar_t VendorUrl[260];
    wchar_t VendorEmail[260];
    wchar_t Version[32];
    wchar_t Category[32];
    std::uint32_t Caps;
    std::int32_t Latency;
    std::int32_t Traits;
    std::int32_t CurrentProgram;
    wchar_t KeyNames[MidiKeyCount][32];
    std::uint8_t Reserved9688[256];
    std::int32_t ParamCount;
    std::int32_t ProgramCount;
    std::int32_t AudioInputCount;
    std::int32_t AudioOutputCount;
    std::int32_t EventInputCount;
    std::int32_t EventOutputCount;
};
static_assert(sizeof(TDescriptionHeader) == 9968 && offsetof(TDescriptionHeader, Name) == 20);
static_assert(offsetof(TDescriptionHeader, EditorWindow) == 168 && offsetof(TDescriptionHeader, Vendor) == 184);
static_assert(offsetof(TDescriptionHeader, Caps) == 1480 && offsetof(TDescriptionHeader, KeyNames) == 1496);
static_assert(offsetof(TDescriptionHeader, ParamCount) == 9944);

struct TParamRecord {
    wchar_t Name[32];
    wchar_t Label[32];
    wchar_t Display[32];
    float Value;
};
static_assert(sizeof(TParamRecord) == 196 && offsetof(TParamRecord, Value) == 192);

struct TProgramRecord {
    wchar_t Name[64];
};
static_assert(sizeof(TProgramRecord) == 128);

/// ShellCount entries follow. After a load they are the plugin's own.
struct TLoadRecord {
    TPlugClass PlugClass;
    wchar_t Name[260];
    wchar_t FileName[260];
    TGuid ClassID;
    std::int32_t Flags;
    std::int32_t UniqueID;
    TPluginAudioSettings Settings;
    std::uint8_t Reserved1096[92];
    wchar_t HostVendor[64];
    wchar_t HostProduct[64];
    std::int32_t PPI;
    std::int32_t TruePPI;
    std::int32_t ShellCount;
};
static_assert(sizeof(TLoadRecord) == 1456 && offsetof(TLoadRecord, ClassID) == 1044);
static_assert(offsetof(TLoadRecord, Settings) == 1068 && offsetof(TLoadRecord, HostVendor) == 1188);

struct TShellRecord {
    TPlugClass Type;
    std::int32_t UniqueID;
    wchar_t Name[260];
    TGuid ClassID;
    std::int32_t InputCount;
    std::int32_t OutputCount;
};
static_assert(sizeof(TShellRecord) == 552 && offsetof(TShellRecord, ClassID) == 528);

/// A bit for each of the first 256 buses: set for each bus that is switched on.
struct TBusMask {
    static constexpr int Capacity = 256;

    std::array<std::uint8_t, Capacity / 8> Bits{};

    static constexpr TBusMask OfActive(std::span<const TBusActivity> activity) {
        TBusMask mask;
        for (int bus = 0; bus < std::ssize(activity) && bus < Capacity; ++bus) {
            if (activity[bus].Active)
                mask.Bits[bus / 8] |= 1 << bus % 8;
        }
        return mask;
    }
    constexpr bool Has(int bus) const { return bus >= 0 && bus < Capacity && (Bits[bus / 8] >> bus % 8 & 1) != 0; }
    friend constexpr bool operator==(const TBusMask&, const TBusMask&) = default;
};

// TBridgeConfig::TransportFlags
inline constexpr std::uint32_t TransportIsPlaying = 0x1;
inline constexpr std::uint32_t TransportHasJumped = 0x8000'0000;

/// The host's settings, sent with every activation and every block.
struct TBridgeConfig {
    TPluginAudioSettings Settings;
    std::int32_t Reserved28 = 0;
    std::int32_t LatencyIn = 0;
    std::int32_t LatencyOut = 0;
    TBusMask InputBuses;
    TBusMask OutputBuses;
    std::int32_t ProcessMode = 0;
    std::int32_t SongPosition = 0;
    std::uint32_t TransportFlags = 0;
    std::int32_t ThreadPriority = 0;
};
static_assert(sizeof(TBridgeConfig) == 120 && offsetof(TBridgeConfig, InputBuses) == 40);
static_assert(offsetof(TBridgeConfig, ProcessMode) == 104);

enum class TCallKind : std::int32_t { Channels, Buses };

/// The audio follows: the inputs, then the outputs, with room for BlockStride(Frames) samples of each channel.
struct TBlockHeader {
    TBridgeConfig Config;
    TTransportInfo Transport;
    TCallKind CallKind = TCallKind::Channels;
    std::int32_t EventOffset = 0; ///< From the start of the share; never aligned.
    std::int32_t EventCount = 0;  ///< Of the input events, and on return of the output events.
    std::int32_t Frames = 0;
};
static_assert(sizeof(TBlockHeader) == 180 && offsetof(TBlockHeader, CallKind) == 164);

constexpr std::int64_t RoundUp(std::int64_t value, int multiple) {
    return (value + multiple - 1) / multiple * multiple;
}

constexpr std::int64_t BlockStride(std::int64_t frames) {
    return RoundUp(frames, 8);
}

enum class TBridgeEventKind : std::int32_t { Midi, NoteOn, NoteOff, ParamChange, PitchBend };

#pragma pack(push, 1)
struct TBridgeEvent {
    TBridgeEventKind Kind = TBridgeEventKind::Midi;
    std::int32_t Bus = 0;
    std::int32_t SampleOffset = 0;
    std::int32_t Data = 0;  ///< The MIDI message, note id, parameter index, or bend in cents.
    std::int32_t Value = 0; ///< The bits of a pitch or parameter value; a bend's channel; bit 0 for raw MIDI.
    std::uint8_t Velocity = 0;
    std::uint8_t Channel = 0;
    std::int32_t Length = 0;
    std::int32_t NoteFlags = 0;
    std::uint8_t Reserved[14] = {};
};
#pragma pack(pop)
static_assert(sizeof(TBridgeEvent) == 44 && offsetof(TBridgeEvent, Length) == 22);

constexpr TBridgeEvent MakeNoteEvent(TBridgeEventKind kind, int bus, std::int32_t noteID, float pitch,
                                     std::uint8_t velocity, std::uint8_t channel, int length, std::int32_t flags,
                                     int sampleOffset) {
    return {kind,    bus,    sampleOffset,      noteID, std::bit_cast<std::int32_t>(pitch), velocity,
            channel, length, flags & NoteIsLive};
}

struct TVendorDataHeader {
    static constexpr int ItemSize = 32;

    std::int32_t Words[4];
    std::int32_t ItemCount;

    /// With the items.
    constexpr std::int64_t Size() const { return sizeof(TVendorDataHeader) + std::int64_t{ItemCount} * ItemSize; }
};
static_assert(sizeof(TVendorDataHeader) == 20);

} // namespace rb
