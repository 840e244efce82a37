/*
 * Turns a TPngData into the bytes of a PNG file, held in memory. EncodePng checks the data, then
 * writes the signature and the chunks in the order the format asks for, each framed by WriteChunk
 * with its length and checksum. The pixels go a longer way: ImageChunk gathers the filtered rows
 * of every pass in one buffer and compresses it as a whole into a single IDAT chunk.
 */
#include "runtime/ByteWriter.h"
#include "windowing/drawing/PngFormat.h"

#include <new>
#include <zlib.h>

namespace rb {
namespace {

using namespace png;

// The length counts the contents alone, so an empty chunk such as IEND still takes 12 bytes:
// length, type and checksum.
void WriteChunk(TByteWriter& file, std::string_view type, TByteSpan contents) {
    file.WriteBigEndian<std::uint32_t>(static_cast<std::uint32_t>(contents.size()));
    file.WriteText(type);
    file.WriteBytes(contents);
    file.WriteBigEndian<std::uint32_t>(Checksum(type, contents));
}

TBytes HeaderChunk(const TPngData& png) {
    TByteWriter header;
    header.WriteBigEndian<std::int32_t>(png.Width);
    header.WriteBigEndian<std::int32_t>(png.Height);
    header.Write<std::uint8_t>(png.BitDepth);
    header.Write<TPngColorType>(png.ColorType);
    header.WriteZeros(2); // The only compression method and the only filter method.
    header.Write<std::uint8_t>(png.Interlaced);
    return header.TakeBytes();
}

TBytes DensityChunk(const TPngDensity& density) {
    TByteWriter chunk;
    chunk.WriteBigEndian<std::uint32_t>(density.X);
    chunk.WriteBigEndian<std::uint32_t>(density.Y);
    chunk.Write<std::uint8_t>(density.PerMetre);
    return chunk.TakeBytes();
}

void WritePass(TBytes& filtered, const TPass& pass, const TPngData& png) {
    // Differences between indices or packed samples compress worse than the values themselves.
    const bool smooth = png.ColorType != TPngColorType::Palette && png.BitDepth >= 8;
    const TFilter filter = smooth ? TFilter::Paeth : TFilter::None;
    const int bitsPerPixel = png.BitsPerPixel();
    // Zeros stand in for the row above the first one, and each pass starts afresh with them.
    TBytes above(png.RowSize(pass.Columns));
    for (int y = 0; y < pass.Rows; ++y) {
        // Has to be zeroed anew for each row, since CopyPixel only sets bits when pixels are
        // smaller than a byte.
        TBytes row(above.size());
        const std::uint8_t* const source = png.Row(pass.Top + y * pass.StepY);
        for (int x = 0; x < pass.Columns; ++x)
            CopyPixel(source, pass.Left + x * pass.StepX, row.data(), x, bitsPerPixel);

        filtered.push_back(static_cast<std::uint8_t>(filter));
        for (std::size_t i = 0; i < row.size(); ++i)
            filtered.push_back(row[i] - Predict(filter, row.data(), above.data(), i, bitsPerPixel));
        // Prediction works from the unfiltered bytes, so this keeps the row itself and not its
        // differences.
        above = std::move(row);
    }
}

TBytes ImageChunk(const TPngData& png, int compressionLevel) {
    TBytes filtered;
    for (const TPass& pass : PassesOf(png))
        WritePass(filtered, pass, png);

    const auto filteredSize = static_cast<uLong>(filtered.size());
    // The worst case for this input, so the buffer cannot be too small; compress2 then replaces it
    // with the length really used.
    uLongf size = compressBound(filteredSize);
    TBytes compressed(size);
    // A level of 12 becomes 9, and -1, which zlib would take as its default, becomes 0.
    const int level = std::clamp(compressionLevel, Z_NO_COMPRESSION, Z_BEST_COMPRESSION);
    if (compress2(compressed.data(), &size, filtered.data(), filteredSize, level) != Z_OK)
        throw std::bad_alloc();
    compressed.resize(size);
    return compressed;
}

} // namespace

TBytes EncodePng(const TPngData& png, int compressionLevel) {
    png.CheckContents();
    TByteWriter file;
    file.WriteBytes(Signature);
    WriteChunk(file, "IHDR", HeaderChunk(png));
    // A palette has to come before its transparency, and both before the image data.
    if (!png.Palette.empty())
        WriteChunk(file, "PLTE", png.Palette);
    if (!png.Transparency.empty())
        WriteChunk(file, "tRNS", png.Transparency);
    if (png.Density)
        WriteChunk(file, "pHYs", DensityChunk(*png.Density));
    WriteChunk(file, "IDAT", ImageChunk(png, compressionLevel));
    WriteChunk(file, "IEND", {});
    return file.TakeBytes();
}

} // namespace rb
