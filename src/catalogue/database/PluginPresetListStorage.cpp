#include "catalogue/database/DatabaseNames.h"
#include "catalogue/database/FileReplacing.h"
#include "catalogue/database/NfoFile.h"
#include "catalogue/database/PluginPresetList.h"
#include "catalogue/database/PresetNfo.h"
#include "catalogue/database/PresetState.h"
#include "catalogue/database/StagedFolder.h"
#include "foundation/FileNames.h"
#include "foundation/Files.h"
#include "plugin/model/PluginFormat.h"
#include "runtime/Files.h"
#include "runtime/Format.h"
#include "runtime/Paths.h"
#include "runtime/Text.h"

#include <optional>
#include <unordered_set>

namespace rb {

namespace {

std::wstring KindFolder(bool isEffect) {
    return std::wstring(isEffect ? EffectsFolderName : GeneratorsFolderName);
}

std::wstring PresetCategoryFolder(const TPluginPresetInfo& entry, bool isEffect) {
    return KindFolder(isEffect) + PlugClassFolder(entry.PreferredClass);
}

/// Fills an empty tree with the files of the entries. Its folders are relative to that tree.
class TPresetWriter {
public:
    TPresetWriter(const TPluginPresetList& list, const TStagedFolder& tree) : FList(list), FTree(tree) {}

    /// A plugin of unknown kind is offered as both.
    void StorePresetVariants(TPluginPresetInfo& entry) {
        StorePreset(entry, entry.EffectState() != TVerifiedAnswer::No);
        if (!(entry.GetScanFlags() & ScanFlagVerified))
            StorePreset(entry, false);
    }

private:
    void StorePreset(TPluginPresetInfo& entry, bool isEffect) {
        FList.Log(Format(L"Store preset \"%s\" - effect=%d", entry.Name, isEffect ? 1 : 0));
        const std::wstring folder = PresetCategoryFolder(entry, isEffect);
        const std::wstring name = DeterminePresetFileName(folder, entry);
        entry.PresetFileName = FList.InstalledFolder + folder + name;

        const std::wstring preset = FTree.Path(folder + name);
        const std::wstring description = ChangeFileExt(preset, DescriptionExtension);
        RequireFolder(FTree.Path(folder));
        std::optional<TBytes> state;
        if (entry.HasUsableFile())
            state = SavePresetState(entry, PlugClassVariant(isEffect, entry.PreferredClass), preset);
        const TBytes descriptionBytes = WritePresetNfo(description, FList.DatabaseFolder, FList.HostFolder, entry);

        if (entry.HasNewFile() && entry.HasUsableFile()) {
            const std::wstring newFolder = KindFolder(isEffect).append(NewFolderName);
            const std::wstring copy = FTree.Path(newFolder + DetermineNewCopyName(newFolder, name));
            RequireFolder(FTree.Path(newFolder));
            // The copies are written from memory: a copy of a file reads it back, and costs half as much again.
            if (state)
                WriteFileOver(copy, *state);
            else
                CopyFileOver(preset, copy);
            WriteHiddenFileOver(ChangeFileExt(copy, DescriptionExtension), descriptionBytes);
        }
    }

    /// "New\" gathers the entries of every class folder, where names may coincide: a later one gets a number.
    std::wstring DetermineNewCopyName(const std::wstring& folder, const std::wstring& presetName) {
        const std::wstring base = presetName.substr(0, presetName.size() - PresetExtension.size());
        if (Take(folder + base))
            return presetName;
        for (int number = 2;; ++number) {
            if (std::wstring name = Format(L"%s_%d", base, number); Take(folder + name))
                return name.append(PresetExtension);
        }
    }

    /// The entry's name, else that of one of its files, else the entry's with a number.
    std::wstring DeterminePresetFileName(const std::wstring& folder, const TPluginPresetInfo& entry) {
        const std::wstring base = SanitizeFileName(entry.Name);
        std::vector<std::wstring> candidates = {base};
        for (const TPluginFileInfo& file : entry.Files())
            candidates.push_back(SanitizeFileName(FileNameWithoutExt(file.FileName)));
        for (std::wstring& name : candidates) {
            if (!name.empty() && Take(folder + name))
                return name.append(PresetExtension);
        }
        for (int number = 2;; ++number) {
            if (std::wstring name = Format(L"%s_%d", base, number); Take(folder + name))
                return name.append(PresetExtension);
        }
    }

    /// A name covers the preset and the description file, also of an entry that has only the latter.
    bool Take(const std::wstring& name) { return FTakenNames.insert(WideUpperCase(name)).second; }

    /// The bytes that it wrote, unless it copied a factory preset.
    std::optional<TBytes> SavePresetState(const TPluginPresetInfo& entry, TPlugClass plugClass,
                                          const std::wstring& target) const {
        const std::wstring factoryPreset = FList.FactoryPresetFolder + SanitizeFileName(entry.Name) + L".TSS";
        if (!FList.FactoryPresetFolder.empty() && FileExistsQuiet(factoryPreset)) {
            CopyFileOver(factoryPreset, target);
            FList.Log(Format(L"Save \"%s\" - copied default preset", entry.Name));
            return std::nullopt;
        }
        TBytes state = BuildPresetState(entry, plugClass);
        WriteFileOver(target, state);
        FList.Log(Format(L"Save \"%s\": created preset file \"%s\"", entry.Name, entry.PresetFileName));
        return state;
    }

    const TPluginPresetList& FList;
    const TStagedFolder& FTree;
    std::unordered_set<std::wstring> FTakenNames;
};

void AddVerifiedID(TNfoLines& list, const TPluginFileInfo& file, const std::wstring& descriptionFile) {
    const TPluginFormat* format = PluginFormats().FindByPluginType(file.PlugClass);
    if (const std::wstring id = format ? format->GetIDText(file) : L""; !id.empty())
        list.PutValue(MakeVerifiedIDKey(id, file.PlugClass, file.BitSize), descriptionFile);
}

} // namespace

void TPluginPresetList::StoreAllPresets(const TStagedFolder& installed) {
    Log(Format(L"Store all presets - count=%d dbpath=\"%s\"", Entries.size(), DatabaseFolder), +1);
    TPresetWriter writer(*this, installed);
    for (TPluginPresetInfo& entry : Entries)
        writer.StorePresetVariants(entry);
    Log(L"Finished (store all presets)", -1);
}

void TPluginPresetList::StorePluginIDs(const TStagedFolder& installed) const {
    TNFOFile list(installed.Path(L"VerifiedIDs.nfo"), false);
    list.WriteMode = TNfoWriteMode::KeepExisting;
    for (const TPluginPresetInfo& entry : Entries) {
        const std::wstring description = MakeDBRelative(DatabaseFolder, ChangeFileExt(entry.PresetFileName, L".NFO"));
        for (const TPluginFileInfo& file : entry.Files())
            AddVerifiedID(list, file, description);
    }
    list.Save();
    // Unlike a description file, the list keeps the attributes that it has.
    if (const DWORD attributes = GetFileAttributesW(list.FileName.c_str()); attributes != INVALID_FILE_ATTRIBUTES)
        SetFileAttributesW(list.FileName.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN);
}

} // namespace rb
