#include "bridge/BlockRunner.h"

#include "foundation/Processor.h"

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

void CopyWhatFits(std::span<const float> from, std::span<float> to) {
    std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
}

} // namespace

TPluginAudioSettings WithDefaults(TPluginAudioSettings settings) {
    return {settings.SampleRate > 0 ? settings.SampleRate : DefaultSettings.SampleRate,
            settings.BlockSize > 0 ? settings.BlockSize : DefaultSettings.BlockSize,
            settings.Tempo > 0 ? settings.Tempo : DefaultSettings.Tempo,
            IsKnown(settings.TimeSignature) ? settings.TimeSignature : DefaultSettings.TimeSignature};
}

void TBlockRunner::ApplyConfig(const TBridgeConfig& config, int frames) {
    const TPluginAudioSettings& settings = config.Settings;
    if (settings.SampleRate > 0 && settings.SampleRate != FPlugin.SampleRate)
        FPlugin.SetSampleRate(settings.SampleRate);
    ApplyBlockSize(settings.BlockSize, frames);
    if (settings.Tempo > 0 && settings.Tempo != FPlugin.Tempo)
        FPlugin.SetTempo(settings.Tempo);
    if (IsKnown(settings.TimeSignature) && !SameSignature(settings.TimeSignature, FPlugin.TimeSignature))
        FPlugin.SetTimeSignature(settings.TimeSignature);
    if (config.LatencyIn != FPlugin.LatencyIn || config.LatencyOut != FPlugin.LatencyOut)
        FPlugin.SetPresentationLatency(config.LatencyIn, config.LatencyOut);
    if (config.ProcessMode != FPlugin.ProcessMode)
        FPlugin.SetProcessMode(config.ProcessMode);
    if (const bool playing = config.TransportFlags & TransportIsPlaying; playing != FPlugin.Playing)
        FPlugin.SetPlaying(playing);
    FPlugin.SetSongPosition(config.SongPosition, config.TransportFlags & TransportHasJumped);
    ApplyBusMask(true, config.InputBuses, FInputMask);
    ApplyBusMask(false, config.OutputBuses, FOutputMask);
}

void TBlockRunner::ApplyBlockSize(int announced, int frames) {
    // A size that had to grow for a long block stays so until the host announces another.
    const bool isNews = announced > 0 && std::exchange(FAnnouncedBlockSize, announced) != announced;
    const int size = std::max(isNews ? announced : FPlugin.BlockSize, frames);
    if (size != FPlugin.BlockSize)
        FPlugin.SetBlockSize(size);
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
    const std::int64_t samples = (inputChannels + outputChannels) * stride;
    const std::span audio = block.Records<float>(sizeof(TBlockHeader), samples);
    if (header.Frames < 0 || std::ssize(audio) != samples)
        return;
    const auto inputSamples = static_cast<std::size_t>(inputChannels * stride);

    ResetFloatingPointState();
    ApplyThreadPriority(header.Config.ThreadPriority);
    ApplyConfig(header.Config, header.Frames);
    for (const TBridgeEvent& event : block.Records<TBridgeEvent>(header.EventOffset, header.EventCount))
        Play(event);

    FInputs.Arrange(FPlugin.InputBuses, header.CallKind, static_cast<std::size_t>(stride));
    FOutputs.Arrange(FPlugin.OutputBuses, header.CallKind, static_cast<std::size_t>(stride));
    CopyWhatFits(audio.first(inputSamples), FInputs.Samples);
    if (header.CallKind == TCallKind::Buses)
        FPlugin.ProcessBuses(FInputs.Starts, FOutputs.Starts, header.Frames);
    else
        FPlugin.Process(FInputs.Starts, FOutputs.Starts, header.Frames);
    CopyWhatFits(FOutputs.Samples, audio.subspan(inputSamples));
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
