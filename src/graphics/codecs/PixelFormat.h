#pragma once

#include <array>
#include <cstdint>

// How device-independent bitmaps lay out their pixels, in files and in memory alike.

namespace rb {

/// 0xAARRGGBB: blue is in the lowest byte, unlike in a TColor.
using TPixel = std::uint32_t;

/// The colours of an indexed bitmap.
using TDIBColorTable = std::array<TPixel, 256>;

/// The channels of a 16- or 32-bit pixel. Blue is always lowest, then green, then red.
struct TDIBBitFields {
    std::uint32_t RedMask, GreenMask, BlueMask;
    std::int32_t RedBits, GreenBits, BlueBits;
    std::int32_t RedShift, GreenShift; ///< How far an 8-bit value moves up into its field.
    std::int32_t BlueShift;            ///< How far it moves down.
    std::int32_t RedFill, GreenFill, BlueFill;

    friend bool operator==(const TDIBBitFields&, const TDIBBitFields&) = default;
};

/// Each count is 1 to 8.
constexpr TDIBBitFields DIBBitFieldsFromCounts(int red, int green, int blue) {
    const auto ones = [](int count) { return (1U << count) - 1; };
    return {.RedMask = ones(red) << (green + blue),
            .GreenMask = ones(green) << blue,
            .BlueMask = ones(blue),
            .RedBits = red,
            .GreenBits = green,
            .BlueBits = blue,
            .RedShift = red + green + blue - 8,
            .GreenShift = green + blue - 8,
            .BlueShift = 8 - blue,
            .RedFill = 8 - red,
            .GreenFill = 8 - green,
            .BlueFill = 8 - blue};
}

/// Keeps the widths of the masks, not their positions. Raises EInvalidGraphic unless each is 1 to 8 bits wide.
TDIBBitFields DIBBitFieldsFromMasks(std::uint32_t redMask, std::uint32_t greenMask, std::uint32_t blueMask);

constexpr TDIBBitFields DefaultBitFields(int bitCount) {
    return bitCount == 16 ? DIBBitFieldsFromCounts(5, 5, 5) : DIBBitFieldsFromCounts(8, 8, 8);
}

/// Between the stored value and 0x00RRGGBB. Unpacking repeats a channel's high bits, so that full stays full.
std::uint32_t PackDIBPixel(const TDIBBitFields& fields, TPixel color);
TPixel UnpackDIBPixel(const TDIBBitFields& fields, std::uint32_t value);

/// Everything about an image but its pixels.
struct TDIBFormat {
    int Width = 0;
    int Height = 0;
    int BitCount = 0;
    TDIBBitFields BitFields = DefaultBitFields(BitCount);
    TDIBColorTable ColorTable{};
};

/// An image whose rows lie in someone else's memory.
struct TDIBRows {
    TDIBFormat Format;
    const std::uint8_t* TopRow = nullptr;
    std::int64_t Stride = 0; ///< Negative when the rows are stored from the bottom up.

    /// Over a block of `Format.Height` rows of `rowSize` bytes.
    static TDIBRows InBlock(const TDIBFormat& format, const std::uint8_t* block, std::int64_t rowSize, bool topDown) {
        return {format, topDown ? block : block + (format.Height - 1) * rowSize, topDown ? rowSize : -rowSize};
    }

    const std::uint8_t* Row(int y) const { return TopRow + y * Stride; }
};

constexpr bool IsSupportedBitCount(int bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

/// The size of the colour table.
constexpr int ColorCountOf(int bitCount) {
    return bitCount > 0 && bitCount <= 8 ? 1 << bitCount : 0;
}

/// Rows are padded to whole 32-bit words.
constexpr std::int64_t DIBStride(std::int64_t width, int bitCount) {
    return (width * bitCount + 31) / 32 * 4;
}

/// Whether both sides are positive and the size in bytes fits the header's 32 bits.
constexpr bool IsValidDIBSize(std::int64_t width, std::int64_t height, int bitCount) {
    return width > 0 && height > 0 && DIBStride(width, bitCount) <= INT32_MAX / height;
}

/// The stored value of pixel x of a row: an index, or packed channels. Below 8 bits the leftmost pixel of a byte is
/// its highest, and writing leaves the others alone.
std::uint32_t ReadRowValue(const std::uint8_t* row, int x, int bitCount);
void WriteRowValue(std::uint8_t* row, int x, int bitCount, std::uint32_t value);

/// Black and white for 1 bit; for 4 and 8 bits a cube of 1-2-1 and 3-3-2 bits of red, green and blue.
TDIBColorTable StandardColorTable(int bitCount);

/// Raises EInvalidGraphic with "DIB is invalid".
[[noreturn]] void RaiseInvalidDIB();

} // namespace rb
