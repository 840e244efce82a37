#pragma once

#include <cstdint>

// The colour arithmetic from which the painters derive hover, pressed and bevel shades.

namespace rb {

/// Red in byte 0, green in byte 1, blue in byte 2. The fourth byte is alpha or flags, as its user decides.
using TColor = std::uint32_t;

constexpr TColor ColorRgbMask = 0x00FFFFFF;
constexpr TColor ColorAlphaMask = 0xFF000000;

/// Every channel must lie in 0..255.
constexpr TColor MakeColor(int red, int green, int blue, int alpha = 0) {
    return static_cast<TColor>(red) | static_cast<TColor>(green) << 8 | static_cast<TColor>(blue) << 16 |
           static_cast<TColor>(alpha) << 24;
}

constexpr int ColorByte(TColor color, int index) {
    return static_cast<int>(color >> (8 * index) & 0xFF);
}
constexpr int RedOf(TColor color) {
    return ColorByte(color, 0);
}
constexpr int GreenOf(TColor color) {
    return ColorByte(color, 1);
}
constexpr int BlueOf(TColor color) {
    return ColorByte(color, 2);
}
constexpr int AlphaOf(TColor color) {
    return ColorByte(color, 3);
}

constexpr TColor WithAlpha(TColor color, int alpha) {
    return (color & ColorRgbMask) | static_cast<TColor>(alpha) << 24;
}

/// Turns a colour into a pixel (0xAARRGGBB), or a pixel into a colour.
constexpr TColor SwapRedBlue(TColor color) {
    return MakeColor(BlueOf(color), GreenOf(color), RedOf(color), AlphaOf(color));
}

/// The luminance times 65536: 0 to just under 2^24.
constexpr int WeightedLuminance(TColor color) {
    return RedOf(color) * 19595 + GreenOf(color) * 38470 + BlueOf(color) * 7471;
}

/// 0..255.
constexpr int ColorLuminance(TColor color) {
    return WeightedLuminance(color) >> 16;
}

/// Adds the signed low 16 bits of `level` to the colour bytes, saturating. The fourth byte stays.
TColor ShiftColorLevel(TColor color, int level);

/// The colour bytes times `factor` / 256 (unsigned, 16 bits), truncated and saturated. The fourth byte stays.
TColor ScaleColorRgb(TColor color, int factor);
/// As ScaleColorRgb, on all four bytes.
TColor ScaleColorArgb(TColor color, int factor);
/// Four 16-bit words, lowest first: each byte times `factor` / 256, not saturated.
std::uint64_t ScaleColorToWords(TColor color, int factor);
/// Four 16-bit words, lowest first: the low half of each byte times `factor`.
std::uint64_t MulColorToWords(TColor color, int factor);

/// Weight 0 gives `color2` and 256 `color1`; up to 2047 it overshoots. The fourth byte is that of `color2`.
TColor MixColors(TColor color1, TColor color2, int weight);

/// Components from 0 to 1.
struct TRgbF {
    float Red, Green, Blue;
};

/// Components from 0 to 1; hue 0 and 1 are both red. Mind the order: lightness comes before saturation.
struct THsl {
    float Hue, Lightness, Saturation;
};

TRgbF HslToRgbF(float hue, float lightness, float saturation);
/// The fourth byte is 0.
TColor HslToColor(float hue, float lightness, float saturation);
THsl RgbToHslF(float red, float green, float blue);
THsl ColorToHsl(TColor color);

/// The lightness of `color` with the hue of `hueSource` and its saturation, capped at `saturationLimit`.
TColor ColorWithHueOf(TColor color, TColor hueSource, float saturationLimit);

/// Darkens `color` to the lower of the two luminances, each first reduced by its amount / 256. The result is opaque.
TColor DarkenToContrast(TColor color, TColor reference, int colorAmount, int referenceAmount);
/// The alpha, 0..255, at which black laid over `color` brings it to that same luminance.
int BlackAlphaForContrast(TColor color, TColor reference, int colorAmount, int referenceAmount);

/// Shifts `color` down and up by `amount` / 256 of its luminance, and returns that shift.
float MakeShadePair(TColor color, TColor& darker, TColor& lighter, int amount);
/// As MakeShadePair, with an amount for each direction.
void MakeShadeColors(TColor color, TColor& darker, TColor& lighter, int darkAmount, int lightAmount);

/// A colour with its darker and lighter variant.
struct TColorShades {
    TColor Color = 0;
    TColor Darker = 0;
    TColor Lighter = 0;
    float Shift = 0; ///< The distance in levels from Color to either variant.
};

void SetColorShades(TColorShades& shades, TColor color, int amount);
/// The colour moved by `factor` times the shift; a negative factor darkens.
TColor ShadedColor(const TColorShades& shades, float factor);

} // namespace rb
