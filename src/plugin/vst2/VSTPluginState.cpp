/*
 * Saves a VST 2 plugin's state to a stream and puts it back. Saving writes a head with the option
 * flags, then either the plugin's bank chunk or, when there is no chunk, parameter values and
 * program names. Restoring parses the whole record into a TVst2State before the plugin is touched,
 * then applies the chunk, the parameters and the program choice in that order. Both directions use
 * FDisplayUpdateDeferred: it is cleared before the plugin is called, and a display update held
 * back meanwhile is replayed afterwards.
 */
#include "plugin/vst2/VSTPlugin.h"

#include "plugin/state/Vst2State.h"
#include "runtime/Exceptions.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Scope.h"
#include "runtime/Stream.h"

namespace rb {

namespace {

// Each takes the plugin's name.
constexpr std::wstring_view RetrieveError =
    L"Error|There was an error retrieving the settings from the VST plugin \"%s\". Its settings will not be saved.";
constexpr std::wstring_view WriteError = L"Error|There was an error writing the settings for the vst plugin \"%s\".\r\n"
                                         L"The settings may not have been saved.";
constexpr std::wstring_view SendError = L"Error|There was an error sending the settings to the vst plugin \"%s\".\r\n"
                                        L"The settings have not been loaded.";
constexpr std::wstring_view ReadError =
    L"Error|An error occurred reading the state of the plugin \"%s\".\r\n"
    L"The project may still work, but might be unstable. We suggest you revert to a backup of your project.";
constexpr std::wstring_view LoadError = L"Error|There was an error loading the settings for the plugin \"%s\".\r\n"
                                        L"Its settings are not loaded.";

// Cuts the data into pieces of at most MaxInt bytes, so MaxInt + 10 bytes go out as two writes, of
// MaxInt and of 10. An empty span writes nothing.
void WriteInPieces(TStream& stream, TByteSpan bytes) {
    while (!bytes.empty()) {
        const auto piece = std::min<std::size_t>(bytes.size(), MaxInt);
        stream.WriteBytes(bytes.first(piece));
        bytes = bytes.subspan(piece);
    }
}

/// Gives a half-written chunk a size that no stream can satisfy. Whatever the host appends after it then cannot pass
/// for the missing half.
void SpoilChunk(TStream& stream, std::int64_t chunkHead) {
    try {
        const std::int64_t end = stream.Position();
        stream.SetPosition(chunkHead);
        stream.WriteBytes(Vst2StateChunkHead(std::numeric_limits<std::int64_t>::max(), 0));
        // If the failure came inside the head itself, the old end lies before the end of the new
        // head; taking the larger of the two keeps later writes from landing inside it.
        stream.SetPosition(std::max(end, stream.Position()));
    } catch (const Exception&) {
        // A stream that takes nothing more gets nothing appended either.
    }
}

TVst2State ReadState(TStream& stream, bool programsAreChunks) {
    const std::int64_t start = stream.Position();
    const TBytes rest = stream.ReadToEnd();
    TByteReader reader(rest);
    TVst2State state = ReadVst2State(reader, programsAreChunks);
    // Parsing worked on a copy of everything left in the stream, so the position is moved back to
    // just behind the record. With a start of 100 and a record of 80 bytes it becomes 180,
    // whatever follows. If parsing throws, this step is skipped.
    stream.SetPosition(start + reader.Position());
    return state;
}

} // namespace

void TVSTPlugin::SaveRestoreState(TStream& stream, bool save) {
    if (save)
        SaveState(stream);
    else
        RestoreState(stream);
}

void TVSTPlugin::SaveState(TStream& stream) {
    Trace(L"TVSTPlugin - SAVE", LogOpens);
    // The loop flag is stored the other way round from its option: StateHidesLoop is set when
    // poLoopPositions is off. ApplyState turns it back.
    stream.WriteBytes(Vst2StateHead(
        (GetOption(poKeepPrograms) ? StateKeepsPrograms : 0) | (GetOption(poLoopPositions) ? 0 : StateHidesLoop) |
        (GetOption(poWatchProgram) ? StateWatchesProgram : 0) | (FProgramsAreChunks ? StateOfChunkPlugin : 0)));

    // Three outcomes: nullopt means that the plugin failed and nothing follows the head; an empty
    // chunk means that the plugin has no chunks or gave none, so parameters are written instead;
    // otherwise the chunk is written.
    const std::optional<TBytes> chunk = FProgramsAreChunks ? FetchStateChunk() : TBytes();
    if (!chunk) {
        Trace(L"Finished (TVSTPlugin - SAVE)", LogCloses);
        return;
    }
    if (chunk->empty()) {
        const int current = GetProgramRaw();
        stream.WriteBytes(Vst2StateParamsPart(HasProgram(current) && !FVst1Mode ? current : 0, CollectStateParams()));
    } else {
        WriteStateChunk(stream, *chunk);
    }
    Trace(L"Finished (SAVE)", LogCloses);
}

/// Nothing when the plugin failed, of which the user has then been told.
std::optional<TBytes> TVSTPlugin::FetchStateChunk() {
    try {
        TBytes chunk;
        // Cleared here so that the replay below answers just the updates that were requested
        // during this fetch.
        FDisplayUpdateDeferred = false;
        {
            // A display update may ask for the program's chunk, which many plugins build in the same buffer.
            const TScopedValue inGetChunk(FInGetChunk, true);
            Trace(L"before effGetChunk");
            chunk = FEffect.GetChunk(kVstBankChunk);
        }
        if (FDisplayUpdateDeferred)
            Trace(L"before audioMasterUpdateDisplay");
        // By now FInGetChunk has its old value again and the chunk is our own copy, so an update
        // that makes the plugin rebuild its buffer cannot change the bytes to be saved.
        ReplayDeferredDisplayUpdate();
        return chunk;
    } catch (...) {
        Trace(L"EXCEPTION (effGetChunk): " + ExceptionMessage());
        ShowCrashAdvice(Format(RetrieveError, Name));
        return std::nullopt;
    }
}

void TVSTPlugin::WriteStateChunk(TStream& stream, const TBytes& chunk) {
    // The head states the full size before any data is written. If the data then fails halfway,
    // this position is where SpoilChunk overwrites that head.
    const std::int64_t chunkHead = stream.Position();
    const int program = GetProgramRaw();
    try {
        stream.WriteBytes(Vst2StateChunkHead(std::ssize(chunk), program));
        WriteInPieces(stream, chunk);
    } catch (...) {
        Trace(L"EXCEPTION (S.WriteBuffer): " + ExceptionMessage());
        SpoilChunk(stream, chunkHead);
        Host.ShowMessageBox(Format(WriteError, Name), MessageBoxWarning);
    }
}

TVst2StateParams TVSTPlugin::CollectStateParams() {
    ParamCount = FEffect.ParamCount();
    const int current = GetProgramRaw();
    if (!GetOption(poKeepPrograms))
        return {ReadParamValues(), {GetProgramName(current)}};

    TVst2StateParams params;
    // A plugin that reports no programs still counts as having one, so its values are saved too.
    const int programCount = FVst1Mode ? 1 : std::max(FEffect.ProgramCount(), 1);
    // Values are laid end to end, program by program: 3 programs of 4 values give 12, and program
    // 2 starts at index 8. For a chunk plugin whose chunk came back empty the loop does not run,
    // and just the names are collected.
    for (int program = 0; program < programCount && !FProgramsAreChunks; ++program) {
        if (programCount > 1)
            SetProgramRaw(program);
        const std::vector<float> values = ReadParamValues();
        params.Values.insert(params.Values.end(), values.begin(), values.end());
    }
    if (programCount > 1)
        SetProgramRaw(current);

    for (int program = 0; program < programCount; ++program)
        params.Names.push_back(FVst1Mode ? FEffect.AskText(effGetProgramName).Text : GetProgramName(program));
    return params;
}

void TVSTPlugin::RestoreState(TStream& stream) {
    Trace(L"TVSTPlugin - RESTORE", LogOpens);
    FDisplayUpdateDeferred = false;
    try {
        // Holds for the try block alone, so FBusy has its old value again when the display update
        // is replayed, even after an exception.
        const TScopedValue busy(FBusy, true);
        // All of the record is read before the plugin is touched, so one that is damaged or empty changes nothing.
        TVst2State state = ReadState(stream, FProgramsAreChunks);
        if (state.Kind == TVst2State::TKind::Settings)
            ApplyState(std::move(state));
        else if (state.Kind == TVst2State::TKind::Empty)
            Trace(L"Finished (early)", LogCloses);
    } catch (const EReadError&) {
        ReportReadError(LogCloses);
    } catch (...) {
        const std::wstring message = Format(LoadError, Name);
        Trace(message, LogCloses);
        ShowCrashAdvice(message);
    }
    ReplayDeferredDisplayUpdate();
    Trace(L"Finished (RESTORE)", LogCloses);
}

void TVSTPlugin::ReportReadError(int logStep) {
    const std::wstring message = Format(ReadError, Name);
    Trace(message, logStep);
    Host.ShowMessageBox(message, MessageBoxWarning);
}

void TVSTPlugin::ApplyState(TVst2State state) {
    // Read before the switch to program 0, because a record without a program index falls back to
    // the program that was selected when the restore began.
    const int current = GetProgramRaw();
    const int stored = state.Program.value_or(current);
    // Not before the chunk is in: it may bring more programs.
    const auto program = [&] { return HasProgram(stored) ? stored : 0; };
    if (current != 0)
        SetProgramRaw(0);

    // The option stays on while the state goes in and gets its final value at the end: the
    // record's flag if it has flags, otherwise the value saved here.
    bool keepPrograms = GetOption(poKeepPrograms);
    SetOption(poKeepPrograms, true);
    if (state.Flags) {
        keepPrograms = *state.Flags & StateKeepsPrograms;
        SetOption(poLoopPositions, !(*state.Flags & StateHidesLoop));
        SetOption(poWatchProgram, true);
    }

    if (!state.Chunk.empty())
        ApplyStateChunk(state, program());
    // The program is worked out anew here. If 5 is stored and the plugin has one program until its
    // chunk brings eight, the answer was 0 before the chunk and is 5 now.
    if (state.Params)
        ApplyStateParams(state, program());

    if (!FVst1Mode && program() != GetProgramRaw())
        SetProgramRaw(program());
    SetOption(poKeepPrograms, keepPrograms);
    NotifyInfoChanged(InfoPrograms, true);
    EditorsIdle(false);
}

void TVSTPlugin::ApplyStateChunk(TVst2State& state, int program) {
    try {
        // A program chunk replaces the selected program, so its target has to be selected first.
        if (state.ChunkIsOfProgram())
            SetProgramRaw(program);
        FEffect.SetChunk(state.ChunkIsOfProgram() ? kVstProgramChunk : kVstBankChunk, std::move(state.Chunk));
    } catch (...) {
        // The exception ends here, so ApplyState still goes on to the parameters, the program
        // choice and the options.
        Host.ShowMessageBox(Format(SendError, Name), MessageBoxWarning);
    }
}

void TVSTPlugin::ApplyStateParams(const TVst2State& state, int program) {
    FEffect.Dispatch(effBeginSetProgram);
    if (state.ValuesAreOfProgram() && !FVst1Mode && program != GetProgramRaw())
        SetProgramRaw(program);

    ParamCount = FEffect.ParamCount();
    const std::span<const float> values = state.Params->Values;
    const std::size_t paramCount = ParamCount;
    const std::size_t programCount = FEffect.ProgramCount();
    // The number of values alone tells whether the record covers all programs. With 4 parameters
    // and 3 programs, 12 values are applied in three passes starting at 0, 4 and 8; any other
    // number gets a single pass from the start.
    const bool holdsAllPrograms = !values.empty() && values.size() == paramCount * programCount;
    for (std::size_t i = 0; i < (holdsAllPrograms && !FVst1Mode ? programCount : 1); ++i) {
        if (holdsAllPrograms && static_cast<int>(i) != GetProgramRaw())
            SetProgramRaw(static_cast<int>(i));
        SetParamValues(values.subspan(i * paramCount), false, false);
    }

    const std::vector<std::wstring>& names = state.Params->Names;
    // A name that belongs to one program goes to the chosen program; otherwise the position in the
    // list is the program's index.
    for (int i = 0; i < std::ssize(names); ++i)
        SetProgramNameRaw(state.NameIsOfProgram() ? program : i, names[i], false);
    FEffect.Dispatch(effEndSetProgram);
}

} // namespace rb
