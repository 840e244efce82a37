/*
 * Fills the folder table with fixed ids for two root kinds, the user's and the installation's. The
 * constructor adds the kinds, then the root sets, then the folders. That order matters, since the
 * base class pairs texts with kinds by position, and a folder refers to its root set by number.
 * The effects and generators folders are added apart from the table, because their paths depend on
 * the variant.
 */
#include "catalogue/paths/TLPathManager.h"

#include "foundation/SharedFolders.h"

namespace rb {

namespace {

// The two paths are relative to the root folders of the set, in the order in which the kinds are
// added. An empty one means that the id has no folder of that kind, as with 1005 on the user's
// side.
struct TStandardFolder {
    std::uint32_t ID;
    int RootSet;
    const wchar_t* UserPath;
    const wchar_t* InstallationPath;
    // Rows that give no flags are searched in both roots. The plugin database gives 0, so a search
    // there ends with the user's folder if that exists.
    std::uint8_t Flags = FolderInEveryRoot;
};

constexpr TStandardFolder StandardFolders[] = {
    {1000, ProductRootSet, L"Projects", L"System\\Config\\Browser\\Infos\\Projects"},
    {1001, ProductRootSet, L"Projects\\Backup", L"System\\Config\\Browser\\Infos\\Backup"},
    {1002, ProductRootSet, L"Projects\\Backup", L"System\\Config\\Browser\\Infos\\Backup"},
    {1003, ProductRootSet, L"Support\\Logs", L"System\\Config\\Browser\\Infos\\Logs"},
    {1005, ProductRootSet, L"", L"System\\Internet\\About"},
    {1006, ProductRootSet, L"Artwork\\Screenshots", L"System\\Config\\Browser\\Infos\\Screenshots"},
    {1007, ProductRootSet, L"Audio\\Recorded", L"System\\Config\\Browser\\Infos\\Recorded"},
    {1008, ProductRootSet, L"Audio\\Rendered", L"System\\Config\\Browser\\Infos\\Rendered"},
    {1009, ProductRootSet, L"Audio\\Sliced audio", L"System\\Config\\Browser\\Infos\\Sliced audio"},
    {1010, ProductRootSet, L"Presets\\Clipboard files", L"System\\Config\\Browser\\Infos\\Clipboard files"},
    {1011, ProductRootSet, L"Presets\\Plugin presets", L"Data\\Patches\\Plugin presets"},
    {1012, ProductRootSet, L"Artwork\\Thumbnails", L"System\\Config\\Thumbnails"},
    {1013, ProductRootSet, L"Projects\\Templates", L"Data\\Templates"},
    {1015, ProductRootSet, L"Presets\\Channel presets", L"Data\\Patches\\Channel presets"},
    {1016, ProductRootSet, L"Presets\\Mixer presets", L"Data\\Patches\\Mixer presets"},
    {1017, ProductRootSet, L"Presets\\Scores", L"Data\\Patches\\Scores"},
    {1018, ProductRootSet, L"Projects\\Project bones", L"System\\Config\\Browser\\Infos\\Project bones"},
    {1021, SettingsRootSet, L"Internet", L"System\\Internet"},
    {PluginDatabaseFolderID, ProductRootSet, L"Presets\\Plugin database", L"Data\\Patches\\Plugin database", 0},
    {1023, SettingsRootSet, L"", L"System\\Tools"},
    {1024, SettingsRootSet, L"Browser", L"System\\Config\\Browser"},
    {1025, SettingsRootSet, L"Data", L"Data\\System"},
    {1026, SettingsRootSet, L"Lists", L"System\\Config"},
    {1027, SettingsRootSet, L"Typing to piano", L"System\\Config\\Typing to piano"},
    {1028, SettingsRootSet, L"Toolbar presets", L"System\\Config\\Toolbar presets"},
    {1029, SettingsRootSet, L"Touch keyboard", L"System\\Config\\Touch keyboard"},
    {1030, SettingsRootSet, L"Hardware", L"System\\Hardware specific"},
    {1031, SettingsRootSet, L"Mapping", L"System\\Config\\Mapping"},
    {1032, SettingsRootSet, L"Mapping\\Generic", L"System\\Config\\Mapping\\Generic"},
    {1033, SettingsRootSet, L"Skins", L"Artwork\\Skins"},
    {1034, ProductRootSet, L"Help", L"Help"},
    {1035, ProductRootSet, L"Presets\\Speech", L"Data\\Patches\\Speech"},
};

constexpr std::uint32_t EffectsFolderID = 1019;
constexpr std::uint32_t GeneratorsFolderID = 1020;

struct TPluginFolders {
    const wchar_t* Root;
    const wchar_t* Effects;
    const wchar_t* Generators;
};

// Root is appended to the host folder and becomes part of a root set, while the other two are
// relative to it. With HostFolder all three are empty, and both ids name the host folder itself.
constexpr TPluginFolders PluginFoldersOf(TPluginFolderVariant variant) {
    if (variant == TPluginFolderVariant::HostFolder)
        return {L"", L"", L""};
    return {L"Plugins\\Tessa\\", L"Effects\\", L"Generators\\"};
}

} // namespace

TTLPathManager::TTLPathManager(std::wstring_view hostFolder, std::wstring_view versionText,
                               TPluginFolderVariant variant) {
    AddRootKind(UserRootKind);
    AddRootKind(InstallationRootKind);

    const std::wstring host = hostFolder.empty() ? GetHostEngineFolder() : std::wstring(hostFolder);
    const std::wstring shared = GetSharedDataFolder();
    const TPluginFolders plugins = PluginFoldersOf(variant);
    // In the order of their numbers.
    AddRootSet({shared + L"TL Studio\\", host});
    AddRootSet({shared, host + plugins.Root});
    // This set and the next share the installation's side and differ only in
    // SettingsWithoutVersion on the user's side.
    AddRootSet({GetHostSettingsFolder(host, versionText, SettingsInSharedData | SettingsWithoutVersion), host});
    AddRootSet({GetHostSettingsFolder(host, versionText, SettingsInSharedData), host});

    for (const TStandardFolder& folder : StandardFolders)
        AddFolder(folder.ID, {folder.UserPath, folder.InstallationPath}, folder.RootSet, folder.Flags);
    AddFolder(EffectsFolderID, {L"", plugins.Effects}, PluginRootSet, FolderInEveryRoot | FolderIsRootItself);
    AddFolder(GeneratorsFolderID, {L"", plugins.Generators}, PluginRootSet, FolderInEveryRoot | FolderIsRootItself);
}

} // namespace rb
