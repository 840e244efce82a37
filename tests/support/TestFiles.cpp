/*
 * Locates test files relative to the running program and manages temporary folders, whose Write
 * and Copy calls all end in the byte version of Write.
 */
#include "support/TestFiles.h"

#include "runtime/Files.h"
#include "runtime/Paths.h"
#include "runtime/System.h"

namespace rb {
namespace {

// The folder must end in a backslash, as names are appended directly.
void RemoveTree(const std::wstring& folder) {
    for (const TFolderEntry& entry : FindEntries(folder + L"*")) {
        const std::wstring path = folder + entry.Name;
        // Removes the link itself and does not descend, so the files in its target survive.
        if (entry.IsFolder() && entry.IsLink()) {
            RemoveDirectoryW(path.c_str());
            continue;
        }
        // DeleteFileW refuses read-only files.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (entry.IsFolder())
            RemoveTree(path + L'\\');
        else
            DeleteFileW(path.c_str());
    }
    // Comes last, since only an empty folder can be removed.
    RemoveDirectoryW(folder.c_str());
}

} // namespace

std::wstring BuildPath(std::wstring_view relative) {
    // Goes up from the program's own folder to its parent: build\bin\x.exe gives build\.
    return ExtractFilePath(ExtractFileDir(ModuleFileName(nullptr))).append(relative);
}

std::wstring StagePath(std::wstring_view relative) {
    return BuildPath(L"stage\\").append(relative);
}
std::wstring FixturePath(std::wstring_view relative) {
    return BuildPath(L"fixtures\\").append(relative);
}

// Part of a new GUID names the folder, so programs that run at once do not share one.
TTempFolder::TTempFolder() : FPath(BuildPath(L"temp\\") + GuidToString(CreateGuid()).substr(1, 13) + L'\\') {
    ForceDirectories(FPath);
}

TTempFolder::~TTempFolder() {
    RemoveTree(FPath);
}

std::wstring TTempFolder::Write(std::wstring_view relative, TByteSpan bytes) const {
    std::wstring path = Path(relative);
    ForceDirectories(ExtractFileDir(path));
    WriteAllBytes(path, bytes);
    return path;
}

std::wstring TTempFolder::Write(std::wstring_view relative, std::string_view text) const {
    return Write(relative, TBytes(text.begin(), text.end()));
}

std::wstring TTempFolder::Copy(const std::wstring& source, std::wstring_view relative) const {
    return Write(relative, ReadAllBytes(source));
}

} // namespace rb
