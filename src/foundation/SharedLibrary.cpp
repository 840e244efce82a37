#include "foundation/SharedLibrary.h"

#include "foundation/ErrorMode.h"
#include "foundation/SharedFolders.h"
#include "runtime/Files.h"
#include "runtime/Paths.h"
#include "runtime/System.h"
#include "runtime/Text.h"

namespace rb {
namespace {

constexpr std::wstring_view X64Suffix = L"_x64.dll";

std::wstring SharedDllFolder;
std::wstring EngineFolder;
std::wstring ExecutableFolder;

std::wstring LibraryFileName(std::wstring_view name, bool x64) {
    std::wstring fileName(name);
    if (ExtractFileExt(name).empty())
        fileName += L".dll";
    if (!x64)
        return fileName;
    // Judged after the default extension, so that "Foo_x64" does not become Foo_x64_x64.dll.
    return ExtractFileName(EndsWithText(fileName, X64Suffix) ? fileName : ChangeFileExt(fileName, X64Suffix));
}

} // namespace

void InitLibraryFolders() {
    if (!SharedDllFolder.empty())
        return;
    ExecutableFolder = ExtractFilePath(ModuleFileName(nullptr));
    EngineFolder = GetHostEngineFolder();
    SharedDllFolder = GetSharedDllFolder();
    if (SharedDllFolder.empty())
        SharedDllFolder = EngineFolder;
}

void DoneLibraryFolders() {
    SharedDllFolder.clear();
    EngineFolder.clear();
    ExecutableFolder.clear();
}

std::wstring FindLibraryFile(std::wstring_view name, bool x64) {
    std::wstring fileName = LibraryFileName(name, x64);
    for (const std::wstring* folder : {&SharedDllFolder, &EngineFolder, &ExecutableFolder}) {
        // A folder that is not known must not turn into the current directory.
        if (!folder->empty() && FileExists(*folder + fileName))
            return *folder + fileName;
    }
    return fileName;
}

HMODULE LoadSharedLibrary(std::wstring_view name, bool x64) {
    InitLibraryFolders();
    const std::wstring path = FindLibraryFile(name, x64);
    const std::wstring folder = ExtractFilePath(path);
    SetDllDirectoryW((folder.empty() ? SharedDllFolder : folder).c_str());

    const TScopedErrorMode quiet(SEM_NOOPENFILEERRORBOX);
    return LoadLibraryW(path.c_str());
}

} // namespace rb
