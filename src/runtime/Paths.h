#pragma once

#include <string>
#include <string_view>

// Windows paths as text; nothing here looks at a disk.

namespace rb {

/// "C:\a\b.dll" gives "C:\a\".
std::wstring ExtractFilePath(std::wstring_view path);
/// "C:\a\b.dll" gives "C:\a"; a root keeps its backslash.
std::wstring ExtractFileDir(std::wstring_view path);
/// "C:\a\b.dll" gives "b.dll".
std::wstring ExtractFileName(std::wstring_view path);
/// "C:\a\b.dll" gives ".dll"; empty when the name has no dot.
std::wstring ExtractFileExt(std::wstring_view path);
/// The path with another extension, which is given with its dot or is empty.
std::wstring ChangeFileExt(std::wstring_view path, std::wstring_view extension);

/// The folder ending in a backslash. An empty text stays empty, and never turns into the root.
std::wstring IncludeTrailingBackslash(std::wstring_view folder);
std::wstring ExcludeTrailingBackslash(std::wstring_view folder);

} // namespace rb
