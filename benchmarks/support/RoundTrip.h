#pragma once

#include "runtime/Sync.h"
#include "support/Benchmark.h"

#include <span>
#include <string>

namespace rb {

/// The least that a call into another process can cost: one named event there, and one back.
class TBareRoundTrip {
public:
    /// Starts the other process. Raises EOSError when that fails.
    TBareRoundTrip();
    ~TBareRoundTrip() { TerminateProcess(FEcho.get(), 0); }

    void Run() const {
        FThere.Set();
        FBack.Wait();
    }

private:
    const std::wstring FName;
    const TEvent FThere;
    const TEvent FBack;
    TKernelHandle FEcho;
};

/// The times of single calls of some work, as multiples of those of a bare round trip.
struct TLatencyRatios {
    double Median = 0;
    double Percentile99 = 0;
};

/// How fast a process wakes another depends on where the machine has placed the two, and that stays so for seconds at
/// a time: two bare round trips to two peers of the same program differ by up to a fifth. So calls to one peer are
/// not set against one other: the subjects come in this many, each calling a process of its own, and their calls are
/// pooled, as are those of as many bare round trips.
constexpr int PooledPeers = 6;

/// Each subject calls a process of its own. Its calls take turns, one by one, with those of a bare round trip to a peer
/// of its own.
TLatencyRatios MeasureAgainstRoundTrip(std::span<const TWork> subjects);

} // namespace rb
