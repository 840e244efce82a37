/*
 * Holds the paint of a shape and composes it over rows of premultiplied pixels. The setters reduce
 * a colour to one pixel value, or a gradient to an origin, an axis and a start that map a point to
 * a position in the table. Prepare must run after the table is filled and before BlendRow, which
 * reads only the converted pixels.
 */
#include "sigprim/raster/Paint.h"

#include "foundation/Color.h"

#include <algorithm>
#include <cmath>

namespace rb::sigprim {
namespace {

constexpr std::uint32_t Full = 255;

/// Every byte times `factor` / 255, rounded; two bytes at a time.
std::uint32_t ScalePixel(std::uint32_t pixel, std::uint32_t factor) {
    constexpr std::uint32_t EvenBytes = 0x00FF00FF;
    const auto scalePair = [=](std::uint32_t pair) {
        // The cleared bytes leave 16 bits per product, and 255 * 255 + 128 still fits, so nothing
        // carries into the neighbour. For 200 * 128, 25728 + 100 = 25828, and the shift gives 100.
        const std::uint32_t product = (pair & EvenBytes) * factor + 0x00800080;
        return (product + (product >> 8 & EvenBytes)) >> 8 & EvenBytes;
    };
    return scalePair(pixel) | scalePair(pixel >> 8) << 8;
}

std::uint32_t PremultipliedPixel(TColor color) {
    // Alpha is made 255 before scaling so that it comes out as itself. Left at 128, it would be
    // scaled by itself to 64.
    return ScalePixel(SwapRedBlue(color) | ColorAlphaMask, AlphaOf(color));
}

TColor ColorOf(const TGradientEntry& entry) {
    constexpr int StepsPerLevel = 128;
    const auto level = [&](int channel) {
        return std::clamp((entry[channel] + StepsPerLevel / 2) / StepsPerLevel, 0, 255);
    };
    return MakeColor(level(0), level(1), level(2), level(3));
}

template <typename PixelAtColumn>
void ComposeRow(std::uint32_t* pixels, std::span<const std::uint8_t> covers, PixelAtColumn paintAt) {
    for (int x = 0; x < std::ssize(covers); ++x) {
        const std::uint32_t cover = covers[x];
        if (cover == 0)
            continue;
        const std::uint32_t source = cover == Full ? paintAt(x) : ScalePixel(paintAt(x), cover);
        const std::uint32_t remaining = Full - AlphaOf(source);
        // The sum cannot overflow a byte: a premultiplied source byte is at most its alpha, and
        // the scaled one below at most the remainder.
        pixels[x] = remaining == 0 ? source : source + ScalePixel(pixels[x], remaining);
    }
}

} // namespace

void TPaint::SetColor(std::uint32_t color) {
    FKind = TKind::Solid;
    FSolid = PremultipliedPixel(color);
    FFinite = true;
}

// A gradient without extent shows its last entry everywhere.

void TPaint::SetLinear(TVertex start, TVertex end) {
    const TVertex span{end.X - start.X, end.Y - start.Y};
    const double lengthSquared = span.X * span.X + span.Y * span.Y;
    FKind = TKind::Linear;
    FOrigin = start;
    // Dividing by the squared length puts the end at position 1. From (10, 0) to (30, 0) the axis
    // is 20 / 400 = 0.05, so x = 20 lies at 0.5.
    FAxis = lengthSquared > 0 ? TVertex{span.X / lengthSquared, span.Y / lengthSquared} : TVertex{};
    FStart = lengthSquared > 0 ? 0 : 1;
    FFinite = std::isfinite(lengthSquared);
}

void TPaint::SetRadial(TVertex centre, double radius, double innerRadius, double aspect) {
    const double depth = radius - innerRadius;
    const bool hasExtent = depth > 0 && aspect != 0;
    FKind = TKind::Radial;
    FOrigin = centre;
    FAxis = hasExtent ? TVertex{1 / (depth * aspect), 1 / depth} : TVertex{};
    // Moves the inner radius to position 0. With radii 50 and 10, a point 30 straight below the
    // centre lies at 30 / 40 - 0.25 = 0.5.
    FStart = hasExtent ? -innerRadius / depth : 1;
    FFinite = std::isfinite(centre.X + centre.Y + depth + aspect);
}

bool TPaint::Prepare() {
    // The table is handed out as a plain pointer, so changes to it go unnoticed until it is
    // converted again here.
    if (FKind != TKind::Solid)
        std::ranges::transform(FTable, FPixels.begin(),
                               [](const auto& entry) { return PremultipliedPixel(ColorOf(entry)); });
    return FFinite;
}

void TPaint::BlendRow(std::uint32_t* pixels, std::span<const std::uint8_t> covers, TVertex first) const {
    const double across = (first.X - FOrigin.X) * FAxis.X;
    const double down = (first.Y - FOrigin.Y) * FAxis.Y;
    switch (FKind) {
    case TKind::Solid:
        return ComposeRow(pixels, covers, [solid = FSolid](int) { return solid; });
    case TKind::Linear:
        return ComposeRow(pixels, covers, [&](int x) { return PixelAt(across + x * FAxis.X + down + FStart); });
    case TKind::Radial:
        return ComposeRow(pixels, covers, [&](int x) {
            const double sideways = across + x * FAxis.X;
            return PixelAt(std::sqrt(sideways * sideways + down * down) + FStart);
        });
    }
}

std::uint32_t TPaint::PixelAt(double position) const {
    // In this order NaN becomes 0.
    const double limited = std::min(std::max(0.0, position), 1.0);
    return FPixels[std::lround(limited * (GradientTableSize - 1))];
}

} // namespace rb::sigprim
