#pragma once

#include "runtime/Sync.h"
#include "support/Benchmark.h"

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

TLatencyRatios MeasureAgainstRoundTrip(const TWork& subject);

} // namespace rb
