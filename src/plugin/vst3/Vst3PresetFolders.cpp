/*
 * Finds a plugin's preset files below three parent folders. The vendor and plugin names are each
 * turned into a single folder name and joined to every parent; a file found there gets a display
 * name with the prefix of its root, and its full path.
 */
#include "plugin/vst3/Vst3PresetFolders.h"

#include "foundation/Files.h"
#include "foundation/ShellFolders.h"
#include "runtime/Files.h"

#include <algorithm>

namespace rb {

namespace {

struct TPresetRoot {
    std::wstring (*Parent)();
    const wchar_t* NamePrefix;
};

constexpr TPresetRoot PresetRoots[] = {
    {GetDocumentsFolder, L"VST - User\\"},
    {GetAppDataFolder, L"VST - User factory\\"},
    {GetCommonAppDataFolder, L"VST - Shared\\"},
};

std::wstring AsFolderName(std::wstring_view text) {
    // Windows ignores the blanks that end a name, so ".. " leads upwards as well.
    const bool isOnlyDots = text.find_first_not_of(L". ") == text.npos;
    // For example, "Bass: Lead" becomes "Bass_ Lead" and ".." becomes "__", while "v1.2" keeps its
    // dot.
    const std::wstring_view forbidden = isOnlyDots ? L"." : L"\"*/:<>?\\|";
    std::wstring name(text);
    std::ranges::replace_if(
        name, [=](wchar_t character) { return forbidden.find(character) != forbidden.npos; }, L'_');
    return name;
}

} // namespace

std::vector<TVst3PresetFile> ScanPresetFolders(std::wstring_view vendor, std::wstring_view pluginName) {
    const std::wstring subPath = L"VST3 Presets\\" + AsFolderName(vendor) + L"\\" + AsFolderName(pluginName) + L"\\";
    std::vector<TVst3PresetFile> files;
    for (const TPresetRoot& root : PresetRoots) {
        const std::wstring parent = root.Parent();
        // No separator is added here, so the parent must end in a backslash.
        const std::wstring folder = parent + subPath;
        // An empty parent would leave a path relative to the current directory.
        if (parent.empty() || !DirectoryExists(folder))
            continue;
        std::vector<std::wstring> names;
        ScanFolderFiles(folder, {L".VSTPRESET"}, names,
                        ScanRelativeNames | ScanDropExtensions | ScanSubfolders | ScanHidden);
        for (const std::wstring& name : names)
            files.push_back({root.NamePrefix + name, folder + name + L".vstpreset"});
    }
    return files;
}

} // namespace rb
