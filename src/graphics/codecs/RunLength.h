#pragma once

#include "graphics/codecs/PixelFormat.h"
#include "runtime/ByteReader.h"

namespace rb {

/// Turns the run-length data of a 4- or 8-bit bitmap into padded rows from the top down. Any bytes will do: what
/// falls outside the image is dropped, pixels that are passed over are index 0, and the end of the data ends the image.
TBytes DecodeRunLength(TByteSpan coded, const TDIBFormat& format);

} // namespace rb
