// What the bridge adds to the cost of crossing to another process.

#include "fixtures/bridge/EchoPlugin.h"
#include "plugin/bridge/BridgeLauncher.h"
#include "plugin/bridge/BridgedPlugin.h"
#include "runtime/Exceptions.h"
#include "support/RoundTrip.h"
#include "support/TestFiles.h"

#include <memory>

namespace rb {
namespace {

// The plugins are set up with this block size and the sample buffers have this length, so no
// measured block may be longer.
constexpr int LongestBlock = 512;

using TPlugins = std::vector<std::unique_ptr<TBridgedPlugin>>;

/// One for each pooled peer, each in a bridge program of its own.
TPlugins StartPlugins() {
    TPluginLoadInfo loadInfo;
    loadInfo.SetFileName(FixturePath(L"bridge_plugin.dll"));
    TPlugins plugins;
    for (int peer = 0; peer < PooledPeers; ++peer) {
        auto& plugin = plugins.emplace_back(std::make_unique<TBridgedPlugin>(
            nullptr, &loadInfo, TPluginAudioSettings{44'100, LongestBlock, 120, {16, 4, 96}}));
        // A plugin that fails to load ends the run here, before any figure is printed; those
        // already started are destroyed as the vector unwinds.
        if (!plugin->IsValid)
            throw Exception(L"The bridged plugin did not load");
        plugin->SetActive(true);
    }
    return plugins;
}

/// `call` for each of the plugins.
std::vector<TWork> Calls(const TPlugins& plugins, const std::function<void(TBridgedPlugin&)>& call) {
    std::vector<TWork> calls;
    // Each work holds its own copy of `call` but only a reference to its plugin, so `plugins` must
    // outlive the works. What `call` itself captures by reference is shared by all of them.
    for (const auto& plugin : plugins)
        calls.push_back([&plugin = *plugin, call] { call(plugin); });
    return calls;
}

void MeasureBlock(const TPlugins& plugins, int frames) {
    // Static storage starts at zero, so the input is silence. Rows 0 and 1 are the inputs, rows 2
    // and 3 the outputs, and the plugins all use the same four.
    static float samples[4][LongestBlock];
    float* const inputs[] = {samples[0], samples[1]};
    float* const outputs[] = {samples[2], samples[3]};
    const TLatencyRatios ratios = MeasureAgainstRoundTrip(
        Calls(plugins, [&](TBridgedPlugin& plugin) { plugin.Process(inputs, outputs, frames); }));
    const std::string name = "block of " + std::to_string(frames) + " frames";
    Report(name + ", median", ratios.Median, 1.2);
    Report(name + ", 99th percentile", ratios.Percentile99, 2);
}

} // namespace

void RunBenchmarks() {
    SetBridgeFolder(StagePath(L""), L"System\\Tools\\Bridge");
    const TPlugins plugins = StartPlugins();
    MeasureBlock(plugins, 64);
    MeasureBlock(plugins, LongestBlock);
    float value = 0;
    // One `value` serves the calls to all the plugins and flips before it is sent: 1, 0, 1 and so
    // on.
    const auto setParameter = [&](TBridgedPlugin& plugin) {
        plugin.SetParamValue(echo::FirstPlain, value = 1 - value, false, false);
    };
    Report("setting a parameter", MeasureAgainstRoundTrip(Calls(plugins, setParameter)).Median, 8);
}

} // namespace rb
