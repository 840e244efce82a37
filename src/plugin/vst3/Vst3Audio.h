/*
 * Describes a plugin's processing side and the data that crosses to it. IComponent lists and
 * switches the buses, ProcessSetup carries the limits agreed before processing, and a ProcessData
 * then gathers one block for IAudioProcessor::process: bus buffers, parameter queues, event lists
 * and the time context. Those parts are reached through pointers, so a block refers to its data
 * and does not contain it. The static_asserts pin sizes and offsets, because both sides of the
 * binary boundary must agree on them to the byte.
 */
#pragma once

#include "plugin/vst3/Vst3Base.h"

// The binary interface of VST 3: the component, its buses, and what passes through a processing call.

namespace rb {

enum TMediaType : std::int32_t { kAudio, kEvent };
enum TBusDirection : std::int32_t { kInput, kOutput };
enum TBusType : std::int32_t { kMain, kAux };
enum TBusFlag : std::uint32_t { kDefaultActive = 0x1, kIsControlVoltage = 0x2 };
enum TIoMode : std::int32_t { kSimple, kAdvanced, kOfflineProcessing };
enum TSymbolicSampleSize : std::int32_t { kSample32, kSample64 };
enum TVst3ProcessMode : std::int32_t { kRealtime, kPrefetch, kOffline };

using SpeakerArrangement = std::uint64_t;
// One bit stands for one speaker, so the number of set bits is the number of channels: 0x3 has
// two, and 0x80000, which is bit 19 alone, has one.
constexpr SpeakerArrangement kStereo = 0x3;
constexpr SpeakerArrangement kMono = 0x80000;

struct BusInfo {
    std::int32_t mediaType;
    std::int32_t direction;
    std::int32_t channelCount;
    // Starts at 12, after three four-byte fields, and takes 256 bytes, which puts busType at 268
    // and flags at 272 with no padding.
    String128 name;
    std::int32_t busType;
    std::uint32_t flags;
};
static_assert(sizeof(BusInfo) == 276 && offsetof(BusInfo, name) == 12 && offsetof(BusInfo, flags) == 272);

struct RoutingInfo {
    std::int32_t mediaType;
    std::int32_t busIndex;
    std::int32_t channel;
};
static_assert(sizeof(RoutingInfo) == 12);

struct IComponent : IPluginBase {
    static constexpr TUID iid = MakeTUID(0xE831FF31, 0xF2D54301, 0x928EBBEE, 0x25697802);

    // Names the class to create through the factory when the edit controller is an object separate
    // from the component.
    virtual tresult GetControllerClassId(TUID& classID) = 0;
    virtual tresult SetIoMode(std::int32_t mode) = 0;
    virtual std::int32_t GetBusCount(std::int32_t mediaType, std::int32_t direction) = 0;
    virtual tresult GetBusInfo(std::int32_t mediaType, std::int32_t direction, std::int32_t index, BusInfo* bus) = 0;
    virtual tresult GetRoutingInfo(RoutingInfo* input, RoutingInfo* output) = 0;
    virtual tresult ActivateBus(std::int32_t mediaType, std::int32_t direction, std::int32_t index, TBool state) = 0;
    virtual tresult SetActive(TBool state) = 0;
    virtual tresult SetState(IBStream* state) = 0;
    virtual tresult GetState(IBStream* state) = 0;
};

// The changes of one parameter within one block. Offsets count samples from the start of the
// block, and values are normalized to 0 through 1.
struct IParamValueQueue : FUnknown {
    static constexpr TUID iid = MakeTUID(0x01263A18, 0xED074F6F, 0x98C9D356, 0x4686F9BA);

    virtual ParamID GetParameterId() = 0;
    virtual std::int32_t GetPointCount() = 0;
    virtual tresult GetPoint(std::int32_t index, std::int32_t* sampleOffset, double* value) = 0;
    virtual tresult AddPoint(std::int32_t sampleOffset, double value, std::int32_t* index) = 0;
};

struct IParameterChanges : FUnknown {
    static constexpr TUID iid = MakeTUID(0xA4779663, 0x0BB64A56, 0xB44384A8, 0x466FEB9D);

    virtual std::int32_t GetParameterCount() = 0;
    virtual IParamValueQueue* GetParameterData(std::int32_t index) = 0;
    // The reference travels as a pointer in the binary call, so taking the ID by value would break
    // the interface even though callers would still compile.
    virtual IParamValueQueue* AddParameterData(const ParamID& id, std::int32_t* index) = 0;
};

struct NoteOnEvent {
    std::int16_t channel;
    std::int16_t pitch;
    float tuning; ///< Cents.
    float velocity;
    std::int32_t length;
    std::int32_t noteId;
};
static_assert(sizeof(NoteOnEvent) == 20 && offsetof(NoteOnEvent, velocity) == 8);

struct NoteOffEvent {
    // The order differs from NoteOnEvent: here the note ID comes straight after velocity and
    // tuning is last, so the two can't be read through one layout.
    std::int16_t channel;
    std::int16_t pitch;
    float velocity;
    std::int32_t noteId;
    float tuning;
};
static_assert(sizeof(NoteOffEvent) == 16 && offsetof(NoteOffEvent, noteId) == 8);

struct DataEvent {
    std::uint32_t size;
    std::uint32_t type;
    // Only the pointer is part of the event. Copying an Event copies the address, and whoever
    // keeps the copy longer has to copy the bytes too.
    const std::uint8_t* bytes;
};
static_assert(Vst3LayoutIsFree || sizeof(DataEvent) == 16);

struct PolyPressureEvent {
    std::int16_t channel;
    std::int16_t pitch;
    float pressure;
    std::int32_t noteId;
};
static_assert(sizeof(PolyPressureEvent) == 12);

struct LegacyMIDICCOutEvent {
    // Unsigned, unlike its neighbours, so that it can also hold the controller numbers from 128
    // up, such as kPitchBend at 129.
    std::uint8_t controlNumber;
    std::int8_t channel;
    std::int8_t value;
    std::int8_t value2;
};
static_assert(sizeof(LegacyMIDICCOutEvent) == 4);

struct Event {
    enum TFlag : std::uint16_t { kIsLive = 0x1 };
    enum TType : std::uint16_t {
        kNoteOnEvent,
        kNoteOffEvent,
        kDataEvent,
        kPolyPressureEvent,
        kNoteExpressionValueEvent,
        kNoteExpressionTextEvent,
        kChordEvent,
        kScaleEvent,
        kNoteExpressionIntValueEvent,
        kLegacyMIDICCOutEvent = 65535,
    };

    std::int32_t busIndex;
    std::int32_t sampleOffset;
    double ppqPosition;
    std::uint16_t flags;
    // Tells which member of the union is filled, so it has to be checked before one is read.
    std::uint16_t type;
    // The 64-bit words ask for eight-byte alignment. The field before ends at 20, so the union
    // starts at 24, and its 24 bytes bring the event to 48.
    union {
        /// First and largest, so that `Event event{}` is all zeros. It also makes room for the kinds left out here.
        std::uint64_t words[3];
        NoteOnEvent noteOn;
        NoteOffEvent noteOff;
        DataEvent data;
        PolyPressureEvent polyPressure;
        LegacyMIDICCOutEvent midiCCOut;
    };
};
static_assert(sizeof(Event) == 48 && offsetof(Event, type) == 18 && offsetof(Event, noteOn) == 24);

struct IEventList : FUnknown {
    static constexpr TUID iid = MakeTUID(0x3A2C4214, 0x346349FE, 0xB2C4F397, 0xB9695A44);

    virtual std::int32_t GetEventCount() = 0;
    virtual tresult GetEvent(std::int32_t index, Event* event) = 0;
    virtual tresult AddEvent(const Event* event) = 0;
};

struct ProcessSetup {
    std::int32_t processMode;
    std::int32_t symbolicSampleSize;
    std::int32_t maxSamplesPerBlock;
    double sampleRate;
};
static_assert(sizeof(ProcessSetup) == 24 && offsetof(ProcessSetup, sampleRate) == 16);

struct AudioBusBuffers {
    std::int32_t numChannels;
    // Bit n marks channel n as silent: 0x3 says so of the first two channels.
    std::uint64_t silenceFlags;
    // Which pointer applies follows from symbolicSampleSize in ProcessData: kSample32 means the
    // float buffers, kSample64 the double ones.
    union {
        float** channelBuffers32;
        double** channelBuffers64;
    };
};
// This holds in 32-bit code as well: the pointer shrinks to four bytes, but the alignment of
// silenceFlags pads the size back to 24.
static_assert(sizeof(AudioBusBuffers) == 24 && offsetof(AudioBusBuffers, channelBuffers32) == 16);

struct ProcessContext {
    // The valid bits vouch for fields further down, which mean nothing while their bit is clear. A
    // state of 0x602, for example, says that the transport is playing and that projectTimeMusic
    // and tempo are filled in.
    enum TState : std::uint32_t {
        kPlaying = 0x2,
        kCycleActive = 0x4,
        kRecording = 0x8,
        kSystemTimeValid = 0x100,
        kProjectTimeMusicValid = 0x200,
        kTempoValid = 0x400,
        kBarPositionValid = 0x800,
        kCycleValid = 0x1000,
        kTimeSigValid = 0x2000,
        kSmpteValid = 0x4000,
        kClockValid = 0x8000,
        kContTimeValid = 0x20000,
        kChordValid = 0x40000,
    };
    struct TChord {
        std::uint8_t keyNote;
        std::uint8_t rootNote;
        std::int16_t chordMask;
    };
    struct TFrameRate {
        std::uint32_t framesPerSecond;
        std::uint32_t flags;
    };

    std::uint32_t state;
    double sampleRate;
    std::int64_t projectTimeSamples;
    std::int64_t systemTime;
    std::int64_t continousTimeSamples;
    double projectTimeMusic;
    double barPositionMusic;
    double cycleStartMusic;
    double cycleEndMusic;
    double tempo;
    std::int32_t timeSigNumerator;
    std::int32_t timeSigDenominator;
    TChord chord;
    std::int32_t smpteOffsetSubframes;
    TFrameRate frameRate;
    // Ends at 108, and the alignment of the doubles rounds the structure up to 112.
    std::int32_t samplesToNextClock;
};
static_assert(sizeof(ProcessContext) == 112 && offsetof(ProcessContext, projectTimeMusic) == 40);
static_assert(offsetof(ProcessContext, tempo) == 72 && offsetof(ProcessContext, samplesToNextClock) == 104);

struct ProcessData {
    std::int32_t processMode;
    std::int32_t symbolicSampleSize;
    // No more than maxSamplesPerBlock of the setup. It may be 0, for a call that only delivers
    // parameter changes.
    std::int32_t numSamples;
    std::int32_t numInputs;
    std::int32_t numOutputs;
    // Five four-byte fields end at 20, so 64-bit code pads to 24 before the first pointer, and
    // seven pointers then end at 80.
    AudioBusBuffers* inputs;
    AudioBusBuffers* outputs;
    IParameterChanges* inputParameterChanges;
    IParameterChanges* outputParameterChanges;
    IEventList* inputEvents;
    IEventList* outputEvents;
    ProcessContext* processContext;
};
static_assert(Vst3LayoutIsFree || (sizeof(ProcessData) == 80 && offsetof(ProcessData, inputs) == 24 &&
                                   offsetof(ProcessData, inputEvents) == 56));

// Order matters: arrangements and setup are settled while the component is inactive, then come
// IComponent::SetActive, setProcessing and the process calls, and stopping runs the other way
// round.
struct IAudioProcessor : FUnknown {
    static constexpr TUID iid = MakeTUID(0x42043F99, 0xB7DA453C, 0xA569E79D, 0x9AAEC33D);

    virtual tresult setBusArrangements(SpeakerArrangement* inputs, std::int32_t inputCount, SpeakerArrangement* outputs,
                                       std::int32_t outputCount) = 0;
    virtual tresult getBusArrangement(std::int32_t direction, std::int32_t index, SpeakerArrangement* arrangement) = 0;
    virtual tresult canProcessSampleSize(std::int32_t symbolicSampleSize) = 0;
    virtual std::uint32_t getLatencySamples() = 0;
    virtual tresult setupProcessing(ProcessSetup* setup) = 0;
    virtual tresult setProcessing(TBool state) = 0;
    virtual tresult process(ProcessData* data) = 0;
    virtual std::uint32_t getTailSamples() = 0;
};

struct IAudioPresentationLatency : FUnknown {
    static constexpr TUID iid = MakeTUID(0x309ECE78, 0xEB7D4FAE, 0x8B2225D9, 0x09FD08B6);

    virtual tresult setAudioPresentationLatencySamples(std::int32_t direction, std::int32_t busIndex,
                                                       std::uint32_t latency) = 0;
};

} // namespace rb
