#include "foundation/Primitives.h"

#include "foundation/Processor.h"
#include "foundation/SharedLibrary.h"
#include "foundation/SparePrimitives.h"
#include "runtime/Text.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace rb {

TPrimitiveTable Ipp;

namespace {

struct TBinding {
    std::string_view Name;
    FARPROC* Slot;
};

#define RB_BINDING(name) {#name, &Ipp.name.Address},
constexpr TBinding ModeBindings[] = {RB_BINDING(ippSetFlushToZero) RB_BINDING(ippSetDenormAreZeros)};
constexpr TBinding RequiredBindings[] = {RB_REQUIRED_PRIMITIVES(RB_BINDING)};
#undef RB_BINDING

// Not an owning handle: it would free the library from a static destructor, whether or not we were shut down.
HMODULE Library = nullptr;

FARPROC FindEntry(const std::string& name) {
    if (!Library)
        return nullptr;
    const FARPROC entry = GetProcAddress(Library, name.c_str());
    return entry ? entry : GetProcAddress(Library, ("legacy90" + name).c_str());
}

bool BindEveryName() {
    bool complete = true;
    for (const TBinding& binding : ModeBindings)
        complete &= BindIppEntry(*binding.Slot, binding.Name, false);
    for (const TBinding& binding : RequiredBindings)
        complete &= BindIppEntry(*binding.Slot, binding.Name, false);
    for (const std::string_view name : SparePrimitiveNames) {
        FARPROC unused = nullptr;
        complete &= BindIppEntry(unused, name, false);
    }
    return complete;
}

} // namespace

bool LoadIppLibrary() {
    if (Library)
        return true;
    Library = LoadSharedLibrary(L"sigprim.dll", true);
    if (!Library)
        return false;

    const bool complete = BindEveryName();
    Ipp.ippSetFlushToZero(1, nullptr);
    Ipp.ippSetDenormAreZeros(1);
    ResetFloatingPointState();
    return complete;
}

void UnloadIppLibrary() {
    Ipp = {};
    if (Library)
        FreeLibrary(std::exchange(Library, nullptr));
}

bool BindIppEntry(FARPROC& slot, std::string_view name, bool unloadOnFailure) {
    slot = FindEntry(std::string(name));
    if (slot)
        return true;
    if (unloadOnFailure)
        UnloadIppLibrary();
    OutputDebugStringW((L"IPP function not found: " + FromUtf8(name)).c_str());
    return false;
}

HMODULE GetIppLibraryHandle() {
    return Library;
}

bool RequiredPrimitivesBound() {
    return std::ranges::all_of(RequiredBindings, [](const TBinding& binding) { return *binding.Slot != nullptr; });
}

void ZeroMemoryFast(void* block, std::size_t length) {
    if (Ipp.ippsZero_8u && std::in_range<int>(length))
        Ipp.ippsZero_8u(static_cast<Ipp8u*>(block), static_cast<int>(length));
    else if (length > 0)
        std::memset(block, 0, length);
}

} // namespace rb
