/*
 * Answers questions about paths, creates and lists folders, and moves whole files through a
 * temporary TFileStream that closes with its statement. Failure shows in the result of the path
 * and folder functions, as false or something empty, while reading and writing raise.
 */
#include "runtime/Files.h"

#include "runtime/FileStream.h"
#include "runtime/Paths.h"

namespace rb {
namespace {

// The high half is widened before the shift, since shifting 32 bits by 32 is undefined. High 1 and
// low 2 give 4,294,967,298.
std::int64_t JoinHalves(DWORD high, DWORD low) {
    return static_cast<std::int64_t>(std::uint64_t{high} << 32 | low);
}

} // namespace

bool FileExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ForceDirectories(const std::wstring& folder) {
    if (DirectoryExists(folder))
        return true;
    const std::wstring path = ExcludeTrailingBackslash(folder);
    const std::wstring parent = ExtractFileDir(path);
    // Parents are made first. One that is empty or no shorter than the path ends the recursion, so
    // a root cannot call itself for ever.
    if (!parent.empty() && parent.size() < path.size() && !ForceDirectories(parent))
        return false;
    // CreateDirectoryW also fails if the folder has appeared since the first check, for instance
    // from another process; the second look counts that as success.
    return CreateDirectoryW(path.c_str(), nullptr) || DirectoryExists(path);
}

std::wstring ExpandFileName(const std::wstring& path) {
    // Without a buffer the call returns the length including the terminating null, with one it
    // returns the length without: for "C:\a" first 5, then 4, so the resize drops the null.
    std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
    full.resize(GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
    return full;
}

TBytes ReadAllBytes(const std::wstring& path) {
    return TFileStream(path, TFileMode::Read).ReadToEnd();
}

void WriteAllBytes(const std::wstring& path, TByteSpan bytes) {
    TFileStream(path, TFileMode::Create).WriteBytes(bytes);
}

bool TFolderEntry::IsFolder() const {
    return Attributes & FILE_ATTRIBUTE_DIRECTORY;
}
bool TFolderEntry::IsHidden() const {
    return Attributes & FILE_ATTRIBUTE_HIDDEN;
}
bool TFolderEntry::IsLink() const {
    return Attributes & FILE_ATTRIBUTE_REPARSE_POINT;
}

std::vector<TFolderEntry> FindEntries(const std::wstring& pattern) {
    std::vector<TFolderEntry> entries;
    WIN32_FIND_DATAW found;
    const TFindHandle search(ValidOrNull(FindFirstFileW(pattern.c_str(), &found)));
    // When the search cannot start, search is null and the list stays empty.
    for (bool more = search != nullptr; more; more = FindNextFileW(search.get(), &found)) {
        std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            entries.push_back({std::move(name), found.dwFileAttributes,
                               JoinHalves(found.nFileSizeHigh, found.nFileSizeLow),
                               JoinHalves(found.ftLastWriteTime.dwHighDateTime, found.ftLastWriteTime.dwLowDateTime)});
    }
    return entries;
}

} // namespace rb
