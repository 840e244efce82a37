/*
 * Starts a process and hands its handle to the caller.
 */
#include "support/Programs.h"

#include "runtime/System.h"

namespace rb {

TKernelHandle StartProgram(std::wstring commandLine) {
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into the command line, hence the by-value string and its mutable
    // buffer.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        RaiseLastOSError(L"Cannot start " + commandLine);
    CloseHandle(started.hThread);
    return TKernelHandle(started.hProcess);
}

} // namespace rb
