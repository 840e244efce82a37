#pragma once

#include "runtime/Startup.h"

namespace rb {

TModuleList WindowingModules();

} // namespace rb
