#include "foundation/Numbers.h"

#include <cmath>

namespace rb {

namespace {

struct TUInt128 {
    std::uint64_t High, Low;
};

std::uint64_t Magnitude(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? 0 - bits : bits;
}

// The 32-bit compiler has no 128-bit type, so the wide arithmetic is spelled out.

TUInt128 Multiply(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t LowHalf = 0xFFFFFFFF;
    const std::uint64_t low = (a & LowHalf) * (b & LowHalf);
    const std::uint64_t cross1 = (a >> 32) * (b & LowHalf) + (low >> 32);
    const std::uint64_t cross2 = (a & LowHalf) * (b >> 32) + (cross1 & LowHalf);
    return {(a >> 32) * (b >> 32) + (cross1 >> 32) + (cross2 >> 32), a * b};
}

/// The low 64 bits of the quotient. The divisor is at most 2^63.
std::uint64_t Divide(TUInt128 dividend, std::uint64_t divisor) {
    if (dividend.High == 0)
        return dividend.Low / divisor;
    std::uint64_t remainder = dividend.High % divisor;
    std::uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        remainder = remainder << 1 | (dividend.Low >> bit & 1);
        if (remainder >= divisor) {
            remainder -= divisor;
            quotient |= std::uint64_t{1} << bit;
        }
    }
    return quotient;
}

} // namespace

float RoundHalfUp(float value) {
    return static_cast<float>(std::trunc(double{value} + 0.5));
}

std::int64_t MulDiv64(std::int64_t a, std::int64_t b, std::int64_t c) {
    const std::uint64_t quotient = Divide(Multiply(Magnitude(a), Magnitude(b)), Magnitude(c));
    const bool negative = (a ^ b ^ c) < 0;
    return static_cast<std::int64_t>(negative ? 0 - quotient : quotient);
}

float PowerF(float base, float exponent) {
    if (exponent == 0)
        return 1;
    if (base == 0 && exponent > 0)
        return 0;
    if (exponent == std::trunc(exponent))
        return static_cast<float>(std::pow(double{base}, double{exponent}));
    return static_cast<float>(std::exp(exponent * std::log(double{base})));
}

TSinCos SinCosF(float radians) {
    const double angle = radians;
    return {static_cast<float>(std::sin(angle)), static_cast<float>(std::cos(angle))};
}

} // namespace rb
