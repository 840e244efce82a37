/*
 * Presents the plugin's own programs and the preset files found on disk as one list, with the
 * plugin's programs first. ReadPrograms replaces both tables together under FTableLock, and the
 * lookups copy an entry out under the same lock, so the plugin is called without it. SelectProgram
 * loads a file as a preset. For a program of the plugin it edits the unit's program-change
 * parameter if there is one, and otherwise copies the program's data into the plugin.
 */
#include "foundation/Files.h"
#include "plugin/vst3/VST3Plugin.h"
#include "plugin/vst3/Vst3Calls.h"
#include "runtime/FileStream.h"
#include "runtime/Text.h"

#include <unordered_map>

namespace rb {

namespace {

/// The first unit that names each program list as its own.
std::unordered_map<std::int32_t, std::int32_t> ReadListOwners(IUnitInfo& units) {
    std::unordered_map<std::int32_t, std::int32_t> owners;
    const int unitCount = AskCount(MaxVst3Units, [&] { return units.getUnitCount(); });
    for (int index = 0; index < unitCount; ++index) {
        UnitInfo unit{};
        if (Guarded([&] { return units.getUnitInfo(index, &unit); }) == kResultOk &&
            unit.programListId != kNoProgramListId)
            owners.try_emplace(unit.programListId, unit.id);
    }
    return owners;
}

/// Whatever the answer, as the unit's record is zeroed first.
std::int32_t UnitIdAt(IUnitInfo& units, int index) {
    UnitInfo unit{};
    Guarded([&] { units.getUnitInfo(index, &unit); });
    return unit.id;
}

} // namespace

std::vector<TVST3Plugin::TUnitProgram> TVST3Plugin::ReadUnitPrograms() {
    std::vector<TUnitProgram> programs;
    if (!FUnitInfo)
        return programs;
    const int listCount = AskCount(MaxVst3ProgramLists, [&] { return FUnitInfo->getProgramListCount(); });
    const auto owners = ReadListOwners(*FUnitInfo);
    for (int index = 0; index < listCount; ++index) {
        ProgramListInfo list{};
        // A list that can't be read is left out, but its index still counts for the lists after
        // it, which may need theirs to find a unit.
        if (Guarded([&] { return FUnitInfo->getProgramListInfo(index, &list); }) != kResultOk)
            continue;
        // A list that no unit names is taken to belong to the unit with the same index.
        const auto owner = owners.find(list.id);
        const std::int32_t unitID = owner != owners.end() ? owner->second : UnitIdAt(*FUnitInfo, index);
        // The limit holds for the programs of all lists together, not for each list.
        for (int program = 0; program < list.programCount && std::ssize(programs) < MaxVst3Programs; ++program)
            programs.push_back({unitID, list.id, program});
    }
    return programs;
}

void TVST3Plugin::ReadPrograms() {
    // Both are gathered before the lock is taken, as one calls the plugin and the other searches
    // folders.
    std::vector<TUnitProgram> programs = ReadUnitPrograms();
    std::vector<TVst3PresetFile> files = ScanPresetFolders(Vendor, Name);

    const TLock lock(FTableLock);
    // Advances only when something differs. Restart compares the counter before and after a
    // refresh to decide whether to announce new programs.
    if (programs != FUnitPrograms || files != FPresetFiles)
        ++FProgramTablesRead;
    FUnitPrograms.swap(programs);
    FPresetFiles.swap(files);
    ProgramCount = static_cast<int>(FUnitPrograms.size() + FPresetFiles.size());
    // When the list shrinks from 10 to 4, a current program of 7 becomes 3. An empty list gives 0.
    if (FCurrentProgram >= ProgramCount)
        FCurrentProgram = std::max(ProgramCount - 1, 0);
}

std::optional<TVST3Plugin::TUnitProgram> TVST3Plugin::UnitProgramAt(int index) {
    const TLock lock(FTableLock);
    // A result implies that FUnitInfo is set, and GetProgramName and TransferProgramData rely on
    // this when they use it unchecked.
    if (!FUnitInfo || index < 0 || index >= std::ssize(FUnitPrograms))
        return std::nullopt;
    return FUnitPrograms[index];
}

std::optional<TVst3PresetFile> TVST3Plugin::PresetFileAt(int index) {
    const TLock lock(FTableLock);
    // With 3 programs of the plugin and 2 files, indexes 3 and 4 are the files, and 4 leads to the
    // second. Negative indexes fail the first test.
    if (index < std::ssize(FUnitPrograms) || index >= ProgramCount)
        return std::nullopt;
    return FPresetFiles[index - FUnitPrograms.size()];
}

std::wstring TVST3Plugin::GetProgramName(int index) {
    if (const std::optional<TVst3PresetFile> file = PresetFileAt(index))
        return file->Name;
    const std::optional<TUnitProgram> program = UnitProgramAt(index);
    String128 name = {};
    if (!program ||
        Guarded([&] { return FUnitInfo->getProgramName(program->ListID, program->IndexInList, name); }) != kResultOk)
        return {};
    return std::wstring(BoundedText(name));
}

void TVST3Plugin::SelectProgram(int index) {
    // Values set earlier reach the controller first. Handed over later, they would overwrite what
    // the program brings.
    HandPendingValuesToController();
    if (const std::optional<TVst3PresetFile> file = PresetFileAt(index)) {
        LoadPresetFile(file->Path);
        return;
    }
    const std::optional<TUnitProgram> program = UnitProgramAt(index);
    if (!program)
        return;
    // Through its program-change parameter the selection is an edit of that parameter.
    if (const std::optional<ParamID> id = FindProgramChangeParam(program->UnitID)) {
        QueueParamChange(*id, 0,
                         Guarded([&] { return FController->plainParamToNormalized(*id, program->IndexInList); }));
        // Does nothing on other threads than the controller's. There the value stays marked until
        // the next SyncEditorParams.
        HandEditToController(*id);
    } else if (TransferProgramData(*program))
        FCurrentProgram = index;
}

std::optional<ParamID> TVST3Plugin::FindProgramChangeParam(std::int32_t unitID) const {
    return FParams.IdAt(FParams.IndexOfProgramChange(unitID));
}

bool TVST3Plugin::TransferProgramData(const TUnitProgram& program) {
    const auto data = MakeVst3Object<TVST3BStream>();
    // The stream is written by getProgramData and then read by setUnitProgramData, so it has to be
    // rewound in between. A plugin without FProgramListData, or one that refuses the list, leaves
    // the current program as it was.
    return FProgramListData && Guarded([&] {
               if (FProgramListData->programDataSupported(program.ListID) != kResultOk ||
                   FProgramListData->getProgramData(program.ListID, program.IndexInList, data.Get()) != kResultOk)
                   return false;
               FUnitInfo->setUnitProgramData(program.ListID, program.IndexInList, data->Rewind());
               return true;
           });
}

void TVST3Plugin::LoadPresetFile(const std::wstring& path) {
    // A file that has vanished since the folders were scanned makes the selection do nothing,
    // without a message.
    if (!FileExistsQuiet(path))
        return;
    // Only stream errors are traced and end here. Other exceptions go on to the caller of
    // SelectProgram.
    try {
        TFileStream file(path, TFileMode::ReadShared);
        LoadVstPreset(file);
    } catch (const EStreamError&) {
        Trace(L"EXCEPTION (SelectProgram): " + ExceptionMessage());
    }
}

} // namespace rb
