/*
 * Draws vertical gradients and tiled patterns on 32-bit bitmaps. Both reduce each row to a pattern
 * of four pixels that ApplyRowPattern repeats along the row in the current plot mode. Patterns are
 * positioned from the bitmap's pattern origin, not from the clipped area, so partial repaints join
 * without a seam as long as that origin is the same.
 */
#include "graphics/paint/Gradients.h"

#include "graphics/paint/ColorF.h"
#include "graphics/paint/PaintArea.h"
#include "graphics/paint/RowKernels.h"

namespace rb {
namespace {

/// Dither and tiles both repeat after this many pixels and rows.
constexpr int Period = 4;

// The mask also works to the left of and above the origin: -1 gives 3, where the remainder
// operator would give -1.
int Phase(int offset) {
    return offset & (Period - 1);
}

// The pattern must already be scaled by alpha, since only the row's old pixels are scaled here. A
// translucent copy keeps 256 - alpha parts of the old pixels and then falls through to add the
// pattern.
void ApplyRowPattern(TDIB& dib, const TRect& area, int y, const TRowPattern& pattern, int alpha) {
    uint8_t* const row = dib.PixelAddress(area.Left, y);
    const int count = area.Width();
    switch (dib.PlotMode()) {
    case plCopy:
        if (alpha >= FullAlpha) {
            FillPatternRow32(pattern, row, count);
            break;
        }
        ScaleRow32(row, row, count, static_cast<uint16_t>(FullAlpha - alpha));
        [[fallthrough]];
    case plAdd:
        AddPatternRow32(row, row, count, pattern);
        break;
    case plSubtract:
        SubPatternRow32(row, row, count, pattern);
        break;
    case plChannel:
        break;
    }
}

/// The colour of each row of a vertical gradient.
class TRowRamp {
public:
    // For a rectangle of 5 rows the step is 1/4, so the first and last rows show the exact end
    // colours. With GradientExclusiveEnds the ends lie one row outside: the step is 1/6 and the
    // rows run from 1/6 to 5/6. The lower limit of 1 avoids a division by zero for a single row,
    // which then gets the top colour.
    TRowRamp(const TRect& rect, uint32_t colorTop, uint32_t colorBottom, unsigned flags)
        : FStart(ColorToColorF(colorTop)), FDelta(ColorToColorF(colorBottom)), FQuadratic(flags & GradientQuadratic) {
        SubColorF(FDelta, FStart);
        const int overhang = (flags & GradientExclusiveEnds) ? 1 : 0;
        FFirstRow = rect.Top - overhang;
        FStep = static_cast<float>(1.0 / std::max(1, rect.Height() - 1 + 2 * overhang));
    }

    TColorF At(int y) const {
        const float t = static_cast<float>(y - FFirstRow) * FStep;
        TColorF color = FDelta;
        ScaleColorF(color, FQuadratic ? t * t : t);
        AddColorF(color, FStart);
        return color;
    }

private:
    TColorF FStart;
    TColorF FDelta;
    bool FQuadratic;
    int FFirstRow;
    float FStep;
};

/// The four pixels from (x, y) on, counted from the pattern origin. Over a 4 x 4 block each channel meets the
/// thresholds 0/16 to 15/16 once each, and the channels start on different rows so that they do not flip together.
TRowPattern PackDitherPattern(const TColorF& color, int x, int y) {
    constexpr float ColumnThresholds[Period] = {0.25f, 0, 0.75f, 0.5f};
    constexpr double AlmostHalf = 0.4999999701976776;
    TRowPattern pattern;
    for (int pixel = 0; pixel < Period; ++pixel) {
        TColorF dithered;
        for (int channel = 0; channel < 4; ++channel) {
            const int row = Phase(y + channel);
            // Taking off about a half turns the rounding in ColorFToColor into rounding down, so a
            // threshold decides whether a pixel moves up a level. A value of 100.3 becomes 101 for
            // the thresholds 12/16 to 15/16, that is in 4 of 16 pixels, and 100 in the rest.
            const auto rowThreshold = static_cast<float>(row / 16.0 - AlmostHalf);
            dithered[channel] = color[channel] + rowThreshold + ColumnThresholds[Phase(x + 2 * row + pixel)];
        }
        pattern[pixel] = ColorFToColor(dithered);
    }
    return pattern;
}

void DrawGradientRow(TDIB& dib, const TRect& area, int y, TColorF color, int alpha) {
    // A copy must not make the colour brighter than it is, so its strength stops at 256; the other
    // modes take a larger alpha as it comes.
    const int strength = dib.PlotMode() == plCopy ? std::min(alpha, FullAlpha) : alpha;
    // Scaling comes before the dither, so the fractions it creates are dithered too. At alpha 64,
    // a colour byte of 200 over 100 adds 50 to the remaining 75 and gives 125.
    ScaleColorF(color, static_cast<float>(strength) / FullAlpha);
    const TRowPattern pattern = PackDitherPattern(color, area.Left - dib.PatternOriginX(), y - dib.PatternOriginY());
    ApplyRowPattern(dib, area, y, pattern, alpha);
}

/// For each kind of tile, the number of the colour of each pixel.
constexpr uint8_t Tiles[][Period][Period] = {
    {{1, 2, 1, 2}, {2, 1, 2, 1}, {1, 2, 1, 2}, {2, 1, 2, 1}}, // Checker
    {{1, 3, 2, 3}, {3, 1, 3, 2}, {2, 3, 1, 3}, {3, 2, 3, 1}}, // Stripes
    {{2, 3, 1, 3}, {3, 2, 3, 2}, {1, 3, 2, 3}, {3, 2, 3, 2}}, // Diamonds
    {{1, 3, 1, 1}, {1, 1, 1, 1}, {1, 3, 1, 1}, {3, 2, 3, 1}}, // Crosses
    {{1, 1, 1, 1}, {1, 2, 3, 1}, {1, 3, 3, 1}, {1, 1, 1, 1}}, // Studs
};

} // namespace

void FillGradientRect(TDIB& dib, const TRect& rect, uint32_t colorTop, uint32_t colorBottom, int alpha,
                      unsigned flags) {
    const bool ownOrigin = !(flags & GradientKeepOrigin);
    if (ownOrigin)
        dib.SetPatternOrigin(rect.Left, rect.Top);

    if (TRect area = rect; alpha > 0 && ClipForPainting(dib, area, 32)) {
        // The ramp is built from the whole rectangle and only the rows are clipped, so a partly
        // visible gradient keeps its colours in place.
        const TRowRamp ramp(rect, colorTop, colorBottom, flags);
        for (int y = area.Top; y < area.Bottom; ++y)
            DrawGradientRow(dib, area, y, ramp.At(y), alpha);
    }

    // This stands outside the clipping test because the origin was set before it, even when
    // nothing is drawn.
    if (ownOrigin)
        dib.ResetPatternOrigin();
}

// The colour before dithering, on a straight ramp whose ends lie one row outside the rectangle. It
// matches a fill at full alpha that uses GradientExclusiveEnds without GradientQuadratic.
uint32_t GradientColorAt(const TRect& rect, uint32_t colorTop, uint32_t colorBottom, int y) {
    return ColorFToColor(TRowRamp(rect, colorTop, colorBottom, GradientExclusiveEnds).At(y));
}

void FillPatternRect(TDIB& dib, TRect rect, uint32_t color1, uint32_t color2, uint32_t color3, TTilePattern kind) {
    if (!ClipForPainting(dib, rect, 32))
        return;
    const auto index = static_cast<size_t>(kind);
    // A kind beyond the table falls back to the first tile.
    const auto& tile = Tiles[index < std::size(Tiles) ? index : 0];
    const uint32_t colors[] = {color1, color2, color3};

    TRowPattern rows[Period];
    for (int row = 0; row < Period; ++row) {
        // The left edge is already clipped, so the phase finds its column in the tile: with the
        // origin at 0 and a left edge of 5, the pattern starts at column 1. Tile numbers count
        // from 1, hence the subtraction.
        for (int pixel = 0; pixel < Period; ++pixel)
            rows[row][pixel] = colors[tile[row][Phase(rect.Left + pixel - dib.PatternOriginX())] - 1];
    }
    for (int y = rect.Top; y < rect.Bottom; ++y)
        ApplyRowPattern(dib, rect, y, rows[Phase(y - dib.PatternOriginY())], FullAlpha);
}

} // namespace rb
