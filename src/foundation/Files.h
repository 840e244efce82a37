#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// File and folder routines for any thread. None raises: a failure gives false, 0 or an empty text.

namespace rb {

/// Never lets Windows ask for a missing disk. False for a folder.
bool FileExistsQuiet(std::wstring_view fileName);

std::int64_t GetFileSizeOf(std::wstring_view fileName);

/// `fileName` when it is free, else the first free name with a higher number: Song_2.wav follows Song.wav, and
/// Song_8.wav follows Song_7.wav.
std::wstring MakeUniqueFileName(std::wstring_view fileName);

/// Deletes a folder with all that it holds, read-only files too, and tells whether the folder is gone.
/// A link to a folder is removed without being entered. The root of a drive or share is left alone.
bool DeleteFolderTree(std::wstring_view folder);

/// A new GUID in registry form, which makes a name that nobody else uses.
std::wstring NewGuidString();

enum class TBitFilter { Any, Only32, Only64 };

/// The full path of the first `fileName` in or below `folder`, depth first, or empty. Only32 accepts whatever is not a
/// 64-bit image. `abort` may be empty; it is asked once for each folder, and after true no further one is entered.
std::wstring FindFileInTree(std::wstring_view fileName, std::wstring_view folder, const std::function<bool()>& abort,
                            TBitFilter filter);

// Options of ScanFolderFiles.
constexpr int ScanRelativeNames = 0x01;
constexpr int ScanDropExtensions = 0x02;
constexpr int ScanSubfolders = 0x04;
constexpr int ScanTestOnly = 0x08; ///< Stops at the first match and adds nothing.
constexpr int ScanHidden = 0x10;

/// Appends the matching files to `list`, and tells whether there were any. `extensions` are in upper case, with their
/// dot; none admits every file. A folder's files follow those of its subfolders, each level in natural order.
/// System files are skipped.
bool ScanFolderFiles(std::wstring_view folder, const std::vector<std::wstring>& extensions,
                     std::vector<std::wstring>& list, int options);

} // namespace rb
