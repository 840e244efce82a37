/*
 * Checks how a plugin's state is saved, restored, kept in a snapshot and loaded from programs and
 * preset files. A state has a part for the component and one for the controller, which RecordOf
 * and PartsOf turn into bytes and back. The tests on restoring put edits before or during a
 * restore, from the controller's thread or another, and then compare the gain that a block plays
 * with the one that the controller reports. Both must agree, whether the component takes the
 * state, refuses it or crashes. The tests on programs and presets select by index and tell from
 * the journal or the gain which way the program was loaded.
 */
#include "plugin/state/PresetBuilder.h"
#include "plugin/state/Vst3State.h"
#include "plugin/vst3/Vst3Rig.h"
#include "runtime/Files.h"
#include "support/PrivateRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace rb {
namespace {

using namespace vst3_fixture;

// As the component's state, these bytes set the gain to 0.5. Shorter data, such as the three bytes
// used below, is refused.
const TBytes Half{0, 0, 0, 0, 0, 0, 0xE0, 0x3F};

TVst3State PartsOf(const TBytes& record) {
    TMemoryStream stream(record);
    return ReadVst3State(stream);
}

// Where the tests list the parts in braces, an optional flag comes first, then the component's
// state and then the controller's. A part given as nullopt is left out of the record.
TBytes RecordOf(const TVst3State& state) {
    TMemoryStream stream;
    WriteVst3State(stream, state);
    return stream.Bytes();
}

// Brings both halves to the same gain: the block takes the value to the processor, and the last
// call makes sure that nothing is left pending for the controller.
void SetGain(TVst3Rig& rig, float gain) {
    rig.Plugin->SetParamValue(0, gain, false, false);
    rig.Process();
    rig.Plugin->SyncEditorParams();
}

TEST(Vst3State, IsSavedInTheAgreedBytes) {
    TVst3Rig rig;
    rig.Load();
    SetGain(rig, 0.5f);
    TBytes expected{1, 0, 0, 0, 1, 0, 0, 0, 64, 0, 0, 0, 0, 0, 0, 0, 1};
    // Fills up with zeros to byte 80, where the component's part begins. That part ends with the
    // same bytes as Half, since the gain was set to 0.5, and the controller's part follows it.
    expected.resize(80);
    expected.insert(expected.end(), {3, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xE0, 0x3F});
    expected.insert(expected.end(), {2, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 'd', 'a', 'r', 'k'});
    EXPECT_EQ(SavedState(*rig.Plugin), expected);
}

TEST(Vst3State, IsRestoredIntoBothHalves) {
    const TBytes record = RecordOf({false, Half, TBytes{'l', 'i', 'm', 'e'}});
    const std::pair<const wchar_t*, TTexts> cases[] = {
        {L"", {L"component.setState", L"controller.setComponentState", L"controller.setState"}},
        {L"single", {L"component.setState", L"controller.setState"}},
    };
    for (const auto& [words, calls] : cases) {
        TVst3Rig rig(words);
        RestoreState(rig.Load(), record);
        // In the "single" case no setComponentState is expected, as the controller isn't given the
        // component's state separately. The whole journal is compared, so an extra call would fail
        // the test too.
        EXPECT_EQ(rig.TakeCalls(), calls);
        EXPECT_EQ(rig.Plugin->GetParamValue(0), 0.5f);
        EXPECT_EQ(rig.Process()[0], 0.5f);
        // Saving again has to give the same bytes, which shows that the flag and the controller's
        // part were taken as well.
        EXPECT_EQ(SavedState(*rig.Plugin), record);
    }
}

// The controller hears of an edit before a state that follows it; only a component's state replaces it in the
// processor.
TEST(Vst3State, AControllersStateAloneComesAfterAnEditAndLeavesItInTheProcessor) {
    TVst3Rig rig;
    TVST3Plugin& plugin = rig.Load();
    // Made on the controller's thread, so the controller hears of it at once, while the processor
    // gets it only with the next block. The restore comes between the two.
    plugin.SetParamValue(0, 0.25f, false, false);
    RestoreState(plugin, RecordOf({std::nullopt, std::nullopt, TBytes{'l', 'i', 'm', 'e'}}));
    EXPECT_EQ(rig.TakeCalls({L"controller.set"}), (TTexts{L"controller.setParam 100 0.25", L"controller.setState"}));
    EXPECT_EQ(rig.Process()[0], 0.25f);
}

// A state that the component does not take replaces nothing: the edit before it reaches the processor too, and the
// controller is not given the component's state.
TEST(Vst3State, AComponentStateNotTakenLeavesTheEditBeforeItInBothHalves) {
    // The preset's component data is three bytes long, which the component refuses like the three
    // bytes of the first case.
    const TBytes preset = BuildVstPreset("0123456789ABCDEF0011223344556677", {{"Comp", "abc"}});
    const auto restore = [](const TBytes& state) {
        // Captures the state by value, since the function is called long after the argument has
        // gone.
        return [=](TVST3Plugin& plugin) { RestoreState(plugin, RecordOf({std::nullopt, state, std::nullopt})); };
    };
    const auto snapshot = [](TVST3Plugin& plugin) { plugin.RestoreStateSnapshot(); };
    const auto crash = [](TVst3Rig& rig) { rig.CrashIn(L"component.setState"); };
    const struct {
        const char* Name;
        std::function<void(TVst3Rig& rig)> Bend;
        std::function<void(TVST3Plugin& plugin)> Restore;
    } cases[] = {
        {"a refused state", nullptr, restore(TBytes{1, 2, 3})},
        {"a crash in a state", crash, restore(Half)},
        {"a refused preset", nullptr,
         [&](TVST3Plugin& plugin) {
             TMemoryStream stream(preset);
             plugin.LoadVstPreset(stream);
         }},
        {"a refused snapshot", [](TVst3Rig& rig) { rig.AnswerWith(L"component.setState", kResultFalse); }, snapshot},
        {"a crash in a snapshot", crash, snapshot},
    };
    // Each case tells the values apart by number: 1 is the gain in the snapshot, 0.5 the one that
    // the processor has, and 0.25 the edit still on its way to it. Ending with 1 would mean that
    // the state was taken, and ending with 0.5 that the edit was lost.
    for (const auto& [name, bend, restore] : cases) {
        TVst3Rig rig;
        TVST3Plugin& plugin = rig.Load();
        plugin.StoreStateSnapshot();
        SetGain(rig, 0.5f);
        // The component is made to fail only now, as the snapshot above has to be stored and the
        // gain set while it still works.
        if (bend)
            bend(rig);
        plugin.SetParamValue(0, 0.25f, false, false);
        rig.TakeCalls();
        restore(plugin);
        plugin.SyncEditorParams();
        EXPECT_EQ(std::pair(rig.Process()[0], plugin.GetParamValue(0)), std::pair(0.25f, 0.25f)) << name;
        // The controller heard of the edit when it was made, and hears of it only once.
        EXPECT_EQ(rig.TakeCalls({L"setComponentState", L"controller.setParam"}), TTexts()) << name;
    }
}

// An edit from another thread while a state is restored comes before it or after it, in both halves alike.
TEST(Vst3State, AnEditFromAnotherThreadDuringARestoreReachesBothHalvesOrNeither) {
    // In the first case the edit of 0.75 comes before the component takes the state, so the
    // state's 0.5 replaces it in both halves. In the second the component is already taking the
    // state, so the edit counts as later and 0.75 stays in both.
    const struct {
        const char* Name;
        const wchar_t* During;
        bool WithBlock;
        float Gain;
    } cases[] = {
        {"while the controller hears of the edits before the state", L"controller.setParam", false, 0.5f},
        {"while the component takes the state, with a block", L"component.setState", true, 0.75f},
    };
    for (const auto& [name, during, withBlock, gain] : cases) {
        TVst3Rig rig;
        TVST3Plugin& plugin = rig.Load();
        bool edited = false;
        rig.Watch(during, [&, withBlock = withBlock](TCall&) {
            // The watched call can come again, and a second edit would blur which one was in time.
            if (std::exchange(edited, true))
                return;
            // Joining inside the watched call makes the edit, and the block if there is one,
            // finish before the restore goes on. The restore therefore can't hold anything at this
            // point that either of them waits for.
            std::thread([&] {
                plugin.SetParamValue(0, 0.75f, false, false);
                if (withBlock)
                    rig.Process();
            }).join();
        });
        // Still pending when the restore begins, so that the restore is the first to hand the controller a value.
        std::thread([&] { plugin.SetParamValue(0, 0.25f, false, false); }).join();
        RestoreState(plugin, RecordOf({std::nullopt, Half, std::nullopt}));
        // If the watched call had not come, no edit would have met the restore and the values
        // would say nothing about it.
        ASSERT_TRUE(edited) << name;
        const float processed = rig.Process()[0];
        plugin.SyncEditorParams();
        EXPECT_EQ(std::pair(processed, plugin.GetParamValue(0)), std::pair(gain, gain)) << name;
    }
}

// A value set aside for a state that the component then refuses goes back to the controller only when the parameter
// was not edited meanwhile: the edit's newer value is the one that the processor ends with, even when the controller
// has already heard of it.
TEST(Vst3State, ARefusedStateGivesBackNoValueOlderThanAnEditMadeMeanwhile) {
    // Three edits meet one restore: 0.25 is pending before it, 0.5 is made while the controller
    // hears of 0.25, and 0.75 while the component is asked to take the state. The state is then
    // refused, and giving back the 0.5 would leave the controller behind the processor, which ends
    // with 0.75.
    TVst3Rig rig;
    TVST3Plugin& plugin = rig.Load();
    bool setAside = false;
    rig.Watch(L"controller.setParam", [&](TCall&) {
        // The restore hands the controller the earlier edit; the next comes too late for it, and is set aside.
        if (!std::exchange(setAside, true))
            std::thread([&] { plugin.SetParamValue(0, 0.5f, false, false); }).join();
    });
    // This edit is made on the restoring thread, which is the controller's own. The controller may
    // hear of it at once, and that would call the watcher above again, so that one acts only the
    // first time.
    rig.Watch(L"component.setState", [&](TCall&) { plugin.SetParamValue(0, 0.75f, false, false); });
    std::thread([&] { plugin.SetParamValue(0, 0.25f, false, false); }).join();
    RestoreState(plugin, RecordOf({std::nullopt, TBytes{1, 2, 3}, std::nullopt}));
    ASSERT_TRUE(setAside);
    const float processed = rig.Process()[0];
    plugin.SyncEditorParams();
    EXPECT_EQ(std::pair(processed, plugin.GetParamValue(0)), std::pair(0.75f, 0.75f));
}

TEST(Vst3State, APartThatFailsIsLeftOutAndOnlyACrashIsShown) {
    TVst3Rig rig;
    rig.Load();
    rig.AnswerWith(L"component.getState", kResultFalse);
    // A refusal leaves out only the part concerned: the controller's is still saved, and the host
    // shows no message.
    EXPECT_FALSE(PartsOf(SavedState(*rig.Plugin)).Component);
    EXPECT_TRUE(PartsOf(SavedState(*rig.Plugin)).Controller);
    EXPECT_EQ(rig.Host.Messages, TTexts());

    // The component still refuses as well, but the one message expected is for the crash.
    rig.CrashIn(L"controller.getState");
    EXPECT_FALSE(PartsOf(SavedState(*rig.Plugin)).Controller);
    EXPECT_EQ(rig.Host.Messages, TTexts{L"Error|There was an error getting the state of the VST3 plugin "
                                        L"\"Fixture\".\r\nThe state wasn't saved."});
}

TEST(Vst3State, CrashesInARestoreAreShownOnceAndLoggedEach) {
    TVst3Rig rig;
    rig.Load();
    rig.CrashIn(L"component.setState");
    rig.CrashIn(L"controller.setState");
    RestoreState(*rig.Plugin, RecordOf({true, Half, Half}));
    const std::wstring start = L"Error|There was an error setting the state of the VST3 plugin \"Fixture\".\r\n";
    // Both parts crash, so the second one is tried although the first failed. The user sees a
    // message for the first alone, and the log has the second too.
    EXPECT_EQ(rig.Host.Messages, TTexts{start + L"The component state wasn't restored."});
    EXPECT_TRUE(rig.Host.Logged(start + L"The controller state wasn't restored."));
    EXPECT_TRUE(rig.Host.Logged(L"  Exception message: "));
}

TEST(Vst3State, ASnapshotBringsBackWhatCouldBeTaken) {
    TVst3Rig rig;
    TVST3Plugin& plugin = rig.Load();
    // There is no snapshot yet, so this must not call the plugin at all.
    plugin.RestoreStateSnapshot();
    EXPECT_EQ(rig.TakeCalls(), TTexts());

    const TBytes original = SavedState(plugin);
    plugin.StoreStateSnapshot();
    EXPECT_TRUE(plugin.GetOption(poHasSnapshot));
    // Goes round twice to show that restoring doesn't use the snapshot up. In each round a state
    // with a gain of 0.5 is put in first, so there is something to bring back.
    for (int time = 0; time < 2; ++time) {
        RestoreState(plugin, RecordOf({true, Half, Half}));
        plugin.RestoreStateSnapshot();
        EXPECT_EQ(SavedState(plugin), original);
        EXPECT_EQ(plugin.GetParamValue(0), 1);
    }

    rig.AnswerWith(L"component.getState", kResultFalse);
    rig.TakeCalls();
    // Storing now fails and must also drop the earlier snapshot. If that were still in use, the
    // gain would go back to 1 below and not stay at 0.25.
    plugin.StoreStateSnapshot();
    // A snapshot that holds nothing leaves the edit before it.
    plugin.SetParamValue(0, 0.25f, false, false);
    plugin.RestoreStateSnapshot();
    EXPECT_FALSE(plugin.GetOption(poHasSnapshot));
    EXPECT_EQ(rig.TakeCalls(), (TTexts{L"component.getState", L"controller.setParam 100 0.25", L"component.setState"}));
    EXPECT_EQ(rig.Process()[0], 0.25f);
}

TEST(Vst3Stream, SeeksFromEachOriginAndTakesNullForResults) {
    const auto stream = MakeVst3Object<TVST3BStream>(TBytes(100, 7));
    const auto seek = [&](std::int64_t offset, int mode) {
        std::int64_t position = -1;
        EXPECT_EQ(stream->Seek(offset, mode, &position), kResultOk);
        return position;
    };
    // The stream has 100 bytes, so 4 before the end is 96, and 1 further is 97. Mode 3 is none of
    // the origins: the call succeeds and the position stays where it was.
    EXPECT_EQ(seek(-4, kIBSeekEnd), 96);
    EXPECT_EQ(seek(1, kIBSeekCur), 97);
    EXPECT_EQ(seek(5, 3), 97);

    char buffer[8] = {};
    std::int32_t count = 0;
    EXPECT_EQ(stream->Read(buffer, sizeof buffer, &count), kResultOk);
    // Only 100 - 97 = 3 bytes are left of the 8 asked for. A short read is still a success, so a
    // caller has to look at the count.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(stream->Write(buffer, 2, nullptr) | stream->Seek(0, kIBSeekSet, nullptr) |
                  stream->Read(buffer, 1, nullptr) | stream->Tell(nullptr),
              kResultOk);
    EXPECT_EQ(stream->Bytes().size(), 102u);

    // A position far past the end is accepted. It is the write there that fails, with a count of 0
    // and a result code, as the stream can't grow that far.
    seek(std::int64_t{1} << 60, kIBSeekSet);
    EXPECT_EQ(stream->Write(buffer, 1, &count), kResultFalse);
    EXPECT_EQ(count, 0);
}

TEST(Vst3Programs, ListsAreChosenByParameterOrByData) {
    TVst3Rig rig;
    TVST3Plugin& plugin = rig.Load();
    ASSERT_EQ(plugin.ProgramCount, ProgramCount);
    // Programs are numbered through all the lists: list 10 has indexes 0 to 2 and list 20 begins
    // at 3, so index 4 is the second program of list 20.
    EXPECT_EQ(plugin.GetProgramName(4), L"20/1");
    EXPECT_EQ(plugin.GetProgramName(-1) + plugin.GetProgramName(ProgramCount), L"");
    std::wstring name = L"Mine";
    // The plugin's names can't be changed, so the text passed in is overwritten with the name that
    // the program has.
    plugin.SetProgramName(2, name, true);
    EXPECT_EQ(name, L"10/2");

    rig.TakeCalls();
    // The indexes on either side of the range do nothing. Program 1 is the second of three in its
    // list, so its parameter gets 1 / 2 = 0.5.
    for (const int index : {-1, ProgramCount, 1})
        plugin.SelectProgram(index);
    plugin.SyncEditorParams();
    EXPECT_EQ(rig.TakeCalls(), TTexts{L"controller.setParam 400 0.5"});
    EXPECT_EQ(plugin.GetCurrentProgram(), 0);

    // Index 6 is 3 + 3, program 3 of list 20. That list is loaded by data, which is read from the
    // component and given to the controller without a call of SyncEditorParams.
    plugin.SelectProgram(6);
    EXPECT_EQ(rig.TakeCalls(), (TTexts{L"component.getProgramData 20 3", L"controller.setUnitProgramData 20 3"}));
    EXPECT_EQ(plugin.GetParamValue(0), 0.75f);
    EXPECT_EQ(plugin.GetCurrentProgram(), 6);

    // With only list 10 left there are three programs, and the current one, 6, moves down to the
    // last, 2.
    rig.AnswerWith(L"controller.getProgramListCount", 1);
    rig.HostObject<IUnitHandler>()->NotifyProgramListChange(20, -1);
    EXPECT_EQ(std::pair(plugin.ProgramCount, plugin.GetCurrentProgram()), std::pair(3, 2));
}

TEST(Vst3Programs, AListBelongsToTheUnitThatNamesIt) {
    TVst3Rig rig(L"units");
    TVST3Plugin& plugin = rig.Load();
    ASSERT_EQ(plugin.ProgramCount, ProgramCount);
    // Two units are addressed here: program 1 goes through the parameter of list 10, and program
    // 5, which is 3 + 2, is loaded as data of list 20.
    plugin.SelectProgram(1);
    plugin.SelectProgram(5);
    plugin.SyncEditorParams();
    // The first program reaches the controller before the second, as they were chosen.
    EXPECT_EQ(rig.TakeCalls({L"Program", L"setParam"}),
              (TTexts{L"controller.setParam 400 0.5", L"component.getProgramData 20 2",
                      L"controller.setUnitProgramData 20 2"}));
    EXPECT_EQ(plugin.GetCurrentProgram(), 5);

    // Without a unit that names it, a list belongs to the unit at its own index.
    rig.Replace(L"controller.getUnitInfo 2", [](TCall& call) {
        *static_cast<UnitInfo*>(call.Data) = {2, kRootUnitId, L"Unit", kNoProgramListId};
    });
    rig.HostObject<IUnitHandler>()->NotifyProgramListChange(20, -1);
    rig.TakeCalls();
    // The same index as above now sets a parameter. It is the third program of its list, two steps
    // of 0.5 from the first, which gives 1.
    plugin.SelectProgram(5);
    plugin.SyncEditorParams();
    EXPECT_EQ(rig.TakeCalls({L"Program", L"setParam"}), TTexts{L"controller.setParam 400 1"});
}

/// Moves the three folders that hold presets into a temporary one.
class Vst3PresetFolders : public testing::Test {
protected:
    // This runs after all the members have been made, so the registry that TPrivateRegistry
    // provides is in place before the folder values are written.
    Vst3PresetFolders() {
        const auto move = [&](HKEY root, const wchar_t* value, const wchar_t* folder) {
            ForceDirectories(Folder.Path(folder));
            TRegistryKey::Create(root, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders")
                .WriteString(value, Folder.Path(folder));
        };
        move(HKEY_CURRENT_USER, L"Personal", L"user");
        move(HKEY_CURRENT_USER, L"AppData", L"factory");
        move(HKEY_LOCAL_MACHINE, L"Common AppData", L"shared");
    }

    // Keeps the order in which the scan returns the files, which is part of what the tests
    // compare.
    static TTexts Names(std::wstring_view vendor, std::wstring_view plugin) {
        TTexts names;
        for (const TVst3PresetFile& file : ScanPresetFolders(vendor, plugin))
            names.push_back(file.Name);
        return names;
    }

    // The order of these members matters, as they are made from top to bottom: the plugin has to
    // be loaded before Registry takes effect.
    TVst3Rig Rig;
    /// Loaded while the registry still says where the font service is.
    TVST3Plugin& Plugin = Rig.Load();
    TTempFolder Folder;
    TPrivateRegistry Registry;
};

TEST_F(Vst3PresetFolders, FilesFollowThePluginsOwnPrograms) {
    const std::wstring path = L"\\VST3 Presets\\Fixtures Inc\\Fixture\\";
    const std::string half(Half.begin(), Half.end());
    // The only preset with contents. The others are empty or gone by the time they are selected,
    // so only this one can change the gain.
    Folder.Write(L"shared" + path + L"v1.5 Half.vstpreset",
                 BuildVstPreset("0123456789ABCDEF0011223344556677", {{"Comp", half}}));
    for (const wchar_t* name : {L"10.vstpreset", L"9.VSTPRESET", L"Pads\\Warm.vstpreset", L"notes.txt"})
        Folder.Write(L"user" + path + name);
    const std::wstring gone = Folder.Write(L"factory" + path + L"Gone.vstpreset");
    Plugin.RefreshInfo();
    // Deleted after the list was made, so the name is still there but the file can't be opened
    // when it is selected.
    DeleteFileW(gone.c_str());

    TTexts names;
    for (int index = ProgramCount; index < Plugin.ProgramCount; ++index) {
        // Looked at before each selection, so it shows that none of the earlier files changed the
        // gain. Only the last file in the list sets it to 0.5.
        EXPECT_EQ(Plugin.GetParamValue(0), 1);
        names.push_back(Plugin.GetProgramName(index));
        Plugin.SelectProgram(index);
    }
    // Subfolders come before files, and 9 comes before 10, so numbers are compared by value. The
    // extension matches in any case, and only the extension is cut off, which keeps the dot in
    // "v1.5". The text file is left out.
    EXPECT_EQ(names, (TTexts{L"VST - User\\Pads\\Warm", L"VST - User\\9", L"VST - User\\10",
                             L"VST - User factory\\Gone", L"VST - Shared\\v1.5 Half"}));
    EXPECT_EQ(Plugin.GetParamValue(0), 0.5f);
    EXPECT_EQ(Rig.Process()[0], 0.5f);
    // Selecting a preset file leaves the plugin's own current program as it was.
    EXPECT_EQ(Plugin.GetCurrentProgram(), 0);
}

TEST_F(Vst3PresetFolders, NamesCannotLeadOutOfTheirFolder) {
    // Lies outside "VST3 Presets", where a vendor of ".." would lead. Finding it would show that a
    // name had left its folder.
    Folder.Write(L"user\\Private.vstpreset");
    Folder.Write(L"user\\VST3 Presets\\A_B Inc.\\C_D\\Mine.vstpreset");
    // The slash and the colon become underscores, so neither can divide a path or name a drive.
    EXPECT_EQ(Names(L"A/B Inc.", L"C:D"), TTexts{L"VST - User\\Mine"});
    // Windows drops dots and spaces at the end of a name, so ".. " has to be refused like "..". As
    // a plugin's name, "." would mean the vendor's whole folder and so find Mine, which is why it
    // must give nothing as well.
    for (const wchar_t* name : {L"..", L".. ", L".", L"..\\.."}) {
        EXPECT_EQ(Names(name, L"."), TTexts()) << ToUtf8(name);
        EXPECT_EQ(Names(L"A_B Inc.", name), TTexts()) << ToUtf8(name);
    }
}

} // namespace
} // namespace rb
