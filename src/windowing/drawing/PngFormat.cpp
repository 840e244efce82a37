/*
 * Holds the PNG arithmetic that does not depend on the direction of the conversion. PassesOf tells
 * which pixels form each stored row, CopyPixel moves them between rows, and Predict gives the
 * value that a filtered byte is the difference from.
 */
#include "windowing/drawing/PngFormat.h"

#include "runtime/Exceptions.h"
#include "runtime/Format.h"

#include <cstdlib>
#include <zlib.h>

namespace rb::png {
namespace {

constexpr TPass WholeImage[] = {{0, 0, 1, 1}};
constexpr TPass InterlacePasses[] = {
    {0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2},
};

// With left 10, above 20 and corner 12 the estimate is 18, the distances are 8, 2 and 6, and above
// wins. Ties go to left, then above; the format fixes that order, so changing it would garble
// images.
int NearestToGradient(int left, int above, int corner) {
    const int estimate = left + above - corner;
    const auto distance = [=](int value) { return std::abs(estimate - value); };
    if (distance(left) <= distance(above) && distance(left) <= distance(corner))
        return left;
    return distance(above) <= distance(corner) ? above : corner;
}

} // namespace

void RaiseInvalid(std::wstring_view reason) {
    throw EInvalidGraphic(Format(L"PNG is invalid: %s", reason));
}

std::uint32_t Checksum(std::string_view type, TByteSpan contents) {
    const uLong ofType = crc32_z(0, reinterpret_cast<const Bytef*>(type.data()), type.size());
    // Given no buffer, zlib would start again.
    return static_cast<std::uint32_t>(contents.empty() ? ofType : crc32_z(ofType, contents.data(), contents.size()));
}

unsigned ReadSample(const std::uint8_t* row, std::size_t index, int bitDepth) {
    if (bitDepth == 16)
        return row[2 * index] << 8 | row[2 * index + 1];
    const std::size_t bit = index * bitDepth;
    // For sample 5 at 2 bits, `bit` is 10: the sample is in byte 1, shifted down by 8 - 2 - 2 = 4
    // and masked with 3.
    return row[bit / 8] >> (8 - bitDepth - bit % 8) & ((1U << bitDepth) - 1);
}

void CopyPixel(const std::uint8_t* from, int fromX, std::uint8_t* to, int toX, int bitsPerPixel) {
    if (const std::size_t size = bitsPerPixel / 8; size > 0) {
        std::memcpy(to + toX * size, from + fromX * size, size);
    } else {
        const std::size_t bit = static_cast<std::size_t>(toX) * bitsPerPixel;
        to[bit / 8] |= ReadSample(from, fromX, bitsPerPixel) << (8 - bitsPerPixel - bit % 8);
    }
}

std::vector<TPass> PassesOf(const TPngData& png) {
    std::vector<TPass> passes;
    for (TPass pass : png.Interlaced ? std::span<const TPass>(InterlacePasses) : WholeImage) {
        // Rounds up, so a started step counts. For the pass with Left 4 and StepX 8, a width of 5
        // gives 1 column and a width of 4 gives none, which drops the pass.
        pass.Columns = (png.Width - pass.Left + pass.StepX - 1) / pass.StepX;
        pass.Rows = (png.Height - pass.Top + pass.StepY - 1) / pass.StepY;
        if (pass.Columns > 0 && pass.Rows > 0)
            passes.push_back(pass);
    }
    return passes;
}

int Predict(TFilter filter, const std::uint8_t* row, const std::uint8_t* above, std::size_t index, int bitsPerPixel) {
    // The distance to the same byte of the pixel before, at least 1: 3 for 24 bits, and 1 for
    // packed pixels, where "left" is simply the previous byte.
    const std::size_t step = (bitsPerPixel + 7) / 8;
    const int left = index >= step ? row[index - step] : 0;
    switch (filter) {
    case TFilter::None:
        return 0;
    case TFilter::Left:
        return left;
    case TFilter::Above:
        return above[index];
    case TFilter::Average:
        return (left + above[index]) / 2;
    case TFilter::Paeth:
        return NearestToGradient(left, above[index], index >= step ? above[index - step] : 0);
    }
    // Reached when the value is none of the enumerators, which a filter byte cast from a file can
    // be.
    RaiseInvalid(L"unknown filter");
}

} // namespace rb::png
