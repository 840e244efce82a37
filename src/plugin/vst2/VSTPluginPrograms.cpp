/*
 * Reads and writes parameters and programs, and looks after the copies of program state that let
 * edits be undone. Without poKeepPrograms, FProgramSnapshot holds the current program as it was
 * when selected, and SelectProgram puts it back before moving on. FProgramBackups serves old
 * plugins without chunks, whose programs are restored from it on selection. TakeProgramSnapshot
 * and ApplyProgramSnapshot work on the selected program, so callers select first, and
 * FCheckingProgram marks visits that must not count as a change of program.
 */
#include "plugin/vst2/VSTPlugin.h"

#include "foundation/Processor.h"
#include "runtime/Scope.h"
#include "runtime/Text.h"

namespace rb {

namespace {

/// Old plugins draw a value as a bar of filled and empty cells, with a filled mark that today's fonts do not show.
std::wstring FormatBarDisplay(std::wstring text, bool graphic) {
    constexpr std::size_t BarLength = 19;
    constexpr wchar_t Filled = 0x7F;
    constexpr wchar_t Cells[] = {Filled, L'-', L'\0'};
    // Only a text of exactly 19 cells, all filled marks or dashes, counts as a bar, so a value
    // such as "-12.0" passes through unchanged.
    if (text.size() != BarLength || text.find_first_not_of(Cells) != text.npos)
        return text;
    const wchar_t* marks = graphic ? L"\u25AA\u25AB" : L"|'";
    // Filled cells take the first mark and empty ones the second: filled, filled, empty becomes
    // ||' in plain text.
    for (wchar_t& cell : text)
        cell = marks[cell == Filled ? 0 : 1];
    return text;
}

} // namespace

std::wstring TVSTPlugin::ReadParamText(std::int32_t opcode, int index) {
    if (index < 0 || index >= ParamCount)
        return {};
    // Plugin code may leave the floating point unit in another mode, which would upset the host's
    // own arithmetic afterwards.
    const TFinally reset(ResetFloatingPointState);
    return FEffect.AskText(opcode, index).Text;
}

std::wstring TVSTPlugin::GetParamName(int index) {
    // The list of names may be shorter or longer than the parameter count, so the index has to fit
    // both. Beyond the list the plugin itself is asked.
    if (index >= 0 && index < std::min<std::ptrdiff_t>(std::ssize(FParamNames), ParamCount))
        return FParamNames[index];
    return ReadParamText(effGetParamName, index);
}

std::wstring TVSTPlugin::GetParamDisplay(int index, bool graphic) {
    return FormatBarDisplay(ReadParamText(effGetParamDisplay, index), graphic);
}

std::wstring TVSTPlugin::GetParamLabel(int index) {
    return ReadParamText(effGetParamLabel, index);
}

float TVSTPlugin::GetParamValue(int index) {
    ResetFloatingPointState();
    const TFinally reset(ResetFloatingPointState);
    return FEffect.GetParameter(index);
}

void TVSTPlugin::SetParamValue(int index, float value, bool refreshEditors, bool report) {
    if (FEffect) {
        // A plugin with an editor of its own is used to changes while it plays. Others may not be.
        std::optional<TPluginLock> lock;
        // The lock ends with this block, so it is no longer held when the editors and the base
        // class get their turn.
        if (NoOwnEditor)
            lock.emplace(*this);
        ResetFloatingPointState();
        const TFinally reset(ResetFloatingPointState);
        FEffect.SetParameter(index, value);
    }
    EditorsIdle(refreshEditors);
    TBaseAudioPlugin::SetParamValue(index, value, refreshEditors, report);
}

std::vector<float> TVSTPlugin::ReadParamValues() {
    std::vector<float> values(ParamCount);
    for (int index = 0; index < std::ssize(values); ++index)
        values[index] = GetParamValue(index);
    return values;
}

/// Sets the parameters that both the plugin and `values` have.
void TVSTPlugin::SetParamValues(std::span<const float> values, bool refreshEditors, bool report) {
    // The shorter side wins: with 10 parameters and 8 values, the last two parameters keep what
    // they have.
    for (int index = 0; index < ParamCount && index < std::ssize(values); ++index)
        SetParamValue(index, values[index], refreshEditors, report);
}

int TVSTPlugin::GetProgramRaw() {
    return static_cast<int>(FEffect.Dispatch(effGetProgram));
}

int TVSTPlugin::GetCurrentProgram() {
    return GetProgramRaw();
}

void TVSTPlugin::SetProgramRaw(int index) {
    // The plugins that have backups are old enough to be wrong about their current program.
    if (HasProgram(index) && (index != GetProgramRaw() || !FProgramBackups.empty()))
        FEffect.Dispatch(effSetProgram, 0, index);
}

std::wstring TVSTPlugin::ReadProgramName(int index, bool force) {
    if (!HasProgram(index))
        return {};
    const bool isCurrent = index == GetProgramRaw();
    // Only names of other programs come from the list. The current one may have been renamed in
    // the plugin, so it is asked for anew, as are all names when `force` is set.
    if (!force && !isCurrent && index < std::ssize(FProgramNames))
        return FProgramNames[index];

    constexpr std::intptr_t AnyCategory = -1;
    if (auto answer = FEffect.AskText(effGetProgramNameIndexed, index, AnyCategory); answer.Result >= 1)
        return std::move(answer.Text);
    // effGetProgramName knows only the selected program, so any other has to be selected for a
    // moment.
    return isCurrent ? FEffect.AskText(effGetProgramName).Text : ReadNameBySwitching(index);
}

std::wstring TVSTPlugin::ReadNameBySwitching(int index) {
    // The visit must not pass for a change of program, which would replace the snapshot.
    const TScopedValue visiting(FCheckingProgram, true);
    // The current program is captured here, before the visit, and effEndSetProgram pairs with the
    // effBeginSetProgram below.
    const auto switchBack = [this, current = GetProgramRaw()] {
        SetProgramRaw(current);
        FEffect.Dispatch(effEndSetProgram);
    };

    std::wstring name;
    FEffect.Dispatch(effBeginSetProgram);
    try {
        SetProgramRaw(index);
        name = FEffect.AskText(effGetProgramName).Text;
    } catch (...) {
        switchBack();
        throw;
    }
    switchBack();
    return name;
}

std::wstring TVSTPlugin::GetProgramName(int index) {
    if (!IsValid)
        return {};
    const TFinally reset(ResetFloatingPointState);
    try {
        // While edits are to be dropped, the current program shows its unedited name.
        if (!GetOption(poKeepPrograms) && FProgramSnapshot.IsValid() && index == GetProgramRaw())
            return FProgramSnapshot.Name;
        return ReadProgramName(index, false);
    } catch (...) {
        return {};
    }
}

void TVSTPlugin::SetProgramNameRaw(int index, std::wstring_view name, bool notify) {
    if (!HasProgram(index))
        return;
    char buffer[64] = {};
    CopyUtf8(buffer, name);

    const int current = GetProgramRaw();
    // effSetProgramName acts on the selected program, so the wanted one must be selected first and
    // the old one brought back afterwards.
    if (index != current)
        SetProgramRaw(index);
    FEffect.Dispatch(effSetProgramName, 0, 0, buffer);
    // Read back because the plugin may shorten or change the name; the list then holds what it
    // really took. This has to happen before the switch back.
    std::wstring taken = FEffect.AskText(effGetProgramName).Text;
    if (index < std::ssize(FProgramNames))
        FProgramNames[index] = std::move(taken);
    if (index != current)
        SetProgramRaw(current);

    if (notify)
        NotifyInfoChanged(InfoPrograms, true);
}

void TVSTPlugin::SetProgramName(int index, std::wstring& name, bool notify) {
    if (GetOption(poKeepPrograms))
        SetProgramNameRaw(index, name, notify);
    else
        name = GetProgramName(index);
}

TVSTPlugin::TProgramBackup TVSTPlugin::TakeProgramSnapshot() {
    TProgramBackup snapshot;
    if (FProgramsAreChunks)
        snapshot.Chunk = FEffect.GetChunk(kVstProgramChunk);
    else
        snapshot.Values = ReadParamValues();
    // A snapshot without any state gets no program or name, and callers tell it by IsValid.
    if (snapshot.IsValid()) {
        snapshot.Program = GetProgramRaw();
        snapshot.Name = ReadProgramName(snapshot.Program, false);
    }
    return snapshot;
}

void TVSTPlugin::ApplyProgramSnapshot(TProgramBackup snapshot) {
    if (!snapshot.IsValid())
        return;
    FEffect.SetChunk(kVstProgramChunk, std::move(snapshot.Chunk));
    // TakeProgramSnapshot fills either the chunk or the values, so after a chunk there are no
    // values to set here.
    SetParamValues(snapshot.Values, true, false);
    SetProgramNameRaw(GetProgramRaw(), snapshot.Name, true);
}

void TVSTPlugin::SelectProgram(int index) {
    if (!HasProgram(index))
        return;
    if (!GetOption(poKeepPrograms) && FProgramSnapshot.IsValid()) {
        // A copy, since the switch of program below can lead to FProgramSnapshot being replaced.
        TProgramBackup unedited = FProgramSnapshot;
        // The plugin may have moved on by itself. With a snapshot of program 2, the plugin at 5
        // and a request for 7, it goes back to 2, restores it, and then selects 7.
        if (unedited.Program != GetProgramRaw())
            SetProgramRaw(unedited.Program);
        ApplyProgramSnapshot(std::move(unedited));
        SetProgramRaw(index);
    } else {
        SetProgramRaw(index);
        if (index < std::ssize(FProgramBackups))
            ApplyProgramSnapshot(FProgramBackups[index]);
    }
    // The program just selected is the new unedited state.
    if (!GetOption(poKeepPrograms))
        FProgramSnapshot = TakeProgramSnapshot();
    EditorsIdle(true);
}

void TVSTPlugin::SetOption(int option, bool on) {
    // The base class stores the option first; then switching poKeepPrograms on drops the snapshot,
    // and switching it off makes the present state the unedited one.
    TBaseAudioPlugin::SetOption(option, on);
    if (option != poKeepPrograms)
        return;
    if (on)
        ClearProgramSnapshot();
    else
        FProgramSnapshot = TakeProgramSnapshot();
}

void TVSTPlugin::BackupAllPrograms() {
    if (FVstVersion > 1 || FProgramsAreChunks)
        return;
    const int current = GetProgramRaw();
    // Filled with empty entries before the visits, because SetProgramRaw then sends every
    // selection, even one the plugin claims to have already.
    FProgramBackups.assign(FEffect.ProgramCount(), {});
    for (int program = 0; program < std::ssize(FProgramBackups); ++program) {
        SetProgramRaw(program);
        FProgramBackups[program] = TakeProgramSnapshot();
    }
    SetProgramRaw(current);
}

/// Follows a change of program that the user made in the plugin's own editor.
void TVSTPlugin::CheckCurrentProgram() {
    // The flag keeps this check from running inside itself and during visits such as the one in
    // ReadNameBySwitching.
    if (!FEffect || FCheckingProgram)
        return;
    const TScopedValue checking(FCheckingProgram, true);
    if (!GetOption(poKeepPrograms) && GetProgramRaw() != FProgramSnapshot.Program)
        FProgramSnapshot = TakeProgramSnapshot();
}

void TVSTPlugin::StoreStateSnapshot() {
    FStateSnapshot = TakeProgramSnapshot();
    SetOption(poHasSnapshot, true);
}

void TVSTPlugin::RestoreStateSnapshot() {
    // A copy is passed, so the snapshot can be restored again. It goes into the program selected
    // now, even if it was taken from another.
    ApplyProgramSnapshot(FStateSnapshot);
}

} // namespace rb
