#pragma once

#include "runtime/ByteWriter.h"

#include <string>
#include <string_view>

// VST 2 does not say how its 8-bit texts are encoded. We write UTF-8, and read both that and the ANSI code page.

namespace rb {

std::wstring DecodePluginText(std::string_view text);

/// A field of `size` bytes: as many whole characters as leave room for a terminator, then zeros.
void WritePluginText(TByteWriter& writer, std::wstring_view text, std::size_t size);

} // namespace rb
