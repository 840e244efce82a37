/*
 * Keeps the folders in which plugins are searched for, starting from the formats' defaults and
 * merging in the user's registry settings. LoadSearchPaths picks the settings in use, then reads
 * and merges them record by record. Add and Put normalize what they store and the lookups
 * normalize what they seek, so that both compare alike. The base folder must be set before
 * loading, because path macros are expanded as the records are read.
 */
#include "catalogue/scanner/SearchPaths.h"

#include "catalogue/paths/PathMacros.h"
#include "plugin/model/PluginFormat.h"
#include "runtime/Paths.h"
#include "runtime/Text.h"

#include <algorithm>

namespace rb {

namespace {

constexpr std::wstring_view ListName = L"List";
constexpr std::wstring_view OldListName = L"Search paths";
constexpr std::wstring_view PathField = L"path";
constexpr std::wstring_view ClassField = L"plugclass";
constexpr std::wstring_view SelectedField = L"selected";
constexpr std::wstring_view CustomField = L"custom";

TPluginSearchPath Normalized(TPluginSearchPath path) {
    path.Path = IncludeTrailingBackslash(path.Path);
    path.PlugClass = FoldSearchClass(path.PlugClass);
    return path;
}

void AddPathList(TCustomSettings& settings, std::wstring_view altName) {
    settings.AddRecordList(ListName, altName);
    settings.AddRecordStringField(ListName, PathField, L"");
    settings.AddRecordIntField(ListName, ClassField, pcNone);
    settings.AddRecordBoolField(ListName, SelectedField, true);
    settings.AddRecordBoolField(ListName, CustomField, false);
}

// Falls back to the older key only when the newer one lists no paths at all; the two are not
// mixed.
std::unique_ptr<TRegSettings> LoadSettingsInUse() {
    std::unique_ptr<TRegSettings> settings = std::make_unique<TPluginSearchPathSettings>();
    settings->Load();
    if (settings->GetSettingCount(ListName) == 0) {
        settings = std::make_unique<TOldPluginSearchPathSettings>();
        settings->Load();
    }
    return settings;
}

TPluginSearchPath ReadStoredPath(TCustomSettings& settings, int index, const std::wstring& baseFolder) {
    const auto plugClass = static_cast<TPlugClass>(settings.GetRecordInt(ListName, ClassField, index));
    const TPluginFormat* format = PluginFormats().FindByPluginType(plugClass);
    // Only a format with optional search paths can have one switched off. For other formats, or a
    // class without one, the stored value is ignored and the path counts as selected.
    const bool isOptional = format && (format->Flags & FormatOptionalSearchPaths);
    return {.Path = ExpandPathMacro(settings.GetRecordString(ListName, PathField, index), baseFolder, HostFolderMacro),
            .PlugClass = plugClass,
            .Custom = settings.GetRecordBool(ListName, CustomField, index),
            .Selected = !isOptional || settings.GetRecordBool(ListName, SelectedField, index)};
}

/// Native plugins have no folders but the installation's.
void MergeNativePath(TPluginSearchPathList& list, const TPluginSearchPath& stored) {
    // Only the selection is taken over. The stored path is ignored, and so is the whole record
    // when the list has no entry of its class.
    const int index = list.IndexOfClass(stored.PlugClass);
    if (index < 0)
        return;
    TPluginSearchPath path = list.Get(index);
    path.Selected = stored.Selected;
    list.Put(index, path);
}

void MergePath(TPluginSearchPathList& list, TPluginSearchPath stored) {
    const int index = list.Add(stored);
    stored.Custom = list.Get(index).Custom;
    list.Put(index, stored);
}

} // namespace

// The effect and synth variants of VST 2 share one search class, and so do those of VST 3; other
// classes stay as they are.
TPlugClass FoldSearchClass(TPlugClass plugClass) {
    return IsVST2Class(plugClass) || IsVST3Class(plugClass) ? EffectPlugClass(plugClass) : plugClass;
}

int TPluginSearchPathList::Add(const TPluginSearchPath& path) {
    // A folder already listed for the class is not added twice, and its entry stays unchanged.
    if (const int index = IndexOf(path.PlugClass, path.Path); index >= 0)
        return index;
    FPaths.push_back(Normalized(path));
    return Count() - 1;
}

void TPluginSearchPathList::Put(int index, const TPluginSearchPath& path) {
    // An index out of range raises std::out_of_range.
    FPaths.at(index) = Normalized(path);
}

void TPluginSearchPathList::RemoveClass(TPlugClass plugClass) {
    std::erase_if(FPaths, [folded = FoldSearchClass(plugClass)](const TPluginSearchPath& path) {
        // pcNone stands for every class, and so empties the list.
        return folded == pcNone || path.PlugClass == folded;
    });
}

void TPluginSearchPathList::AddDefaults() {
    RemoveClass(pcNone);
    std::vector<TDefaultPluginSearchPathInfo> defaults;
    for (const auto& format : PluginFormats())
        format->GetDefaultSearchPaths(defaults);
    // Going through Add drops repeats, such as a folder that two formats name for the same folded
    // class.
    for (const TDefaultPluginSearchPathInfo& folder : defaults)
        Add({.Path = folder.Path, .PlugClass = folder.PlugClass, .Custom = false});
}

int TPluginSearchPathList::IndexOfClass(TPlugClass plugClass) const {
    return IndexAt(std::ranges::find(FPaths, FoldSearchClass(plugClass), &TPluginSearchPath::PlugClass));
}

int TPluginSearchPathList::IndexOf(TPlugClass plugClass, std::wstring_view path) const {
    // C:\VST finds c:\vst\, because the wanted path gets its backslash first and case does not
    // count.
    const TPluginSearchPath wanted = Normalized({std::wstring(path), plugClass});
    return IndexAt(std::ranges::find_if(FPaths, [&](const TPluginSearchPath& known) {
        return known.PlugClass == wanted.PlugClass && SameText(known.Path, wanted.Path);
    }));
}

int TPluginSearchPathList::IndexAt(std::vector<TPluginSearchPath>::const_iterator place) const {
    return place == FPaths.end() ? -1 : static_cast<int>(place - FPaths.begin());
}

void TPluginSearchPathList::SetBaseFolder(std::wstring_view folder) {
    FBaseFolder = IncludeTrailingBackslash(folder);
}

TPluginSearchPathSettings::TPluginSearchPathSettings()
    : TPlatformSettings(HKEY_CURRENT_USER, L"Software\\Korvell\\Shared\\Plugin search paths") {
    AddPathList(*this, {});
}

TOldPluginSearchPathSettings::TOldPluginSearchPathSettings()
    : TRegSettings(HKEY_CURRENT_USER, L"Software\\Korvell\\TL Plugin Scanner") {
    AddPathList(*this, OldListName);
}

void LoadSearchPaths(TPluginSearchPathList& list) {
    const std::unique_ptr<TRegSettings> settings = LoadSettingsInUse();
    for (int index = 0; index < settings->GetSettingCount(ListName); ++index) {
        const TPluginSearchPath stored = ReadStoredPath(*settings, index, list.BaseFolder());
        // Merging removes nothing, so defaults that the settings do not mention remain in the
        // list.
        if (IsNativeClass(stored.PlugClass))
            MergeNativePath(list, stored);
        else
            MergePath(list, stored);
    }
}

} // namespace rb
