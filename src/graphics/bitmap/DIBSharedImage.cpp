/*
 * Allocates, copies and frees pixel storage that several bitmaps can share. The factories set
 * FFormat, and FDC for a DIB section, before AllocPixels, which needs both. Either TakeMemory or
 * NewDIBSection then supplies the bytes, and FPixels spans them whichever owner holds them.
 * Run-length data enters through NewCodedImage and stays coded until Decode expands it in place or
 * CopyDecoded expands it into another image. A new colour table only marks the palette as
 * outdated, and GetPalette renews it on demand.
 */
#include "graphics/bitmap/DIBSharedImage.h"

#include "graphics/bitmap/PaletteManager.h"
#include "graphics/codecs/Bmp.h"
#include "graphics/codecs/RunLength.h"
#include "windowing/drawing/Gdi.h"

#include <new>
#include <utility>

namespace rb {
namespace {

TDIBImagePtr EmptyImage;

TBytes NewMemoryBlock(std::int64_t size) {
    // Reports a lack of memory with the same error that AllocPixels raises for an invalid size.
    try {
        return TBytes(size);
    } catch (const std::bad_alloc&) {
        RaiseCannotBeMade(L"DIB");
    }
}

} // namespace

TDIBSharedImage::~TDIBSharedImage() {
    FreePixels();
    if (FPalette)
        GetPaletteManager().ReleasePalette(FPalette);
}

TDIBImagePtr TDIBSharedImage::NewImage(const TDIBFormat& format, bool memoryOnly) {
    if (!IsSupportedBitCount(format.BitCount))
        RaiseInvalidDIB();
    auto image = std::make_shared<TDIBSharedImage>(memoryOnly);
    image->FFormat = format;
    if (!memoryOnly)
        image->FDC = NewMemoryDC();
    image->AllocPixels(format.Width, format.Height);
    return image;
}

TDIBImagePtr TDIBSharedImage::NewImage(const TDIBRows& rows, bool memoryOnly) {
    TDIBImagePtr image = NewImage(rows.Format, memoryOnly);
    // Whole bytes per row, without padding: 10 pixels of 1 bit take (10 + 7) / 8 = 2. Rows are
    // copied singly because the strides may differ.
    const std::int64_t rowSize = (std::int64_t{rows.Format.Width} * rows.Format.BitCount + 7) / 8;
    for (int y = 0; y < rows.Format.Height; ++y)
        std::copy_n(rows.Row(y), rowSize, image->Pixels() + y * image->Stride());
    return image;
}

TDIBImagePtr TDIBSharedImage::NewCodedImage(const TDIBFormat& format, TByteSpan coded) {
    auto image = std::make_shared<TDIBSharedImage>();
    image->FFormat = format;
    image->FCompressed = true;
    image->TakeMemory({coded.begin(), coded.end()});
    return image;
}

TDIBImagePtr TDIBSharedImage::ReadHeaderAndBits(TByteReader& reader, bool memoryOnly) {
    if (reader.AtEnd())
        return std::make_shared<TDIBSharedImage>();
    const TBmpData data = ReadBmpData(reader);
    return data.Coded.empty() ? NewImage(data.Rows, memoryOnly) : NewCodedImage(data.Rows.Format, data.Coded);
}

TDIBImagePtr TDIBSharedImage::CopyImage(bool memoryOnly) const {
    if (FPixels.empty())
        return std::make_shared<TDIBSharedImage>(memoryOnly);
    if (FCompressed)
        return NewCodedImage(FFormat, FPixels);
    Flush();
    return NewImage(TDIBRows{FFormat, Pixels(), Stride()}, memoryOnly);
}

TDIBImagePtr TDIBSharedImage::CopyDecoded(bool memoryOnly) const {
    if (!FCompressed)
        return CopyImage(memoryOnly);
    const TBytes rows = DecodeRunLength(FPixels, FFormat);
    return NewImage(TDIBRows{FFormat, rows.data(), Stride()}, memoryOnly);
}

void TDIBSharedImage::Decode() {
    if (!FCompressed)
        return;
    // Decoding ends before anything changes, and the flag is cleared before TakeMemory, which
    // writes it into the header.
    TBytes rows = DecodeRunLength(FPixels, FFormat);
    FCompressed = false;
    TakeMemory(std::move(rows));
}

void TDIBSharedImage::FreePixels() {
    // GDI does not delete a bitmap that is still selected into a device context, so the previous
    // one goes back first.
    if (FSection)
        SelectObject(DC(), FPreviousBitmap);
    FSection.reset();
    FMemory = TBytes();
    FPixels = {};
}

void TDIBSharedImage::AllocPixels(int width, int height) {
    if (!IsValidDIBSize(width, height, FFormat.BitCount))
        RaiseCannotBeMade(L"DIB");
    FFormat.Width = width;
    FFormat.Height = height;
    const std::int64_t size = Stride() * height;
    if (FMemoryOnly)
        return TakeMemory(NewMemoryBlock(size));

    // The header must exist before the section, which is created from Info(). The size is passed
    // in because ImageSize() reads FPixels, which is set last.
    FHeader = BmpInfoHeader(FFormat, false, size);
    std::uint8_t* pixels = nullptr;
    FSection = NewDIBSection(DC(), *Info(), pixels);
    FPreviousBitmap = SelectObject(DC(), FSection.get());
    FPixels = {pixels, static_cast<std::size_t>(size)};
}

void TDIBSharedImage::TakeMemory(TBytes memory) {
    FMemory = std::move(memory);
    // The order matters: the span follows the moved bytes, and ImageSize() follows the span.
    FPixels = FMemory;
    FHeader = BmpInfoHeader(FFormat, FCompressed, ImageSize());
}

void TDIBSharedImage::Flush() const {
    if (!FMemoryOnly)
        GdiFlush();
}

void TDIBSharedImage::SetColorTable(const TDIBColorTable& table) {
    FFormat.ColorTable = table;
    FPaletteDirty = true;
    if (ImageSize() == 0 || ColorCount() == 0)
        return;
    FHeader = BmpInfoHeader(FFormat, FCompressed, ImageSize());
    // The section keeps a colour table of its own, apart from the header, so it is updated too.
    if (FDC)
        SetDIBColorTable(DC(), 0, ColorCount(), reinterpret_cast<const RGBQUAD*>(table.data()));
}

HPALETTE TDIBSharedImage::GetPalette() {
    if (ColorCount() == 0)
        return nullptr;
    // The exchange clears the mark, so the manager is asked once after a change of table, however
    // often the palette is wanted.
    if (std::exchange(FPaletteDirty, false)) {
        TPaletteManager& manager = GetPaletteManager();
        manager.ReleasePalette(FPalette);
        FPalette = manager.AcquirePalette(FFormat.ColorTable, ColorCount());
    }
    return FPalette;
}

const TDIBImagePtr& GetEmptyDIBImage() {
    if (!EmptyImage)
        EmptyImage = std::make_shared<TDIBSharedImage>();
    return EmptyImage;
}

// Bitmaps that still hold the image keep it alive; a later GetEmptyDIBImage makes a new one.
void FreeEmptyDIBImage() {
    EmptyImage.reset();
}

} // namespace rb
