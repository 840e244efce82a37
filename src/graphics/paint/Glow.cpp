/*
 * Draws a soft elliptical glow by computing one integer level per pixel of the clipped box, in
 * three passes: distances, intensities, pixels. The arrays run row by row over that box, and the
 * drawing loops must walk it in the same order. A level is either an alpha or, for grey added on
 * 32 bits, the amount to add itself.
 */
#include "graphics/paint/Discs.h"
#include "graphics/paint/PaintArea.h"
#include "graphics/paint/RowKernels.h"

#include <cmath>
#include <vector>

namespace rb {
namespace {

/// Row by row, each pixel's distance from the centre once the ellipse is stretched into a circle.
std::vector<float> DistancesInBox(const TRect& box, TPointF centre, float aspect) {
    std::vector<float> distances;
    distances.reserve(static_cast<size_t>(box.Width()) * box.Height());
    const float stretch = 1 / aspect;
    for (int y = box.Top; y < box.Bottom; ++y) {
        const float dy = (static_cast<float>(y) - centre.Y) * stretch;
        for (int x = box.Left; x < box.Right; ++x) {
            const float dx = static_cast<float>(x) - centre.X;
            distances.push_back(dx * dx + dy * dy);
        }
    }
    // The loop stores squared distances; one library call then takes all the roots in place.
    Ipp.ippsSqrt_32f_A11(distances.data(), distances.data(), static_cast<int>(distances.size()));
    return distances;
}

/// Turns distances into intensities times `peak`: ((falloff + 1)^(1 - distance / radius) - 1) / falloff, or its
/// limit 1 - distance / radius for falloff 0. They are negative beyond the radius.
std::vector<int32_t> Levels(std::vector<float> distances, float radius, float falloff, float peak) {
    float* const values = distances.data();
    const auto count = static_cast<int>(distances.size());
    // With L = ln(falloff + 1), the next two steps turn a distance d into L * (1 - d / radius),
    // whose exponential is the power wanted. Falloff 3 at half the radius gives (4^0.5 - 1) / 3 =
    // 0.33, where falloff 0 gives 0.5. The logarithm needs a falloff above -1.
    const float atCentre = falloff != 0 ? static_cast<float>(std::log(falloff + 1.0)) : 1.0f;
    Ipp.ippsMulC_32f_I(atCentre / radius, values, count);
    Ipp.ippsSubCRev_32f_I(atCentre, values, count);
    if (falloff != 0) {
        Ipp.ippsExp_32f_A11(values, values, count);
        Ipp.ippsAddC_32f_I(-1, values, count);
        Ipp.ippsMulC_32f_I(1 / falloff, values, count);
    }
    // Rounding near the centre could push a value slightly above 1, and so the level above the
    // peak.
    Ipp.ippsThreshold_GT_32f_I(values, count, 1);
    Ipp.ippsMulC_32f_I(peak, values, count);

    std::vector<int32_t> levels(distances.size());
    Ipp.ippsConvert_32f32s_Sfs(values, levels.data(), count, ippRndNear, 0);
    return levels;
}

void AddLevels(TDIB& dib, const TRect& box, const int32_t* levels) {
    ForEachRow(dib, box, [&](uint8_t* row) {
        AddLevelRow32(row, row, box.Width(), levels);
        // The pointer moves on by one box width per row, which relies on the rows being visited
        // from top to bottom.
        levels += box.Width();
    });
}

void BlendByLevels(TDIB& dib, const TRect& box, uint32_t color, const int32_t* levels) {
    for (int y = box.Top; y < box.Bottom; ++y) {
        // The level pointer advances with x, so pixels that are skipped still use up their level.
        for (int x = box.Left; x < box.Right; ++x, ++levels) {
            if (*levels > 0)
                dib.BlendPixel(x, y, color, *levels);
        }
    }
}

} // namespace

void DrawGlow(TDIB& dib, float cx, float cy, float radius, float aspect, uint32_t color, float alpha, float falloff) {
    TRect box = SampleBox({cx, cy, cx, cy}, radius, radius * aspect);
    // Levels divides by the radius, so zero must not get past this point. Clipping shrinks the box
    // but leaves the centre alone, so the glow does not shift.
    if (radius <= 0 || !ClipForPainting(dib, box))
        return;

    const uint32_t grey = color & 0xFF;
    // All four bytes must be equal, alpha included. Colour 0x40404040 at alpha 0.5 then gives a
    // peak of 64 * 0.5 = 32 to add to each byte.
    const bool addsGrey = dib.PlotMode() == plAdd && dib.BitCount() == 32 && color == grey * 0x01010101;
    const float peak = alpha * (addsGrey ? static_cast<float>(grey) : FullAlpha);
    const std::vector<int32_t> levels = Levels(DistancesInBox(box, {cx, cy}, aspect), radius, falloff, peak);
    if (addsGrey)
        AddLevels(dib, box, levels.data());
    else
        BlendByLevels(dib, box, color, levels.data());
}

} // namespace rb
