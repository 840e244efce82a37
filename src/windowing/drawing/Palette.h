#pragma once

#include "runtime/Handles.h"

#include <array>
#include <cstdint>

namespace rb {

constexpr int ColorTableSize = 256;

/// The colours of an indexed bitmap as 0x00RRGGBB; or, as GDI's palettes want them, 0x00BBGGRR.
using TColorTable = std::array<std::uint32_t, ColorTableSize>;

/// Turns a colour table into palette entries, or back. The fourth byte becomes 0.
TColorTable ConvertColorTable(const TColorTable& table);

/// A palette of the first `count` colours.
TPaletteHandle NewPalette(const TColorTable& table, int count);

/// The colours of a palette. Those that it does not supply, and all for no palette, are black.
TColorTable ColorTableOf(HPALETTE palette);

} // namespace rb
