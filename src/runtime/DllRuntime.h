#pragma once

#include "runtime/Win32.h"

// What a DLL that links the C++ run-time library statically needs so that an unload leaves nothing behind.
//
// The run-time library keeps thread-local variables (the exception state among them) and waits at function-local
// statics through its threading library, which allocates a thread-local storage slot, semaphores and a record of
// each thread when first asked, and gives none of them back when the DLL goes while the process goes on. A host that
// loads the DLL a thousand times would run out of storage slots. So these DLLs bring their own thread-local
// variables and guards of statics over Windows' slot and slim locks, which this entry point gives back.
//
// Link with -Wl,--entry=RuntimeReleasingEntry, or call it from the DLL's own entry point.

extern "C" {
/// The C++ run-time library's entry point, with the thread-local storage made before it and given back after it.
/// Fails the load when Windows has no storage slot left.
BOOL WINAPI RuntimeReleasingEntry(HINSTANCE library, DWORD reason, void* reserved);
}
