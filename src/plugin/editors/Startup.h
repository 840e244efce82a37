#pragma once

#include "runtime/Startup.h"

namespace rb {

TModuleList EditorModules();

} // namespace rb
