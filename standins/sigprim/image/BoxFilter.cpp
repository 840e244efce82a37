#include "sigprim/image/Rows.h"

#include <cmath>
#include <cstring>
#include <exception>
#include <vector>

namespace rb::sigprim {
namespace {

/// Keeps the sum of each column under the mask and slides it, so that the cost does not depend on the mask's size.
template <int Channels>
class TBoxFilter {
public:
    TBoxFilter(int width, IppiSize mask)
        : FWidth(width), FMask(mask), FColumns((static_cast<std::size_t>(width) + mask.Width - 1) * Channels) {}

    /// `sign` is +1 for a row that comes under the mask and -1 for one that leaves it.
    void Slide(const Ipp8u* row, int sign) {
        std::int32_t* const columns = FColumns.data();
        for (std::size_t i = 0, count = FColumns.size(); i < count; ++i)
            columns[i] += sign * row[i];
    }

    void WriteMeans(Ipp8u* dst) const {
        const double area = static_cast<double>(FMask.Width) * FMask.Height;
        for (int channel = 0; channel < Channels; ++channel) {
            const auto column = [&](std::ptrdiff_t x) { return FColumns[x * Channels + channel]; };
            std::int64_t sum = 0;
            for (int x = 0; x < FMask.Width - 1; ++x)
                sum += column(x);
            for (std::ptrdiff_t x = 0; x < FWidth; ++x) {
                sum += column(x + FMask.Width - 1);
                dst[x * Channels + channel] = static_cast<Ipp8u>(std::lround(static_cast<double>(sum) / area));
                sum -= column(x);
            }
        }
    }

private:
    int FWidth;
    IppiSize FMask;
    std::vector<std::int32_t> FColumns;
};

template <int Channels>
IppStatus FilterBox(TTargetRows image, IppiSize size, IppiSize mask, IppiPoint anchor) try {
    if (!image.First)
        return ippStsNullPtrErr;
    if (IsEmpty(size))
        return ippStsSizeErr;
    if (IsEmpty(mask))
        return ippStsMaskSizeErr;
    if (anchor.X < 0 || anchor.X >= mask.Width || anchor.Y < 0 || anchor.Y >= mask.Height)
        return ippStsAnchorErr;

    // The means wait in a buffer, because later rows still need the pixels that they replace.
    const std::size_t rowBytes = static_cast<std::size_t>(size.Width) * Channels;
    std::vector<Ipp8u> means(rowBytes * size.Height);
    const TSourceRows source{image[-anchor.Y] - std::ptrdiff_t{anchor.X} * Channels, image.Step};
    TBoxFilter<Channels> filter(size.Width, mask);
    for (int y = 0; y < mask.Height - 1; ++y)
        filter.Slide(source[y], +1);
    for (int y = 0; y < size.Height; ++y) {
        filter.Slide(source[y + mask.Height - 1], +1);
        filter.WriteMeans(&means[y * rowBytes]);
        filter.Slide(source[y], -1);
    }
    for (int y = 0; y < size.Height; ++y)
        std::memcpy(image[y], &means[y * rowBytes], rowBytes);
    return ippStsNoErr;
} catch (const std::exception&) {
    return ippStsMemAllocErr;
}

} // namespace

IppStatus ippiFilterBox_8u_C3IR(Ipp8u* srcDst, int step, IppiSize size, IppiSize mask, IppiPoint anchor) {
    return FilterBox<3>({srcDst, step}, size, mask, anchor);
}

IppStatus ippiFilterBox_8u_C4IR(Ipp8u* srcDst, int step, IppiSize size, IppiSize mask, IppiPoint anchor) {
    return FilterBox<4>({srcDst, step}, size, mask, anchor);
}

} // namespace rb::sigprim
