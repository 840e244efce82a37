/*
 * Converts between packed colour words and four-float colours, and does element-wise arithmetic on
 * the floats. Intermediate values may leave 0..255, since the range is enforced only on the way
 * back to a word.
 */
#include "graphics/paint/ColorF.h"

#include "foundation/Color.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <functional>

namespace rb {

TColorF ColorToColorF(uint32_t color) {
    const auto element = [=](int index) { return static_cast<float>(ColorByte(color, index)); };
    return {element(0), element(1), element(2), element(3)};
}

TColorF ColorToColorF128(uint32_t color) {
    TColorF result = ColorToColorF(color);
    ScaleColorF(result, GradientStepsPerLevel);
    return result;
}

uint32_t ColorFToColor(const TColorF& color) {
    // The upper limit is applied before Round so that a huge element cannot overflow the integer.
    // For example, 300 gives 255 and -3 gives 0.
    const auto byte = [&](size_t index) { return std::max(Round(std::min(color[index], 255.0f)), 0); };
    return MakeColor(byte(0), byte(1), byte(2), byte(3));
}

void SetColorFRGB(TColorF& color, float value) {
    color = {value, value, value, 0};
}

void AddColorF(TColorF& color, const TColorF& other) {
    std::ranges::transform(color, other, color.begin(), std::plus{});
}

void SubColorF(TColorF& color, const TColorF& other) {
    std::ranges::transform(color, other, color.begin(), std::minus{});
}

void AddColorFRGB(TColorF& color, float value) {
    AddColorF(color, {value, value, value, 0});
}

void ScaleColorF(TColorF& color, float factor) {
    for (float& element : color)
        element *= factor;
}

} // namespace rb
