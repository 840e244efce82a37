#include "catalogue/scanner/ThreadedActivity.h"

#include "runtime/Exceptions.h"
#include "runtime/Logging.h"

namespace rb {

TThreadedActivity::TThreadedActivity(TMilliseconds interval, bool startNow) : FInterval(interval) {
    if (startNow)
        Start();
}

void TThreadedActivity::Start() {
    if (FThread)
        return;
    FWakeEvent.Reset();
    FThread = std::make_unique<TThread>([this] { RunAtIntervals(); });
    FThread->Start();
}

void TThreadedActivity::Stop() {
    if (!FThread)
        return;
    FWakeEvent.Set();
    FThread.reset();
}

bool TThreadedActivity::Run() {
    throw EInvalidOperation(L"The activity has no work");
}

void TThreadedActivity::RunAtIntervals() {
    try {
        while (!FWakeEvent.Wait(FInterval) && !Run()) {
        }
    } catch (...) {
        LogException(L"TThreadedActivity.Run");
    }
}

} // namespace rb
