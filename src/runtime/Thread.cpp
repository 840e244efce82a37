#include "runtime/Thread.h"

#include "runtime/MainThread.h"
#include "runtime/System.h"

#include <process.h>

namespace rb {

TThread::~TThread() {
    Terminate();
    WaitFor();
    CancelQueued(this);
}

void TThread::Start() {
    if (FThread)
        return;
    // Suspended, so that the function finds Handle and ThreadId set.
    FThread.reset(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &Entry, this, CREATE_SUSPENDED, &FThreadId)));
    if (!FThread)
        RaiseLastOSError(L"Cannot start a thread");
    ResumeThread(Handle());
}

bool TThread::WaitFor(TMilliseconds timeout) {
    return !FThread || WaitServingMainThread(Handle(), timeout);
}

unsigned __stdcall TThread::Entry(void* self) {
    auto* thread = static_cast<TThread*>(self);
    try {
        thread->FBody();
    } catch (...) {
        thread->FFatalException = std::current_exception();
    }
    thread->FFinished = true;
    if (const TNotifyEvent handler = thread->OnTerminate)
        QueueOnMainThread(thread, [thread, handler] { handler(thread); });
    return 0;
}

} // namespace rb
