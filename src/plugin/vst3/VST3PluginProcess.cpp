/*
 * Feeds the processor with notes, controller values and audio, one block at a time. Notes become
 * events that wait in FInputEvents, while MIDI controllers and pitch bend become parameter changes
 * through the table of MIDI assignments. Process lays out the bus buffers, describes the
 * transport, takes the queued changes and hands it all to the plugin in one call. Values that the
 * plugin reports back are then marked for the controller, which hears of them at a later
 * SyncEditorParams. FProcessLock keeps the event list still during the call, and FTableLock guards
 * the bus tables.
 */
#include "plugin/vst3/VST3Plugin.h"
#include "runtime/Guard.h"
#include "runtime/Numbers.h"
#include "runtime/Scope.h"

#include <mmsystem.h>

namespace rb {

namespace {

constexpr std::int32_t WholeTransport = 0xF;
constexpr std::int64_t NanosecondsPerMillisecond = 1'000'000;
constexpr double TicksPerQuarterNote = 960;
/// So the hardest note is a little below 1.
constexpr float VelocityScale = 1.0f / 128;

constexpr std::uint8_t MidiController = 0xB0;
constexpr std::uint8_t MidiPitchBend = 0xE0;

/// Only the first 32 channels are ever flagged.
std::uint64_t SilenceOf(int channelCount) {
    // Two channels give binary 11. Shifting a 64-bit one keeps the case of 32 channels defined,
    // with all 32 low bits set.
    return (std::uint64_t{1} << std::min(channelCount, 32)) - 1;
}

void AddBarInfo(ProcessContext& context, const TTimeSignature& signature) {
    // Without a usable signature the two validity flags stay unset, so the plugin knows not to
    // read the bar fields. This also keeps zero out of both divisions below.
    if (signature.TimeSigA <= 0 || signature.TimeSigB <= 0)
        return;
    const double barLength = static_cast<double>(signature.TimeSigA) / signature.TimeSigB;
    const int wholeBeats = Trunc(static_cast<float>(barLength));
    context.state |= ProcessContext::kBarPositionValid | ProcessContext::kTimeSigValid;
    // The start of the current bar: with a bar length of 4 and a position of 9.5, 2 whole bars
    // have passed and the result is 8.
    context.barPositionMusic = Trunc(static_cast<float>(context.projectTimeMusic / barLength)) * barLength;
    // Rounds a broken bar length up, as the numerator is an integer: 14 over 4 is 3.5 and gives 4,
    // while 16 over 4 gives exactly 4.
    context.timeSigNumerator = wholeBeats + (wholeBeats != barLength);
    context.timeSigDenominator = signature.TimeSigB;
}

// Position 100 with an interval of 64 gives 28. A later position that falls on a clock gives the
// whole interval, and only position 0 gives 0. An interval of 0 is caught before the modulo.
std::int32_t SamplesToNextClock(std::int64_t position, std::int32_t interval) {
    return position == 0 || interval == 0 ? 0 : static_cast<std::int32_t>(interval - position % interval);
}

} // namespace

void TVST3Plugin::TBlockBuses::Arrange(std::span<const TPluginBus> buses, std::span<const TBusActivity> activity,
                                       TAudioBuffers buffers, int frames) {
    int channelCount = 0;
    for (const TPluginBus& bus : buses)
        channelCount += bus.ChannelCount;
    // One run of channel pointers serves all the buses in table order. After a stereo bus the next
    // bus starts at the third pointer.
    float** next = Channels.Complete(buffers, channelCount, frames);

    Buses.resize(buses.size());
    for (std::size_t index = 0; index < buses.size(); ++index) {
        AudioBusBuffers& bus = Buses[index];
        bus.numChannels = buses[index].ChannelCount;
        // A switched-off bus keeps its place and its channels but is flagged as silent. The
        // activity table is read by the same index, so it must have an entry for each bus.
        bus.silenceFlags = activity[index].Active ? 0 : SilenceOf(bus.numChannels);
        bus.channelBuffers32 = next;
        next += bus.numChannels;
    }
}

ProcessContext TVST3Plugin::MakeProcessContext() {
    TTransportInfo transport;
    Host.GetTransportInfo(WholeTransport, transport);

    ProcessContext context{};
    context.state = ProcessContext::kSystemTimeValid | ProcessContext::kProjectTimeMusicValid |
                    ProcessContext::kTempoValid | ProcessContext::kCycleValid | ProcessContext::kClockValid |
                    ProcessContext::kContTimeValid;
    if (Playing)
        context.state |= ProcessContext::kPlaying | ProcessContext::kCycleActive;
    context.sampleRate = SampleRate;
    context.projectTimeSamples = SongPosition;
    // The 32-bit unsigned difference stays right when timeGetTime wraps around to zero, after
    // about 49.7 days. The 64-bit factor then keeps the product from overflowing.
    context.systemTime = static_cast<std::uint32_t>(timeGetTime() - FActivationTime) * NanosecondsPerMillisecond;
    context.projectTimeMusic = transport.Position;
    context.cycleStartMusic = transport.CycleStart;
    context.cycleEndMusic = transport.CycleEnd;
    context.tempo = Tempo;
    context.samplesToNextClock = SamplesToNextClock(SongPosition, transport.ClockInterval);
    AddBarInfo(context, TimeSignature);
    return context;
}

void TVST3Plugin::Process(TAudioBuffers inputs, TAudioBuffers outputs, int frames) {
    if (!FProcessor || frames < 0)
        return;
    {
        // The lock covers just the layout. The plugin later works on the copies in FInputs and
        // FOutputs, so nobody waits for the tables while it processes.
        const TLock lock(FTableLock);
        FInputs.Arrange(InputBuses, InputActive, inputs, frames);
        FOutputs.Arrange(OutputBuses, OutputActive, outputs, frames);
    }
    ProcessContext context = MakeProcessContext();
    // fetch_add returns the count before this block: after activation, blocks of 512 frames see 0,
    // 512, 1024.
    context.continousTimeSamples = FSamplesSinceActivation.fetch_add(frames);
    const auto [inputChanges, outputChanges] = SwapChangePairs();
    // The plugin adds to these containers, so they have to be empty before the call.
    outputChanges.Clear();
    FOutputEvents->Clear();

    ProcessData data{
        .processMode = Vst3ProcessMode(),
        .symbolicSampleSize = kSample32,
        .numSamples = frames,
        .numInputs = static_cast<std::int32_t>(FInputs.Buses.size()),
        .numOutputs = static_cast<std::int32_t>(FOutputs.Buses.size()),
        .inputs = FInputs.Buses.data(),
        .outputs = FOutputs.Buses.data(),
        .inputParameterChanges = &inputChanges,
        .outputParameterChanges = &outputChanges,
        .inputEvents = FInputEvents.Get(),
        .outputEvents = FOutputEvents.Get(),
        .processContext = &context,
    };
    using TLent = TInterfacePtr<FUnknown>;
    const TLent lent[] = {TLent::Share(&inputChanges), TLent::Share(&outputChanges), TLent::Share(data.inputEvents),
                          TLent::Share(data.outputEvents)};

    const TLock lock(FProcessLock);
    // Declared after the lock, so it runs before the lock is released, also when an exception
    // passes through. Otherwise QueueEvent could slip a note in between the call and the clearing,
    // and that note would be lost.
    const TFinally consumed([&changes = inputChanges, this] {
        changes.Clear();
        FInputEvents->Clear();
    });
    Guarded([&] { FProcessor->process(&data); });
    DeliverOutputChanges();
}

TVST3Plugin::TBlockChanges TVST3Plugin::SwapChangePairs() {
    return {FInputChanges.Swap(), FOutputChanges.Swap()};
}

/// They are those of the block before.
void TVST3Plugin::DeliverOutputChanges() {
    FOutputChanges.ForEachLastPoint(
        [&](ParamID id, const TVST3ParamValue& point) { FParams.SetPending(id, point.Value); });
}

Event TVST3Plugin::MakeNoteEvent(Event::TType type, int bus, std::int32_t flags, int sampleOffset) {
    const auto position = static_cast<std::int32_t>(std::int64_t{SongPosition} + sampleOffset);
    Event event{};
    event.busIndex = bus;
    event.sampleOffset = sampleOffset;
    // The host answers in ticks and the plugin expects quarter notes: 1440 ticks become 1.5.
    event.ppqPosition = Host.ConvertTime(TTimeConversion::SamplesToTicks, position) / TicksPerQuarterNote;
    event.flags = flags & NoteIsLive ? Event::kIsLive : 0;
    event.type = type;
    return event;
}

void TVST3Plugin::QueueEvent(const Event& event) {
    // Waits while a block is being processed, so that the plugin never sees the list grow under
    // it. The event then goes with the next block.
    const TLock lock(FProcessLock);
    FInputEvents->AddEvent(&event);
}

void TVST3Plugin::NoteOn(int bus, std::int32_t noteID, float, float pitch, std::uint8_t velocity, std::uint8_t channel,
                         int length, std::int32_t flags, int sampleOffset) {
    if (!WantsMidi || !FProcessor)
        return;
    const TMidiPitch note(pitch);
    Event event = MakeNoteEvent(Event::kNoteOnEvent, bus, flags, sampleOffset);
    // A velocity of 100 becomes 0.78125. A negative length is sent as 0.
    event.noteOn = {.channel = channel,
                    .pitch = note.Key,
                    .tuning = note.Cents,
                    .velocity = VelocityScale * static_cast<float>(velocity),
                    .length = std::max(length, 0),
                    .noteId = noteID};
    QueueEvent(event);
}

void TVST3Plugin::NoteOff(int bus, std::int32_t noteID, float pitch, std::uint8_t velocity, std::uint8_t channel,
                          std::int32_t flags, int sampleOffset) {
    if (!WantsMidi || !FProcessor)
        return;
    Event event = MakeNoteEvent(Event::kNoteOffEvent, bus, flags, sampleOffset);
    // The key comes from the same split of the pitch as in NoteOn, so equal pitches name the same
    // key in both events.
    event.noteOff = {.channel = channel,
                     .pitch = TMidiPitch(pitch).Key,
                     .velocity = VelocityScale * static_cast<float>(velocity),
                     .noteId = noteID,
                     .tuning = 0};
    QueueEvent(event);
}

void TVST3Plugin::SendMidiMessage(int bus, std::uint32_t message, int sampleOffset) {
    constexpr double HighestControllerValue = 127;
    constexpr double PitchBendSteps = 1 << 14;
    // The status is in the lowest byte and the data bytes follow: 0x643C91 is a note on for
    // channel 1 with key 60 and velocity 100.
    const std::uint8_t channel = message & 0x0F;
    const auto data1 = static_cast<std::uint8_t>(message >> 8);
    const auto data2 = static_cast<std::uint8_t>(message >> 16);
    switch (message & 0xF0) {
    case MidiNoteOn:
        NoteOn(bus, 0, data1, data1, data2, channel, 0, 0, sampleOffset);
        break;
    case MidiNoteOff:
        NoteOff(bus, 0, data1, data2, channel, 0, sampleOffset);
        break;
    case MidiController:
        QueueController(bus, channel, data1, data2 / HighestControllerValue, sampleOffset);
        break;
    case MidiPitchBend:
        // The first data byte holds the low seven bits. The centre, 0 and 64, gives 8192 of 16384
        // steps, which is 0.5.
        QueueController(bus, channel, kPitchBend, (data1 + (data2 << 7)) / PitchBendSteps, sampleOffset);
        break;
    default:
        break;
    }
}

void TVST3Plugin::PitchBend(int bus, std::uint8_t channel, int cents, int sampleOffset) {
    const double rangeInCents = FPitchBendRange * 100.0;
    // Maps the range from full down to full up onto 0 to 1. With 2 semitones, 0 cents gives 0.5
    // and 100 cents gives 300 / 400 = 0.75.
    QueueController(bus, channel, kPitchBend, static_cast<float>((rangeInCents + cents) / (2 * rangeInCents)),
                    sampleOffset);
}

void TVST3Plugin::SetPitchBendRange(int semitones) {
    // PitchBend divides by the range, so zero and negative values are replaced by the default.
    FPitchBendRange = semitones > 0 ? semitones : DefaultPitchBendRange;
}

void TVST3Plugin::QueueController(int bus, std::uint8_t channel, std::int16_t controller, double value,
                                  int sampleOffset) {
    // A controller without an assigned parameter is dropped.
    if (const std::optional<ParamID> id = FMidiAssignments.Find(bus, channel, controller))
        QueueParamChange(*id, sampleOffset, value);
}

// A plugin may ask for the restart on any thread, and the back end reaches the controller's thread only by the calls
// that the owner makes there. So the reading waits for the next SyncEditorParams, and until then MIDI reaches the
// parameters of the old assignments.
void TVST3Plugin::MidiAssignmentsChanged() {
    FMidiAssignmentsStale = true;
    if (GetCurrentThreadId() == FControllerThread)
        ReadStaleMidiAssignments();
}

void TVST3Plugin::ReadStaleMidiAssignments() {
    // The flag is cleared before the reading, so a change announced meanwhile sets it again and
    // leads to another reading.
    if (!FMidiAssignmentsStale.exchange(false))
        return;
    // The owner sends the MIDI of a plugin without event buses to the first bus, and the plugin may map it all the
    // same.
    const int busCount = [&] {
        // Held for the count alone and released before the plugin's mapping is read.
        const TLock lock(FTableLock);
        return std::max<int>(static_cast<int>(EventInputBuses.size()), 1);
    }();
    FMidiAssignments.Read(FMidiMapping.Get(), busCount);
}

} // namespace rb
