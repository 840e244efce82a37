#pragma once

#include "catalogue/settings/RegSettings.h"
#include "plugin/model/PlugClass.h"

#include <string>
#include <string_view>
#include <vector>

namespace rb {

struct TPluginSearchPath {
    std::wstring Path;
    TPlugClass PlugClass = pcNone; ///< Given to the files found there.
    bool Custom = true;            ///< The user's, not a format's default.
    bool Selected = true;          ///< Scanned.

    bool operator==(const TPluginSearchPath&) const = default;
};

/// VST effects and generators share their folders, which are kept under the effect's class.
TPlugClass FoldSearchClass(TPlugClass plugClass);

/// The folders in which the scanner looks for plugins. Every path in it ends in a backslash and has a folded class.
/// There is no lock: it must not change while a background scan runs.
class TPluginSearchPathList {
public:
    /// The index of the path, which stays as it is when the list has it already.
    int Add(const TPluginSearchPath& path);
    void Put(int index, const TPluginSearchPath& path);
    /// pcNone removes all.
    void RemoveClass(TPlugClass plugClass);
    /// Replaces all paths by those that the registered formats name.
    void AddDefaults();

    // -1 when there is none.
    int IndexOfClass(TPlugClass plugClass) const;
    int IndexOf(TPlugClass plugClass, std::wstring_view path) const;

    int Count() const { return static_cast<int>(FPaths.size()); }
    TPluginSearchPath Get(int index) const { return FPaths.at(index); }
    auto begin() const { return FPaths.begin(); }
    auto end() const { return FPaths.end(); }

    /// What the host-folder macro stands for in stored paths.
    const std::wstring& BaseFolder() const { return FBaseFolder; }
    void SetBaseFolder(std::wstring_view folder);

private:
    int IndexAt(std::vector<TPluginSearchPath>::const_iterator place) const;

    std::vector<TPluginSearchPath> FPaths;
    std::wstring FBaseFolder;
};

/// Where the workstation keeps the user's search paths.
class TPluginSearchPathSettings final : public TPlatformSettings {
public:
    TPluginSearchPathSettings();
};

/// Where its older versions kept them.
class TOldPluginSearchPathSettings final : public TRegSettings {
public:
    TOldPluginSearchPathSettings();
};

/// Merges the user's search paths into `list`. They can add folders, and switch off those of a format that allows it,
/// but remove none. The older key counts only while the newer one has no paths.
void LoadSearchPaths(TPluginSearchPathList& list);

} // namespace rb
