#pragma once

// Each of our libraries carries its own copy of the C++ run-time library, linked in statically. When a library is
// unloaded while the process lives on, that copy shuts down without giving back the reserve that it keeps for
// exceptions thrown when memory is short, and the process's heap would lose it at every load.

namespace __gnu_cxx {
/// The run-time library's own; no header declares it.
void __freeres();
} // namespace __gnu_cxx

namespace rb {

/// Gives the reserve back. Call it on DLL_PROCESS_DETACH when the process is not ending, as late as can be: an
/// exception thrown after it still works, unless memory has run out.
inline void FreeRuntimeReserve() {
    __gnu_cxx::__freeres();
}

} // namespace rb
