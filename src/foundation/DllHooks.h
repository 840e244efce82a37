#pragma once

#include "runtime/Win32.h"

// Keeps a plugin that is loaded quietly from stopping the process with a message or an error box.
// For the thread that loads and frees plugins.

namespace rb {

/// Switches off Windows' error boxes for good. With `withCrashExit`, NullAccessViolationHandler also gets the first
/// look at every exception of the process, until DoneDllHooks.
void SetSilentErrorMode(bool withCrashExit);

/// Ends the process with exit code 0 on an access to address 0, and passes on everything else.
LONG WINAPI NullAccessViolationHandler(EXCEPTION_POINTERS* exception);

/// Makes the module's calls of SetErrorMode, and perhaps of the MessageBox functions, do nothing and return 0.
/// One module is hooked at a time: the hooks of an earlier call are removed.
void InstallDllHooks(HMODULE module, bool withMessageBoxes);
void RemoveDllHooks();

/// Removes the hooks and the exception handler, which must not outlive our code.
void DoneDllHooks();

} // namespace rb
