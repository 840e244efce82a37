#pragma once

#include "catalogue/scanner/ThreadedActivity.h"

#include <string>

// An installation brings a plugin database, from which the user's gets what it lacks.

namespace rb {

// Flags of CopyFactoryPluginDatabase.
constexpr int CopyExistingFolders = 0x01; ///< Also into folders that the target has.
constexpr int CopyTestOnly = 0x02;        ///< Only tells whether anything would be copied.

/// Copies the three top folders, and the description files beside them, that `target` lacks, and tells whether there
/// were any. Both folders end in a backslash; with an empty one nothing happens. Raises EOSError.
bool CopyFactoryPluginDatabase(const std::wstring& source, const std::wstring& target, int flags);

/// Makes that copy in the background, once, shortly after Start. Set the fields before.
class TCopyPluginDBThread final : public TThreadedActivity {
public:
    explicit TCopyPluginDBThread(TObject* scanner);
    ~TCopyPluginDBThread() override { Stop(); }

    std::wstring SourceFolder;
    std::wstring TargetFolder;
    /// Raised on the activity's thread, with the scanner as its sender.
    TNotifyEvent OnDone;

private:
    bool Run() override;

    TObject* const FScanner;
};

} // namespace rb
