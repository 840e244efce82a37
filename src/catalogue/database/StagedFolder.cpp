#include "catalogue/database/StagedFolder.h"

#include "catalogue/database/FileReplacing.h"
#include "foundation/Files.h"
#include "runtime/Exceptions.h"
#include "runtime/Files.h"
#include "runtime/Format.h"
#include "runtime/Paths.h"
#include "runtime/System.h"

namespace rb {

namespace {

constexpr wchar_t NewSuffix[] = L".new";
constexpr wchar_t OldSuffix[] = L".old";
constexpr wchar_t LockSuffix[] = L".lock";

/// Null while another holds it. The file goes with its handle, so that a crash leaves nothing locked.
TKernelHandle TryLock(const std::wstring& folder) {
    return TKernelHandle(ValidOrNull(CreateFileW((folder + LockSuffix).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                                 FILE_FLAG_DELETE_ON_CLOSE, nullptr)));
}

bool Rename(const std::wstring& from, const std::wstring& to) {
    return MoveFileExW(from.c_str(), to.c_str(), 0);
}

bool SwapWasInterrupted(const std::wstring& folder) {
    return !DirectoryExists(folder) && DirectoryExists(folder + OldSuffix);
}

void RemoveLeftover(const std::wstring& folder) {
    if (DirectoryExists(folder) && !DeleteFolderTree(folder))
        throw EOSError(Format(L"Cannot delete the folder \"%s\"", folder));
}

} // namespace

TStagedFolder::TStagedFolder(std::wstring_view folder) : FFolder(ExcludeTrailingBackslash(folder)) {
    Recover(FFolder);
    RequireFolder(ExtractFilePath(FFolder));
    FLock = TryLock(FFolder);
    if (!FLock)
        RaiseLastOSError(Format(L"Cannot lock the folder \"%s\"", FFolder));
    RemoveLeftover(FFolder + NewSuffix);
    RequireFolder(FFolder + NewSuffix);
}

TStagedFolder::~TStagedFolder() {
    DeleteFolderTree(FFolder + NewSuffix);
}

std::wstring TStagedFolder::Path(std::wstring_view relative) const {
    return Format(L"%s%s\\%s", FFolder, NewSuffix, relative);
}

void TStagedFolder::Commit() {
    const std::wstring old = FFolder + OldSuffix;
    const std::wstring failure = Format(L"Cannot replace the folder \"%s\"", FFolder);
    if (DirectoryExists(FFolder)) {
        RemoveLeftover(old);
        if (!Rename(FFolder, old))
            RaiseLastOSError(failure);
    }
    if (!Rename(FFolder + NewSuffix, FFolder)) {
        const DWORD error = GetLastError();
        Rename(old, FFolder);
        SetLastError(error);
        RaiseLastOSError(failure);
    }
    DeleteFolderTree(old);
}

void TStagedFolder::Recover(std::wstring_view folder) {
    const std::wstring path = ExcludeTrailingBackslash(folder);
    if (path.empty() || !SwapWasInterrupted(path))
        return;
    if (const TKernelHandle lock = TryLock(path))
        Rename(path + OldSuffix, path);
}

} // namespace rb
