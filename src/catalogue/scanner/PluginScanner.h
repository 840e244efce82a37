#pragma once

#include "catalogue/database/PluginPresetList.h"
#include "catalogue/scanner/FactoryDatabase.h"
#include "catalogue/scanner/PluginScanning.h"
#include "catalogue/scanner/SearchPaths.h"

#include <atomic>
#include <optional>

namespace rb {

/// Keeps the plugin database up to date: finds the files in the search paths, verifies the new and changed ones, and
/// stores the result.
///
/// It belongs to the main thread. During a background scan the worker alone uses SearchPaths and Presets, and raises
/// every event but OnFinished and OnThreadCrashed; nothing is locked.
class TPluginScanner : public TObject {
public:
    explicit TPluginScanner(std::wstring_view hostFolder);
    /// Cancels a background scan and waits for it.
    ~TPluginScanner() override;

    /// A scan is in progress. Clearing it, from any thread, ends the scan at its next step with nothing stored.
    std::atomic<bool> Running = false;
    /// A scan starts by reading the user's search paths.
    bool ReloadSearchPaths = true;
    TLogger* Logger = nullptr;
    TPluginSearchPathList SearchPaths;
    TPluginPresetList Presets;
    /// By default, files of either bit size join one entry, and so do a plugin's VST 2 and VST 3 editions.
    std::uint8_t CombineFlags = 0x03;

    /// A search path, or a new file, is being looked at.
    TMethod<void(TObject* sender, const std::wstring& text, TPlugClass plugClass)> OnProgress;
    TMethod<void(TObject* sender, const TPluginFileInfo& file)> OnFileChecked;
    TMethod<void(TObject* sender, const std::wstring& fileName, TPlugClass plugClass, bool done)> OnFileDone;
    TNotifyEvent OnStoring;
    /// For descendants; the scanner itself never raises it.
    TNotifyEvent OnNotify;
    TNotifyEvent OnFinished;
    /// A background scan ended by an exception. OnFinished follows.
    TMethod<void(const std::exception_ptr& error)> OnThreadCrashed;

    // Each ends in a backslash, or is empty when there is none.
    const std::wstring& HostFolder() const { return FHostFolder; }
    const std::wstring& DatabaseFolder() const { return FDatabaseFolder; }
    const std::wstring& FactoryDatabaseFolder() const { return FFactoryDatabaseFolder; }
    /// Waits for a background scan first.
    void SetFolders(std::wstring_view hostFolder);

    /// Waits for a background scan first; a scan in this process then takes over that one's OnFinished.
    /// An exception of a scan in place passes to the caller. Raises EInvalidOperation when called from within a scan.
    void StartPluginScan(TScanFlags flags);
    /// Returns once the worker has left the search paths, the entries and the formats alone.
    void WaitForScanThread();

    /// Gives the user's database what it lacks of the installation's. `onDone` is raised only if it lacked something.
    /// The copy runs in the background only once.
    void CopyFactoryDatabase(bool background, TNotifyEvent onDone);
    /// Reads the user's search paths, unless that was done in the ten seconds before `now`.
    void ReloadSearchPathsThrottled(TMilliseconds now);

    void Log(std::wstring_view text, int indent = 0) const { LogTo(Logger, text, indent); }

protected:
    virtual void DoProgress(const std::wstring& text, TPlugClass plugClass, int position, int total);
    virtual void DoFileChecked(const TPluginFileInfo& file);
    virtual void DoFileDone(const std::wstring& fileName, TPlugClass plugClass, bool done);
    virtual void DoStoring();
    virtual void DoNotify();
    virtual void DoFinished();

private:
    using TFileList = std::vector<TPluginFileInfo>;

    void ScanInPlace(TScanFlags flags);
    void ScanInBackground(TScanFlags flags);
    void ScanThreadTerminated(TObject* sender);

    // The steps of a scan
    void ScanInstalledPlugins(TScanFlags flags);
    void LoadDatabase(bool retry);
    void DropMissingFiles();
    bool DropMissingFile(const TPluginFileInfo& file) const;
    void DropUnverifiedFiles(bool retry);
    TFileList FindFiles();
    void FindInSearchPaths(TPluginFormat& format, TFileList& files);
    void VerifyFiles(TFileList& files, TScanFlags flags);
    void AddFiles(const TFileList& files);
    void StoreDatabase();

    std::wstring FHostFolder;
    std::wstring FDatabaseFolder;
    std::wstring FFactoryDatabaseFolder;
    std::optional<TMilliseconds> FLastReload;
    std::atomic<DWORD> FScanningThreadId = 0;
    bool FDestroying = false;
    TCopyPluginDBThread FCopyActivity{this};
    std::unique_ptr<TThread> FScanThread; ///< Of the last background scan.
};

} // namespace rb
