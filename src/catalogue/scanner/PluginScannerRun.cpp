// The steps of one scan. All run on one thread: the caller's, or the worker.

#include "catalogue/database/StagedFolder.h"
#include "catalogue/scanner/PluginScanner.h"
#include "catalogue/scanner/PluginVerifier.h"
#include "plugin/model/PluginFormat.h"
#include "runtime/Format.h"
#include "runtime/Scope.h"

namespace rb {

namespace {

bool IsEmpty(const TPluginPresetInfo& entry) {
    return entry.FileCount() == 0;
}

// Verified files stay. A failed one goes only with `retry`; one that is neither goes in any case,
// so that FindFiles can bring it back to be checked.
bool DropUnverifiedFile(const TPluginFileInfo& file, bool retry) {
    return !(file.ScanFlags & ScanFlagVerified) && (retry || !(file.ScanFlags & ScanFlagFailed));
}

} // namespace

// Tests Running between the steps, so a cancelled scan falls through to the end without adding or
// storing files. An exception skips the remaining steps and leaves through this method.
void TPluginScanner::ScanInstalledPlugins(TScanFlags flags) {
    FScanningThreadId = GetCurrentThreadId();
    // Runs on an exception too; a leftover id would make WaitForScanThread refuse later calls from
    // this thread.
    const TFinally leave([this] { FScanningThreadId = 0; });

    Log(L"Scan - internal", +1);
    TStagedFolder::Recover(Presets.InstalledFolder);
    // Comes before the database is loaded, and copies in place, so that what the installation
    // supplies takes part in this scan.
    CopyFactoryDatabase(false, nullptr);
    if (!(flags & ScanFromScratch))
        LoadDatabase(flags & ScanRetryFailed);

    TFileList files;
    if (Running) {
        Log(L"Find files");
        files = FindFiles();
    }
    if (Running)
        VerifyFiles(files, flags);
    Presets.ClearFiles();
    if (Running)
        AddFiles(files);
    if (Running && (flags & ScanStore))
        StoreDatabase();
    Log(L"Finished (Scan - internal)", -1);
}

void TPluginScanner::LoadDatabase(bool retry) {
    Presets.LoadExistingPresets(true);
    Log(Format(L"Loaded existing presets - count=%d", Presets.Entries.size()));
    // Missing files go before the file list is built, so one that has vanished is not in it and
    // counts as new if it comes back.
    DropMissingFiles();
    // Unverified files are about to be dropped and found again, which does not make them new.
    Presets.RebuildFileList();
    Log(Format(L"Deleted missing presets - count=%d", Presets.Entries.size()));
    DropUnverifiedFiles(retry);
}

void TPluginScanner::DropMissingFiles() {
    Log(L"Ensure plugins still exist");
    for (TPluginPresetInfo& entry : Presets.Entries) {
        entry.RemoveFilesWhere([this](const TPluginFileInfo& file) { return DropMissingFile(file); });
        // The preferred class may have been that of a file just removed, so it is worked out
        // again.
        entry.UpdatePreferredClass();
        if (IsEmpty(entry))
            Log(Format(L"preset removed: %s", entry.Name));
    }
    std::erase_if(Presets.Entries, IsEmpty);
}

bool TPluginScanner::DropMissingFile(const TPluginFileInfo& file) const {
    // A file whose class has no registered format counts as missing too.
    const TPluginFormat* format = PluginFormats().FindByPluginType(file.PlugClass);
    if (format && format->PluginExists(file))
        return false;
    Log(Format(L"file removed: %s", file.FileName));
    return true;
}

void TPluginScanner::DropUnverifiedFiles(bool retry) {
    for (TPluginPresetInfo& entry : Presets.Entries) {
        entry.RemoveFilesWhere([retry](const TPluginFileInfo& file) { return DropUnverifiedFile(file, retry); });
        entry.UpdatePreferredClass();
    }
    std::erase_if(Presets.Entries, IsEmpty);
}

TPluginScanner::TFileList TPluginScanner::FindFiles() {
    Log(L"Find plugins", +1);
    TFileList files;
    for (const auto& format : PluginFormats()) {
        if (!Running)
            break;
        Log(L"Scanning " + format->Name, +1);
        const std::size_t countBefore = files.size();
        // File-based formats go through the search paths; the others are asked once, without a
        // path or class.
        if (format->IsFileBased())
            FindInSearchPaths(*format, files);
        else
            format->FindPlugins({}, pcNone, files);
        Log(Format(L"Found %d plugins", files.size() - countBefore));
        Log(Format(L"Finished (%s)", format->Name), -1);
    }
    Log(L"Finished (find plugins)", -1);
    return files;
}

void TPluginScanner::FindInSearchPaths(TPluginFormat& format, TFileList& files) {
    // A cancel may leave the list incomplete; ScanInstalledPlugins tests Running again before it
    // uses the list.
    for (int index = 0; index < SearchPaths.Count() && Running; ++index) {
        const TPluginSearchPath path = SearchPaths.Get(index);
        if (!path.Selected || !format.AcceptsPlugClass(path.PlugClass))
            continue;
        DoProgress(path.Path, path.PlugClass, 0, 0);
        Log(L"search path: " + path.Path);
        format.FindPlugins(path.Path, path.PlugClass, files);
    }
}

/// Leaves in `files` what the database does not hold yet.
void TPluginScanner::VerifyFiles(TFileList& files, TScanFlags flags) {
    if (flags & ScanVerify)
        Log(L"Verify plugins");
    TPluginVerifier verifier(Presets, Logger, flags);
    TFileList newFiles;
    int total = static_cast<int>(files.size());
    for (TPluginFileInfo& file : files) {
        if (!Running)
            break;
        if (verifier.CheckKnownFile(file)) {
            // Known files leave the total, so progress counts new ones: if the first 3 of 10 files
            // are known and the rest new, the first new one is reported as 0 of 7.
            --total;
            continue;
        }
        DoProgress(file.FileName, file.PlugClass, static_cast<int>(newFiles.size()), total);
        verifier.CheckNewFile(file);
        // Copied after the check, which fills in the record and turns a shell's into that of its
        // first plugin.
        newFiles.push_back(file);
        DoFileChecked(file);
        DoFileDone(file.FileName, file.PlugClass, true);
    }
    // Entries that CheckKnownFile has emptied go only now, because the verifier works with
    // pointers to entries during the loop.
    std::erase_if(Presets.Entries, IsEmpty);
    if (!Running)
        return;

    files = std::move(newFiles);
    for (const TPluginFileInfo& file : verifier.ExtraFiles()) {
        files.push_back(file);
        DoFileChecked(file);
    }
}

void TPluginScanner::AddFiles(const TFileList& files) {
    Log(L"Add plugins to list");
    Presets.AddFoundFiles(files, CombineFlags);
    Log(L"Clean up plugin names");
    Presets.CleanUpNames();
    Log(Format(L"Added new files as presets and combined - count=%d", Presets.Entries.size()));
}

void TPluginScanner::StoreDatabase() {
    // Without a database folder the result of the scan stays in memory.
    if (Presets.InstalledFolder.empty())
        return;
    DoStoring();
    TStagedFolder installed(Presets.InstalledFolder);
    Log(L"Store presets");
    Presets.StoreAllPresets(installed);
    Log(L"Store plugin IDs");
    Presets.StorePluginIDs(installed);
    // A cancel during the writing skips the commit, so that nothing is stored.
    if (Running)
        installed.Commit();
}

} // namespace rb
