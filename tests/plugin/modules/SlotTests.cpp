/*
 * Calls the plugin through its base class and checks which module slot each operation reaches and
 * with what arguments. In the recorded calls the leading number is the slot, and an "e" marks a
 * slot of the editor. What the module answers is checked on the way back: yes or no, texts, saved
 * state, and the bounds it grants to its window. Crashes inside the module during processing or
 * saving must reach the caller as exceptions.
 */
#include "plugin/modules/ModuleTest.h"
#include "runtime/Stream.h"
#include "support/Allocations.h"
#include "support/Printers.h"

namespace rb {
namespace {

class ModuleSlots : public TModuleTest {
protected:
    // The members, and with them the plugin, exist before this body runs, so the calls made by
    // loading are dropped and each test sees only its own.
    ModuleSlots() { TakeCalls(); }

    std::unique_ptr<TBaseAudioPlugin> Plugin = Load();
    const TWindowHandle Parent{
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr, nullptr, nullptr)};
};

TEST_F(ModuleSlots, SettingsAreStoredAndPassedOn) {
    Plugin->SetSampleRate(44100);
    Plugin->SetBlockSize(256);
    Plugin->SetTempo(140.5);
    Plugin->SetTimeSignature({12, 4, 192});
    Plugin->SetPlaying(true);
    Plugin->SetSongPosition(9000, true);
    Plugin->SetPresentationLatency(5, 6);
    Plugin->Op43(0.25f);
    Plugin->Op48(96);
    Plugin->Op81(8);

    EXPECT_EQ(TakeCalls(), (TCalls{"7 44100", "8 256", "9 140.5", "10 12 4 192", "11 1", "12 9000 1", "14 5 6",
                                   "15 0.25", "30 96", "58 8"}));
    // A quarter of the 192 ticks is 48, so this equals 44100 * 60 / (140.5 * 192), about 98.09
    // samples per tick.
    EXPECT_DOUBLE_EQ(Plugin->SamplesPerTick, 44100 * 15 / (140.5 * 48));
    // The module gets a copy of the signature, so what it writes there must not come back into the
    // plugin.
    EXPECT_EQ(Plugin->TimeSignature.TimeSigA, 12) << "the module scribbles on its copy";
    EXPECT_TRUE(Plugin->BlockSize == 256 && Plugin->Playing && Plugin->SongPosition == 9000 && Plugin->LatencyOut == 6);
}

TEST_F(ModuleSlots, EventsKeepTheirArguments) {
    // 0x7F40B0 is 8339632 in decimal; the message is passed on as one number.
    Plugin->SendMidiMessage(1, 0x7F40B0, 17);
    // Flags shrink to bit 0: 0xFF arrives as 1, and the 0xFE of the note-off as 0.
    Plugin->NoteOn(1, 77, 59.5f, 60.25f, 200, 3, 4800, 0xFF, 9);
    Plugin->NoteOff(1, 77, 60.25f, 64, 3, 0xFE, 10);
    Plugin->NoteValueChange(1, 77, 2, 0.75f, 11);
    Plugin->PitchBend(1, 3, -150, 12);
    Plugin->SetPitchBendRange(24);
    Plugin->Op44(1, 2);
    Plugin->Op45(3, 4);
    EXPECT_EQ(TakeCalls(), (TCalls{"21 1 8339632 17", "22 1 77 59.5 60.25 200 3 4800 1 9", "23 1 77 60.25 64 3 0 10",
                                   "24 1 77 2 0.75 11", "40 1 3 -150 12", "41 24", "16 1 2", "17 3 4"}));
}

TEST_F(ModuleSlots, PlainOperationsReachTheirSlotsOrNone) {
    using P = TBaseAudioPlugin;
    // The order here must match the slot numbers expected below, from Reset in slot 4 to Op94 in
    // slot 69.
    for (const auto operation : {&P::Reset, &P::Op25, &P::Op33, &P::Op28, &P::Idle, &P::StoreStateSnapshot,
                                 &P::RestoreStateSnapshot, &P::Op82, &P::Op90, &P::Op93, &P::Op94})
        (*Plugin.*operation)();
    EXPECT_EQ(TakeCalls(), (TCalls{"4", "20", "25", "26", "29", "50", "51", "59", "65", "68", "69"}));
    EXPECT_EQ(Plugin->Op59(), 4200);

    // The module records nothing for these, so they must return without effect, the key name being
    // empty.
    Plugin->Op95();
    Plugin->SetProcessMode(2);
    Plugin->SendMakerCommand(1);
    Plugin->ReadShellPlugins();
    EXPECT_EQ(Plugin->GetMidiKeyName(60), L"");
    EXPECT_EQ(TakeCalls(), TCalls());
}

TEST_F(ModuleSlots, OnlyAnAnswerOfOneIsYes) {
    // 255 is not zero, yet must count as no. It follows the 1, so Active also has to fall back to
    // false.
    for (const TModuleBool answer : {0, 1, 255}) {
        Probe.Answer = answer;
        Plugin->SetActive(true);
        // A braced list is evaluated from left to right, which fixes the order of the recorded
        // calls.
        const std::vector<bool> answers{Plugin->Active,
                                        Plugin->Op71(L"é"),
                                        Plugin->Op84(),
                                        Plugin->EditorKeyDown('A', 0x2),
                                        Plugin->EditorKeyUp('B', 0x5),
                                        Plugin->EditorMouseWheel(-120),
                                        Plugin->Op96(1, 2, 0xFFFB)};
        EXPECT_EQ(answers, std::vector<bool>(7, answer == 1));
        EXPECT_EQ(TakeCalls(), (TCalls{"6 1", "52 é", "55", "60 65 4 0", "61 66 3 0", "67 -120", "70 1 2 2045"}));
    }
}

TEST_F(ModuleSlots, AParameterShapesTheSound) {
    Plugin->SetParamValue(0, 0.5f, true, false);
    Plugin->RefreshParamInfo(true);
    EXPECT_EQ(Plugin->GetParamValue(0), 0.5f);
    EXPECT_EQ((TTexts{Plugin->GetParamName(1), Plugin->GetParamDisplay(2, true), Plugin->GetParamDisplay(3, false),
                      Plugin->GetParamLabel(4)}),
              (TTexts{L"Größe 1", L"bar 2", L"value 3", L"dB 4"}));

    std::array<float, 4> input{1, 2, 3, 4};
    std::array<float, 4> output{};
    // Two channels of two samples share one array, so the expected output lists the left channel
    // first, then the right.
    float* const inputs[] = {&input[0], &input[2]};
    float* const outputs[] = {&output[0], &output[2]};
    // Counts from here on, so nothing that allocates may stand between this line and the check
    // after Process.
    const TAllocationWatch allocations;
    Plugin->Process(inputs, outputs, 2);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(output, (std::array<float, 4>{0.5f, 1, 1.5f, 2}));
    Plugin->ProcessBuses(inputs, outputs, 1);
    // The 1 shows that this path is not scaled by the 0.5 that halved the first sample before.
    EXPECT_EQ(output[0], 1);
    EXPECT_EQ(TakeCalls(), (TCalls{"36 0 0.5 1 0", "38 1", "19 2", "18 1"}));

    Probe.CrashingSlot = 19;
    EXPECT_THROW(Plugin->Process(inputs, outputs, 2), EExternalFault);
}

TEST_F(ModuleSlots, ARenamedProgramIsReadBack) {
    EXPECT_EQ(Plugin->GetCurrentProgram(), 3);
    Plugin->SelectProgram(2);
    std::wstring name = L"Très longue";
    // The name goes in and out: the plugin asks the module again (slot 44) and returns the text
    // that was really kept.
    Plugin->SetProgramName(2, name, true);
    EXPECT_EQ(name, L"Très lo");
    EXPECT_EQ(TakeCalls(), (TCalls{"45 2", "46 2 Très longue 1", "44 2 0 128"}));
}

TEST_F(ModuleSlots, SavingAppendsAllThatTheModuleWrote) {
    TMemoryStream stream;
    // Puts the stream position behind existing data, which the saving must leave in place.
    stream.WriteBuffer(">", 1);
    Plugin->SaveRestoreState(stream, true);
    Probe.State = ", bank";
    Plugin->SaveCubasePreset(stream, true);
    EXPECT_EQ(TakeCalls(), (TCalls{"27", "48 1"}));

    Probe.CrashingSlot = 27;
    EXPECT_THROW(Plugin->SaveRestoreState(stream, true), EExternalFault);
    // The crashed save added nothing: the stream holds only the first byte and the two states
    // saved before.
    EXPECT_EQ(std::string(stream.Bytes().begin(), stream.Bytes().end()), ">factory state, bank");
}

TEST_F(ModuleSlots, LoadingHandsOverTheRestOfTheStream) {
    TBytes bytes(100, 'b');
    bytes[10] = 'a';
    TMemoryStream stream(bytes);
    // Only the 90 bytes from here to the end belong to the state, starting with the "a".
    stream.SetPosition(10);
    Plugin->SaveRestoreState(stream, false);
    EXPECT_EQ(Probe.State, 'a' + std::string(89, 'b'));
    stream.SetPosition(95);
    Plugin->LoadCubasePreset(stream);
    // Beyond the end nothing is left, so the module is called with a length of 0 and not with a
    // negative one.
    stream.SetPosition(200);
    Plugin->LoadVstPreset(stream);
    EXPECT_EQ(TakeCalls(), (TCalls{"28 90 0 0", "47 5 0", "49 0 0"}));
}

TEST_F(ModuleSlots, TheEditorFollowsWhatTheModuleMakesOfEachWish) {
    TBaseAudioPluginEditor& editor = *Plugin->GetEditor(0);
    const auto bounds = [&] { return std::array{editor.Left, editor.Top, editor.Width, editor.Height}; };
    editor.Open(nullptr, Parent.get(), 10, 20, false);
    EXPECT_TRUE(editor.IsOpen);
    EXPECT_EQ(GetParent(editor.GetWindowHandle()), Parent.get());
    EXPECT_EQ(bounds(), (std::array{10, 20, 300, 200}));

    int width = 900;
    int height = 400;
    // Width and height are passed by reference and return what the module granted: 900 is cut to
    // 500, while 400 stays.
    editor.SetBounds(1, 2, width, height);
    EXPECT_TRUE(width == 500 && height == 400);
    editor.SetPosition(7, 8);
    EXPECT_EQ(bounds(), (std::array{1, 2, 500, 400})) << "this module never moves";
    EXPECT_EQ(editor.GetSizeLimits().Limits, (TRect{0, 0, 500, INT32_MAX}));
    editor.SetVisible(false);
    EXPECT_TRUE(editor.Visible) << "nor does it hide";
    editor.Op5();
    editor.Idle();
    editor.Op10();
    EXPECT_EQ(TakeCalls(), (TCalls{"e1 10 20", "e9", "e7 1 2 900 400", "e6 7 8", "e4 0", "e8", "e12", "e13"}));

    // The editor is still open, so it is closed (e2) before it opens again. On reset it closes
    // once more, ahead of the plugin's own slots 2 and 0, and leaves no child window behind.
    editor.Open(nullptr, Parent.get(), 0, 0, false);
    Plugin.reset();
    EXPECT_EQ(TakeCalls(), (TCalls{"e2", "e1 0 0", "e9", "e2", "2", "0"}));
    EXPECT_EQ(GetWindow(Parent.get(), GW_CHILD), nullptr);
}

TEST_F(ModuleSlots, AnEditorWithoutAnObjectOnlyRemembers) {
    Probe.HasEditorObject = false;
    // Loads a second plugin, because the fixture's own was created before the probe was changed.
    const auto plugin = Load();
    TBaseAudioPluginEditor& editor = *plugin->GetEditor(0);
    editor.Open(nullptr, Parent.get(), 10, 20, false);
    editor.SetVisible(true);
    EXPECT_TRUE(editor.Left == 10 && editor.Visible && !editor.IsOpen && !editor.GetWindowHandle());
}

} // namespace
} // namespace rb
