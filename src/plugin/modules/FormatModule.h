#pragma once

#include "plugin/modules/ModuleAbi.h"
#include "runtime/Handles.h"
#include "runtime/Text.h"

#include <string>
#include <string_view>

// What the back end and the catalogue both need for talking to a format module.

namespace rb {

/// Null when the library does not load, of which Windows then says nothing to the user.
TLibraryHandle LoadFormatModule(const std::wstring& fileName);

/// A text that is too long for its field is cut.
TModulePluginIdentity MakeModuleIdentity(TPlugClass plugClass, std::wstring_view name, std::wstring_view fileName,
                                         const TGuid& classID, std::int32_t uniqueID);
TModulePluginIdentity MakeModuleIdentity(const TPluginLoadInfo& loadInfo);

/// The text that `fill(buffer)` writes into an empty buffer of ModuleTextSize bytes, with or without a terminator.
template <typename Fill>
std::wstring ReadModuleText(Fill fill) {
    char buffer[ModuleTextSize] = {};
    fill(buffer);
    return FromUtf8(BoundedText(buffer));
}

} // namespace rb
