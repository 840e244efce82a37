// PlugDepot.exe: scans for plugins in a process of its own, where one that crashes takes no music with it.

#include "catalogue/Startup.h"
#include "catalogue/scanner/PluginScanner.h"
#include "foundation/Startup.h"
#include "plugdepot/Options.h"
#include "plugin/Startup.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

#include <cstdio>

#include <ole2.h>

namespace rb::plugdepot {
namespace {

// These values are the exit codes that Usage promises to callers, so the order of the names
// matters.
enum TExitCode : int { ExitDone, ExitScanFailed, ExitBadUsage, ExitPluginsFailed };

constexpr TLayer Layers[] = {RuntimeModules, FoundationModules, PluginModules, CatalogueModules};

/// At once, so that the last line names the plugin that ended the process.
void PrintLine(std::FILE* stream, std::wstring_view text) {
    // The text is an argument and not the format, so a percent sign in a plugin's name prints as
    // it is.
    std::fprintf(stream, "%s\n", ToUtf8(text).c_str());
    std::fflush(stream);
}

void ShowProgress(TObject*, const std::wstring& text, TPlugClass) {
    PrintLine(stdout, L"Scanning " + text);
}

// The two searches are independent: one verified file is enough to get past the first, and a synth
// among any of the entry's files then makes it a generator, even if the verified file is another
// one.
std::wstring_view KindText(const TPluginPresetInfo& entry) {
    if (!entry.FindFile([](const TPluginFileInfo& file) { return file.ScanFlags & ScanFlagVerified; }))
        return L"unverified";
    return entry.FindFile([](const TPluginFileInfo& file) { return file.Kind == pkSynth; }) ? L"generator" : L"effect";
}

void ListPlugins(const TPluginPresetList& presets) {
    int count = 0;
    for (const TPluginPresetInfo& entry : presets.Entries) {
        // Entries without a usable file are neither printed nor counted.
        if (!entry.HasUsableFile())
            continue;
        const TPluginLabels labels = entry.GetLabels(true);
        PrintLine(stdout, Format(L"%10s %8s %5s  %s", KindText(entry), labels.Formats, labels.Bits, entry.Name));
        ++count;
    }
    PrintLine(stdout, Format(L"Stored %d plugins in %s", count, presets.InstalledFolder));
}

/// Whether there were any.
bool ListFailures(const TPluginPresetList& presets) {
    bool any = false;
    for (const TPluginPresetInfo& entry : presets.Entries) {
        // Goes by file and not by entry: an entry with two failed files gives two lines, even if
        // ListPlugins skipped it.
        for (const TPluginFileInfo& file : entry.Files()) {
            if (file.ScanFlags & ScanFlagFailed) {
                PrintLine(stdout, L"Failed to load " + file.FileName);
                any = true;
            }
        }
    }
    return any;
}

TExitCode Scan(const TOptions& options) {
    // Lives until the function returns, so the scanner and its presets are used only while the
    // layers are started.
    const TStartup startup(Layers);
    InitPluginScanning(options.HostFolder, false);
    TPluginScanner& scanner = PluginScanner();
    for (const std::wstring& folder : options.VstFolders)
        scanner.SearchPaths.Add({folder, pcVSTEffect});
    // The folders and the handler have to be set before the request, and the presets are read
    // straight after it.
    scanner.OnProgress = Bind<&ShowProgress>();

    // Only a deep scan tries failed plugins again; a plain one passes just ScanInProcess and
    // ScanStore.
    RequestPluginScan(options.DeepScan, ScanInProcess | ScanStore | (options.DeepScan ? ScanRetryFailed : 0));
    ListPlugins(scanner.Presets);
    return ListFailures(scanner.Presets) ? ExitPluginsFailed : ExitDone;
}

// Arguments are parsed before Scan starts any layer, so help and usage errors cost no start-up. No
// exception leaves this function.
TExitCode Run() {
    try {
        const TOptions options = ParseOptions(GetCommandLineW());
        if (!options.Help)
            return Scan(options);
        PrintLine(stdout, Usage);
        return ExitDone;
    } catch (const EUsageError& error) {
        PrintLine(stderr, Format(L"PlugDepot: %s. Try -help.", error.Message()));
        return ExitBadUsage;
    } catch (...) {
        PrintLine(stderr, L"PlugDepot: " + ExceptionMessage());
        return ExitScanFailed;
    }
}

} // namespace
} // namespace rb::plugdepot

int wmain(int, wchar_t**) {
    // Keeps Windows from showing an error box when a plugin crashes or a disk is missing, which
    // would hold up the process until somebody closed it.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    // Matches the UTF-8 that PrintLine writes.
    SetConsoleOutputCP(CP_UTF8);
    // Plugins take COM for granted on the thread that loads them.
    OleInitialize(nullptr);
    return rb::plugdepot::Run();
}
