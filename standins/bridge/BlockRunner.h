#pragma once

#include "plugin/bridge/WrapperRecords.h"
#include "plugin/model/AudioPlugin.h"

#include <optional>

namespace rb {

/// The settings with a sensible value for each one that the host does not know yet.
TPluginAudioSettings WithDefaults(TPluginAudioSettings settings);

/// Plays the host's part in a block: brings the plugin's settings up to date, hands over the events, and lets it work
/// on private buffers, which are aligned as plugins expect. Use it only with the plugin locked.
class TBlockRunner {
public:
    explicit TBlockRunner(TBaseAudioPlugin& plugin) : FPlugin(plugin) {}

    /// Tells the plugin only what has changed, since some settings restart it.
    void ApplyConfig(const TBridgeConfig& config, int frames = 0);

    /// The channel counts are those that the proxy has laid the block out for.
    void Run(const TSharedView& block, const TBlockHeader& header, std::int64_t inputChannels,
             std::int64_t outputChannels);

private:
    /// The inputs or the outputs, laid out as in the block.
    struct TBuffers {
        /// Leaves silence.
        void Arrange(std::span<const TPluginBus> buses, TCallKind kind, std::size_t stride);

        std::int64_t Channels() const { return Stride ? std::ssize(Samples) / static_cast<std::int64_t>(Stride) : 0; }

        std::vector<float> Samples;
        std::vector<float*> Starts;
        std::size_t Stride = 0;
    };

    /// The audio of a block in its share: the inputs, then the outputs, each channel `Stride` samples long.
    struct TBlockAudio {
        std::span<float> Audio;
        std::int64_t InputChannels;
        std::int64_t Stride;
    };

    void ApplyBlockSize(int announced, int frames);
    /// Plays the events due in [start, end), with offsets from `start`.
    void PlayEventsOf(std::span<const TBridgeEvent> events, int start, int end);
    /// Lets the plugin work on `frames` frames of the block from `start` on.
    void RunPiece(const TBlockAudio& whole, TCallKind kind, int start, int frames);
    void ApplyBusMask(bool isInput, const TBusMask& mask, std::optional<TBusMask>& applied);
    void ApplyThreadPriority(int priority);
    void Play(TBridgeEvent event);

    TBaseAudioPlugin& FPlugin;
    int FThreadPriority = THREAD_PRIORITY_NORMAL;
    std::optional<TBusMask> FInputMask;
    std::optional<TBusMask> FOutputMask;
    TBuffers FInputs;
    TBuffers FOutputs;
};

} // namespace rb
