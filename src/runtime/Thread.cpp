#include "runtime/Thread.h"

#include "runtime/MainThread.h"
#include "runtime/System.h"

#include <process.h>

namespace rb {
namespace {

/// What Windows gives a program by default, which is what plugins and hosts are written for. MinGW's programs ask for
/// twice as much.
constexpr unsigned StackSize = 1 << 20;

} // namespace

TThread::~TThread() {
    Terminate();
    WaitFor();
    CancelQueued(this);
}

void TThread::Start() {
    if (FThread)
        return;
    // Suspended, so that the function finds Handle and ThreadId set. The stack is a reservation, since some systems
    // commit all of it at once.
    constexpr unsigned Flags = CREATE_SUSPENDED | STACK_SIZE_PARAM_IS_A_RESERVATION;
    FThread.reset(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, StackSize, &Entry, this, Flags, &FThreadId)));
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
