/*
 * Turns the raw command line into TOptions. SplitArguments cuts it into words, ParseOptions walks
 * through them, and ExistingFolder checks and normalises each folder, so a wrong path fails here
 * and not during the scan. Every mistake raises EUsageError.
 */
#include "plugdepot/Options.h"

#include "runtime/Files.h"
#include "runtime/Format.h"
#include "runtime/Paths.h"
#include "runtime/System.h"

#include <utility>

namespace rb::plugdepot {

const wchar_t Usage[] = LR"(Usage: PlugDepot [-tlpath FOLDER] [-deepscan] [-vstpath FOLDER]

Finds the plugins of a TL Studio installation and of the user's search paths, and stores the plugin database.

  -tlpath FOLDER   The installation (default: the one that holds this program).
  -deepscan        Load the new, changed and failed plugins to verify them.
  -vstpath FOLDER  Search this folder for VST 2 plugins too.
  -help            Show this text.

Exit codes: 0 done, 1 the scan failed and the old database stands, 2 bad arguments,
3 the database is stored but some plugins failed to load.)";

namespace {

/// Blanks separate, quotes group, and nothing escapes.
std::vector<std::wstring> SplitArguments(std::wstring_view commandLine) {
    std::vector<std::wstring> arguments;
    // A blank inside quotes belongs to the argument. A quote that is never closed runs to the end
    // of the line.
    bool quoted = false;
    bool between = true;
    for (const wchar_t character : commandLine) {
        // Tabs and other control characters count as blanks too.
        if (character <= L' ' && !quoted) {
            between = true;
            continue;
        }
        // The first character after a gap opens a new argument, even if it is a quote, so `""`
        // gives an empty one. `-vstpath "C:\My Plugins\"` gives two arguments, the second being
        // `C:\My Plugins\` with its last backslash intact.
        if (std::exchange(between, false))
            arguments.emplace_back();
        if (character == L'"')
            quoted = !quoted;
        else
            arguments.back() += character;
    }
    return arguments;
}

std::wstring ExistingFolder(const std::wstring& argument) {
    if (!DirectoryExists(argument))
        throw EUsageError(Format(L"There is no folder \"%s\"", argument));
    return IncludeTrailingBackslash(ExpandFileName(argument));
}

} // namespace

TOptions ParseOptions(std::wstring_view commandLine) {
    TOptions options;
    // Three levels above the program's own folder, unless -tlpath replaces it below.
    options.HostFolder = ExpandFileName(ExtractFilePath(ModuleFileName(nullptr)) + L"..\\..\\..\\");

    const std::vector<std::wstring> arguments = SplitArguments(commandLine);
    // Argument 0 is the program's name. `option` keeps referring to the option while the index
    // moves on to its folder; a repeated -tlpath replaces the earlier one, whereas -vstpath adds
    // up.
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::wstring& option = arguments[index];
        if (option == L"-deepscan")
            options.DeepScan = true;
        else if (option == L"-help" || option == L"--help")
            options.Help = true;
        else if (option != L"-tlpath" && option != L"-vstpath")
            throw EUsageError(Format(L"Unknown option \"%s\"", option));
        else if (++index == arguments.size())
            throw EUsageError(Format(L"%s needs a folder", option));
        else if (option == L"-tlpath")
            options.HostFolder = ExistingFolder(arguments[index]);
        else
            options.VstFolders.push_back(ExistingFolder(arguments[index]));
    }
    return options;
}

} // namespace rb::plugdepot
