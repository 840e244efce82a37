/*
 * Parses the arguments, loads one instrument and then either hands it to the live session or
 * writes a sound file and a picture. ParseOptions fills a TOptions or raises EUsageError, Run does
 * the work, and wmain turns each outcome into an exit code. Messages about bad arguments and other
 * exceptions go to stderr under different codes.
 */
#include "host/program/AudioFormat.h"
#include "host/program/Demo.h"
#include "host/program/LiveSession.h"
#include "runtime/Exceptions.h"
#include "runtime/Files.h"
#include "runtime/Format.h"
#include "runtime/Paths.h"
#include "runtime/System.h"

#include <cstdio>

namespace host {
namespace {

constexpr const wchar_t* Usage = LR"(Usage: TLHost [--editor] [--output FOLDER] [--plugin FILE]

Plays a built-in riff through a TL Studio instrument, and saves riff.wav and editor.png.

  --editor         Open the editor instead, and play from the computer keyboard.
  --output FOLDER  Where the two files go (default: the current folder).
  --plugin FILE    The instrument (default: Riffblade, in this program's installation).
  --help           Show this text.)";

enum TExitCode { Success = 0, Failure = 1, BadUsage = 2 };

using EUsageError = rb::EKind<struct TUsageTag>;

struct TOptions {
    // Must stay ahead of Plugin, whose default is built from it; members are initialised in order
    // of declaration.
    std::wstring Installation = rb::ExtractFilePath(rb::ModuleFileName(nullptr));
    std::wstring Plugin = Installation + TPluginLibrary::RiffbladePath;
    std::wstring Output;
    bool Editor = false;
    bool Help = false;
};

TOptions ParseOptions(std::span<wchar_t*> arguments) {
    TOptions options;
    // The index also advances inside the body: for `--output out`, it moves from the name to the
    // value, and running past the end there means that the value is missing.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::wstring_view option = arguments[i];
        if (option == L"--editor")
            options.Editor = true;
        else if (option == L"--help")
            options.Help = true;
        else if (option != L"--output" && option != L"--plugin")
            throw EUsageError(rb::Format(L"Unknown option \"%s\"", option));
        else if (++i == arguments.size())
            throw EUsageError(rb::Format(L"%s needs a value", option));
        else
            (option == L"--output" ? options.Output : options.Plugin) = rb::ExpandFileName(arguments[i]);
    }
    return options;
}

// The host and the library are created before the instrument that is built from them, and so
// outlive it on every path, exceptions included.
void Run(const TOptions& options) {
    TConsoleHost host(options.Installation);
    const TPluginLibrary library(options.Plugin);
    TInstrument instrument(library, host);
    instrument.Activate(SampleRate, BlockFrames);

    if (options.Editor) {
        RunLiveSession(host, instrument);
        return;
    }
    const std::wstring folder = rb::IncludeTrailingBackslash(options.Output);
    SaveRiff(instrument, folder + L"riff.wav");
    SaveEditorPicture(instrument, host.Window(), folder + L"editor.png");
}

} // namespace
} // namespace host

int wmain(int argc, wchar_t** argv) {
    using namespace host;
    try {
        // Drops the program's name, so argc must be at least 1.
        const TOptions options = ParseOptions(std::span(argv, argc).subspan(1));
        // Help is looked at only after the whole line has parsed, so `--help --bogus` still ends
        // in BadUsage.
        if (options.Help)
            PrintLine(stdout, Usage);
        else
            Run(options);
        return Success;
    } catch (const EUsageError& error) {
        PrintLine(stderr, rb::Format(L"TLHost: %s. Try --help.", error.Message()));
        return BadUsage;
    } catch (...) {
        PrintLine(stderr, L"TLHost: " + rb::ExceptionMessage());
        return Failure;
    }
}
