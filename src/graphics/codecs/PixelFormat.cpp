/*
 * Converts between stored pixel values and 0x00RRGGBB, and reads or writes single values in a row.
 * Masks from a file are reduced to channel widths, from which the shifts used by packing and
 * unpacking are derived. Row access knows nothing of colours: it handles indices and packed
 * channels alike.
 */
#include "graphics/codecs/PixelFormat.h"

#include "runtime/Exceptions.h"

#include <bit>
#include <cstring>

namespace rb {
namespace {

constexpr TPixel PixelOf(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return red << 16 | green << 8 | blue;
}

/// A negative count shifts the other way.
constexpr std::uint32_t ShiftUp(std::uint32_t value, int count) {
    return count >= 0 ? value << count : value >> -count;
}

int MaskWidth(std::uint32_t mask) {
    constexpr std::uint32_t SearchedBits = 0x7FFFFFFF;
    mask &= SearchedBits;
    // For 0x7C00 the shift by 10 leaves 0x1F, so the width is 5. Zero is handled apart because
    // shifting by all 32 bits is undefined.
    const int width = mask == 0 ? 0 : std::countr_one(mask >> std::countr_zero(mask));
    if (width < 1 || width > 8)
        RaiseInvalidDIB();
    return width;
}

/// Where pixel x lies in its byte.
int SubByteShift(int x, int bitCount) {
    // At 4 bits, pixel 0 is shifted by 4 and pixel 1 by 0.
    return 8 - bitCount - x % (8 / bitCount) * bitCount;
}

TDIBColorTable ColorCube(int redBits, int greenBits, int blueBits) {
    TDIBColorTable table;
    for (std::uint32_t index = 0; index < table.size(); ++index) {
        const auto level = [=](int shift, int bits) {
            const std::uint32_t top = (1U << bits) - 1;
            // Spreads the levels over 0 to 255: in a 3-3-2 cube, index 0x25 has level 1 in each
            // channel, giving 36, 36 and 85. A smaller cube repeats until all 256 entries are
            // filled.
            return (index >> shift & top) * 255 / top;
        };
        table[index] = PixelOf(level(greenBits + blueBits, redBits), level(blueBits, greenBits), level(0, blueBits));
    }
    return table;
}

} // namespace

TDIBBitFields DIBBitFieldsFromMasks(std::uint32_t redMask, std::uint32_t greenMask, std::uint32_t blueMask) {
    return DIBBitFieldsFromCounts(MaskWidth(redMask), MaskWidth(greenMask), MaskWidth(blueMask));
}

std::uint32_t PackDIBPixel(const TDIBBitFields& fields, TPixel color) {
    // The masks cut off low bits that would spill into the next field. In 5-6-5, white becomes
    // 0xF800, 0x07E0 and 0x001F, together 0xFFFF.
    return (ShiftUp(color >> 16 & 0xFF, fields.RedShift) & fields.RedMask) |
           (ShiftUp(color >> 8 & 0xFF, fields.GreenShift) & fields.GreenMask) |
           ((color & 0xFF) >> fields.BlueShift & fields.BlueMask);
}

TPixel UnpackDIBPixel(const TDIBBitFields& fields, std::uint32_t value) {
    // A channel of fewer than four bits has to be repeated more than once to fill its byte.
    const auto channel = [=](std::uint32_t mask, int shift, int bits) {
        const std::uint32_t high = ShiftUp(value & mask, shift);
        // Five full bits give 0xF8, and 0xF8 >> 5 adds the missing 7. Two bits of 01 give 0x40,
        // then 0x55 after three repeats.
        std::uint32_t filled = high;
        for (int repeat = bits; repeat < 8; repeat += bits)
            filled |= high >> repeat;
        return filled;
    };
    return PixelOf(channel(fields.RedMask, -fields.RedShift, fields.RedBits),
                   channel(fields.GreenMask, -fields.GreenShift, fields.GreenBits),
                   channel(fields.BlueMask, fields.BlueShift, fields.BlueBits));
}

std::uint32_t ReadRowValue(const std::uint8_t* row, int x, int bitCount) {
    // Multiplied in 64 bits, as x * 32 would overflow an int from 2^26 pixels on.
    const std::uint8_t* const first = row + std::int64_t{x} * bitCount / 8;
    if (bitCount < 8)
        return *first >> SubByteShift(x, bitCount) & ((1U << bitCount) - 1);
    std::uint32_t value = 0;
    // Copying bytes needs no alignment, and at 24 bits the top byte stays zero.
    std::memcpy(&value, first, bitCount / 8);
    return value;
}

void WriteRowValue(std::uint8_t* row, int x, int bitCount, std::uint32_t value) {
    std::uint8_t* const first = row + std::int64_t{x} * bitCount / 8;
    if (bitCount < 8) {
        const int shift = SubByteShift(x, bitCount);
        const std::uint32_t mask = ((1U << bitCount) - 1) << shift;
        *first = (*first & ~mask) | (value << shift & mask);
    } else {
        std::memcpy(first, &value, bitCount / 8);
    }
}

TDIBColorTable StandardColorTable(int bitCount) {
    if (bitCount == 1)
        return {PixelOf(0, 0, 0), PixelOf(255, 255, 255)};
    return bitCount == 4 ? ColorCube(1, 2, 1) : ColorCube(3, 3, 2);
}

void RaiseInvalidDIB() {
    throw EInvalidGraphic(L"DIB is invalid");
}

} // namespace rb
