#include "catalogue/scanner/ThreadedActivity.h"
#include "runtime/Handles.h"
#include "runtime/Sync.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace rb {
namespace {

using TClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr TMilliseconds Patience = 30'000;

/// Work that notes when and on which thread it runs, tells of each run, and is finished after every `runs` of them.
class TNotedWork final : public TThreadedActivity {
public:
    struct TRun {
        TClock::time_point Time;
        DWORD ThreadId;
    };

    TNotedWork(TMilliseconds interval, int runs) : TThreadedActivity(interval, false), FRuns(runs) {}
    ~TNotedWork() override { Stop(); }

    std::vector<TRun> Runs() const {
        const TLock lock(FLock);
        return FNoted;
    }

    /// Counts the runs, so that none is missed when two come close together.
    bool WaitForRun(TMilliseconds timeout) const { return WaitForSingleObject(FRan.get(), timeout) == WAIT_OBJECT_0; }

private:
    bool Run() override {
        bool finished = false;
        {
            const TLock lock(FLock);
            FNoted.push_back({TClock::now(), GetCurrentThreadId()});
            finished = FNoted.size() % FRuns == 0;
        }
        ReleaseSemaphore(FRan.get(), 1, nullptr);
        return finished;
    }

    const std::size_t FRuns;
    mutable TCriticalSection FLock;
    std::vector<TRun> FNoted;
    const TKernelHandle FRan{CreateSemaphoreW(nullptr, 0, 1000, nullptr)};
};

TEST(ThreadedActivity, TheWorkRunsAtEachIntervalFromTheStartUntilItIsFinished) {
    constexpr TMilliseconds Interval = 40;
    TNotedWork work(Interval, 3);
    const TClock::time_point start = TClock::now();
    work.Start();
    ASSERT_TRUE(work.WaitForRun(Patience));
    // Started already, so the work goes on as it was.
    work.Start();
    ASSERT_TRUE(work.WaitForRun(Patience));
    ASSERT_TRUE(work.WaitForRun(Patience));

    // Finished: it stays started until stopped, and does not run again until then.
    EXPECT_TRUE(work.Started());
    work.Start();
    EXPECT_FALSE(work.WaitForRun(5 * Interval));
    const std::vector<TNotedWork::TRun> runs = work.Runs();
    ASSERT_EQ(runs.size(), 3u);
    // Never before its interval is up: the first an interval after the start, each other an interval after the last.
    TClock::time_point previous = start;
    for (const TNotedWork::TRun& run : runs) {
        EXPECT_GE(run.Time - previous, milliseconds(Interval / 2));
        EXPECT_EQ(run.ThreadId, runs[0].ThreadId);
        previous = run.Time;
    }
    EXPECT_NE(runs[0].ThreadId, GetCurrentThreadId());

    work.Stop();
    EXPECT_FALSE(work.Started());
    work.Start();
    ASSERT_TRUE(work.WaitForRun(Patience)) << "a stopped activity starts again";
    EXPECT_EQ(work.Runs().size(), 4u);
}

TEST(ThreadedActivity, StopDoesNotWaitOutTheInterval) {
    constexpr TMilliseconds Interval = 120'000;
    TNotedWork work(Interval, 1);
    work.Start();
    const TClock::time_point stopping = TClock::now();
    work.Stop();
    EXPECT_LT(TClock::now() - stopping, milliseconds(Interval / 4));
    EXPECT_FALSE(work.Started());
    EXPECT_TRUE(work.Runs().empty());
}

} // namespace
} // namespace rb
