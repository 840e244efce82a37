#include "catalogue/database/FileReplacing.h"

#include "runtime/Exceptions.h"
#include "runtime/Files.h"
#include "runtime/Format.h"
#include "runtime/Handles.h"
#include "runtime/System.h"

namespace rb {

namespace {

bool Unprotect(const std::wstring& path) {
    return FileExists(path) && SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

/// A new file is asked for first: the database is written into empty folders, and under Wine a creation that may
/// replace costs a sixth more.
TKernelHandle CreateOver(const std::wstring& path, DWORD attributes, bool& created) {
    const auto create = [&](DWORD disposition) {
        return TKernelHandle(
            ValidOrNull(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, disposition, attributes, nullptr)));
    };
    created = true;
    if (TKernelHandle file = create(CREATE_NEW))
        return file;
    created = false;
    TKernelHandle file = create(CREATE_ALWAYS);
    if (!file) {
        const DWORD error = GetLastError();
        if (Unprotect(path))
            file = create(CREATE_ALWAYS);
        if (!file)
            throw EFCreateError(Format(L"Cannot create file \"%s\". %s", path, SysErrorMessage(error)));
    }
    return file;
}

void WriteAll(const std::wstring& path, const TKernelHandle& file, TByteSpan bytes) {
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
        throw EWriteError(Format(L"Cannot write file \"%s\". %s", path, SysErrorMessage(GetLastError())));
    if (written != bytes.size())
        throw EWriteError(
            Format(L"Cannot write file \"%s\". %u of %u bytes were written.", path, written, bytes.size()));
}

} // namespace

void WriteFileOver(const std::wstring& path, TByteSpan bytes) {
    bool created = false;
    WriteAll(path, CreateOver(path, FILE_ATTRIBUTE_NORMAL, created), bytes);
}

void WriteHiddenFileOver(const std::wstring& path, TByteSpan bytes) {
    bool created = false;
    WriteAll(path, CreateOver(path, FILE_ATTRIBUTE_HIDDEN, created), bytes);
    // Wine keeps the attributes of a file that it replaces.
    if (!created && !SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN))
        RaiseLastOSError(Format(L"Cannot hide file \"%s\"", path));
}

void CopyFileOver(const std::wstring& source, const std::wstring& target) {
    const auto copy = [&](BOOL failIfExists) { return CopyFileW(source.c_str(), target.c_str(), failIfExists); };
    // A copy that may replace looks for the target first, and under Wine that look reads the whole folder. Where a
    // folder holds thousands of files it doubles the cost, so the usual case, a new file, goes without it.
    if (copy(TRUE) || copy(FALSE))
        return;
    Unprotect(target);
    if (!copy(FALSE))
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
