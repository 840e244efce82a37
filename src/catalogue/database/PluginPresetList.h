#pragma once

#include "catalogue/database/PluginPresetInfo.h"

#include <span>
#include <unordered_map>
#include <vector>

namespace rb {

class TLogger;
class TPluginFormat;
class TStagedFolder;

/// Of the combine flags: files of different bit size may share an entry. The other bits are the formats'.
constexpr std::uint8_t CombineBitSizes = 0x01;

/// Hands a line to `logger`, or else to the process-wide one.
void LogTo(TLogger* logger, std::wstring_view text, int indent);

/// The plugin database in memory. It loads the stored entries, joins found files to them and stores them again.
/// One thread at a time: the scan's while one runs, else the main thread.
class TPluginPresetList {
public:
    TLogger* Logger = nullptr;
    /// Those that were loaded, followed by those made since.
    std::vector<TPluginPresetInfo> Entries;

    // Set by the scanner; each ends in a backslash, or is empty when there is none.
    std::wstring HostFolder;
    std::wstring DatabaseFolder;
    std::wstring FactoryPresetFolder;
    std::wstring InstalledFolder;

    void Log(std::wstring_view text, int indent = 0) const { LogTo(Logger, text, indent); }

    void ClearPresets() { Entries.clear(); }
    void DeletePreset(int index);
    /// Adds each stored entry once. A malformed file is passed over; one that cannot be read raises EStreamError.
    void LoadExistingPresets(bool clear);

    /// Remembers the entries' present files for ContainsFile, which knows them even after they have been dropped.
    void RebuildFileList();
    void ClearFiles() { FStoredFiles.clear(); }
    bool ContainsFile(const TPluginFileInfo& file) const;

    /// The first entry that holds the file, or null. It is good until entries are added or deleted.
    TPluginPresetInfo* FindPresetOfFile(const TPluginFileInfo& file);
    /// All of them: a shell has an entry for each of its plugins.
    std::vector<TPluginPresetInfo*> FindPresetsOfFile(const TPluginFileInfo& file);
    /// Whether `entry` has all the files of one in the list.
    bool ContainsPreset(const TPluginPresetInfo& entry) const;

    /// Joins the file to the entry of its plugin, or gives it a new one; nothing when the entry has it already.
    void AddFoundFile(const TPluginFileInfo& file, std::uint8_t combineFlags);
    void AddFoundFiles(std::span<const TPluginFileInfo> files, std::uint8_t combineFlags);
    /// Gives each entry a name that is safe for a file, and unique in its category.
    void CleanUpNames();

    // These write into the successor of InstalledFolder, and raise an Exception when they cannot.
    /// A state preset and a description file for each entry, which learns its PresetFileName.
    void StoreAllPresets(const TStagedFolder& installed);
    /// The list that leads from a plugin's id to its description file.
    void StorePluginIDs(const TStagedFolder& installed) const;

private:
    void LoadPreset(const std::wstring& fileName);

    std::unordered_multimap<std::wstring, TPluginFileInfo> FStoredFiles; ///< By file name in upper case.
};

/// Whether the folder is one of those that hold copies of the new entries.
bool IsInNewFolder(std::wstring_view folder);

/// `format` may be null.
TPluginPresetInfo NewPresetForFile(const TPluginFileInfo& file, const TPluginFormat* format);

} // namespace rb
