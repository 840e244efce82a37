/*
 * Reads the fixed header at the front of a TGA image, checks it, steps over the optional parts
 * behind it and describes the pixel rows where they lie, without copying them.
 */
#include "graphics/codecs/Tga.h"

#include "runtime/Exceptions.h"

#include <cstddef>

namespace rb {
namespace {

#pragma pack(push, 1)
// Packing keeps ColorMapStart at the odd offset 3, as in the file; with natural alignment it would
// move to 4.
struct TTgaHeader {
    std::uint8_t IdLength, ColorMapType, ImageType;
    std::uint16_t ColorMapStart, ColorMapLength;
    std::uint8_t ColorMapEntryBits;
    std::uint16_t Left, Top, Width, Height;
    std::uint8_t Depth, Descriptor;
};
#pragma pack(pop)

static_assert(sizeof(TTgaHeader) == 18);
static_assert(offsetof(TTgaHeader, ColorMapLength) == 5 && offsetof(TTgaHeader, Width) == 12);

constexpr int HasColorMap = 1;
constexpr int UncompressedTrueColor = 2;
constexpr int TopDownFlag = 0x20;

} // namespace

TDIBRows ReadTga(TByteSpan file) {
    TByteReader reader(file);
    const auto header = reader.Read<TTgaHeader>();
    // A 15-bit pixel still takes two bytes, so it is handled as a 16-bit one.
    const int bitCount = header.Depth == 15 ? 16 : header.Depth;
    if (header.ImageType != UncompressedTrueColor || bitCount < 16 || !IsSupportedBitCount(bitCount))
        throw EInvalidGraphic(L"TGA is not supported: only uncompressed true colour can be read");
    if (!IsValidDIBSize(header.Width, header.Height, bitCount))
        throw EInvalidGraphic(L"TGA is invalid");

    reader.Skip(header.IdLength);
    // Even a true-colour file may carry a colour map, which has to be passed over to reach the
    // pixels. Entries take whole bytes: 256 entries of 15 bits are 256 * 2 = 512 bytes.
    if (header.ColorMapType == HasColorMap)
        reader.Skip(header.ColorMapLength * ((header.ColorMapEntryBits + 7) / 8));

    // Rows follow each other without padding: 5 pixels of 24 bits take 15 bytes, not the 16 of a
    // DIB row.
    const std::int64_t rowSize = header.Width * (bitCount / 8);
    return TDIBRows::InBlock({header.Width, header.Height, bitCount}, reader.Take(rowSize * header.Height).data(),
                             rowSize, (header.Descriptor & TopDownFlag) != 0);
}

} // namespace rb
