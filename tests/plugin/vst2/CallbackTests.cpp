/*
 * Drives the callback through which a plugin questions and informs its host. The fixture loads a
 * plugin, and the tests send opcodes through the rig as that plugin would, then check the answer,
 * the calls recorded by the rig's host or the state of the wrapper. Taking the recorded calls
 * empties the list, so consecutive checks see only what is new. The editing tests swap in an
 * editor without a window, which has to be arranged before loading.
 */
#include "plugin/vst2/Vst2Rig.h"
#include "runtime/Exceptions.h"

#include <xmmintrin.h>

namespace rb {
namespace {

class Vst2Callback : public testing::Test {
protected:
    void SetUp() override { Rig.Load(); }

    VstTimeInfo TimeFor(std::int32_t request) {
        return *reinterpret_cast<const VstTimeInfo*>(Rig.AskHost(audioMasterGetTime, 0, request));
    }

    TVst2Rig Rig{L"effect"};
};

// By number, so that the opcodes themselves are pinned.
TEST_F(Vst2Callback, QuestionsAreAnswered) {
    Rig->SetPresentationLatency(11, 22);
    Rig->SetProcessMode(0x10);
    // Opcode 10 gives the tempo times 10000, so 120 becomes 1200000; 18 and 19 give back the
    // latencies set above, and the unknown 99 gets 0.
    const std::pair<int, std::intptr_t> answers[] = {{1, 2400},   {2, 0},    {4, 0},      {10, 1200000}, {11, 2560},
                                                     {16, 48000}, {17, 512}, {18, 11},    {19, 22},      {22, 1},
                                                     {23, 4},     {24, 4},   {34, 10010}, {38, 1},       {99, 0}};
    for (const auto& [opcode, answer] : answers)
        EXPECT_EQ(Rig.AskHost(opcode), answer) << opcode;

    // Case counts in these names, so Offline is merely unknown, 0, where offline is a firm no, -1;
    // a null name is unknown too.
    const std::pair<const char*, std::intptr_t> features[] = {
        {"supportShell", 1}, {"offline", -1}, {"Offline", 0}, {"sizeWindow", -1}, {nullptr, 0}};
    for (const auto& [feature, answer] : features)
        EXPECT_EQ(Rig.AskHost(37, 0, 0, feature), answer) << answer;

    char text[64];
    EXPECT_EQ(Rig.AskHost(32, 0, 0, text), 1);
    EXPECT_STREQ(text, "Korvell");
    EXPECT_EQ(Rig.AskHost(33, 0, 0, text), 1);
    EXPECT_STREQ(text, "Tessa Wrapper");
}

TEST_F(Vst2Callback, WithoutARecordOnlyGeneralQuestionsAreAnswered) {
    const TVstDispatchProc host = Rig.State().Host;
    char feature[] = "sizeWindow";
    EXPECT_EQ(host(nullptr, audioMasterCanDo, 0, 0, feature, 0), 1);
    EXPECT_EQ(host(nullptr, audioMasterGetSampleRate, 0, 0, nullptr, 0), 0);

    std::vector<std::intptr_t> answers;
    // Runs while the plugin is still being created, when its record exists but the wrapper has not
    // yet received it, so a question about the instance, such as its sample rate, gets 0.
    Rig.OnCreate = [&](AEffect& effect) {
        for (const int opcode : {audioMasterVersion, audioMasterCanDo, audioMasterGetSampleRate, audioMasterIOChanged})
            answers.push_back(host(&effect, opcode, 0, 0, feature, 0));
    };
    Rig.Load();
    EXPECT_EQ(answers, (std::vector<std::intptr_t>{2400, -1, 0, 0}));
}

TEST_F(Vst2Callback, NewsReachesTheHost) {
    for (const int param : {-1, 2, 3})
        Rig.AskHost(audioMasterAutomate, param, 0, nullptr, 0.5f);
    EXPECT_EQ(Rig.Host.TakeCalls(), TTexts{L"automate 2 0.5"});

    Rig.Record().initialDelay = 64;
    Rig.AskHost(audioMasterUpdateDisplay);
    Rig.AskHost(audioMasterUpdateDisplay);
    EXPECT_EQ(Rig.Host.TakeCalls(), (TTexts{L"latency", L"info 7", L"info 7"}));

    Rig.Record().numOutputs = 6;
    EXPECT_EQ(Rig.AskHost(audioMasterIOChanged), 1);
    EXPECT_EQ(Rig->OutputBusCount(), 3);
    EXPECT_EQ(Rig.Host.TakeCalls(), TTexts{L"io"});

    std::uint8_t dump[] = {'a', 'b', 'c'};
    // The first three bytes are packed low byte first, 0x91, 0x3C and 0x64 into 643C91; the fourth
    // is dropped.
    VstMidiEvent note{.type = kVstMidiType, .midiData = {0x91, 60, 100, 0xFF}};
    VstMidiSysexEvent sysEx{.type = kVstSysExType, .dumpBytes = 3, .sysexDump = dump};
    VstEvent other{.type = 2};
    // Laid out as an event list: the count in a pointer-sized slot, a reserved slot and four
    // events, of which the unknown type and the null are passed over.
    const void* list[] = {reinterpret_cast<void*>(4), nullptr, &note, &other, nullptr, &sysEx};
    Rig.AskHost(audioMasterProcessEvents, 0, 0, list);
    EXPECT_EQ(Rig.Host.TakeCalls(), (TTexts{L"midi 643C91", L"sysex abc"}));
}

TEST_F(Vst2Callback, TheMakersRecordReachesTheHostAsACopyAndTheHostsErrorsStayHere) {
    struct THost : TAudioPluginHostIf {
        void VendorData(const void* record) override {
            const auto* words = static_cast<const std::int32_t*>(record);
            // Takes 5 words and then words[4] + 1 groups of 8. With words[4] at 1 that is 21,
            // although the sender has only 13, so the copy must bring a further group of zeros, as
            // the resized record shows; with -1 nothing is forwarded.
            Words.assign(words, words + 5 + 8 * (words[4] + 1));
            throw Exception(L"refused");
        }
        std::vector<std::int32_t> Words;
    } host;
    const TVSTPlugin plugin(&host, Rig.LoadInfo, TestAudioSettings);
    std::vector<std::int32_t> record = {1, 2, 3, 4, -1, 10, 11, 12, 13, 14, 15, 16, 17};
    const auto send = [&] {
        Rig.State().Host(plugin.Effect().Record(), audioMasterVendorSpecific, FourCC("KVvi"), 256, record.data(), 0);
    };

    send();
    EXPECT_TRUE(host.Words.empty());
    record[4] = 1;
    send();
    record.resize(record.size() + 8);
    EXPECT_EQ(host.Words, record);
}

TEST_F(Vst2Callback, TheFloatingPointStateIsResetUnlessTheOptionSaysNot) {
    for (const bool skip : {false, true}) {
        Rig->SetOption(poSkipFloatReset, skip);
        _MM_SET_ROUNDING_MODE(_MM_ROUND_UP);
        Rig.AskHost(audioMasterVersion);
        EXPECT_EQ(_MM_GET_ROUNDING_MODE() == _MM_ROUND_UP, skip);
    }
    // The last pass left the option on and the rounding upwards, so it is the call into the plugin
    // that restores rounding to nearest.
    Rig->GetParamValue(0);
    EXPECT_EQ(_MM_GET_ROUNDING_MODE(), unsigned{_MM_ROUND_NEAREST});
}

TEST_F(Vst2Callback, TimeInfoHoldsWhatWasAskedFor) {
    Rig.Host.Transport = {.Position = 8.25, .ClockInterval = 1000, .CycleStart = 4, .CycleEnd = 12};
    // 14 divided by 4 makes bars of 3.5 quarter notes, so position 8.25 is in the third bar, which
    // starts at 7; the reported numerator is a whole 4.
    Rig->SetTimeSignature({14, 4, 96});
    Rig->SetSongPosition(2300, false);
    Rig->SetPlaying(true);

    const VstTimeInfo time = TimeFor(0xFF00);
    // The requested bits are granted except the one for SMPTE, 0x4000. The lowest bit reports a
    // transport change: it is set here, gone in the next request and back after the jump.
    EXPECT_EQ(time.flags, 0xBFC7);
    EXPECT_EQ(std::tuple(time.samplePos, time.sampleRate, time.tempo), std::tuple(2300, 48000, 120));
    EXPECT_EQ(std::tuple(time.ppqPos, time.barStartPos, time.cycleStartPos, time.cycleEndPos),
              std::tuple(8.25, 7, 4, 12));
    EXPECT_EQ(std::tuple(time.timeSigNumerator, time.timeSigDenominator, time.samplesToNextClock),
              std::tuple(4, 4, 700));
    EXPECT_EQ(Rig.Host.TakeCalls(), TTexts{L"transport 11"});

    Rig->SetOption(poLoopPositions, false);
    EXPECT_EQ(TimeFor(kVstNanosValid | kVstCyclePosValid).flags, 0x1C6);
    EXPECT_EQ(Rig.Host.TakeCalls(), TTexts());

    Rig->SetSongPosition(0, true);
    const VstTimeInfo afterJump = TimeFor(kVstClockValid);
    EXPECT_EQ(std::tuple(afterJump.flags, afterJump.samplesToNextClock), std::tuple(0x80C7, 0));
}

TEST_F(Vst2Callback, AZeroClockIntervalOrSignatureIsReportedAsUnknown) {
    Rig->SetSongPosition(100, false);
    for (const TTimeSignature signature : {TTimeSignature{0, 4, 96}, TTimeSignature{4, 0, 96}}) {
        Rig->SetTimeSignature(signature);
        const VstTimeInfo time = TimeFor(kVstBarsValid | kVstTimeSigValid | kVstClockValid);
        EXPECT_EQ(time.flags, 0xC0);
        EXPECT_EQ(std::tuple(time.barStartPos, time.timeSigNumerator, time.samplesToNextClock), std::tuple(0, 0, 0));
    }
}

TEST_F(Vst2Callback, IdleTimeIsGivenForAsLongAsThePluginWantsIt) {
    int wanted = 3;
    Rig.Instead[effIdle] = [&](TCall&) {
        // Asking for idle time from within effIdle must not call effIdle again; wanted would then
        // fall below 2.
        Rig.AskHost(audioMasterIdle);
        return --wanted > 0;
    };
    Rig.AskHost(audioMasterNeedIdle);
    EXPECT_EQ(wanted, 2);

    Rig.Instead[effIdle] = [&](TCall&) { return --wanted > 0; };
    // Two calls bring the counter to 0 and the answer to false; the other three must not reach the
    // plugin.
    for (int i = 0; i < 5; ++i)
        Rig->Idle();
    EXPECT_EQ(wanted, 0);
}

struct TWindowlessEditor : TVSTEditorBase {
    using TVSTEditorBase::TVSTEditorBase;
    void FitWindow() override { Window = {Width, Height}; }
    void UpdateSize() override { Width = 777; }
    TSize Window;
};

class Vst2Editing : public Vst2Callback {
protected:
    void SetUp() override {
        VstGuiLink.CreateEditor = [](TVSTPlugin& plugin) -> std::unique_ptr<TVSTEditorBase> {
            return std::make_unique<TWindowlessEditor>(plugin);
        };
        // The editor flag has to be in the record before loading ends, and the cast below relies
        // on the factory above making this type.
        Rig.OnCreate = [](AEffect& effect) { effect.flags |= effFlagsHasEditor; };
        Editor = static_cast<TWindowlessEditor*>(Rig.Load().GetEditor(0));
        ASSERT_TRUE(Editor);
    }
    // The link outlives the fixture, so it is reset lest later tests get this editor.
    void TearDown() override { VstGuiLink = {}; }

    TWindowlessEditor* Editor = nullptr;
};

TEST_F(Vst2Editing, ARefusedSizeIsAskedForAgainUntilItIsGranted) {
    Rig.AskHost(audioMasterSizeWindow, 300, 200);
    // Asked for once by the plugin and again in this Idle, the size is granted in the second Idle,
    // and the third asks no more.
    Rig->Idle();
    EXPECT_EQ(Editor->Window, TSize());
    Rig.Host.GrantsEditorSizes = true;
    Rig->Idle();
    Rig->Idle();
    EXPECT_EQ(Editor->Window, (TSize{300, 200}));
    EXPECT_EQ(Rig.Host.TakeCalls(), (TTexts{L"size 300 200", L"size 300 200", L"size 300 200", L"resized 0"}));

    Rig.AskHost(audioMasterIdle);
    Rig->Idle();
    EXPECT_EQ(Editor->Window, (TSize{777, 200}));
}

TEST_F(Vst2Editing, KeysAndTheWheelAreTranslatedForAnOpenEditor) {
    Rig.Instead = {{effEditKeyDown, Answer(1)}, {effVendorSpecific, Answer(1)}};
    EXPECT_FALSE(Rig->EditorKeyDown('A', 0));

    Editor->IsOpen = true;
    // A letter goes out as its lower-case character with code 0, a special key as its own number
    // with a code; F13 has no code.
    const std::array<int, 3> keys[] = {{'A', 'a', 0},          {VK_RETURN, VK_RETURN, 4}, {VK_NEXT, VK_NEXT, 16},
                                       {VK_DOWN, VK_DOWN, 14}, {VK_HELP, VK_HELP, 23},    {VK_DIVIDE, VK_DIVIDE, 39},
                                       {VK_F5, VK_F5, 44},     {VK_MENU, VK_MENU, 56},    {VK_F13, VK_F13, 0}};
    for (const auto& [key, character, code] : keys) {
        EXPECT_TRUE(Rig->EditorKeyDown(key, 0));
        EXPECT_EQ(std::tuple(Rig.Dispatched.back().Index, Rig.Dispatched.back().Value), std::tuple(character, code));
    }
    EXPECT_FALSE(Rig->EditorKeyUp('A', 0));

    // A wheel notch is 120, so -240 arrives as -2.
    EXPECT_TRUE(Rig->EditorMouseWheel(-240));
    EXPECT_EQ(Rig.Dispatched.back().Option, -2);
}

} // namespace
} // namespace rb
