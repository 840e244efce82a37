#pragma once

#include "runtime/Method.h"
#include "runtime/Object.h"
#include "runtime/Sync.h"

#include <atomic>
#include <exception>
#include <functional>

namespace rb {

/// A thread that runs one function. The owner keeps it as its last member, so that the thread has ended before
/// anything that the function uses is destroyed. An exception ends the thread and is kept for the owner.
class TThread : public TObject {
public:
    /// Raised on the main thread after the function has ended, unless this object is gone by then.
    /// The handler may destroy this object.
    TNotifyEvent OnTerminate;

    explicit TThread(std::function<void()> body) : FBody(std::move(body)) {}
    /// Asks the thread to stop and waits for it. Wake it first if it may be blocked.
    ~TThread() override;

    /// Starts the thread, once. Raises EOSError when Windows refuses.
    void Start();

    /// Asks the function to end; it is expected to look at Terminated.
    void Terminate() { FTerminated = true; }
    bool Terminated() const { return FTerminated; }
    /// Whether the function has ended.
    bool Finished() const { return FFinished; }

    /// Waits for the thread's end; false on time-out. The main thread serves RunOnMainThread meanwhile.
    bool WaitFor(TMilliseconds timeout = Forever);

    /// The exception that ended the function, if one did. Valid once Finished.
    std::exception_ptr FatalException() const { return FFatalException; }

    /// Null and 0 until Start.
    HANDLE Handle() const { return FThread.get(); }
    DWORD ThreadId() const { return FThreadId; }

private:
    static unsigned __stdcall Entry(void* self);

    std::function<void()> FBody;
    std::atomic<bool> FTerminated = false;
    std::atomic<bool> FFinished = false;
    std::exception_ptr FFatalException;
    unsigned FThreadId = 0;
    TKernelHandle FThread;
};

} // namespace rb
