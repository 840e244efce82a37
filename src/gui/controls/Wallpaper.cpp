/*
 * Covers an area with a nine-slice bitmap, or with a plain fill when there is none. Each axis is
 * cut into bands by itself, and every row band is then paired with every column band, so that the
 * margins keep their size while the middle repeats. The drawing functions for a DIB and for a
 * device context share this path and differ in the fill and copy they hand in. The window frame is
 * drawn through the device context version.
 */
#include "gui/controls/Wallpaper.h"

#include "graphics/bitmap/DIBmp.h"
#include "graphics/frames/GdiRects.h"
#include "graphics/paint/Fills.h"
#include "graphics/paint/OpaquePixel.h"
#include "gui/core/Regions.h"
#include "gui/core/WindowFrame.h"
#include "runtime/WinGeometry.h"

namespace rb {
namespace {

constexpr int BevelDepth = 86;

/// The tiling along one axis.
struct TAxis {
    int BitmapSize;
    int NearMargin;
    int FarMargin;
    int Origin;
    int Size;

    int MiddleSize() const { return BitmapSize - NearMargin - FarMargin; }
    bool CanTile() const {
        // A middle of at least one pixel is essential, as BandsOf would otherwise never advance.
        // The origin may reach the far margin, which leaves the first band empty.
        return NearMargin >= 0 && FarMargin >= 0 && MiddleSize() > 0 && Origin >= 0 && Origin <= BitmapSize - FarMargin;
    }
};

/// A run of bitmap pixels, and where it goes.
struct TBand {
    int Position;
    int Source;
    int Length;
};

/// The start of the bitmap, its middle as often as it takes, and its far margin; nothing from `clipEnd` on.
std::vector<TBand> BandsOf(const TAxis& axis, int clipEnd) {
    const int middleEnd = axis.Size - axis.FarMargin;
    std::vector<TBand> bands{{0, axis.Origin, std::min(axis.Size, axis.BitmapSize - axis.Origin) - axis.FarMargin}};
    for (int position = bands[0].Length; position < std::min(axis.Size, clipEnd); position += bands.back().Length) {
        if (position < middleEnd)
            bands.push_back({position, axis.NearMargin, std::min(middleEnd - position, axis.MiddleSize())});
        else
            bands.push_back({position, axis.BitmapSize - axis.FarMargin, axis.FarMargin});
    }
    return bands;
}

bool HasWallpaper(const TWallpaperTiling& tiling) {
    return tiling.Bitmap && !tiling.Bitmap->Empty();
}

/// Covers the part `clip` of an area. `fill` paints the plain background; `copy` gets a position, and a piece of the
/// bitmap as left, top, width and height.
template <typename Fill, typename Copy>
void DrawWallpaper(const TWallpaperTiling& tiling, TSize size, const TRect& clip, Fill fill, Copy copy) {
    if (!HasWallpaper(tiling)) {
        fill();
        return;
    }
    const TRect& border = tiling.Border;
    const TAxis across{tiling.Bitmap->Width(), border.Left, border.Right, tiling.Origin.X, size.Width};
    const TAxis down{tiling.Bitmap->Height(), border.Top, border.Bottom, tiling.Origin.Y, size.Height};
    // A bitmap that cannot be tiled is drawn once, unscaled, over the plain fill. An origin of -5
    // puts its left edge at 5.
    if (!across.CanTile() || !down.CanTile()) {
        fill();
        const TRect piece =
            ClippedRect(tiling.Bitmap->BoundsRect(), MovedRect({0, 0, size.Width, size.Height}, tiling.Origin));
        copy(piece.TopLeft() - tiling.Origin, TRect{piece.Left, piece.Top, piece.Width(), piece.Height()});
        return;
    }
    // The columns are the same for each row, so they are worked out once.
    const std::vector<TBand> columns = BandsOf(across, clip.Right);
    for (const TBand& row : BandsOf(down, clip.Bottom))
        for (const TBand& column : columns)
            if (row.Length > 0 && column.Length > 0 &&
                RectsIntersect(TRect::FromBounds(column.Position, row.Position, column.Length, row.Length), clip))
                copy(TPoint{column.Position, row.Position},
                     TRect{column.Source, row.Source, column.Length, row.Length});
}

void PaintBevelFrame(HDC dc, TRect rect, int blackLines, TColor color) {
    for (int line = 0; line < blackLines; ++line) {
        FrameRect(dc, AsWin(rect), static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        InflateRectAll(rect, -1);
    }
    // Where the frame is no wider than its outlines, the clip leaves nothing of these.
    TColorShades shades;
    SetColorShades(shades, ColorToRGB(color), BevelDepth);
    Frame3DGdi(dc, rect, shades.Lighter, shades.Darker);
    InflateRectAll(rect, -1);
    FillRectSolid(dc, rect, shades.Color);
}

} // namespace

void DrawWallpaperToDIB(const TWallpaperTiling& tiling, TDIB& target, int width, int height, int alpha) {
    const auto fill = [&] {
        // At alpha 0 the target keeps what it already shows.
        if (alpha > 0)
            FillRectAlpha(target, target.GetClipRect(), OpaquePixelOf(tiling.Owner->Color()), alpha);
    };
    DrawWallpaper(tiling, {width, height}, target.GetClipRect(), fill,
                  [&](TPoint at, const TRect& piece) { tiling.Bitmap->CopySizedRectTo(target, at.X, at.Y, piece); });
}

void DrawWallpaperToDC(const TWallpaperTiling& tiling, HDC dc, int width, int height) {
    // Bands outside the clip box are not drawn, so a small update costs little even on a large
    // panel.
    const TRect clip = ClipBoxOf(dc);
    DrawWallpaper(
        tiling, {width, height}, clip, [&] { FillRect(dc, AsWin(clip), tiling.Owner->BrushHandle()); },
        [&](TPoint at, const TRect& piece) { tiling.Bitmap->DrawToDC(dc, at.X, at.Y, piece); });
}

void PaintWallpaperFrame(TWinControl& control, HRGN updateRegion, const TWallpaperTiling& tiling, int blackLines,
                         std::optional<TColor> bevelColor) {
    const TFrameDC frame(control.ExistingHandle(), updateRegion);
    if (!frame.NeedsPainting())
        return;
    if (HasWallpaper(tiling)) {
        // A copy, so the caller keeps its origin. The frame is drawn in window coordinates, where
        // the bitmap starts at 0, 0, and the client's origin of one border thickness continues the
        // same picture.
        TWallpaperTiling wholeWindow = tiling;
        wholeWindow.Origin = {};
        DrawWallpaperToDC(wholeWindow, frame.Handle(), frame.WindowRect().Width(), frame.WindowRect().Height());
    } else {
        PaintBevelFrame(frame.Handle(), frame.WindowRect(), blackLines, bevelColor.value_or(control.Color()));
    }
}

} // namespace rb
