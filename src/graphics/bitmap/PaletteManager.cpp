/*
 * Shares GDI palettes by counting references: acquiring finds an entry with equal colours or adds
 * one, and releasing the last reference erases the entry. The one manager is made on first use,
 * also after it was freed, and then knows no earlier handles.
 */
#include "graphics/bitmap/PaletteManager.h"

#include "foundation/Color.h"
#include "windowing/drawing/Palette.h"

#include <algorithm>
#include <span>

namespace rb {
namespace {

std::unique_ptr<TPaletteManager> Manager;

// Only a quick filter: a single red and a single blue entry both give 1 + 255 = 256, so
// AcquirePalette still compares the colours.
int ChecksumOf(std::span<const TPixel> colors) {
    int sum = static_cast<int>(colors.size());
    for (const TPixel color : colors)
        sum += ColorByte(color, 0) + ColorByte(color, 1) + ColorByte(color, 2);
    return sum;
}

} // namespace

HPALETTE TPaletteManager::AcquirePalette(const TDIBColorTable& table, int count) {
    std::vector<TPixel> colors(table.begin(), table.begin() + count);
    const int checksum = ChecksumOf(colors);
    for (TPaletteItem& item : FItems) {
        if (item.Checksum == checksum && item.Colors == colors) {
            ++item.References;
            return item.Palette.get();
        }
    }
    FItems.push_back({checksum, std::move(colors), NewPalette(table, count), 1});
    return FItems.back().Palette.get();
}

void TPaletteManager::ReleasePalette(HPALETTE& palette) {
    // The search needs the handle, so it comes before the caller's variable is cleared.
    const auto item = std::ranges::find(FItems, palette, [](const TPaletteItem& each) { return each.Palette.get(); });
    if (!palette || item == FItems.end())
        return;
    palette = nullptr;
    if (--item->References <= 0)
        FItems.erase(item);
}

TPaletteManager& GetPaletteManager() {
    if (!Manager)
        Manager = std::make_unique<TPaletteManager>();
    return *Manager;
}

void FreePaletteManager() {
    Manager.reset();
}

} // namespace rb
