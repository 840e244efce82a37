#pragma once

#include "runtime/Sync.h"

#include <functional>

// The main thread is the one that started the runtime: in a host, the thread that loaded the library.
// Work reaches it through a message window, and so runs from the host's own message loop.

namespace rb {

void InitMainThread();
/// Drops the work that is still queued.
void DoneMainThread();

DWORD MainThreadId();
bool IsMainThread();

/// Has the main thread run the work later, in the order of queueing. Any thread may call this; it allocates.
/// An owner that dies first withdraws its work with CancelQueued.
void QueueOnMainThread(const void* owner, std::function<void()> work);
void CancelQueued(const void* owner);

/// Runs the work on the main thread and waits for it. An exception that it raises is raised here.
void RunOnMainThread(const std::function<void()>& work);

/// Waits for a kernel object; false on time-out. The main thread serves RunOnMainThread meanwhile, so that it can
/// wait for a worker that is waiting for it. Queued work stays queued.
bool WaitServingMainThread(HANDLE object, TMilliseconds timeout);

} // namespace rb
