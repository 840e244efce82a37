#pragma once

#include "runtime/Startup.h"

namespace rb {

TModuleList GuiModules();

} // namespace rb
