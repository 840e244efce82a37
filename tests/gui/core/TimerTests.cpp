/*
 * Tests a timer that ticks on another thread and delivers its events as messages on the GUI
 * thread, then the shared repeat timer and the frame period taken from the compositor. Ticks
 * arrive only while messages are pumped, so a test can act as a busy thread simply by not pumping.
 * Real time is never measured: tests wait for a condition, and they use an interval of 1 ms for
 * ticks that must come and of an hour for ticks that must not.
 */
#include "foundation/NewerApis.h"
#include "gui/core/FramePeriod.h"
#include "gui/core/QuickTimer.h"
#include "runtime/Scope.h"
#include "support/MessagePump.h"
#include "support/UiScripts.h"

#include <thread>

namespace rb {
namespace {

class TProbedTimer : public TQuickTimer {
public:
    explicit TProbedTimer(TComponent* owner) : TQuickTimer(owner) {
        SetInterval(1);
        OnTimer = Bind<&TProbedTimer::Record>(this);
    }

    /// These wait as a busy GUI thread would: without handling messages.
    void WaitUntilQueued() const {
        while (!HasQueuedTick())
            std::this_thread::yield();
    }
    void WaitUntilMerged(int ticks) const {
        while (FTickCount < ticks)
            std::this_thread::yield();
    }
    bool HasQueuedTick() const {
        MSG message;
        // PM_NOREMOVE leaves the tick in the queue, so looking does not change what will be
        // delivered.
        return PeekMessageW(&message, FWindow, QuickTimerMessage, QuickTimerMessage, PM_NOREMOVE);
    }
    void QueueTick(int merged) { PostTick(merged); }

    std::vector<int> Delivered;
    int Starts = 0;

protected:
    bool StartTimer() override {
        // Counted before the base class starts the timer, so a restart shows even when no tick
        // follows.
        ++Starts;
        return TQuickTimer::StartTimer();
    }

private:
    // The count belongs to the event that is running and is 0 again afterwards, so it has to be
    // noted here.
    void Record(TObject*) { Delivered.push_back(DeliveredCount()); }
};

// One hour in milliseconds.
constexpr int Never = 3'600'000;

/// Stands in for a compositor whose display has this rate.
class TFakeCompositor {
public:
    explicit TFakeCompositor(UINT32 hertz) {
        // The functions below go into plain function pointers and so cannot capture anything. The
        // rate is therefore static.
        Hertz = hertz;
        NewerApis.DwmIsCompositionEnabled = [](BOOL* on) { return *on = TRUE, S_OK; };
        NewerApis.DwmGetCompositionTimingInfo = [](HWND, DWM_TIMING_INFO* timing) {
            LARGE_INTEGER frequency, now;
            QueryPerformanceFrequency(&frequency);
            QueryPerformanceCounter(&now);
            timing->rateRefresh = {Hertz, 1};
            // A rate of 0 stands for a display that reports none and must not be divided by.
            timing->qpcRefreshPeriod = Hertz ? frequency.QuadPart / Hertz : 0;
            timing->qpcVBlank = now.QuadPart;
            AskedBy = GetCurrentThreadId();
            return S_OK;
        };
    }

    static inline UINT32 Hertz = 0;
    // Atomic, because the timer may ask from a thread other than the one that reads it.
    static inline std::atomic<DWORD> AskedBy = 0;

private:
    // Members are initialised before the constructor's body runs, so this holds the real functions
    // by the time they are replaced, and puts them back at the end.
    TScopedValue<TNewerApis> FReal{NewerApis, NewerApis};
};

TEST(QuickTimer, FiresOnTheGuiThreadAndMayBeFreedInsideItsEvent) {
    auto timer = MakeComponent<TQuickTimer>();
    std::vector<DWORD> threads;
    auto tick = [&](TObject* sender) {
        EXPECT_EQ(sender, timer.get());
        threads.push_back(GetCurrentThreadId());
        // The third event destroys the timer while its own call is still running.
        if (threads.size() == 3)
            timer.reset();
    };
    timer->OnTimer = TNotifyEvent::Of(tick);
    timer->SetInterval(1);
    timer->SetResolution(0);
    timer->SetEnabled(true);
    ASSERT_TRUE(PumpUntil([&] { return !timer; }));
    // Gives a tick left in the queue the chance to arrive. A fourth entry would show that it
    // outlived its timer.
    PumpMessages();
    EXPECT_EQ(threads, std::vector<DWORD>(3, GetCurrentThreadId()));
}

TEST(QuickTimer, MergesTheTicksThatABusyThreadMisses) {
    // Without a compositor, video mode merges in the same way.
    for (const TQuickTimerMode mode : {QT_Normal, QT_Video}) {
        const auto timer = MakeComponent<TProbedTimer>();
        timer->Mode = mode;
        timer->NoOverflow = mode == QT_Normal;
        timer->SetEnabled(true);
        timer->WaitUntilMerged(4);
        ASSERT_TRUE(PumpUntil([&] { return timer->Delivered.size() >= 2; }));
        // The first tick was queued before any was missed, so it carries 0. The next one brings
        // the four or more that were merged while the thread was busy.
        EXPECT_EQ(timer->Delivered[0], 0);
        EXPECT_GE(timer->Delivered[1], 4);
        EXPECT_EQ(timer->DeliveredCount(), 0);
    }
}

TEST(QuickTimer, StoppingDropsItsOwnQueuedTicksAndNothingElse) {
    const auto stopped = MakeComponent<TProbedTimer>();
    const auto other = MakeComponent<TProbedTimer>();
    other->SetInterval(Never);
    other->SetEnabled(true);
    stopped->SetEnabled(true);
    stopped->WaitUntilQueued();
    // This timer's interval is an hour, so 7 and 8 are the only ticks it can deliver.
    other->QueueTick(7);
    other->QueueTick(8);
    // PeekMessage returns WM_QUIT whatever message range it is asked for, so clearing out queued
    // ticks could swallow it, exit code and all.
    PostQuitMessage(42);

    stopped->SetEnabled(false);

    MSG message{};
    // The loop is written out to keep hold of the quit message, which comes after the posted
    // ticks.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        DispatchMessageW(&message);
    EXPECT_EQ(message.message, UINT{WM_QUIT});
    EXPECT_EQ(message.wParam, 42u);
    EXPECT_TRUE(stopped->Delivered.empty());
    EXPECT_EQ(other->Delivered, (std::vector{7, 8}));
}

TEST(QuickTimer, OnlyANewIntervalRestartsItAndOnlyWhileEnabled) {
    const auto timer = MakeComponent<TProbedTimer>();
    timer->SetInterval(Never);
    EXPECT_EQ(timer->Starts, 0);
    timer->SetEnabled(true);
    timer->SetInterval(Never);
    // Setting the interval it already has must not start the timer a second time, as that would
    // put off the next tick.
    EXPECT_EQ(timer->Starts, 1);
    timer->SetInterval(1);
    // The old interval had an hour to run, so a tick now proves the restart.
    EXPECT_TRUE(PumpUntil([&] { return !timer->Delivered.empty(); }));
}

TEST(QuickTimer, KeepsTickingAfterAnEventRaises) {
    int reported = 0;
    auto report = [&](std::exception_ptr) { ++reported; };
    const TScopedValue hook(Application().OnException, decltype(TApplication::OnException)::Of(report));
    auto fail = [](TObject*) { throw Exception(L"in the event"); };
    const auto timer = MakeComponent<TProbedTimer>();
    timer->OnTimer = TNotifyEvent::Of(fail);
    // With this flag ticks are merged while one is pending. The pending state has to end even when
    // the event throws, or no second report would come.
    timer->NoOverflow = true;
    timer->SetEnabled(true);
    EXPECT_TRUE(PumpUntil([&] { return reported >= 2; }));
}

TEST(QuickTimer, VideoModeAimsEachTickAtAVerticalBlank) {
    // Counts are microseconds here, on a display of 100 Hz.
    EXPECT_EQ(VideoTickDelay(20, -3'000, 10'000, 1'000'000), 17 + 2);
    EXPECT_EQ(VideoTickDelay(20, 4'000, 10'000, 1'000'000), 24 + 2);
    // One and a half times 6 is 9, less than the way to the blank.
    EXPECT_EQ(VideoTickDelay(6, 9'000, 10'000, 1'000'000), 9) << "at most one and a half intervals";
    EXPECT_EQ(VideoTickDelay(1, -4'000, 10'000, 1'000'000), 1);

    const TFakeCompositor compositor(100);
    const auto timer = MakeComponent<TProbedTimer>();
    timer->Mode = QT_Video;
    timer->SetInterval(10);
    timer->SetEnabled(true);
    ASSERT_TRUE(PumpUntil([&] { return timer->Delivered.size() >= 3; }));
    // The compositor is asked on the timer's thread, so a slow answer does not hold up the GUI.
    EXPECT_NE(compositor.AskedBy, GetCurrentThreadId());
}

struct TRepeater {
    void Tick(TObject*) { ++Ticks; }
    void Other(TObject*) {}
    int Ticks = 0;
};

TEST(RepeatTimer, BelongsToWhoeverStartedItLast) {
    TRepeater first, second;
    EXPECT_FALSE(StopRepeatTimerFor(&first));
    StartRepeatTimer(1, Bind<&TRepeater::Tick>(&first));
    // There is one repeat timer for all, so this start takes it away from the first object. No
    // message is pumped in between, hence no tick for the first.
    StartRepeatTimer(1, Bind<&TRepeater::Tick>(&second));
    EXPECT_FALSE(StopRepeatTimer(Bind<&TRepeater::Tick>(&first)));
    // The method must match as well as the object, while StopRepeatTimerFor goes by the object
    // alone.
    EXPECT_FALSE(StopRepeatTimer(Bind<&TRepeater::Other>(&second)));
    EXPECT_FALSE(StopRepeatTimerFor(&first));
    ASSERT_TRUE(PumpUntil([&] { return second.Ticks >= 2; }));
    EXPECT_EQ(first.Ticks, 0);
    EXPECT_TRUE(StopRepeatTimerFor(&second));
    EXPECT_FALSE(RepeatTimer()->Enabled());

    DoneQuickTimers();
    StartRepeatTimer(1, Bind<&TRepeater::Tick>(&first));
    EXPECT_TRUE(PumpUntil([&] { return first.Ticks > 0; })) << "after a shut-down, as when the library is loaded again";
    EXPECT_TRUE(StopRepeatTimer(Bind<&TRepeater::Tick>(&first)));
}

TEST(FramePeriod, IsMeasuredWhereItCanBeAndElseEstimated) {
    // 1000 / 60 is cut down to 16, and one extra frame gives 2000 / 60 = 33. At 144 Hz a refresh
    // takes about 7 ms, so the 12 covers more than one.
    for (const auto& [hertz, extraFrames, period] : {std::tuple{60, 0, 16}, {60, 1, 33}, {144, 0, 12}, {50, 0, 20}}) {
        const TFakeCompositor compositor(hertz);
        EXPECT_EQ(GetRefreshFramePeriod(extraFrames), period) << hertz;
    }
    for (const int unusable : {0, 30}) {
        const TFakeCompositor compositor(unusable);
        // A negative period marks an estimate, made here because the compositor's rate is of no
        // use.
        EXPECT_LT(GetRefreshFramePeriod(0), 0) << unusable;
    }
    // 2000 / 144 is cut down to 13 and 2000 / 60 to 33. Windows reports a rate of 1 for the
    // hardware's default, so it is treated like 60 Hz and not as a frame of a whole second.
    EXPECT_EQ(EstimateFramePeriod(1, 144), -13);
    EXPECT_EQ(EstimateFramePeriod(2, 60), -33);
    EXPECT_EQ(EstimateFramePeriod(1, 1), -16);
}

} // namespace
} // namespace rb
