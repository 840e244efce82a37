#pragma once

#include "runtime/Startup.h"

namespace rb {

TModuleList InstrumentModules();

} // namespace rb
