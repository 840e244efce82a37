#include "foundation/Color.h"

#include "foundation/Numbers.h"
#include "foundation/PixelLanes.h"

namespace rb {

namespace {

constexpr float ByteToUnit = 1.0F / 255;
constexpr float OneThird = 1.0F / 3;
constexpr float TwoThirds = 2.0F / 3;
constexpr float LuminanceRange = 1 << 24;

// The per-byte routines work on the four bytes at once, each in a 16-bit lane.

std::uint64_t LanesToWords(TLanes lanes) {
    std::uint64_t words = 0;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(&words), lanes);
    return words;
}

float WrapHue(float hue) {
    if (hue < 0)
        return hue + 1;
    return hue > 1 ? hue - 1 : hue;
}

float HueComponent(float low, float high, float hue) {
    const float position = WrapHue(hue);
    if (position < 1.0F / 6)
        return low + (high - low) * 6 * position;
    if (position < 0.5F)
        return high;
    if (position < TwoThirds)
        return low + (high - low) * (TwoThirds - position) * 6;
    return low;
}

int UnitToByte(float component) {
    return std::clamp(Round(component * 255), 0, 255);
}

/// The luminance times 16384, which leaves room for a further factor of 256.
int CoarseLuminance(TColor color) {
    return RedOf(color) * 4899 + GreenOf(color) * 9617 + BlueOf(color) * 1868;
}

/// How much too bright `color` is for the contrast, in 256ths of a coarse luminance.
std::int64_t ContrastExcess(TColor color, TColor reference, int colorAmount, int referenceAmount) {
    const std::int64_t own = CoarseLuminance(color);
    const std::int64_t other = CoarseLuminance(reference);
    return own * 256 - Min64(own * (256 - colorAmount), other * (256 - referenceAmount));
}

} // namespace

TColor ShiftColorLevel(TColor color, int level) {
    return WithAlpha(FromLanes(_mm_adds_epi16(ToLanes(color), InEveryLane(level))), AlphaOf(color));
}

TColor ScaleColorRgb(TColor color, int factor) {
    return WithAlpha(ScaleColorArgb(color, factor), AlphaOf(color));
}

TColor ScaleColorArgb(TColor color, int factor) {
    // Packing takes the lanes as signed, so the excess over 255 has to go first.
    const TLanes scaled = ScaledLanes(color, factor);
    return FromLanes(_mm_subs_epu16(scaled, _mm_subs_epu16(scaled, InEveryLane(255))));
}

std::uint64_t ScaleColorToWords(TColor color, int factor) {
    return LanesToWords(ScaledLanes(color, factor));
}

std::uint64_t MulColorToWords(TColor color, int factor) {
    return LanesToWords(_mm_mullo_epi16(ToLanes(color), InEveryLane(factor)));
}

TColor MixColors(TColor color1, TColor color2, int weight) {
    // With both factors times 16, the high half of the product is the floor of difference × weight / 256.
    const TLanes difference = _mm_slli_epi16(_mm_subs_epi16(ToLanes(color1), ToLanes(color2)), 4);
    const TLanes step = _mm_mulhi_epi16(difference, InEveryLane(weight * 16));
    return WithAlpha(FromLanes(_mm_adds_epi16(ToLanes(color2), step)), AlphaOf(color2));
}

TRgbF HslToRgbF(float hue, float lightness, float saturation) {
    if (saturation <= 0)
        return {lightness, lightness, lightness};
    const float high =
        lightness <= 0.5F ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const float low = 2 * lightness - high;
    return {HueComponent(low, high, hue + OneThird), HueComponent(low, high, hue),
            HueComponent(low, high, hue - OneThird)};
}

TColor HslToColor(float hue, float lightness, float saturation) {
    const TRgbF rgb = HslToRgbF(hue, lightness, saturation);
    return MakeColor(UnitToByte(rgb.Red), UnitToByte(rgb.Green), UnitToByte(rgb.Blue));
}

THsl RgbToHslF(float red, float green, float blue) {
    const float high = Max3Single(red, green, blue);
    const float low = Min3Single(red, green, blue);
    const float lightness = (high + low) * 0.5F;
    if (high == low)
        return {0, lightness, 0};

    const float range = high - low;
    const float saturation = lightness < 0.5F ? range / (high + low) : range / (2 - high - low);
    const auto distance = [=](float component) { return ((high - component) / 6 + range / 2) / range; };
    float hue = TwoThirds + distance(green) - distance(red);
    if (red == high)
        hue = distance(blue) - distance(green);
    else if (green == high)
        hue = OneThird + distance(red) - distance(blue);
    return {WrapHue(hue), lightness, saturation};
}

THsl ColorToHsl(TColor color) {
    const auto unit = [](int channel) { return static_cast<float>(channel) * ByteToUnit; };
    return RgbToHslF(unit(RedOf(color)), unit(GreenOf(color)), unit(BlueOf(color)));
}

TColor ColorWithHueOf(TColor color, TColor hueSource, float saturationLimit) {
    const THsl source = ColorToHsl(hueSource);
    return HslToColor(source.Hue, ColorToHsl(color).Lightness, MinSingle(source.Saturation, saturationLimit));
}

TColor DarkenToContrast(TColor color, TColor reference, int colorAmount, int referenceAmount) {
    const auto drop = static_cast<int>(ContrastExcess(color, reference, colorAmount, referenceAmount) >> 22);
    return ShiftColorLevel(color, -drop) | ColorAlphaMask;
}

int BlackAlphaForContrast(TColor color, TColor reference, int colorAmount, int referenceAmount) {
    const std::int64_t excess = ContrastExcess(color, reference, colorAmount, referenceAmount);
    return static_cast<int>(Min64(255, excess / std::max(CoarseLuminance(color), 1)));
}

float MakeShadePair(TColor color, TColor& darker, TColor& lighter, int amount) {
    // The product leaves 32 bits for a bright colour and an amount above 128.
    const float shift = static_cast<float>(std::int64_t{WeightedLuminance(color)} * amount) / LuminanceRange;
    darker = ShiftColorLevel(color, -Round(shift));
    lighter = ShiftColorLevel(color, Round(shift));
    return shift;
}

void MakeShadeColors(TColor color, TColor& darker, TColor& lighter, int darkAmount, int lightAmount) {
    const double luminance = WeightedLuminance(color) / double{LuminanceRange};
    darker = ShiftColorLevel(color, -Round(luminance * darkAmount));
    lighter = ShiftColorLevel(color, Round(luminance * lightAmount));
}

void SetColorShades(TColorShades& shades, TColor color, int amount) {
    shades.Color = color;
    shades.Shift = MakeShadePair(color, shades.Darker, shades.Lighter, amount);
}

TColor ShadedColor(const TColorShades& shades, float factor) {
    return ShiftColorLevel(shades.Color, Round(shades.Shift * factor));
}

} // namespace rb
