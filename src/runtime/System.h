#pragma once

#include "runtime/Guid.h"
#include "runtime/Win32.h"

#include <string>
#include <string_view>

namespace rb {

/// The library or program that this code is linked into.
HMODULE ThisModule();

/// The full path of a module's file; for no module, of the process's program. Empty on failure.
std::wstring ModuleFileName(HMODULE module);

/// An export of a module as a pointer of the given type; null when the module or the name is missing.
template <typename FunctionPointer>
FunctionPointer FindExport(HMODULE module, const char* name) {
    return reinterpret_cast<FunctionPointer>(reinterpret_cast<void*>(module ? GetProcAddress(module, name) : nullptr));
}

/// Windows' own text for an error code.
std::wstring SysErrorMessage(DWORD error);

/// Raises EOSError with "<what>: <Windows' text for the last error>".
[[noreturn]] void RaiseLastOSError(std::wstring_view what);

/// A new, unique GUID.
TGuid CreateGuid();

} // namespace rb
