#pragma once

#include "graphics/codecs/PixelFormat.h"
#include "runtime/ByteReader.h"

// The Windows bitmap format: a file header, and then the bitmap data, which is also what the clipboard carries.

namespace rb {

/// Bitmap data that has been checked. It points into the bytes that were parsed.
struct TBmpData {
    TDIBRows Rows;   ///< Only the format counts when there is run-length data.
    TByteSpan Coded; ///< The run-length data, or nothing.
};

/// Raises EInvalidGraphic unless this is the header of a bitmap file, and something follows it.
void ReadBmpFileHeader(TByteReader& file);

/// Raises EInvalidGraphic for a header that makes no sense, and EReadError when the data ends early.
TBmpData ReadBmpData(TByteReader& data);

TBytes BmpFileHeader(std::int64_t infoSize, std::int64_t imageSize);

/// The information header, with the masks of 16-bit pixels or the colours of indexed ones after it.
/// It describes rows from the top down, or else run-length data.
TBytes BmpInfoHeader(const TDIBFormat& format, bool compressed, std::int64_t imageSize);

} // namespace rb
