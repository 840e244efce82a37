#pragma once

namespace rb {

/// The length in milliseconds of `extraFrames` + 1 display frames, where a frame of a very fast display counts as
/// several. Positive when the compositor measured it, negated when it is an estimate.
int GetRefreshFramePeriod(int extraFrames);

/// The negated estimate for a display mode of `hertz`; below 50 the rate is taken to be unknown, and so 60.
int EstimateFramePeriod(int frames, int hertz);

} // namespace rb
