/*
 * Holds four coverage-to-alpha tables. They contain only zeros until BuildGammaTables has run, so
 * it must come before any lookup.
 */
#include "graphics/paint/Gamma.h"

#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace rb {
namespace {

constexpr std::array Exponents = {1.0, 5.0 / 6, 2.0 / 3, 0.5};

std::array<TGammaTable, Exponents.size()> Tables;

} // namespace

const TGammaTable& GammaTable(int gamma) {
    return Tables[std::clamp<int>(gamma, 0, Tables.size() - 1)];
}

void BuildGammaTables() {
    for (size_t gamma = 0; gamma < Tables.size(); ++gamma) {
        // With exponent 1/2, coverage 64 gives 256 * sqrt(0.25) = 128. Coverages 0 and 256 map to
        // themselves in every table.
        for (int coverage = 0; coverage <= 256; ++coverage)
            Tables[gamma][coverage] = Round(256 * std::pow(coverage / 256.0, Exponents[gamma]));
    }
}

} // namespace rb
