/*
 * Checks what a loaded plugin is handed in a block and what passes between host, controller and
 * processor around it. Notes, MIDI and parameter values given to the plugin wait for the next
 * block. InspectBlock runs one and shows its ProcessData, and EventsOfBlock and ChangesOfBlock
 * turn that into copies that a test can compare. Values set on other threads wait for the
 * controller until SyncEditorParams or an edit on the controller's own thread. The rig's journal
 * and the host's record of calls are emptied as they are read, so the place of a TakeCalls decides
 * which calls a test sees. The restart tests change the fixture's answers and then call
 * RestartComponent, at times from another thread or within a running block.
 */
#include "plugin/vst3/Vst3Rig.h"
#include "runtime/Guard.h"
#include "runtime/Thread.h"
#include "support/Allocations.h"
#include "support/Sound.h"

#include <cmath>
#include <gtest/gtest.h>
#include <thread>

namespace rb {
namespace {

using namespace vst3_fixture;

/// Runs a block, and lets `inspect` look at what the plugin is handed.
void InspectBlock(TVst3Rig& rig, const std::function<void(ProcessData&)>& inspect) {
    // The watcher refers to this variable and to `inspect`, so an empty one takes its place before
    // they go out of scope. Checking `seen` keeps a test from passing when the plugin was not
    // called at all, as the expectations inside `inspect` would then not have run.
    bool seen = false;
    rig.Watch(L"component.process", [&](TCall& call) {
        seen = true;
        inspect(*static_cast<ProcessData*>(call.Data));
    });
    rig.Process();
    rig.Watch(L"component.process", [](TCall&) {});
    EXPECT_TRUE(seen);
}

// Copies the events, as the ProcessData is looked at only while the block runs. The number of
// events collected so far is the index of the next one, and the first index that GetEvent refuses
// ends the loop.
std::vector<Event> EventsOfBlock(TVst3Rig& rig) {
    std::vector<Event> events;
    InspectBlock(rig, [&](ProcessData& data) {
        for (Event event{}; data.inputEvents->GetEvent(static_cast<int>(events.size()), &event) == kResultOk;)
            events.push_back(event);
    });
    return events;
}

/// A line for each queue, such as "100 0:0.5 64:1".
TTexts ChangesOfBlock(TVst3Rig& rig) {
    TTexts lines;
    InspectBlock(rig, [&](ProcessData& data) {
        // The number of lines is the index of the next queue, since each pass adds exactly one
        // line. A null queue ends the loop.
        while (IParamValueQueue* queue = data.inputParameterChanges->GetParameterData(static_cast<int>(lines.size()))) {
            std::wstring& line = lines.emplace_back(std::to_wstring(queue->GetParameterId()));
            std::int32_t offset = 0;
            double value = 0;
            for (int point = 0; queue->GetPoint(point, &offset, &value) == kResultOk; ++point)
                line += Format(L" %d:%s", offset, FloatToStr(value));
        }
    });
    return lines;
}

/// As a host's automation thread sets a value, which the controller hears of at the next SyncEditorParams.
void SetOnAnotherThread(TBaseAudioPlugin& plugin, int index, float value, bool report = false) {
    // By the time this returns the value has been set, so a test can rely on it coming before
    // whatever it does next.
    TThread setter([&] { plugin.SetParamValue(index, value, false, report); });
    setter.Start();
    setter.WaitFor();
}

// An edit on the thread that made the controller reaches it after the values set before it on other threads, whatever
// their order among the parameters, as a program-change parameter set elsewhere must not be loaded over it.
TEST(Vst3Processing, AnEditOnTheControllersThreadFollowsTheValuesSetBeforeItElsewhere) {
    // Index 0 has ID 100 and index 1 has ID 200. Handing values over in the order of the
    // parameters would put 100 first, so the expected order of 200 and then 100 can only come from
    // the order of the edits.
    TVst3Rig rig;
    TVST3Plugin& plugin = rig.Load();
    SetOnAnotherThread(plugin, 1, 0.25f);
    plugin.SetParamValue(0, 0.75f, false, false);
    EXPECT_EQ(rig.TakeCalls({L"controller.setParam"}),
              (TTexts{L"controller.setParam 200 0.25", L"controller.setParam 100 0.75"}));
}

// Follows one note through sound: velocity 64 gives 64 / 128 = 0.5, and a gain of 0.5 then halves
// the peak to 0.25. Both kinds of fixture have to play alike.
TEST(Vst3Processing, PlaysNotesAndAutomation) {
    for (const wchar_t* words : {L"synth", L"single synth"}) {
        TVst3Rig rig(words);
        TVST3Plugin& plugin = rig.Load();
        // The pitch is measured over a block of 8192 frames, so the plugin is told of that size
        // before it is activated.
        plugin.SetBlockSize(8192);
        plugin.SetActive(true);
        plugin.NoteOn(0, 1, 0, 57.25f, 64, 0, 0, 0, 10);
        const std::vector<float> start = rig.Process();
        // The note has an offset of 10 samples, so sample 9 is still silent and sample 10 is the
        // first to sound.
        EXPECT_EQ(start[9], 0);
        EXPECT_EQ(start[10], 0.5f);

        plugin.SetParamValue(0, 0.5f, false, false);
        const std::vector<float> held = rig.Process(8192);
        EXPECT_NEAR(MeasureNote(held, 48000), 57.25, 0.02);
        EXPECT_NEAR(Peak(held), 0.25, 0.001);

        // The note is released at offset 0, so not one sample of the next block may sound.
        plugin.NoteOff(0, 1, 57.25f, 0, 0, 0, 0);
        EXPECT_EQ(Peak(rig.Process()), 0);
    }
}

// Six calls give five events, in the order of the calls: the program change 0xC0 makes none.
TEST(Vst3Processing, NotesBecomeEventsOfOneBlock) {
    TVst3Rig rig;
    TVST3Plugin& plugin = rig.Load();
    plugin.SetSongPosition(19180, false);
    plugin.NoteOn(1, 77, 12, 60.7f, 127, 3, -5, NoteIsLive, 20);
    plugin.NoteOn(0, 0, 0, 130.4f, 1, 0, 480, 0, 0);
    plugin.NoteOff(0, 77, 60.5f, 32, 3, 0, 30);
    plugin.SendMidiMessage(0, PackMidiMessage(0x92, 40, 0), 5);
    plugin.SendMidiMessage(0, PackMidiMessage(0x82, 40, 64), 6);
    plugin.SendMidiMessage(0, PackMidiMessage(0xC0, 1, 0), 0);
    const std::vector<Event> events = EventsOfBlock(rig);
    ASSERT_EQ(events.size(), 5u);

    const Event& first = events[0];
    EXPECT_EQ(std::tuple(first.busIndex, first.sampleOffset, first.ppqPosition, first.flags, first.type),
              std::tuple(1, 20, 2.0, Event::kIsLive, Event::kNoteOnEvent));
    // The tuning is in cents and comes from a fraction that a float can't hold exactly, so it is
    // rounded before it is compared.
    const auto on = [&](int index) {
        const NoteOnEvent& note = events[index].noteOn;
        return std::tuple(events[index].type, note.channel, note.pitch, std::round(note.tuning), note.velocity,
                          note.length, note.noteId);
    };
    const auto off = [&](int index) {
        const NoteOffEvent& note = events[index].noteOff;
        return std::tuple(events[index].type, note.channel, note.pitch, note.tuning, note.velocity, note.noteId);
    };
    // A pitch of 60.7 is nearest to 61, which leaves -30 cents. Velocity is divided by 128, so 127
    // gives 0.9921875, and the negative length of -5 becomes 0.
    EXPECT_EQ(on(0), std::tuple(0, 3, 61, -30, 0.9921875f, 0, 77));
    // The tuning is taken from the pitch before it is limited: 130.4 is 130 and 40 cents, and only
    // then does 130 become 127.
    EXPECT_EQ(on(1), std::tuple(0, 0, 127, 40, 1 / 128.0f, 480, 0));
    // A pitch of exactly 60.5 comes out as 60, not 61. The ID of 77 ties this to the first note,
    // whose pitch became 61.
    EXPECT_EQ(off(2), std::tuple(1, 3, 60, 0, 0.25f, 77));
    // A MIDI note-on with velocity 0 stays a note-on event here. It is not turned into a note-off.
    EXPECT_EQ(on(3), std::tuple(0, 2, 40, 0, 0, 0, 0));
    EXPECT_EQ(off(4), std::tuple(1, 2, 40, 0, 0.5f, 0));
    // Events belong to one block, so the second block must get none of them again.
    EXPECT_TRUE(EventsOfBlock(rig).empty());
}

// Channel 0's controller 7 drives parameter 100 and its pitch bend drives 200. Controller 8, the
// same controller on channel 1, and the index ParamCount, which is one past the last, reach no
// parameter and so leave no queue.
TEST(Vst3Processing, ChangesArriveSortedWithOnePointForEachOffset) {
    TVst3Rig rig;
    TVST3Plugin& plugin = rig.Load();
    plugin.SendMidiMessage(0, PackMidiMessage(0xB0, 7, 0), 63);
    plugin.SendMidiMessage(0, PackMidiMessage(0xB0, 7, 127), 63);
    plugin.SendMidiMessage(0, PackMidiMessage(0xB0, 8, 1), 0);
    plugin.SendMidiMessage(0, PackMidiMessage(0xB1, 7, 1), 0);
    plugin.SendMidiMessage(0, PackMidiMessage(0xE0, 0, 96), 4);
    plugin.SetParamValue(0, 0.25f, false, false);
    plugin.SetParamValue(0, 0.5f, false, false);
    plugin.SetParamValue(ParamCount, 0.5f, false, false);
    // The values set directly come at offset 0, before the MIDI at 63, although they were given
    // later. At the same offset the last one wins: 0.5 replaces 0.25, and 127 replaces 0. The
    // bend's bytes 0 and 96 make 96 * 128 = 12288, which is 0.75 of 16384.
    EXPECT_EQ(ChangesOfBlock(rig), (TTexts{L"100 0:0.5 63:1", L"200 4:0.75"}));
    EXPECT_EQ(ChangesOfBlock(rig), TTexts());

    // These reuse the first block's queue.
    plugin.PitchBend(0, 0, -200, 1);
    // A bend in cents becomes 0.5 + cents / (2 * range in cents). At first the range is 2
    // semitones, so -200 gives 0.5 - 200 / 400 = 0. With 12 semitones, 600 gives 0.5 + 600 / 2400
    // = 0.75. A range of 0 counts as 2 semitones again, so 400 gives 0.5 + 400 / 400 = 1.5, which
    // is not limited to 1.
    plugin.SetPitchBendRange(12);
    plugin.PitchBend(0, 0, 600, 2);
    plugin.SetPitchBendRange(0);
    plugin.PitchBend(0, 0, 400, 3);
    EXPECT_EQ(ChangesOfBlock(rig), TTexts{L"200 1:0 2:0.75 3:1.5"});
}

TEST(Vst3Processing, BusesGetTheirChannelsAndInactiveOnesAreFlaggedSilent) {
    TVst3Rig rig;
    rig.Load().SetProcessMode(0x02);
    InspectBlock(rig, [](ProcessData& data) {
        EXPECT_EQ(std::tuple(data.processMode, data.numSamples, data.numInputs, data.numOutputs),
                  std::tuple(kOffline, 64, 2, 2));
        // One bit stands for each channel: the second input has one channel and so 0x1, the second
        // output has six and so 0x3F.
        EXPECT_EQ(std::tuple(data.inputs[0].silenceFlags, data.inputs[1].silenceFlags, data.outputs[1].silenceFlags),
                  std::tuple(0u, 0x1u, 0x3Fu));
        EXPECT_EQ(data.outputs[1].numChannels, 6);
        EXPECT_EQ(data.inputs[0].channelBuffers32[1][63], 1);
        // The owner gave no buffer for these.
        EXPECT_EQ(data.inputs[1].channelBuffers32[0][63], 0);
        // The plugin may write to an inactive bus too, so the last sample of its last channel has
        // to be real memory.
        data.outputs[1].channelBuffers32[5][63] = 1;
    });
}

TEST(Vst3Processing, TheContextDescribesTheTransport) {
    TVst3Rig rig;
    TVST3Plugin& plugin = rig.Load();
    const auto context = [&] {
        ProcessContext copy{};
        InspectBlock(rig, [&](ProcessData& data) { copy = *data.processContext; });
        return copy;
    };
    // The position and the cycle are in quarter notes. With bars of 4 quarters, position 9.5 lies
    // in the bar that begins at 8.
    rig.Host.Transport = {.Position = 9.5, .ClockInterval = 1000, .CycleStart = 4, .CycleEnd = 12};
    ProcessContext seen = context();
    EXPECT_EQ(rig.Host.TakeCalls(), TTexts{L"transport 15"});
    EXPECT_EQ(std::tuple(seen.state, seen.sampleRate, seen.tempo, seen.samplesToNextClock),
              std::tuple(0x2BF00u, 48000, 120, 0));
    EXPECT_EQ(std::tuple(seen.projectTimeMusic, seen.barPositionMusic, seen.cycleStartMusic, seen.cycleEndMusic),
              std::tuple(9.5, 8, 4, 12));

    plugin.SetPlaying(true);
    plugin.SetSongPosition(2300, false);
    plugin.SetTimeSignature({14, 4, 96});
    seen = context();
    // With a clock every 1000 samples, the next one after sample 2300 is at 3000, which is 700
    // away. Playing adds the bits 0x06 to the state.
    EXPECT_EQ(std::tuple(seen.state, seen.projectTimeSamples, seen.samplesToNextClock),
              std::tuple(0x2BF06u, 2300, 700));
    // A bar of 14 steps with 4 to the quarter lasts 3.5 quarters, so position 9.5 lies in the bar
    // that begins at 2 * 3.5 = 7. The numerator is a whole number, so 3.5 beats are told as 4.
    EXPECT_EQ(std::tuple(seen.barPositionMusic, seen.timeSigNumerator, seen.timeSigDenominator), std::tuple(7, 4, 4));

    // Neither an interval of 0 nor an empty time signature may lead to a division by zero. Without
    // a signature the state loses the bits 0x2800, those of the time signature and the bar
    // position, and both clock and bar read 0.
    rig.Host.Transport.ClockInterval = 0;
    plugin.SetTimeSignature({});
    seen = context();
    EXPECT_EQ(std::tuple(seen.state, seen.barPositionMusic, seen.samplesToNextClock), std::tuple(0x29706u, 0, 0));
}

TEST(Vst3Processing, ContinuousTimeCountsTheSamplesSinceActivation) {
    TVst3Rig rig;
    TVST3Plugin& plugin = rig.Load();
    std::vector<std::int64_t> times;
    rig.Watch(L"component.process", [&](TCall& call) {
        const ProcessContext& context = *static_cast<ProcessData*>(call.Data)->processContext;
        EXPECT_TRUE(context.state & ProcessContext::kContTimeValid);
        times.push_back(context.continousTimeSamples);
    });
    plugin.SetActive(true);
    for (const int frames : {64, 100, 36})
        rig.Process(frames);
    plugin.SetActive(false);
    plugin.SetActive(true);
    rig.Process(8);
    rig.Process(8);
    // Each block reports the time at its start: 0, 64, and 64 + 100 = 164. Activating again starts
    // from 0, although 200 samples had been played.
    EXPECT_EQ(times, (std::vector<std::int64_t>{0, 64, 164, 0, 8}));
}

TEST(Vst3Processing, AllocatesNothingInTheSteadyState) {
    TPluginLoadInfo info;
    const TTempFolder folder;
    info.SetFileName(folder.Copy(FixturePath(L"vst3_plugin.dll"), L"synth.vst3"));
    TVST3Plugin plugin(nullptr, info, TestAudioSettings);
    plugin.SetActive(true);
    float left[64] = {};
    float* const outputs[] = {left};
    // Each block has notes, a bend and an automated value at several offsets, so that the paths
    // for events and for parameter changes are both used.
    const auto play = [&] {
        for (int block = 0; block < 4; ++block) {
            plugin.NoteOn(0, 0, 60, 60, 100, 0, 0, 0, 0);
            plugin.NoteOff(0, 0, 60, 0, 0, 0, 9);
            plugin.PitchBend(0, 0, 50, 3);
            plugin.SetParamValue(0, 0.5f, false, true);
            plugin.Process({}, outputs, std::size(left));
        }
    };
    // On a thread of its own, as the host's audio thread is: an edit on the thread that made the controller goes to
    // the controller at once, which is no part of the audio path.
    std::size_t allocated = 0;
    // The first round lets buffers grow to the size they need, and only the second is counted. The
    // count is read on the audio thread before it ends, and the join makes it visible to the test.
    std::thread audio([&] {
        play();
        const TAllocationWatch allocations;
        play();
        allocated = allocations.Count();
    });
    audio.join();
    EXPECT_EQ(allocated, 0u);
}

TEST(Vst3Processing, ACrashInABlockIsRaisedAndItsEventsAreNotPlayedTwice) {
    TVst3Rig rig;
    rig.Load().NoteOn(0, 0, 60, 60, 100, 0, 0, 0, 0);
    rig.CrashIn(L"component.process");
    // The fault reaches the caller as an exception. The note was already handed to the block that
    // crashed, so the next block must begin without it.
    EXPECT_THROW(rig.Process(), EExternalFault);
    EXPECT_TRUE(EventsOfBlock(rig).empty());
}

TEST(Vst3Params, TheControllerHearsOfValuesWhenTheEditorIsSynchronised) {
    TVst3Rig rig(L"synth");
    TVST3Plugin& plugin = rig.Load();
    // Reporting is on, so the host hears of the value without waiting for the controller.
    // GetParamValue still gives 1, as it answers with what the controller knows.
    SetOnAnotherThread(plugin, 0, 0.75f, true);
    EXPECT_EQ(rig.Host.TakeCalls(), TTexts{L"automate 0 0.75"});
    EXPECT_EQ(plugin.GetParamValue(0), 1);

    plugin.NoteOn(0, 0, 60, 60, 100, 0, 0, 0, 0);
    rig.Process();
    plugin.SyncEditorParams();
    plugin.SyncEditorParams();
    // Only the first of the two calls hands the value over, since nothing is pending for the
    // second.
    EXPECT_EQ(rig.TakeCalls({L"setParam"}), TTexts{L"controller.setParam 100 0.75"});
    // The display follows the controller's new value, so "Gain", "75" and "%" show that it has
    // arrived. Indexes below 0 or past the last parameter give empty texts.
    EXPECT_EQ(plugin.GetParamName(0) + plugin.GetParamDisplay(0, false) + plugin.GetParamLabel(0), L"Gain75%");
    EXPECT_EQ(plugin.GetParamName(-1) + plugin.GetParamDisplay(ParamCount, false) + plugin.GetParamLabel(99), L"");

    // What the processor reported takes one more block, and is not fed back to it.
    rig.Process();
    plugin.SyncEditorParams();
    EXPECT_EQ(rig.TakeCalls({L"setParam"}), TTexts{L"controller.setParam 300 0.1"});
    EXPECT_EQ(ChangesOfBlock(rig), TTexts());
}

TEST(Vst3Params, AnEditInTheEditorReachesTheHostAndTheProcessor) {
    TVst3Rig rig;
    // The controller edits and asks for a restart while it is still being connected, in the middle
    // of loading. Neither may reach the host or the first block.
    rig.Watch(L"controller.connect", [&](TCall&) {
        rig.Probe->Handler->PerformEdit(GainID, 0);
        rig.Probe->Handler->RestartComponent(kReloadComponent);
    });
    TVST3Plugin& plugin = rig.Load();
    EXPECT_EQ(rig.Host.TakeCalls(), TTexts());
    EXPECT_EQ(ChangesOfBlock(rig), TTexts());

    // Running a block asks the host for its transport, so the record is emptied to leave only what
    // the edits cause.
    rig.Host.TakeCalls();
    rig.Probe->Handler->PerformEdit(BendID, 0.25);
    // No parameter has this ID, so the host has no index to be told of, but the processor gets the
    // change all the same. Turning poAutomation off also silences only the host: the gain edit
    // after it still reaches the processor. The queues come in the order of the edits.
    rig.Probe->Handler->PerformEdit(999, 1);
    plugin.SetOption(poAutomation, false);
    rig.Probe->Handler->PerformEdit(GainID, 0.5);
    EXPECT_EQ(rig.Host.TakeCalls(), TTexts{L"automate 1 0.25"});
    EXPECT_EQ(ChangesOfBlock(rig), (TTexts{L"200 0:0.25", L"999 0:1", L"100 0:0.5"}));
}

/// Values of one parameter that the controller was given, as the journal has them.
std::vector<double> ValuesSet(const TTexts& calls, ParamID id) {
    // The space at the end makes the ID match as a whole, so that 10 does not match a call for
    // 100.
    const std::wstring start = Format(L"controller.setParam %d ", id);
    std::vector<double> values;
    for (const std::wstring& call : calls) {
        if (call.starts_with(start))
            values.push_back(std::wcstod(call.c_str() + start.size(), nullptr));
    }
    return values;
}

TEST(Vst3Params, NoBlockWaitsForTheGuiThreadWhileItHandsTheControllerItsValues) {
    TVst3Rig rig(L"synth");
    TVST3Plugin& plugin = rig.Load();
    // The journal takes a lock, which a block would wait for. This notes the controller's calls, on the GUI thread
    // alone.
    TTexts given;
    auto note = [&](TCall& call) {
        if (call.Text.starts_with(L"controller.setParam"))
            given.emplace_back(call.Text);
        return false;
    };
    rig.Probe->OnCall = decltype(rig.Probe->OnCall)::Of(note);
    // Setting the values on other threads leaves one pending for each parameter, so
    // SyncEditorParams below has all of them to hand over.
    for (int index = 0; index < ParamCount; ++index)
        SetOnAnotherThread(plugin, index, 0.5f);

    const TEvent go;
    const TEvent done;
    std::atomic<bool> stop = false;
    TThread audio([&] {
        // `stop` is looked at only after `go` was set, so ending the thread takes both: the flag
        // first and then the event.
        while (go.Wait() && !stop) {
            plugin.SendMidiMessage(0, PackMidiMessage(0xB0, 7, 127), 0);
            ProcessOnes(plugin, 64);
            done.Set();
        }
    });
    audio.Start();
    int stalls = 0;
    int blocksInTime = 0;
    {
        // Whenever the GUI thread asks the heap for memory, it stands still until a block has run.
        const TAllocationHook stall([&] {
            ++stalls;
            go.Set();
            blocksInTime += done.Wait(5000);
        });
        plugin.SyncEditorParams();
    }
    stop = true;
    go.Set();
    audio.WaitFor();
    // Without a single stall no block would have run during the hand-over, and the equality below
    // would prove nothing.
    EXPECT_GT(stalls, 0);
    EXPECT_EQ(blocksInTime, stalls);
    EXPECT_EQ(given.size(), std::size_t{ParamCount});
}

TEST(Vst3Params, TheControllerGetsTheLatestValueFromEveryThreadAndThenNoMore) {
    TVst3Rig rig;
    TVST3Plugin& plugin = rig.Load();
    constexpr int Steps = 2000;
    const auto climb = [&](int index) {
        // The thread runs after `climb` has returned, so the index is captured by value, while the
        // plugin outlives both threads.
        return [&plugin, index] {
            for (int step = 1; step <= Steps; ++step)
                plugin.SetParamValue(index, static_cast<float>(step) / Steps, false, false);
        };
    };
    TThread gain(climb(0));
    TThread bend(climb(1));
    gain.Start();
    bend.Start();
    while (!gain.Finished() || !bend.Finished())
        plugin.SyncEditorParams();
    // A thread may set its last value after the loop's last call and before it is seen to have
    // finished, so one more call is needed to get it.
    plugin.SyncEditorParams();
    const TTexts calls = rig.TakeCalls({L"setParam"});
    plugin.SyncEditorParams();
    EXPECT_EQ(rig.TakeCalls({L"setParam"}), TTexts());

    for (const ParamID id : {GainID, BendID}) {
        SCOPED_TRACE(id);
        const std::vector<double> values = ValuesSet(calls, id);
        ASSERT_FALSE(values.empty());
        // The values were set in rising order from 1 / 2000 to 1. The controller may miss some of
        // them, but a fall would mean that an old value came after a newer one.
        EXPECT_TRUE(std::ranges::is_sorted(values));
        EXPECT_EQ(values.back(), 1);
    }
}

TEST(Vst3Restart, EachFlagRereadsAndReportsItsPart) {
    // The counts show what was read again and the texts what the host was told, and these differ:
    // kIoChanged reports only "io", yet the parameter count and the latency are new as well.
    // kLatencyChanged leaves the parameters as they were, and kMidiCCAssignmentChanged leaves
    // both.
    const struct {
        std::int32_t Flags;
        TTexts Reported;
        int ParamCount;
        int Latency;
    } cases[] = {
        {kReloadComponent, {L"io", L"latency", L"info 2"}, 2, 99},
        {kIoChanged, {L"io"}, 2, 99},
        {kParamValuesChanged, {L"info 2"}, 2, 99},
        {kParamTitlesChanged, {L"info 2"}, 2, 99},
        {kLatencyChanged, {L"latency"}, ParamCount, 99},
        {kMidiCCAssignmentChanged, {}, ParamCount, LatencySamples},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Flags);
        TVst3Rig rig;
        TVST3Plugin& plugin = rig.Load();
        // The answers change only after loading, so 2 and 99 can be seen only if the restart asked
        // for them again.
        rig.AnswerWith(L"controller.getParameterCount", 2);
        rig.AnswerWith(L"component.getLatency", 99);
        EXPECT_EQ(rig.Probe->Handler->RestartComponent(test.Flags), kResultOk);
        EXPECT_EQ(rig.Host.TakeCalls(), test.Reported);
        EXPECT_EQ(std::pair(plugin.ParamCount, plugin.Latency), std::pair(test.ParamCount, test.Latency));
    }
}

// The controller answers on the thread that made it, which made the plugin too.
TEST(Vst3Restart, NewMidiAssignmentsAreReadOnTheControllersThread) {
    const struct {
        std::int32_t Flags;
        bool OnAnotherThread;
    } cases[] = {
        {kMidiCCAssignmentChanged, false},
        {kMidiCCAssignmentChanged, true},
        {kReloadComponent, true},
    };
    for (const auto [flags, onAnotherThread] : cases) {
        SCOPED_TRACE(testing::Message() << flags << (onAnotherThread ? " on another thread" : ""));
        TVst3Rig rig;
        TVST3Plugin& plugin = rig.Load();
        const auto changesOfController = [&](std::uint8_t controller) {
            plugin.SendMidiMessage(0, PackMidiMessage(0xB0, controller, 0), 0);
            return ChangesOfBlock(rig);
        };
        // From here on the fixture assigns the gain to controller 8 in place of 7, but the plugin
        // learns of it only when it asks again.
        rig.Probe->GainController = 8;
        const auto restart = [&] { rig.Probe->Handler->RestartComponent(flags); };
        if (onAnotherThread) {
            TThread restarting(restart);
            restarting.Start();
            // The restart has to finish while this thread does nothing but wait for it, so it
            // can't leave the questions to this thread and wait for the answers. They are asked in
            // SyncEditorParams below.
            ASSERT_TRUE(restarting.WaitFor(10'000));
            // The MIDI until then reaches the parameters of the old assignments.
            EXPECT_EQ(changesOfController(7), TTexts{L"100 0:0"});
            plugin.SyncEditorParams();
        } else {
            restart();
        }
        EXPECT_EQ(changesOfController(8), TTexts{L"100 0:0"});
        EXPECT_EQ(changesOfController(7), TTexts());
        EXPECT_EQ(rig.Probe->MappingAskedElsewhere, 0);
    }
}

TEST(Vst3Restart, ABlockKeepsItsBusesThroughARestartFromAnyThread) {
    TVst3Rig rig;
    rig.Load();
    InspectBlock(rig, [&](ProcessData& data) {
        const auto restartWith = [&](int outputCount) {
            rig.AnswerWith(L"component.getBusCount 0 1", outputCount);
            rig.Probe->Handler->RestartComponent(kIoChanged);
        };
        restartWith(1);
        // Waiting for it shows that a restart does not wait for the block.
        TThread([&] { restartWith(0); }).Start();
        // The plugin already shows the new count of 0, while the running block still has the
        // second output with its six channels.
        EXPECT_EQ(rig.Plugin->OutputBusCount(), 0);
        EXPECT_EQ(data.outputs[1].numChannels, 6);
        // Leaves one output bus as the last answer, which the next block then gets.
        restartWith(1);
    });
    InspectBlock(rig, [](ProcessData& data) { EXPECT_EQ(data.numOutputs, 1); });
}

TEST(Vst3Restart, ATableMadeWhileABlockRunsReceivesWhatTheProcessorReports) {
    TVst3Rig rig(L"synth");
    TVST3Plugin& plugin = rig.Load();
    rig.Process();
    plugin.NoteOn(0, 0, 60, 60, 100, 0, 0, 0, 0);
    SetOnAnotherThread(plugin, 1, 0.25f);
    bool restartedInTime = false;
    // The thread is only made here. It starts inside the block, where the parameter table is
    // replaced by one without the last parameter, and has to finish before the block does.
    TThread restart([&] { rig.Probe->Handler->RestartComponent(kParamTitlesChanged); });
    InspectBlock(rig, [&](ProcessData&) {
        rig.AnswerWith(L"controller.getParameterCount", ParamCount - 1);
        restart.Start();
        restartedInTime = restart.WaitFor(10000);
    });
    EXPECT_TRUE(restartedInTime);
    EXPECT_EQ(plugin.ParamCount, ParamCount - 1);
    rig.Process();
    rig.TakeCalls();
    // The value set before the restart is still pending in the new table, for a parameter that it keeps.
    plugin.SyncEditorParams();
    EXPECT_EQ(rig.TakeCalls({L"setParam"}), (TTexts{L"controller.setParam 200 0.25", L"controller.setParam 300 0.1"}));
}

TEST(Vst3Restart, SurvivesTablesThatChangeWhileAudioRuns) {
    TVst3Rig rig;
    std::atomic<int> round = 0;
    const auto varyCounts = [&](TCall& call) {
        const bool isParams = call.Text == L"controller.getParameterCount";
        // Even rounds have no parameters and one bus for each direction, odd rounds have 300
        // parameters and two buses. The result is written for any call, but the hook returns true
        // only for the counts.
        call.Result = isParams ? round % 2 * 300 : 1 + round % 2;
        return isParams || call.Text.starts_with(L"component.getBusCount 0");
    };
    rig.Probe->OnCall = decltype(rig.Probe->OnCall)::Of(varyCounts);
    // Made after the hook is in place, so loading already gets the varied answers.
    TVST3Plugin plugin(nullptr, rig.LoadInfo, TestAudioSettings);

    TThread restarts([&] {
        for (; round < 300; ++round)
            rig.Probe->Handler->RestartComponent(kReloadComponent);
    });
    restarts.Start();
    while (!restarts.Finished()) {
        // Index 299 exists only while the table has 300 parameters, so the same call meets it both
        // as the last index and as one far out of range.
        plugin.SetParamValue(299, 1, false, false);
        plugin.SendMidiMessage(0, PackMidiMessage(0xB0, 7, 127), 0);
        // Whatever table the block runs with, the ones that go in have to come out unchanged.
        ASSERT_EQ(ProcessOnes(plugin, 64)[1].back(), 1);
        plugin.SyncEditorParams();
    }
}

} // namespace
} // namespace rb
