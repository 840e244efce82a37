/*
 * Adds, subtracts or multiplies an image in place by a constant for each channel. Apply spreads
 * the constants into a repeating pattern and runs a byte operation over each row; the operations
 * differ only in the lambda they pass. Results that need scaling or clipping from a wider range go
 * through ScaleToByte.
 */
#include "sigprim/image/Rows.h"

#include <algorithm>
#include <array>

// Arithmetic with one constant for each channel.

namespace rb::sigprim {
namespace {

/// Whole pixels of three or four channels, and whole vector registers.
constexpr int PatternBytes = 48;

/// `value` / 2^scale, rounded to nearest with ties to even, and saturated.
Ipp8u ScaleToByte(int value, int scale) {
    // The largest result is 255 * 255 = 65025, so a right shift by 20 already rounds everything to
    // 0, and a left shift by 20 takes anything above 0 past 255.
    constexpr int LongestShift = 20; // More than any result has bits.
    // Negative differences become 0 before any shift. The 64 bits hold even 65025 shifted left by
    // 20.
    std::int64_t scaled = std::max(value, 0);
    if (scale > 0) {
        const int shift = std::min(scale, LongestShift);
        // Adds just under a half, plus one if the quotient is odd, so that ties go to even. With a
        // shift of 1, 3 becomes (3 + 0 + 1) >> 1 = 2 and 5 becomes (5 + 0 + 0) >> 1 = 2.
        scaled = (scaled + (1 << (shift - 1)) - 1 + (scaled >> shift & 1)) >> shift;
    } else {
        // A negative scale multiplies: 3 at scale -2 gives 12.
        scaled <<= -std::max(scale, -LongestShift);
    }
    return static_cast<Ipp8u>(std::min<std::int64_t>(scaled, 255));
}

/// Replaces every byte by operation(byte, its channel's constant).
template <int Channels, typename Operation>
IppStatus Apply(const Ipp8u* constants, TTargetRows image, IppiSize size, Operation operation) {
    if (!constants)
        return ippStsNullPtrErr;
    std::array<Ipp8u, PatternBytes> pattern;
    // 48 divides by both 3 and 4, so each block starts at channel 0 again and the pattern never
    // has to be shifted.
    for (int i = 0; i < PatternBytes; ++i)
        pattern[i] = constants[i % Channels];

    const auto applyToRow = [=](Ipp8u* row) {
        std::ptrdiff_t left = std::ptrdiff_t{size.Width} * Channels;
        for (; left >= PatternBytes; left -= PatternBytes, row += PatternBytes) {
#pragma GCC ivdep
            for (int i = 0; i < PatternBytes; ++i)
                row[i] = operation(row[i], pattern[i]);
        }
        for (int i = 0; i < left; ++i)
            row[i] = operation(row[i], pattern[i]);
    };
    return ForEachRow(size, applyToRow, image);
}

// Without a scale, sum and difference stay within bytes, which vectorises well.

template <int Channels>
IppStatus Add(const Ipp8u* constants, TTargetRows image, IppiSize size, int scale) {
    if (scale != 0)
        return Apply<Channels>(constants, image, size, [=](int a, int b) { return ScaleToByte(a + b, scale); });
    // Limiting `a` first keeps the sum within a byte: 200 + 100 becomes min(200, 155) + 100 = 255.
    return Apply<Channels>(constants, image, size,
                           [](Ipp8u a, Ipp8u b) -> Ipp8u { return std::min<Ipp8u>(a, 255 - b) + b; });
}

template <int Channels>
IppStatus Subtract(const Ipp8u* constants, TTargetRows image, IppiSize size, int scale) {
    if (scale != 0)
        return Apply<Channels>(constants, image, size, [=](int a, int b) { return ScaleToByte(a - b, scale); });
    // Raising `a` to at least `b` stops the difference at 0: 50 - 80 becomes 80 - 80.
    return Apply<Channels>(constants, image, size, [](Ipp8u a, Ipp8u b) -> Ipp8u { return std::max(a, b) - b; });
}

} // namespace

IppStatus ippiAddC_8u_C3IRSfs(const Ipp8u value[3], Ipp8u* srcDst, int step, IppiSize size, int scale) {
    return Add<3>(value, {srcDst, step}, size, scale);
}

IppStatus ippiAddC_8u_C4IRSfs(const Ipp8u value[4], Ipp8u* srcDst, int step, IppiSize size, int scale) {
    return Add<4>(value, {srcDst, step}, size, scale);
}

IppStatus ippiSubC_8u_C3IRSfs(const Ipp8u value[3], Ipp8u* srcDst, int step, IppiSize size, int scale) {
    return Subtract<3>(value, {srcDst, step}, size, scale);
}

IppStatus ippiSubC_8u_C4IRSfs(const Ipp8u value[4], Ipp8u* srcDst, int step, IppiSize size, int scale) {
    return Subtract<4>(value, {srcDst, step}, size, scale);
}

IppStatus ippiMulC_8u_C3IRSfs(const Ipp8u value[3], Ipp8u* srcDst, int step, IppiSize size, int scale) {
    // Has no shortcut for scale 0, because a product can exceed a byte and needs the clipping.
    return Apply<3>(value, {srcDst, step}, size, [=](int a, int b) { return ScaleToByte(a * b, scale); });
}

} // namespace rb::sigprim
