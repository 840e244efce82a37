#include "catalogue/database/FileReplacing.h"

#include "runtime/Exceptions.h"
#include "runtime/Files.h"
#include "runtime/Format.h"
#include "runtime/System.h"

namespace rb {

namespace {

bool Unprotect(const std::wstring& path) {
    return FileExists(path) && SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

} // namespace

void WriteFileOver(const std::wstring& path, TByteSpan bytes) {
    try {
        WriteAllBytes(path, bytes);
    } catch (const EFCreateError&) {
        if (!Unprotect(path))
            throw;
        WriteAllBytes(path, bytes);
    }
}

void CopyFileOver(const std::wstring& source, const std::wstring& target) {
    const auto copy = [&] { return CopyFileW(source.c_str(), target.c_str(), FALSE); };
    if (copy())
        return;
    Unprotect(target);
    if (!copy())
        RaiseLastOSError(Format(L"Cannot copy \"%s\" to \"%s\"", source, target));
}

void RequireFolder(const std::wstring& folder) {
    if (!ForceDirectories(folder))
        throw EOSError(Format(L"Cannot create the folder \"%s\"", folder));
}

void CopyFolderTree(const std::wstring& source, const std::wstring& target) {
    RequireFolder(target);
    for (const TFolderEntry& entry : FindEntries(source + L"*.*")) {
        if (!entry.IsFolder())
            CopyFileOver(source + entry.Name, target + entry.Name);
        else if (!entry.IsLink())
            CopyFolderTree(source + entry.Name + L'\\', target + entry.Name + L'\\');
    }
}

} // namespace rb
