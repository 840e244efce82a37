#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rb {

struct TVst3PresetFile {
    std::wstring Name; ///< Such as "VST - User\Leads\Bright".
    std::wstring Path;

    bool operator==(const TVst3PresetFile&) const = default;
};

/// The .vstpreset files that the user, the user's installers and the machine's installers keep for a plugin, in that
/// order. Whatever the two names hold, the search stays below the preset folders.
std::vector<TVst3PresetFile> ScanPresetFolders(std::wstring_view vendor, std::wstring_view pluginName);

} // namespace rb
