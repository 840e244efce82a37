/*
 * Puts the instrument under load in three ways: many sample rates and block lengths, an audio
 * thread racing the editor and state calls, and bridge processes killed in mid-call. Sound is
 * rendered with RenderLeft and judged by Peak, by MeasureNote or by exact comparison with an
 * undisturbed run. Random choices come from seeded dice, though thread timing still varies between
 * runs.
 */
#include "instrument/support/Product.h"
#include "runtime/Exceptions.h"
#include "runtime/Thread.h"
#include "runtime/WinGeometry.h"
#include "support/ForeignWindow.h"
#include "support/MessagePump.h"
#include "support/RealInput.h"
#include "support/Sound.h"

#include <deque>
#include <gtest/gtest.h>
#include <random>

namespace rb {
namespace {

/// Seeded, so that a failure can be repeated.
class TDice {
public:
    explicit TDice(unsigned seed) : FRandom(seed) {}
    // Gives 0 to limit - 1; the limit must be positive.
    int Below(int limit) { return static_cast<int>(FRandom() % limit); }

private:
    std::mt19937 FRandom;
};

constexpr float Loud = 20; // Beyond anything that the amplifier can give.

TEST(AudioFormats, EveryRateAndBlockLengthPlaysInTuneWithoutDeactivating) {
    TProduct product;
    const auto instrument = product.Create();
    // The loop below renders blocks both shorter and far longer than the 256 frames announced
    // here.
    instrument->Dispatch(TInstrument::SetBlockSize, 0, 256);
    for (const int rate : {44100, 192000, 48000, 96000, 88200, 176400}) {
        instrument->Dispatch(TInstrument::SetSampleRate, 0, rate);
        for (const int blockFrames : {1, 7, 256, 1023, 16384}) {
            SCOPED_TRACE(testing::Message() << rate << " Hz, " << blockFrames << " frames");
            instrument->Dispatch(TInstrument::Reset);
            RenderLeft(*instrument, rate / 4, 16384);
            // The note sounds on after KillVoice, which is why its pitch can be measured further
            // down.
            instrument->KillVoice(instrument->TriggerVoice(57));
            // Passes over the first tenth of a second, so the pitch is measured after the attack.
            EXPECT_LT(Peak(RenderLeft(*instrument, rate / 10, 16384)), 1);

            // At least 20 ms, or one whole block if that is longer. At 44100 Hz and 256 frames
            // this is 882 samples, so MeasureNote compares windows of 441, enough for the period
            // of note 57: 44100 / 220 Hz, about 200 samples.
            const auto sound = RenderLeft(*instrument, std::max(rate / 50, blockFrames), blockFrames);
            EXPECT_LT(Peak(sound), 1);
            EXPECT_NEAR(MeasureNote(sound, rate), 57, 0.1);
        }
    }
}

/// The host's audio thread at its busiest: notes, bends and automation with every block.
class TBusyAudioThread {
public:
    std::atomic<int> Blocks = 0;
    std::atomic<float> Loudest = 0;

    explicit TBusyAudioThread(TInstrument& instrument) : FInstrument(instrument) { FThread.Start(); }

private:
    void Run() {
        while (!FThread.Terminated()) {
            if (FDice.Below(3) == 0)
                FVoices.push_back(FInstrument.TriggerVoice(static_cast<float>(36 + FDice.Below(40))));
            // Holds at most 0 to 11 voices, drawn anew for each block, so releases come in bursts.
            ReleaseVoicesDownTo(FDice.Below(12));
            FInstrument.ProcessEvent(TInstrument::Pitch, FDice.Below(400) - 200);
            FInstrument.ProcessParam(FDice.Below(29), FDice.Below(65537),
                                     TInstrument::Set | TInstrument::UpdateControl | TInstrument::Scaled);
            // Only this thread writes Loudest, so the separate load and store lose nothing. Peak
            // answers infinity for a sample that is not finite, which then fails the upper bound
            // in the test.
            Loudest = std::max(Loudest.load(), Peak(RenderLeft(FInstrument, 1 + FDice.Below(600))));
            ++Blocks;
        }
        // Lets go of the voices still held, or the silence check after the thread has ended would
        // hear them.
        ReleaseVoicesDownTo(0);
    }

    void ReleaseVoicesDownTo(int count) {
        // Oldest first; each voice is released before it is killed, and its handle is not used
        // again.
        for (; std::ssize(FVoices) > count; FVoices.pop_front()) {
            FInstrument.ReleaseVoice(FVoices.front());
            FInstrument.KillVoice(FVoices.front());
        }
    }

    TInstrument& FInstrument;
    TDice FDice{1};
    std::deque<TInstrument::TVoice> FVoices;
    // Declared last, so it is built after the members that Run uses and destroyed before them.
    TThread FThread{[this] { Run(); }};
};

TEST(BusyHost, AutomationEditingAndRestoringAtOnceLeaveNoNoteStuck) {
    TProduct product;
    const TForeignWindow window({0, 0, 640, 480});
    const auto instrument = product.Create();
    const TBytes state = instrument->SaveState();
    // Separate from the audio thread's dice, as one generator must not be used by two threads at
    // once.
    TDice dice(2);

    const std::function<void()> actions[] = {
        [&] {
            instrument->ShowEditorIn(window.Handle());
            PumpMessages();
            // Points are on the screen; they match the window's own because it is placed at 0, 0.
            DragMouse({146, 264}, {146, 230 + dice.Below(70)});
            DragMouse({230, 130}, {170 + dice.Below(200), 130});
        },
        [&] { instrument->ShowEditorIn(nullptr); },
        [&] { instrument->RestoreState(dice.Below(2) ? state : instrument->SaveState()); },
        [&] { instrument->Dispatch(TInstrument::SelectProgram, dice.Below(5)); },
        [&] { instrument->EditorPicture(400, 404); },
    };
    {
        // The inner block ends the audio thread before the silence check renders from this one.
        const TBusyAudioThread audio(*instrument);
        for (int round = 0; round < 300; ++round) {
            actions[dice.Below(std::size(actions))]();
            // The count is read after the action, so each round needs a block finished since then.
            // An audio thread that has locked up fails here.
            ASSERT_TRUE(PumpUntil([&, seen = audio.Blocks.load()] { return audio.Blocks > seen; }));
        }
        // Shows that notes really sounded, without which the silence check would prove nothing.
        EXPECT_GT(audio.Loudest, 0.1);
        EXPECT_LT(audio.Loudest, Loud);
    }

    // With the longest sustain, a note that had missed its release would still sound.
    constexpr int Damp = 7, VelocityDamp = 9, Feedback = 15;
    instrument->Automate(Damp, 0);
    instrument->Automate(VelocityDamp, 0);
    instrument->Automate(Feedback, 65535);
    // Gives properly released notes time to die away before the next 1000 frames are measured.
    RenderLeft(*instrument, 44100);
    EXPECT_LT(Peak(RenderLeft(*instrument, 1000)), 1e-5);
    EXPECT_FALSE(product.Host.ParamChanges.empty());
    EXPECT_TRUE(product.Host.MessageBoxes.empty());
}

/// Fails the test when the call takes a second or more.
template <typename Call>
void Promptly(const char* what, Call call) {
    // The time is taken after the call returns, so a slow call is reported but one that hangs is
    // not cut short.
    const ULONGLONG start = GetTickCount64();
    call();
    EXPECT_LT(GetTickCount64() - start, 1000u) << what;
}

TKernelHandle NewestBridge(const std::vector<TKernelHandle>& older) {
    for (TKernelHandle& bridge : BridgeProcesses()) {
        const auto same = [&](const TKernelHandle& old) {
            // Compares process ids, because two handles to one process can differ. The open
            // handles in `older` keep their ids from being reused.
            return GetProcessId(old.get()) == GetProcessId(bridge.get());
        };
        if (std::ranges::none_of(older, same))
            return std::move(bridge);
    }
    throw Exception(L"The instance has no bridge");
}

TEST(SixteenInstances, OneLosesItsBridgeAHundredTimesAndTheOthersPlayOn) {
    constexpr int Rounds = 100, Frames = 256;
    const auto playRound = [](TInstrument& instrument, int round) {
        // Notes run from 40 to 63 and start over: round 23 plays 63, round 24 plays 40 again.
        instrument.KillVoice(instrument.TriggerVoice(static_cast<float>(40 + round % 24)));
        return RenderLeft(instrument, Frames);
    };
    TProduct product;
    std::vector<std::vector<float>> undisturbed;
    // The reference run: one instance plays all rounds with nothing else going on. It is gone when
    // the loop ends, so its bridge should not be among those counted below.
    for (const auto alone = product.Create(); undisturbed.size() < Rounds;)
        undisturbed.push_back(playRound(*alone, static_cast<int>(undisturbed.size())));

    std::vector<std::unique_ptr<TInstrument>> others(15);
    std::ranges::generate(others, [&] { return product.Create(); });
    const auto otherBridges = BridgeProcesses();
    // One bridge for each instance, so killing the victim's leaves the others theirs.
    ASSERT_EQ(otherBridges.size(), others.size());

    TDice dice(3);
    for (int round = 0; round < Rounds; ++round) {
        auto victim = product.Create();
        // The victim is the newest instance, so its bridge is the one not in the earlier list.
        const TKernelHandle bridge = NewestBridge(otherBridges);
        const TBytes state = victim->SaveState();
        const std::pair<const char*, std::function<void()>> calls[] = {
            {"render", [&] { playRound(*victim, round); }},
            {"automate", [&] { victim->Automate(3, dice.Below(65536)); }},
            {"restore", [&] { victim->RestoreState(state); }},
            {"select a program", [&] { victim->Dispatch(TInstrument::SelectProgram, 1); }},
            {"render a longer block", [&] { RenderLeft(*victim, 16384, 16384); }},
            {"handle messages", PumpMessages},
        };

        // The killer wakes while one of the calls after the chosen one is under way.
        const TEvent moment;
        // Uses `moment` and `bridge` by reference; both are declared earlier and so outlive the
        // thread.
        TThread killer([&] {
            moment.Wait();
            Kill(bridge);
        });
        killer.Start();
        // Starts between -7 and 0. A draw of 3 makes three calls with the bridge alive, then sets
        // the event at step 0 and makes eight more. Step 0 is always reached, so the killer never
        // waits in vain.
        for (int step = -dice.Below(8); step < 8; ++step) {
            if (step == 0)
                moment.Set();
            const auto& [what, call] = calls[dice.Below(std::size(calls))];
            Promptly(what, call);
        }
        // Destruction must be quick too, even though the bridge it would talk to may be dead.
        Promptly("destroy", [&] { victim.reset(); });

        for (const auto& other : others)
            ASSERT_EQ(playRound(*other, round), undisturbed[round]) << round;
    }
    EXPECT_TRUE(product.Host.MessageBoxes.empty());
}

} // namespace
} // namespace rb
