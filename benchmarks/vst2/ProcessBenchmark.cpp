#include "plugin/vst2/VSTPlugin.h"
#include "runtime/Exceptions.h"
#include "support/Benchmark.h"
#include "support/TestFiles.h"

namespace rb {

void RunBenchmarks() {
    constexpr int Frames = 512;

    // The fixture is a synthesiser when its file name says so.
    const TTempFolder folder;
    const std::wstring synth = folder.Copy(FixturePath(L"vst2_plugin.dll"), L"vst2_synth.dll");
    TPluginLoadInfo info;
    info.SetFileName(synth);
    TVSTPlugin plugin(nullptr, info, {44100, Frames, 120, {16, 4, 96}});
    if (!plugin.IsValid)
        throw Exception(L"Cannot load " + synth);

    for (const float pitch : {40, 45, 50, 55, 59, 64})
        plugin.NoteOn(0, 0, pitch, pitch, 100, 0, 0, 0, 0);
    std::vector<float> left(Frames);
    std::vector<float> right(Frames);
    float* outputs[] = {left.data(), right.data()};
    plugin.Process({}, outputs, Frames);

    AEffect* effect = plugin.Effect().Record();
    Compare(
        "six notes through TVSTPlugin, against a direct call", 1.1, [&] { plugin.Process({}, outputs, Frames); },
        [&] { effect->processReplacing(effect, nullptr, outputs, Frames); });
}

} // namespace rb
