#include "foundation/SharedFolders.h"

#include "foundation/QuickRegIniFile.h"
#include "foundation/ShellFolders.h"
#include "foundation/Version.h"
#include "runtime/Files.h"
#include "runtime/Paths.h"

namespace rb {
namespace {

constexpr wchar_t PathsKey[] = L"Software\\Korvell\\Shared\\Paths";
constexpr wchar_t EngineFileName[] = L"TLEngine_x64.dll";

/// Lower minor versions share the settings of their major version.
constexpr int FirstSeparateMinor = 9;

std::wstring ReadSharedPath(const std::wstring& name, REGSAM machineView = 0) {
    std::wstring path = TQuickRegIniFile(HKEY_CURRENT_USER).ReadString(PathsKey, name);
    if (path.empty())
        path = TQuickRegIniFile(HKEY_LOCAL_MACHINE, machineView).ReadString(PathsKey, name);
    return path;
}

TVersionWords HostVersion(std::wstring_view engineFolder, std::wstring_view versionText) {
    if (const TVersionWords given = ParseVersionWords(versionText); given.Major != 0)
        return given;
    const std::wstring engine =
        engineFolder.empty() ? GetHostEngineDllPath() : IncludeTrailingBackslash(engineFolder) + EngineFileName;
    if (!FileExists(engine))
        return {};
    return ParseVersionWords(GetFileVersionText(engine, VersionNormalized | VersionFormatted));
}

std::wstring VersionFolder(const TVersionWords& version, bool beta) {
    std::wstring name = std::to_wstring(version.Major);
    if (version.Minor >= FirstSeparateMinor)
        name += L"." + std::to_wstring(version.Minor);
    return name + (beta ? L" beta\\" : L"\\");
}

} // namespace

std::wstring GetHostEngineDllPath() {
    const std::wstring registered = ReadSharedPath(L"TL Studio engine");
    return registered.empty() ? registered : ExtractFilePath(registered) + EngineFileName;
}

std::wstring GetHostEngineFolder() {
    return IncludeTrailingBackslash(ExtractFilePath(GetHostEngineDllPath()));
}

std::wstring ReadSharedDataFolder() {
    return IncludeTrailingBackslash(ReadSharedPath(L"Shared data"));
}

std::wstring GetSharedDataFolder() {
    const std::wstring registered = ReadSharedDataFolder();
    return registered.empty() ? GetProgramFilesFolder(CsidlDocuments, true) + L"Korvell\\" : registered;
}

std::wstring GetSharedDllFolder() {
    return IncludeTrailingBackslash(ReadSharedPath(L"Shared DLLs", KEY_WOW64_32KEY));
}

std::wstring GetHostSettingsFolder(std::wstring_view engineFolder, std::wstring_view versionText, int flags) {
    std::wstring folder = L"Settings\\";
    if (!(flags & SettingsWithoutVersion)) {
        const TVersionWords version = HostVersion(engineFolder, versionText);
        if (version.Major == 0)
            return {};
        folder += VersionFolder(version, flags & SettingsBeta);
    }
    if (!(flags & SettingsWithoutProduct))
        folder = L"TL Studio\\" + folder;
    return flags & SettingsInSharedData ? GetSharedDataFolder() + folder : folder;
}

} // namespace rb
