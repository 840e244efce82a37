/*
 * Blends a laid out text into the caller's 32-bit pixels, clipped to their bounds. PaintText goes
 * through the visible cells once per layer, takes places from the layout and images from the font,
 * and has TSurface mix them in. An image reference holds just until the next call of Image, so its
 * mask is painted at once and not kept.
 */
#include "TextPainter.h"

#include <cmath>

namespace glyphvault {
namespace {

constexpr int FullWeight = 256;
constexpr std::uint32_t OpaqueBlack = 0xFF000000;

/// `weight` 256ths of the way from `below` to `color`, two channels at a time.
std::uint32_t Mix(std::uint32_t below, std::uint32_t color, std::uint32_t weight) {
    constexpr std::uint32_t EvenBytes = 0x00FF00FF;
    constexpr std::uint32_t Halves = 0x00800080;
    const auto mixEven = [weight](std::uint32_t from, std::uint32_t to) {
        // Two channels share one multiplication, 16 bits apart. Their largest sum, 255 * 256 +
        // 128, stays below 65536, so neither spills into the other; this needs a weight of at most
        // 256. Going from 0 to 255 at weight 128 gives 128.
        return (((from & EvenBytes) * (FullWeight - weight) + (to & EvenBytes) * weight + Halves) >> 8) & EvenBytes;
    };
    return mixEven(below, color) | mixEven(below >> 8, color >> 8) << 8;
}

/// The caller's pixels, and the opacity at which they are painted on.
class TSurface {
public:
    // An alpha of 256 paints solid ink at full strength, and more also strengthens partly covered
    // pixels. At the cap the faintest coverage is already full, and the product in Paint stays
    // within an int.
    explicit TSurface(const rb::TQFTextParams& params)
        : FPixels(static_cast<std::byte*>(params.Target)), FStride(params.Stride), FWidth(params.Width),
          FHeight(params.Height), FOpacity(std::min(std::int32_t{params.Alpha}, FullWeight * FullWeight)) {}

    /// False too for coordinates that are not numbers.
    bool Shows(const TBox& box) const {
        return box.Right > 0 && box.Left < FWidth && box.Bottom > 0 && box.Top < FHeight;
    }

    void Paint(const TMask& mask, TVertex origin, std::uint32_t color) const {
        const int left = static_cast<int>(std::floor(origin.X)) + mask.Left;
        const int top = static_cast<int>(std::floor(origin.Y)) + mask.Top;
        // Clips in mask coordinates: a mask 10 wide at left -3 on a surface 5 wide paints its
        // columns 3 to 7.
        const int firstX = std::max(0, -left);
        const int endX = std::min(mask.Width, FWidth - left);
        const int endY = std::min(mask.Height, FHeight - top);
        const int opacity = FOpacity;
        for (int y = std::max(0, -top); y < endY; ++y) {
            const std::uint8_t* const coverage = mask.Coverage.data() + y * mask.Width;
            // The stride counts bytes, so the row is found on the byte pointer before the cast.
            auto* const row = reinterpret_cast<std::uint32_t*>(FPixels + (top + y) * FStride);
            for (int x = firstX; x < endX; ++x) {
                if (coverage[x] == 0)
                    continue;
                // Adding the top bit turns 255 into 256, so that full coverage at alpha 256
                // replaces the pixel entirely. Coverage 64 at alpha 512 gives weight 128.
                const int weight = (coverage[x] + (coverage[x] >> 7)) * opacity >> 8;
                row[left + x] = Mix(row[left + x], color, std::min(weight, FullWeight));
            }
        }
    }

    void Fill(const TBox& box, std::uint32_t color) const {
        if (!Shows(box))
            return;
        // A solid mask sends the box through the same clipping and opacity as the glyphs. The box
        // should lie on whole pixels, since fractions of its size are dropped.
        TMask solid;
        solid.Width = static_cast<int>(box.Width());
        solid.Height = static_cast<int>(box.Height());
        solid.Coverage.assign(static_cast<std::size_t>(solid.Width) * solid.Height, UINT8_MAX);
        Paint(solid, {box.Left, box.Top}, color);
    }

private:
    std::byte* FPixels;
    std::ptrdiff_t FStride;
    int FWidth;
    int FHeight;
    int FOpacity;
};

} // namespace

void PaintText(TScaledFont& font, const TTextLayout& layout, const rb::TQFTextParams& params) {
    if (!params.Target || params.Alpha <= 0)
        return;
    const TSurface surface(params);
    const auto paintLayer = [&](TMask TGlyphImage::*layer, std::uint32_t color) {
        for (const TLine& line : layout.Lines()) {
            for (const TCell& cell : line.Cells) {
                if (cell.Kind != TCell::TKind::Visible)
                    continue;
                const TVertex origin = layout.Origin(line, cell);
                // Testing the ink first spares making images that would not show, and keeps
                // origins that are not numbers away from the casts to int in Paint.
                if (surface.Shows(cell.Glyph->Ink.Moved(origin.X, origin.Y)))
                    surface.Paint(font.Image(*cell.Glyph, origin).*layer, origin, color);
                // The underline belongs to the body layer and casts no shadow.
                if (cell.Underlined && layer == &TGlyphImage::Body)
                    surface.Fill(layout.Underline(line, cell), color);
            }
        }
    };
    // All shadows go first, or each would darken the glyph before it.
    if (font.CastsShadow())
        paintLayer(&TGlyphImage::Shadow, OpaqueBlack);
    // The colour's own top byte is overridden, so transparency comes from Alpha and coverage
    // alone.
    paintLayer(&TGlyphImage::Body, params.Color | OpaqueBlack);
}

} // namespace glyphvault
