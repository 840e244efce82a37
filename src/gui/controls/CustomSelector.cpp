/*
 * Brings values into a selector's range, by clamping or by wrapping, and resets a selector to its
 * default with both notifications.
 */
#include "gui/controls/CustomSelector.h"

#include "foundation/Numbers.h"

namespace rb {

void TCustomSelector::ResetToDefault() {
    if (!HasDefaultValue())
        return;
    SetValueEx(FDefaultValue, true);
    OnRelease(this);
}

int TCustomSelector::ClampedValue(std::int64_t value) const {
    return static_cast<int>(Clamp64(value, FMin, FMax));
}

int TCustomSelector::WrappedValue(std::int64_t value) const {
    // Computed in 64 bits, because the width of a full int range does not fit in an int.
    const std::int64_t span = std::int64_t{FMax} - FMin + 1;
    if (span <= 0)
        return ClampedValue(value);
    // For 0 to 9 the span is 10, so 12 becomes 2. The remainder of -1 is negative in C++, and
    // adding the span before the second division turns it into 9.
    return static_cast<int>(FMin + ((value - FMin) % span + span) % span);
}

} // namespace rb
