#pragma once

#include "runtime/ByteReader.h"

#include <optional>

namespace glyphvault {

/// Empty when the file cannot be read. `path` is in the system code page.
rb::TBytes ReadFontFile(const char* path);

/// The font that is linked into this library.
rb::TBytes BuiltInFontFile();

/// Where the first font of a font file or collection starts. Nothing when its tables do not all lie inside the
/// file: the TrueType reader takes that on trust.
std::optional<std::uint32_t> FindFirstFont(rb::TByteSpan file);

} // namespace glyphvault
