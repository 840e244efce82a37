/*
 * Parses and builds the headers of Windows bitmaps. Reading goes strictly forward through one
 * reader: the file header if there is one, then the size field, the information fields, the masks,
 * the colour table and the pixels, so the order of the calls is the layout of the file. Sizes are
 * checked before any pixels are taken. The two writing functions make the matching headers, and
 * the caller supplies the sizes of what follows.
 */
#include "graphics/codecs/Bmp.h"

#include "runtime/ByteWriter.h"

#include <cstddef>
#include <cstdlib>

namespace rb {
namespace {

constexpr std::uint16_t FileType = 0x4D42; // "BM"
constexpr int FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12;

/// A few bytes of run-length data can claim any size, so the file's length is no limit for it.
constexpr std::int64_t MaxDecodedSize = std::int64_t{1} << 28;

// The values 0 to 3 are those stored in the file, so the order must not change.
enum class TCompression : std::uint32_t { None, Rle8, Rle4, BitFields };

/// The information header after its first field, which holds its size.
struct TInfoFields {
    // A negative height marks rows stored from the top down.
    std::int32_t Width, Height;
    std::uint16_t Planes, BitCount;
    TCompression Compression;
    std::uint32_t ImageSize;
    std::int32_t XResolution, YResolution;
    std::uint32_t ColorsUsed, ColorsImportant;
};

constexpr std::uint32_t InfoHeaderSize = 40;
// The fields are read and written as one raw block, so padding would shift them: 36 bytes here
// plus the 4 of the size field make 40.
static_assert(sizeof(TInfoFields) == InfoHeaderSize - sizeof(std::uint32_t));
static_assert(offsetof(TInfoFields, Compression) == 12 && offsetof(TInfoFields, ColorsUsed) == 28);

TInfoFields ReadCoreFields(TByteReader& data) {
    // Braces evaluate from left to right, which keeps the reads in file order. The fields left out
    // become zero: no compression and a full colour table.
    return {data.Read<std::uint16_t>(), data.Read<std::uint16_t>(), data.Read<std::uint16_t>(),
            data.Read<std::uint16_t>()};
}

bool CompressionSuits(TCompression compression, int bitCount) {
    switch (compression) {
    case TCompression::None:
        return IsSupportedBitCount(bitCount);
    case TCompression::Rle8:
        return bitCount == 8;
    case TCompression::Rle4:
        return bitCount == 4;
    case TCompression::BitFields:
        return bitCount == 16 || bitCount == 32;
    }
    // Reached for values outside the enumeration, which a raw read can produce.
    return false;
}

TDIBBitFields ReadBitFields(TByteReader& data, int bitCount) {
    const auto [red, green, blue] = data.Read<std::array<std::uint32_t, 3>>();
    const TDIBBitFields fields = DIBBitFieldsFromMasks(red, green, blue);
    // Three widths of at most 8 add up to 24 at most, so only 16-bit pixels can fail here, for
    // instance with 8-8-8.
    if (fields.RedBits + fields.GreenBits + fields.BlueBits > bitCount)
        RaiseInvalidDIB();
    return fields;
}

/// Keeps the first 256 entries; the pixels follow the whole table.
TDIBColorTable ReadColorTable(TByteReader& data, const TInfoFields& info, int entrySize) {
    TDIBColorTable table{};
    const std::size_t count = info.ColorsUsed != 0 ? info.ColorsUsed : ColorCountOf(info.BitCount);
    const std::size_t kept = std::min(count, table.size());
    // Entries of 3 bytes fill blue, green and red, and leave the top byte zero.
    for (TPixel& entry : std::span(table).first(kept))
        std::memcpy(&entry, data.Take(entrySize).data(), entrySize);
    // With 300 entries of 4 bytes, 256 are kept and 176 bytes are skipped. The product is taken in
    // 64 bits because the count comes straight from the file.
    data.Skip(static_cast<std::int64_t>(count - kept) * entrySize);
    return table;
}

TDIBFormat ReadFormat(TByteReader& data, const TInfoFields& info, int colorEntrySize) {
    // Widened first, since the lowest 32-bit value has no positive counterpart. Its 2^31 rows then
    // fail IsValidDIBSize, so the later cast to int loses nothing.
    const std::int64_t height = std::abs(std::int64_t{info.Height});
    if (!CompressionSuits(info.Compression, info.BitCount) || !IsValidDIBSize(info.Width, height, info.BitCount))
        RaiseInvalidDIB();
    TDIBFormat format{info.Width, static_cast<int>(height), info.BitCount};
    if (info.Compression == TCompression::BitFields)
        format.BitFields = ReadBitFields(data, info.BitCount);
    format.ColorTable = ReadColorTable(data, info, colorEntrySize);
    return format;
}

} // namespace

void ReadBmpFileHeader(TByteReader& file) {
    if (file.Remaining() <= FileHeaderSize || file.Read<std::uint16_t>() != FileType)
        RaiseInvalidDIB();
    file.Skip(FileHeaderSize - sizeof FileType);
}

TBmpData ReadBmpData(TByteReader& data) {
    // Data too short for the size field gives 0, which is refused as an invalid bitmap instead of
    // a read error.
    const std::uint32_t headerSize = data.Has(sizeof(std::uint32_t)) ? data.Read<std::uint32_t>() : 0;
    if (headerSize != CoreHeaderSize && headerSize != InfoHeaderSize)
        RaiseInvalidDIB();
    const bool core = headerSize == CoreHeaderSize;
    const TInfoFields info = core ? ReadCoreFields(data) : data.Read<TInfoFields>();
    const TDIBFormat format = ReadFormat(data, info, core ? 3 : 4);

    const std::int64_t stride = DIBStride(format.Width, format.BitCount);
    const std::int64_t size = stride * format.Height;
    if (info.Compression != TCompression::Rle8 && info.Compression != TCompression::Rle4)
        return {TDIBRows::InBlock(format, data.Take(size).data(), stride, info.Height < 0), {}};

    if (size > MaxDecodedSize || info.ImageSize == 0 || info.ImageSize > MaxDecodedSize || !data.Has(info.ImageSize))
        RaiseInvalidDIB();
    // Rows has a format but no pixel pointer here; Coded must be decoded first.
    return {{format}, data.Take(info.ImageSize)};
}

TBytes BmpFileHeader(std::int64_t infoSize, std::int64_t imageSize) {
    TByteWriter header;
    header.Write<std::uint16_t>(FileType);
    header.Write<std::uint32_t>(FileHeaderSize + infoSize + imageSize);
    header.WriteZeros(sizeof(std::uint32_t));
    // The offset of the pixels: for 8 bits, 14 + 40 + 1024 = 1078.
    header.Write<std::uint32_t>(FileHeaderSize + infoSize);
    return header.TakeBytes();
}

TBytes BmpInfoHeader(const TDIBFormat& format, bool compressed, std::int64_t imageSize) {
    // Without masks, 16-bit pixels would be read as 5-5-5, so theirs are always written out.
    const bool hasMasks = format.BitCount == 16;
    const TCompression runLength = format.BitCount == 4 ? TCompression::Rle4 : TCompression::Rle8;
    const TCompression plain = hasMasks ? TCompression::BitFields : TCompression::None;

    TByteWriter header;
    header.Write<std::uint32_t>(InfoHeaderSize);
    header.Write<TInfoFields>({.Width = format.Width,
                               .Height = compressed ? format.Height : -format.Height,
                               .Planes = 1,
                               .BitCount = static_cast<std::uint16_t>(format.BitCount),
                               .Compression = compressed ? runLength : plain,
                               .ImageSize = static_cast<std::uint32_t>(imageSize)});
    if (hasMasks)
        for (const auto mask : {format.BitFields.RedMask, format.BitFields.GreenMask, format.BitFields.BlueMask})
            header.Write<std::uint32_t>(mask);
    // ColorsUsed stayed zero, which tells a reader to expect the full table, so exactly that many
    // entries must follow.
    header.WriteBytes(BytesOf(format.ColorTable).first(ColorCountOf(format.BitCount) * sizeof(TPixel)));
    return header.TakeBytes();
}

} // namespace rb
