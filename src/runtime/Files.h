#pragma once

#include "runtime/ByteReader.h"

#include <string>
#include <vector>

namespace rb {

/// False for a folder.
bool FileExists(const std::wstring& path);
bool DirectoryExists(const std::wstring& path);

/// Creates the folder and its missing parents; true when it exists afterwards.
bool ForceDirectories(const std::wstring& folder);

/// The absolute path, with "." and ".." resolved.
std::wstring ExpandFileName(const std::wstring& path);

/// The whole file. These raise EStreamError.
TBytes ReadAllBytes(const std::wstring& path);
void WriteAllBytes(const std::wstring& path, TByteSpan bytes);

struct TFolderEntry {
    std::wstring Name;
    std::uint32_t Attributes = 0; ///< FILE_ATTRIBUTE_… bits.
    std::int64_t Size = 0;
    std::int64_t WriteTime = 0; ///< A FILETIME.

    bool IsFolder() const;
    bool IsHidden() const;
    /// A junction or a symbolic link: following it may lead out of the tree, or round in a circle.
    bool IsLink() const;
};

/// The files and folders that match a pattern such as "C:\a\*", in the file system's order, without "." and "..".
std::vector<TFolderEntry> FindEntries(const std::wstring& pattern);

} // namespace rb
