/*
 * Times a solid fill of a 1024 x 1024 bitmap against a memcpy of a whole bitmap of that size, with
 * a target ratio of 1.5.
 */
#include "graphics/paint/Fills.h"

#include "graphics/bitmap/DIB.h"
#include "support/Benchmark.h"

#include <cstring>

namespace rb {

void RunBenchmarks() {
    constexpr int Side = 1024;
    TDIB source(Side, Side, 32, true);
    TDIB target(Side, Side, 32, true);
    const TRect all = source.BoundsRect();
    FillRectAlpha(source, all, 0x80604020, FullAlpha);
    FillRectAlpha(target, all, 0xFF808080, FullAlpha);

    // Writes to the same bitmap as the fill, so both meet the same destination memory.
    const TWork copy = [&] { std::memcpy(target.Bits(), source.Bits(), source.ImageSize()); };
    const TWork fill = [&] { FillRectAlpha(target, all, 0xFF336699, FullAlpha); };
    Compare("solid fill of 1024 x 1024 / memcpy", 1.5, fill, copy);
}

} // namespace rb
