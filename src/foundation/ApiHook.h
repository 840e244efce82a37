#pragma once

#include "runtime/Win32.h"

namespace rb {

/// Redirects one module's calls of one imported function by rewriting its import table; other modules are not
/// affected. The entry changes in a single store, so the module's threads may go on calling it.
class TApiHook {
public:
    /// `dllName` must be loaded already. A null `module` stands for the executable.
    TApiHook(const char* dllName, const char* functionName, HMODULE module);
    TApiHook(const TApiHook&) = delete;
    TApiHook& operator=(const TApiHook&) = delete;
    ~TApiHook() { Unhook(); }

    /// False, with nothing changed, when the module does not import the function or its table cannot be written.
    bool Hook(void* replacement);
    void Unhook();
    bool Hooked() const { return FReplacement != nullptr; }

private:
    void* FSavedAddress;
    void** FSlot;
    void* FReplacement = nullptr;
};

} // namespace rb
