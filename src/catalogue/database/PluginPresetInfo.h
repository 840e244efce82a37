#pragma once

#include "plugin/model/PluginFileInfo.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rb {

/// The place of a file in an entry. The effect and the generator of a family share theirs, and all classes that have
/// none share -1.
int PresetFileSlot(TPlugClass plugClass, TBitSize bitSize);

/// Native before VST 3, VST 2, AudioUnit and DirectX. A class of rank 0 is never preferred.
int PreferredClassRank(TPlugClass plugClass);

/// One entry of the plugin database: a plugin as the user sees it, with at most one file for each family and bit size.
/// Its files are walked in the order of their slots. One thread at a time.
class TPluginPresetInfo {
public:
    std::wstring Name;
    std::wstring PresetFileName;
    TPlugClass PreferredClass = pcNone;

    void Clear() { *this = {}; }

    /// Replaces the file in the same slot. The first file names an entry that has no name yet.
    void AddFile(const TPluginFileInfo& file);
    // After removing files, call UpdatePreferredClass.
    void RemoveFile(TPlugClass plugClass, TBitSize bitSize);
    /// Changes that `shouldGo` makes to the files that stay are kept.
    void RemoveFilesWhere(const std::function<bool(TPluginFileInfo& file)>& shouldGo);
    void UpdatePreferredClass();

    /// The first file that `matches`, or null. It is good until the entry changes.
    const TPluginFileInfo* FindFile(const std::function<bool(const TPluginFileInfo& file)>& matches) const;
    const TPluginFileInfo* FindFileEx(const std::function<bool(const std::wstring& fileName)>& matches) const;
    /// Lets `update` change the files, until it sets `stop`. A file keeps its slot.
    void UpdateFiles(const std::function<void(int index, TPluginFileInfo& file, bool& stop)>& update);

    int FileCount() const { return static_cast<int>(FFiles.size()); }
    /// Copies, so the entry may change while they are walked.
    std::vector<TPluginFileInfo> Files() const;
    std::optional<TPluginFileInfo> GetFileByIndex(int index) const;
    /// These look in the slot, so the file may be the other variant of the family.
    std::optional<TPluginFileInfo> TryGetFile(TPlugClass plugClass, TBitSize bitSize) const;
    std::wstring GetFileName(TPlugClass plugClass, TBitSize bitSize) const;
    /// Of exactly this class and bit size.
    bool HasFile(TPlugClass plugClass, TBitSize bitSize) const;
    /// Null when no file is preferred.
    const TPluginFileInfo* FindPreferredFile() const;
    /// A blank record when no file is preferred.
    TPluginFileInfo GetPreferredFile() const;

    /// Of the files that have not failed.
    TPluginLabels GetLabels(bool compact) const;
    /// Of the preferred file.
    TPluginFileScanFlags GetScanFlags() const { return GetPreferredFile().ScanFlags; }
    bool HasUsableFile() const;
    bool HasNewFile() const;
    /// Whether a file has this bit size; not verified when none has but one's is unknown.
    TVerifiedAnswer BitSizeState(TBitSize bitSize) const;
    /// Whether the preferred file is an effect, or a generator.
    TVerifiedAnswer EffectState() const;
    TVerifiedAnswer GeneratorState() const;

    /// Whether this entry has files, and each one Matches the file in the same slot of `other`.
    bool SameFilesAs(const TPluginPresetInfo& other, int mask) const;

private:
    TVerifiedAnswer KindState(TPluginKind kind, bool (*isClassOfKind)(TPlugClass)) const;

    std::map<int, TPluginFileInfo> FFiles;
};

} // namespace rb
