// Colour tables, and conversion between bit counts.

#include "graphics/bitmap/DIB.h"
#include "windowing/drawing/Palette.h"

namespace rb {
namespace {

TPixel ColorOf(const TDIBFormat& format, std::uint32_t value) {
    if (format.BitCount <= 8)
        return format.ColorTable[value] & ColorRgbMask;
    return format.BitCount == 24 ? value : UnpackDIBPixel(format.BitFields, value);
}

/// Indices stay as they are when the target has a colour table too.
std::uint32_t ConvertValue(const TDIBFormat& from, const TDIBFormat& to, std::uint32_t value) {
    return to.BitCount <= 8 ? value : PackDIBPixel(to.BitFields, ColorOf(from, value)) | ColorAlphaMask;
}

} // namespace

void TDIB::SetColorTable(const TDIBColorTable& table) {
    // An external buffer stands on the shared empty image, and has no colours of its own.
    if (FBuffer)
        return;
    MakeUnique(true);
    FImage->SetColorTable(table);
    PaletteModified = true;
}

void TDIB::SetPalette(TPaletteHandle palette) {
    SetColorTable(ColorTableOf(palette.get()));
}

void TDIB::ConvertBitCount(int bitCount) {
    if (bitCount == FBitCount)
        return;
    if (bitCount <= 8 && bitCount < FBitCount) {
        // GDI finds the nearest colour of the table for each pixel.
        const TDIBFormat format{
            .Width = FWidth, .Height = FHeight, .BitCount = bitCount, .ColorTable = StandardColorTable(bitCount)};
        SetImage(DrawingOf(*this, format));
    } else {
        SetImage(ConvertedImage(bitCount, FImage->MemoryOnly()));
    }
    PaletteModified = true;
}

TDIBImagePtr TDIB::ConvertedImage(int bitCount, bool memoryOnly) const {
    const TDIBRows source = CurrentRows();
    const TDIBFormat format{
        .Width = FWidth, .Height = FHeight, .BitCount = bitCount, .ColorTable = source.Format.ColorTable};
    TDIBImagePtr image = TDIBSharedImage::NewImage(format, memoryOnly);
    for (int y = 0; y < FHeight; ++y) {
        std::uint8_t* const row = image->Pixels() + y * image->Stride();
        for (int x = 0; x < FWidth; ++x)
            WriteRowValue(row, x, bitCount,
                          ConvertValue(source.Format, format, ReadRowValue(source.Row(y), x, FBitCount)));
    }
    return image;
}

std::unique_ptr<TDIB> TDIB::ConvertedCopy(int bitCount) const {
    auto copy = std::make_unique<TDIB>();
    copy->SetImage(ConvertedImage(bitCount, true));
    copy->OffsetOrigin(FOrigin.X, FOrigin.Y);
    return copy;
}

bool TDIB::Deepen(int bitCount) {
    if (FBitCount >= bitCount)
        return true;
    if (Empty())
        return false;
    const TRect clip = FClipRect;
    ConvertBitCount(bitCount);
    SetClipRect(clip);
    return true;
}

} // namespace rb
