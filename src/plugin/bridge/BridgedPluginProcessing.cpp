// Audio blocks, and the events that travel with them. A steady block allocates nothing.

#include "plugin/bridge/BridgedPlugin.h"

#include <utility>

namespace rb {
namespace {

/// Asking Windows costs nearly as much as the round trip of a block.
constexpr TMilliseconds PriorityCheckInterval = 250;

// Value holds the pitch as float bits, as MakeNoteEvent stores it, and only its key goes into the
// message. A status byte has four bits for the channel, so channel 17 is sent as 1.
std::uint32_t NoteToMidi(std::uint8_t status, const TBridgeEvent& note) {
    return PackMidiMessage(status | (note.Channel & 0x0F), TMidiPitch(std::bit_cast<float>(note.Value)).Key,
                           note.Velocity);
}

} // namespace

/// Where the owner's buffers go in the block share. A buffer holds one channel, or all channels of one bus.
class TBridgedPlugin::TAudioLayout {
public:
    // FInputs must stay declared before FOutputs: members are initialised in the order of their
    // declaration, and FOutputs takes FInputs.Channels as its first channel. With 2 inputs and 2
    // outputs, the outputs start at channel 2.
    TAudioLayout(const TBridgedPlugin& plugin, TCallKind kind, int frames)
        : Kind(kind),
          Frames(frames), FInputs{plugin.InputBuses, 0, plugin.FTotalIn}, FOutputs{plugin.OutputBuses, FInputs.Channels,
                                                                                   plugin.FTotalOut} {}

    const TCallKind Kind;
    const int Frames;

    std::int64_t Channels() const { return FInputs.Channels + FOutputs.Channels; }

    /// Empty when the share does not hold all of it.
    std::span<float> AudioOf(const TSharedView& block) const {
        // The stride pads each channel to a multiple of 8 samples, so 4 channels of 100 frames
        // take 4 * 104 = 416 floats, right after the header.
        const std::int64_t samples = Channels() * BlockStride(Frames);
        const std::span audio = block.Records<float>(sizeof(TBlockHeader), samples);
        return std::ssize(audio) == samples ? audio : std::span<float>();
    }

    void WriteInputs(TAudioBuffers inputs, std::span<float> audio) const {
        // The whole area is cleared, outputs and padding too, so a channel without an input buffer
        // is silent and does not repeat what an earlier block left there.
        std::ranges::fill(audio, 0.0f);
        if (audio.empty())
            return;
        ForEachBuffer(FInputs, inputs, [&](std::span<float> buffer, std::size_t start) {
            std::ranges::copy(buffer, audio.begin() + start);
        });
    }

    /// Without audio the outputs are silent.
    void ReadOutputs(std::span<const float> audio, TAudioBuffers outputs) const {
        ForEachBuffer(FOutputs, outputs, [&](std::span<float> buffer, std::size_t start) {
            if (audio.empty())
                std::ranges::fill(buffer, 0.0f);
            else
                std::ranges::copy(audio.subspan(start, buffer.size()), buffer.begin());
        });
    }

private:
    // Buses refers to the plugin's own list, so a layout must not outlive the call that made it.
    struct TSide {
        const std::vector<TPluginBus>& Buses;
        std::int64_t FirstChannel;
        std::int64_t Channels;
    };

    /// Visits each buffer that both the owner and the plugin have, with the place of its first sample in the audio.
    template <typename Visitor>
    void ForEachBuffer(const TSide& side, TAudioBuffers buffers, Visitor visit) const {
        const bool perBus = Kind == TCallKind::Buses;
        const std::size_t count = perBus ? std::min(buffers.size(), side.Buses.size()) : buffers.size();
        std::int64_t channel = 0;
        for (std::size_t index = 0; index < count; ++index) {
            const int width = perBus ? BlockChannelsOf(side.Buses[index]) : 1;
            // With 3 channels and two buses of width 2, the first bus fits and the second would
            // end at 4, so the visit stops there.
            if (channel + width > side.Channels)
                return;
            // A null buffer is skipped, but its channels are still counted below, so the buffers
            // after it keep their places.
            if (buffers[index]) {
                // For the second output channel after 2 inputs, at 100 frames, the start is (2 +
                // 1) * 104 = 312. A bus buffer is one run of Frames * width samples.
                visit(std::span(buffers[index], static_cast<std::size_t>(Frames) * width),
                      static_cast<std::size_t>((side.FirstChannel + channel) * BlockStride(Frames)));
            }
            channel += width;
        }
    }

    const TSide FInputs;
    const TSide FOutputs;
};

void TBridgedPlugin::Process(TAudioBuffers inputs, TAudioBuffers outputs, int frames) {
    RunBlock(TCallKind::Channels, inputs, outputs, frames);
}

void TBridgedPlugin::ProcessBuses(TAudioBuffers inputs, TAudioBuffers outputs, int frames) {
    RunBlock(TCallKind::Buses, inputs, outputs, frames);
}

// A refused call leaves the outputs as they are. If the share cannot be prepared or the peer is
// gone, the view stays empty, which makes ReadOutputs write silence and ReplayOutputEvents do
// nothing.
void TBridgedPlugin::RunBlock(TCallKind kind, TAudioBuffers inputs, TAudioBuffers outputs, int frames) {
    if (!FProcessAllowed || frames < 0)
        return;
    const TAudioLayout layout(*this, kind, frames);
    const bool processed = WriteBlock(layout, inputs) && FBridge.ProcessBlock();
    // Taken only now, because the peer may have enlarged the share for its events.
    const TSharedView block = processed ? FBridge.BlockView() : TSharedView();
    layout.ReadOutputs(layout.AudioOf(block), outputs);
    ReplayOutputEvents(block);
    // SetParamValue sets the first flag and Idle consumes the second, so this refresh of the
    // editors waits until a block has run since the change.
    if (FRefreshEditorAfterBlock.exchange(false))
        FEditorRefreshPending = true;
}

bool TBridgedPlugin::WriteBlock(const TAudioLayout& layout, TAudioBuffers inputs) {
    // Counted once, so that the room reserved and the span filled agree even if more events are
    // queued meanwhile.
    const int eventCount = FEvents.Count();
    const std::int64_t size = FBridge.PrepareProcessShare(layout.Frames, layout.Channels(), eventCount);
    // Must follow PrepareProcessShare, which may have replaced the mapping.
    const TSharedView block = FBridge.BlockView();
    if (size == 0 || block.Size() < size)
        return false;

    auto& header = *block.As<TBlockHeader>();
    // Events that were queued since they were counted wait for the next block.
    header.EventCount = FEvents.TakeOldest(block.Records<TBridgeEvent>(header.EventOffset, eventCount));
    header.Config = FillConfig(AudioThreadPriority());
    header.Transport = {};
    Host.GetTransportInfo(TransportAll, header.Transport);
    header.Frames = layout.Frames;
    header.CallKind = layout.Kind;
    layout.WriteInputs(inputs, layout.AudioOf(block));
    return true;
}

TBridgeConfig TBridgedPlugin::FillConfig(int threadPriority) {
    // Reading the jump also clears it, so a single config carries TransportHasJumped, be it that
    // of a block or of an activation. A jump while playing gives the flags 0x80000001.
    const bool jumped = std::exchange(PositionJumped, false);
    return {.Settings = {SampleRate, BlockSize, Tempo, TimeSignature},
            .LatencyIn = LatencyIn,
            .LatencyOut = LatencyOut,
            .InputBuses = TBusMask::OfActive(InputActive),
            .OutputBuses = TBusMask::OfActive(OutputActive),
            .ProcessMode = ProcessMode,
            .SongPosition = SongPosition,
            .TransportFlags = (Playing ? TransportIsPlaying : 0) | (jumped ? TransportHasJumped : 0),
            .ThreadPriority = threadPriority};
}

int TBridgedPlugin::AudioThreadPriority() {
    const DWORD thread = GetCurrentThreadId();
    const ULONGLONG now = GetTickCount64();
    // The cached value serves only the thread it was read on, for less than 250 ms. With a block
    // each 10 ms, about one in 25 asks Windows, and a changed priority reaches the peer that much
    // later at worst.
    if (thread != FAudioPriority.ThreadId || now - FAudioPriority.Time >= PriorityCheckInterval)
        FAudioPriority = {thread, now, GetThreadPriority(GetCurrentThread())};
    return FAudioPriority.Priority;
}

void TBridgedPlugin::ReplayOutputEvents(const TSharedView& block) {
    // After a failed block the view is empty and has no header. Otherwise offset and count are
    // read afresh from the share, where the peer has by now noted its output events.
    if (const auto* const header = block.As<TBlockHeader>()) {
        for (const TBridgeEvent& event : block.Records<TBridgeEvent>(header->EventOffset, header->EventCount))
            ReplayOutputEvent(event);
    }
}

void TBridgedPlugin::ReplayOutputEvent(TBridgeEvent event) {
    switch (event.Kind) {
    case TBridgeEventKind::Midi:
        SendMidiOut(static_cast<std::uint32_t>(event.Data), event.Value & 1);
        break;
    case TBridgeEventKind::NoteOn:
        SendMidiOut(NoteToMidi(MidiNoteOn, event), false);
        break;
    case TBridgeEventKind::NoteOff:
        SendMidiOut(NoteToMidi(MidiNoteOff, event), false);
        break;
    case TBridgeEventKind::ParamChange:
        ForwardAutomation(event.Data, std::bit_cast<float>(event.Value));
        break;
    // PitchBend and kinds unknown to this side end here and are dropped.
    default:
        break;
    }
}

void TBridgedPlugin::SendMidiMessage(int bus, std::uint32_t message, int sampleOffset) {
    FEvents.Add({TBridgeEventKind::Midi, bus, sampleOffset, static_cast<std::int32_t>(message)});
}

void TBridgedPlugin::NoteOn(int bus, std::int32_t noteID, float, float pitch, std::uint8_t velocity,
                            std::uint8_t channel, int length, std::int32_t flags, int sampleOffset) {
    // The unnamed float is not sent, and of the flags MakeNoteEvent keeps only NoteIsLive.
    FEvents.Add(
        MakeNoteEvent(TBridgeEventKind::NoteOn, bus, noteID, pitch, velocity, channel, length, flags, sampleOffset));
}

void TBridgedPlugin::NoteOff(int bus, std::int32_t noteID, float pitch, std::uint8_t velocity, std::uint8_t channel,
                             std::int32_t flags, int sampleOffset) {
    FEvents.Add(
        MakeNoteEvent(TBridgeEventKind::NoteOff, bus, noteID, pitch, velocity, channel, 0, flags, sampleOffset));
}

void TBridgedPlugin::PitchBend(int bus, std::uint8_t channel, int cents, int sampleOffset) {
    // The channel goes into Value, the fifth field, and not into Channel, which stays 0.
    FEvents.Add({TBridgeEventKind::PitchBend, bus, sampleOffset, cents, channel});
}

void TBridgedPlugin::SetPitchBendRange(int semitones) {
    // The protocol has no kind of its own for the range.
    FEvents.Add({.Kind = TBridgeEventKind::PitchBend, .Data = semitones});
}

} // namespace rb
