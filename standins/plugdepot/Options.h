#pragma once

#include "runtime/Exceptions.h"

#include <string>
#include <string_view>
#include <vector>

namespace rb::plugdepot {

using EUsageError = EKind<struct TUsageTag>;

extern const wchar_t Usage[];

struct TOptions {
    std::wstring HostFolder;
    std::vector<std::wstring> VstFolders;
    bool DeepScan = false;
    bool Help = false;
};

/// Takes the command line as Windows has it, with the program's name. The C run-time library's split is of no use:
/// it takes the backslash that ends a quoted folder for an escape. Raises EUsageError.
TOptions ParseOptions(std::wstring_view commandLine);

} // namespace rb::plugdepot
