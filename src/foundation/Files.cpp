#include "foundation/Files.h"

#include "foundation/ErrorMode.h"
#include "runtime/Exceptions.h"
#include "runtime/FileStream.h"
#include "runtime/Files.h"
#include "runtime/Format.h"
#include "runtime/Paths.h"
#include "runtime/System.h"
#include "runtime/Text.h"

namespace rb {
namespace {

/// "Song_7" as "Song" and 7. A name without such a suffix counts as number 1.
struct TNumberedName {
    std::wstring Stem;
    std::int64_t Number;
};

TNumberedName SplitNumber(const std::wstring& base) {
    const std::size_t beforeDigits = base.find_last_not_of(L"0123456789");
    if (beforeDigits == std::wstring::npos || base[beforeDigits] != L'_')
        return {base, 1};
    return {base.substr(0, beforeDigits), ParseInt(base.substr(beforeDigits + 1)).value_or(0)};
}

/// Judges the resolved path, since "C:\Temp\.." is a root too.
bool IsRootFolder(const std::wstring& folder) {
    std::vector<std::wstring> parts = Split(ExpandFileName(folder), L'\\');
    const bool startsWithServer = parts.size() > 1 && parts[0].empty() && parts[1].empty();
    std::erase(parts, L"");
    // \\server\share and \\?\C: have two parts; \\?\UNC\server\share has four.
    const bool longShare = startsWithServer && parts.size() > 1 && parts[0] == L"?" && SameText(parts[1], L"UNC");
    const std::size_t rootParts = longShare ? 4 : startsWithServer ? 2 : 1;
    return parts.size() <= rootParts;
}

bool RemoveEntry(const std::wstring& path, DWORD attributes) {
    const bool isFolder = attributes & FILE_ATTRIBUTE_DIRECTORY;
    const auto remove = isFolder ? RemoveDirectoryW : DeleteFileW;
    // What a link leads to lies outside the tree.
    if (isFolder && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        for (const TFolderEntry& entry : FindEntries(path + L"\\*.*"))
            RemoveEntry(path + L'\\' + entry.Name, entry.Attributes);
    }
    if (remove(path.c_str()))
        return true;
    return attributes & FILE_ATTRIBUTE_READONLY && SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL) &&
           remove(path.c_str());
}

} // namespace

bool FileExistsQuiet(std::wstring_view fileName) {
    const TScopedErrorMode quiet(SEM_FAILCRITICALERRORS);
    return FileExists(std::wstring(fileName));
}

std::int64_t GetFileSizeOf(std::wstring_view fileName) {
    try {
        return TFileStream(std::wstring(fileName), TFileMode::ReadShared).Size();
    } catch (const EStreamError&) {
        return 0;
    }
}

std::wstring MakeUniqueFileName(std::wstring_view fileName) {
    const std::wstring extension = ExtractFileExt(fileName);
    TNumberedName name = SplitNumber(ChangeFileExt(fileName, L""));
    std::wstring candidate(fileName);
    while (FileExistsQuiet(candidate))
        candidate = Format(L"%s_%d%s", name.Stem, ++name.Number, extension);
    return candidate;
}

bool DeleteFolderTree(std::wstring_view folder) {
    const std::wstring withBackslash = IncludeTrailingBackslash(folder);
    if (folder.empty() || IsRootFolder(withBackslash))
        return false;
    const std::wstring path = ExcludeTrailingBackslash(ExpandFileName(withBackslash));
    return DirectoryExists(path) && RemoveEntry(path, GetFileAttributesW(path.c_str()));
}

std::wstring NewGuidString() {
    return GuidToString(CreateGuid());
}

} // namespace rb
