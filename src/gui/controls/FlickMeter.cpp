#include "gui/controls/FlickMeter.h"

#include "runtime/Win32.h"

namespace rb {
namespace {

/// The system clock advances in steps of some 16 ms.
constexpr std::uint32_t ShortestInterval = 24;
/// A longer way back to the older sample means that the hand has rested.
constexpr double RestingInterval = 50;
constexpr double RestScale = 10;

std::uint32_t SystemMilliseconds() {
    return GetTickCount();
}

/// Time spent resting counts quadratically.
double WeightedInterval(double interval) {
    if (interval <= RestingInterval)
        return interval;
    const double growth = (interval - RestingInterval) / RestScale + 1;
    return RestingInterval + (growth * growth - 1) * RestScale;
}

} // namespace

std::uint32_t (*FlickClock)() = &SystemMilliseconds;

void TFlickMeter::Sample(double position) {
    const TSample sample{position, FlickClock()};
    if (FLast && sample.Time - FLast->Time < ShortestInterval)
        return;
    FPrevious = FLast.value_or(sample);
    FLast = sample;
}

double TFlickMeter::Speed(double position) const {
    const std::uint32_t interval = FlickClock() - FPrevious.Time;
    if (!FLast || interval < ShortestInterval)
        return 0;
    return (position - FPrevious.Position) / WeightedInterval(interval);
}

} // namespace rb
