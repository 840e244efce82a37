#pragma once

#include "runtime/Thread.h"

#include <memory>

namespace rb {

/// Does a piece of work on a thread of its own, first one interval after the start and then after each further one,
/// until the work is finished or raises. Start and Stop are for the owner's thread.
/// A descendant calls Stop in its destructor, since Run must not outlive it.
class TThreadedActivity : public TObject {
public:
    /// `startNow` relies on the interval being longer than the rest of the descendant's construction.
    TThreadedActivity(TMilliseconds interval, bool startNow);
    ~TThreadedActivity() override { Stop(); }

    /// Does nothing while Started.
    void Start();
    /// Waits for work that is under way, but not for the interval.
    void Stop();
    /// From Start until Stop, even when the work has finished.
    bool Started() const { return FThread != nullptr; }

protected:
    /// True when the work is finished. Without an override it raises EInvalidOperation.
    virtual bool Run();

private:
    void RunAtIntervals();

    const TMilliseconds FInterval;
    const TEvent FWakeEvent; ///< Set only to stop the thread.
    std::unique_ptr<TThread> FThread;
};

} // namespace rb
