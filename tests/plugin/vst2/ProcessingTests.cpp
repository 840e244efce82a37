/*
 * Plays blocks through a plugin loaded by TVst2Rig and checks the output samples, the events and
 * opcodes that reach the plugin, and how a fault in it surfaces. Notes and messages wait for the
 * next Process, which hands them over with effProcessEvents. Tests of events answer that opcode
 * themselves through CollectEvents, while tests of sound leave it to the fixture. A hook such as
 * OnCreate or Instead has to be set before the call that it is to catch.
 */
#include "plugin/vst2/Vst2Rig.h"
#include "runtime/Guard.h"
#include "support/Allocations.h"
#include "support/Sound.h"

#include <thread>

namespace rb {
namespace {

// Answers in the plugin's place, so the fixture gets no events to play. The lambda holds received
// by reference: it must outlive every Process that delivers events.
void CollectEvents(TVst2Rig& rig, std::vector<VstMidiEvent>& received) {
    rig.Instead[effProcessEvents] = [&](TCall& call) {
        const auto& list = *static_cast<VstEvents*>(call.Data);
        for (const VstEvent* event : std::span(list.Events(), list.numEvents))
            received.push_back(*reinterpret_cast<const VstMidiEvent*>(event));
        return 1;
    };
}

TEST(Vst2Processing, ADetunedNoteSoundsAtItsSampleOffset) {
    constexpr int Frames = 9600;
    constexpr int Offset = 123;
    TVst2Rig rig(L"synth");
    rig.Load().NoteOn(0, 0, 0, 60.3f, 127, 0, 0, 0, Offset);
    // A sample that Process left alone would keep the 9, and the first 123 would not peak at 0.
    TStereo output(Frames, 9);
    rig->Process({}, output.Buffers, Frames);

    EXPECT_EQ(Peak(std::span(output.Left).first(Offset)), 0);
    EXPECT_EQ(output.Left[Offset], 1);
    EXPECT_NEAR(MeasureNote(std::span(output.Left).subspan(Offset), 48000), 60.3, 0.02);

    rig->NoteOff(0, 0, 60.3f, 0, 0, 0, 0);
    rig->Process({}, output.Buffers, Frames);
    EXPECT_EQ(Peak(output.Left), 0);
}

TEST(Vst2Processing, EventsArriveOnceInOrderAndByteForByte) {
    TVst2Rig rig(L"synth");
    std::vector<VstMidiEvent> received;
    CollectEvents(rig, received);
    rig.Load().NoteOn(0, 0, 0, 200, 100, 3, 0, NoteIsLive, 9);
    // Key 59.75 goes out as key 60 with a detune of -25, just as key 200 above is capped at 127.
    rig->NoteOff(0, 0, 59.75f, 40, 3, 0, 2);
    // The three low bytes are sent, lowest first: 0xB0, 1, 127. The offsets 9, 2 and 5 show that
    // events keep the order of the calls and are not sorted by offset.
    rig->SendMidiMessage(0, 0xFF7F01B0, 5);
    TStereo output(16);
    rig->Process({}, output.Buffers, 16);
    rig->Process({}, output.Buffers, 16);

    const VstMidiEvent expected[] = {{1, 24, 9, 1, 0, 0, {0x93, 127, 100}, 0, 0},
                                     {1, 24, 2, 0, 0, 0, {0x83, 60, 40}, -25, 40},
                                     {1, 24, 5, 0, 0, 0, {0xB0, 1, 127}, 0, 0}};
    ASSERT_EQ(received.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(std::ranges::equal(BytesOf(received[i]), BytesOf(expected[i]))) << i;
}

TEST(Vst2Processing, EventsFromAnotherThreadAreNeitherLostNorReordered) {
    constexpr int Count = 20'000;
    TVst2Rig rig(L"synth");
    std::vector<VstMidiEvent> received;
    CollectEvents(rig, received);
    TVSTPlugin& plugin = rig.Load();

    std::atomic<bool> sent = false;
    std::jthread player([&] {
        for (int i = 0; i < Count; ++i)
            plugin.SendMidiMessage(0, 0xB0, i);
        sent = true;
    });
    for (bool last = false; !last; rig.Dispatched.clear()) {
        // Has to be read before Process: once it is true all messages are queued, and the Process
        // below fetches the rest. Read afterwards, it could end the loop with messages still
        // waiting.
        last = sent;
        plugin.Process({}, {}, 1);
    }
    EXPECT_EQ(std::ssize(received), Count);
    EXPECT_TRUE(std::ranges::is_sorted(received, {}, &VstMidiEvent::deltaFrames));
}

TEST(Vst2Processing, APluginGetsMidiOnlyOnceItWantsIt) {
    TVst2Rig rig(L"effect");
    std::vector<VstMidiEvent> received;
    CollectEvents(rig, received);
    rig.Load().SendMidiMessage(0, 0xB0, 1);
    rig.TakeOpcodes();
    // Message 1 is dropped, not held back: nothing is dispatched here, and only message 2 arrives
    // later.
    rig->Process({}, {}, 8);
    EXPECT_TRUE(rig.TakeOpcodes().empty());

    rig.AskHost(audioMasterWantMidi);
    rig->RefreshInfo();
    rig->SendMidiMessage(0, 0xB0, 2);
    rig->Process({}, {}, 8);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].deltaFrames, 2);
}

TEST(Vst2Processing, TheEffectsFlagsChooseHowItIsCalled) {
    // Input is 1 and output starts at 10. Process overwrites with 1 under effFlagsCanReplacing and
    // otherwise adds up to 11. ProcessBuses leaves the 10 with that flag alone, and overwrites
    // when the top bit is set, the only one in INT32_MIN.
    const struct {
        std::int32_t Flags;
        bool PerBus;
        float Expected;
    } cases[] = {
        {effFlagsCanReplacing, false, 1}, {0, false, 11}, {effFlagsCanReplacing, true, 10}, {INT32_MIN, true, 1}};

    TVst2Rig rig(L"effect");
    for (const auto& test : cases) {
        rig.OnCreate = [&](AEffect& effect) { effect.flags = test.Flags; };
        TStereo input(4, 1);
        TStereo output(4, 10);
        (rig.Load().*(test.PerBus ? &TVSTPlugin::ProcessBuses : &TVSTPlugin::Process))(input.Buffers, output.Buffers,
                                                                                       4);
        EXPECT_EQ(output.Right[3], test.Expected) << test.Flags;
    }
}

TEST(Vst2Processing, UnconnectedPinsGetSilenceAndSteadyBlocksAllocateNothing) {
    TVst2Rig effect(L"effect");
    TStereo output(64, 5);
    effect.Load().Process({}, std::span(output.Buffers).first(1), 64);
    EXPECT_EQ(Peak(output.Left), 0);

    TVst2Rig rig(L"synth");
    rig.Load();
    // The rig logs each call in Dispatched, whose growth would otherwise be counted as an
    // allocation.
    rig.Dispatched.reserve(1000);
    const auto playBlock = [&] {
        for (int key = 60; key < 66; ++key)
            rig->NoteOn(0, 0, 0, key, 100, 0, 0, 0, 0);
        rig->Process({}, output.Buffers, 64);
    };
    playBlock();
    const TAllocationWatch watch;
    playBlock();
    playBlock();
    EXPECT_EQ(watch.Count(), 0u);
}

TEST(Vst2Processing, ACrashWhileProcessingIsRaised) {
    TVst2Rig rig(L"effect");
    rig.Load();
    float* const nowhere[] = {reinterpret_cast<float*>(0x10), reinterpret_cast<float*>(0x10)};
    EXPECT_THROW(rig->Process({}, nowhere, 8), EExternalFault);
}

TEST(Vst2Processing, SettingsReachThePluginWhileItIsSwitchedOff) {
    TVst2Rig rig(L"effect");
    rig.Load();
    rig.Dispatched.clear();
    // On a running plugin this sends off, rate, on (12:0, 10:96000, 12:1), and Reset sends off,
    // on. After the first SetActive(false), the second and the Reset send nothing, and the block
    // size goes out without switching the plugin on again.
    rig->SetSampleRate(96000);
    rig->Reset();
    rig->SetActive(false);
    rig->SetActive(false);
    rig->Reset();
    rig->SetBlockSize(64);
    rig->SetTempo(150);

    TTexts calls;
    for (const TCall& call : rig.Dispatched)
        calls.push_back(Format(L"%d:%d:%s", call.Opcode, call.Value, FloatToStr(call.Option)));
    EXPECT_EQ(calls, (TTexts{L"12:0:0", L"10:96000:96000", L"12:1:0", L"12:0:0", L"12:1:0", L"12:0:0", L"11:64:0",
                             L"65536:9600:150"}));
}

} // namespace
} // namespace rb
