/*
 * Moves presets between streams and the plugin. Loading a Cubase preset turns the bytes into
 * records, checks the first one against the plugin's ID and kind, applies them, and then renews
 * the program snapshot and the program info. Saving goes the other way: CollectPreset builds the
 * records and WriteFxbChunks turns them into bytes. FProgramsAreChunks decides whether the
 * plugin's state travels as one opaque chunk or as a list of parameter values. VST3 preset files
 * take a separate path, through a component that wraps the effect.
 */
#include "plugin/vst2/VSTPlugin.h"

#include "plugin/state/Fxb.h"
#include "plugin/state/VSTPresetFile.h"
#include "plugin/vst2/VSTPresetFakeComponent.h"
#include "runtime/Exceptions.h"
#include "runtime/Format.h"
#include "runtime/Scope.h"

namespace rb {

namespace {

bool UserWantsPresetWithoutID(TAudioPluginHostIf& host) {
    constexpr std::wstring_view Question = L"This preset has an invalid ID. Do you want to try to load it anyway?";
    constexpr int Flags = MB_YESNO | MB_ICONQUESTION;
    return (VstGuiLink.ShowMessageBox ? VstGuiLink.ShowMessageBox(Question, Flags)
                                      : host.ShowMessageBox(Question, Flags)) == IDYES;
}

} // namespace

/// Some plugins settle on their id only after they have been opened.
void TVSTPlugin::SyncCurrentID() {
    // An ID of 0 means that there is no effect or no ID yet, so the last known one stays.
    if (const std::int32_t uniqueID = GetUniqueID())
        FCurrentID = uniqueID;
}

void TVSTPlugin::LoadCubasePreset(TStream& stream) {
    Trace(L"LoadCubasePreset", LogOpens);
    const TFinally finished([this] { Trace(L"Finished (LoadCubasePreset)", LogCloses); });
    SyncCurrentID();

    std::vector<TFxbRecord> records;
    try {
        // If reading throws, the assignment does not happen and the list stays empty, which ends
        // the load below.
        records = ReadFxbChunks(stream.ReadToEnd());
    } catch (const EReadError&) {
        ReportReadError(LogPlain);
    }
    if (records.empty())
        return;
    if (!AcceptsPreset(records.front())) {
        ShowHint(L"^eThis preset is not for this plugin", false);
        return;
    }

    ApplyPreset(std::move(records));
    // The loaded program is the unedited one now.
    if (FProgramSnapshot.IsValid()) {
        // Otherwise SelectProgram would bring back the state from before the load when the user
        // moves to another program.
        ClearProgramSnapshot();
        if (!GetOption(poKeepPrograms))
            FProgramSnapshot = TakeProgramSnapshot();
    }
    RefreshInfo();
    NotifyInfoChanged(InfoPrograms, false);
    // The index is the current one, so this reaches the plugin only if there are program backups;
    // see SetProgramRaw.
    SetProgramRaw(GetProgramRaw());
}

bool TVSTPlugin::AcceptsPreset(const TFxbRecord& first) {
    Trace(Format(L"unique=%s magic=%s", FourCCToText(FCurrentID), FourCCToText(static_cast<std::int32_t>(first.Kind))));
    Trace(L"id=" + FourCCToText(first.PluginID));
    // An ID of 0 leaves the choice to the user, while any other foreign ID is turned down without
    // a question.
    if (first.PluginID == 0 ? !UserWantsPresetWithoutID(Host) : first.PluginID != FCurrentID)
        return false;
    // Parameter lists fit either sort of plugin, but chunk records need one that works with
    // chunks.
    return FProgramsAreChunks || first.Kind == TFxbKind::Program || first.Kind == TFxbKind::Bank;
}

void TVSTPlugin::ApplyPreset(std::vector<TFxbRecord> records) {
    TFxbRecord& first = records.front();
    switch (first.Kind) {
    case TFxbKind::Bank:
        // The first record is only the bank's header; the programs start after it.
        ApplyBank(std::span(records).subspan(1));
        break;
    case TFxbKind::Program:
        SetProgramNameRaw(GetProgramRaw(), first.Name, false);
        SetParamValues(first.Params, true, true);
        break;
    case TFxbKind::ProgramChunk:
        SetProgramNameRaw(GetProgramRaw(), first.Name, false);
        FEffect.SetChunk(kVstProgramChunk, std::move(first.Chunk));
        break;
    case TFxbKind::BankChunk:
        FEffect.SetChunk(kVstBankChunk, std::move(first.Chunk));
        break;
    }
}

void TVSTPlugin::ApplyBank(std::span<const TFxbRecord> programs) {
    const int current = GetProgramRaw();
    for (int index = 0; index < std::ssize(programs) && HasProgram(index); ++index) {
        // A skipped record still uses up its index: if record 1 is of another kind, programs 0 and
        // 2 are set and program 1 stays as it was.
        if (programs[index].Kind != TFxbKind::Program)
            continue;
        SetProgramRaw(index);
        SetProgramNameRaw(index, programs[index].Name, false);
        SetParamValues(programs[index].Params, false, true);
    }
    SetProgramRaw(current);
    // The old backups would undo the bank, program by program, as they are selected.
    BackupAllPrograms();
}

void TVSTPlugin::SaveCubasePreset(TStream& stream, bool bank) {
    Trace(L"SaveCubasePreset", LogOpens);
    const TFinally finished([this] { Trace(L"Finished (SaveCubasePreset)", LogCloses); });
    SyncCurrentID();
    Trace(L"uniqueid=" + FourCCToText(FCurrentID));
    if (FEffect)
        stream.WriteBytes(WriteFxbChunks(CollectPreset(bank)));
}

std::vector<TFxbRecord> TVSTPlugin::CollectPreset(bool bank) {
    // The state is read from whatever program is selected, and `program` only picks the name, so
    // the caller must select that program first.
    const auto programRecord = [this](int program) {
        TFxbRecord record{FProgramsAreChunks ? TFxbKind::ProgramChunk : TFxbKind::Program, FCurrentID,
                          FEffect.Record()->version};
        if (FProgramsAreChunks)
            record.Chunk = FEffect.GetChunk(kVstProgramChunk);
        else
            record.Params = ReadParamValues();
        record.Name = program == FProgramSnapshot.Program ? GetProgramName(program) : ReadProgramName(program, false);
        return record;
    };
    const int current = GetProgramRaw();
    if (!bank)
        return {programRecord(current)};

    std::vector<TFxbRecord> records{{FProgramsAreChunks ? TFxbKind::BankChunk : TFxbKind::Bank, FCurrentID,
                                     FEffect.Record()->version, FEffect.ProgramCount()}};
    if (FProgramsAreChunks) {
        // One chunk holds the whole bank, so no program has to be visited.
        records.front().Chunk = FEffect.GetChunk(kVstBankChunk);
        return records;
    }

    // These visits must not pass for changes of program, which would replace the snapshot.
    const TScopedValue visiting(FCheckingProgram, true);
    // The bound comes from the header, so the count it announces matches the number of program
    // records after it.
    for (int program = 0; program < records.front().ProgramCount; ++program) {
        SetProgramRaw(program);
        records.push_back(programRecord(program));
    }
    SetProgramRaw(current);
    return records;
}

void TVSTPlugin::LoadVstPreset(TStream& stream) {
    const TGuid classID = GetVst3ClassID();
    TVSTPresetFakeComponent component(FEffect, classID);
    TVSTPresetFile::LoadPreset(stream, classID, component, nullptr);
}

} // namespace rb
