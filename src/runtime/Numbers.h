#pragma once

#include <cstdint>
#include <emmintrin.h>
#include <limits>

namespace rb {

inline constexpr std::int32_t MaxInt = std::numeric_limits<std::int32_t>::max();

/// The nearest integer, ties to even. NaN and values out of range give the lowest int instead of undefined behaviour.
inline int Round(double value) {
    return _mm_cvtsd_si32(_mm_set_sd(value));
}

/// The integral part, with the same answer as Round for NaN and values out of range.
inline int Trunc(double value) {
    return _mm_cvttsd_si32(_mm_set_sd(value));
}

/// A four-character code with its first character in the most significant byte.
constexpr std::int32_t FourCC(const char (&code)[5]) {
    return code[0] << 24 | code[1] << 16 | code[2] << 8 | code[3];
}

} // namespace rb
