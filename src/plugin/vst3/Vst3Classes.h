#pragma once

#include "plugin/model/PluginFileInfo.h"
#include "plugin/vst3/Vst3Base.h"

#include <vector>

namespace rb {

/// Appends a verified record for each audio class of an opened module, and tells whether there were any.
bool ListVST3FactoryClasses(IPluginFactory& factory, std::wstring_view modulePath, std::vector<TPluginFileInfo>& list,
                            bool is64);

} // namespace rb
