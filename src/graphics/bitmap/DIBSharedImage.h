#pragma once

#include "graphics/codecs/PixelFormat.h"
#include "runtime/ByteReader.h"
#include "runtime/Handles.h"

#include <memory>

namespace rb {

class TDIBSharedImage;
using TDIBImagePtr = std::shared_ptr<TDIBSharedImage>;

/// The pixels behind one or more TDIBs, with rows from the top down. They lie in a DIB section, on which GDI can draw,
/// or in plain memory, which is cheaper. Memory may also hold the run-length data of a file, until Decode is called.
/// Painting thread only.
class TDIBSharedImage {
public:
    /// An empty image. The images that replace it inherit its kind.
    explicit TDIBSharedImage(bool memoryOnly = true) : FMemoryOnly(memoryOnly) {}
    TDIBSharedImage(const TDIBSharedImage&) = delete;
    TDIBSharedImage& operator=(const TDIBSharedImage&) = delete;
    ~TDIBSharedImage();

    /// Raises EOutOfResources when the pixels cannot be had, and EInvalidGraphic for an unknown bit count.
    static TDIBImagePtr NewImage(const TDIBFormat& format, bool memoryOnly);
    /// With a copy of the rows.
    static TDIBImagePtr NewImage(const TDIBRows& rows, bool memoryOnly);
    /// Reads an information header, colours and pixels; no bytes at all give an empty image.
    static TDIBImagePtr ReadHeaderAndBits(TByteReader& reader, bool memoryOnly);
    /// Run-length data stays as it is, and so in memory.
    TDIBImagePtr CopyImage(bool memoryOnly) const;
    TDIBImagePtr CopyDecoded(bool memoryOnly) const;

    /// Replaces run-length data by plain rows, for every bitmap that shares it.
    void Decode();

    /// Give the same storage another size in place. Whoever holds it must then read the pixel address again.
    void FreePixels();
    void AllocPixels(int width, int height);

    const TDIBFormat& Format() const { return FFormat; }
    int ColorCount() const { return ColorCountOf(FFormat.BitCount); }
    std::int64_t Stride() const { return DIBStride(FFormat.Width, FFormat.BitCount); }
    /// Of the run-length data while there is some; 0 for an empty image.
    int ImageSize() const { return static_cast<int>(FPixels.size()); }
    bool MemoryOnly() const { return FMemoryOnly; }
    bool Compressed() const { return FCompressed; }

    /// The top row, or the run-length data.
    std::uint8_t* Pixels() const { return FPixels.data(); }
    /// Null for memory-only storage.
    HDC DC() const { return FDC.get(); }
    /// Lets GDI finish what it has queued for these pixels.
    void Flush() const;

    /// The information header with the masks or colours that follow it, for GDI and for files.
    TByteSpan Header() const { return FHeader; }
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(FHeader.data()); }

    void SetColorTable(const TDIBColorTable& table);
    /// Belongs to the palette manager. Null for true colour, and until a colour table has been set.
    HPALETTE GetPalette();

private:
    static TDIBImagePtr NewCodedImage(const TDIBFormat& format, TByteSpan coded);
    void TakeMemory(TBytes memory);

    TDIBFormat FFormat;
    bool FMemoryOnly;
    bool FCompressed = false;
    TBytes FHeader;
    std::span<std::uint8_t> FPixels; ///< In FMemory or in FSection.
    TBytes FMemory;
    TMemoryDC FDC;
    TBitmapHandle FSection;
    HGDIOBJ FPreviousBitmap = nullptr;
    HPALETTE FPalette = nullptr;
    bool FPaletteDirty = false;
};

/// The one image that all new and cleared bitmaps point at.
const TDIBImagePtr& GetEmptyDIBImage();
void FreeEmptyDIBImage();

} // namespace rb
