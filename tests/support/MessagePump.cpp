/*
 * Runs the calling thread's message loop in three ways: until the queue is empty, for a limited
 * number of messages, or until a condition holds.
 */
#include "support/MessagePump.h"

namespace rb {
namespace {

bool PumpOne() {
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        return false;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

} // namespace

void PumpMessages() {
    while (PumpOne()) {
    }
}

// The emptiness check uses up a turn as well: with a limit of 3, three waiting messages already
// give false.
bool PumpRunsEmpty(int mostMessages) {
    for (int handled = 0; handled < mostMessages; ++handled) {
        if (!PumpOne())
            return true;
    }
    return false;
}

bool PumpUntil(const std::function<bool()>& condition, TMilliseconds timeout) {
    constexpr TMilliseconds Slice = 5; // Another thread may meet the condition without posting anything.
    const ULONGLONG deadline = GetTickCount64() + timeout;
    while (!condition()) {
        if (GetTickCount64() > deadline)
            return false;
        // Sleeps only when the queue is empty.
        if (!PumpOne())
            MsgWaitForMultipleObjects(0, nullptr, FALSE, Slice, QS_ALLINPUT);
    }
    return true;
}

} // namespace rb
