#include "runtime/Exceptions.h"
#include "windowing/drawing/PngFormat.h"

#include <memory>
#include <new>
#include <set>
#include <utility>

#define ZLIB_CONST
#include <zlib.h>

namespace rb {
namespace {

using namespace png;

constexpr std::size_t MaxPaletteBytes = 3 * MaxPaletteEntries;
/// Two numbers of 32 bits and the unit.
constexpr std::size_t DensitySize = 9;
constexpr std::size_t InflateStep = 64 * 1024;

struct TChunk {
    std::string Type;
    TByteSpan Contents;

    /// One that a reader must understand has a capital as its first letter.
    bool IsCritical() const { return Type[0] < 'a'; }
};

TChunk ReadChunk(TByteReader& file) {
    const auto size = file.ReadBigEndian<std::uint32_t>();
    const TByteSpan type = file.Take(4);
    TChunk chunk{{type.begin(), type.end()}, file.Take(size)};
    if (file.ReadBigEndian<std::uint32_t>() != Checksum(chunk.Type, chunk.Contents))
        RaiseInvalid(L"bad checksum");
    return chunk;
}

TPngData ReadHeader(const TChunk& chunk) {
    if (chunk.Type != "IHDR")
        RaiseInvalid(L"no header");
    TByteReader header(chunk.Contents);
    TPngData png;
    png.Width = header.ReadBigEndian<std::int32_t>();
    png.Height = header.ReadBigEndian<std::int32_t>();
    png.BitDepth = header.Read<std::uint8_t>();
    png.ColorType = header.Read<TPngColorType>();
    const auto compressionMethod = header.Read<std::uint8_t>();
    const auto filterMethod = header.Read<std::uint8_t>();
    const auto interlaceMethod = header.Read<std::uint8_t>();
    if (compressionMethod != 0 || filterMethod != 0 || interlaceMethod > 1)
        RaiseInvalid(L"unknown method");
    png.Interlaced = interlaceMethod == 1;
    png.CheckHeader();
    return png;
}

TPngDensity ReadDensity(TByteReader chunk) {
    return {chunk.ReadBigEndian<std::uint32_t>(), chunk.ReadBigEndian<std::uint32_t>(),
            chunk.Read<std::uint8_t>() == 1};
}

/// Takes the chunks between the header and the end mark. The critical ones must come in their order: at most one
/// palette, before the image data, and the image data as one run of chunks. A description that other readers would
/// ignore, because it comes after the image data, a second time or does not fit the colour type, is ignored here too.
class TBodyReader {
public:
    explicit TBodyReader(TPngData& png) : FPng(png) {}

    void Take(const TChunk& chunk) {
        FollowImageData(chunk.Type == "IDAT");
        if (chunk.Type == "IDAT")
            FCompressed.insert(FCompressed.end(), chunk.Contents.begin(), chunk.Contents.end());
        else if (chunk.Type == "PLTE")
            TakePalette(chunk.Contents);
        else if (chunk.Type == "tRNS" && IsFirstDescription(chunk.Type))
            TakeTransparency(chunk.Contents);
        else if (chunk.Type == "pHYs" && chunk.Contents.size() == DensitySize && IsFirstDescription(chunk.Type))
            FPng.Density = ReadDensity(TByteReader(chunk.Contents));
        else if (chunk.IsCritical())
            RaiseInvalid(L"unknown critical chunk");
    }

    /// The compressed image data.
    TBytes Finish() {
        if (FStage == TStage::BeforeImage)
            RaiseInvalid(L"no image data");
        if (FPng.ColorType == TPngColorType::Palette && FPng.Palette.empty())
            RaiseInvalid(L"no palette");
        return std::move(FCompressed);
    }

private:
    enum class TStage { BeforeImage, InImage, AfterImage };

    void FollowImageData(bool isImageData) {
        if (isImageData && FStage == TStage::AfterImage)
            RaiseInvalid(L"image data split by other chunks");
        if (isImageData)
            FStage = TStage::InImage;
        else if (FStage == TStage::InImage)
            FStage = TStage::AfterImage;
    }

    bool IsFirstDescription(const std::string& type) {
        return FStage == TStage::BeforeImage && FDescribed.insert(type).second;
    }

    /// Other colour types may suggest a palette for displays with few colours, and a bad one there is ignored.
    /// Grey images must not have one, but other readers only ignore it too.
    void TakePalette(TByteSpan contents) {
        if (!IsFirstDescription("PLTE"))
            RaiseInvalid(L"palette out of place");
        const bool fits = !contents.empty() && contents.size() % 3 == 0 && contents.size() <= MaxPaletteBytes;
        if (FPng.ColorType == TPngColorType::Palette && !fits)
            RaiseInvalid(L"bad palette");
        if (fits && FPng.ColorType != TPngColorType::Gray && FPng.ColorType != TPngColorType::GrayAlpha)
            FPng.Palette.assign(contents.begin(), contents.end());
    }

    /// Of a palette image, it must follow the palette.
    void TakeTransparency(TByteSpan contents) {
        TBytes previous = std::exchange(FPng.Transparency, TBytes(contents.begin(), contents.end()));
        if (!FPng.TransparencyFits())
            FPng.Transparency = std::move(previous);
    }

    TPngData& FPng;
    TBytes FCompressed;
    TStage FStage = TStage::BeforeImage;
    std::set<std::string> FDescribed;
};

/// Reads the chunks after the header, and answers the compressed image data.
TBytes ReadBody(TByteReader& file, TPngData& png) {
    TBodyReader body(png);
    for (TChunk chunk = ReadChunk(file); chunk.Type != "IEND"; chunk = ReadChunk(file))
        body.Take(chunk);
    return body.Finish();
}

/// The result grows as data arrives, so a header cannot make us allocate what the file does not hold.
TBytes Inflate(TByteSpan compressed, std::size_t expectedSize) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        throw std::bad_alloc();
    const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, inflateEnd);
    stream.next_in = compressed.data();
    stream.avail_in = static_cast<uInt>(compressed.size());

    TBytes bytes;
    int status = Z_OK;
    while (status == Z_OK && bytes.size() <= expectedSize) {
        bytes.resize(bytes.size() + InflateStep);
        stream.next_out = bytes.data() + bytes.size() - InflateStep;
        stream.avail_out = InflateStep;
        status = inflate(&stream, Z_NO_FLUSH);
        bytes.resize(bytes.size() - stream.avail_out);
    }
    if (status != Z_STREAM_END || bytes.size() != expectedSize)
        RaiseInvalid(L"bad image data");
    return bytes;
}

std::size_t FilteredSize(const TPngData& png) {
    std::size_t size = 0;
    for (const TPass& pass : PassesOf(png))
        size += pass.Rows * (sizeof(TFilter) + png.RowSize(pass.Columns));
    return size;
}

void ReadPass(TByteReader& filtered, const TPass& pass, TPngData& png) {
    const int bitsPerPixel = png.BitsPerPixel();
    TBytes row(png.RowSize(pass.Columns));
    TBytes above(row.size());
    for (int y = 0; y < pass.Rows; ++y) {
        const auto filter = filtered.Read<TFilter>();
        const TByteSpan differences = filtered.Take(std::ssize(row));
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = differences[i] + Predict(filter, row.data(), above.data(), i, bitsPerPixel);

        std::uint8_t* const target = png.Row(pass.Top + y * pass.StepY);
        for (int x = 0; x < pass.Columns; ++x)
            CopyPixel(row.data(), x, target, pass.Left + x * pass.StepX, bitsPerPixel);
        row.swap(above);
    }
}

TPngData ReadFile(TByteReader& file) {
    if (!std::ranges::equal(file.Take(Signature.size()), Signature))
        RaiseInvalid(L"bad signature");
    TPngData png = ReadHeader(ReadChunk(file));
    const TBytes compressed = ReadBody(file, png);
    const TBytes bytes = Inflate(compressed, FilteredSize(png));

    png.Samples.resize(png.Height * png.RowSize(png.Width));
    TByteReader filtered(bytes);
    for (const TPass& pass : PassesOf(png))
        ReadPass(filtered, pass, png);
    return png;
}

} // namespace

TPngData DecodePng(TByteReader& file) {
    try {
        return ReadFile(file);
    } catch (const EReadError&) {
        RaiseInvalid(L"cut short");
    }
}

} // namespace rb
