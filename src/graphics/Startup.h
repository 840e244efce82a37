#pragma once

#include "runtime/Startup.h"

namespace rb {

TModuleList GraphicsModules();

} // namespace rb
