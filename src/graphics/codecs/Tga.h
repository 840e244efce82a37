#pragma once

#include "graphics/codecs/PixelFormat.h"
#include "runtime/ByteReader.h"

namespace rb {

/// The rows of an uncompressed true-colour TGA file of 15, 16, 24 or 32 bits; they point into `file`.
/// Raises EInvalidGraphic for any other kind, and EReadError when the file ends early.
TDIBRows ReadTga(TByteSpan file);

} // namespace rb
