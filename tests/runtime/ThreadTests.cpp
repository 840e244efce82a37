/*
 * Checks bound methods, the passing of work from worker threads to the main thread, thread end
 * notices and the undoing of a failed startup. Queued work waits until the main thread pumps
 * messages, so the tests first let the worker finish and then call PumpMessages to choose the
 * moment at which it runs.
 */
#include "runtime/Exceptions.h"
#include "runtime/MainThread.h"
#include "runtime/Startup.h"
#include "runtime/Thread.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

struct TCounter {
    int Count = 0;
    void Add(int amount) { Count += amount; }
    void Subtract(int amount) { Count -= amount; }
};

TEST(Method, IsEqualOnlyForTheSameCodeAndObject) {
    struct TDerived : TObject, TCounter {
    } a, b;
    // TCounter is the second base, so its address can differ from that of the whole object; both
    // ways of binding must still compare equal.
    EXPECT_EQ(Bind<&TCounter::Add>(&a), Bind<&TDerived::Add>(static_cast<TCounter*>(&a)));
    EXPECT_NE(Bind<&TCounter::Add>(&a), Bind<&TCounter::Add>(&b));
    EXPECT_NE(Bind<&TCounter::Add>(&a), Bind<&TCounter::Subtract>(&a));
    Bind<&TCounter::Add> (&a)(3);
    EXPECT_EQ(a.Count, 3);
}

TEST(MainThread, QueuedWorkRunsInOrderFromAForeignLoopUnlessCancelled) {
    std::string order;
    // Their addresses are the tags that CancelQueued goes by; the values don't matter.
    const int kept = 0, cancelled = 0;
    TThread worker([&] {
        QueueOnMainThread(&kept, [&] { order += IsMainThread() ? 'a' : '?'; });
        QueueOnMainThread(&cancelled, [&] { order += 'x'; });
        // The exception must neither leave PumpMessages nor keep the 'b' after it from running.
        QueueOnMainThread(&kept, [] { throw Exception(L"goes no further"); });
        QueueOnMainThread(&kept, [&] { order += 'b'; });
    });
    worker.Start();
    worker.WaitFor();
    // The worker has ended, so its entry is certain to be in the queue by now.
    CancelQueued(&cancelled);
    EXPECT_EQ(order, "");
    PumpMessages();
    EXPECT_EQ(order, "ab");
}

TEST(MainThread, CanWaitForAWorkerThatWaitsForIt) {
    bool onMainThread = false;
    TThread worker([&] {
        RunOnMainThread([&] { onMainThread = IsMainThread(); });
        RunOnMainThread([] { throw Exception(L"back to the worker"); });
    });
    worker.Start();
    // RunOnMainThread blocks the worker until this thread has run the call, so WaitFor has to run
    // such calls while it waits. The time limit turns a deadlock into a failure.
    ASSERT_TRUE(worker.WaitFor(Patience));
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(ExceptionMessage(worker.FatalException()), L"back to the worker");
}

TEST(Thread, ReportsItsEndOnTheMainThreadOnlyWhileItExists) {
    int reports = 0;
    std::unique_ptr<TThread> thread;
    auto report = [&](TObject*) {
        reports += IsMainThread();
        // Destroys the thread from within its own notice, which must be allowed.
        thread.reset();
    };
    for (const bool destroyedFirst : {true, false}) {
        thread = std::make_unique<TThread>([] {});
        thread->OnTerminate = TNotifyEvent::Of(report);
        thread->Start();
        thread->WaitFor();
        // In the first round the notice is still pending when the thread goes, so it must be
        // dropped; the second round supplies the one report.
        if (destroyedFirst)
            thread.reset();
        PumpMessages();
    }
    EXPECT_EQ(reports, 1);
}

TEST(Startup, AFailingModuleUndoesThoseBeforeIt) {
    // Static, because lambdas without captures can use it.
    static std::string trace;
    static constexpr TModule Modules[] = {
        {[] { trace += 'A'; }, [] { trace += 'a'; }},
        {[] { trace += 'B'; }, [] { trace += 'b'; }},
        {[] { throw EOSError(L"no"); }, [] { trace += 'c'; }},
    };
    const TLayer layers[] = {[] { return TModuleList(Modules); }};
    EXPECT_THROW(TStartup{layers}, EOSError);
    // A and B start, the third module throws, then b and a undo them in reverse. No 'c' appears,
    // as that module never finished starting.
    EXPECT_EQ(trace, "ABba");
}

} // namespace
} // namespace rb
