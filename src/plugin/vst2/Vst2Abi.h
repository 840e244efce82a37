/*
 * Declares the records, opcodes and flags through which a VST 2 host and plugin talk. The plugin's
 * entry point receives the host's callback and returns an AEffect, whose function pointers the
 * host then calls; requests without a pointer of their own go through the dispatcher as an opcode
 * with general-purpose arguments. Both sides are compiled separately, so field order, field widths
 * and numeric values are fixed. The assertions at the end stop the build when a layout changes.
 */
#pragma once

// The binary interface of VST 2 plugins on Windows, 32-bit and 64-bit. Hosts and plugins may both include this file:
// it needs nothing but the standard library.

#include <cstddef>
#include <cstdint>

namespace rb {

// Declared early because the function types below take a pointer to it, while the record itself
// holds pointers of those types.
struct AEffect;

/// The shape of both the plugin's dispatcher and the host's callback.
using TVstDispatchProc = std::intptr_t (*)(AEffect* effect, std::int32_t opcode, std::int32_t index,
                                           std::intptr_t value, void* data, float option);
using TVstProcessProc = void (*)(AEffect* effect, float** inputs, float** outputs, std::int32_t frames);
using TVstProcessDoubleProc = void (*)(AEffect* effect, double** inputs, double** outputs, std::int32_t frames);
using TVstSetParameterProc = void (*)(AEffect* effect, std::int32_t index, float value);
using TVstGetParameterProc = float (*)(AEffect* effect, std::int32_t index);
using TVstEntryProc = AEffect* (*)(TVstDispatchProc hostCallback);

// The first letter is in the highest byte: 0x56 is V, 0x73 s, 0x74 t and 0x50 P. In memory on
// Windows the bytes therefore run backwards, P first.
constexpr std::int32_t kEffectMagic = 0x56737450; // "VstP"
constexpr std::int32_t kVstVersion = 2400;

/// The record that a plugin's entry point returns. The plugin owns it and frees it on effClose.
struct AEffect {
    // In 64-bit builds four bytes of padding follow, since the dispatcher pointer must be aligned
    // to 8. In 32-bit builds it follows directly at offset 4.
    std::int32_t magic;
    TVstDispatchProc dispatcher;
    TVstProcessProc process; ///< Adds to the outputs.
    TVstSetParameterProc setParameter;
    TVstGetParameterProc getParameter;
    // The plugin fills in this count and the three after it, and may change them while it runs.
    // TVstEffect reads them afresh at each request and clamps them.
    std::int32_t numPrograms;
    std::int32_t numParams;
    std::int32_t numInputs;
    std::int32_t numOutputs;
    std::int32_t flags;
    void* resvd1; ///< The host's.
    void* resvd2; ///< The host's.
    std::int32_t initialDelay;
    // These two words and the float after them hold the place of 12 bytes. In 64-bit builds
    // initialDelay ends at 84, and 84 + 12 puts object at 96; in 32-bit builds 52 + 12 puts it at
    // 64.
    std::int32_t unusedWords[2];
    float unusedRatio;
    void* object; ///< The plugin's.
    void* user;
    std::int32_t uniqueID;
    std::int32_t version;
    // Overwrites the outputs, where process adds to them.
    TVstProcessProc processReplacing;
    TVstProcessDoubleProc processDoubleReplacing;
    // Brings the record to its full size: 136 + 56 = 192 bytes in 64-bit builds, 88 + 56 = 144 in
    // 32-bit ones.
    std::uint8_t reserved[56];
};

// Single bits of AEffect::flags, to be combined with | and tested with &.
enum TVstEffectFlag : std::int32_t {
    effFlagsHasEditor = 0x1,
    effFlagsCanReplacing = 0x10,
    effFlagsProgramChunks = 0x20,
    effFlagsIsSynth = 0x100,
};

/// Requests from the host to the plugin.
enum TVstOpcode : std::int32_t {
    // The numbers are the protocol, so each is written out and the gaps must stay: a new name may
    // not shift the ones after it.
    effOpen = 0,
    effClose = 1,
    effSetProgram = 2,
    effGetProgram = 3,
    effSetProgramName = 4,
    effGetProgramName = 5,
    effGetParamLabel = 6,
    effGetParamDisplay = 7,
    effGetParamName = 8,
    effSetSampleRate = 10,
    effSetBlockSize = 11,
    effMainsChanged = 12,
    effEditGetRect = 13,
    effEditOpen = 14,
    effEditClose = 15,
    effEditIdle = 19,
    // The data argument points to a pointer that the plugin sets to its own buffer, and the result
    // is the size in bytes.
    effGetChunk = 23,
    // Here the value argument carries the size in bytes and the data argument points to the chunk
    // itself.
    effSetChunk = 24,
    effProcessEvents = 25,
    effCanBeAutomated = 26,
    effGetProgramNameIndexed = 29,
    effGetInputProperties = 33,
    effGetOutputProperties = 34,
    effGetPlugCategory = 35,
    effGetEffectName = 45,
    effGetVendorString = 47,
    effGetProductString = 48,
    effGetVendorVersion = 49,
    effVendorSpecific = 50,
    effCanDo = 51,
    effIdle = 53,
    effSetViewPosition = 55,
    effGetVstVersion = 58,
    effEditKeyDown = 59,
    effEditKeyUp = 60,
    effSetEditKnobMode = 61,
    effGetMidiKeyName = 66,
    // Announces a batch of program changes, which effEndSetProgram closes; ApplyStateParams puts
    // its values and names between the two.
    effBeginSetProgram = 67,
    effEndSetProgram = 68,
    effShellGetNextPlugin = 70,
    effStartProcess = 71,
    effStopProcess = 72,
};

/// Requests from the plugin to the host.
enum TVstHostOpcode : std::int32_t {
    // These numbers overlap with the plugin's opcodes: 0 is effOpen towards the plugin but
    // audioMasterAutomate towards the host. The direction of the call decides which list applies.
    audioMasterAutomate = 0,
    audioMasterVersion = 1,
    audioMasterCurrentId = 2,
    audioMasterIdle = 3,
    audioMasterPinConnected = 4,
    audioMasterWantMidi = 6,
    audioMasterGetTime = 7,
    audioMasterProcessEvents = 8,
    audioMasterTempoAt = 10,
    audioMasterGetNumAutomatableParameters = 11,
    audioMasterIOChanged = 13,
    audioMasterNeedIdle = 14,
    audioMasterSizeWindow = 15,
    audioMasterGetSampleRate = 16,
    audioMasterGetBlockSize = 17,
    audioMasterGetInputLatency = 18,
    audioMasterGetOutputLatency = 19,
    audioMasterWillReplaceOrAccumulate = 22,
    audioMasterGetCurrentProcessLevel = 23,
    audioMasterGetAutomationState = 24,
    audioMasterGetVendorString = 32,
    audioMasterGetProductString = 33,
    audioMasterGetVendorVersion = 34,
    audioMasterVendorSpecific = 35,
    audioMasterCanDo = 37,
    audioMasterGetLanguage = 38,
    audioMasterGetDirectory = 41,
    // Can arrive while the plugin is still inside another request, such as effGetChunk.
    audioMasterUpdateDisplay = 42,
};

enum TVstPlugCategory : std::int32_t {
    kPlugCategUnknown = 0,
    kPlugCategEffect = 1,
    kPlugCategSynth = 2,
    kPlugCategAnalysis = 3,
    kPlugCategMastering = 4,
    kPlugCategSpacializer = 5,
    kPlugCategRoomFx = 6,
    kPlugCategSurroundFx = 7,
    kPlugCategRestoration = 8,
    kPlugCategOfflineProcess = 9,
    kPlugCategShell = 10,
    kPlugCategGenerator = 11,
};

/// The index of effGetChunk and effSetChunk.
enum TVstChunkScope : std::int32_t { kVstBankChunk = 0, kVstProgramChunk = 1 };

/// The value of effSetEditKnobMode that makes knobs follow a straight drag.
constexpr std::int32_t kVstLinearKnobMode = 2;

enum TVstEventType : std::int32_t { kVstMidiType = 1, kVstSysExType = 6 };
constexpr std::int32_t kVstMidiEventIsRealtime = 1;

/// What every kind of event begins with.
struct VstEvent {
    // The MIDI and SysEx records repeat these four fields in the same order, so any event can be
    // read as a VstEvent until its type tells which record it really is.
    std::int32_t type;
    std::int32_t byteSize;
    // Counted in samples from the start of the block.
    std::int32_t deltaFrames;
    std::int32_t flags;
};

struct VstMidiEvent {
    std::int32_t type;
    std::int32_t byteSize;
    std::int32_t deltaFrames;
    std::int32_t flags;
    std::int32_t noteLength;
    std::int32_t noteOffset;
    std::uint8_t midiData[4];
    std::int8_t detune; ///< Cents.
    std::uint8_t noteOffVelocity;
    std::uint8_t reserved[2];
};

struct VstMidiSysexEvent {
    std::int32_t type;
    std::int32_t byteSize;
    std::int32_t deltaFrames;
    std::int32_t flags;
    std::int32_t dumpBytes;
    // Pointer-sized, so in 64-bit builds four bytes of padding come before it: dumpBytes ends at
    // 20, this starts at 24 and sysexDump at 32.
    std::intptr_t resvd1;
    std::uint8_t* sysexDump;
    std::intptr_t resvd2;
};

/// A list of events. The block goes on past the two declared pointers: read it through Events().
struct VstEvents {
    std::int32_t numEvents;
    std::intptr_t reserved;
    // The real length is numEvents. For 5 events in a 64-bit build, TVstEventQueue allocates 4 + 5
    // pointer-sized slots and puts the event pointers in slots 2 to 6.
    VstEvent* events[2];

    VstEvent* const* Events() const { return events; }
};

// The Valid bits tell which fields of VstTimeInfo are filled in: tempo, for example, means nothing
// unless kVstTempoValid is set.
enum TVstTimeInfoFlag : std::int32_t {
    kVstTransportChanged = 0x1,
    kVstTransportPlaying = 0x2,
    kVstTransportCycleActive = 0x4,
    kVstAutomationWriting = 0x40,
    kVstAutomationReading = 0x80,
    kVstNanosValid = 0x100,
    kVstPpqPosValid = 0x200,
    kVstTempoValid = 0x400,
    kVstBarsValid = 0x800,
    kVstCyclePosValid = 0x1000,
    kVstTimeSigValid = 0x2000,
    kVstSmpteValid = 0x4000,
    kVstClockValid = 0x8000,
};

// Eight doubles and six 32-bit integers make 64 + 24 = 88 bytes without padding, so the layout is
// the same in 32-bit and 64-bit builds.
struct VstTimeInfo {
    double samplePos;
    double sampleRate;
    double nanoSeconds;
    double ppqPos;
    double tempo;
    double barStartPos;
    double cycleStartPos;
    double cycleEndPos;
    std::int32_t timeSigNumerator;
    std::int32_t timeSigDenominator;
    std::int32_t smpteOffset;
    std::int32_t smpteFrameRate;
    std::int32_t samplesToNextClock;
    std::int32_t flags;
};

enum TVstPinFlag : std::int32_t { kVstPinIsActive = 1, kVstPinIsStereo = 2, kVstPinUseSpeaker = 4 };

struct VstPinProperties {
    char label[64];
    std::int32_t flags;
    std::int32_t arrangementType;
    char shortLabel[8];
    std::uint8_t reserved[48];
};

struct MidiKeyName {
    std::int32_t thisProgramIndex;
    std::int32_t thisKeyNumber;
    char keyName[64];
    std::int32_t reserved;
    std::int32_t flags;
};

// Edges rather than sizes: the width is right - left and the height is bottom - top.
struct ERect {
    std::int16_t top;
    std::int16_t left;
    std::int16_t bottom;
    std::int16_t right;
};

namespace vst2_layout {

// Picks the expected number for the current build, so that one assertion covers both: At(192, 144)
// is 192 where pointers have 8 bytes.
constexpr std::size_t At(std::size_t on64Bit, std::size_t on32Bit) {
    return sizeof(void*) == 8 ? on64Bit : on32Bit;
}

static_assert(sizeof(AEffect) == At(192, 144));
static_assert(offsetof(AEffect, dispatcher) == At(8, 4) && offsetof(AEffect, process) == At(16, 8));
static_assert(offsetof(AEffect, setParameter) == At(24, 12) && offsetof(AEffect, getParameter) == At(32, 16));
static_assert(offsetof(AEffect, numPrograms) == At(40, 20) && offsetof(AEffect, numParams) == At(44, 24));
static_assert(offsetof(AEffect, numInputs) == At(48, 28) && offsetof(AEffect, numOutputs) == At(52, 32));
static_assert(offsetof(AEffect, flags) == At(56, 36) && offsetof(AEffect, resvd1) == At(64, 40));
static_assert(offsetof(AEffect, initialDelay) == At(80, 48) && offsetof(AEffect, object) == At(96, 64));
static_assert(offsetof(AEffect, uniqueID) == At(112, 72) && offsetof(AEffect, version) == At(116, 76));
static_assert(offsetof(AEffect, processReplacing) == At(120, 80) && offsetof(AEffect, reserved) == At(136, 88));
static_assert(offsetof(VstEvents, reserved) == At(8, 4) && offsetof(VstEvents, events) == At(16, 8));
static_assert(sizeof(VstMidiEvent) == 32 && offsetof(VstMidiEvent, midiData) == 24);
static_assert(offsetof(VstMidiEvent, detune) == 28 && offsetof(VstMidiEvent, noteOffVelocity) == 29);
static_assert(sizeof(VstMidiSysexEvent) == At(48, 32) && offsetof(VstMidiSysexEvent, dumpBytes) == 16);
static_assert(offsetof(VstMidiSysexEvent, sysexDump) == At(32, 24));
static_assert(sizeof(VstTimeInfo) == 88 && offsetof(VstTimeInfo, tempo) == 32);
static_assert(offsetof(VstTimeInfo, timeSigNumerator) == 64 && offsetof(VstTimeInfo, flags) == 84);
static_assert(sizeof(VstPinProperties) == 128 && offsetof(VstPinProperties, flags) == 64);
static_assert(offsetof(VstPinProperties, shortLabel) == 72);
static_assert(sizeof(MidiKeyName) == 80 && offsetof(MidiKeyName, keyName) == 8 && offsetof(MidiKeyName, flags) == 76);
static_assert(sizeof(ERect) == 8 && offsetof(ERect, right) == 6);

} // namespace vst2_layout

} // namespace rb
