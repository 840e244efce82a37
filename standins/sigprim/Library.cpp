// The library's entry point.

#include "runtime/LibraryUnload.h"
#include "runtime/Win32.h"

// A null `reserved` on detach means that the process lives on after the unload.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* reserved) {
    if (reason == DLL_PROCESS_DETACH && !reserved)
        rb::FreeRuntimeReserve();
    return TRUE;
}
