#include "foundation/DllHooks.h"

#include "foundation/ApiHook.h"

#include <forward_list>
#include <utility>

namespace rb {
namespace {

std::forward_list<TApiHook> ModuleHooks;
void* CrashHandler = nullptr;

/// Takes the same arguments as the function that it replaces, because a 32-bit callee removes them from the stack.
template <typename Function>
struct TStub;

template <typename Result, typename... Args>
struct TStub<Result WINAPI(Args...)> {
    static Result WINAPI Call(Args...) { return 0; }
};

template <typename Function>
void Silence(HMODULE module, const char* dllName, const char* functionName) {
    ModuleHooks.emplace_front(dllName, functionName, module).Hook(reinterpret_cast<void*>(&TStub<Function>::Call));
}

} // namespace

void SetSilentErrorMode(bool withCrashExit) {
    SetErrorMode(GetErrorMode() | SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    if (withCrashExit && !CrashHandler)
        CrashHandler = AddVectoredExceptionHandler(TRUE, NullAccessViolationHandler);
}

LONG WINAPI NullAccessViolationHandler(EXCEPTION_POINTERS* exception) {
    constexpr int AddressWord = 1;
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record.ExceptionInformation[AddressWord] == 0)
        ExitProcess(0);
    return EXCEPTION_CONTINUE_SEARCH;
}

void InstallDllHooks(HMODULE module, bool withMessageBoxes) {
    RemoveDllHooks();
    Silence<decltype(SetErrorMode)>(module, "Kernel32.dll", "SetErrorMode");
    if (!withMessageBoxes)
        return;
    Silence<decltype(MessageBoxA)>(module, "User32.dll", "MessageBoxA");
    Silence<decltype(MessageBoxW)>(module, "User32.dll", "MessageBoxW");
    Silence<decltype(MessageBoxExA)>(module, "User32.dll", "MessageBoxExA");
    Silence<decltype(MessageBoxExW)>(module, "User32.dll", "MessageBoxExW");
}

void RemoveDllHooks() {
    ModuleHooks.clear();
}

void DoneDllHooks() {
    RemoveDllHooks();
    if (CrashHandler)
        RemoveVectoredExceptionHandler(std::exchange(CrashHandler, nullptr));
}

} // namespace rb
