/*
 * Shows panel backgrounds: plain colours, one wallpaper under different margins, and layers with
 * different opacity. The wallpaper is drawn so that its corners, edges and middle can be told
 * apart, which makes visible how the margins divide it.
 */
#include "gallery/GalleryPage.h"
#include "graphics/bitmap/DIBmp.h"
#include "graphics/paint/Discs.h"
#include "graphics/paint/Fills.h"
#include "gui/core/PaintRoots.h"

namespace rb {
namespace {

constexpr int WallpaperSide = 40;
constexpr int WallpaperMargin = 10;

void GiveWallpaper(TWPControl& panel, int margin) {
    const auto bitmap = TDIBmp::CreateSize(WallpaperSide, WallpaperSide, 32, false);
    FillRectAlpha(*bitmap, bitmap->BoundsRect(), 0xFF304860, 256);
    // 10 - 4 gives a frame 6 thick, which stays within the margin of 10.
    FrameRectThick(*bitmap, bitmap->BoundsRect(), 0xFF90A8C0, 256, WallpaperMargin - 4);
    DrawAADisc(*bitmap, 19.5f, 19.5f, 0, 7, 0xFFF0C040, 1);
    // Centres at 4.5 and 34.5 put one dot in the middle of each 10 by 10 corner.
    for (const float x : {4.5f, 34.5f})
        for (const float y : {4.5f, 34.5f})
            DrawAADisc(*bitmap, x, y, 0, 4, 0xFFD03030, 1);
    panel.SetWallPaper(*bitmap);
    panel.SetBorder({margin, margin, margin, margin});
}

/// A teal panel, with a child of its own, over a wallpaper.
TWPControl& AddLayered(TGalleryPage& page, std::wstring_view caption) {
    auto& back = page.Add<TWPControl>(caption, 120, 80);
    GiveWallpaper(back, WallpaperMargin);
    // Given as edges, not as a size: 80 by 48, which leaves 20 at the sides and 16 above and below
    // for the wallpaper.
    auto& front = page.AddTo<TWPControl>(back, {20, 16, 100, 64});
    front.SetColor(Teal);
    page.AddTo<TWPControl>(front, {8, 8, 36, 28}).SetColor(Orange);
    // Returns the upper panel, so callers change the opacity of that one and not of the wallpaper.
    return front;
}

} // namespace

void BuildPanelsPage(TGalleryPage& page) {
    page.Heading(L"Backgrounds");
    page.Add<TWPControl>(L"Colour", 120, 80).SetColor(Teal);
    GiveWallpaper(page.Add<TWPControl>(L"As it is", WallpaperSide, WallpaperSide), WallpaperMargin);
    GiveWallpaper(page.Add<TWPControl>(L"Nine slices", 200, 80), WallpaperMargin);
    GiveWallpaper(page.Add<TWPControl>(L"No margins", 120, 80), 0);
    // Margins of 20 on both sides use up all 40 pixels, so no middle is left.
    GiveWallpaper(page.Add<TWPControl>(L"No middle", 120, 80), WallpaperSide / 2);

    page.Heading(L"Opacity");
    AddLayered(page, L"Opaque");
    SetPaintAlpha(AddLayered(page, L"Paint alpha 160"), 160);
    AddLayered(page, L"Shown disabled").SetShowDisabled(true);
    TWPControl& tinted = AddLayered(page, L"Fill alpha 128");
    tinted.SetTransparent(true);
    tinted.FillAlpha = 128;
}

} // namespace rb
