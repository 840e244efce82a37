#include "windowing/drawing/Bitmap.h"

#include "runtime/Exceptions.h"
#include "windowing/drawing/Canvas.h"
#include "windowing/drawing/Clipboard.h"
#include "windowing/drawing/Gdi.h"
#include "windowing/drawing/Palette.h"

namespace rb {
namespace {

TBitmapHandle CopyOf(HANDLE bitmap) {
    TBitmapHandle copy(static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, 0, 0, 0)));
    if (!copy)
        RaiseCannotBeMade(L"Bitmap");
    return copy;
}

TPaletteHandle PaletteOfSection(HBITMAP bitmap) {
    const TMemoryDC dc = NewMemoryDC();
    const TSelectedObject selected(dc.get(), bitmap);
    TColorTable table{};
    const UINT count = GetDIBColorTable(dc.get(), 0, ColorTableSize, reinterpret_cast<RGBQUAD*>(table.data()));
    return count > 0 ? NewPalette(table, static_cast<int>(count)) : nullptr;
}

} // namespace

void TBitmap::SetHandle(TBitmapHandle handle, TPaletteHandle palette) {
    BITMAP description{};
    if (handle) {
        GetObjectW(handle.get(), sizeof description, &description);
        if (!palette)
            palette = PaletteOfSection(handle.get());
    }
    FHandle = std::move(handle);
    FPalette = std::move(palette);
    FSize = {description.bmWidth, description.bmHeight};
    PaletteModified = true;
    Changed();
}

void TBitmap::Assign(const TPersistent* source) {
    if (!source) {
        SetHandle(nullptr);
    } else if (const auto* clipboard = dynamic_cast<const TClipboard*>(source)) {
        const TOpenClipboard open(*clipboard);
        LoadFromClipboardFormat(CF_BITMAP, open.Data(CF_BITMAP));
    } else {
        TGraphic::Assign(source);
    }
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) const {
    const TMemoryDC dc = NewMemoryDC();
    const TSelectedObject selected(dc.get(), Handle());
    StretchBlt(canvas.Handle(), rect.Left, rect.Top, rect.Width(), rect.Height(), dc.get(), 0, 0, Width(), Height(),
               canvas.CopyMode);
}

void TBitmap::LoadFromClipboardFormat(UINT format, HANDLE data) {
    if (format != CF_BITMAP || !data)
        throw EInvalidGraphic(L"The clipboard holds no bitmap");
    SetHandle(CopyOf(data));
}

TClipboardData TBitmap::SaveToClipboardFormat() const {
    return {CF_BITMAP, CopyOf(Handle()).release()};
}

} // namespace rb
