/*
 * Works out a frame period, first from the compositor's timing and, when that fails or is out of
 * range, from the display mode's rate. Both ways fold the frames of fast displays together until
 * one lasts at least 8 ms.
 */
#include "gui/core/FramePeriod.h"

#include "foundation/NewerApis.h"
#include "runtime/Numbers.h"

namespace rb {
namespace {

constexpr int ShortestFrame = 8;
constexpr int LongestFrame = 20;
constexpr int LowestRealRate = 50;
constexpr int FastRate = 120;
constexpr double DefaultFrame = 1000.0 / 60;

/// Rounds down, except that a whole odd number comes out one less.
int WholeMilliseconds(double milliseconds) {
    constexpr double AlmostHalf = 0.49999999999999994;
    return Round(milliseconds - AlmostHalf);
}

/// 0 when the compositor gives no usable rate.
int MeasureFramePeriod(int frames) {
    DWM_TIMING_INFO timing{};
    timing.cbSize = sizeof timing;
    if (!IsCompositionEnabled() || FAILED(GetCompositionTimingInfo(nullptr, timing)))
        return 0;
    int period = WholeMilliseconds(frames * 1000.0 * timing.rateRefresh.uiDenominator / timing.rateRefresh.uiNumerator);
    // Zero would never grow by doubling, and the loop below would not end.
    if (period <= 0)
        return 0;
    // At 144 Hz one frame is 6 ms after rounding, and two of them, 12 ms, count as one.
    while (period < ShortestFrame * frames)
        period *= 2;
    return period > LongestFrame * frames ? 0 : period;
}

int DisplayModeRate() {
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    return EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode) ? static_cast<int>(mode.dmDisplayFrequency) : 0;
}

} // namespace

int EstimateFramePeriod(int frames, int hertz) {
    // Also taken when the display mode could not be read, which arrives as 0; one frame then gives
    // -16.
    if (hertz < LowestRealRate)
        return -WholeMilliseconds(frames * DefaultFrame);
    // A rate of 240 is halved twice to 60 and gives -16; 144 is halved once to 72 and gives -13.
    while (hertz >= FastRate)
        hertz /= 2;
    return -WholeMilliseconds(1000.0 / hertz * frames);
}

int GetRefreshFramePeriod(int extraFrames) {
    const int frames = extraFrames + 1;
    const int measured = MeasureFramePeriod(frames);
    return measured != 0 ? measured : EstimateFramePeriod(frames, DisplayModeRate());
}

} // namespace rb
