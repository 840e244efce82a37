/*
 * Sets up the process's one scanner together with the formats it works with, and passes scan
 * requests on to it. InitPluginScanning has to come first, and may be repeated with another
 * folder.
 */
#include "catalogue/scanner/PluginScanning.h"

#include "catalogue/formats/FormatModules.h"
#include "catalogue/scanner/PluginScanner.h"
#include "plugin/model/PluginFormat.h"
#include "runtime/Exceptions.h"
#include "runtime/Files.h"
#include "runtime/Paths.h"

namespace rb {

namespace {

constinit std::unique_ptr<TPluginScanner> Scanner;

} // namespace

void InitPluginScanning(std::wstring_view hostFolder, bool rescan) {
    // The worker uses the formats too, so it must have ended before they are changed.
    if (Scanner)
        Scanner->WaitForScanThread();
    const std::wstring folder = IncludeTrailingBackslash(hostFolder);
    LoadFormatModules(folder);
    PluginFormats().SetBaseFolder(folder);
    // The formats are ready by now, which matters because a new scanner asks them for its default
    // search paths.
    if (Scanner)
        Scanner->SetFolders(folder);
    else
        Scanner = std::make_unique<TPluginScanner>(folder);
    if (rescan)
        EnsurePluginDatabase();
}

void DonePluginScanning() {
    Scanner.reset();
}

TPluginScanner& PluginScanner() {
    if (!Scanner)
        throw EInvalidOperation(L"Plugin scanning has not been set up");
    return *Scanner;
}

void EnsurePluginDatabase() {
    const std::wstring& installed = PluginScanner().Presets.InstalledFolder;
    if (!installed.empty() && !DirectoryExists(installed))
        RequestPluginScan(false, ScanStore);
}

void RequestPluginScan(bool verify, TScanFlags flags) {
    PluginScanner().StartPluginScan(verify ? flags | ScanVerify : flags & ~ScanVerify);
}

} // namespace rb
