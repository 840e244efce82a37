#include "foundation/ShellFolders.h"

#include "runtime/Handles.h"
#include "runtime/Paths.h"

#include <shlobj.h>

namespace rb {
namespace {

static_assert(CsidlDocuments == CSIDL_PERSONAL && CsidlFonts == CSIDL_FONTS);
static_assert(CsidlProgramFiles == CSIDL_PROGRAM_FILES && CsidlCommonFiles == CSIDL_PROGRAM_FILES_COMMON);

constexpr DWORD PathCapacity = MAX_PATH + 1;

std::wstring AskShell(int csidl) {
    wchar_t path[PathCapacity] = {};
    if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, 0, path)))
        return {};
    return IncludeTrailingBackslash(path);
}

int Twin32(int csidl) {
    const int flags = csidl & CSIDL_FLAG_MASK;
    switch (csidl & ~CSIDL_FLAG_MASK) {
    case CSIDL_PROGRAM_FILES:
        return CSIDL_PROGRAM_FILESX86 | flags;
    case CSIDL_PROGRAM_FILES_COMMON:
        return CSIDL_PROGRAM_FILES_COMMONX86 | flags;
    default:
        return csidl;
    }
}

std::wstring TemporaryFolder() {
    wchar_t path[PathCapacity] = {};
    const DWORD length = GetTempPathW(PathCapacity, path);
    return length > 0 && length < PathCapacity ? IncludeTrailingBackslash(path) : L"c:\\Temp\\";
}

} // namespace

std::wstring GetSpecialFolderPath(int csidl) {
    LPITEMIDLIST location = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &location)))
        return {};
    const TUniqueHandle<void*, &CoTaskMemFree> owner(location);
    wchar_t path[PathCapacity] = {};
    return SHGetPathFromIDListW(location, path) ? IncludeTrailingBackslash(path) : std::wstring();
}

std::wstring GetDocumentsFolder() {
    return GetSpecialFolderPath(CSIDL_PERSONAL);
}

std::wstring GetAppDataFolder() {
    return GetSpecialFolderPath(CSIDL_APPDATA);
}

std::wstring GetCommonAppDataFolder() {
    return GetSpecialFolderPath(CSIDL_COMMON_APPDATA);
}

std::wstring GetProgramFilesFolder(int csidl, bool x64) {
    return AskShell(x64 ? csidl : Twin32(csidl));
}

std::wstring GetShellFolder(int csidl) {
    const std::wstring folder = AskShell(csidl);
    return folder.empty() ? TemporaryFolder() : folder;
}

} // namespace rb
