#pragma once

#include "catalogue/database/NfoLines.h"

#include <optional>

// The keys of an entry's description file. Nothing here touches a disk or knows a folder.

namespace rb {

/// An entry as its description file states it: the paths still hold their macros.
struct TPresetDescription {
    std::wstring Name;
    std::wstring PresetFileName;
    std::vector<TPluginFileInfo> Files;
    /// Written for a new entry only, which also gets an icon and a colour; never read.
    std::optional<std::wstring> NewEntryTip;
    bool PathsHaveMacros = true; ///< Those of the files have none in version 1.
};

/// Reads versions 1 and 2; any other has no files. Raises EConvertError for a malformed GUID.
TPresetDescription ParsePresetNfo(TByteSpan bytes);

/// Writes version 2.
void PutPresetNfo(TNfoLines& lines, const TPresetDescription& description);

} // namespace rb
