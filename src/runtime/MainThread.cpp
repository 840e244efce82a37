#include "runtime/MainThread.h"

#include "runtime/MessageWindow.h"

#include <algorithm>
#include <deque>
#include <optional>

namespace rb {
namespace {

/// The work that waits for the main thread.
class TMainQueue {
public:
    struct TJob {
        const void* Owner = nullptr;
        std::function<void()> Work;
        bool Awaited = false;
    };

    const DWORD ThreadId = GetCurrentThreadId();
    const TEvent AwaitedJobAdded;

    void Add(TJob job) {
        const bool awaited = job.Awaited;
        {
            const TLock lock(FLock);
            FJobs.push_back(std::move(job));
        }
        FWindow.Post(WM_USER);
        if (awaited)
            AwaitedJobAdded.Set();
    }

    void Cancel(const void* owner) {
        const TLock lock(FLock);
        std::erase_if(FJobs, [&](const TJob& job) { return !job.Awaited && job.Owner == owner; });
    }

    void RunAwaited() {
        while (const auto job = TakeFirst(true))
            job->Work();
    }

private:
    std::optional<TJob> TakeFirst(bool awaitedOnly) {
        const TLock lock(FLock);
        const auto found = std::ranges::find_if(FJobs, [&](const TJob& job) { return job.Awaited || !awaitedOnly; });
        if (found == FJobs.end())
            return std::nullopt;
        TJob job = std::move(*found);
        FJobs.erase(found);
        return job;
    }

    // One message was posted for each job, so work that queues more work cannot starve the message loop.
    LRESULT RunNext(UINT, WPARAM, LPARAM) {
        if (const auto job = TakeFirst(false))
            job->Work();
        return 0;
    }

    TCriticalSection FLock;
    std::deque<TJob> FJobs;
    TMessageWindow FWindow{Bind<&TMainQueue::RunNext>(this)};
};

std::unique_ptr<TMainQueue> Queue;

} // namespace

void InitMainThread() {
    Queue = std::make_unique<TMainQueue>();
}
void DoneMainThread() {
    Queue.reset();
}

DWORD MainThreadId() {
    return Queue ? Queue->ThreadId : 0;
}
bool IsMainThread() {
    return GetCurrentThreadId() == MainThreadId();
}

void QueueOnMainThread(const void* owner, std::function<void()> work) {
    if (Queue)
        Queue->Add({owner, std::move(work)});
}

void CancelQueued(const void* owner) {
    if (Queue)
        Queue->Cancel(owner);
}

void RunOnMainThread(const std::function<void()>& work) {
    if (!Queue || IsMainThread()) {
        work();
        return;
    }
    const TEvent done;
    std::exception_ptr failure;
    const auto runAndTell = [&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done.Set();
    };
    Queue->Add({.Work = runAndTell, .Awaited = true});
    done.Wait();
    if (failure)
        std::rethrow_exception(failure);
}

bool WaitServingMainThread(HANDLE object, TMilliseconds timeout) {
    if (!IsMainThread())
        return WaitForSingleObject(object, timeout) == WAIT_OBJECT_0;

    const HANDLE objects[] = {object, Queue->AwaitedJobAdded.Handle()};
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        const auto spent = static_cast<TMilliseconds>(std::min<ULONGLONG>(GetTickCount64() - start, timeout));
        const DWORD woken = WaitForMultipleObjects(2, objects, FALSE, timeout == Forever ? Forever : timeout - spent);
        if (woken != WAIT_OBJECT_0 + 1)
            return woken == WAIT_OBJECT_0;
        Queue->RunAwaited();
    }
}

} // namespace rb
