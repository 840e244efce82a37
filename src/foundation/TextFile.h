#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rb {

/// The lines of a text file. It is read as a whole when it is opened, so there is nothing to close.
struct TTextFile {
    std::vector<std::wstring> Lines;
};

/// Reads the file, in the encoding that DecodeTextFile finds. False, leaving no lines, when it cannot be read.
bool CanOpenTextFile(TTextFile& file, std::wstring_view fileName);

} // namespace rb
