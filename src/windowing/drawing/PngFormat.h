#pragma once

#include "windowing/drawing/PngData.h"

#include <array>
#include <string_view>

// What the PNG decoder and encoder share.

namespace rb::png {

constexpr std::array<std::uint8_t, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
/// Each of red, green and blue.
constexpr std::size_t MaxPaletteEntries = 256;

[[noreturn]] void RaiseInvalid(std::wstring_view reason);

/// Over a chunk's type and contents.
std::uint32_t Checksum(std::string_view type, TByteSpan contents);

/// Sample `index` of a row. Those below 8 bits start at the high end of a byte, and those of 16 are big-endian.
unsigned ReadSample(const std::uint8_t* row, std::size_t index, int bitDepth);

/// Into a row that is still zero there.
void CopyPixel(const std::uint8_t* from, int fromX, std::uint8_t* to, int toX, int bitsPerPixel);

/// A grid of the image's pixels that the file stores as a small image of its own.
struct TPass {
    int Left, Top, StepX, StepY;
    int Columns = 0, Rows = 0;
};

/// The passes that have pixels: up to seven when the image is interlaced, else one.
std::vector<TPass> PassesOf(const TPngData& png);

/// A row is stored as its differences from what a filter predicts.
enum class TFilter : std::uint8_t { None, Left, Above, Average, Paeth };

/// Predicts byte `index` of a row from the bytes before it and the row above.
int Predict(TFilter filter, const std::uint8_t* row, const std::uint8_t* above, std::size_t index, int bitsPerPixel);

} // namespace rb::png
