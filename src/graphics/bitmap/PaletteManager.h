#pragma once

#include "graphics/codecs/PixelFormat.h"
#include "runtime/Handles.h"

#include <vector>

namespace rb {

/// Lets all bitmaps with the same colours share one GDI palette. Painting thread only.
class TPaletteManager {
public:
    /// A palette of the first `count` colours, with one more reference.
    HPALETTE AcquirePalette(const TDIBColorTable& table, int count);
    /// Gives a reference back and clears the variable; a handle that is not one of ours changes nothing.
    void ReleasePalette(HPALETTE& palette);

private:
    struct TPaletteItem {
        int Checksum;
        std::vector<TPixel> Colors;
        TPaletteHandle Palette;
        int References;
    };

    std::vector<TPaletteItem> FItems;
};

TPaletteManager& GetPaletteManager();
/// Also deletes the palettes that are still in use.
void FreePaletteManager();

} // namespace rb
