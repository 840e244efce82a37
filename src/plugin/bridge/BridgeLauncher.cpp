/*
 * Holds the bridge folder and the process starter in one object that exists between
 * InitBridgeLauncher and DoneBridgeLauncher. The folder and queue functions dereference it
 * unchecked, so they may be called only in that span.
 */
#include "plugin/bridge/BridgeLauncher.h"

#include "runtime/Format.h"
#include "runtime/Paths.h"

namespace rb {
namespace {

struct TLauncher {
    std::wstring Folder;
    TBridgeLoaderQueue Queue;
};

std::unique_ptr<TLauncher> Launcher;

} // namespace

void InitBridgeLauncher() {
    Launcher = std::make_unique<TLauncher>();
}

void DoneBridgeLauncher() {
    Launcher.reset();
}

void SetBridgeFolder(std::wstring_view hostFolder, std::wstring_view relative) {
    // The folders "C:\Host" and "Bridge" give "C:\Host\Bridge\", to which a program's relative
    // path can be appended directly.
    Launcher->Folder = IncludeTrailingBackslash(IncludeTrailingBackslash(hostFolder).append(relative));
}

const std::wstring& GetBridgeFolder() {
    return Launcher->Folder;
}

TBridgeLoaderQueue& BridgeLoaderQueue() {
    return Launcher->Queue;
}

std::wstring MakeBridgeCommandLine(std::wstring_view bridgeName, bool dpiAware) {
    std::wstring arguments = Format(L" %s %s \"%s\" %s %d", WrapperOption, AddressOption, bridgeName, ProcessIdOption,
                                    GetCurrentProcessId());
    if (dpiAware)
        arguments.append(L" ").append(DpiAwareOption);
    return arguments;
}

HANDLE TBridgeLoaderQueue::StartProcess(std::wstring_view executable, std::wstring_view arguments,
                                        TStartedEvent started) {
    const HANDLE process = LaunchProcess(executable, arguments);
    // The handler runs before this returns, so the caller can rely on what it stored.
    if (process != INVALID_HANDLE_VALUE)
        started(executable, process);
    return process;
}

HANDLE TBridgeLoaderQueue::LaunchProcess(std::wstring_view executable, std::wstring_view arguments) const {
    // CreateProcessW may write to its command line, hence a local string and not a constant. The
    // quotes keep a path with blanks in one piece.
    std::wstring commandLine = Format(L"\"%s\" %s", executable, arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // The breakaway flag lets the child start outside this process's own job, before it is
    // assigned to Job below.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, Job ? CREATE_BREAKAWAY_FROM_JOB : 0,
                        nullptr, nullptr, &startup, &process))
        return INVALID_HANDLE_VALUE;
    // Only the process handle is handed on; closing the thread's handle does not end the thread.
    CloseHandle(process.hThread);
    if (Job)
        AssignProcessToJobObject(Job.get(), process.hProcess);
    return process.hProcess;
}

} // namespace rb
