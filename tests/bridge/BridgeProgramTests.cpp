// The proxy with the real bridge program.

#include "bridge/BridgeTesting.h"
#include "fixtures/bridge/EchoPlugin.h"
#include "fixtures/bridge/TalkativeBackEnd.h"
#include "fixtures/vst2/Vst2Fixture.h"
#include "plugin/bridge/BridgeLauncher.h"
#include "plugin/vst2/VSTPlugin.h"
#include "runtime/FileStream.h"
#include "runtime/Format.h"
#include "runtime/Thread.h"
#include "support/Allocations.h"

#include <list>

namespace rb {
namespace {

class BridgeProgram : public TBridgeTest {
protected:
    TBridgedPlugin& Start() {
        EXPECT_TRUE(Create().IsValid);
        Plugin->SetActive(true);
        Host.Take();
        return *Plugin;
    }

    void RunBlock(int frames = 16) { Plugin->Process({}, TTestBuffers({frames, frames}), frames); }

    /// Once the bridge program has failed, a block with a note plays nothing and sends nothing back.
    void ExpectSilentBlocks(TBridgedPlugin& plugin) {
        constexpr int Blocks = 3, Frames = 8;
        for (int block = 0; block < Blocks; ++block) {
            const TTestBuffers outputs({Frames, Frames});
            plugin.SendMidiMessage(0, PackMidiMessage(MidiNoteOn, 60, 100), 0);
            plugin.Process(TTestBuffers({Frames, Frames}), outputs, Frames);
            EXPECT_TRUE(outputs.IsSilent() && Host.Midi.empty());
        }
    }

    static void PlanMishap(const char* place) { SetEnvironmentVariableA(echo::MishapVariable, place); }
    void TearDown() override { PlanMishap(nullptr); }
};

TEST_F(BridgeProgram, SoundsExactlyLikeThePluginInThisProcess) {
    LoadInfo.SetFileName(StagePath(L"Plugins\\Tessa\\Generators\\Riffblade\\Riffblade_Engine.dll"));
    TVSTPlugin local(nullptr, LoadInfo, Settings);
    const auto perform = [](TBaseAudioPlugin& plugin) {
        std::vector<std::vector<float>> heard;
        plugin.SelectProgram(1);
        plugin.SetActive(true);
        int step = 0;
        for (const int frames : {64, 1, 509, 512, 0, 333, 512}) {
            plugin.NoteOn(0, step, 0, 40.0f + 5 * step, 100, 0, 0, 0, frames / 2);
            plugin.SendMidiMessage(0, PackMidiMessage(0xE0, 0, 60 + step), 0);
            plugin.SetParamValue(step++, 0.3f, false, false);
            const TTestBuffers outputs({frames, frames});
            plugin.Process({}, outputs, frames);
            heard.insert(heard.end(), outputs.Samples().begin(), outputs.Samples().end());
        }
        return heard;
    };
    const auto expected = perform(local);
    EXPECT_NE(expected.back().front(), 0);
    EXPECT_EQ(perform(Create()), expected);
}

TEST_F(BridgeProgram, GivesAVst2PluginValuesAndProgramsInTheHostsOrder) {
    LoadInfo.SetFileName(FixturePath(L"vst2_plugin.dll"));
    TVSTPlugin local(nullptr, LoadInfo, Settings);
    const auto perform = [](TBaseAudioPlugin& plugin) {
        plugin.SetParamValue(0, 0.9f, false, false);
        plugin.SelectProgram(1);
        std::vector seen{plugin.GetParamValue(0)};
        plugin.SelectProgram(2);
        plugin.SetParamValue(1, 0.1f, false, false);
        seen.push_back(plugin.GetParamValue(1));
        return seen;
    };
    const auto expected = perform(local);
    EXPECT_EQ(expected, (std::vector{vst2_fixture::FactoryBank[1].Values[0], 0.1f}));
    EXPECT_EQ(perform(Create()), expected);
}

TEST_F(BridgeProgram, TakesItsSettingsFromEachBlock) {
    Settings = {44'100, 0, 140, {}};
    TBridgedPlugin& plugin = Start();
    const auto seen = [&] {
        plugin.Reset(); // Any request brings the values up to date.
        return std::vector{plugin.GetParamValue(echo::SeenRate), plugin.GetParamValue(echo::SeenBlockSize),
                           plugin.GetParamValue(echo::SeenTempo)};
    };
    RunBlock(3000);
    EXPECT_EQ(seen(), (std::vector<float>{44'100, 3000, 140}));

    plugin.SetSampleRate(96'000);
    plugin.SetBlockSize(256);
    plugin.SetTempo(90);
    RunBlock();
    EXPECT_EQ(seen(), (std::vector<float>{96'000, 256, 90}));

    // A longer block than announced comes in pieces, since a new size would restart the plugin.
    RunBlock(3000);
    EXPECT_EQ(seen(), (std::vector<float>{96'000, 256, 90}));
}

TEST_F(BridgeProgram, DescriptionsBlocksAndStatesOutgrowTheirShares) {
    TBridgedPlugin& plugin = Start();
    ASSERT_EQ(plugin.ParamCount, echo::ParamCount);
    plugin.SetParamValue(399, 0.75f, false, false);
    EXPECT_EQ(plugin.GetParamName(399) + L" " + plugin.GetParamDisplay(399, false), L"Param 399 0.75");
    EXPECT_EQ(plugin.Name + L" " + plugin.GetProgramName(2), L"Echo Program 2");
    plugin.SelectProgram(2);
    EXPECT_EQ(plugin.GetCurrentProgram(), 2);
    EXPECT_EQ(plugin.GetParamValue(echo::FirstPlain), 0.5f);

    for (const int frames : {100, 20'001, 50'000}) {
        TTestBuffers inputs({frames, frames});
        const TTestBuffers outputs({frames, frames});
        plugin.Process(inputs.FillWithRamp(), outputs, frames);
        EXPECT_TRUE(outputs.Samples() == inputs.Samples()) << frames;
    }

    TVSTPlugin local(nullptr, LoadInfo, Settings);
    std::string chunk(200'000, 'a');
    local.Effect().Dispatch(effSetChunk, kVstBankChunk, std::ssize(chunk), chunk.data(), 0);
    TMemoryStream sent;
    local.SaveRestoreState(sent, true);
    sent.SetPosition(0);
    plugin.SaveRestoreState(sent, false);
    // Now it is the program that must enlarge the share, to give the state back.
    ASSERT_TRUE(plugin.Bridge().ResizeShare(StateShare, 4096, false));
    TMemoryStream received;
    plugin.SaveRestoreState(received, true);
    EXPECT_GT(received.Size(), std::ssize(chunk));
    EXPECT_TRUE(received.Bytes() == sent.Bytes());
}

TEST_F(BridgeProgram, ABadStateCostsNothingElse) {
    TBridgedPlugin& plugin = Start();
    TMemoryStream rubbish(TBytes(7, 0xFF));
    plugin.LoadCubasePreset(rubbish);
    plugin.SetParamValue(echo::Gain, 0.5f, false, false);
    EXPECT_EQ(plugin.GetParamValue(echo::Gain), 0.5f);
}

TEST_F(BridgeProgram, NotesAndParametersFromSeveralThreadsAllArrive) {
    constexpr int Threads = 4;
    constexpr int Steps = 90;
    TBridgedPlugin& plugin = Start();
    std::atomic<int> running = Threads;
    std::list<TThread> players;
    for (int player = 0; player < Threads; ++player) {
        players
            .emplace_back([&, player] {
                for (int step = 0; step < Steps; ++step) {
                    for (int velocity = 1; velocity <= 20; ++velocity)
                        plugin.SendMidiMessage(0, PackMidiMessage(MidiNoteOn | player, step, velocity), 0);
                    const int param = echo::FirstPlain + player * Steps + step;
                    plugin.SetParamValue(param, param / 512.0f, false, false);
                    EXPECT_EQ(plugin.GetParamValue(param), param / 512.0f);
                }
                --running;
            })
            .Start();
    }
    while (running > 0)
        RunBlock();
    RunBlock();

    int arrived[Threads] = {};
    for (const std::uint32_t message : Host.Midi) {
        const int player = message & 0x0F;
        const int position = arrived[player]++;
        ASSERT_EQ(message, PackMidiMessage(MidiNoteOn | player, position / 20, position % 20 + 1));
    }
    EXPECT_EQ(std::ssize(Host.Midi), Threads * Steps * 20);
}

TEST_F(BridgeProgram, TheHostMaySetAParameterFromInsideACallback) {
    TBridgedPlugin& plugin = Start();
    float reactions = 0;
    Host.Reaction = [&] { plugin.SetParamValue(echo::FirstPlain, ++reactions / 8, false, false); };

    plugin.SetParamValue(echo::Leader, 0.5f, false, true);
    EXPECT_EQ(Host.Take(), (TLines{L"automated 1 0.5", L"automated 2 0.5"})) << "once each, in order, after the set";

    plugin.SendMidiMessage(0, PackMidiMessage(0xB0, echo::AutomationController, 32), 0);
    plugin.SendMidiMessage(0, PackMidiMessage(0xB0, echo::SysExController, 0), 0);
    RunBlock();
    EXPECT_EQ(Host.Take(), (TLines{L"sysex on 0, 3000 bytes, sum 375876", L"automated 2 0.25"}));
    EXPECT_EQ(plugin.GetParamValue(echo::FirstPlain), 0.5f);
}

TEST_F(BridgeProgram, ASteadyBlockAllocatesNothing) {
    TBridgedPlugin& plugin = Start();
    const TTestBuffers inputs({64, 64});
    const TTestBuffers outputs({64, 64});
    Host.Midi.reserve(100);
    const auto play = [&](int blocks) {
        for (int block = 0; block < blocks; ++block) {
            plugin.NoteOn(0, 0, 0, 60, 100, 0, 0, 0, 0);
            plugin.Process(inputs, outputs, 64);
        }
    };
    play(1);
    const TAllocationWatch watch;
    play(50);
    EXPECT_EQ(watch.Count(), 0u);
}

class KilledProgram : public BridgeProgram, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(During, KilledProgram, testing::Values("load", "request", "block", "unload"),
                         [](const auto& info) { return info.param; });

TEST_P(KilledProgram, LetsEveryCallReturn) {
    const std::string_view place = GetParam();
    PlanMishap(GetParam());
    TBridgedPlugin& plugin = Create();
    EXPECT_EQ(plugin.IsValid, place != "load");
    plugin.SetActive(true);
    plugin.SetParamValue(echo::FirstPlain, 0.5f, false, false);
    if (place == "request" || place == "block") {
        ExpectSilentBlocks(plugin);
        TMemoryStream state;
        plugin.SaveRestoreState(state, true);
        EXPECT_EQ(state.Size(), 0);
    }
    if (place != "unload") {
        EXPECT_EQ(AwaitLoss(), TDisconnectReason::PeerLost);
        EXPECT_FALSE(plugin.IsValid);
    }
    Plugin.reset();
    EXPECT_EQ(Losses.size(), 1u);
}

TEST_F(BridgeProgram, AFaultInABlockIsReportedOnceAndLeavesSilence) {
    PlanMishap("fault");
    TBridgedPlugin& plugin = Start();
    ExpectSilentBlocks(plugin);
    EXPECT_EQ(Host.Await(1), TLines{L"op29 0"});
}

TEST_F(BridgeProgram, ExitsAfterTheUnloadRequest) {
    TWrapperBridge& bridge = Start().Bridge();
    bridge.UnloadPlugin();
    ASSERT_EQ(WaitForSingleObject(bridge.PeerProcess(), Patience), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(bridge.PeerProcess(), &exitCode);
    EXPECT_EQ(exitCode, 0u);
}

TEST_F(BridgeProgram, ExitsWhenTheHostsProcessEnds) {
    TWrapperBridge bridge;
    ASSERT_TRUE(bridge.OpenShares());
    const auto start = [&](const std::wstring& program, DWORD hostId) {
        const std::wstring arguments = Format(L"-wrapper -address %s -processid %d", bridge.Name(), hostId);
        return TKernelHandle(BridgeLoaderQueue().StartProcess(program, arguments, nullptr));
    };
    const TKernelHandle host = start(Folder.Copy(FixturePath(L"bridge_puppet.exe"), L"host.exe"), 0);
    const TKernelHandle program = start(GetBridgeFolder() + std::wstring(BridgeProgram64), GetProcessId(host.get()));
    bridge.WaitForConnection(Patience);
    EXPECT_TRUE(bridge.Connected());
    TerminateProcess(host.get(), 0);
    EXPECT_EQ(WaitForSingleObject(program.get(), Patience), WAIT_OBJECT_0);
}

TEST_F(BridgeProgram, IsChosenByThePluginsBitSize) {
    TBytes library = TFileStream(LoadInfo.FileName(), TFileMode::Read).ReadToEnd();
    const std::size_t peHeader = library[0x3C] | library[0x3D] << 8;
    // The machine, and the magic number of the optional header.
    library[peHeader + 4] = 0x4C;
    library[peHeader + 5] = 0x01;
    library[peHeader + 25] = 0x01;
    const std::wstring library64 = LoadInfo.FileName();
    const std::wstring library32 = Folder.Write(L"32.dll", library);
    const struct {
        TPlugClass PlugClass;
        std::wstring File;
        TBridgeKind Kind;
    } cases[] = {
        {pcVSTEffect, library64, TBridgeKind::Bits64},
        {pcVSTEffect, FixturePath(L"bridge_puppet.exe"), TBridgeKind::None},
        {pcVSTEffect, Folder.Write(L"text.dll", "text"), TBridgeKind::None},
        {pcAudioUnitEffect, library64, TBridgeKind::None},
        {pcDirectXGenerator, L"", TBridgeKind::Bits32},
        {pcVSTGenerator, library32, TBridgeKind::Bits32},
    };
    // Only the 32-bit folder has a program, a 64-bit one that loads anything.
    Install(L"bridge_talkative.exe", BridgeProgram32);
    for (const auto& [plugClass, file, kind] : cases) {
        LoadInfo.PlugClass = plugClass;
        LoadInfo.SetFileName(file);
        EXPECT_EQ(Create().BridgeKind, kind) << ToUtf8(file);
        EXPECT_EQ(Plugin->IsValid, kind == TBridgeKind::Bits32) << ToUtf8(file);
    }
}

TEST_F(BridgeProgram, ALibraryThatIsNoPluginFailsToLoad) {
    LoadInfo.SetFileName(FixturePath(L"faulty.dll"));
    EXPECT_FALSE(Create().IsValid);
    EXPECT_TRUE(Plugin->Bridge().Connected());
    RunBlock();
}

TEST_F(BridgeProgram, AFailedStartTellsNobody) {
    const auto started = [](std::wstring_view, HANDLE) { ADD_FAILURE(); };
    EXPECT_EQ(BridgeLoaderQueue().StartProcess(Folder.Path(L"missing.exe"), L"",
                                               TBridgeLoaderQueue::TStartedEvent::Of(started)),
              INVALID_HANDLE_VALUE);
}

TEST_F(BridgeProgram, KnowsItsPluginAgain) {
    TPluginLoadInfo other = LoadInfo;
    other.SetFileName(L"D:\\Elsewhere\\BRIDGE_PLUGIN.dll");
    EXPECT_TRUE(Create(true).IsSamePlugin(other));
    other.PlugClass = pcVSTGenerator;
    EXPECT_FALSE(Plugin->IsSamePlugin(other));

    LoadInfo.PlugClass = other.PlugClass = pcVST3Effect;
    other.ClassID = {1};
    EXPECT_FALSE(Create(true).IsSamePlugin(other));
    EXPECT_TRUE(Plugin->IsSamePlugin(LoadInfo));
}

class TalkativeProgram : public BridgeProgram {
    void SetUp() override { Install(L"bridge_talkative.exe"); }
};

TEST_F(TalkativeProgram, PassesOnEveryCallbackAndItsAnswer) {
    TBridgedPlugin& plugin = Start();
    plugin.SendMakerCommand(talkative::TellEverything);
    TLines told = Host.Await(5);
    std::ranges::sort(told);
    EXPECT_EQ(told, (TLines{L"automated 0 0.5", L"menu 0 3", L"op29 29", L"op9 9", L"vendor 11"}));

    // The host's timers go on while a message box is up.
    Host.Reaction = [&] { plugin.SelectProgram(0); };
    plugin.SendMakerCommand(talkative::AskEverything);
    EXPECT_EQ(Host.Await(2), (TLines{L"box 4 Sure?", L"status Caf\u00E9 2 0, 20 30, 6"}));
}

TEST_F(TalkativeProgram, SwitchesThePluginOnAndOffWhileItsMainThreadWaitsForTheHost) {
    TBridgedPlugin& plugin = Start();
    Host.Reaction = [&] {
        plugin.SetActive(false);
        plugin.SetActive(true);
    };
    plugin.SelectProgram(talkative::AskingProgram);
    EXPECT_EQ(Host.Take(), TLines{L"box 4 Discard?"});

    TTestBuffers inputs({2 * 13, 13});
    const TTestBuffers outputs({2 * 13, 13});
    plugin.ProcessBuses(inputs.FillWithRamp(), outputs, 13);
    EXPECT_EQ(outputs.Samples(), inputs.Samples());
    EXPECT_TRUE(plugin.Bridge().Connected());
}

TEST_F(TalkativeProgram, PlaysOnWhileTheMainThreadThatRestartsAVst3PluginWaitsForTheHost) {
    LoadInfo.PlugClass = pcVST3Effect;
    TBridgedPlugin& plugin = Start();
    TTestBuffers inputs({2 * 13, 13});
    const TTestBuffers outputs({2 * 13, 13});
    inputs.FillWithRamp();
    bool played = false;
    // The program's main thread, which is to restart the plugin at the new rate, waits for this very thread.
    Host.Reaction = [&] {
        plugin.SetSampleRate(48'000);
        plugin.ProcessBuses(inputs, outputs, 13);
        played = true;
    };
    plugin.SelectProgram(talkative::AskingProgram);
    EXPECT_EQ(Host.Take(), TLines{L"box 4 Discard?"});
    EXPECT_TRUE(played);

    EXPECT_TRUE(PumpUntil([&] {
        plugin.ProcessBuses(inputs, outputs, 13);
        return outputs.Samples() == inputs.Samples() || !plugin.Bridge().Connected();
    }));
    EXPECT_TRUE(plugin.Bridge().Connected());
}

TEST_F(TalkativeProgram, DescribesAChangeBeforeItReportsIt) {
    TBridgedPlugin& plugin = Start();
    std::wstring name = L"Renamed";
    plugin.SetProgramName(0, name, false);
    plugin.SendMakerCommand(talkative::Grow);
    EXPECT_TRUE(PumpUntil([&] { return plugin.Latency == 64; }));
    EXPECT_EQ(Host.Take().at(0), L"info 2");
    plugin.RefreshParamInfo(false);
    EXPECT_EQ(plugin.ParamCount, talkative::GrownParamCount);
    EXPECT_EQ(plugin.GetProgramName(0), L"Renamed");
}

TEST_F(TalkativeProgram, CarriesBusesManyEventsAndLongShellLists) {
    TShellPluginInfoList offered;
    for (int entry = 0; entry < 200; ++entry)
        offered.Add(std::to_wstring(entry), pcVSTEffect, entry, {}, 2, 2);
    LoadInfo.ShellPlugins = &offered;
    TBridgedPlugin& plugin = Start();
    ASSERT_EQ(plugin.ShellPlugins.Count(), 201);
    EXPECT_EQ(plugin.ShellPlugins.GetItem(200)->Name, L"Own");

    for (int note = 0; note < 1000; ++note)
        plugin.NoteOn(0, note, 0, 60.6f, 100, 2, 0, 0, 0);
    TTestBuffers inputs({2 * 13, 13});
    const TTestBuffers outputs({2 * 13, 13});
    plugin.ProcessBuses(inputs.FillWithRamp(), outputs, 13);
    EXPECT_EQ(outputs.Samples(), inputs.Samples());
    ASSERT_EQ(Host.Midi.size(), 2000u);
    EXPECT_EQ(Host.Midi[1998], PackMidiMessage(0x92, 61, 100));
    EXPECT_EQ(Host.Midi[1999], PackMidiMessage(0x82, 61, 0));
}

} // namespace
} // namespace rb
