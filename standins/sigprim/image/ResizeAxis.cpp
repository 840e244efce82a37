/*
 * Works out, for one direction of a resize, the weighted source pixels behind each destination
 * pixel. The constructor cuts the source region to the image, projects it onto the target to get
 * the pixels to write, and maps each of those back to a source position. The chosen filter then
 * appends its taps to one shared list, and FinishPixel closes the group before the next pixel
 * starts.
 */
#include "sigprim/image/ResizeAxis.h"

#include "foundation/PrimitiveApi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rb::sigprim {
namespace {

/// An edge that misses a pixel boundary by less than this does so through rounding.
constexpr double EdgeTolerance = 1e-6;

double Lanczos(double distance) {
    if (std::abs(distance) < EdgeTolerance)
        return 1;
    const double angle = std::numbers::pi * distance;
    return LanczosRadius * std::sin(angle) * std::sin(angle / LanczosRadius) / (angle * angle);
}

TRange Intersect(TRange a, TRange b) {
    return {std::max(a.Begin, b.Begin), std::min(a.End, b.End)};
}

TRange ImageOf(TRange source, const TAxisMapping& mapping) {
    const auto limited = [&](double position) {
        return static_cast<int>(std::clamp<double>(position, mapping.Target.Begin, mapping.Target.End));
    };
    // Rounds outwards, so partly covered pixels count: an end at 3.3 gives 4, but one at 3.0000001
    // gives 3. The limits apply before the cast, as a double beyond the range of int must not be
    // converted.
    return {limited(std::floor(source.Begin * mapping.Factor + mapping.Shift + EdgeTolerance)),
            limited(std::ceil(source.End * mapping.Factor + mapping.Shift - EdgeTolerance))};
}

} // namespace

bool IsKnownInterpolation(int interpolation) {
    const int filter = interpolation & ~IppiSubpixelEdge;
    return filter == IppiInterNearest || filter == IppiInterSuper || filter == IppiInterLanczos;
}

TResizeAxis::TResizeAxis(const TAxisMapping& mapping, int interpolation) {
    const TRange image{0, mapping.ImageSize};
    const TRange source = Intersect(mapping.Source, image);
    if (source.Count() <= 0)
        return;
    FWritten = ImageOf(source, mapping);
    // With the edge flag set this comparison fails, so Lanczos stays within the source region. For
    // a source of 10 to 20 in a wide image it reads 10 to 20 instead of 7 to 23.
    const int reach = interpolation == IppiInterLanczos ? LanczosRadius : 0;
    FRead = Intersect({source.Begin - reach, source.End + reach}, image);

    const auto sourceOf = [&](double target) {
        return std::clamp<double>((target - mapping.Shift) / mapping.Factor, source.Begin, source.End);
    };
    const int filter = interpolation & ~IppiSubpixelEdge;
    for (int target = FWritten.Begin; target < FWritten.End; ++target) {
        if (filter == IppiInterLanczos)
            AddLanczos(sourceOf(target + 0.5));
        else if (filter == IppiInterSuper)
            AddArea(sourceOf(target), sourceOf(target + 1));
        else
            AddTap(static_cast<int>(sourceOf(target + 0.5)), 1);
        FinishPixel();
    }
}

void TResizeAxis::AddArea(double from, double to) {
    const int first = static_cast<int>(from);
    // Also catches an empty stretch, left when both ends are clamped to the same edge. Its weights
    // would add up to 0, by which FinishPixel would divide.
    if (to <= first + 1)
        return AddTap(first, 1);
    // Weights are lengths of overlap: 1.5 to 3.25 gives 0.5, 1 and 0.25 for pixels 1, 2 and 3.
    for (int index = first; index < to; ++index)
        AddTap(index, std::min<double>(to, index + 1) - std::max<double>(from, index));
}

void TResizeAxis::AddLanczos(double centre) {
    // Six pixels surround the centre: for 4.25 they are 1 to 6, at distances from -2.75 to 2.25.
    const int following = static_cast<int>(std::floor(centre + 0.5));
    for (int index = following - LanczosRadius; index < following + LanczosRadius; ++index)
        AddTap(index, Lanczos(index + 0.5 - centre));
}

void TResizeAxis::AddTap(int index, double weight) {
    // Taps past the edge repeat the outermost pixel, so an index can occur more than once.
    FTaps.push_back({std::clamp(index, FRead.Begin, FRead.End - 1), static_cast<float>(weight)});
}

void TResizeAxis::FinishPixel() {
    const std::span taps = std::span(FTaps).subspan(FFirstTap.back());
    float total = 0;
    for (const TTap& tap : taps)
        total += tap.Weight;
    for (TTap& tap : taps)
        tap.Weight /= total;
    FFirstTap.push_back(FTaps.size());
}

} // namespace rb::sigprim
