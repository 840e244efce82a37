// VST 3 plugins in the bridge program, which must take them as the in-process back end does.

#include "bridge/BridgeTesting.h"
#include "fixtures/bridge/BankedVst3Plugin.h"
#include "fixtures/bridge/EchoingVst3Plugin.h"
#include "fixtures/bridge/ProgrammedVst3Plugin.h"
#include "fixtures/bridge/StrictVst3Plugin.h"
#include "fixtures/vst3/Vst3Fixture.h"
#include "plugin/state/PresetBuilder.h"
#include "plugin/state/Vst3State.h"
#include "plugin/vst3/VST3Plugin.h"
#include "runtime/Format.h"
#include "runtime/Stream.h"
#include "runtime/Thread.h"

#include <atomic>
#include <cstring>
#include <latch>
#include <thread>

namespace rb {
namespace {

enum class TPlace { InProcess, Bridged };

class BridgedVst3 : public TBridgeTest {
protected:
    BridgedVst3() { LoadInfo.PlugClass = pcVST3Effect; }

    TBridgedPlugin& Load(std::wstring_view fixture, std::wstring_view as) {
        LoadInfo.SetFileName(Folder.Copy(FixturePath(fixture), std::wstring(as)));
        EXPECT_TRUE(Create().IsValid);
        return *Plugin;
    }

    /// Whether a block comes back halved.
    static bool HalvesABlock(TBaseAudioPlugin& plugin) {
        constexpr int Frames = 32;
        TTestBuffers inputs({Frames, Frames});
        const TTestBuffers outputs({Frames, Frames});
        plugin.Process(inputs.FillWithRamp(), outputs, Frames);
        for (std::size_t channel = 0; channel < 2; ++channel) {
            std::vector<float> expected = inputs.Samples()[channel];
            std::ranges::transform(expected, expected.begin(), [](float sample) { return sample * strict_vst3::Gain; });
            expected.back() = TTestBuffers::Stale;
            if (outputs.Samples()[channel] != expected)
                return false;
        }
        return true;
    }

    static bool IsAlive(TBridgedPlugin& plugin) {
        DWORD exitCode = 0;
        return GetExitCodeProcess(plugin.Bridge().PeerProcess(), &exitCode) && exitCode == STILL_ACTIVE &&
               plugin.Bridge().Connected();
    }
};

TEST_F(BridgedVst3, IsSwitchedOnAndOffAndHasItsBusesSwitchedOnTheProgramsMainThread) {
    TBridgedPlugin& plugin = Load(L"strict_vst3.dll", L"strict.vst3");
    plugin.SetActive(true);
    EXPECT_TRUE(HalvesABlock(plugin));
    plugin.Reset();
    plugin.RefreshInfo();
    EXPECT_TRUE(HalvesABlock(plugin));
    plugin.SetActive(false);

    DWORD exitCode = 0;
    ASSERT_TRUE(GetExitCodeProcess(plugin.Bridge().PeerProcess(), &exitCode));
    EXPECT_EQ(exitCode, STILL_ACTIVE);
    EXPECT_TRUE(plugin.Bridge().Connected());
}

TEST_F(BridgedVst3, TakesSettingsThatRestartItWhileActiveOnTheProgramsMainThread) {
    TBridgedPlugin& plugin = Load(L"strict_vst3.dll", L"strict.vst3");
    plugin.SetActive(true);
    ASSERT_TRUE(HalvesABlock(plugin));
    const struct {
        const char* Name;
        void (*Change)(TBaseAudioPlugin& plugin);
    } cases[] = {
        {"sample rate", [](TBaseAudioPlugin& plugin) { plugin.SetSampleRate(96'000); }},
        {"block size", [](TBaseAudioPlugin& plugin) { plugin.SetBlockSize(16); }},
        {"process mode", [](TBaseAudioPlugin& plugin) { plugin.SetProcessMode(0x02); }},
        {"all of them",
         [](TBaseAudioPlugin& plugin) {
             plugin.SetSampleRate(44'100);
             plugin.SetBlockSize(512);
             plugin.SetProcessMode(0);
         }},
    };
    for (const auto& [name, change] : cases) {
        change(plugin);
        // The blocks may be silent while the plugin restarts; then it is set up for the block size and rate.
        EXPECT_TRUE(PumpUntil([&] {
            return !IsAlive(plugin) ||
                   (HalvesABlock(plugin) && plugin.Latency == strict_vst3::LatencyAt(plugin.SampleRate));
        })) << name;
        ASSERT_TRUE(IsAlive(plugin)) << name;
        EXPECT_TRUE(HalvesABlock(plugin)) << name;
    }
    plugin.SetActive(false);
}

TEST_F(BridgedVst3, PlaysTheNotesOfTheBlocksThatWereSilentWhileItRestartedAfterTheRestart) {
    TBridgedPlugin& plugin = Load(L"vst3_plugin.dll", L"synth.vst3");
    plugin.SetActive(true);
    constexpr int Frames = 64;
    const TTestBuffers inputs({Frames, Frames});
    const auto play = [&] {
        const TTestBuffers outputs({Frames, Frames});
        plugin.Process(inputs, outputs, Frames);
        return !outputs.IsSilent();
    };
    // The next block waits for the restart that the new rate needs, and so does the note in it.
    plugin.SetSampleRate(48'000);
    plugin.NoteOn(0, 0, 69, 69, 100, 0, 0, 0, 0);
    ASSERT_FALSE(play());
    EXPECT_TRUE(PumpUntil(play));

    // A plugin switched off forgets its notes, and so do the silent blocks before it.
    plugin.SetSampleRate(44'100);
    plugin.NoteOn(0, 1, 72, 72, 100, 0, 0, 0, 0);
    ASSERT_FALSE(play());
    plugin.SetActive(false);
    plugin.SetActive(true);
    EXPECT_FALSE(play());
    plugin.SetActive(false);
}

TEST_F(BridgedVst3, KnowsAModuleLoadedByItsFileByTheClassThatItMade) {
    TBridgedPlugin& plugin = Load(L"vst3_plugin.dll", L"fixture.vst3");
    const struct {
        TGuid ClassID;
        bool Same;
    } cases[] = {
        {vst3_fixture::ComponentID, true},
        {vst3_fixture::ZitherID, false},
        {{}, false},
    };
    for (const auto& [classID, same] : cases) {
        TPluginLoadInfo other = LoadInfo;
        other.ClassID = classID;
        EXPECT_EQ(plugin.IsSamePlugin(other), same) << ToUtf8(GuidToString(classID));
    }
}

TEST_F(BridgedVst3, AModuleOfSeveralClassesLoadedByItsFileIsAShell) {
    TBridgedPlugin& plugin = Load(L"vst3_plugin.dll", L"fixture shell.vst3");
    EXPECT_TRUE(plugin.IsShell);
    ASSERT_EQ(plugin.ShellPlugins.Count(), 2);
    EXPECT_EQ(plugin.ShellPlugins.GetItem(0)->Name + L" " + plugin.ShellPlugins.GetItem(1)->Name, L"Fixture Zither");
}

/// The same calls, to a plugin in this process and to one in the bridge program.
class Vst3BothWays : public BridgedVst3, public testing::WithParamInterface<TPlace> {
protected:
    TBaseAudioPlugin& LoadHere(std::wstring_view fixture, std::wstring_view as) {
        if (GetParam() == TPlace::Bridged)
            return Load(fixture, as);
        LoadInfo.SetFileName(FixturePath(fixture));
        FInProcess = std::make_unique<TVST3Plugin>(&Host, LoadInfo, Settings);
        return *FInProcess;
    }

    /// A plugin that ends its process ends the bridge program, or this one.
    bool StillRuns() { return GetParam() == TPlace::InProcess || IsAlive(*Plugin); }

private:
    std::unique_ptr<TBaseAudioPlugin> FInProcess;
};

/// Each suite of those runs once for each place.
const auto BothPlaces = testing::Values(TPlace::InProcess, TPlace::Bridged);

std::string PlaceName(const testing::TestParamInfo<TPlace>& place) {
    return place.param == TPlace::Bridged ? "Bridged" : "InProcess";
}

TEST_F(BridgedVst3, AsksAControllerOnlyOnTheProgramsMainThread) {
    using namespace banked_vst3;
    TBridgedPlugin& plugin = Load(L"banked_vst3.dll", L"banked.vst3");
    plugin.SetActive(true);
    TTestBuffers inputs({64, 64});
    inputs.FillWithRamp();
    plugin.SetParamValue(GainIndex, 0.5f, false, false);
    plugin.Process(inputs, TTestBuffers({64, 64}), 64);
    plugin.SendMakerCommand(0);
    plugin.SelectProgram(BankIndex(3) * ManyPrograms + 1);
    std::wstring name = L"Renamed";
    plugin.SetProgramName(0, name, false);
    TMemoryStream state;
    plugin.SaveRestoreState(state, true);
    state.Seek(0, soBeginning);
    plugin.SaveRestoreState(state, false);
    plugin.Reset();
    plugin.RefreshInfo();
    EXPECT_TRUE(PumpUntil([&] {
        plugin.SyncEditorParams();
        return plugin.GetParamValue(BankIndex(3)) != 0;
    }));
    plugin.SetActive(false);
    EXPECT_TRUE(IsAlive(plugin));
}

class Vst3ProgramList : public Vst3BothWays {};
INSTANTIATE_TEST_SUITE_P(, Vst3ProgramList, BothPlaces, PlaceName);

TEST_P(Vst3ProgramList, ThatThePluginBuildsAnewIsReadAgainAndTheOwnerTold) {
    TBaseAudioPlugin& plugin = LoadHere(L"strict_vst3.dll", L"strict.vst3");
    ASSERT_EQ(plugin.ProgramCount, strict_vst3::FirstBankSize);
    Host.Take();

    // The controller hears of the new value when the owner brings its editor up to date.
    plugin.SetParamValue(0, 1, false, false);
    TLines told;
    EXPECT_TRUE(PumpUntil([&] {
        plugin.SyncEditorParams();
        told = Host.Take();
        return !told.empty();
    }));
    EXPECT_EQ(told, TLines{L"info 1"});
    EXPECT_EQ(plugin.ProgramCount, strict_vst3::SecondBankSize);
    EXPECT_EQ(plugin.GetProgramName(strict_vst3::SecondBankSize - 1), L"B 15");
}

TEST_P(Vst3ProgramList, ThatThePluginBuildsAnewUnderARestartIsReadAgainAndTheOwnerTold) {
    using namespace banked_vst3;
    TBaseAudioPlugin& plugin = LoadHere(L"banked_vst3.dll", L"banked.vst3");
    ASSERT_EQ(plugin.ProgramCount, UnitCount * ManyPrograms);
    plugin.SetActive(true);
    Host.Take();

    plugin.SetParamValue(ProgramsCountIndex, 0, false, false);
    TTestBuffers inputs({64, 64});
    plugin.Process(inputs.FillWithRamp(), TTestBuffers({64, 64}), 64);
    TLines told;
    EXPECT_TRUE(PumpUntil([&] {
        plugin.SyncEditorParams();
        const TLines lines = Host.Take();
        told.insert(told.end(), lines.begin(), lines.end());
        return plugin.ProgramCount == UnitCount * FewPrograms;
    }));
    EXPECT_EQ(told, TLines{Format(L"info %d", InfoParams | InfoPrograms)});
    EXPECT_EQ(plugin.GetProgramName(UnitCount * FewPrograms - 1), Format(L"%d.%d", UnitCount, FewPrograms));
    plugin.SetActive(false);
}

class Vst3Buses : public Vst3BothWays {};
INSTANTIATE_TEST_SUITE_P(, Vst3Buses, BothPlaces, PlaceName);

// The plugin has the buses on that its owner has on: at first those that it declares on by default, then those that the
// owner switches. The side chain, off at first, modulates the main input while it is on.
TEST_P(Vst3Buses, ThePluginHasTheBusesOnThatItsOwnerHasOn) {
    constexpr int Frames = 32;
    TBaseAudioPlugin& plugin = LoadHere(L"sidechain_vst3.dll", L"sidechain.vst3");
    ASSERT_EQ(plugin.InputBusCount(), 2);
    plugin.SetActive(true);
    TTestBuffers inputs(std::vector<int>(4, Frames));
    inputs.FillWithRamp();
    const auto outputOf = [&](auto sample) {
        std::vector<std::vector<float>> samples(2, std::vector<float>(Frames + 1, TTestBuffers::Stale));
        for (std::size_t channel = 0; channel < 2; ++channel) {
            for (int frame = 0; frame < Frames; ++frame)
                samples[channel][frame] = sample(channel, frame);
        }
        return samples;
    };
    const auto& in = inputs.Samples();
    const auto mainOnly = outputOf([&](std::size_t channel, int frame) { return in[channel][frame]; });
    const auto modulated =
        outputOf([&](std::size_t channel, int frame) { return in[channel][frame] * in[channel + 2][frame]; });
    const auto silence = outputOf([](std::size_t, int) { return 0.0f; });
    const auto block = [&] {
        const TTestBuffers outputs({Frames, Frames});
        plugin.Process(inputs, outputs, Frames);
        return outputs.Samples();
    };
    // While it takes new buses, a plugin in the bridge program may leave blocks silent.
    const auto settlesOn = [&](const auto& expected) {
        const bool settled = PumpUntil([&] { return block() == expected; });
        return settled && block() == expected && block() == expected;
    };

    EXPECT_TRUE(PumpUntil([&] { return block() != silence; }));
    EXPECT_EQ(block(), mainOnly);
    plugin.SetBusActive(true, 1, true, false);
    EXPECT_TRUE(settlesOn(modulated));
    plugin.SetBusActive(true, 0, false, false);
    EXPECT_TRUE(settlesOn(silence));
    plugin.SetBusActive(true, 0, true, false);
    plugin.SetBusActive(true, 1, false, false);
    EXPECT_TRUE(settlesOn(mainOnly));
    plugin.SetActive(false);
}

class Vst3HostOrder : public Vst3BothWays {
protected:
    /// The gain of the fixture's processor, from a block.
    static float GainOfABlock(TBaseAudioPlugin& plugin) {
        constexpr int Frames = 32;
        TTestBuffers inputs({Frames, Frames});
        const TTestBuffers outputs({Frames, Frames});
        plugin.Process(inputs.FillWithRamp(), outputs, Frames);
        return outputs.Samples()[0][0] / inputs.Samples()[0][0];
    }
};
INSTANTIATE_TEST_SUITE_P(, Vst3HostOrder, BothPlaces, PlaceName);

// The plugin's controller takes a bank's program after the values set before it, and those do not get lost in the
// restart that each bank's value asks for.
TEST_P(Vst3HostOrder, AProgramIsSelectedAfterTheValuesSetBeforeIt) {
    using namespace banked_vst3;
    constexpr int Frames = 64;
    constexpr int Unit = 2, Program = 5;
    constexpr double Bank = double{Program} / (ManyPrograms - 1);
    const struct {
        const char* Name;
        int Index;
        float Value;
        bool SyncedBefore;
    } cases[] = {
        {"a bank, then the program", BankIndex(1), 0, true},
        {"a bank, then at once the program", BankIndex(1), 0, false},
        {"the gain, then the program", GainIndex, 0.75f, true},
        {"the gain, then at once the program", GainIndex, 0.75f, false},
    };
    for (int round = 0; const auto& [name, index, value, syncedBefore] : cases) {
        TBaseAudioPlugin& plugin = LoadHere(L"banked_vst3.dll", Format(L"banked %d.vst3", round++));
        plugin.SetActive(true);
        TTestBuffers inputs({Frames, Frames});
        inputs.FillWithRamp();
        const auto block = [&] { plugin.Process(inputs, TTestBuffers({Frames, Frames}), Frames); };

        plugin.SetParamValue(index, value, false, false);
        if (syncedBefore) {
            block();
            plugin.SyncEditorParams();
        }
        plugin.SelectProgram(BankIndex(Unit) * ManyPrograms + Program);
        const auto selected = [&] {
            return plugin.GetParamValue(BankIndex(Unit)) == static_cast<float>(Bank) &&
                   plugin.GetParamValue(GainIndex) == static_cast<float>(GainFrom(Unit, Bank));
        };
        EXPECT_TRUE(PumpUntil([&] {
            block();
            plugin.SyncEditorParams();
            return selected();
        })) << name;
        // A request hands the plugin what is still pending, if anything is.
        plugin.Reset();
        plugin.SyncEditorParams();
        EXPECT_TRUE(selected()) << name;
        plugin.SetActive(false);
    }
}

// A state restored right after an edit replaces it in the controller and in the processor alike.
TEST_P(Vst3HostOrder, AStateRestoredRightAfterAnEditReplacesItInBothHalves) {
    constexpr int GainIndex = 0, Frames = 32;
    TBaseAudioPlugin& plugin = LoadHere(L"vst3_plugin.dll", L"fixture.vst3");
    plugin.SetActive(true);
    TTestBuffers inputs({Frames, Frames});
    inputs.FillWithRamp();
    const auto gainOfABlock = [&] {
        const TTestBuffers outputs({Frames, Frames});
        plugin.Process(inputs, outputs, Frames);
        return outputs.Samples()[0][0] / inputs.Samples()[0][0];
    };
    plugin.SetParamValue(GainIndex, 0.5f, false, false);
    ASSERT_TRUE(PumpUntil([&] {
        plugin.SyncEditorParams();
        return gainOfABlock() == 0.5f && plugin.GetParamValue(GainIndex) == 0.5f;
    }));
    TMemoryStream saved;
    plugin.SaveRestoreState(saved, true);

    plugin.SetParamValue(GainIndex, 0.25f, false, false);
    TMemoryStream restored(saved.Bytes());
    plugin.SaveRestoreState(restored, false);
    EXPECT_EQ(gainOfABlock(), 0.5f);
    EXPECT_TRUE(PumpUntil([&] {
        plugin.SyncEditorParams();
        return plugin.GetParamValue(GainIndex) == 0.5f;
    }));
    for (int block = 0; block < 3; ++block) {
        plugin.SyncEditorParams();
        EXPECT_EQ(std::pair(gainOfABlock(), plugin.GetParamValue(GainIndex)), std::pair(0.5f, 0.5f)) << block;
    }

    // A state of a later version restores nothing, and leaves the edit before it.
    plugin.SetParamValue(GainIndex, 0.25f, false, false);
    TMemoryStream later(TBytes{2, 0, 0, 0});
    plugin.SaveRestoreState(later, false);
    EXPECT_EQ(gainOfABlock(), 0.25f);
    EXPECT_TRUE(PumpUntil([&] {
        plugin.SyncEditorParams();
        return plugin.GetParamValue(GainIndex) == 0.25f;
    }));
    plugin.SetActive(false);
}

class Vst3MidiMapping : public Vst3BothWays {};
INSTANTIATE_TEST_SUITE_P(, Vst3MidiMapping, BothPlaces, PlaceName);

// The controller answers on its own thread only, and MIDI comes on the host's audio thread, or the program's block
// thread.
TEST_P(Vst3MidiMapping, ControllersAndTheBendFromTheAudioThreadMoveTheParameterThatTheyAreAssignedTo) {
    using namespace strict_vst3;
    TBaseAudioPlugin& plugin = LoadHere(L"strict_vst3.dll", L"strict.vst3");
    plugin.SetActive(true);
    const struct {
        const char* Name;
        void (*Send)(TBaseAudioPlugin& plugin);
        float Tone;
    } cases[] = {
        {"a controller",
         [](TBaseAudioPlugin& plugin) {
             plugin.SendMidiMessage(0, PackMidiMessage(0xB0, FirstBankToneController, 127), 0);
         },
         1},
        {"a bend", [](TBaseAudioPlugin& plugin) { plugin.SendMidiMessage(0, PackMidiMessage(0xE0, 0, 32), 0); }, 0.25f},
        {"a bend in cents", [](TBaseAudioPlugin& plugin) { plugin.PitchBend(0, 0, 100, 0); }, 0.75f},
    };
    for (const auto& [name, send, tone] : cases) {
        TThread audio([&] {
            send(plugin);
            plugin.Process(TTestBuffers({64, 64}), TTestBuffers({64, 64}), 64);
        });
        audio.Start();
        ASSERT_TRUE(audio.WaitFor(10'000)) << name;
        EXPECT_TRUE(PumpUntil([&] {
            plugin.SyncEditorParams();
            return !StillRuns() || plugin.GetParamValue(ToneIndex) == tone;
        })) << name;
        ASSERT_TRUE(StillRuns()) << name;
        EXPECT_EQ(plugin.GetParamValue(ToneIndex), tone) << name;
    }
    plugin.SetActive(false);
}

TEST_P(Vst3MidiMapping, AssignmentsThatARestartChangesAreFollowed) {
    using namespace strict_vst3;
    TBaseAudioPlugin& plugin = LoadHere(L"strict_vst3.dll", L"strict.vst3");
    plugin.SetActive(true);
    // The second bank moves the tone's controller.
    plugin.SetParamValue(BankIndex, 1, false, false);
    ASSERT_TRUE(PumpUntil([&] {
        plugin.SyncEditorParams();
        return plugin.ProgramCount == SecondBankSize;
    }));
    constexpr std::uint8_t Value = 32;
    plugin.SendMidiMessage(0, PackMidiMessage(0xB0, SecondBankToneController, Value), 0);
    plugin.SendMidiMessage(0, PackMidiMessage(0xB0, FirstBankToneController, 127), 0);
    plugin.Process(TTestBuffers({64, 64}), TTestBuffers({64, 64}), 64);
    const float tone = static_cast<float>(Value / 127.0);
    EXPECT_TRUE(PumpUntil([&] {
        plugin.SyncEditorParams();
        return !StillRuns() || plugin.GetParamValue(ToneIndex) == tone;
    }));
    EXPECT_TRUE(StillRuns());
    EXPECT_EQ(plugin.GetParamValue(ToneIndex), tone);
    plugin.SetActive(false);
}

class Vst3PresentationLatency : public Vst3BothWays {};
INSTANTIATE_TEST_SUITE_P(, Vst3PresentationLatency, BothPlaces, PlaceName);

// The plugin is told on its main thread, and a latency does not restart it, so its blocks play on.
TEST_P(Vst3PresentationLatency, ReachesThePluginOnItsMainThreadWhileItPlays) {
    using namespace strict_vst3;
    TBaseAudioPlugin& plugin = LoadHere(L"strict_vst3.dll", L"strict.vst3");
    plugin.SetActive(true);
    ASSERT_TRUE(HalvesABlock(plugin));
    plugin.SetPresentationLatency(64, 128);
    EXPECT_TRUE(HalvesABlock(plugin));
    const auto presented = static_cast<float>((64 + 128) / PresentedScale);
    EXPECT_TRUE(PumpUntil(
        [&] { return !StillRuns() || (HalvesABlock(plugin) && plugin.GetParamValue(PresentedIndex) == presented); }));
    ASSERT_TRUE(StillRuns());
    EXPECT_TRUE(HalvesABlock(plugin));
    plugin.SetActive(false);
}

class Vst3HostEdits : public Vst3BothWays {
protected:
    /// As a host waits for what it asked for: a VST 3 plugin in the bridge program hands its controller what is
    /// pending before it is reset, and the plugin here at SyncEditorParams.
    static void Settle(TBaseAudioPlugin& plugin) {
        plugin.Reset();
        plugin.SyncEditorParams();
    }

    /// A value of the component's state, which the back end's state holds as its first plugin chunk.
    static double ComponentStateValue(TBaseAudioPlugin& plugin, int index) {
        constexpr std::size_t ChunkStart = 80, ChunkHeaderSize = 12;
        TMemoryStream state;
        plugin.SaveRestoreState(state, true);
        const TBytes bytes = state.Bytes();
        std::int32_t id = 0;
        double value = -1;
        const std::size_t offset = ChunkStart + ChunkHeaderSize + index * sizeof value;
        if (bytes.size() < offset + sizeof value)
            return value;
        std::memcpy(&id, &bytes[ChunkStart], sizeof id);
        std::memcpy(&value, &bytes[offset], sizeof value);
        return id == 3 ? value : -1;
    }
};
INSTANTIATE_TEST_SUITE_P(, Vst3HostEdits, BothPlaces, PlaceName);

// The controller hears of a value set on its thread at once, so a block that follows cannot load the program again over
// the host's later edit when the controller hears of the program-change parameter after it.
TEST_P(Vst3HostEdits, AnEditAfterTheProgramChangeParameterIsKept) {
    using namespace programmed_vst3;
    constexpr int Frames = 512;
    enum TSync { None, BeforeTheBlock, AfterTheBlock };
    const struct {
        const char* Name;
        TSync Sync;
        bool ProgramElsewhere = false; ///< The program-change parameter is set on another thread.
    } cases[] = {{"no sync", None},
                 {"a sync before the block", BeforeTheBlock},
                 {"a sync after it", AfterTheBlock},
                 {"the program set on another thread", AfterTheBlock, true}};
    for (int round = 0; const auto& [name, sync, programElsewhere] : cases) {
        TBaseAudioPlugin& plugin = LoadHere(L"programmed_vst3.dll", Format(L"programmed %d.vst3", round++));
        plugin.SetActive(true);
        TTestBuffers inputs({Frames, Frames});
        inputs.FillWithRamp();

        if (programElsewhere)
            std::thread([&] { plugin.SetParamValue(ProgramIndex, 1, false, false); }).join();
        else
            plugin.SetParamValue(ProgramIndex, 1, false, false);
        plugin.SetParamValue(VolumeIndex, 0, false, false);
        if (sync == BeforeTheBlock)
            plugin.SyncEditorParams();
        plugin.Process(inputs, TTestBuffers({Frames, Frames}), Frames);
        if (sync == AfterTheBlock)
            plugin.SyncEditorParams();
        Settle(plugin);

        EXPECT_EQ((std::vector{plugin.GetParamValue(ProgramIndex), plugin.GetParamValue(VolumeIndex),
                               plugin.GetParamValue(ToneIndex)}),
                  (std::vector<float>{1, 0, 1}))
            << name;
        EXPECT_EQ(ComponentStateValue(plugin, VolumeIndex), 0) << name;
        const TTestBuffers outputs({Frames, Frames});
        plugin.Process(inputs, outputs, Frames);
        std::vector<float> silent(Frames, 0);
        silent.push_back(TTestBuffers::Stale);
        EXPECT_EQ(outputs.Samples()[0], silent) << name;
        EXPECT_EQ(outputs.Samples()[1], inputs.Samples()[1]) << name;
        plugin.SetActive(false);
    }
}

// The controller reports each value that it hears of back as an edit, and asks for a restart. That echo is not handed
// back to it, or it would restart at every sync; an edit of its own still is.
TEST_P(Vst3HostEdits, AControllerThatEchoesWhatItHearsSettles) {
    using namespace echoing_vst3;
    TBaseAudioPlugin& plugin = LoadHere(L"echoing_vst3.dll", L"echoing.vst3");
    const auto restarts = [&] { return std::lround(plugin.GetParamValue(RestartsIndex) * RestartsPerUnit); };

    // It takes the nearest step, and reports that: a value that it has yet to hear of.
    plugin.SetParamValue(StepsIndex, 0.3f, false, false);
    Settle(plugin);
    Settle(plugin);
    EXPECT_EQ(restarts(), 2);
    EXPECT_EQ(plugin.GetParamValue(StepsIndex), 0.25f);
    for (int sync = 0; sync < 3; ++sync)
        Settle(plugin);
    EXPECT_EQ(restarts(), 2);

    plugin.SetParamValue(StepsIndex, 0.5f, false, false);
    Settle(plugin);
    EXPECT_EQ(restarts(), 3);
}

// A state or a preset whose component's part the component refuses replaces nothing: the edit before it reaches the
// processor, as it reached the controller.
TEST_P(Vst3HostOrder, AStateThatTheComponentRefusesLeavesTheEditBeforeItInBothHalves) {
    constexpr int GainIndex = 0;
    TBaseAudioPlugin& plugin = LoadHere(L"vst3_plugin.dll", L"fixture.vst3");
    plugin.SetActive(true);
    TMemoryStream refusedState;
    WriteVst3State(refusedState, {std::nullopt, TBytes{1, 2, 3}, std::nullopt});
    const struct {
        const char* Name;
        float Gain;
        TBytes Bytes;
        void (*Restore)(TBaseAudioPlugin& plugin, TStream& stream);
    } cases[] = {
        {"a state", 0.25f, refusedState.Bytes(),
         [](TBaseAudioPlugin& plugin, TStream& stream) { plugin.SaveRestoreState(stream, false); }},
        {"a preset", 0.75f, BuildVstPreset("0123456789ABCDEF0011223344556677", {{"Comp", "abc"}}),
         [](TBaseAudioPlugin& plugin, TStream& stream) { plugin.LoadVstPreset(stream); }},
    };
    for (const auto& [name, gain, bytes, restore] : cases) {
        plugin.SetParamValue(GainIndex, gain, false, false);
        TMemoryStream stream(bytes);
        restore(plugin, stream);
        EXPECT_EQ(GainOfABlock(plugin), gain) << name;
        EXPECT_TRUE(PumpUntil([&] {
            plugin.SyncEditorParams();
            return plugin.GetParamValue(GainIndex) == gain;
        })) << name;
    }
    plugin.SetActive(false);
}

// Edits from a second thread while states are restored come before a state or after it, in both halves alike.
TEST_P(Vst3HostOrder, EditsFromASecondThreadWhileStatesAreRestoredEndTheSameInBothHalves) {
    constexpr int GainIndex = 0;
    TBaseAudioPlugin& plugin = LoadHere(L"vst3_plugin.dll", L"fixture.vst3");
    plugin.SetActive(true);
    TMemoryStream saved;
    WriteVst3State(saved, {std::nullopt, TBytes{0, 0, 0, 0, 0, 0, 0xE0, 0x3F}, std::nullopt});
    const auto restore = [&] {
        TMemoryStream state(saved.Bytes());
        plugin.SaveRestoreState(state, false);
    };
    constexpr int Rounds = 300;
    for (int round = 0; round < Rounds; ++round) {
        std::atomic<bool> editing = true;
        std::latch started(1);
        std::thread editor([&] {
            for (int edit = 0; editing; ++edit) {
                plugin.SetParamValue(GainIndex, edit % 2 ? 0.25f : 0.75f, false, false);
                if (edit == 0)
                    started.count_down();
            }
        });
        started.wait();
        restore();
        // The editor's last edit meets the last state.
        editing = false;
        restore();
        editor.join();
        float processed = 0;
        ASSERT_TRUE(PumpUntil([&] {
            plugin.SyncEditorParams();
            processed = GainOfABlock(plugin);
            return processed == plugin.GetParamValue(GainIndex);
        })) << round
            << ": " << processed << " and " << plugin.GetParamValue(GainIndex);
    }
    plugin.SetActive(false);
}

} // namespace
} // namespace rb
