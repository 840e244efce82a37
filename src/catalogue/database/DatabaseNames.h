#pragma once

#include "foundation/ExecutableHeader.h"
#include "plugin/model/PlugClass.h"

#include <string>
#include <string_view>

// The names of the plugin database's files, folders and keys.

namespace rb {

constexpr std::wstring_view InstalledFolderName = L"Installed\\";
constexpr std::wstring_view EffectsFolderName = L"Effects\\";
constexpr std::wstring_view GeneratorsFolderName = L"Generators\\";
constexpr std::wstring_view NewFolderName = L"New\\";
constexpr std::wstring_view PresetExtension = L".tss";
constexpr std::wstring_view DescriptionExtension = L".nfo";
constexpr std::wstring_view BitnessMarker = L" [64bit]";

/// Leaves room in a path for the database's folders, a bitness suffix and an extension.
constexpr std::size_t MaxSanitizedLength = 120;

/// Makes a text that a plugin gave safe as the name of one file or folder: "-" replaces every character that Windows
/// forbids and a leading dot, and precedes the name of a device. The result is cut to `maxLength`.
std::wstring SanitizeFileName(std::wstring_view text, std::size_t maxLength = MaxSanitizedLength);

/// Marks the name of a 64-bit plugin with BitnessMarker, once.
std::wstring AddBitnessSuffix(std::wstring_view name, TBitSize bitSize);

/// What follows the database's "Installed\" folder in `path`; all of a path that lies elsewhere.
std::wstring MakeDBRelative(std::wstring_view databaseFolder, std::wstring_view path);

/// "VST:64:1234". An effect and a generator with the same id share their key.
std::wstring MakeVerifiedIDKey(std::wstring_view idText, TPlugClass plugClass, TBitSize bitSize);

} // namespace rb
