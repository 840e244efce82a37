#pragma once

#include <string>
#include <string_view>

// Rules on names alone; nothing here touches the disk.

namespace rb {

/// An empty path stays empty.
void AddTrailingBackslash(std::wstring& path);
/// Drops one final backslash.
void RemoveTrailingBackslash(std::wstring& path);

/// The name without folder and extension.
std::wstring FileNameWithoutExt(std::wstring_view fileName);

/// Foo, Foo.dll and Foo_x64.dll all give Foo_x64.dll. The folder stays.
std::wstring MakeX64DllName(std::wstring_view fileName);

/// False for "." and "..".
bool IsSubfolderName(std::wstring_view name);

/// Negative, zero or positive. Two names that both start with a digit compare by that number alone, so "9 b" comes
/// before "10 a" and "007 a" equals "7 b". All others compare as text, ignoring the case of a to z.
int CompareNatural(std::wstring_view a, std::wstring_view b);

} // namespace rb
