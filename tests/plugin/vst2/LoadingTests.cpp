/*
 * Loads plugin libraries from disk and checks what the wrapper makes of them, from the order of
 * the opening calls to shells, buses and saved state. The rig picks the kind of plugin by file
 * name; OnCreate edits the plugin's record and Instead replaces single opcodes, and both have to
 * be set before Load to have a say in it. Failed loads are expected to give an invalid instance
 * and a log line, not an exception.
 */
#include "plugin/vst2/Vst2Rig.h"
#include "runtime/Paths.h"
#include "runtime/System.h"

namespace rb {
namespace {

// Gives one text for a bus, such as Aux:2 off for an inactive pair labelled Aux.
TTexts DescribeBuses(const std::vector<TPluginBus>& buses) {
    TTexts texts;
    for (const TPluginBus& bus : buses)
        texts.push_back(
            Format(L"%s:%d%s", FromUtf8(bus.Label()), int{bus.ChannelCount}, bus.DefaultActive ? L"" : L" off"));
    return texts;
}

TEST(Vst2Loading, APluginIsSetUpOpenedDescribedAndClosed) {
    TVst2Rig rig(L"Tessa little synth");
    TVSTPlugin& plugin = rig.Load();
    ASSERT_TRUE(plugin.IsValid);
    EXPECT_TRUE(plugin.Active && plugin.IsInstrument && plugin.WantsMidi && plugin.NoOwnEditor);
    EXPECT_EQ(plugin.Name, L"Tessa Little Synth");
    EXPECT_EQ(plugin.Vendor, L"Fixture Works");
    EXPECT_EQ(plugin.GetUniqueID(), vst2_fixture::UniqueID);
    EXPECT_EQ(plugin.GetVersionText(), L"2.4");
    EXPECT_EQ(plugin.GetCategoryText(), L"synth");
    EXPECT_EQ(plugin.Caps, 0x445B1Du);
    EXPECT_EQ(plugin.ParamCount, 3);
    EXPECT_EQ(plugin.ProgramCount, 4);
    EXPECT_EQ(DescribeBuses(plugin.OutputBuses), TTexts{L":2"});

    // Paths are compared without regard to case; a differing unique ID outweighs an equal path.
    TPluginLoadInfo other = LoadInfoFor(UpperCase(rig.LoadInfo.FileName()));
    EXPECT_TRUE(plugin.IsSamePlugin(other));
    other.UniqueID = 1;
    EXPECT_FALSE(plugin.IsSamePlugin(other));

    auto opcodes = rig.TakeOpcodes();
    // Only the opening is pinned here: rate and block size go out before and after effOpen, and
    // the plugin is switched on last.
    opcodes.resize(6);
    EXPECT_EQ(opcodes, (std::vector<int>{effSetSampleRate, effSetBlockSize, effOpen, effSetSampleRate, effSetBlockSize,
                                         effMainsChanged}));
    rig.TakeOpcodes();
    rig.Unload();
    EXPECT_EQ(rig.TakeOpcodes(), (std::vector<int>{effMainsChanged, effClose}));
}

TEST(Vst2Loading, TheEntryPointIsFoundUnderAnOldName) {
    const std::wstring path = FixturePath(L"vst2_old_entry.dll");
    {
        // No export has the preferred name, so the search has to go on to the known ones; when the
        // name exists, as Probe does, it is used.
        const TVSTPlugin plugin(nullptr, LoadInfoFor(path), TestAudioSettings, "NotThere");
        EXPECT_TRUE(plugin.IsValid);
        const HMODULE module = GetModuleHandleW(path.c_str());
        EXPECT_EQ(TVSTPlugin::FindEntryPoint(module, "Probe"), FindExport<TVstEntryProc>(module, "Probe"));
    }
    EXPECT_EQ(GetModuleHandleW(path.c_str()), nullptr);
}

TEST(Vst2Loading, ALibraryThatIsNoPluginGivesAnInvalidInstanceAndALogLine) {
    const TTempFolder folder;
    const std::pair<std::wstring, const wchar_t*> cases[] = {
        {folder.Path(L"missing.dll"), L"Failed to load plugin dll (handle=0)"},
        {folder.Write(L"text.dll", "no library"), L"Failed to load plugin dll (handle=0)"},
        {FixturePath(L"faulty.dll"), L"Finished (failed to find import function)"},
        {folder.Copy(FixturePath(L"vst2_plugin.dll"), L"crash.dll"), L"main() crashed - EXCEPTION: "},
    };
    for (const auto& [path, line] : cases) {
        TRecordingHost host;
        TVSTPlugin plugin(&host, LoadInfoFor(path), TestAudioSettings);
        EXPECT_FALSE(plugin.IsValid) << path;
        EXPECT_TRUE(host.Logged(line)) << path;
        EXPECT_EQ(GetModuleHandleW(path.c_str()), nullptr) << path;

        TStereo output(8);
        plugin.Process({}, output.Buffers, 8);
        EXPECT_EQ(plugin.GetVersionText(), L"");
    }
}

TEST(Vst2Loading, AWrongMagicOrACrashWhileOpeningGivesAnInvalidInstance) {
    TVst2Rig rig(L"effect");
    // A record with the wrong magic gets no opcode at all, while after a crash in one of the calls
    // below effClose is still sent last.
    rig.OnCreate = [](AEffect& effect) { ++effect.magic; };
    EXPECT_FALSE(rig.Load().IsValid);
    EXPECT_TRUE(rig.Host.Logged(L"Finished (no effect)"));
    EXPECT_TRUE(rig.Dispatched.empty());

    rig.OnCreate = nullptr;
    for (const TVstOpcode opcode : {effOpen, effGetEffectName, effGetVendorString}) {
        rig.Instead = {{opcode, Crash}};
        EXPECT_FALSE(rig.Load().IsValid) << opcode;
        EXPECT_EQ(rig.TakeOpcodes().back(), effClose);
    }
}

TEST(Vst2Loading, CrashesOnTheWayOutAreSurvived) {
    TVst2Rig rig(L"effect");
    rig.Load();
    // Set after loading, so only the way out fails; the last log line proves that the destructor
    // ran to its end past both crashes.
    rig.Instead = {{effMainsChanged, Crash}, {effClose, Crash}};
    rig.Unload();
    EXPECT_TRUE(rig.Host.Logged(L"EXCEPTION in TVSTPlugin.SetActive: "));
    EXPECT_EQ(rig.Host.LogLines.back(), L"Finished (VSTPlugin.Destroy)");
}

TEST(Vst2Loading, AShellListsAndLoadsItsPlugins) {
    TVst2Rig rig(L"shell");
    ASSERT_TRUE(rig.Load().IsShell);
    // Kept by value, because the loads below replace the instance it comes from.
    const TShellPluginInfoList list = rig->ShellPlugins;
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetItem(0)->Name, L"anvil");

    for (const TShellPluginInfo& entry : list) {
        rig.LoadInfo.Flags = LoadShellPlugin;
        rig.LoadInfo.UniqueID = entry.UniqueID;
        EXPECT_FALSE(rig.Load().IsShell);
        EXPECT_EQ(rig->Name, entry.Name);
        EXPECT_EQ(rig->GetUniqueID(), entry.UniqueID);
    }

    rig.LoadInfo.Flags = LoadUseShellList;
    rig.LoadInfo.ShellPlugins = &list;
    // Asking the shell would now crash, so the two entries can only come from the list passed in;
    // the pointer to it is dropped after loading, as the list belongs to the caller.
    rig.Instead[effShellGetNextPlugin] = Crash;
    EXPECT_EQ(rig.Load().ShellPlugins.Count(), 2);
    EXPECT_EQ(rig->LoadInfo.ShellPlugins, nullptr);
}

TEST(Vst2Loading, PinsAreMergedIntoBuses) {
    constexpr int On = kVstPinIsActive;
    constexpr int Pair = kVstPinIsStereo;
    // The stereo flag makes a pin take the next one along, so R and the second Aux open no bus of
    // their own. Differing labels are joined, equal ones are given once, and Aux, without the
    // active flag, starts off.
    const VstPinProperties pins[] = {{"L", On | Pair}, {"R", On | Pair}, {"Aux", Pair}, {"Aux", 0}, {"Mono", On}};

    TVst2Rig rig(L"effect");
    rig.OnCreate = [](AEffect& effect) {
        effect.numInputs = 3;
        effect.numOutputs = 5;
    };
    rig.Instead[effGetOutputProperties] = [&](TCall& call) {
        *static_cast<VstPinProperties*>(call.Data) = pins[call.Index];
        return 1;
    };
    rig.Load();
    EXPECT_EQ(DescribeBuses(rig->InputBuses), (TTexts{L":2", L":1"}));
    EXPECT_EQ(DescribeBuses(rig->OutputBuses), (TTexts{L"L / R:2", L"Aux:2 off", L"Mono:1"}));
    EXPECT_FALSE(rig->OutputActive.at(1).Active);
    EXPECT_EQ(rig->Caps & (CapsMultiIn | CapsMultiOut), CapsMultiIn | CapsMultiOut);
}

TEST(Vst2Loading, WildCountsEndlessListsAndUnterminatedTextsAreBounded) {
    const auto fill = [](std::size_t size) {
        return [size](TCall& call) {
            // Fills the field to its last byte, so no terminator is left and the reader has to
            // stop by itself.
            std::memset(call.Data, 'x', size);
            return 1;
        };
    };
    TVst2Rig rig(L"shell");
    rig.OnCreate = [](AEffect& effect) {
        effect.numPrograms = -1;
        effect.numParams = MaxInt;
        effect.numInputs = -7;
    };
    // The shell answers with the same name for ever, yet one entry is kept; the 513 bytes of
    // effect name are cut to 512.
    rig.Instead = {{effGetEffectName, fill(513)},
                   {effGetOutputProperties, fill(sizeof(VstPinProperties))},
                   {effGetMidiKeyName, fill(sizeof(MidiKeyName))},
                   {effShellGetNextPlugin, AnswerText("again")}};
    ASSERT_TRUE(rig.Load().IsValid);
    EXPECT_EQ(rig->ProgramCount, 0);
    EXPECT_LT(rig->ParamCount, 100'000);
    EXPECT_EQ(rig->InputBusCount(), 0);
    EXPECT_EQ(rig->Name.size(), 512u);
    EXPECT_EQ(rig->OutputBuses.at(0).Label().size(), 63u);
    EXPECT_EQ(rig->GetMidiKeyName(60).size(), 64u);
    EXPECT_EQ(rig->ShellPlugins.Count(), 1);
}

TEST(Vst2Loading, ThePluginLearnsItsFolderAsFarAsItFits) {
    TVst2Rig rig(L"effect");
    rig.Load();
    EXPECT_EQ(FromUtf8(reinterpret_cast<const char*>(rig.AskHost(audioMasterGetDirectory))),
              ExtractFilePath(rig.LoadInfo.FileName()));

    // The euro sign takes three bytes in UTF-8, so the two names alone need 300 bytes and the
    // folder is cut. The prefix check below would fail if the cut split a character.
    const std::wstring longName(50, L'\u20AC');
    TVst2Rig deep(longName + L'\\' + longName + L"\\effect");
    ASSERT_TRUE(deep.Load().IsValid);
    const std::string_view folder = reinterpret_cast<const char*>(deep.AskHost(audioMasterGetDirectory));
    EXPECT_LT(folder.size(), 264u);
    EXPECT_TRUE(deep.LoadInfo.FileName().starts_with(FromUtf8(folder)));
}

TEST(Vst2Loading, APluginThatScalesIsToldTheDisplayScale) {
    struct TScaledHost : TAudioPluginHostIf {
        // 144 dots against the usual 96 give the factor 1.5, which arrives in Option; the replaced
        // effCanDo makes the plugin claim this one feature.
        TDisplayScale GetDisplayScale() override { return {144, 144, 1.5f}; }
    } host;
    TVst2Rig rig(L"effect");
    rig.Instead[effCanDo] = [](TCall& call) {
        return std::string_view(static_cast<char*>(call.Data)) == "supportsViewDpiScaling";
    };
    const TVSTPlugin plugin(&host, rig.LoadInfo, TestAudioSettings);

    const auto call = std::ranges::find(rig.Dispatched, effVendorSpecific, &TCall::Opcode);
    ASSERT_NE(call, rig.Dispatched.end());
    EXPECT_EQ(std::tuple(call->Index, call->Value, call->Option), std::tuple(0x50726553, 0x41654373, 1.5f));
}

TEST(Vst2Loading, APluginOnOtherDeclarationsLoadsProcessesAndKeepsItsState) {
    TRecordingHost host;
    const TPluginLoadInfo info = LoadInfoFor(FixturePath(L"independent_vst2.dll"));
    // Both streams outlive the first instance, which is destroyed at the end of the block, so they
    // alone carry the gain to the second.
    TMemoryStream state;
    TMemoryStream preset;
    {
        TVSTPlugin plugin(&host, info, TestAudioSettings);
        ASSERT_TRUE(plugin.IsValid);
        EXPECT_EQ(plugin.Name, L"Independent");
        EXPECT_EQ(plugin.Vendor, L"Somebody Else");
        EXPECT_EQ(plugin.GetUniqueID(), FourCC("Indp"));
        EXPECT_EQ(plugin.GetParamName(0), L"Gain");
        plugin.SetParamValue(0, 0.25f, false, false);
        plugin.SaveRestoreState(state, true);
        plugin.SaveCubasePreset(preset, false);
    }

    TVSTPlugin plugin(&host, info, TestAudioSettings);
    state.SetPosition(0);
    plugin.SaveRestoreState(state, false);
    plugin.SetTempo(93);
    plugin.SetPlaying(true);
    // The last argument is the offset in samples: the note adds 1 to the third sample, while the
    // right channel returns the tempo.
    plugin.NoteOn(0, 0, 0, 60, 100, 1, 0, 0, 2);
    TStereo input(4, 1);
    TStereo output(4);
    plugin.Process(input.Buffers, output.Buffers, 4);
    EXPECT_EQ(output.Left, (std::vector{0.5f, 0.5f, 1.5f, 0.5f}));
    EXPECT_EQ(output.Right[0], 93);
    EXPECT_EQ(host.Calls.back(), L"midi 643C91");

    plugin.SetParamValue(0, 1, false, false);
    preset.SetPosition(0);
    plugin.LoadCubasePreset(preset);
    EXPECT_EQ(plugin.GetParamValue(0), 0.25f);
    EXPECT_EQ(host.Messages, TTexts());
}

} // namespace
} // namespace rb
