/*
 * Copies into a target the top folders and descriptions of a plugin database that it lacks, either
 * directly or from a thread that reports to its scanner afterwards.
 */
#include "catalogue/scanner/FactoryDatabase.h"

#include "catalogue/database/DatabaseNames.h"
#include "catalogue/database/FileReplacing.h"
#include "runtime/Files.h"
#include "runtime/Paths.h"

namespace rb {

namespace {

constexpr std::wstring_view TopFolders[] = {InstalledFolderName, EffectsFolderName, GeneratorsFolderName};
constexpr TMilliseconds CopyDelay = 250;

bool CopyFolder(const std::wstring& source, const std::wstring& target, int flags) {
    if (!DirectoryExists(source) || (DirectoryExists(target) && !(flags & CopyExistingFolders)))
        return false;
    if (!(flags & CopyTestOnly))
        CopyFolderTree(source, target);
    return true;
}

// A description that exists is kept, even with CopyExistingFolders.
bool CopyDescription(const std::wstring& source, const std::wstring& target, int flags) {
    if (!FileExists(source) || FileExists(target))
        return false;
    if (!(flags & CopyTestOnly)) {
        RequireFolder(ExtractFilePath(target));
        CopyFileOver(source, target);
    }
    return true;
}

} // namespace

bool CopyFactoryPluginDatabase(const std::wstring& source, const std::wstring& target, int flags) {
    if (source.empty() || target.empty())
        return false;
    bool lacking = false;
    for (const std::wstring_view name : TopFolders) {
        const std::wstring folder(name);
        // The description lies beside its folder and not in it, hence the name without the final
        // backslash.
        const std::wstring description = ExcludeTrailingBackslash(name).append(DescriptionExtension);
        // The operator |= makes both calls run each time; with || the copying would end at the
        // first success.
        lacking |= CopyFolder(source + folder, target + folder, flags);
        lacking |= CopyDescription(source + description, target + description, flags);
    }
    return lacking;
}

TCopyPluginDBThread::TCopyPluginDBThread(TObject* scanner) : TThreadedActivity(CopyDelay, false), FScanner(scanner) {}

bool TCopyPluginDBThread::Run() {
    // Both folders have to be set before this runs, as an empty one makes the copy do nothing.
    // OnDone follows whether or not anything was copied.
    CopyFactoryPluginDatabase(SourceFolder, TargetFolder, 0);
    OnDone(FScanner);
    return true;
}

} // namespace rb
