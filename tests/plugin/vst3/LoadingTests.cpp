/*
 * Follows a VST3 plugin through loading, setup and unloading, and compares the calls it received
 * with exact lists. The rig logs the fixture's calls and can replace an answer or crash in a
 * chosen one; such changes are made before the step that triggers the call. TakeCalls returns the
 * log and empties it, so each comparison covers what happened since the previous one. A filter
 * keeps the lines that contain one of its fragments, and the others are dropped with them.
 */
#include "plugin/vst3/Vst3Calls.h"
#include "plugin/vst3/Vst3Rig.h"
#include "runtime/Numbers.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

using namespace vst3_fixture;

// Fragments and not whole names: "State" covers both component.getState and
// controller.setComponentState.
const TTexts LifeCalls = {L"module.", L"create", L"initialize", L"terminate", L"connect",   L"Handler",
                          L"notify",  L"State",  L"setup",      L"setActive", L"Processing"};

TEST(Vst3Loading, ConnectsASplitPluginAndTakesItApartInOrder) {
    TVst3Rig rig;
    // With true the calls made during loading stay in the log. After a plain Load, the log starts
    // empty.
    ASSERT_TRUE(rig.Load(true).IsValid);
    EXPECT_EQ(rig.TakeCalls(LifeCalls),
              (TTexts{L"module.init", L"module.getFactory", L"factory.createComponent", L"component.initialize",
                      L"factory.createController", L"controller.initialize", L"controller.setComponentHandler 1",
                      L"component.connect", L"controller.notify hello from component", L"controller.connect",
                      L"component.notify hello from controller", L"component.getState", L"controller.setComponentState",
                      L"component.setup 0 0 512 48000"}));

    rig.Plugin->SetActive(true);
    // Drops the activation calls, so the list below holds the unloading alone. It stops processing
    // first, cuts the connections and the handler next, then ends the controller before the
    // component, and leaves the module last.
    rig.TakeCalls();
    rig.Plugin.reset();
    EXPECT_EQ(rig.TakeCalls(),
              (TTexts{L"component.setProcessing 0", L"component.setActive 0", L"component.disconnect",
                      L"controller.disconnect", L"controller.setComponentHandler 0", L"controller.terminate",
                      L"component.terminate", L"module.exit with 0 objects"}));
}

TEST(Vst3Loading, StartsAndEndsASingleComponentOnce) {
    TVst3Rig rig(L"single");
    ASSERT_TRUE(rig.Load(true).IsValid);
    EXPECT_EQ(rig.Plugin->ParamCount, ParamCount);
    rig.Plugin.reset();
    // One object serves as both component and controller, so it is started and ended once, with no
    // connection and no state passed between halves. The dot in ".connect" keeps disconnect calls
    // out of the filter.
    EXPECT_EQ(rig.TakeCalls({L"create", L"initialize", L"terminate", L".connect", L"State"}),
              (TTexts{L"factory.createComponent", L"component.initialize", L"component.terminate"}));
}

TEST(Vst3Loading, UnloadsTheModuleFile) {
    const TTempFolder folder;
    TPluginLoadInfo info;
    info.SetFileName(folder.Copy(FixturePath(L"vst3_plugin.dll"), L"\u00DCbung.vst3"));
    // The plugin is a temporary and is destroyed at the end of this statement, so the next line
    // can already ask whether the module has gone.
    EXPECT_TRUE(TVST3Plugin(nullptr, info, TestAudioSettings).IsValid);
    EXPECT_EQ(GetModuleHandleW(info.FileNameText), nullptr);
}

TEST(Vst3Loading, DescribesThePlugin) {
    TVst3Rig rig;
    TVST3Plugin& plugin = rig.Load();
    EXPECT_EQ((TTexts{plugin.Name, plugin.Vendor, plugin.VendorUrl, plugin.VendorEmail, plugin.GetVersionText(),
                      plugin.GetCategoryText()}),
              (TTexts{L"Fixture", L"Fixtures Inc", L"https://fixtures.example", L"mail@fixtures.example", L"VST 3.7.1",
                      L"Fx|Delay"}));
    // Loading fills in the class ID in the plugin's own copy of the load info. The rig's request
    // did not name one, and it does not count as the same plugin.
    EXPECT_EQ(plugin.LoadInfo.ClassID, ComponentID);
    EXPECT_TRUE(plugin.IsSamePlugin(plugin.LoadInfo));
    EXPECT_FALSE(plugin.IsSamePlugin(rig.LoadInfo));
    EXPECT_TRUE(plugin.IsEffect && !plugin.IsInstrument && plugin.WantsMidi && !plugin.Active && !plugin.IsShell);
    EXPECT_EQ(plugin.Caps, 0x477BDEu);
    EXPECT_EQ(plugin.Latency, LatencySamples);

    ASSERT_EQ(plugin.InputBusCount(), 2);
    ASSERT_EQ(plugin.OutputBusCount(), 2);
    EXPECT_EQ(plugin.InputBuses[1].Label(), ToUtf8(L"Seitenkan\u00E4le"));
    EXPECT_EQ(plugin.OutputBuses[1].ChannelCount, 6);
    EXPECT_TRUE(plugin.OutputActive[0].Active && !plugin.OutputActive[1].Active);
    EXPECT_EQ(plugin.EventInputBuses.size(), 1u);
    EXPECT_TRUE(plugin.EventOutputBuses.empty());
}

TEST(Vst3Loading, AModuleWithSeveralClassesIsAShellUntilOneIsNamed) {
    TVst3Rig rig(L"shell");
    TVST3Plugin& shell = rig.Load();
    EXPECT_TRUE(shell.IsValid && shell.IsShell);
    // A shell lists its classes without creating an object from any of them.
    EXPECT_EQ(rig.Probe->LiveObjects, 0);
    EXPECT_TRUE(rig.Host.Logged(L"Finished early 1"));
    ASSERT_EQ(shell.ShellPlugins.Count(), 2);
    // Copied by value, because the class ID is needed after the shell has been replaced by the
    // next load.
    const TShellPluginInfo zither = *shell.ShellPlugins.GetItem(1);
    EXPECT_EQ(zither.Type, pcVST3Generator);

    // A shell must bear the ordinary plugin calls: it processes to silence and its saved state is
    // empty.
    shell.SetActive(true);
    shell.SendMidiMessage(0, PackMidiMessage(MidiNoteOn, 60, 100), 0);
    shell.StoreStateSnapshot();
    shell.RestoreStateSnapshot();
    EXPECT_EQ(rig.Process(1), std::vector<float>{0});
    EXPECT_TRUE(SavedState(shell).empty());

    rig.LoadInfo.ClassID = zither.ClassID;
    TVST3Plugin& plugin = rig.Load();
    EXPECT_TRUE(plugin.IsValid && plugin.IsInstrument && !plugin.IsShell);
    EXPECT_EQ(plugin.Name, L"Zither");
    EXPECT_EQ(plugin.GetVersionText(), L"VST 3.7.2");
}

TEST(Vst3Loading, CreatesAClassThatIsNotListed) {
    TVst3Rig rig;
    // This class ID is not in the module's list, but the factory can still create it. With no
    // listed information to use, the plugin is called Unnamed and counts as an effect.
    rig.LoadInfo.ClassID = ZitherID;
    EXPECT_TRUE(rig.Load().IsValid);
    EXPECT_EQ(rig.Plugin->Name, L"Unnamed");
    EXPECT_EQ(rig.Plugin->LoadInfo.PlugClass, pcVST3Effect);
}

TEST(Vst3Loading, AFailedLoadLeavesNothingBehind) {
    // A marker for this table alone: it selects CrashIn and is not given to the plugin as a
    // result.
    constexpr std::int32_t Crash = -1;
    const std::wstring exit = L"module.exit with 0 objects";
    // Each row names the call that fails, its answer, the log line expected and the cleanup that
    // must follow. The cleanup undoes what had succeeded: a failed module.init is followed by no
    // exit, a component that did not initialize is not terminated, and one that did is terminated
    // before the exit. Rows with kResultOk replace the call itself, so it reports success without
    // delivering its object or ID.
    const struct {
        const wchar_t* Call;
        std::int32_t Result;
        const wchar_t* LogLine;
        TTexts Ending;
    } cases[] = {
        {L"module.init", kResultFalse, L"Finished (TVST3Plugin.Create)", {}},
        {L"module.init", Crash, L"Finished (TVST3Plugin.Create)", {}},
        {L"module.getFactory", kResultFalse, L"Finished (TVST3Plugin.Create)", {exit}},
        {L"factory.countClasses", 0, L"Finished early 2", {exit}},
        {L"factory.createComponent", kResultOk, L"Finished early 2", {exit}},
        {L"component.initialize", kResultFalse, L"Finished early 3", {exit}},
        {L"component.getControllerClassId", kResultOk, L"Finished early 3", {L"component.terminate", exit}},
        {L"factory.createController", kNoInterface, L"Finished early 3", {L"component.terminate", exit}},
        {L"controller.initialize", kResultFalse, L"Finished early 3", {L"component.terminate", exit}},
        {L"component.hasProcessor",
         kResultFalse,
         L"Finished early 4",
         {L"controller.terminate", L"component.terminate", exit}},
        {L"controller.setComponentState",
         Crash,
         L"Finished early 5",
         {L"controller.terminate", L"component.terminate", exit}},
        {L"controller.getParameterInfo",
         Crash,
         L"EXCEPTION! \"",
         {L"controller.terminate", L"component.terminate", exit}},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(ToUtf8(failure.Call));
        TVst3Rig rig;
        if (failure.Result == Crash)
            rig.CrashIn(failure.Call);
        else
            rig.AnswerWith(failure.Call, failure.Result);
        EXPECT_FALSE(rig.Load(true).IsValid);
        EXPECT_TRUE(rig.Host.Logged(failure.LogLine));
        EXPECT_EQ(rig.TakeCalls({L"terminate", L"exit"}), failure.Ending);
        // The failed load has already cleaned up after itself, so destroying the invalid plugin
        // must make no further call.
        rig.Plugin.reset();
        EXPECT_EQ(rig.TakeCalls(), TTexts());
    }
}

TEST(Vst3Loading, RefusesWhatIsNoModule) {
    const TTempFolder folder;
    for (const std::wstring& path :
         {folder.Path(L"missing.vst3"), folder.Write(L"text.vst3", "text"), FixturePath(L"faulty.dll")}) {
        TPluginLoadInfo info;
        info.SetFileName(path);
        EXPECT_FALSE(TVST3Plugin(nullptr, info, TestAudioSettings).IsValid) << ToUtf8(path);
    }
}

TEST(Vst3Loading, ACrashOnTheWayOutStopsNoOtherStep) {
    TVst3Rig rig;
    rig.Load();
    // The crash is set after loading, so it strikes in the middle of unloading. The component must
    // still be terminated, and the objects released before the module is left.
    rig.CrashIn(L"controller.terminate");
    rig.Plugin.reset();
    EXPECT_EQ(rig.TakeCalls({L"component.terminate", L"exit"}),
              (TTexts{L"component.terminate", L"module.exit with 0 objects"}));
}

TEST(Vst3Loading, BoundsWildCountsAndUnterminatedTexts) {
    // Fills a whole structure with the byte 'x'. That leaves no text terminated and turns the
    // numbers in it into huge ones, such as 0x78787878 for a 32-bit channel count.
    const auto fillAll = [](std::size_t size) { return [=](TCall& call) { std::memset(call.Data, 'x', size); }; };
    TVst3Rig rig;
    rig.AnswerWith(L"factory.countClasses", MaxInt);
    rig.AnswerWith(L"component.getBusCount 0 0", -5);
    rig.AnswerWith(L"component.getBusCount 0 1", MaxInt);
    rig.AnswerWith(L"controller.getProgramListCount", MaxInt);
    rig.AnswerWith(L"controller.getParameterCount", 1);
    rig.Replace(L"factory.getFactoryInfo", fillAll(sizeof(PFactoryInfo)));
    rig.Replace(L"component.getBusInfo 0 1", fillAll(sizeof(BusInfo)));
    rig.Replace(L"controller.getProgramListInfo", fillAll(sizeof(ProgramListInfo)));
    rig.Replace(L"controller.getParameterInfo", fillAll(sizeof(ParameterInfo)));
    rig.Replace(L"controller.getParamString", fillAll(sizeof(String128)));
    rig.Replace(L"controller.getProgramName", fillAll(sizeof(String128)));
    TVST3Plugin& plugin = rig.Load();

    ASSERT_TRUE(plugin.IsValid);
    EXPECT_EQ(plugin.Vendor, std::wstring(64, L'x'));
    EXPECT_EQ(plugin.InputBusCount(), 0);
    ASSERT_EQ(plugin.OutputBusCount(), MaxVst3Buses);
    EXPECT_EQ(plugin.OutputBuses[0].ChannelCount, MaxVst3BusChannels);
    // Each character is U+7878 and takes three bytes in UTF-8, so 63 bytes are 21 whole
    // characters, with none cut in half.
    EXPECT_EQ(plugin.OutputBuses[0].Label().size(), 63u);
    EXPECT_EQ(plugin.ProgramCount, MaxVst3Programs);
    for (const std::wstring& text :
         {plugin.GetParamName(0), plugin.GetParamLabel(0), plugin.GetParamDisplay(0, false), plugin.GetProgramName(0)})
        EXPECT_EQ(text.size(), 128u);

    // A negative count becomes 0 and a huge one stops at the limit. The second keeps its full
    // count even though the details of each parameter are refused.
    for (const auto& [count, bounded] : {std::pair(-1, 0), std::pair(MaxInt, MaxVst3Params)}) {
        rig.AnswerWith(L"controller.getParameterCount", count);
        rig.AnswerWith(L"controller.getParameterInfo", kResultFalse);
        plugin.RefreshInfo();
        EXPECT_EQ(plugin.ParamCount, bounded);
    }
}

TEST(Vst3Setup, ActivatesAndSetsUpInTheOrderThatPluginsNeed) {
    TVst3Rig rig;
    TVST3Plugin& plugin = rig.Load();
    plugin.Reset();
    plugin.SetActive(true);
    // Arrangements and bus states come before setActive, and processing starts last.
    EXPECT_EQ(rig.TakeCalls(),
              (TTexts{L"component.setBusArrangements in:3 in:80000 out:3 out:3", L"component.activateBus 0 0 0 1",
                      L"component.activateBus 0 0 1 0", L"component.activateBus 0 1 0 1",
                      L"component.activateBus 0 1 1 0", L"component.setActive 1", L"component.setProcessing 1"}));

    // A new block size needs a new setup, which is given while the component is inactive. An
    // active plugin is therefore stopped, set up and started again.
    plugin.SetBlockSize(64);
    EXPECT_EQ(rig.TakeCalls({L"setActive", L"Processing", L"setup"}),
              (TTexts{L"component.setProcessing 0", L"component.setActive 0", L"component.setup 0 0 64 48000",
                      L"component.setActive 1", L"component.setProcessing 1"}));
    plugin.Reset();
    EXPECT_EQ(rig.TakeCalls(), (TTexts{L"component.setActive 0", L"component.setActive 1"}));

    // While inactive, a new rate or mode leads to the setup call alone, with no activation around
    // it. Mode 0x10 reaches the plugin as 2, and a refused setup is reported to the host.
    plugin.SetActive(false);
    rig.TakeCalls();
    plugin.SetSampleRate(96000);
    rig.AnswerWith(L"component.setup", kResultFalse);
    plugin.SetProcessMode(0x10);
    EXPECT_EQ(rig.TakeCalls(), (TTexts{L"component.setup 0 0 64 96000", L"component.setup 2 0 64 96000"}));
    EXPECT_EQ(rig.Host.TakeCalls(), TTexts{L"hint setup processing failed!"});
}

TEST(Vst3Setup, TellsThePluginOfBusChangesAndLatencies) {
    TVst3Rig rig;
    TVST3Plugin& plugin = rig.Load();
    // The first two calls reach no plugin: input 0 is already active and input 7 does not exist.
    // Output 1 really changes. Output 0 is active already, but the last argument makes the call go
    // out anyway.
    plugin.SetBusActive(true, 0, true, false);
    plugin.SetBusActive(true, 7, true, true);
    plugin.SetBusActive(false, 1, true, false);
    plugin.SetBusActive(false, 0, true, true);
    EXPECT_EQ(rig.TakeCalls(), (TTexts{L"component.activateBus 0 1 1 1", L"component.activateBus 0 1 0 1"}));

    // Reading the plugin's information again must keep the choice made above, since output 1 is
    // off after a fresh load.
    plugin.RefreshInfo();
    EXPECT_TRUE(plugin.OutputActive[1].Active);

    // The input latency goes to both input buses and the output latency to both output buses,
    // which makes four calls.
    plugin.SetPresentationLatency(10, 20);
    EXPECT_EQ(rig.TakeCalls({L"presentation"}),
              (TTexts{L"component.presentationLatency 0 0 10", L"component.presentationLatency 0 1 10",
                      L"component.presentationLatency 1 0 20", L"component.presentationLatency 1 1 20"}));
}

} // namespace
} // namespace rb
