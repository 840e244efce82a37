#include "graphics/bitmap/DIB.h"
#include "support/Benchmark.h"

#include <cstring>
#include <random>

namespace rb {
namespace {

constexpr int Side = 1024;

/// Every alpha occurs, so no shortcut for clear or opaque pixels can help.
void FillWithTranslucentNoise(TDIB& dib) {
    std::mt19937 noise;
    std::generate_n(reinterpret_cast<TPixel*>(dib.Bits()), Side * Side, std::ref(noise));
    dib.PremultiplyRect(dib.BoundsRect());
}

} // namespace

void RunBenchmarks() {
    TDIB source(Side, Side, 32, true);
    TDIB dest(Side, Side, 32, true);
    FillWithTranslucentNoise(source);
    Compare(
        "premultiplied blend / memcpy", 5, [&] { source.BlendRectRows(dest, 0, 0, source.BoundsRect(), FullAlpha); },
        [&] { std::memcpy(dest.Bits(), source.Bits(), source.ImageSize()); });
}

} // namespace rb
