/*
 * Expands run-length coded 4- and 8-bit pixels into padded rows. Decode reads pairs of bytes and
 * moves a cursor, FX and FY, from the bottom row upwards until the bitmap ends, the rows run out
 * or the data does. Data that ends early is no error: what was decoded so far is returned.
 */
#include "graphics/codecs/RunLength.h"

namespace rb {
namespace {

/// After a count of 0. Any higher value is a number of literal pixels.
enum TEscape : std::uint8_t { EndOfLine, EndOfBitmap, Delta };

using TPair = std::array<std::uint8_t, 2>;

class TRunLengthDecoder {
public:
    TRunLengthDecoder(TByteSpan coded, const TDIBFormat& format)
        : FCoded(coded), FFormat(format), FStride(DIBStride(format.Width, format.BitCount)),
          FRows(FStride * format.Height), FY(format.Height - 1) {}

    TBytes Decode() {
        while (FY >= 0 && FCoded.Has(sizeof(TPair))) {
            const auto [count, value] = FCoded.Read<TPair>();
            if (count > 0)
                PutRun(count, value);
            else if (value == EndOfLine)
                Move(-FX, 1);
            else if (value == EndOfBitmap)
                break;
            else if (value == Delta)
                FollowDelta();
            else
                PutLiterals(value);
        }
        // Moves the buffer out, so a decoder serves for one call.
        return std::move(FRows);
    }

private:
    int PixelsPerByte() const { return 8 / FFormat.BitCount; }

    void Move(int right, int up) {
        // FX stops at the width, so later moves cannot push it further. FY may drop below zero,
        // but Decode tests it before the next pixel is put.
        FX = std::min(FX + right, FFormat.Width);
        FY -= up;
    }

    void Put(std::uint32_t index) {
        // Pixels beyond the right edge are dropped, not wrapped to the next row.
        if (FX < FFormat.Width)
            WriteRowValue(FRows.data() + FY * FStride, FX++, FFormat.BitCount, index);
    }

    void PutRun(int count, std::uint8_t value) {
        // At 4 bits the two indices alternate: 5 pixels of 0x12 become 1 2 1 2 1.
        for (int i = 0; i < count; ++i)
            Put(ReadRowValue(&value, i % PixelsPerByte(), FFormat.BitCount));
    }

    void PutLiterals(int count) {
        // Literals fill whole 16-bit words: 5 pixels of 4 bits take 20 bits, hence 4 bytes.
        const int paddedSize = (count * FFormat.BitCount + 15) / 16 * 2;
        const TByteSpan literals = FCoded.Take(std::min<std::int64_t>(paddedSize, FCoded.Remaining()));
        // When the data ends early, only the pixels that are present are put.
        count = std::min(count, static_cast<int>(literals.size()) * PixelsPerByte());
        for (int i = 0; i < count; ++i)
            Put(ReadRowValue(literals.data(), i, FFormat.BitCount));
    }

    void FollowDelta() {
        if (!FCoded.Has(sizeof(TPair)))
            return;
        const auto [right, up] = FCoded.Read<TPair>();
        Move(right, up);
    }

    TByteReader FCoded;
    const TDIBFormat& FFormat;
    std::int64_t FStride;
    TBytes FRows;
    int FX = 0;
    int FY;
};

} // namespace

TBytes DecodeRunLength(TByteSpan coded, const TDIBFormat& format) {
    return TRunLengthDecoder(coded, format).Decode();
}

} // namespace rb
