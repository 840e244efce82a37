#pragma once

#include <cstdint>
#include <optional>

namespace rb {

/// The clock, in milliseconds, by which drags are timed. A test may stand in for it.
extern std::uint32_t (*FlickClock)();

/// Measures how fast a drag was going when it was let go, from its last two samples. GUI thread only.
class TFlickMeter {
public:
    /// Ignored when it follows the last one too closely for the clock to tell.
    void Sample(double position);
    void Clear() { FLast.reset(); }
    /// Per millisecond, for a drag that ends now at `position`. It falls off quickly when the hand has rested.
    double Speed(double position) const;

private:
    struct TSample {
        double Position = 0;
        std::uint32_t Time = 0;
    };

    std::optional<TSample> FLast;
    TSample FPrevious;
};

} // namespace rb
