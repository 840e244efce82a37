#pragma once

#include "runtime/Startup.h"

namespace rb {

TModuleList PluginModules();

} // namespace rb
