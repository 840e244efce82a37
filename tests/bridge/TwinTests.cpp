// Twins: each fixture plugin loaded twice in this process, once in it and once in the bridge program, and given the
// same calls in the same order. After each call the two must agree on their values, texts, programs and the bytes of
// their state; after each block also on their audio, bit for bit.

#include "bridge/BridgeTesting.h"
#include "fixtures/bridge/BankedVst3Plugin.h"
#include "fixtures/bridge/EchoingVst3Plugin.h"
#include "fixtures/bridge/ProgrammedVst3Plugin.h"
#include "fixtures/bridge/StrictVst3Plugin.h"
#include "fixtures/vst2/Vst2Fixture.h"
#include "fixtures/vst3/Vst3Fixture.h"
#include "plugin/vst2/VSTPlugin.h"
#include "plugin/vst3/VST3Plugin.h"
#include "runtime/Format.h"
#include "runtime/Stream.h"

namespace rb {
namespace {

/// What the bridged plugin may show later than the one in this process.
enum class TLate { Nothing, Audio };

/// A difference that the twins may show at first after each step of a sequence; blocks are then played on both until
/// they agree.
struct TLag {
    TLate What = TLate::Nothing;
    const char* Why = nullptr;
};

/// A fixture plugin, and what of it the calls may use.
struct TTwinFixture {
    const char* Name;
    std::wstring_view File; ///< Among the fixtures.
    std::wstring_view As;   ///< The name of both copies; some fixtures read words in it.
    TPlugClass Format;
    TGuid ClassID;           ///< Null for the module's only class.
    std::vector<int> Params; ///< Indexes of parameters that the host may set.
    int Programs = 0;        ///< How many programs it has at first.
    bool PlaysNotes = false;
};

void PrintTo(const TTwinFixture& fixture, std::ostream* stream) {
    *stream << fixture.Name;
}

using banked_vst3::BankIndex;
using banked_vst3::GainIndex;
constexpr int FixturePrograms = vst3_fixture::ProgramCount;
constexpr int BankedPrograms = banked_vst3::UnitCount * banked_vst3::ManyPrograms;

const TTwinFixture Fixtures[] = {
    {"Fixture", L"vst3_plugin.dll", L"fixture.vst3", pcVST3Effect, {}, {0, 1}, FixturePrograms},
    {"Synth", L"vst3_plugin.dll", L"synth.vst3", pcVST3Effect, {}, {0, 1}, FixturePrograms, true},
    {"Single", L"vst3_plugin.dll", L"single.vst3", pcVST3Effect, {}, {0, 1}, FixturePrograms},
    {"Zither", L"vst3_plugin.dll", L"shell.vst3", pcVST3Effect, vst3_fixture::ZitherID, {0, 1}, FixturePrograms, true},
    {"Strict", L"strict_vst3.dll", L"strict.vst3", pcVST3Effect, {}, {0}, strict_vst3::FirstBankSize},
    {"Banked", L"banked_vst3.dll", L"banked.vst3", pcVST3Effect, {}, {GainIndex, BankIndex(2)}, BankedPrograms},
    {"Ring", L"sidechain_vst3.dll", L"ring.vst3", pcVST3Effect},
    {"Programmed",
     L"programmed_vst3.dll",
     L"programmed.vst3",
     pcVST3Effect,
     {},
     {programmed_vst3::ProgramIndex, programmed_vst3::VolumeIndex, programmed_vst3::ToneIndex},
     1},
    {"Echoing", L"echoing_vst3.dll", L"echoing.vst3", pcVST3Effect, {}, {echoing_vst3::StepsIndex}},
    {"Vst2", L"vst2_plugin.dll", L"effect.dll", pcVSTEffect, {}, {0, 1, 2}, vst2_fixture::ProgramCount},
    {"Vst2Synth", L"vst2_plugin.dll", L"synth.dll", pcVSTEffect, {}, {0}, vst2_fixture::ProgramCount, true},
};

/// One call to both plugins. A step that `Blocks` is followed by a block, and by the owner's bringing its editors up to
/// date, on both.
struct TStep {
    const char* Name;
    std::function<void(TBaseAudioPlugin& plugin, const TTwinFixture& fixture)> Call;
    bool Blocks = false;
};

struct TSequence {
    const char* Name;
    bool (*Fits)(const TTwinFixture& fixture);
    std::vector<TStep> Steps;
    /// What a VST 3 plugin in the bridge program may show later.
    TLag Vst3Lag;
};

TStep SetParam(int which, float value, bool blocks) {
    return {"set a value",
            [=](TBaseAudioPlugin& plugin, const TTwinFixture& fixture) {
                plugin.SetParamValue(fixture.Params[which % fixture.Params.size()], value, false, false);
            },
            blocks};
}

TStep Block() {
    return {"a block", [](TBaseAudioPlugin&, const TTwinFixture&) {}, true};
}

TStep SelectProgram(int fromEnd) {
    return {"select a program",
            [=](TBaseAudioPlugin& plugin, const TTwinFixture&) {
                plugin.SelectProgram(std::max(plugin.ProgramCount - 1 - fromEnd, 0));
            },
            true};
}

TStep SwitchBus(bool isInput, int index, bool active) {
    return {"switch a bus",
            [=](TBaseAudioPlugin& plugin, const TTwinFixture&) { plugin.SetBusActive(isInput, index, active, false); },
            true};
}

TStep Note(bool on, int key) {
    return {on ? "note on" : "note off",
            [=](TBaseAudioPlugin& plugin, const TTwinFixture&) {
                if (on)
                    plugin.NoteOn(0, key, key, key, 100, 0, 0, 0, 8);
                else
                    plugin.NoteOff(0, key, key, 0, 0, 0, 8);
            },
            true};
}

/// A VST 2 plugin takes every call as it comes, in the bridge program too.
TLag LagOf(const TTwinFixture& fixture, const TSequence& sequence) {
    return IsVST3Class(fixture.Format) ? sequence.Vst3Lag : TLag();
}

void PrintTo(const TSequence& sequence, std::ostream* stream) {
    *stream << sequence.Name;
}

bool HasParams(const TTwinFixture& fixture) {
    return !fixture.Params.empty();
}

bool HasPrograms(const TTwinFixture& fixture) {
    return fixture.Programs > 1;
}

bool PlaysNotes(const TTwinFixture& fixture) {
    return fixture.PlaysNotes;
}

bool Any(const TTwinFixture&) {
    return true;
}

const TSequence Sequences[] = {
    {"ValuesInARow",
     HasParams,
     {SetParam(0, 0.25f, false), SetParam(0, 0.5f, false), SetParam(1, 0.75f, false), Block(), Block()}},
    // A program-change parameter that loads a program, and then a value that the program sets.
    {"OneThenNone", HasParams, {SetParam(0, 1, false), SetParam(1, 0, false), Block(), Block()}},
    {"ValuesBetweenBlocks", HasParams, {SetParam(0, 0.25f, true), SetParam(1, 0.75f, true), SetParam(0, 0.5f, true)}},
    {"Programs", HasPrograms, {SelectProgram(0), SelectProgram(1), SetParam(0, 0.25f, false), SelectProgram(0)}},
    {"Buses",
     Any,
     {SwitchBus(true, 1, true), SwitchBus(true, 0, false), SwitchBus(true, 0, true), SwitchBus(true, 1, false),
      SwitchBus(false, 1, true), SwitchBus(false, 0, false), SwitchBus(false, 0, true)},
     {TLate::Audio, "by design: a VST 3 plugin in the bridge program takes new buses on the program's main thread, "
                    "and the blocks until then are silent"}},
    {"Notes", PlaysNotes, {Note(true, 60), Block(), Note(true, 67), Note(false, 60), Block(), Note(false, 67)}},
};

/// What the owner can see of a plugin, a line for each value, text or bus.
using TLook = std::vector<std::wstring>;

/// Empty when both are alike; else where they first differ.
std::string Difference(const TLook& here, const TLook& there) {
    for (std::size_t line = 0; line < std::max(here.size(), there.size()); ++line) {
        const std::wstring mine = line < here.size() ? here[line] : L"(none)";
        const std::wstring theirs = line < there.size() ? there[line] : L"(none)";
        if (mine != theirs)
            return ToUtf8(Format(L"here \"%s\", bridged \"%s\"", mine, theirs));
    }
    return {};
}

std::string Difference(const std::vector<std::vector<float>>& here, const std::vector<std::vector<float>>& there) {
    if (here.size() != there.size())
        return "channel counts " + std::to_string(here.size()) + ", " + std::to_string(there.size());
    for (std::size_t channel = 0; channel < here.size(); ++channel) {
        const auto [mine, theirs] = std::ranges::mismatch(here[channel], there[channel]);
        if (mine != here[channel].end()) {
            return "channel " + std::to_string(channel) + " frame " + std::to_string(mine - here[channel].begin()) +
                   ": here " + ToUtf8(FloatToStr(*mine)) + ", bridged " + ToUtf8(FloatToStr(*theirs));
        }
    }
    return {};
}

std::string Difference(const TBytes& here, const TBytes& there) {
    return here == there ? std::string()
                         : testing::PrintToString(here) + " here, bridged " + testing::PrintToString(there);
}

TLook LookAt(TBaseAudioPlugin& plugin) {
    TLook look;
    look.push_back(Format(L"program %d of %d: %s", plugin.GetCurrentProgram(), plugin.ProgramCount,
                          plugin.GetProgramName(plugin.GetCurrentProgram())));
    for (int index = 0; index < plugin.ParamCount; ++index) {
        look.push_back(Format(L"%d %s = %s (%s %s)", index, plugin.GetParamName(index),
                              FloatToStr(plugin.GetParamValue(index)), plugin.GetParamDisplay(index, false),
                              plugin.GetParamLabel(index)));
    }
    const auto buses = [&](const wchar_t* side, const std::vector<TPluginBus>& table,
                           const std::vector<TBusActivity>& activity) {
        for (std::size_t bus = 0; bus < table.size(); ++bus) {
            look.push_back(Format(L"%s %s: %d channels, %s", side, FromUtf8(table[bus].Label()),
                                  table[bus].ChannelCount,
                                  bus < activity.size() && activity[bus].Active ? L"on" : L"off"));
        }
    };
    buses(L"in", plugin.InputBuses, plugin.InputActive);
    buses(L"out", plugin.OutputBuses, plugin.OutputActive);
    return look;
}

TBytes StateOf(TBaseAudioPlugin& plugin) {
    TMemoryStream state;
    plugin.SaveRestoreState(state, true);
    return state.Bytes();
}

void Restore(TBaseAudioPlugin& plugin, const TBytes& bytes) {
    TMemoryStream state(bytes);
    plugin.SaveRestoreState(state, false);
}

/// The two plugins, with a host each.
class TTwinRig : public TBridgeTest {
protected:
    static constexpr int Frames = 64;

    /// Both, set up alike and switched on.
    void LoadBoth(const TTwinFixture& fixture) {
        LoadInfo.PlugClass = fixture.Format;
        LoadInfo.ClassID = fixture.ClassID;
        LoadInfo.SetFileName(Folder.Copy(FixturePath(fixture.File), L"here\\" + std::wstring(fixture.As)));
        if (fixture.Format == pcVST3Effect)
            InProcess = std::make_unique<TVST3Plugin>(&HostHere, LoadInfo, Settings);
        else
            InProcess = std::make_unique<TVSTPlugin>(&HostHere, LoadInfo, Settings);
        LoadInfo.SetFileName(Folder.Copy(FixturePath(fixture.File), L"there\\" + std::wstring(fixture.As)));
        ASSERT_TRUE(InProcess->IsValid && Create().IsValid);
        for (TBaseAudioPlugin* plugin : Both())
            plugin->SetActive(true);
        FInputs = std::make_unique<TTestBuffers>(std::vector<int>(ChannelCount(InProcess->InputBuses), Frames));
        FInputs->FillWithRamp();
    }

    TTranscribingHost HostHere; ///< Before its plugin, which may call it while it is destroyed.
    std::unique_ptr<TBaseAudioPlugin> InProcess;

    std::array<TBaseAudioPlugin*, 2> Both() { return {InProcess.get(), Plugin.get()}; }

    /// Plays a block on both, and answers the audio of each.
    std::array<std::vector<std::vector<float>>, 2> PlayBlock() {
        std::array<std::vector<std::vector<float>>, 2> audio;
        for (int side = 0; side < 2; ++side) {
            TBaseAudioPlugin& plugin = *Both()[side];
            // By design, an output that the plugin leaves alone holds what the owner left in it in this process, and
            // silence from the bridge program, whose buffers start silent. So the owner leaves silence, and a guard.
            std::vector<std::vector<float>> outputs(ChannelCount(plugin.OutputBuses), std::vector<float>(Frames + 1));
            std::vector<float*> starts;
            for (std::vector<float>& output : outputs) {
                output.back() = TTestBuffers::Stale;
                starts.push_back(output.data());
            }
            plugin.Process(*FInputs, starts, Frames);
            plugin.SyncEditorParams();
            audio[side] = std::move(outputs);
        }
        return audio;
    }

    /// What the two did not agree on.
    struct TDisagreement {
        std::vector<std::string> Excused; ///< By the lag.
        std::vector<std::string> Unexcused;
    };

    /// Whether the two agree, on their audio too when `block`. What they do not agree on fails the test, unless
    /// `disagreement` is given to note it.
    bool Agree(bool block, TDisagreement* disagreement = nullptr, TLate late = TLate::Nothing) {
        bool agree = true;
        const auto compare = [&](const auto& here, const auto& there, const char* what, TLate lateness) {
            const std::string found = Difference(here, there);
            if (found.empty())
                return;
            agree = false;
            if (!disagreement)
                ADD_FAILURE() << what << " differ: " << found;
            else
                (lateness != TLate::Nothing && lateness == late ? disagreement->Excused : disagreement->Unexcused)
                    .push_back(what + (": " + found));
        };
        if (block) {
            const auto [here, there] = PlayBlock();
            compare(here, there, "audio", TLate::Audio);
        }
        compare(LookAt(*InProcess), LookAt(*Plugin), "values and texts", TLate::Nothing);
        compare(StateOf(*InProcess), StateOf(*Plugin), "states", TLate::Nothing);
        return agree;
    }

    /// That the two agree, or with a lag come to agree as blocks are played and messages handled.
    void ExpectAgreement(bool block, const TLag& lag) {
        if (lag.What == TLate::Nothing) {
            Agree(block);
            return;
        }
        if (TDisagreement disagreement; !Agree(block, &disagreement, lag.What)) {
            EXPECT_EQ(disagreement.Unexcused, std::vector<std::string>()) << "which the lag does not excuse";
            EXPECT_TRUE(PumpUntil([&] {
                TDisagreement ignored;
                return Agree(block, &ignored);
            })) << lag.Why;
        }
    }

private:
    static std::size_t ChannelCount(const std::vector<TPluginBus>& buses) {
        std::size_t channels = 0;
        for (const TPluginBus& bus : buses)
            channels += static_cast<std::size_t>(bus.ChannelCount);
        return channels;
    }

    std::unique_ptr<TTestBuffers> FInputs;
};

class Twins : public TTwinRig, public testing::WithParamInterface<std::tuple<TTwinFixture, TSequence>> {};

TEST_P(Twins, AgreeAfterEachCall) {
    const auto& [fixture, sequence] = GetParam();
    ASSERT_NO_FATAL_FAILURE(LoadBoth(fixture));
    ASSERT_TRUE(Agree(true)) << "after loading";
    for (int number = 0; const TStep& step : sequence.Steps) {
        SCOPED_TRACE("step " + std::to_string(number++) + ", " + step.Name);
        for (TBaseAudioPlugin* plugin : Both())
            step.Call(*plugin, fixture);
        ExpectAgreement(step.Blocks, LagOf(fixture, sequence));
    }
}

class TwinStates : public TTwinRig, public testing::WithParamInterface<TTwinFixture> {};

// Each twin restores the state that the other saved, and both then agree on the values, the audio and the state.
TEST_P(TwinStates, TakeEachOthersStates) {
    const TTwinFixture& fixture = GetParam();
    ASSERT_NO_FATAL_FAILURE(LoadBoth(fixture));
    const auto setAll = [&](float value) {
        for (TBaseAudioPlugin* plugin : Both()) {
            for (const int index : fixture.Params)
                plugin->SetParamValue(index, value, false, false);
        }
        PlayBlock();
    };
    setAll(0.25f);
    const TBytes savedHere = StateOf(*InProcess);
    const TBytes savedThere = StateOf(*Plugin);
    EXPECT_EQ(Difference(savedHere, savedThere), "");

    setAll(0.75f);
    Restore(*InProcess, savedThere);
    Restore(*Plugin, savedHere);
    Agree(true);
    EXPECT_EQ(StateOf(*InProcess), savedThere);
}

std::string NameOf(const testing::TestParamInfo<std::tuple<TTwinFixture, TSequence>>& info) {
    return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param).Name;
}

/// Each sequence with each fixture that has what its calls use.
std::vector<std::tuple<TTwinFixture, TSequence>> FittingPairs() {
    std::vector<std::tuple<TTwinFixture, TSequence>> pairs;
    for (const TTwinFixture& fixture : Fixtures) {
        for (const TSequence& sequence : Sequences) {
            if (sequence.Fits(fixture))
                pairs.emplace_back(fixture, sequence);
        }
    }
    return pairs;
}

std::vector<TTwinFixture> FixturesWithParams() {
    std::vector<TTwinFixture> fixtures;
    std::ranges::copy_if(Fixtures, std::back_inserter(fixtures), HasParams);
    return fixtures;
}

INSTANTIATE_TEST_SUITE_P(, Twins, testing::ValuesIn(FittingPairs()), NameOf);
INSTANTIATE_TEST_SUITE_P(, TwinStates, testing::ValuesIn(FixturesWithParams()),
                         [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace rb
