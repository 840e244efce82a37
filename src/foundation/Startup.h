#pragma once

#include "runtime/Startup.h"

namespace rb {

TModuleList FoundationModules();

} // namespace rb
