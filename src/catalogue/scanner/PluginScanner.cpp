/*
 * Directs plugin scans: it derives the database folders from the host folder and runs a scan in
 * the caller's thread, on a worker or through the scanning program. StartPluginScan waits for an
 * earlier worker, refreshes the search paths and picks one of the three. The entries and search
 * paths are shared with the worker without a lock, so the methods that change them from outside a
 * scan call WaitForScanThread first. The Do methods pass a scan's progress on to the events.
 */
#include "catalogue/scanner/PluginScanner.h"

#include "catalogue/database/DatabaseNames.h"
#include "catalogue/paths/TLPathManager.h"
#include "catalogue/scanner/PlugDepotLauncher.h"
#include "foundation/FileNames.h"
#include "foundation/SharedFolders.h"
#include "foundation/ThreadStatus.h"
#include "plugin/model/PathManagerIntf.h"
#include "runtime/Exceptions.h"
#include "runtime/Format.h"
#include "runtime/Paths.h"
#include "runtime/Scope.h"

#include <mmsystem.h>

namespace rb {

namespace {

constexpr TMilliseconds SearchPathLifetime = 10'000;

// An empty folder stays empty; appending to it would turn "no folder" into a path relative to the
// current directory.
std::wstring Below(const std::wstring& folder, std::wstring_view subfolder) {
    return folder.empty() ? folder : std::wstring(folder).append(subfolder);
}

} // namespace

TPluginScanner::TPluginScanner(std::wstring_view hostFolder) {
    SetFolders(hostFolder);
    SearchPaths.AddDefaults();
}

TPluginScanner::~TPluginScanner() {
    // Set before the thread is released, so that a termination call arriving meanwhile returns at
    // once and raises no events.
    FDestroying = true;
    Running = false;
    FScanThread.reset();
}

void TPluginScanner::SetFolders(std::wstring_view hostFolder) {
    WaitForScanThread();
    FHostFolder = IncludeTrailingBackslash(hostFolder);
    SearchPaths.SetBaseFolder(FHostFolder);

    TTLPathManager table(FHostFolder);
    const TPathManagerWrapper folders(&table);
    FDatabaseFolder = folders.GetPath(PluginDatabaseFolderID, UserRootKind);
    // Without an installation the table answers with a folder below the current directory.
    const bool hasInstallation = !FHostFolder.empty() || !GetHostEngineFolder().empty();
    FFactoryDatabaseFolder = hasInstallation ? folders.GetPath(PluginDatabaseFolderID, InstallationRootKind) : L"";

    Presets.HostFolder = FHostFolder;
    Presets.DatabaseFolder = FDatabaseFolder;
    Presets.FactoryPresetFolder = Below(FHostFolder, L"Data\\System\\Default\\");
    Presets.InstalledFolder = Below(FDatabaseFolder, InstalledFolderName);
}

void TPluginScanner::CopyFactoryDatabase(bool background, TNotifyEvent onDone) {
    // The trial run decides whether there is work, so no copy, thread or onDone follows when the
    // target lacks nothing.
    if (!CopyFactoryPluginDatabase(FFactoryDatabaseFolder, FDatabaseFolder, CopyTestOnly))
        return;
    if (!background) {
        CopyFactoryPluginDatabase(FFactoryDatabaseFolder, FDatabaseFolder, 0);
        onDone(this);
    } else if (!FCopyActivity.Started()) {
        FCopyActivity.SourceFolder = FFactoryDatabaseFolder;
        FCopyActivity.TargetFolder = FDatabaseFolder;
        FCopyActivity.OnDone = onDone;
        FCopyActivity.Start();
    }
}

void TPluginScanner::ReloadSearchPathsThrottled(TMilliseconds now) {
    // The first call loads at once; after a load at 50,000, a call at 59,999 is skipped and one at
    // 60,000 reads again.
    if (FLastReload && now - *FLastReload < SearchPathLifetime)
        return;
    WaitForScanThread();
    LoadSearchPaths(SearchPaths);
    FLastReload = now;
}

void TPluginScanner::StartPluginScan(TScanFlags flags) {
    WaitForScanThread();
    if (ReloadSearchPaths)
        ReloadSearchPathsThrottled(timeGetTime());
    // The other program does this scan, so the entries here stay as they are and no scan of this
    // call raises OnFinished.
    if ((flags & ScanVerify) && !(flags & ScanInProcess)) {
        LaunchPlugDepot(FHostFolder);
        return;
    }

    // Were the old thread's end still delivered, it would cancel the new scan.
    FScanThread.reset();
    Presets.ClearPresets();
    if (flags & ScanOnWorker)
        ScanInBackground(flags);
    else
        ScanInPlace(flags);
}

void TPluginScanner::WaitForScanThread() {
    // A scan waiting for its own thread would never return. Outside a scan the id is 0, which
    // matches no thread.
    if (FScanningThreadId == GetCurrentThreadId())
        throw EInvalidOperation(L"The plugin scanner cannot be changed from within its own scan");
    if (FScanThread)
        FScanThread->WaitFor();
}

void TPluginScanner::ScanInPlace(TScanFlags flags) {
    {
        Running = true;
        // Cleared even when the scan throws, and before DoFinished, so that a handler finds the
        // scan over.
        const TFinally stop([this] { Running = false; });
        ScanInstalledPlugins(flags);
    }
    DoFinished();
}

void TPluginScanner::ScanInBackground(TScanFlags flags) {
    FScanThread = std::make_unique<TThread>([this, flags] { ScanInstalledPlugins(flags); });
    FScanThread->OnTerminate = Bind<&TPluginScanner::ScanThreadTerminated>(this);
    // Set before the start, because the worker skips its steps when it reads false. A failed start
    // resets it, as no termination will.
    Running = true;
    try {
        FScanThread->Start();
    } catch (...) {
        Running = false;
        throw;
    }
}

void TPluginScanner::ScanThreadTerminated(TObject*) {
    if (FDestroying)
        return;
    Log(L"Thread terminated");
    if (const std::exception_ptr error = FScanThread->FatalException()) {
        Log(L"Thread crashed: " + ExceptionMessage(error));
        OnThreadCrashed(error);
    }
    // The handler may have started the next scan.
    if (!FScanThread || FScanThread->Finished())
        Running = false;
    OnFinished(this);
}

void TPluginScanner::DoProgress(const std::wstring& text, TPlugClass plugClass, int position, int total) {
    OnProgress(this, text, plugClass);
    // For C:\VST\Synth.dll the status names Synth; a text that yields no name is shown whole.
    const std::wstring name = FileNameWithoutExt(ExcludeTrailingBackslash(text));
    ReportThreadStatus(this, Format(L"Scanning %s [%s]", name.empty() ? text : name, PlugClassToText(plugClass, true)),
                       position, total);
}

void TPluginScanner::DoFileChecked(const TPluginFileInfo& file) {
    OnFileChecked(this, file);
}

void TPluginScanner::DoFileDone(const std::wstring& fileName, TPlugClass plugClass, bool done) {
    OnFileDone(this, fileName, plugClass, done);
}

void TPluginScanner::DoStoring() {
    OnStoring(this);
    ReportThreadStatus(this, L"Storing plugin presets", 0, 0);
}

void TPluginScanner::DoNotify() {
    OnNotify(this);
}

void TPluginScanner::DoFinished() {
    OnFinished(this);
}

} // namespace rb
