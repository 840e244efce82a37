/*
 * Runs the same tests on a plugin loaded in this process and on one behind the bridge, using just
 * the common TBaseAudioPlugin interface. Load picks the class from the test parameter and returns
 * the plugin already active. The tests then send notes and parameter values, process blocks of
 * ones, and judge the result by the samples, the parameters and the saved state.
 */
#include "plugin/bridge/BridgeLauncher.h"
#include "plugin/bridge/BridgedPlugin.h"
#include "plugin/vst3/Vst3Rig.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

enum class TPlace { InProcess, Bridged };

/// The same is asked of a plugin in this process and of one in the bridge program.
class Vst3Anywhere : public testing::TestWithParam<TPlace> {
protected:
    std::unique_ptr<TBaseAudioPlugin> Load(const std::wstring& path) {
        SetBridgeFolder(StagePath(L""), L"System\\Tools\\Bridge");
        TPluginLoadInfo info;
        info.PlugClass = pcVST3Effect;
        info.SetFileName(path);
        std::unique_ptr<TBaseAudioPlugin> plugin;
        if (GetParam() == TPlace::Bridged)
            plugin = std::make_unique<TBridgedPlugin>(&Host, &info, TestAudioSettings);
        else
            plugin = std::make_unique<TVST3Plugin>(&Host, info, TestAudioSettings);
        plugin->SetActive(true);
        return plugin;
    }

    // Parameter changes may arrive later through messages, so this pumps and syncs until the value
    // appears. The comparison is exact, so callers pass the very float they expect.
    static bool Shows(TBaseAudioPlugin& plugin, int index, float value) {
        return PumpUntil([&] {
            plugin.SyncEditorParams();
            return plugin.GetParamValue(index) == value;
        });
    }

    // Searches from the end and falls through to -1 when no name matches, which the caller must
    // rule out before using the index.
    static int IndexOfParam(TBaseAudioPlugin& plugin, std::wstring_view name) {
        int index = plugin.ParamCount - 1;
        while (index >= 0 && plugin.GetParamName(index) != name)
            --index;
        return index;
    }

    TAudioPluginHostIf Host;
};

TEST_P(Vst3Anywhere, TheIndependentPluginPlaysAndRestoresItsState) {
    const std::wstring path = FixturePath(L"independent_vst3.dll");
    auto plugin = Load(path);
    ASSERT_TRUE(plugin->IsValid);
    EXPECT_EQ(plugin->Name + L" by " + plugin->Vendor, L"Independent by Somebody Else");
    EXPECT_EQ(std::tuple(plugin->Latency, plugin->InputBusCount(), plugin->OutputBusCount()), std::tuple(17, 1, 1));
    // Only its sound shows the gain: the framework takes a first parameter for a MIDI controller when it is read back.
    const int gain = IndexOfParam(*plugin, L"Gain");
    ASSERT_GE(gain, 0);
    EXPECT_EQ(plugin->GetParamLabel(gain), L"x");

    plugin->NoteOn(0, 0, 60, 60, 100, 0, 0, 0, 7);
    auto sound = ProcessOnes(*plugin, 64);
    // The note starts at sample 7: the input of 1 passes unchanged up to sample 6 and is doubled
    // from there. The second channel shows the sample rate at first and the tempo once the plugin
    // is playing.
    EXPECT_EQ(std::tuple(sound[0][6], sound[0][7], sound[1][0]), std::tuple(1, 2, 48000));

    plugin->SetParamValue(gain, 0.25f, false, false);
    plugin->SetPlaying(true);
    plugin->SetTempo(90);
    sound = ProcessOnes(*plugin, 64);
    // The note still sounds, so the doubled input times the new gain of 0.25 gives 0.5.
    EXPECT_EQ(std::tuple(sound[0][7], sound[1][0]), std::tuple(0.5f, 90));

    const TBytes state = SavedState(*plugin);
    // The module must be out of this process before the second load, so the sound below cannot
    // come from anything the old instance left in memory. The new instance gets no note, yet it
    // must sound as the old one did when it was saved.
    plugin.reset();
    EXPECT_EQ(GetModuleHandleW(path.c_str()), nullptr);
    plugin = Load(path);
    RestoreState(*plugin, state);
    EXPECT_EQ(ProcessOnes(*plugin, 64)[0][0], 0.5f);
}

TEST_P(Vst3Anywhere, ASplitPluginsControllerFollowsItsProcessor) {
    // Declared before the plugin, so the plugin is destroyed first and its module file is free
    // when the folder goes. The file name contains "synth", and the loaded plugin is expected to
    // be an instrument.
    const TTempFolder folder;
    const auto plugin = Load(folder.Copy(FixturePath(L"vst3_plugin.dll"), L"synth.vst3"));
    ASSERT_TRUE(plugin->IsValid && plugin->IsInstrument);
    EXPECT_EQ(plugin->GetProgramName(4), L"20/1");

    plugin->SendMidiMessage(0, PackMidiMessage(MidiNoteOn, 60, 64), 3);
    plugin->SetParamValue(0, 0.5f, false, false);
    EXPECT_EQ(ProcessOnes(*plugin, 64)[1][3], 0.25f);
    ProcessOnes(*plugin, 64);
    EXPECT_TRUE(Shows(*plugin, IndexOfParam(*plugin, L"Voices"), 0.1f));
    EXPECT_EQ(plugin->GetParamDisplay(0, false), L"50");

    const TBytes state = SavedState(*plugin);
    plugin->SetParamValue(0, 0, false, false);
    ProcessOnes(*plugin, 64);
    // Waits until 0 is visible, so the 0.5 read after restoring must come from the state and
    // cannot be the old value. That read follows without pumping, so the value has to be there
    // when RestoreState returns.
    ASSERT_TRUE(Shows(*plugin, 0, 0));
    RestoreState(*plugin, state);
    EXPECT_EQ(plugin->GetParamValue(0), 0.5f);
}

// Names each run by its place, so a failure tells which of the two kinds of loading it concerns.
INSTANTIATE_TEST_SUITE_P(, Vst3Anywhere, testing::Values(TPlace::InProcess, TPlace::Bridged),
                         [](const auto& place) { return place.param == TPlace::Bridged ? "Bridged" : "InProcess"; });

} // namespace
} // namespace rb
