#pragma once

#include "runtime/Sync.h"

#include <optional>
#include <vector>

namespace rb {

/// The parameters that a bridged plugin reports as automated while the host is setting one. The host hears of them
/// once that call has returned, so that it is not called back in the middle of it. Any thread may use this.
class TAutomationMarks {
public:
    void SetParamCount(int count);

    void BeginSet();
    void EndSet();

    /// Marks the parameter if a set is running, and says whether one is.
    bool Defer(int index);
    /// Clears the first mark from `first` on, and answers its parameter.
    std::optional<int> TakeNext(int first);

private:
    TCriticalSection FLock;
    int FRunningSets = 0;
    std::vector<bool> FMarks;
};

} // namespace rb
