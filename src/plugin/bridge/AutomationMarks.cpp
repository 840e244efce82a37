/*
 * Keeps one flag per parameter and a count of running sets under one lock; repeated reports of a
 * parameter collapse into one mark.
 */
#include "plugin/bridge/AutomationMarks.h"

namespace rb {

void TAutomationMarks::SetParamCount(int count) {
    const TLock lock(FLock);
    FMarks.resize(count);
}

void TAutomationMarks::BeginSet() {
    const TLock lock(FLock);
    ++FRunningSets;
}

void TAutomationMarks::EndSet() {
    const TLock lock(FLock);
    --FRunningSets;
}

// With 8 marks, index 8 is not marked, yet the answer is still true during a set.
bool TAutomationMarks::Defer(int index) {
    const TLock lock(FLock);
    if (FRunningSets > 0 && index >= 0 && index < std::ssize(FMarks))
        FMarks[index] = true;
    return FRunningSets > 0;
}

std::optional<int> TAutomationMarks::TakeNext(int first) {
    const TLock lock(FLock);
    for (int index = first; index < std::ssize(FMarks); ++index) {
        if (FMarks[index]) {
            FMarks[index] = false;
            return index;
        }
    }
    return std::nullopt;
}

} // namespace rb
