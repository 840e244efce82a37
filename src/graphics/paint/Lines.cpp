/*
 * Draws thick anti-aliased lines from the distance between each pixel and a segment. DrawAALine
 * shifts the ends, clips the box around the line and walks a slanted strip of that box twice. The
 * first walk collects squared distances, Coverages converts them all at once, and the second walk
 * paints. A coverage finds its pixel by position alone, so both walks must use the same strip and
 * box. DrawSubpixelLine repeats the whole process for each colour channel.
 */
#include "graphics/paint/Lines.h"

#include "graphics/paint/FloatDiffers.h"
#include "graphics/paint/PaintArea.h"

#include <cmath>
#include <vector>

namespace rb {
namespace {

struct TSegment {
    TPointF From;
    TPointF To;

    float Dx() const { return To.X - From.X; }
    float Dy() const { return To.Y - From.Y; }
    float LengthSquared() const { return Dx() * Dx() + Dy() * Dy(); }

    TRectF Extent() const {
        return {std::min(From.X, To.X), std::min(From.Y, To.Y), std::max(From.X, To.X), std::max(From.Y, To.Y)};
    }

    float SquaredDistanceTo(TPointF point) const {
        const auto squaredDistanceFrom = [=](TPointF other) {
            return (other.X - point.X) * (other.X - point.X) + (other.Y - point.Y) * (other.Y - point.Y);
        };
        const float along = (point.X - From.X) * Dx() + (point.Y - From.Y) * Dy();
        // `along` is the position on the line times its squared length. Outside that range an end
        // is nearest. A segment of no length gives 0 and returns here, before the division below.
        if (along <= 0 || along > LengthSquared())
            return std::min(squaredDistanceFrom(From), squaredDistanceFrom(To));
        // From (0, 0) to (10, 0), the point (3, 4) has `along` 30 and `t` 0.3, so the result is
        // 16.
        const float t = along / LengthSquared();
        return squaredDistanceFrom({From.X + t * Dx(), From.Y + t * Dy()});
    }
};

// Both ends move against the line's direction, which lengthens the start and shortens the end.
// With a half-width of 2, a share of 255 moves an end by 2 pixels.
TSegment WithEndsMoved(const TSegment& line, float halfWidth, uint32_t flags) {
    const float length = std::sqrt(line.LengthSquared());
    if (flags == 0 || length == 0)
        return line;
    const auto movedBack = [&](TPointF point, uint32_t share) {
        const float distance = std::min(halfWidth * static_cast<float>(share) / 255, length / 2);
        return TPointF{point.X - distance * (line.Dx() / length), point.Y - distance * (line.Dy() / length)};
    };
    return {movedBack(line.From, flags >> 8 & 0xFF), movedBack(line.To, flags >> 24)};
}

/// The slanted strip that holds the line, so that the rest of its box need not be sampled.
struct TStrip {
    float StartAtRowZero;
    float Slope;
    float Width;
};

TStrip StripAround(const TSegment& line, float halfWidth) {
    // A level line has no finite slope per row, so its strip is the full width of the box, caps
    // included.
    if (!FloatDiffers(line.Dy()))
        return {line.Extent().Left - halfWidth, 0, line.Extent().Width() + 2 * halfWidth};
    // Half the strip's width measured along a row, which grows as the line flattens: at 45 degrees
    // a half-width of 2 reaches 2.83 pixels.
    const float reach = halfWidth * std::sqrt(line.LengthSquared()) / std::abs(line.Dy());
    const float slope = line.Dx() / line.Dy();
    // The half pixels make rounding pick only columns inside the reach. An upright line at 10.2
    // with half-width 2 spans 8.2 to 12.2; the bounds 8.7 and 11.7 round to 9 and 12.
    return {line.From.X - reach - line.From.Y * slope + 0.5f, slope, 2 * reach - 1};
}

/// Calls `visit` with every pixel of the box that lies in the strip, row by row from the top.
template <typename Visit>
void ForEachSample(const TStrip& strip, const TRect& box, Visit visit) {
    // The strip of an almost level line is too wide for an int.
    const auto column = [&](float x) { return Round(std::clamp<double>(x, box.Left - 1, box.Right)); };
    for (int y = box.Top; y < box.Bottom; ++y) {
        const float start = strip.StartAtRowZero + static_cast<float>(y) * strip.Slope;
        // A strip that misses the box on this row clamps to the column just outside it, which
        // leaves the loop empty.
        const int last = std::min(column(start + strip.Width), box.Right - 1);
        for (int x = std::max(column(start), box.Left); x <= last; ++x)
            visit(x, y);
    }
}

// Computes peak * (halfWidth - distance), capped at the peak. With half-width 2 and strength 1, a
// distance of 1.5 gives 128 and 0.5 gives 256. Pixels beyond the half-width come out negative, and
// the caller skips them.
std::vector<int32_t> Coverages(std::vector<float> squaredDistances, float halfWidth, float strength) {
    float* const values = squaredDistances.data();
    const auto count = static_cast<int>(squaredDistances.size());
    const float peak = FullAlpha * strength;
    Ipp.ippsSqrt_32f_A11(values, values, count);
    Ipp.ippsMulC_32f(values, -peak, values, count);
    Ipp.ippsAddC_32f(values, peak * halfWidth, values, count);
    Ipp.ippsThreshold_GT_32f_I(values, count, peak);

    std::vector<int32_t> coverages(squaredDistances.size());
    Ipp.ippsConvert_32f32s_Sfs(values, coverages.data(), count, ippRndNear, 0);
    return coverages;
}

} // namespace

void DrawAALine(TDIB& dib, float x1, float y1, float x2, float y2, float halfWidth, uint32_t color, uint32_t flags,
                float strength) {
    const TSegment line = WithEndsMoved({{x1, y1}, {x2, y2}}, halfWidth, flags);
    TRect box = SampleBox(line.Extent(), halfWidth, halfWidth);
    // An infinite or NaN coordinate, or a line whose squared length overflows a float, draws
    // nothing.
    if (!std::isfinite(line.LengthSquared()) || !ClipForPainting(dib, box))
        return;
    const TStrip strip = StripAround(line, halfWidth);

    std::vector<float> squaredDistances;
    ForEachSample(strip, box, [&](int x, int y) {
        squaredDistances.push_back(line.SquaredDistanceTo({static_cast<float>(x), static_cast<float>(y)}));
    });
    const std::vector<int32_t> coverages = Coverages(std::move(squaredDistances), halfWidth, strength);

    auto next = coverages.begin();
    ForEachSample(strip, box, [&](int x, int y) {
        const int coverage = *next++;
        // A strength above 1 can push the coverage past FullAlpha, hence the comparison with >=.
        if (coverage >= FullAlpha)
            dib.SetPixel(x, y, color);
        else if (coverage > 0)
            dib.BlendPixel(x, y, color, coverage);
    });
}

void TDIB::DrawSubpixelLine(float x1, float y1, float x2, float y2, float halfWidth, uint32_t color, uint32_t flags,
                            float strength) {
    // A line at x = 10 is sampled at 9.67 for blue, 10 for green and 10.33 for red.
    DrawChannelsApart(*this, [&](double offset) {
        DrawAALine(*this, static_cast<float>(x1 + offset), y1, static_cast<float>(x2 + offset), y2, halfWidth, color,
                   flags, strength);
    });
}

} // namespace rb
