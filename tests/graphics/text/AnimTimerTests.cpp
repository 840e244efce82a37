/*
 * Checks how a shared animation timer keeps its list of callbacks, and when it ticks. Two tests
 * step a manual timer, so they can count exactly who is called in each frame; the last one pumps
 * messages until real ticks arrive. All of them register the events of TAnimation, which counts
 * its calls and can run an action inside the callback.
 */
#include "support/ManualAnimTimer.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

// Both events are bound to this instance, so it must stay in place while they are registered. They
// share one counter, which lets a test register the same object twice.
struct TAnimation {
    std::function<void()> Action = [] {};
    int Frames = 0;
    TAnimFrameEvent Event = Bind<&TAnimation::Frame>(this);
    TAnimFrameEvent Second = Bind<&TAnimation::Count>(this);

    void Count() { ++Frames; }
    void Frame() {
        Count();
        Action();
    }
};

TEST(SharedAnimTimer, AnswersTruthfully) {
    const TManualAnimTimer timer;
    TAnimation first, other;
    const TAnimFrameEvent empty;
    EXPECT_EQ(timer->Register(&empty), AnimNotRegistered);
    EXPECT_EQ(timer->Register(&first.Event), AnimRegistered);
    EXPECT_EQ(timer->Register(&first.Event), AnimRegisteredDontCall);
    EXPECT_FALSE(timer->Unregister(&other.Event));
    EXPECT_FALSE(timer->Unregister(&first.Second));
    timer->Register(&first.Second);
    timer->Register(&other.Event);
    timer.Step();
    // One step calls both events of the object.
    EXPECT_EQ(first.Frames, 2);

    EXPECT_TRUE(timer->UnregisterObject(&first));
    EXPECT_FALSE(timer->UnregisterObject(&first));
    other.Action = [&] { EXPECT_EQ(timer->ElapsedFrames(), 3); };
    // Three elapsed frames reach a callback as one call, so other goes from 1 to 2.
    timer->Step(3);
    EXPECT_EQ(first.Frames, 2);
    EXPECT_EQ(other.Frames, 2);
    EXPECT_TRUE(timer->Unregister(&other.Event));
}

TEST(SharedAnimTimer, CallbacksMayChangeTheListNestAndRaise) {
    const TManualAnimTimer timer;
    TAnimation changer, removed, raiser, nester, added;
    changer.Action = [&] {
        timer->Unregister(&changer.Event);
        timer->UnregisterObject(&removed);
        timer->Register(&added.Event);
    };
    raiser.Action = [] { throw std::runtime_error("frame"); };
    for (TAnimation* animation : {&changer, &removed, &raiser, &nester})
        timer->Register(&animation->Event);
    const auto frames = [&] {
        return std::vector{changer.Frames, removed.Frames, raiser.Frames, nester.Frames, added.Frames};
    };
    timer.Step();
    // In this step removed is dropped before its turn, added has to wait for the next step, and
    // the exception from raiser doesn't keep nester from its call.
    EXPECT_EQ(frames(), (std::vector{1, 0, 1, 1, 0}));

    // As when a callback opens a menu, whose message loop keeps the other animations going.
    nester.Action = [&] { timer.Step(); };
    timer.Step();
    // The nested step calls raiser and added once more but not nester, which is still running:
    // raiser goes from 1 to 3, nester from 1 to 2 and added from 0 to 2.
    EXPECT_EQ(frames(), (std::vector{1, 0, 3, 2, 2}));
}

TEST(SharedAnimTimer, TicksFromTheMessageLoopWhileSomethingIsRegistered) {
    ISharedAnimTimer* const timer = GlyphVault.AcquireSharedAnimTimer();
    EXPECT_EQ(timer->FramePeriod(), 16);
    EXPECT_FALSE(timer->IsTicking());

    const DWORD thread = GetCurrentThreadId();
    TAnimation animation;
    animation.Action = [&] {
        EXPECT_EQ(GetCurrentThreadId(), thread);
        EXPECT_GE(timer->ElapsedFrames(), 1);
        timer->SetFramePeriod(10);
        if (animation.Frames == 3)
            timer->Unregister(&animation.Event);
    };
    timer->Register(&animation.Event);
    // Another product in the process comes and goes.
    GlyphVault.AcquireSharedAnimTimer()->Release();
    EXPECT_TRUE(PumpUntil([&] { return animation.Frames == 3; }));
    EXPECT_EQ(timer->FramePeriod(), 10);
    EXPECT_FALSE(timer->IsTicking());

    timer->Register(&animation.Event);
    timer->Release();
    // The event is still registered, yet releasing the timer has ended the ticking.
    EXPECT_FALSE(timer->IsTicking());
}

} // namespace
} // namespace rb
