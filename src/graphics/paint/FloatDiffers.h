#pragma once

namespace rb {

/// The largest difference, in pixels, at which two coordinates still count as one.
constexpr float CoordinateTolerance = 1.0f / 65536;

constexpr bool FloatDiffers(float difference) {
    return difference > CoordinateTolerance || difference < -CoordinateTolerance;
}

} // namespace rb
