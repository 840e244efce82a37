#include "sigprim/signal/Vectors.h"

#include <algorithm>
#include <cstring>

namespace rb::sigprim {
namespace {

template <typename Element>
IppStatus Zero(Element* dst, int count) {
    return Checked(
        count, [=] { std::memset(dst, 0, count * sizeof(Element)); }, dst);
}

template <typename Element>
IppStatus Move(const Element* src, Element* dst, int count) {
    return Checked(
        count, [=] { std::memmove(dst, src, count * sizeof(Element)); }, src, dst);
}

} // namespace

IppStatus ippsZero_8u(Ipp8u* dst, int count) {
    return Zero(dst, count);
}

IppStatus ippsZero_32f(float* dst, int count) {
    return Zero(dst, count);
}

IppStatus ippsSet_32s(std::int32_t value, std::int32_t* dst, int count) {
    return Map(count, dst, [=] { return value; });
}

IppStatus ippsSet_64s(std::int64_t value, std::int64_t* dst, int count) {
    return Map(count, dst, [=] { return value; });
}

IppStatus ippsCopy_8u(const Ipp8u* src, Ipp8u* dst, int count) {
    return Move(src, dst, count);
}

IppStatus ippsCopy_32f(const float* src, float* dst, int count) {
    return Move(src, dst, count);
}

IppStatus ippsMove_8u(const Ipp8u* src, Ipp8u* dst, int count) {
    return Move(src, dst, count);
}

IppStatus ippsVectorSlope_32f(float* dst, int count, double offset, double slope) {
    const auto loop = [=] {
        for (int i = 0; i < count; ++i)
            dst[i] = static_cast<float>(offset + slope * i);
    };
    return Checked(count, loop, dst);
}

} // namespace rb::sigprim
