#pragma once

#include "runtime/Numbers.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <numbers>

namespace rb {

/// The integral part of `value` + 0.5: 2.5 gives 3, -2.5 gives -2.
float RoundHalfUp(float value);

/// Both bounds count as inside.
constexpr bool IsInRange(std::int64_t value, std::int64_t low, std::int64_t high) {
    return low <= value && value <= high;
}

constexpr std::int64_t Min64(std::int64_t a, std::int64_t b) {
    return std::min(a, b);
}

/// Unlike std::clamp this accepts crossed bounds: `high` wins.
constexpr std::int64_t Clamp64(std::int64_t value, std::int64_t low, std::int64_t high) {
    return std::min(std::max(value, low), high);
}

/// The same for doubles.
constexpr double Limit(double value, double low, double high) {
    return std::min(std::max(value, low), high);
}

constexpr float MinSingle(float a, float b) {
    return std::min(a, b);
}
constexpr float Min3Single(float a, float b, float c) {
    return std::min({a, b, c});
}
constexpr float Max3Single(float a, float b, float c) {
    return std::max({a, b, c});
}

/// a × b / c with a 128-bit product, truncated toward zero. `c` must not be 0.
std::int64_t MulDiv64(std::int64_t a, std::int64_t b, std::int64_t c);

/// The same on 32 bits, with a 64-bit product.
constexpr int MulDivInt(int a, int b, int c) {
    return static_cast<int>(std::int64_t{a} * b / c);
}

constexpr int MinInt(int a, int b) {
    return std::min(a, b);
}

/// One cent of pitch as the natural logarithm of a frequency ratio.
constexpr float CentToLogRatio = std::numbers::ln2_v<float> / 1200;

/// Returns the quotient. `divisor` must not be 0.
constexpr std::uint32_t DivModU32(std::uint32_t dividend, std::uint32_t divisor, std::uint32_t& remainder) {
    remainder = dividend % divisor;
    return dividend / divisor;
}

/// A negative base needs an integral exponent.
float PowerF(float base, float exponent);

struct TSinCos {
    float Sine, Cosine;
};

TSinCos SinCosF(float radians);

// Full-barrier operations for counters that cannot be std::atomic, such as those in shared records.

/// Returns the new value.
inline std::int32_t LockedIncrement(std::int32_t& counter) {
    return ++std::atomic_ref(counter);
}
/// Returns the new value.
inline std::int32_t LockedDecrement(std::int32_t& counter) {
    return --std::atomic_ref(counter);
}
/// Returns the old value.
inline std::int32_t LockedExchange(std::int32_t& target, std::int32_t value) {
    return std::atomic_ref(target).exchange(value);
}

} // namespace rb
