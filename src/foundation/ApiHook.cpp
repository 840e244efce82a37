#include "foundation/ApiHook.h"

#include "runtime/System.h"

#include <atomic>
#include <cstring>

namespace rb {
namespace {

template <typename Record>
Record* AtOffset(HMODULE module, std::size_t offset) {
    return reinterpret_cast<Record*>(reinterpret_cast<std::byte*>(module) + offset);
}

// The loader has already followed all these offsets, so they need no checks.
const IMAGE_IMPORT_DESCRIPTOR* FindImports(HMODULE module, const char* dllName) {
    const auto headersOffset = static_cast<std::size_t>(AtOffset<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const auto& header = AtOffset<IMAGE_NT_HEADERS>(module, headersOffset)->OptionalHeader;
    if (header.NumberOfRvaAndSizes <= IMAGE_DIRECTORY_ENTRY_IMPORT)
        return nullptr;
    const DWORD directory = header.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    if (directory == 0)
        return nullptr;
    for (const auto* imports = AtOffset<IMAGE_IMPORT_DESCRIPTOR>(module, directory); imports->Name != 0; ++imports) {
        if (_stricmp(AtOffset<char>(module, imports->Name), dllName) == 0)
            return imports;
    }
    return nullptr;
}

void** FindImportSlot(HMODULE module, const char* dllName, const void* function) {
    const IMAGE_IMPORT_DESCRIPTOR* const imports = FindImports(module, dllName);
    if (!imports)
        return nullptr;
    for (void** slot = AtOffset<void*>(module, imports->FirstThunk); *slot; ++slot) {
        if (*slot == function)
            return slot;
    }
    return nullptr;
}

/// Writes only over `expected`: once the module is gone, something else may lie at that address.
bool ExchangeSlot(void** slot, void* expected, void* value) {
    DWORD protection = 0;
    if (!VirtualProtect(slot, sizeof *slot, PAGE_EXECUTE_READWRITE, &protection))
        return false;
    const bool written = std::atomic_ref(*slot).compare_exchange_strong(expected, value);
    VirtualProtect(slot, sizeof *slot, protection, &protection);
    return written;
}

} // namespace

TApiHook::TApiHook(const char* dllName, const char* functionName, HMODULE module)
    : FSavedAddress(FindExport<void*>(GetModuleHandleA(dllName), functionName)),
      FSlot(FindImportSlot(module ? module : GetModuleHandleW(nullptr), dllName, FSavedAddress)) {}

bool TApiHook::Hook(void* replacement) {
    Unhook();
    if (FSlot && replacement && ExchangeSlot(FSlot, FSavedAddress, replacement))
        FReplacement = replacement;
    return Hooked();
}

void TApiHook::Unhook() {
    if (Hooked())
        ExchangeSlot(FSlot, FReplacement, FSavedAddress);
    FReplacement = nullptr;
}

} // namespace rb
