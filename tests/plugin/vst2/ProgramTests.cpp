/*
 * Checks how TVSTPlugin reads and sets parameters, switches and renames programs, and keeps
 * backups of their values. Edits go through the wrapper, or straight into the plugin's memory by
 * rig.Values and rig.State where the wrapper is not to notice. Describe reads that memory, so the
 * expected texts show what the plugin itself holds. Several tests end with a SelectProgram,
 * because leaving a program is what takes its edits back unless poKeepPrograms is set.
 */
#include "plugin/vst2/Vst2Rig.h"
#include "runtime/Guard.h"

namespace rb {
namespace {

constexpr const wchar_t* AllKinds[] = {L"effect", L"chunks", L"vst1"};

TEST(Vst2Parameters, TextsAndValuesComeFromThePlugin) {
    TVst2Rig rig(L"effect");
    rig.Load().SetParamValue(1, 0.75f, false, true);
    // Index 3 is one past the last parameter and is ignored. The host hears only of the call
    // above, whose last argument is true.
    rig->SetParamValue(3, 0.125f, false, false);
    EXPECT_EQ(rig.Describe(), "*Clean 1 0.75 0, Half, Soft, Mute");
    EXPECT_EQ(rig.Host.TakeCalls(), TTexts{L"automate 1 0.75"});
    EXPECT_EQ(rig->GetParamName(1) + rig->GetParamDisplay(1, false) + rig->GetParamLabel(1), L"Tone75%");
    EXPECT_EQ(rig->GetParamName(3) + rig->GetParamDisplay(-1, false), L"");

    // A text of 19 characters that starts with 0x7F is redrawn, while a shorter one or one with
    // another start stays as it is. A lone 0xB5 is not valid UTF-8 and is read as a single-byte
    // character instead.
    const struct {
        std::string Text;
        bool Graphic;
        std::wstring Shown;
    } displays[] = {
        {"\x7F\x7F-----------------", false, L"||'''''''''''''''''"},
        {"\x7F------------------", true, L'\u25AA' + std::wstring(18, L'\u25AB')},
        {"\x7F--", false, L"\x7F--"},
        {"x------------------", false, L"x------------------"},
        {"5 \xC2\xB5s", false, L"5 \u00B5s"},
        {"5 \xB5s", false, L"5 \u00B5s"},
    };
    for (const auto& display : displays) {
        rig.Instead[effGetParamDisplay] = AnswerText(display.Text);
        EXPECT_EQ(rig->GetParamDisplay(0, display.Graphic), display.Shown);
    }
}

TEST(Vst2Parameters, OnlyAPluginWithoutAnEditorIsLockedAndACrashUnlocksIt) {
    struct THost : TAudioPluginHostIf {
        void LockPlugin(bool enter) override { Seen += enter ? '[' : ']'; }
        std::string Seen;
    } host;
    TVst2Rig rig(L"effect");
    TVSTPlugin plugin(&host, rig.LoadInfo, TestAudioSettings);
    AEffect& record = *plugin.Effect().Record();
    record.setParameter = reinterpret_cast<TVstSetParameterProc>(0x10);
    // The lock is taken and, although the setter faults, released again, which gives "[]". Once
    // there is an editor, the second call adds nothing to it.
    EXPECT_THROW(plugin.SetParamValue(0, 0, false, false), EExternalFault);

    record.flags |= effFlagsHasEditor;
    plugin.RefreshInfo();
    EXPECT_THROW(plugin.SetParamValue(0, 0, false, false), EExternalFault);
    EXPECT_EQ(host.Seen, "[]");
}

TEST(Vst2Programs, LeavingAProgramTakesItsEditsBack) {
    for (const wchar_t* kind : AllKinds) {
        TVst2Rig rig(kind);
        rig.Load().SetParamValue(2, 1, false, false);
        rig->SelectProgram(2);
        rig->SetParamValue(0, 1, false, false);
        // Programs run from 0 to 3, so 4 and -1 are ignored and program 2 stays current with its
        // edit.
        rig->SelectProgram(4);
        rig->SelectProgram(-1);
        EXPECT_EQ(rig.Describe(), "Clean, Half, *Soft 1 0.75 1, Mute") << kind;
        rig->SelectProgram(1);
        EXPECT_EQ(rig.Describe(), "Clean, *Half, Soft, Mute") << kind;

        std::wstring name = L"Mine";
        // Without poKeepPrograms the new name is refused, and the variable comes back with the
        // plugin's own.
        rig->SetProgramName(1, name, true);
        EXPECT_EQ(name, L"Half") << kind;
    }
}

TEST(Vst2Programs, KeptProgramsKeepTheirEditsAndCanBeRenamed) {
    TVst2Rig rig(L"effect");
    rig.Load().SetOption(poKeepPrograms, true);
    rig->SetParamValue(2, 1, false, false);
    rig->SelectProgram(1);
    std::wstring name(70, L'\u00E9');
    rig->SetProgramName(3, name, true);
    EXPECT_EQ(rig->GetProgramName(3), name.substr(0, 31));
    EXPECT_EQ(rig.Values(0), (TValues{1, 0.5f, 1}));
    EXPECT_EQ(rig->GetCurrentProgram(), 1);
    EXPECT_EQ(rig.Host.TakeCalls(), TTexts{L"info 1"});
}

TEST(Vst2Programs, TheSnapshotFollowsAProgramChosenInThePluginsEditor) {
    TVst2Rig rig(L"effect");
    rig.Load();
    rig.State().Program = 2;
    // Makes the wrapper back up program 2 while it has its factory values, so the 0.9 set next is
    // undone on leaving.
    rig.AskHost(audioMasterUpdateDisplay);
    rig.Values(2)[0] = 0.9f;
    rig->SelectProgram(0);
    EXPECT_EQ(rig.Describe(), "*Clean, Half, Soft, Mute");
}

TEST(Vst2Programs, ABackupGoesOnlyToItsOwnProgram) {
    TVst2Rig rig(L"vst1");
    rig.Load().SetOption(poKeepPrograms, true);
    rig.Values(0)[0] = 0.75f;
    rig.Values(2)[0] = 0.75f;
    // Soft gets its earlier 0.25 back on being selected, while Clean keeps the 0.75: no backup is
    // written to it.
    rig->SelectProgram(2);
    EXPECT_EQ(rig.Describe(), "Clean 0.75 0.5 0, Half, *Soft, Mute");
}

TEST(Vst2Programs, AVersion1PluginIsAskedForItsNamesOnlyOnce) {
    TVst2Rig rig(L"vst1");
    rig.Load().SetOption(poKeepPrograms, true);
    std::wstring name = L"Mine";
    rig->SetProgramName(3, name, false);
    // From here on a program switch or a request for a parameter name would fault, so the names
    // have to come from earlier reads.
    rig.Instead = {{effSetProgram, Crash}, {effGetParamName, Crash}};
    EXPECT_EQ(rig->GetProgramName(2) + rig->GetProgramName(3) + rig->GetProgramName(4), L"SoftMine");
    EXPECT_EQ(rig->GetParamName(2), L"Mix");
    EXPECT_EQ(rig->GetVersionText(), L"1.0");
}

TEST(Vst2Programs, ReadingANameBySwitchingLeavesNoTrace) {
    TVst2Rig rig(L"effect");
    // An answer of 0 forces the wrapper to switch to the program, read its name and switch back.
    rig.Instead[effGetProgramNameIndexed] = Answer(0);
    rig.Load().SetParamValue(0, 0.125f, false, false);
    // Each switch also announces a display update. Taken for a choice made in the editor, it would
    // cost program 0 its backup, and the 0.125 would survive the last SelectProgram.
    rig.Instead[effSetProgram] = [&](TCall& call) {
        rig.State().Program = static_cast<int>(call.Value);
        return rig.AskHost(audioMasterUpdateDisplay);
    };
    EXPECT_EQ(rig->GetProgramName(2), L"Soft");

    rig.Instead[effGetProgramName] = Crash;
    EXPECT_EQ(rig->GetProgramName(3), L"");
    EXPECT_EQ(rig.TakeOpcodes().back(), effEndSetProgram);
    EXPECT_EQ(rig->GetCurrentProgram(), 0);

    rig.Instead.erase(effGetProgramName);
    rig->SelectProgram(1);
    EXPECT_EQ(rig.Describe(), "Clean, *Half, Soft, Mute");
}

TEST(Vst2Programs, TheStateSnapshotRestoresOnlyTheValuesThatItHolds) {
    for (const wchar_t* kind : AllKinds) {
        TVst2Rig rig(kind);
        rig.Load().SetParamValue(0, 0.125f, false, false);
        // Nothing has been stored yet, so the 0.125 must outlast this call.
        rig->RestoreStateSnapshot();
        rig->StoreStateSnapshot();
        EXPECT_TRUE(rig->GetOption(poHasSnapshot));

        // The fixture folds further parameters onto its three, so a value too many would show.
        rig.Record().numParams = 5000;
        rig->RefreshInfo();
        rig.Values(0) = {};
        rig->RestoreStateSnapshot();
        EXPECT_EQ(rig.Values(0), (TValues{0.125f, 0.5f, 0})) << kind;
    }
}

} // namespace
} // namespace rb
