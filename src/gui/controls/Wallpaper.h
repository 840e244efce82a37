#pragma once

#include "windowing/WinControl.h"

#include <optional>

namespace rb {

class TDIB;
class TDIBmp;

/// A bitmap cut into nine slices: the corners keep their size, the edges and the middle repeat.
/// One whose margins leave no middle is drawn once, in one piece, on the owner's colour.
struct TWallpaperTiling {
    /// Not owned. Null or empty means no wallpaper, and the owner's colour is painted.
    TDIBmp* Bitmap = nullptr;
    /// The four margins, in bitmap pixels.
    TRect Border;
    /// The point of the bitmap that lands on the top-left corner of the area.
    TPoint Origin;
    TWinControl* Owner = nullptr;

    void SetBorder(const TRect& border) { Border = border; }
};

/// `alpha` is the opacity of the colour fill; a wallpaper is always copied as it is.
void DrawWallpaperToDIB(const TWallpaperTiling& tiling, TDIB& target, int width, int height, int alpha);
void DrawWallpaperToDC(const TWallpaperTiling& tiling, HDC dc, int width, int height);

/// Paints the non-client area of a window from the outer parts of the wallpaper. Without one it paints `blackLines`
/// outlines and a raised bevel in `bevelColor`, by default the control's. `updateRegion` is that of WM_NCPAINT.
void PaintWallpaperFrame(TWinControl& control, HRGN updateRegion, const TWallpaperTiling& tiling, int blackLines,
                         std::optional<TColor> bevelColor = std::nullopt);

} // namespace rb
