/*
 * Times five image primitives, each against a memcpy of as many bytes as it writes. All of them
 * share one source and one target buffer of 1024 x 1024 pixels, four bytes each. The fill and the
 * two copies may take 1.5 times as long as memcpy, the two that compute new pixel values 5 times.
 */
#include "foundation/Primitives.h"
#include "support/Benchmark.h"

#include <cstring>

namespace rb {

void RunBenchmarks() {
    constexpr IppiSize Size{1024, 1024};
    constexpr int Step = Size.Width * 4;
    const std::vector<Ipp8u> source(std::size_t{Step} * Size.Height, 100);
    std::vector<Ipp8u> target(source.size());
    const Ipp8u* const src = source.data();
    Ipp8u* const dst = target.data();
    const TWork copy = [&] { std::memcpy(dst, src, source.size()); };

    // A region of a larger image, as a repaint copies it out of a back buffer: each row has a gap on either side.
    constexpr IppiPoint RegionAt{128, 128};
    constexpr IppiSize RegionSize{768, 768};
    // Row 128 starts at byte 128 * 4096 = 524,288, and 128 pixels further in comes to 524,800.
    // Each row copies 3,072 of its 4,096 bytes and skips 512 on either side.
    constexpr std::size_t RegionStart = std::size_t{RegionAt.Y} * Step + std::size_t{RegionAt.X} * 4;
    constexpr std::size_t RegionBytes = std::size_t{RegionSize.Width} * 4 * RegionSize.Height;
    const TWork regionBlit = [&] { Ipp.ippiCopy_8u_C4R(src + RegionStart, Step, dst + RegionStart, Step, RegionSize); };
    const TWork regionCopy = [&] { std::memcpy(dst, src, RegionBytes); };

    // The length counts 32-bit elements, not bytes.
    const TWork fill = [&] { Ipp.ippsSet_32s(1, reinterpret_cast<std::int32_t*>(dst), Size.Width * Size.Height); };
    const TWork blit = [&] { Ipp.ippiCopy_8u_C4R(src, Step, dst, Step, Size); };
    const TWork add = [&] { Ipp.ippiAddC_8u_C4IRSfs(src, dst, Step, Size, 0); };
    const TWork blend = [&] {
        Ipp.ippiAlphaCompC_8u_C4R(src, Step, 99, dst, Step, 255, dst, Step, Size, ippAlphaOver);
    };
    Compare("sigprim fill / memcpy", 1.5, fill, copy);
    Compare("sigprim image copy / memcpy", 1.5, blit, copy);
    Compare("sigprim copy of a region / memcpy of its bytes", 1.5, regionBlit, regionCopy);
    Compare("sigprim add constant / memcpy", 5, add, copy);
    Compare("sigprim constant-alpha blend / memcpy", 5, blend, copy);
}

} // namespace rb
