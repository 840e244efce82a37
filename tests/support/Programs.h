#pragma once

#include "runtime/Handles.h"

#include <string>

namespace rb {

/// Starts a program of ours, named first in the command line, and answers its process.
/// Raises EOSError when it cannot be started.
TKernelHandle StartProgram(std::wstring commandLine);

} // namespace rb
