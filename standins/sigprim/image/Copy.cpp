/*
 * Fills and copies 8-bit images, converts between channel counts, and copies an image into a
 * larger one with a border. Plain copies share CopyRows, which picks one block or a direction for
 * the rows; conversions share CopyChannels, and both kinds of border share CopyWithBorder, where a
 * null constant selects replication. Steps are in bytes and may differ between source and target.
 */
#include "sigprim/image/Rows.h"

#include <algorithm>
#include <cstring>

namespace rb::sigprim {
namespace {

template <int Channels>
void FillPixels(Ipp8u* dst, int count, const Ipp8u* value) {
    // The local copy keeps the value steady even if it lies within the pixels being written. A
    // count of 0 writes nothing, which a border of no width relies on.
    Ipp8u pixel[Channels];
    std::memcpy(pixel, value, Channels);
    for (std::ptrdiff_t x = 0; x < count; ++x)
        std::memcpy(dst + x * Channels, pixel, Channels);
}

// Null pointers and empty sizes take neither shortcut and are left to ForEachRow.
IppStatus CopyRows(TSourceRows src, TTargetRows dst, IppiSize size, std::size_t channels) {
    // Rows that follow one another without a gap, in both images, are one block.
    const bool together =
        src.Step == dst.Step && src.Step > 0 && static_cast<std::size_t>(src.Step) == size.Width * channels;
    if (src.First && dst.First && !IsEmpty(size) && together) {
        // With 100 pixels of 3 channels and both steps 300, the image is a single run of 300 *
        // height bytes. memmove copes with any overlap inside it.
        std::memmove(dst.First, src.First, static_cast<std::size_t>(src.Step) * size.Height);
        return ippStsNoErr;
    }
    // A block that moves down within one image has to be copied from its last row up.
    if (src.First && dst.First && !IsEmpty(size) && (dst.First > src.First) == (dst.Step > 0)) {
        // Starts at the last row and negates the step. If the target began 10 rows further down,
        // copying row 0 first would overwrite source row 10 before it was read. For separate
        // images the direction makes no difference.
        src = {src[size.Height - 1], -src.Step};
        dst = {dst[size.Height - 1], -dst.Step};
    }
    // Source and target rows may overlap sideways, which memcpy would not allow.
    const auto copyRow = [=](const Ipp8u* from, Ipp8u* to) { std::memmove(to, from, size.Width * channels); };
    return ForEachRow(size, copyRow, src, dst);
}

/// Copies the channels that both pixel formats have.
template <int SrcChannels, int DstChannels>
IppStatus CopyChannels(TSourceRows src, TTargetRows dst, IppiSize size) {
    const auto copyRow = [=](const Ipp8u* from, Ipp8u* to) {
        for (std::ptrdiff_t x = 0; x < size.Width; ++x)
            std::memcpy(to + x * DstChannels, from + x * SrcChannels, std::min(SrcChannels, DstChannels));
    };
    return ForEachRow(size, copyRow, src, dst);
}

/// Without a `constant`, the border repeats the nearest pixel of the source.
template <int Channels>
IppStatus CopyWithBorder(TSourceRows src, IppiSize srcSize, TTargetRows dst, IppiSize dstSize, IppiPoint at,
                         const Ipp8u* constant) {
    if (!src.First || !dst.First)
        return ippStsNullPtrErr;
    // Subtracting avoids the overflow that offset plus width could cause, and also rejects a
    // source larger than the target, whose difference is negative. A source 8 wide in a target 10
    // wide allows an offset of 2, but not 3.
    if (IsEmpty(srcSize) || IsEmpty(dstSize) || at.X < 0 || at.Y < 0 || dstSize.Width - srcSize.Width < at.X ||
        dstSize.Height - srcSize.Height < at.Y)
        return ippStsSizeErr;

    const std::ptrdiff_t rowBytes = std::ptrdiff_t{srcSize.Width} * Channels;
    for (int y = 0; y < dstSize.Height; ++y) {
        // Equals y - at.Y only where the source has such a row. With an offset of 2 and 3 source
        // rows, target rows 0 to 6 map to 0, 0, 0, 1, 2, 2, 2.
        const int nearest = std::clamp(y - at.Y, 0, srcSize.Height - 1);
        // Rows above or below the source hold nothing but the constant. When replicating, they go
        // on and repeat the first or last source row, corners included.
        if (constant && nearest != y - at.Y) {
            FillPixels<Channels>(dst[y], dstSize.Width, constant);
            continue;
        }
        const Ipp8u* const from = src[nearest];
        Ipp8u* const middle = dst[y] + std::ptrdiff_t{at.X} * Channels;
        FillPixels<Channels>(dst[y], at.X, constant ? constant : from);
        std::memmove(middle, from, rowBytes);
        // What remains to the right of the source, filled from the last pixel of its row.
        FillPixels<Channels>(middle + rowBytes, dstSize.Width - srcSize.Width - at.X,
                             constant ? constant : from + rowBytes - Channels);
    }
    return ippStsNoErr;
}

} // namespace

IppStatus ippiSet_8u_C3R(const Ipp8u value[3], Ipp8u* dst, int step, IppiSize size) {
    // Checked here because ForEachRow never sees the value.
    if (!value)
        return ippStsNullPtrErr;
    // Three-byte pixels are slow to write one by one, so the first row serves as the pattern for the others.
    const auto fillRow = [=](Ipp8u* row) {
        // Relies on the first row being visited before the others, which copy it.
        if (row == dst)
            FillPixels<3>(row, size.Width, value);
        else
            std::memmove(row, dst, std::size_t{3} * size.Width);
    };
    return ForEachRow(size, fillRow, TTargetRows{dst, step});
}

IppStatus ippiCopy_8u_C3R(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize size) {
    return CopyRows({src, srcStep}, {dst, dstStep}, size, 3);
}

IppStatus ippiCopy_8u_C4R(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize size) {
    return CopyRows({src, srcStep}, {dst, dstStep}, size, 4);
}

// The flags are a hint about the cache, and change no result.
IppStatus ippiCopyManaged_8u_C1R(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize size, int /*flags*/) {
    return CopyRows({src, srcStep}, {dst, dstStep}, size, 1);
}

IppStatus ippiCopy_8u_C3AC4R(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize size) {
    return CopyChannels<3, 4>({src, srcStep}, {dst, dstStep}, size);
}

IppStatus ippiCopy_8u_AC4C3R(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize size) {
    return CopyChannels<4, 3>({src, srcStep}, {dst, dstStep}, size);
}

IppStatus ippiCopy_8u_C1C4R(const Ipp8u* src, int srcStep, Ipp8u* dst, int dstStep, IppiSize size) {
    return CopyChannels<1, 4>({src, srcStep}, {dst, dstStep}, size);
}

IppStatus ippiCopyConstBorder_8u_C3R(const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst, int dstStep,
                                     IppiSize dstSize, int top, int left, const Ipp8u value[3]) {
    // The check has to come first, since a null value would make CopyWithBorder replicate the
    // edge. The arguments come as top and left, but the point takes X first.
    return value ? CopyWithBorder<3>({src, srcStep}, srcSize, {dst, dstStep}, dstSize, {left, top}, value)
                 : ippStsNullPtrErr;
}

IppStatus ippiCopyConstBorder_8u_C4R(const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst, int dstStep,
                                     IppiSize dstSize, int top, int left, const Ipp8u value[4]) {
    return value ? CopyWithBorder<4>({src, srcStep}, srcSize, {dst, dstStep}, dstSize, {left, top}, value)
                 : ippStsNullPtrErr;
}

IppStatus ippiCopyReplicateBorder_8u_C3R(const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst, int dstStep,
                                         IppiSize dstSize, int top, int left) {
    return CopyWithBorder<3>({src, srcStep}, srcSize, {dst, dstStep}, dstSize, {left, top}, nullptr);
}

IppStatus ippiCopyReplicateBorder_8u_C4R(const Ipp8u* src, int srcStep, IppiSize srcSize, Ipp8u* dst, int dstStep,
                                         IppiSize dstSize, int top, int left) {
    return CopyWithBorder<4>({src, srcStep}, srcSize, {dst, dstStep}, dstSize, {left, top}, nullptr);
}

} // namespace rb::sigprim
