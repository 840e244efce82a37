#pragma once

#include "plugin/model/PluginRecords.h"
#include "runtime/Stream.h"

#include <string_view>

namespace rb {

/// Writes, at the stream's position, the state by which the workstation's wrapper knows which plugin to load.
/// `state` may be null; it is the plugin's own state, and is copied from its start.
void WritePluginStateRecord(TStream& stream, const TPluginLoadInfo& loadInfo, bool only64Bit, bool lacksOneBitSize,
                            std::wstring_view vendor, TStream* state);

} // namespace rb
