/*
 * Resamples a rectangle of an 8-bit image with one, three or four channels into a rectangle of
 * another image, in two separate passes. Once the arguments are checked, one TResizeAxis per
 * direction works out which source pixels, at what weights, make up each destination pixel. For
 * each destination row, FilterColumns blends source rows into one row of floats in the caller's
 * buffer, then FilterRow blends that row sideways and rounds it to bytes. The caller first asks
 * ippiResizeGetBufSize how large the buffer must be, with the same source region and channel
 * count.
 */
#include "sigprim/image/ResizeAxis.h"
#include "sigprim/image/Rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <utility>

namespace rb::sigprim {
namespace {

/// The caller's buffer holds one source row, filtered vertically, and room to align it.
std::int64_t BufferSize(IppiRect srcRegion, int channels) {
    // The margin on both sides is counted whatever the filter, and the extra float is the room to
    // align. A region 10 wide with 3 channels needs ((10 + 6) * 3 + 1) * 4 = 196 bytes.
    return ((std::int64_t{srcRegion.Width} + 2 * LanczosRadius) * channels + 1) * std::int64_t{sizeof(float)};
}

float* AlignedRow(Ipp8u* buffer) {
    void* start = buffer;
    // A start that is up to 3 bytes off still leaves a whole float within these 8 bytes, so
    // std::align does not return null.
    std::size_t room = 2 * sizeof(float);
    return static_cast<float*>(std::align(alignof(float), sizeof(float), start, room));
}

bool IsValidRegion(IppiRect region) {
    // Keeps X + Width and Y + Height within an int, even with the Lanczos reach added. Comparing
    // against a difference avoids overflow in the check itself.
    constexpr int Largest = std::numeric_limits<int>::max() - LanczosRadius;
    return region.Width > 0 && region.Height > 0 && region.X <= Largest - region.Width &&
           region.Y <= Largest - region.Height;
}

IppStatus CheckRequest(IppiRect srcRegion, IppiRect dstRegion, int interpolation) {
    if (!IsValidRegion(srcRegion) || !IsValidRegion(dstRegion))
        return ippStsSizeErr;
    return IsKnownInterpolation(interpolation) ? ippStsNoErr : ippStsInterpolationErr;
}

void FilterColumns(TSourceRows src, std::span<const TTap> taps, float* row, std::ptrdiff_t bytes) {
    std::fill_n(row, bytes, 0.0F);
    for (const TTap tap : taps) {
        const Ipp8u* const from = src[tap.Index];
#pragma GCC ivdep
        for (std::ptrdiff_t i = 0; i < bytes; ++i)
            row[i] += tap.Weight * static_cast<float>(from[i]);
    }
}

template <int Channels>
void FilterRow(const float* row, const TResizeAxis& columns, Ipp8u* dst) {
    const int firstRead = columns.Read().Begin;
    for (int x = columns.Written().Begin; x < columns.Written().End; ++x) {
        std::array<float, Channels> sum{};
        for (const TTap tap : columns.Taps(x)) {
            // Taps count columns from the left edge of the image, while the row starts at the
            // first column read.
            const float* const pixel = row + std::ptrdiff_t{tap.Index - firstRead} * Channels;
            for (int channel = 0; channel < Channels; ++channel)
                sum[channel] += tap.Weight * pixel[channel];
        }
        // Lanczos weights can be negative, so a sum may leave the range of a byte. Adding 0.5
        // makes the cast round: 99.6 becomes 100.1, then 100.
        for (int channel = 0; channel < Channels; ++channel)
            dst[std::ptrdiff_t{x} * Channels + channel] =
                static_cast<Ipp8u>(std::clamp(sum[channel] + 0.5F, 0.0F, 255.0F));
    }
}

template <int Channels>
IppStatus Resize(TSourceRows src, IppiSize srcSize, IppiRect from, TTargetRows dst, IppiRect to, double xFactor,
                 double yFactor, double xShift, double yShift, int interpolation, Ipp8u* buffer) try {
    if (!src.First || !dst.First || !buffer)
        return ippStsNullPtrErr;
    if (const IppStatus status = CheckRequest(from, to, interpolation); status != ippStsNoErr)
        return status;
    if (IsEmpty(srcSize))
        return ippStsSizeErr;
    // One infinite or NaN term makes the sum non-finite, so a single test covers all four. A NaN
    // factor passes the comparisons with 0 and is caught here.
    if (xFactor <= 0 || yFactor <= 0 || !std::isfinite(xFactor + yFactor + xShift + yShift))
        return ippStsResizeFactorErr;

    const TResizeAxis columns({srcSize.Width, {from.X, from.X + from.Width}, {to.X, to.X + to.Width}, xFactor, xShift},
                              interpolation);
    const TResizeAxis rows({srcSize.Height, {from.Y, from.Y + from.Height}, {to.Y, to.Y + to.Height}, yFactor, yShift},
                           interpolation);
    if (columns.Read().Count() <= 0 || rows.Read().Count() <= 0)
        return ippStsWrongIntersectROI;
    // The source region meets the image, but once scaled it falls outside the destination region.
    if (columns.Written().Count() <= 0 || rows.Written().Count() <= 0)
        return ippStsNoOperation;

    float* const row = AlignedRow(buffer);
    const TSourceRows read{src.First + std::ptrdiff_t{columns.Read().Begin} * Channels, src.Step};
    for (int y = rows.Written().Begin; y < rows.Written().End; ++y) {
        FilterColumns(read, rows.Taps(y), row, std::ptrdiff_t{columns.Read().Count()} * Channels);
        FilterRow<Channels>(row, columns, dst[y]);
    }
    return ippStsNoErr;
} catch (const std::exception&) {
    // Only building the axes allocates, and that comes before the first write, so the destination
    // is still untouched.
    return ippStsMemAllocErr;
}

} // namespace

IppStatus ippiResizeGetBufSize(IppiRect srcRegion, IppiRect dstRegion, int channels, int interpolation, int* size) {
    if (!size)
        return ippStsNullPtrErr;
    if (const IppStatus status = CheckRequest(srcRegion, dstRegion, interpolation); status != ippStsNoErr)
        return status;
    if (channels != 1 && channels != 3 && channels != 4)
        return ippStsNumChannelsErr;
    const std::int64_t needed = BufferSize(srcRegion, channels);
    if (!std::in_range<int>(needed))
        return ippStsSizeErr;
    *size = static_cast<int>(needed);
    return ippStsNoErr;
}

IppStatus ippiResizeSqrPixel_8u_C1R(const Ipp8u* src, IppiSize srcSize, int srcStep, IppiRect srcRegion, Ipp8u* dst,
                                    int dstStep, IppiRect dstRegion, double xFactor, double yFactor, double xShift,
                                    double yShift, int interpolation, Ipp8u* buffer) {
    return Resize<1>({src, srcStep}, srcSize, srcRegion, {dst, dstStep}, dstRegion, xFactor, yFactor, xShift, yShift,
                     interpolation, buffer);
}

IppStatus ippiResizeSqrPixel_8u_C3R(const Ipp8u* src, IppiSize srcSize, int srcStep, IppiRect srcRegion, Ipp8u* dst,
                                    int dstStep, IppiRect dstRegion, double xFactor, double yFactor, double xShift,
                                    double yShift, int interpolation, Ipp8u* buffer) {
    return Resize<3>({src, srcStep}, srcSize, srcRegion, {dst, dstStep}, dstRegion, xFactor, yFactor, xShift, yShift,
                     interpolation, buffer);
}

IppStatus ippiResizeSqrPixel_8u_C4R(const Ipp8u* src, IppiSize srcSize, int srcStep, IppiRect srcRegion, Ipp8u* dst,
                                    int dstStep, IppiRect dstRegion, double xFactor, double yFactor, double xShift,
                                    double yShift, int interpolation, Ipp8u* buffer) {
    return Resize<4>({src, srcStep}, srcSize, srcRegion, {dst, dstStep}, dstRegion, xFactor, yFactor, xShift, yShift,
                     interpolation, buffer);
}

} // namespace rb::sigprim
