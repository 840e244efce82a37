// Image files, stored data and the clipboard format.

#include "graphics/DispMetrics.h"
#include "graphics/bitmap/DIB.h"
#include "graphics/codecs/Bmp.h"
#include "graphics/codecs/Tga.h"
#include "runtime/FileStream.h"
#include "runtime/Files.h"
#include "runtime/Numbers.h"
#include "runtime/Paths.h"
#include "runtime/Text.h"
#include "windowing/drawing/GlobalMemory.h"
#include "windowing/drawing/Picture.h"
#include "windowing/drawing/PngImage.h"

namespace rb {
namespace {

constexpr double InchesPerMetre = 39.37007874015748;

bool HasExtension(const std::wstring& fileName, std::wstring_view extension) {
    return SameText(ExtractFileExt(fileName), extension);
}

// Turns pixels per metre into pixels per inch, with BasePPI as the floor and as the value for a
// file without density. 11811 / 39.37 rounds to 300, and DensityOf turns 300 back into 11811.
int PPIOf(const TPngData& png) {
    return std::max(png.Density ? Round(png.Density->X / InchesPerMetre) : 0, BasePPI);
}

TPngDensity DensityOf(int ppi) {
    const auto perMetre = static_cast<std::uint32_t>(Round(std::max(ppi, BasePPI) * InchesPerMetre));
    return {perMetre, perMetre};
}

// Bitmap pixels start with blue and PNG samples with red, so 1, 2, 3 is written as 3, 2, 1.
// Stepping by the full pixel size skips the alpha of 32-bit pixels. Rows below 24 bits must be
// converted first.
void CopyColors(const TDIBRows& rows, TPngData& png) {
    const int bytesPerPixel = rows.Format.BitCount / 8;
    for (int y = 0; y < png.Height; ++y) {
        const std::uint8_t* pixel = rows.Row(y);
        std::uint8_t* samples = png.Row(y);
        for (int x = 0; x < png.Width; ++x, pixel += bytesPerPixel)
            samples = std::reverse_copy(pixel, pixel + 3, samples);
    }
}

/// Every pixel in its stored colour, whatever its alpha or the clear colour says: drawing the image by its alpha would
/// darken translucent pixels and turn clear ones black.
void CopyOpaqueColors(const TPngData& png, TDIB& dib) {
    std::vector<std::uint32_t> pixels(png.Width);
    for (int y = 0; y < png.Height; ++y) {
        png.ReadPixels(y, pixels.data());
        std::uint8_t* bytes = dib.ScanLine(y);
        for (const std::uint32_t pixel : pixels)
            bytes = std::copy_n(BytesOf(pixel).begin(), 3, bytes);
    }
}

} // namespace

void TDIB::DefineProperties(TFiler& filer) {
    TGraphic::DefineProperties(filer);
    // There is a reader but no writer: stored data is read in, and nothing is written under this
    // name.
    filer.DefineBinaryProperty(L"DIB", Bind<&TDIB::LoadFromStream>(this), nullptr, false);
}

void TDIB::LoadFromFile(const std::wstring& fileName) {
    if (HasExtension(fileName, L".bmp"))
        return TGraphic::LoadFromFile(fileName);
    if (HasExtension(fileName, L".png"))
        return LoadPNGFromFile(fileName);
    if (HasExtension(fileName, L".tga"))
        return LoadTGAFromFile(fileName);
    TPicture picture;
    picture.LoadFromFile(fileName);
    // Not the virtual one: a strip keeps the frame count that it was given for this file.
    TDIB::Assign(picture.Graphic());
    ToMemoryOnly();
}

// Other extensions, .tga among them, are left to TGraphic, so that name does not select a TGA
// encoder here.
void TDIB::SaveToFile(const std::wstring& fileName) const {
    if (HasExtension(fileName, L".png"))
        SavePNGToFile(fileName, 0);
    else
        TGraphic::SaveToFile(fileName);
}

void TDIB::LoadFromStream(TStream& stream) {
    // An empty stream leaves the bitmap as it is, whereas ReadData turns no bytes into an empty
    // image.
    if (stream.Remaining() == 0)
        return;
    // After the file header comes the same layout that ReadData takes. The new image inherits the
    // storage kind of the old one, unless run-length data forces plain memory.
    SetImage(stream.Parse([this](TByteReader& file) {
        ReadBmpFileHeader(file);
        return TDIBSharedImage::ReadHeaderAndBits(file, FImage->MemoryOnly());
    }));
    Changed();
}

void TDIB::SaveToStream(TStream& stream) const {
    if (Empty())
        return;
    stream.WriteBytes(BmpFileHeader(std::ssize(FImage->Header()), ImageSize()));
    WriteData(stream);
}

void TDIB::ReadData(TStream& stream) {
    SetImage(stream.Parse(
        [this](TByteReader& data) { return TDIBSharedImage::ReadHeaderAndBits(data, FImage->MemoryOnly()); }));
    Changed();
}

void TDIB::WriteData(TStream& stream) const {
    if (Empty())
        return;
    // GDI may still have drawing queued, which the raw bytes would lack. An image that is not yet
    // decoded goes out as run-length data, as its header says.
    FImage->Flush();
    stream.WriteBytes(FImage->Header());
    stream.WriteBuffer(FImage->Pixels(), ImageSize());
}

void TDIB::LoadFromClipboardFormat(UINT, HANDLE data) {
    TGlobalMemoryStream stream(data);
    ReadData(stream);
}

// The call to release hands the global block to the caller. CF_DIB holds header and pixels without
// a file header, which is what WriteData produces.
TClipboardData TDIB::SaveToClipboardFormat() const {
    TMemoryStream stream;
    WriteData(stream);
    return {CF_DIB, NewGlobalBlock(stream.Bytes()).release()};
}

void TDIB::LoadPNGFromFile(const std::wstring& fileName) {
    TFileStream file(fileName, TFileMode::Read);
    LoadPNGFromStream(file);
}

void TDIB::LoadPNGFromStream(TStream& stream) {
    TPngImage png;
    png.LoadFromStream(stream);
    // Only eight-bit RGBA keeps its alpha; other colour types and depths become opaque 24-bit
    // pixels.
    if (png.Data.ColorType == TPngColorType::Rgba && png.Data.BitDepth == 8) {
        TDIB loaded(png.Width(), png.Height(), 32, true);
        for (int y = 0; y < png.Height(); ++y)
            png.Data.ReadPixels(y, reinterpret_cast<TPixel*>(loaded.ScanLine(y)));
        // Done on the temporary, so this bitmap never holds colours that still lack the scaling.
        if (Premultiplied)
            loaded.PremultiplyRect(loaded.BoundsRect());
        SetImage(loaded.FImage);
    } else {
        TDIB opaque(png.Width(), png.Height(), 24, true);
        CopyOpaqueColors(png.Data, opaque);
        SetImage(opaque.FImage);
    }
    PPI = PPIOf(png.Data);
    PaletteModified = true;
    Changed();
}

void TDIB::SavePNGToFile(const std::wstring& fileName, int flags) const {
    TMemoryStream encoded;
    // Encoding finishes in memory before the file is touched, so a failure there leaves an
    // existing file intact.
    SavePNGToStream(encoded, flags);
    WriteAllBytes(fileName, encoded.Bytes());
}

void TDIB::SavePNGToStream(TStream& stream, int flags) const {
    // The target has no alpha channel, so saving a 32-bit bitmap loses its alpha.
    TPngImage png(TPngColorType::Rgb, 8, FWidth, FHeight);
    if (FBitCount >= 24)
        CopyColors(CurrentRows(), png.Data);
    else
        CopyColors(ConvertedCopy(24)->CurrentRows(), png.Data);
    png.Data.Density = DensityOf(PPI);
    if (flags & PNGUncompressed)
        png.CompressionLevel = 0;
    png.SaveToStream(stream);
}

void TDIB::LoadTGAFromFile(const std::wstring& fileName) {
    const TBytes file = ReadAllBytes(fileName);
    SetImage(TDIBSharedImage::NewImage(ReadTga(file), true));
    PaletteModified = true;
    Changed();
}

} // namespace rb
