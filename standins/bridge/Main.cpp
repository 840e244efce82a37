// kvbridge.exe: hosts one plugin for the process that started it. README.md describes the program.

#include "bridge/BackEnds.h"
#include "bridge/PluginServer.h"
#include "plugin/bridge/BridgeLauncher.h"
#include "runtime/Thread.h"

#include <ole2.h>

namespace rb {
namespace {

enum TExitCode : int { ExitServed, ExitBadArguments, ExitNoHost, ExitCrashed };

struct TOptions {
    bool Wrapper = false;
    bool DpiAware = false;
    std::wstring Address;
    DWORD HostProcessId = 0;
};

TOptions ParseOptions(std::span<wchar_t* const> arguments) {
    TOptions options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::wstring_view option = arguments[index];
        const bool hasValue = index + 1 < arguments.size();
        if (option == WrapperOption)
            options.Wrapper = true;
        else if (option == DpiAwareOption)
            options.DpiAware = true;
        else if (option == AddressOption && hasValue)
            options.Address = arguments[++index];
        else if (option == ProcessIdOption && hasValue)
            options.HostProcessId = static_cast<DWORD>(ParseInt64(arguments[++index]).value_or(0));
    }
    return options;
}

TKernelHandle OpenHostProcess(DWORD id) {
    return TKernelHandle(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
}

/// Ends this process soon after the host's, also when the plugin has the main thread stuck.
class THostWatchdog {
public:
    explicit THostWatchdog(DWORD hostProcessId) : FHost(OpenHostProcess(hostProcessId)) { FThread.Start(); }
    ~THostWatchdog() { FDone.Set(); }

private:
    static constexpr TMilliseconds TimeToLeaveInOrder = 2000;

    void Watch() const {
        const HANDLE objects[] = {FHost.get(), FDone.Handle()};
        if (WaitForMultipleObjects(std::size(objects), objects, FALSE, Forever) == WAIT_OBJECT_0 &&
            !FDone.Wait(TimeToLeaveInOrder))
            TerminateProcess(GetCurrentProcess(), ExitNoHost);
    }

    const TKernelHandle FHost;
    const TEvent FDone;
    TThread FThread{[this] { Watch(); }};
};

/// A crash dialog would keep the process alive, and the host waits without limit for a peer that is alive.
LONG WINAPI EndAtOnce(EXCEPTION_POINTERS*) {
    TerminateProcess(GetCurrentProcess(), ExitCrashed);
    return EXCEPTION_EXECUTE_HANDLER;
}

TExitCode Serve(const TOptions& options) {
    if (!options.Wrapper || options.Address.empty())
        return ExitBadArguments;
    TKernelHandle host = OpenHostProcess(options.HostProcessId);
    if (!host)
        return ExitNoHost;
    if (options.DpiAware)
        SetProcessDPIAware();

    const TStartup startup(BridgeProgramLayers());
    const THostWatchdog watchdog(options.HostProcessId);
    return TPluginServer(options.Address, std::move(host)).Run() ? ExitServed : ExitNoHost;
}

} // namespace
} // namespace rb

int wmain(int count, wchar_t** arguments) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    SetUnhandledExceptionFilter(rb::EndAtOnce);
    // Plugins take COM for granted on their GUI thread.
    OleInitialize(nullptr);
    try {
        return rb::Serve(rb::ParseOptions({arguments + 1, arguments + count}));
    } catch (...) {
        return rb::ExitCrashed;
    }
}
