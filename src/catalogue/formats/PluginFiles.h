#pragma once

#include "plugin/model/PluginFormat.h"

#include <string>
#include <string_view>
#include <vector>

// How the file-based formats find their plugins.

namespace rb {

struct TFoundFile {
    std::wstring Name;
    std::int64_t Size = 0;

    bool operator==(const TFoundFile&) const = default;
};

/// Appends the matching files to `list` in the order of the file system, and tells whether there were any.
/// `extensions` are in upper case, with their dot; none admits every file. `options` are those of ScanFolderFiles.
/// System files are skipped, and a link is followed unless it leads back to a folder that is being searched.
bool SearchFiles(std::wstring_view folder, const std::vector<std::wstring>& extensions, std::vector<TFoundFile>& list,
                 int options);

/// "Synth (64bit).dll", "Synth_x64.dll" and "Synth32.dll" all give "Synth.dll". The folder stays.
std::wstring StripBitnessSuffix(std::wstring_view fileName);

/// What the files of one plugin share: the name without folder, extension and bitness suffix.
std::wstring PluginBaseName(std::wstring_view fileName);

/// Appends a record for every file with that extension at any depth below `searchPath`, with what can be told of it
/// without loading it. A file that is no 64-bit module counts as a 32-bit one.
void ListPluginFiles(const TPluginFormat& format, std::wstring_view searchPath, const std::wstring& extension,
                     TPlugClass plugClass, std::vector<TPluginFileInfo>& list);

/// The path of a file with the name and bit size of `file`, or nothing. It is sought in `likelyFolder`, which may be
/// empty, and then below each of `folders`, where a name without an extension gets the given one.
std::wstring FindMovedPluginFile(const TPluginFileInfo& file, std::wstring_view extension,
                                 const std::wstring& likelyFolder, const std::vector<std::wstring>& folders);

} // namespace rb
