#pragma once

#include "runtime/Win32.h"

#include <string>
#include <string_view>

// Finds and loads the sibling libraries that Korvell products share. For start-up and the main thread.

namespace rb {

/// Works out the three folders that are searched. Does nothing while the shared-DLL folder is known.
void InitLibraryFolders();
void DoneLibraryFolders();

/// The library's path in the shared-DLL folder, the host engine's folder or the executable's folder, whichever holds it
/// first; else its bare name. With `x64`, Foo.dll is sought as Foo_x64.dll.
std::wstring FindLibraryFile(std::wstring_view name, bool x64);

/// Loads what FindLibraryFile names, without an error box, and leaves its folder as the process's DLL directory.
/// Returns null on failure. The caller frees the module.
HMODULE LoadSharedLibrary(std::wstring_view name, bool x64);

} // namespace rb
