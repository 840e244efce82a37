#pragma once

#include <array>
#include <cstdint>

namespace rb {

/// A colour as four floats: element k stands for byte k of the colour word, so the last one is alpha.
using TColorF = std::array<float, 4>;

/// Gradient tables count in this fraction of a level.
constexpr float GradientStepsPerLevel = 128.0f;

TColorF ColorToColorF(uint32_t color);
/// Every byte times 128: the scale of the gradient tables.
TColorF ColorToColorF128(uint32_t color);
/// Rounds each element and limits it to 0..255.
uint32_t ColorFToColor(const TColorF& color);

/// Sets the three colour elements, and alpha to 0.
void SetColorFRGB(TColorF& color, float value);
void AddColorF(TColorF& color, const TColorF& other);
void SubColorF(TColorF& color, const TColorF& other);
/// Leaves alpha alone.
void AddColorFRGB(TColorF& color, float value);
void ScaleColorF(TColorF& color, float factor);

} // namespace rb
