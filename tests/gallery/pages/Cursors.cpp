/*
 * Draws each cursor into a bitmap, since a cursor cannot stand on a page, and captions it with its
 * number.
 */
#include "gallery/GalleryPage.h"
#include "graphics/paint/Fills.h"
#include "gui/core/GlyphCursors.h"
#include "support/Pictures.h"
#include "windowing/Screen.h"

namespace rb {
namespace {

constexpr int Side = 48;

/// The cursor with its hot spot on a red dot.
void AddCursor(TGalleryPage& page, TCursor id) {
    const HCURSOR cursor = Screen().Cursors(id);
    ICONINFO info{};
    GetIconInfo(cursor, &info);
    // GetIconInfo hands out fresh bitmaps that the caller must delete; these handles take them
    // over.
    const TBitmapHandle mask(info.hbmMask);
    const TBitmapHandle color(info.hbmColor);

    const TPicturePtr picture = BlankPicture(Side, Side);
    FillRectAlpha(*picture, picture->BoundsRect(), 0xFF8098A8, 256);
    // A hot spot at (8, 8) puts the image at (16, 16), so the spot lands on (24, 24), where the
    // dot goes.
    DrawIconEx(picture->MemoryDC(), Side / 2 - static_cast<int>(info.xHotspot),
               Side / 2 - static_cast<int>(info.yHotspot), cursor, 0, 0, 0, nullptr, DI_NORMAL);
    // GDI may batch its drawing; flushing keeps the cursor from landing over the dot.
    GdiFlush();
    picture->SetPixel(Side / 2, Side / 2, 0xFFFF0000);
    page.AddPicture(std::to_wstring(id), *picture);
}

} // namespace

void BuildCursorsPage(TGalleryPage& page) {
    page.Heading(L"The toolkit's own cursors");
    for (TCursor id = crStepLeft; id <= 213; ++id)
        AddCursor(page, id);
    page.Heading(L"Standard cursors");
    // These ids run downwards.
    for (TCursor id = crDefault; id >= crSizeAll; --id)
        if (id != crNone)
            AddCursor(page, id);
}

} // namespace rb
