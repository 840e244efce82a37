#include "catalogue/database/PresetNfo.h"

#include "catalogue/database/DatabaseNames.h"
#include "catalogue/database/FileReplacing.h"
#include "catalogue/database/NfoFile.h"
#include "catalogue/database/PresetNfoLayout.h"
#include "catalogue/formats/PluginFiles.h"
#include "catalogue/paths/PathMacros.h"
#include "foundation/Files.h"
#include "runtime/Files.h"
#include "runtime/Format.h"
#include "runtime/Paths.h"

namespace rb {

std::optional<TPluginPresetInfo> ReadPresetNfo(const std::wstring& fileName, std::wstring_view databaseFolder,
                                               std::wstring_view hostFolder, bool useStateFallback) {
    if (!FileExistsQuiet(fileName))
        return std::nullopt;
    TPresetDescription description = ParsePresetNfo(ReadAllBytes(fileName));
    if (description.Files.empty())
        return std::nullopt;

    TPluginPresetInfo entry;
    entry.Name = description.Name;
    entry.PresetFileName = ExpandPathMacro(description.PresetFileName, databaseFolder, DatabaseFolderMacro);
    for (TPluginFileInfo& file : description.Files) {
        if (description.PathsHaveMacros)
            file.FileName = ExpandPathMacro(file.FileName, hostFolder, HostFolderMacro);
        file.BaseName = PluginBaseName(file.FileName);
        entry.AddFile(file);
    }

    const std::wstring neighbour = ChangeFileExt(fileName, PresetExtension);
    if (useStateFallback && !FileExistsQuiet(entry.PresetFileName) && FileExistsQuiet(neighbour))
        entry.PresetFileName = neighbour;
    return entry;
}

TBytes WritePresetNfo(const std::wstring& fileName, std::wstring_view databaseFolder, std::wstring_view hostFolder,
                      const TPluginPresetInfo& entry) {
    TPresetDescription description;
    description.Name = entry.Name;
    description.PresetFileName = ContractPathMacro(entry.PresetFileName, databaseFolder, DatabaseFolderMacro);
    description.Files = entry.Files();
    for (TPluginFileInfo& file : description.Files)
        file.FileName = ContractPathMacro(file.FileName, hostFolder, HostFolderMacro);
    if (entry.GetScanFlags() & ScanFlagNew) {
        const TPluginLabels labels = entry.GetLabels(true);
        description.NewEntryTip = Format(L"%s / %s bit", labels.Formats, labels.Bits);
    }

    TNFOFile file(fileName, false);
    PutPresetNfo(file, description);
    TBytes bytes = file.ToBytes();
    WriteHiddenFileOver(fileName, bytes);
    return bytes;
}

} // namespace rb
