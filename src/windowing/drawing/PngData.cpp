/*
 * Checks a PNG description and turns its packed samples into 32-bit pixels. The table of colour
 * types drives the checks of the header and the number of channels, from which the row sizes
 * follow. ReadPixels does no checking of its own: it relies on samples that fill the image, as
 * CheckContents demands, on a row inside it and on room for Width pixels.
 */
#include "windowing/drawing/PngData.h"

#include "windowing/drawing/PngFormat.h"

namespace rb {
namespace {

using enum TPngColorType;

/// A gigabyte at four bytes each.
constexpr std::int64_t MaxPixels = std::int64_t{1} << 28;
constexpr std::uint32_t Opaque = 255;

struct TColorTypeInfo {
    TPngColorType Type;
    int Channels, MinDepth, MaxDepth;
};

constexpr TColorTypeInfo ColorTypes[] = {
    {Gray, 1, 1, 16}, {Rgb, 3, 8, 16}, {Palette, 1, 1, 8}, {GrayAlpha, 2, 8, 16}, {Rgba, 4, 8, 16},
};

const TColorTypeInfo& InfoOf(TPngColorType type) {
    const auto* const info = std::ranges::find(ColorTypes, type, &TColorTypeInfo::Type);
    if (info == std::end(ColorTypes))
        png::RaiseInvalid(L"unknown colour type");
    return *info;
}

using TSamples = std::array<unsigned, 4>;

constexpr std::uint32_t PixelOf(std::uint32_t red, std::uint32_t green, std::uint32_t blue, std::uint32_t alpha) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}

// Transparency may be shorter than the palette: with three alphas, entry 5 is opaque. An 8-bit
// index can reach 255 even when the palette has ten entries, so it is checked before the palette
// is read.
std::uint32_t PalettePixel(const TPngData& png, std::size_t index) {
    const std::uint32_t alpha = index < png.Transparency.size() ? png.Transparency[index] : Opaque;
    if (index >= png.Palette.size() / 3)
        return PixelOf(0, 0, 0, alpha);
    const std::uint8_t* const entry = &png.Palette[3 * index];
    return PixelOf(entry[0], entry[1], entry[2], alpha);
}

// Compares the samples at their full depth, before they are reduced to 8 bits. Otherwise 16-bit
// colours that differ only in the low byte would all turn clear.
bool IsClearColor(const TPngData& png, const TSamples& samples, std::size_t channels) {
    if (png.Transparency.size() != 2 * channels)
        return false;
    for (std::size_t channel = 0; channel < channels; ++channel)
        if (samples[channel] != png::ReadSample(png.Transparency.data(), channel, 16))
            return false;
    return true;
}

std::uint32_t DirectPixel(const TPngData& png, const TSamples& samples, std::size_t channels) {
    const auto level = [&, depth = png.BitDepth](std::size_t channel) {
        // Scales to 0..255: at depth 2, a sample of 2 gives 2 * 255 / 3 = 170. At depth 16 the
        // high byte is kept, so 0xABCD gives 0xAB.
        return depth == 16 ? samples[channel] >> 8 : samples[channel] * 255 / ((1U << depth) - 1);
    };
    const bool hasAlpha = png.ColorType == GrayAlpha || png.ColorType == Rgba;
    const std::uint32_t alpha = hasAlpha ? level(channels - 1) : IsClearColor(png, samples, channels) ? 0 : Opaque;
    if (png.ColorType == Gray || png.ColorType == GrayAlpha)
        return PixelOf(level(0), level(0), level(0), alpha);
    return PixelOf(level(0), level(1), level(2), alpha);
}

} // namespace

int TPngData::Channels() const {
    return InfoOf(ColorType).Channels;
}

void TPngData::CheckHeader() const {
    const TColorTypeInfo& info = InfoOf(ColorType);
    // The last test admits only powers of two: 8 & 7 is 0, but 6 & 5 is 4.
    if (BitDepth < info.MinDepth || BitDepth > info.MaxDepth || (BitDepth & (BitDepth - 1)) != 0)
        png::RaiseInvalid(L"bad bit depth");
    // Multiplied in 64 bits, as the product of two large ints would overflow.
    if (Width < 1 || Height < 1 || std::int64_t{Width} * Height > MaxPixels)
        png::RaiseInvalid(L"bad size");
}

void TPngData::CheckContents() const {
    // Must come first, since RowSize below needs a known colour type and a positive width.
    CheckHeader();
    if (Samples.size() != Height * RowSize(Width))
        png::RaiseInvalid(L"the samples do not fill the image");
    const std::size_t paletteSize = Palette.size();
    const bool isGray = ColorType == Gray || ColorType == GrayAlpha;
    // Spelled out because plain Palette means the member with the bytes here.
    const bool needsPalette = ColorType == TPngColorType::Palette;
    if (paletteSize % 3 != 0 || paletteSize > 3 * png::MaxPaletteEntries || (needsPalette && paletteSize == 0) ||
        (isGray && paletteSize > 0))
        png::RaiseInvalid(L"bad palette");
    if (!TransparencyFits())
        png::RaiseInvalid(L"bad transparency");
}

bool TPngData::TransparencyFits() const {
    const std::size_t size = Transparency.size();
    switch (ColorType) {
    case TPngColorType::Palette:
        // A palette that has not been read yet has no entries, so only an empty transparency fits
        // then.
        return size <= Palette.size() / 3;
    case Gray:
    case Rgb:
        // Two bytes for each channel: 2 for grey, 6 for RGB, whatever the bit depth.
        return size == 0 || size == 2 * static_cast<std::size_t>(Channels());
    case GrayAlpha:
    case Rgba:
        return size == 0;
    }
    return false;
}

void TPngData::ReadPixels(int y, std::uint32_t* pixels) const {
    const std::size_t channels = Channels();
    const std::uint8_t* const row = Row(y);
    TSamples samples{};
    for (int x = 0; x < Width; ++x) {
        for (std::size_t channel = 0; channel < channels; ++channel)
            samples[channel] = png::ReadSample(row, x * channels + channel, BitDepth);
        pixels[x] = ColorType == TPngColorType::Palette ? PalettePixel(*this, samples[0])
                                                        : DirectPixel(*this, samples, channels);
    }
}

} // namespace rb
