#include "bridge/BlockRunner.h"

#include "foundation/Processor.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace rb {
namespace {

constexpr TPluginAudioSettings DefaultSettings{44'100, 1024, 120, {16, 4, 96}};

bool IsKnown(const TTimeSignature& signature) {
    return signature.TimeSigA > 0 && signature.TimeSigB > 0;
}

bool SameSignature(const TTimeSignature& a, const TTimeSignature& b) {
    return a.TimeSigA == b.TimeSigA && a.TimeSigB == b.TimeSigB && a.TicksC == b.TicksC;
}

} // namespace

TPluginAudioSettings WithDefaults(TPluginAudioSettings settings) {
    return {settings.SampleRate > 0 ? settings.SampleRate : DefaultSettings.SampleRate,
            settings.BlockSize > 0 ? settings.BlockSize : DefaultSettings.BlockSize,
            settings.Tempo > 0 ? settings.Tempo : DefaultSettings.Tempo,
            IsKnown(settings.TimeSignature) ? settings.TimeSignature : DefaultSettings.TimeSignature};
}

void TBlockRunner::ApplyConfig(const TBridgeConfig& config, int frames) {
    ApplySettings(config, frames);
    ApplyLatency({config.LatencyIn, config.LatencyOut});
    FDeferredLatency.reset();
    // Only now: a plugin that asks its host something meanwhile lets blocks in, and they must stay silent.
    FDeferred.reset();
}

void TBlockRunner::ApplySettings(const TBridgeConfig& config, int frames) {
    const TPluginAudioSettings& settings = config.Settings;
    if (settings.SampleRate > 0 && settings.SampleRate != FPlugin.SampleRate)
        FPlugin.SetSampleRate(settings.SampleRate);
    ApplyBlockSize(settings.BlockSize, frames);
    if (settings.Tempo > 0 && settings.Tempo != FPlugin.Tempo)
        FPlugin.SetTempo(settings.Tempo);
    if (IsKnown(settings.TimeSignature) && !SameSignature(settings.TimeSignature, FPlugin.TimeSignature))
        FPlugin.SetTimeSignature(settings.TimeSignature);
    if (config.ProcessMode != FPlugin.ProcessMode)
        FPlugin.SetProcessMode(config.ProcessMode);
    if (const bool playing = config.TransportFlags & TransportIsPlaying; playing != FPlugin.Playing)
        FPlugin.SetPlaying(playing);
    FPlugin.SetSongPosition(config.SongPosition, config.TransportFlags & TransportHasJumped);
    ApplyBusMask(true, config.InputBuses, FInputMask);
    ApplyBusMask(false, config.OutputBuses, FOutputMask);
}

void TBlockRunner::ApplyLatency(TLatency latency) {
    if (latency != TLatency{FPlugin.LatencyIn, FPlugin.LatencyOut})
        FPlugin.SetPresentationLatency(latency.In, latency.Out);
}

void TBlockRunner::DeferLatency(TLatency latency) {
    if (latency == FDeferredLatency.value_or(TLatency{FPlugin.LatencyIn, FPlugin.LatencyOut}))
        return;
    const bool asked = FDeferredLatency.has_value();
    FDeferredLatency = latency;
    if (!asked && !FRestartWanted())
        FDeferredLatency.reset();
}

void TBlockRunner::ApplyDeferredConfig() {
    if (FDeferred)
        ApplyConfig(TBridgeConfig(*FDeferred), FDeferredFrames);
    else if (FDeferredLatency)
        ApplyLatency(*std::exchange(FDeferredLatency, std::nullopt));
}

int TBlockRunner::BlockSizeFor(int announced, int frames) const {
    // A new size restarts most plugins, which cuts their notes off. So a block longer than the host announced is played
    // in pieces (see Run); only a host that announces nothing makes the size grow with its blocks.
    return announced > 0 ? announced : std::max(FPlugin.BlockSize, frames);
}

void TBlockRunner::ApplyBlockSize(int announced, int frames) {
    if (const int size = BlockSizeFor(announced, frames); size != FPlugin.BlockSize)
        FPlugin.SetBlockSize(size);
}

bool TBlockRunner::Restarts(const TBridgeConfig& config, int frames) const {
    const int rate = config.Settings.SampleRate;
    return (rate > 0 && rate != FPlugin.SampleRate) ||
           BlockSizeFor(config.Settings.BlockSize, frames) != FPlugin.BlockSize ||
           config.ProcessMode != FPlugin.ProcessMode || FInputMask != config.InputBuses ||
           FOutputMask != config.OutputBuses;
}

bool TBlockRunner::Defers(const TBridgeConfig& config, int frames) {
    if (!FRestartWanted || (!FDeferred && !Restarts(config, frames)))
        return false;
    // The block does not wait for the restart: the main thread may be waiting for the host, whose lock the host's audio
    // thread holds until this block is done. So the blocks until then are silent, which is a glitch at most. The lock
    // of the plugin keeps them out while it restarts; the back end's process lock covers only the processing.
    const bool asked = FDeferred.has_value();
    FDeferred = config;
    FDeferredFrames = std::max(asked ? FDeferredFrames : 0, frames);
    if (!asked && !FRestartWanted())
        FDeferred.reset();
    return true;
}

void TBlockRunner::ApplyBusMask(bool isInput, const TBusMask& mask, std::optional<TBusMask>& applied) {
    if (std::exchange(applied, mask) == mask)
        return;
    for (int bus = 0; bus < (isInput ? FPlugin.InputBusCount() : FPlugin.OutputBusCount()); ++bus)
        FPlugin.SetBusActive(isInput, bus, mask.Has(bus), false);
}

void TBlockRunner::ApplyThreadPriority(int priority) {
    if (std::exchange(FThreadPriority, priority) != priority)
        SetThreadPriority(GetCurrentThread(), priority);
}

void TBlockRunner::TBuffers::Arrange(std::span<const TPluginBus> buses, TCallKind kind, std::size_t stride) {
    Stride = stride;
    Samples.assign(static_cast<std::size_t>(BlockChannelsOf(buses)) * stride, 0.0f);
    Starts.clear();
    float* next = Samples.data();
    for (const TPluginBus& bus : buses) {
        if (kind == TCallKind::Buses)
            Starts.push_back(next);
        for (int channel = 0; channel < BlockChannelsOf(bus); ++channel, next += stride) {
            if (kind != TCallKind::Buses)
                Starts.push_back(next);
        }
    }
}

void TBlockRunner::Run(const TSharedView& block, const TBlockHeader& header, std::int64_t inputChannels,
                       std::int64_t outputChannels) {
    const std::int64_t stride = BlockStride(header.Frames);
    const std::span audio = block.Records<float>(sizeof(TBlockHeader), (inputChannels + outputChannels) * stride);
    if (header.Frames < 0 || std::ssize(audio) != (inputChannels + outputChannels) * stride)
        return;

    ResetFloatingPointState();
    ApplyThreadPriority(header.Config.ThreadPriority);
    const std::span events = block.Records<TBridgeEvent>(header.EventOffset, header.EventCount);
    if (Defers(header.Config, header.Frames)) {
        std::ranges::fill(audio.subspan(static_cast<std::size_t>(inputChannels * stride)), 0.0f);
        HoldEvents(events);
        return;
    }
    // A plugin that takes its restarts on the main thread takes its presentation latency there too.
    if (FRestartWanted) {
        ApplySettings(header.Config, header.Frames);
        DeferLatency({header.Config.LatencyIn, header.Config.LatencyOut});
    } else {
        ApplyConfig(header.Config, header.Frames);
    }
    // Late rather than lost: a note that ends in a silent block must not hang on.
    for (const TBridgeEvent& event : std::exchange(FHeldEvents, {}))
        Play(event);
    // A buffer of a whole bus holds its channels one after another, so only single channels can be cut in pieces.
    const bool canCut = header.CallKind == TCallKind::Channels && FPlugin.BlockSize > 0;
    const int pieceFrames = canCut ? std::min(header.Frames, FPlugin.BlockSize) : header.Frames;
    const TBlockAudio whole{audio, inputChannels, stride};

    FInputs.Arrange(FPlugin.InputBuses, header.CallKind, static_cast<std::size_t>(BlockStride(pieceFrames)));
    FOutputs.Arrange(FPlugin.OutputBuses, header.CallKind, static_cast<std::size_t>(BlockStride(pieceFrames)));
    int start = 0;
    do {
        const int frames = std::min(pieceFrames, header.Frames - start);
        const bool isLast = start + frames == header.Frames;
        PlayEventsOf(events, start, isLast ? INT_MAX : start + frames);
        RunPiece(whole, header.CallKind, start, frames);
        start += frames;
    } while (start < header.Frames);
}

void TBlockRunner::HoldEvents(std::span<const TBridgeEvent> events) {
    // Enough for any restart; a main thread that never restarts the plugin must not fill the memory.
    constexpr std::size_t MostHeld = 65'536;
    for (TBridgeEvent event : events) {
        if (FHeldEvents.size() == MostHeld)
            return;
        event.SampleOffset = 0;
        FHeldEvents.push_back(event);
    }
}

void TBlockRunner::PlayEventsOf(std::span<const TBridgeEvent> events, int start, int end) {
    for (TBridgeEvent event : events) {
        // An event before the block, or one that has no place in it, plays with the first or last piece.
        const int offset = start == 0 ? std::max(event.SampleOffset, 0) : event.SampleOffset;
        if (offset >= start && offset < end) {
            event.SampleOffset = offset - start;
            Play(event);
        }
    }
}

void TBlockRunner::RunPiece(const TBlockAudio& whole, TCallKind kind, int start, int frames) {
    const std::size_t pieceStride = FInputs.Stride;
    const auto copyPiece = [&](std::span<const float> from, std::size_t fromStride, std::size_t fromStart,
                               std::span<float> to, std::size_t toStride, std::size_t toStart, std::int64_t channels) {
        const std::size_t count = kind == TCallKind::Channels ? static_cast<std::size_t>(frames) : fromStride;
        for (std::int64_t channel = 0; channel < channels; ++channel) {
            const std::size_t from0 = static_cast<std::size_t>(channel) * fromStride + fromStart;
            const std::size_t to0 = static_cast<std::size_t>(channel) * toStride + toStart;
            if (from0 + count <= from.size() && to0 + count <= to.size())
                std::copy_n(from.begin() + from0, count, to.begin() + to0);
        }
    };
    const auto first = static_cast<std::size_t>(start);
    const auto inputs = whole.Audio.first(static_cast<std::size_t>(whole.InputChannels * whole.Stride));
    const auto outputs = whole.Audio.subspan(inputs.size());
    const auto stride = static_cast<std::size_t>(whole.Stride);
    copyPiece(inputs, stride, first, FInputs.Samples, pieceStride, 0, FInputs.Channels());
    if (kind == TCallKind::Buses)
        FPlugin.ProcessBuses(FInputs.Starts, FOutputs.Starts, frames);
    else
        FPlugin.Process(FInputs.Starts, FOutputs.Starts, frames);
    copyPiece(FOutputs.Samples, pieceStride, 0, outputs, stride, first, FOutputs.Channels());
}

void TBlockRunner::Play(TBridgeEvent event) {
    const auto pitch = std::bit_cast<float>(event.Value);
    switch (event.Kind) {
    case TBridgeEventKind::Midi:
        FPlugin.SendMidiMessage(event.Bus, static_cast<std::uint32_t>(event.Data), event.SampleOffset);
        break;
    case TBridgeEventKind::NoteOn:
        FPlugin.NoteOn(event.Bus, event.Data, pitch, pitch, event.Velocity, event.Channel, event.Length,
                       event.NoteFlags, event.SampleOffset);
        break;
    case TBridgeEventKind::NoteOff:
        FPlugin.NoteOff(event.Bus, event.Data, pitch, event.Velocity, event.Channel, event.NoteFlags,
                        event.SampleOffset);
        break;
    case TBridgeEventKind::PitchBend:
        // A bend range looks exactly like a small bend. Taking one for a bend is the milder mistake.
        FPlugin.PitchBend(event.Bus, static_cast<std::uint8_t>(event.Value), event.Data, event.SampleOffset);
        break;
    default:
        break;
    }
}

} // namespace rb
