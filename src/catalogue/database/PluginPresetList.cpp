/*
 * Builds the list of entries from stored description files and from files that a scan has found.
 * Loading reads the descriptions below InstalledFolder and skips entries the list already covers.
 * A found file is compared with the entries in order, by its own format and then by that of the
 * entry's preferred file, and gets a new entry if none takes it. FStoredFiles is a separate copy
 * of the files, filled by RebuildFileList, and ContainsFile looks only there. Changes to Entries
 * therefore reach ContainsFile only after another rebuild.
 */
#include "catalogue/database/PluginPresetList.h"

#include "catalogue/database/DatabaseNames.h"
#include "catalogue/database/PresetNfo.h"
#include "foundation/Files.h"
#include "plugin/model/PluginFormat.h"
#include "runtime/Exceptions.h"
#include "runtime/Format.h"
#include "runtime/Logging.h"
#include "runtime/Paths.h"
#include "runtime/Text.h"

#include <algorithm>

namespace rb {

namespace {

constexpr int MatchSamePlugin = MatchSameFile | MatchIDs;

/// The class that `entry` prefers once `file` has joined it; pcNone when they are different plugins.
TPlugClass MatchEntry(const TPluginFileInfo& file, const TPluginFormat* format, const TPluginPresetInfo& entry,
                      std::uint8_t combineFlags) {
    // An entry without a preferred file, for instance one whose files all have rank 0, is not
    // matched.
    const TPluginFileInfo* preferred = entry.FindPreferredFile();
    if (!preferred)
        return pcNone;

    // Two builds of the same plugin are still kept apart when their bit sizes differ, unless the
    // caller's flags or the judging format allow the mix.
    const auto keyIfBitSizesAllow = [&](const TPluginFormat& judge, TPlugClass key) {
        const bool allowed = file.BitSize == preferred->BitSize || (combineFlags & CombineBitSizes) ||
                             (judge.Flags & FormatMatchesAcrossBitSizes);
        return allowed ? key : pcNone;
    };
    // The file's own format is asked first, and if it agrees, the file's class becomes the
    // preferred one. A refusal over bit sizes is final here: the entry's format is not asked any
    // more.
    if (format && format->IsSamePlugin(file, *preferred, combineFlags))
        return keyIfBitSizesAllow(*format, file.PlugClass);
    const TPluginFormat* entryFormat = PluginFormats().FindByPluginType(preferred->PlugClass);
    // Now the roles are swapped: the entry's format judges, and the entry keeps the class it
    // prefers. This also works when the file's class has no format.
    if (entryFormat && entryFormat->IsSamePlugin(*preferred, file, combineFlags))
        return keyIfBitSizesAllow(*entryFormat, entry.PreferredClass);
    return pcNone;
}

/// Whether the file has a place in one of the entries afterwards.
bool JoinEntry(std::span<TPluginPresetInfo> entries, const TPluginFileInfo& file, const TPluginFormat* format,
               std::uint8_t combineFlags) {
    bool sameFileFound = false;
    for (TPluginPresetInfo& entry : entries) {
        const TPlugClass key = MatchEntry(file, format, entry, combineFlags);
        if (key == pcNone)
            continue;
        const std::optional<TPluginFileInfo> occupant = entry.TryGetFile(file.PlugClass, file.BitSize);
        if (!occupant) {
            entry.AddFile(file);
            // This must follow AddFile, which sets PreferredClass by rank and would overwrite the
            // format's choice.
            entry.PreferredClass = key;
            return true;
        }
        // The place is taken. If the same plugin file holds it, nothing needs adding, but a later
        // entry may still have room, so the search goes on.
        sameFileFound |= occupant->Matches(file, MatchSamePlugin);
    }
    return sameFileFound;
}

} // namespace

void LogTo(TLogger* logger, std::wstring_view text, int indent) {
    if (logger)
        logger->Log(text, 0, indent, 0);
    else
        LogLine(text, indent);
}

void TPluginPresetList::DeletePreset(int index) {
    if (index < 0 || index >= std::ssize(Entries))
        throw EListError(Format(L"There is no entry %d", index));
    // The entries behind move up by one, so indexes and pointers to them no longer fit.
    Entries.erase(Entries.begin() + index);
}

void TPluginPresetList::LoadExistingPresets(bool clear) {
    Log(L"LoadExistingPresets", +1);
    if (clear) {
        Log(L"Clear");
        ClearPresets();
    }
    std::vector<std::wstring> fileNames;
    // The description files are hidden, so a scan without ScanHidden would pass them by.
    ScanFolderFiles(InstalledFolder, {UpperCase(DescriptionExtension)}, fileNames, ScanSubfolders | ScanHidden);
    for (const std::wstring& fileName : fileNames) {
        // The files in these folders are copies of entries stored elsewhere.
        if (!IsInNewFolder(ExtractFilePath(fileName)))
            LoadPreset(fileName);
    }
    Log(Format(L"Finished (LoadExistingPresets) - count=%d", Entries.size()), -1);
}

void TPluginPresetList::LoadPreset(const std::wstring& fileName) {
    try {
        std::optional<TPluginPresetInfo> entry = ReadPresetNfo(fileName, DatabaseFolder, HostFolder, true);
        if (entry && !ContainsPreset(*entry))
            Entries.push_back(std::move(*entry));
    } catch (const EConvertError& error) {
        Log(Format(L"Passed over \"%s\": %s", fileName, error.Message()));
    }
}

void TPluginPresetList::RebuildFileList() {
    ClearFiles();
    for (const TPluginPresetInfo& entry : Entries) {
        // Several files may share a key, as the plugins of a shell do, hence the multimap.
        for (const TPluginFileInfo& file : entry.Files())
            FStoredFiles.emplace(WideUpperCase(file.FileName), file);
    }
}

bool TPluginPresetList::ContainsFile(const TPluginFileInfo& file) const {
    const TPluginFormat* format = PluginFormats().FindByPluginType(file.PlugClass);
    if (!format)
        return false;
    // Sharing a name is not enough: the format of the wanted file has the last word on each
    // candidate.
    const auto anyIsSame = [&](const auto& range) {
        return std::any_of(range.first, range.second,
                           [&](const auto& stored) { return format->IsSameFile(file, stored.second); });
    };
    // Where either side has no file name, the ids alone decide.
    if (file.FileName.empty())
        return anyIsSame(std::pair(FStoredFiles.begin(), FStoredFiles.end()));
    return anyIsSame(FStoredFiles.equal_range(WideUpperCase(file.FileName))) ||
           anyIsSame(FStoredFiles.equal_range(L""));
}

TPluginPresetInfo* TPluginPresetList::FindPresetOfFile(const TPluginFileInfo& file) {
    const std::vector<TPluginPresetInfo*> holders = FindPresetsOfFile(file);
    return holders.empty() ? nullptr : holders.front();
}

std::vector<TPluginPresetInfo*> TPluginPresetList::FindPresetsOfFile(const TPluginFileInfo& file) {
    // AudioUnits, effects and generators alike, are compared by name; the other classes by what
    // MatchSameFile covers.
    const int mask = EffectPlugClass(file.PlugClass) == pcAudioUnitEffect ? MatchName : MatchSameFile;
    std::vector<TPluginPresetInfo*> holders;
    for (TPluginPresetInfo& entry : Entries) {
        if (entry.FindFile([&](const TPluginFileInfo& held) { return file.Matches(held, mask); }))
            holders.push_back(&entry);
    }
    return holders;
}

bool TPluginPresetList::ContainsPreset(const TPluginPresetInfo& entry) const {
    // The direction matters: a known entry with file A covers a new one with A and B, but a known
    // one with A and B does not cover a new one with A alone.
    return std::ranges::any_of(Entries, [&](const auto& known) { return known.SameFilesAs(entry, MatchSamePlugin); });
}

void TPluginPresetList::AddFoundFile(const TPluginFileInfo& file, std::uint8_t combineFlags) {
    const TPluginFormat* format = PluginFormats().FindByPluginType(file.PlugClass);
    // A failed file is not compared with the entries and gets one of its own.
    if ((file.ScanFlags & ScanFlagFailed) || !JoinEntry(Entries, file, format, combineFlags))
        Entries.push_back(NewPresetForFile(file, format));
}

void TPluginPresetList::AddFoundFiles(std::span<const TPluginFileInfo> files, std::uint8_t combineFlags) {
    // The order counts, since a file can join the entry that an earlier one in the same span has
    // just opened.
    for (const TPluginFileInfo& file : files)
        AddFoundFile(file, combineFlags);
}

bool IsInNewFolder(std::wstring_view folder) {
    const std::size_t first = UpperCase(folder).find(UpperCase(NewFolderName));
    // The first occurrence of the name must end the path, so folders below such a folder do not
    // count. Case is ignored.
    return first != folder.npos && first + NewFolderName.size() == folder.size();
}

TPluginPresetInfo NewPresetForFile(const TPluginFileInfo& file, const TPluginFormat* format) {
    TPluginPresetInfo entry;
    entry.AddFile(file);
    // AddFile has already named the entry after the bare file name; the format's display name
    // takes precedence when the file brings no name.
    if (file.Name.empty() && format)
        entry.Name = format->GetDisplayName(file.FileName);
    return entry;
}

} // namespace rb
