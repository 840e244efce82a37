#pragma once

#include "foundation/ExecutableHeader.h"

#include <string_view>

// Classifies modules on disk. Nothing raises.

namespace rb {

TExecutableKind GetExecutableKind(std::wstring_view fileName);

/// Unknown also for a file that someone has open for writing.
TMachineKind GetImageMachineKind(std::wstring_view fileName);

bool IsImage64Bit(std::wstring_view fileName);

} // namespace rb
