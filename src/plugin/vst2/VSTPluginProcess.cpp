/*
 * Feeds the running plugin: events, audio, settings and the musical time. MIDI messages and notes
 * only queue up in FEvents; the next Process or ProcessBuses sends them as one block, runs the
 * audio, and then frees the event copies. Rate and block size go through DispatchSuspended, which
 * switches an active plugin off around the change. SetPlaying leaves a mark in FTransportChanged
 * that FillTimeInfo reports once and clears.
 */
#include "plugin/vst2/VSTPlugin.h"

#include "plugin/state/PluginText.h"
#include "runtime/Exceptions.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Scope.h"
#include "runtime/Text.h"

#include <cmath>
#include <mmsystem.h>

namespace rb {

namespace {

/// The maker's own opcode: samples per step in the value, beats per minute in the option.
constexpr std::int32_t effMakerSetTempo = 0x10000;

VstMidiEvent MakeMidiEvent(std::uint32_t message, int sampleOffset) {
    VstMidiEvent event{.type = kVstMidiType, .deltaFrames = sampleOffset};
    // The size leaves out the type and size fields themselves: 32 - 8 = 24 bytes.
    event.byteSize = sizeof event - sizeof event.type - sizeof event.byteSize;
    // The lowest byte goes first: 0x643C90 becomes 0x90, 0x3C, 0x64. The fourth byte of midiData
    // stays 0.
    for (int i = 0; i < 3; ++i)
        event.midiData[i] = static_cast<std::uint8_t>(message >> 8 * i);
    return event;
}

VstMidiEvent MakeNoteEvent(std::uint8_t status, float pitch, std::uint8_t velocity, std::int32_t flags,
                           int sampleOffset) {
    const TMidiPitch midiPitch(pitch);
    VstMidiEvent event = MakeMidiEvent(PackMidiMessage(status, midiPitch.Key, velocity), sampleOffset);
    // MIDI has only whole keys, so what the pitch has beyond its key travels as detune, rounded to
    // whole cents.
    event.detune = static_cast<std::int8_t>(Round(midiPitch.Cents));
    event.flags = flags & NoteIsLive ? kVstMidiEventIsRealtime : 0;
    return event;
}

std::int32_t TransportRequestFor(std::int32_t request) {
    // Bars need the position too, because the start of the bar is worked out from it. A request
    // for tempo or nanoseconds alone gives 0, and the host is not asked.
    return (request & (kVstPpqPosValid | kVstBarsValid | kVstCyclePosValid) ? TransportPosition : 0) |
           (request & kVstClockValid ? TransportClock : 0) | (request & kVstCyclePosValid ? TransportCycle : 0);
}

/// Fills in what `request` names of the position in the music, and answers the part of it that the host could tell.
std::int32_t FillMusicalTime(VstTimeInfo& time, std::int32_t request, const TTransportInfo& transport,
                             const TTimeSignature& signature, std::uint32_t songPosition) {
    // Dropping the flags avoids a division by zero below and also keeps the answer from claiming
    // fields that were not filled.
    if (signature.TimeSigA <= 0 || signature.TimeSigB <= 0)
        request &= ~(kVstBarsValid | kVstTimeSigValid);
    // The interval is a divisor further down, so it must be above 0.
    if (transport.ClockInterval <= 0)
        request &= ~kVstClockValid;
    // A lambda, so that the division runs only where a flag has survived the checks above.
    const auto barLength = [&] { return static_cast<double>(signature.TimeSigA) / signature.TimeSigB; };

    if (request & kVstPpqPosValid)
        time.ppqPos = transport.Position;
    // With TimeSigA 16 and TimeSigB 4 a bar is 4 long; position 9.5 gives 2.375, cut to 2, so the
    // bar starts at 8. The cast to float rounds a quotient a hair below a whole number up to it,
    // so that tiny errors do not pick the bar before.
    if (request & kVstBarsValid)
        time.barStartPos = std::trunc(static_cast<float>(transport.Position / barLength())) * barLength();
    if (request & kVstCyclePosValid) {
        time.cycleStartPos = transport.CycleStart;
        time.cycleEndPos = transport.CycleEnd;
    }
    if (request & kVstTimeSigValid) {
        time.timeSigNumerator = Trunc(std::ceil(barLength()));
        time.timeSigDenominator = signature.TimeSigB;
    }
    // With an interval of 100 and a song position of 250, 50 samples are left. On an exact
    // multiple the result is the full interval, and at position 0 the field stays 0.
    if ((request & kVstClockValid) && songPosition != 0)
        time.samplesToNextClock = transport.ClockInterval - songPosition % transport.ClockInterval;
    return request & (kVstPpqPosValid | kVstBarsValid | kVstCyclePosValid | kVstTimeSigValid | kVstClockValid);
}

} // namespace

void TVSTPlugin::ProcessBuses(TAudioBuffers inputs, TAudioBuffers outputs, int frames) {
    constexpr int MaxBusChannels = 2;
    // The events must outlive the audio call, since a plugin may keep pointers to them until its
    // block is done. The guard frees them on every way out, exceptions included.
    const TFinally done([this] { FEvents.FreeEventCopies(); });
    SendQueuedEvents();
    // Each bus has a single buffer with room for two channels: 512 frames need 1024 samples.
    if (Caps & CapsProcessBuses)
        RunBlock(true, inputs, outputs, frames, frames * MaxBusChannels);
}

void TVSTPlugin::Process(TAudioBuffers inputs, TAudioBuffers outputs, int frames) {
    const TFinally done([this] { FEvents.FreeEventCopies(); });
    SendQueuedEvents();
    RunBlock(Caps & CapsReplacing, inputs, outputs, frames, frames);
}

void TVSTPlugin::SendQueuedEvents() {
    VstEvents* events = FEvents.BuildEventBlock();
    if (WantsMidi)
        FEffect.Dispatch(effProcessEvents, 0, 0, events);
}

void TVSTPlugin::RunBlock(bool replacing, TAudioBuffers inputs, TAudioBuffers outputs, int frames,
                          int samplesPerBuffer) {
    // A block of 0 frames still goes to the plugin; only a negative count is dropped.
    if (frames >= 0)
        FEffect.Process(replacing, FInputs.Complete(inputs, FEffect.InputCount(), samplesPerBuffer),
                        FOutputs.Complete(outputs, FEffect.OutputCount(), samplesPerBuffer), frames);
}

void TVSTPlugin::Reset() {
    // SetActive tells the plugin only about a change, so it has to go off before it can come on
    // again.
    if (Active) {
        SetActive(false);
        SetActive(true);
    }
    TBaseAudioPlugin::Reset();
}

void TVSTPlugin::SendMidiMessage(int, std::uint32_t message, int sampleOffset) {
    if (WantsMidi)
        FEvents.Add(MakeMidiEvent(message, sampleOffset));
}

void TVSTPlugin::NoteOn(int, std::int32_t, float, float pitch, std::uint8_t velocity, std::uint8_t channel, int,
                        std::int32_t flags, int sampleOffset) {
    // The channel is merged into the low four bits of the status byte, so it must be between 0 and
    // 15.
    if (WantsMidi)
        FEvents.Add(MakeNoteEvent(MidiNoteOn | channel, pitch, velocity, flags, sampleOffset));
}

void TVSTPlugin::NoteOff(int, std::int32_t, float pitch, std::uint8_t velocity, std::uint8_t channel,
                         std::int32_t flags, int sampleOffset) {
    if (!WantsMidi)
        return;
    VstMidiEvent event = MakeNoteEvent(MidiNoteOff | channel, pitch, velocity, flags, sampleOffset);
    // The release velocity goes out twice, here and as the third MIDI byte, as plugins may read
    // either.
    event.noteOffVelocity = velocity;
    FEvents.Add(event);
}

void TVSTPlugin::SetSampleRate(int rate) {
    TBaseAudioPlugin::SetSampleRate(rate);
    DispatchSuspended(effSetSampleRate, rate, static_cast<float>(rate));
}

void TVSTPlugin::SetBlockSize(int frames) {
    Trace(Format(L"SetBlockSize: %d", frames), LogOpens);
    TBaseAudioPlugin::SetBlockSize(frames);
    DispatchSuspended(effSetBlockSize, frames, 0);
    Trace(L"Finished (SetBlockSize)", LogCloses);
}

/// For the settings that a plugin takes only while it is switched off.
void TVSTPlugin::DispatchSuspended(std::int32_t opcode, std::intptr_t value, float option) {
    // This goes to the plugin directly and not through SetActive, so Active and FActivationTime
    // keep their values.
    if (Active)
        FEffect.Dispatch(effMainsChanged, 0, false);
    FEffect.Dispatch(opcode, 0, value, nullptr, option);
    if (Active)
        FEffect.Dispatch(effMainsChanged, 0, true);
}

void TVSTPlugin::SetTempo(double beatsPerMinute) {
    // The base class comes first, because Tempo is read back below.
    TBaseAudioPlugin::SetTempo(beatsPerMinute);
    FEffect.Dispatch(effMakerSetTempo, 0, Round(SamplesPerTick * TicksPerStep), nullptr, static_cast<float>(Tempo));
}

void TVSTPlugin::SetPlaying(bool playing) {
    // Compared before the base class takes over the new state; afterwards the change could not be
    // seen.
    if (playing != Playing)
        FTransportChanged = true;
    TBaseAudioPlugin::SetPlaying(playing);
}

void TVSTPlugin::SetActive(bool active) {
    // Kept from before the base call, so that a repeated SetActive(true) does not switch the
    // plugin on twice. The latency is checked on every activation all the same.
    const bool changed = active != Active;
    TBaseAudioPlugin::SetActive(active);
    if (active)
        FActivationTime = timeGetTime();
    if (!IsValid)
        return;
    try {
        if (changed)
            FEffect.Dispatch(effMainsChanged, 0, active);
        if (active)
            CheckLatency(*FEffect.Record());
    } catch (...) {
        // A failure inside the plugin ends here as a trace line and does not reach the caller.
        Trace(L"EXCEPTION in TVSTPlugin.SetActive: " + ExceptionMessage());
    }
}

std::wstring TVSTPlugin::GetMidiKeyName(int key) {
    MidiKeyName query{.thisProgramIndex = GetProgramRaw(), .thisKeyNumber = key};
    if (FEffect.Dispatch(effGetMidiKeyName, 0, 0, &query) == 0)
        return {};
    return DecodePluginText(BoundedText(query.keyName));
}

void TVSTPlugin::FillTimeInfo(std::int32_t request) {
    constexpr double NanosecondsPerMillisecond = 1e6;
    VstTimeInfo time{.samplePos = static_cast<double>(SongPosition), .sampleRate = static_cast<double>(SampleRate)};
    time.flags = kVstAutomationWriting | kVstAutomationReading | (request & (kVstNanosValid | kVstTempoValid));
    if (Playing)
        time.flags |= kVstTransportPlaying | kVstTransportCycleActive;
    // Both marks are used up here, so a jump or a start is reported by one call only.
    if (FTransportChanged || PositionJumped) {
        time.flags |= kVstTransportChanged;
        FTransportChanged = false;
        PositionJumped = false;
    }
    // Counts from the last activation: 2500 ms become 2.5e9 ns.
    if (request & kVstNanosValid)
        time.nanoSeconds = (timeGetTime() - FActivationTime) * NanosecondsPerMillisecond;
    if (request & kVstTempoValid)
        time.tempo = Tempo;

    // With the flag gone, the host is not asked for the cycle and the answer does not claim it.
    if (!GetOption(poLoopPositions))
        request &= ~kVstCyclePosValid;
    TTransportInfo transport;
    if (const std::int32_t wanted = TransportRequestFor(request))
        Host.GetTransportInfo(wanted, transport);
    time.flags |= FillMusicalTime(time, request, transport, TimeSignature, SongPosition);
    // Built in a local and copied whole, so that fields not asked for this time do not keep values
    // from an earlier call.
    FTimeInfo = time;
}

} // namespace rb
