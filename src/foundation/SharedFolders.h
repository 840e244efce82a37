#pragma once

#include <string>
#include <string_view>

// The folders that Korvell products share, read anew from the registry on every call: the user's value first, then the
// machine's. Every folder ends in a backslash, or is empty when it is not known. Nothing raises.

namespace rb {

std::wstring GetHostEngineDllPath();
std::wstring GetHostEngineFolder();

/// The registered shared-data folder alone.
std::wstring ReadSharedDataFolder();
/// The registered shared-data folder, else "Korvell" among the user's documents.
std::wstring GetSharedDataFolder();

std::wstring GetSharedDllFolder();

// Flags of GetHostSettingsFolder.
constexpr int SettingsBeta = 1;           ///< " beta" follows the version.
constexpr int SettingsInSharedData = 2;   ///< The shared-data folder goes in front.
constexpr int SettingsWithoutVersion = 4; ///< The folder that all versions share.
constexpr int SettingsWithoutProduct = 8; ///< No "TL Studio\" part.

/// The host's settings folder, such as "TL Studio\Settings\21\".
/// When `versionText` has no major number, the version is that of the engine library in `engineFolder` (or, when that
/// is empty, of the registered engine); when that fails too, the result is empty.
std::wstring GetHostSettingsFolder(std::wstring_view engineFolder, std::wstring_view versionText, int flags);

} // namespace rb
