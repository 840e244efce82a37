/*
 * Converts between colour tables and GDI palettes; both directions go through the same swap of red
 * and blue, which is its own inverse.
 */
#include "windowing/drawing/Palette.h"

#include "foundation/Color.h"

#include <algorithm>

namespace rb {

TColorTable ConvertColorTable(const TColorTable& table) {
    TColorTable converted;
    // 0x00112233 becomes 0x00332211, whose bytes in memory are red, green, blue and flags, as in a
    // PALETTEENTRY. The mask clears the flags.
    std::ranges::transform(table, converted.begin(), [](TColor color) { return SwapRedBlue(color) & ColorRgbMask; });
    return converted;
}

TPaletteHandle NewPalette(const TColorTable& table, int count) {
    constexpr WORD PaletteVersion = 0x300;
    // Has the layout of a LOGPALETTE with room for 256 entries; a count above that would make GDI
    // read past the table.
    const struct {
        WORD Version, Count;
        TColorTable Entries;
    } description{PaletteVersion, static_cast<WORD>(count), ConvertColorTable(table)};
    return TPaletteHandle(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&description)));
}

TColorTable ColorTableOf(HPALETTE palette) {
    TColorTable entries{};
    if (palette)
        GetPaletteEntries(palette, 0, ColorTableSize, reinterpret_cast<PALETTEENTRY*>(entries.data()));
    return ConvertColorTable(entries);
}

} // namespace rb
