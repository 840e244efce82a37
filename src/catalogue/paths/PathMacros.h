#pragma once

#include <string>
#include <string_view>

// Stored paths name the folders of an installation by macro, so that they survive its being moved.

namespace rb {

constexpr std::wstring_view HostFolderMacro = L"%TLPath%";
constexpr std::wstring_view DatabaseFolderMacro = L"%TLPluginDBPath%";

/// A path at or below `folder` gets `macro` in the folder's place; any other stays as it is. Case does not count.
std::wstring ContractPathMacro(std::wstring_view path, std::wstring_view folder, std::wstring_view macro);

/// Replaces every `macro`, in any case, by `folder` in lower case and without its final backslash.
std::wstring ExpandPathMacro(std::wstring_view text, std::wstring_view folder, std::wstring_view macro);

} // namespace rb
