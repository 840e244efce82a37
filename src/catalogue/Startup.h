#pragma once

#include "runtime/Startup.h"

namespace rb {

TModuleList CatalogueModules();

} // namespace rb
