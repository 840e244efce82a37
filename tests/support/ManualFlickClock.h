#pragma once

#include "gui/controls/FlickMeter.h"
#include "runtime/Scope.h"

namespace rb {

/// While it lives, the time by which flicks are measured passes only when the test says so.
class TManualFlickClock {
public:
    static void Advance(std::uint32_t milliseconds) { Now += milliseconds; }

private:
    /// Soon wraps round, as the system's does every 49 days.
    static inline std::uint32_t Now = 0xFFFFFFF0;
    TScopedValue<std::uint32_t (*)()> FStandIn{FlickClock, +[] { return Now; }};
};

} // namespace rb
