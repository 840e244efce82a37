#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rb {

/// Where font files are sought, each with a trailing backslash: Windows' fonts, then the shared artwork's.
const std::vector<std::wstring>& FontFolders();
void AddFontFolder(std::wstring_view path);
void ClearFontFolders();

/// The path that `fileName` has in the first font folder, whether or not it exists.
std::wstring InFirstFontFolder(std::wstring_view fileName);

/// Turns a font's file name (".ttf" may be left out) or path into the path of an existing file. A file that is
/// found nowhere is taken to be in the first folder; an empty name stays empty.
std::wstring ResolveFontFile(std::wstring_view fileName);

} // namespace rb
