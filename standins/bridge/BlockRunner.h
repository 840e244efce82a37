#pragma once

#include "plugin/bridge/WrapperRecords.h"
#include "plugin/model/AudioPlugin.h"
#include "runtime/Method.h"

#include <optional>
#include <span>
#include <vector>

namespace rb {

/// The settings with a sensible value for each one that the host does not know yet.
TPluginAudioSettings WithDefaults(TPluginAudioSettings settings);

/// Plays the host's part in a block: brings the plugin's settings up to date, hands over the events, and lets it work
/// on private buffers, which are aligned as plugins expect. Use it only with the plugin locked.
///
/// A plugin that takes its restarts only on the main thread gets `restartWanted`: then a block whose settings would
/// restart the plugin or switch its buses leaves them for ApplyDeferredConfig, which the method has to bring about on
/// that thread, and blocks are silent until then. The method answers whether it will. The events of the silent blocks
/// are held, and played at the start of the first block after them. Such a plugin takes its presentation latency on
/// that thread too, by the same method; since that restarts nothing, the blocks play on meanwhile.
class TBlockRunner {
public:
    explicit TBlockRunner(TBaseAudioPlugin& plugin, TMethod<bool()> restartWanted = nullptr)
        : FPlugin(plugin), FRestartWanted(restartWanted) {}

    /// Tells the plugin only what has changed, since some settings restart it. It supersedes deferred settings.
    void ApplyConfig(const TBridgeConfig& config, int frames = 0);
    /// Applies the settings, or else the presentation latency, of the latest block that has deferred them, if any.
    void ApplyDeferredConfig();
    /// For a plugin that is switched off, which forgets its notes: drops the events held from silent blocks.
    void DropHeldEvents() { FHeldEvents.clear(); }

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

    struct TLatency {
        std::int32_t In;
        std::int32_t Out;

        bool operator==(const TLatency&) const = default;
    };

    /// All but the presentation latency.
    void ApplySettings(const TBridgeConfig& config, int frames);
    void ApplyLatency(TLatency latency);
    /// Leaves a new latency for ApplyDeferredConfig.
    void DeferLatency(TLatency latency);
    void ApplyBlockSize(int announced, int frames);
    int BlockSizeFor(int announced, int frames) const;
    /// Whether applying the settings would restart the plugin or switch its buses.
    bool Restarts(const TBridgeConfig& config, int frames) const;
    /// Whether the block waits for ApplyDeferredConfig, which it then has asked for.
    bool Defers(const TBridgeConfig& config, int frames);
    /// Keeps the events of a silent block for the next block that is played.
    void HoldEvents(std::span<const TBridgeEvent> events);
    /// Plays the events due in [start, end), with offsets from `start`.
    void PlayEventsOf(std::span<const TBridgeEvent> events, int start, int end);
    /// Lets the plugin work on `frames` frames of the block from `start` on.
    void RunPiece(const TBlockAudio& whole, TCallKind kind, int start, int frames);
    void ApplyBusMask(bool isInput, const TBusMask& mask, std::optional<TBusMask>& applied);
    void ApplyThreadPriority(int priority);
    void Play(TBridgeEvent event);

    TBaseAudioPlugin& FPlugin;
    const TMethod<bool()> FRestartWanted;
    std::optional<TBridgeConfig> FDeferred;
    int FDeferredFrames = 0;
    std::optional<TLatency> FDeferredLatency;
    int FThreadPriority = THREAD_PRIORITY_NORMAL;
    std::optional<TBusMask> FInputMask;
    std::optional<TBusMask> FOutputMask;
    TBuffers FInputs;
    TBuffers FOutputs;
    std::vector<TBridgeEvent> FHeldEvents;
};

} // namespace rb
