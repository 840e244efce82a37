// Taking over other graphics, pictures and the clipboard.

#include "graphics/bitmap/DIB.h"
#include "windowing/drawing/Bitmap.h"
#include "windowing/drawing/Canvas.h"
#include "windowing/drawing/Clipboard.h"
#include "windowing/drawing/Palette.h"
#include "windowing/drawing/Picture.h"

#include <optional>

namespace rb {
namespace {

/// Nothing for a handle that is neither a plain bitmap nor a DIB section.
std::optional<TDIBFormat> FormatOf(const TBitmap& bitmap) {
    // For a plain bitmap GetObjectW fills only the BITMAP part and returns that size. The zeroed
    // remainder then makes the red mask read 0, so the format keeps its initial bit fields.
    DIBSECTION description{};
    const int size = GetObjectW(bitmap.Handle(), sizeof description, &description);
    if (size != sizeof(BITMAP) && size != sizeof(DIBSECTION))
        return std::nullopt;

    TDIBFormat format{bitmap.Width(), bitmap.Height(), description.dsBm.bmBitsPixel};
    if (const auto& [red, green, blue] = description.dsBitfields; format.BitCount == 16 && red != 0)
        format.BitFields = DIBBitFieldsFromMasks(red, green, blue);
    const HPALETTE palette = bitmap.GetPalette();
    // Without a palette, the standard colours for the depth stand in.
    format.ColorTable = palette ? ColorTableOf(palette) : StandardColorTable(format.BitCount);
    return format;
}

} // namespace

void TDIB::Assign(const TPersistent* source) {
    // Tested before TGraphic, which a TDIB also is; the general route would redraw the picture at
    // 24 bits instead of sharing its storage.
    if (const auto* dib = dynamic_cast<const TDIB*>(source)) {
        if (dib != this)
            SetImage(dib->FImage);
        PPI = dib->PPI;
    } else if (const auto* graphic = dynamic_cast<const TGraphic*>(source); graphic || !source) {
        // A null source also comes this way and leaves the empty image.
        AssignFromGraphic(graphic);
    } else if (const auto* clipboard = dynamic_cast<const TClipboard*>(source)) {
        AssignFromClipboard(*clipboard);
    } else if (const auto* picture = dynamic_cast<const TPicture*>(source)) {
        AssignFromGraphic(picture->Graphic());
    } else {
        TGraphic::Assign(source);
    }
    Changed();
}

void TDIB::AssignFromGraphic(const TGraphic* graphic) {
    if (!graphic)
        return SetImage(GetEmptyDIBImage());
    // A TBitmap goes its own way to keep its bit count, masks and colours; other graphics are
    // drawn at 24 bits.
    if (const auto* bitmap = dynamic_cast<const TBitmap*>(graphic))
        return AssignFromBitmap(*bitmap);
    SetImage(DrawingOf(*graphic, {graphic->Width(), graphic->Height(), 24}));
    PaletteModified = true;
}

void TDIB::AssignFromBitmap(const TBitmap& bitmap) {
    const std::optional<TDIBFormat> format = FormatOf(bitmap);
    // With no readable format there is nothing to draw, so only the palette is taken over, as the
    // colour table.
    if (!format)
        return SetColorTable(ColorTableOf(bitmap.GetPalette()));
    SetImage(DrawingOf(bitmap, *format));
    PaletteModified = true;
}

void TDIB::AssignFromClipboard(const TClipboard& clipboard) {
    // The clipboard owns the data handle, so it has to stay open until the load below has
    // finished.
    const TOpenClipboard open(clipboard);
    if (const HANDLE data = open.Data(CF_DIB))
        return LoadFromClipboardFormat(CF_DIB, data);
    // Without CF_DIB data, TBitmap does the reading and its result is taken over like any other
    // bitmap.
    TBitmap bitmap;
    bitmap.Assign(&clipboard);
    AssignFromBitmap(bitmap);
}

TDIBImagePtr TDIB::DrawingOf(const TGraphic& graphic, const TDIBFormat& format) {
    if (graphic.Empty())
        return GetEmptyDIBImage();
    TDIBImagePtr image = TDIBSharedImage::NewImage(format, false);
    image->SetColorTable(format.ColorTable);
    TCanvas canvas;
    canvas.SetHandle(image->DC());
    canvas.Draw(0, 0, graphic);
    // GDI may still hold the drawing in its batch; flushing completes it before the image is
    // handed on for direct pixel access.
    image->Flush();
    return image;
}

} // namespace rb
