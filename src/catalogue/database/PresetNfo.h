#pragma once

#include "catalogue/database/PluginPresetInfo.h"
#include "runtime/ByteReader.h"

// An entry's description file on disk. The two folders are what the path macros in it stand for.

namespace rb {

/// Nothing when the file is missing or lists no plugin file. With `useStateFallback`, the preset beside the file stands
/// in for a named one that is gone. Raises EStreamError, and EConvertError for a malformed GUID.
std::optional<TPluginPresetInfo> ReadPresetNfo(const std::wstring& fileName, std::wstring_view databaseFolder,
                                               std::wstring_view hostFolder, bool useStateFallback);

/// The file is hidden. Returns what it wrote. Raises EStreamError.
TBytes WritePresetNfo(const std::wstring& fileName, std::wstring_view databaseFolder, std::wstring_view hostFolder,
                      const TPluginPresetInfo& entry);

} // namespace rb
