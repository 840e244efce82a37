#pragma once

#include "catalogue/paths/PathManager.h"

namespace rb {

// The workstation's root kinds.
constexpr std::uint8_t UserRootKind = 0;
constexpr std::uint8_t InstallationRootKind = 1;

// The workstation's root sets, by their folder on the user's side.
constexpr int ProductRootSet = 0;
constexpr int PluginRootSet = 1;
constexpr int SettingsRootSet = 2;
constexpr int VersionSettingsRootSet = 3;

constexpr std::uint32_t PluginDatabaseFolderID = 1022;

/// Where an installation keeps its own effects and generators.
enum class TPluginFolderVariant : std::uint8_t { PluginsFolder, HostFolder };

/// The workstation's standard folders, for when there is no workstation to ask. Nothing is created or checked on disk.
class TTLPathManager final : public TPathManager {
public:
    /// `hostFolder` ends in a backslash. When it or `versionText` is empty, the registered host engine supplies it.
    explicit TTLPathManager(std::wstring_view hostFolder, std::wstring_view versionText = {},
                            TPluginFolderVariant variant = TPluginFolderVariant::PluginsFolder);
};

} // namespace rb
