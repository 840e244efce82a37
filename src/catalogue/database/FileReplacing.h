#pragma once

#include "runtime/ByteReader.h"

#include <string>

// Windows refuses to write over a hidden file, and the database is full of them. These replace whatever is in the way,
// and raise an Exception that names the file when they fail.

namespace rb {

void WriteFileOver(const std::wstring& path, TByteSpan bytes);
/// The file is hidden from the start, which spares another call to the file system for each file.
void WriteHiddenFileOver(const std::wstring& path, TByteSpan bytes);
void CopyFileOver(const std::wstring& source, const std::wstring& target);

/// Creates the folder and its missing parents.
void RequireFolder(const std::wstring& folder);

/// Both folders end in a backslash. Links to folders are not followed.
void CopyFolderTree(const std::wstring& source, const std::wstring& target);

} // namespace rb
