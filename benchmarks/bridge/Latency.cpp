// What the bridge adds to the cost of crossing to another process.

#include "fixtures/bridge/EchoPlugin.h"
#include "plugin/bridge/BridgeLauncher.h"
#include "plugin/bridge/BridgedPlugin.h"
#include "runtime/Exceptions.h"
#include "support/RoundTrip.h"
#include "support/TestFiles.h"

namespace rb {
namespace {

constexpr int LongestBlock = 512;

void MeasureBlock(TBridgedPlugin& plugin, int frames) {
    static float samples[4][LongestBlock];
    float* const inputs[] = {samples[0], samples[1]};
    float* const outputs[] = {samples[2], samples[3]};
    const TLatencyRatios ratios = MeasureAgainstRoundTrip([&] { plugin.Process(inputs, outputs, frames); });
    const std::string name = "block of " + std::to_string(frames) + " frames";
    Report(name + ", median", ratios.Median, 1.2);
    Report(name + ", 99th percentile", ratios.Percentile99, 2);
}

} // namespace

void RunBenchmarks() {
    SetBridgeFolder(StagePath(L""), L"System\\Tools\\Bridge");
    TPluginLoadInfo loadInfo;
    loadInfo.SetFileName(FixturePath(L"bridge_plugin.dll"));
    TBridgedPlugin plugin(nullptr, &loadInfo, {44'100, LongestBlock, 120, {16, 4, 96}});
    if (!plugin.IsValid)
        throw Exception(L"The bridged plugin did not load");
    plugin.SetActive(true);

    MeasureBlock(plugin, 64);
    MeasureBlock(plugin, LongestBlock);
    float value = 0;
    const auto setParameter = [&] { plugin.SetParamValue(echo::FirstPlain, value = 1 - value, false, false); };
    Report("setting a parameter", MeasureAgainstRoundTrip(setParameter).Median, 8);
}

} // namespace rb
