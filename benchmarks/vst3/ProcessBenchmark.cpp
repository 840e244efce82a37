#include "plugin/vst3/VST3Plugin.h"
#include "runtime/Exceptions.h"
#include "support/Benchmark.h"
#include "support/TestFiles.h"

namespace rb {

void RunBenchmarks() {
    constexpr int Frames = 512;

    // The fixture is a synthesiser when its file name says so.
    const TTempFolder folder;
    TPluginLoadInfo info;
    info.SetFileName(folder.Copy(FixturePath(L"vst3_plugin.dll"), L"synth.vst3"));
    TVST3Plugin plugin(nullptr, info, {44100, Frames, 120, {16, 4, 96}});
    if (!plugin.IsValid)
        throw Exception(L"Cannot load " + info.FileName());

    plugin.SetActive(true);
    for (const std::uint8_t key : {40, 45, 50, 55, 59, 64})
        plugin.SendMidiMessage(0, PackMidiMessage(MidiNoteOn, key, 100), 0);
    std::vector<float> samples(2 * Frames);
    float* channels[] = {samples.data(), samples.data() + Frames};
    plugin.Process({}, channels, Frames);

    AudioBusBuffers bus{.numChannels = 2, .channelBuffers32 = channels};
    const auto events = MakeVst3Object<TVST3EventList>();
    const auto inputChanges = MakeVst3Object<TVST3ParameterChanges>();
    const auto outputChanges = MakeVst3Object<TVST3ParameterChanges>();
    ProcessData data{.numSamples = Frames,
                     .numOutputs = 1,
                     .outputs = &bus,
                     .inputParameterChanges = inputChanges.Get(),
                     .outputParameterChanges = outputChanges.Get(),
                     .inputEvents = events.Get()};
    Compare(
        "six notes through TVST3Plugin, against a direct call", 1.1, [&] { plugin.Process({}, channels, Frames); },
        [&] { plugin.Processor()->process(&data); });
}

} // namespace rb
