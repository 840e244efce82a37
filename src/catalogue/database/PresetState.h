#pragma once

#include "catalogue/database/PluginPresetInfo.h"
#include "runtime/ByteReader.h"

namespace rb {

/// The content of an entry's state preset: what the workstation loads to get the plugin, as an effect or a generator
/// according to `plugClass` unless verification has told which it is. A foreign plugin is loaded through the
/// workstation's wrapper, so its preset is one of the wrapper's.
TBytes BuildPresetState(const TPluginPresetInfo& entry, TPlugClass plugClass);

} // namespace rb
