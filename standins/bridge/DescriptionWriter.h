#pragma once

#include "plugin/bridge/WrapperBridge.h"
#include "plugin/model/AudioPlugin.h"

namespace rb {

/// Keeps the description in shared memory true, so that the proxy can answer questions without asking.
/// It has its own copy of the tables, because one that changes its length moves all those behind it.
/// Use it only with the plugin locked.
class TDescriptionWriter {
public:
    TDescriptionWriter(TWrapperBridge& bridge, TBaseAudioPlugin& plugin) : FBridge(bridge), FPlugin(plugin) {}

    /// Asks the plugin for the tables in `parts`, made of the Refresh… bits, and writes the whole description.
    /// False when the share cannot be made large enough.
    bool Describe(std::uint32_t parts);
    void DescribeKeyNames();
    /// The quick part: parameters whose value has changed, the current program and the latency.
    void UpdateValues();

    /// The channels that the proxy has been told of, and so lays its blocks out for.
    std::int64_t InputChannels() const { return BlockChannelsOf(FAudioInputs); }
    std::int64_t OutputChannels() const { return BlockChannelsOf(FAudioOutputs); }

private:
    void ReadParams();
    void ReadPrograms();
    void ReadValue(int index, float value);
    bool WriteTables();
    void WriteIdentity();

    TWrapperBridge& FBridge;
    TBaseAudioPlugin& FPlugin;
    std::vector<TParamRecord> FParams;
    std::vector<TProgramRecord> FPrograms;
    std::vector<TPluginBus> FAudioInputs;
    std::vector<TPluginBus> FAudioOutputs;
    std::vector<TPluginBus> FEventInputs;
    std::vector<TPluginBus> FEventOutputs;
};

} // namespace rb
