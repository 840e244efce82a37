#pragma once

#include <array>
#include <cstdint>

namespace rb {

/// Maps a coverage of 0..256 to an alpha of 0..256.
using TGammaTable = std::array<int32_t, 257>;

/// Tables 0 to 3 raise the coverage to the powers 1, 5/6, 2/3 and 1/2. Other numbers give the nearest table.
const TGammaTable& GammaTable(int gamma);

void BuildGammaTables();

} // namespace rb
