#include "runtime/DllRuntime.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace __gnu_cxx {
// The C++ run-time library's own way to free its emergency buffer for exceptions, offered for leak checkers.
void __freeres() noexcept;
} // namespace __gnu_cxx

namespace rb {
namespace {

// Slim locks and condition variables need no kernel object, so nothing is left when the library goes.
SRWLOCK Lock = SRWLOCK_INIT;
CONDITION_VARIABLE GuardFinished = CONDITION_VARIABLE_INIT;

// ---- Guards of function-local statics

/// The guard of a function-local static, as the compiler lays it out: it tests the first byte by itself.
struct TStaticGuard {
    std::atomic<std::uint8_t> Done;
    std::uint8_t Running;
};
static_assert(sizeof(TStaticGuard) <= sizeof(std::int64_t));

TStaticGuard& GuardAt(std::int64_t* object) {
    return *reinterpret_cast<TStaticGuard*>(object);
}

void FinishGuard(TStaticGuard& guard, bool done) {
    AcquireSRWLockExclusive(&Lock);
    guard.Running = 0;
    if (done)
        guard.Done.store(1, std::memory_order_release);
    ReleaseSRWLockExclusive(&Lock);
    WakeAllConditionVariable(&GuardFinished);
}

// ---- Thread-local variables

/// A thread-local variable, as the compiler describes it.
struct TEmulatedTls {
    std::uintptr_t Size;
    std::uintptr_t Align;
    std::atomic<std::uintptr_t> Number; ///< From 1; 0 until the first thread asks for it.
    const void* Initial;                ///< Null for zeros.
};

/// One thread's copies, by number less one.
struct TThreadCopies {
    std::uintptr_t Count;
    void* Copies[1];
};

DWORD Slot = TLS_OUT_OF_INDEXES;
std::uintptr_t VariablesNumbered = 0;

std::uintptr_t NumberOf(TEmulatedTls& variable) {
    std::uintptr_t number = variable.Number.load(std::memory_order_acquire);
    if (number == 0) {
        AcquireSRWLockExclusive(&Lock);
        number = variable.Number.load(std::memory_order_relaxed);
        if (number == 0)
            variable.Number.store(number = ++VariablesNumbered, std::memory_order_release);
        ReleaseSRWLockExclusive(&Lock);
    }
    return number;
}

/// The calling thread's table, with room for that many copies.
TThreadCopies* CopiesWithRoom(std::uintptr_t count) {
    constexpr std::uintptr_t Spare = 16; // Most libraries have a few variables; this saves growing one at a time.
    auto* copies = static_cast<TThreadCopies*>(TlsGetValue(Slot));
    const std::uintptr_t had = copies ? copies->Count : 0;
    if (count <= had)
        return copies;
    const std::uintptr_t wanted = count + Spare;
    void* grown = std::realloc(copies, offsetof(TThreadCopies, Copies) + wanted * sizeof(void*));
    if (!grown)
        std::abort(); // As the run-time library's own does: a thread-local variable has no way to fail.
    copies = static_cast<TThreadCopies*>(grown);
    std::memset(copies->Copies + had, 0, (wanted - had) * sizeof(void*));
    copies->Count = wanted;
    TlsSetValue(Slot, copies);
    return copies;
}

/// Aligned within a block that also holds, just before it, the address to free.
void* NewCopy(const TEmulatedTls& variable) {
    const std::uintptr_t align = std::max<std::uintptr_t>(variable.Align, sizeof(void*));
    auto* block = static_cast<std::byte*>(std::malloc(variable.Size + sizeof(void*) + align - 1));
    if (!block)
        std::abort();
    const auto start = (reinterpret_cast<std::uintptr_t>(block) + sizeof(void*) + align - 1) & ~(align - 1);
    auto* copy = reinterpret_cast<void**>(start);
    copy[-1] = block;
    if (variable.Initial)
        std::memcpy(copy, variable.Initial, variable.Size);
    else
        std::memset(copy, 0, variable.Size);
    return copy;
}

/// At the end of the thread, or when the library goes before it.
void FreeThreadCopies() {
    auto* copies = static_cast<TThreadCopies*>(TlsGetValue(Slot));
    if (!copies)
        return;
    for (std::uintptr_t i = 0; i < copies->Count; ++i) {
        if (copies->Copies[i])
            std::free(static_cast<void**>(copies->Copies[i])[-1]);
    }
    std::free(copies);
    TlsSetValue(Slot, nullptr);
}

} // namespace
} // namespace rb

extern "C" {

/// 1 when the caller is to initialise the static, and then call __cxa_guard_release or __cxa_guard_abort.
int __cxa_guard_acquire(std::int64_t* object) noexcept {
    rb::TStaticGuard& guard = rb::GuardAt(object);
    if (guard.Done.load(std::memory_order_acquire))
        return 0;
    AcquireSRWLockExclusive(&rb::Lock);
    while (guard.Running)
        SleepConditionVariableSRW(&rb::GuardFinished, &rb::Lock, INFINITE, 0);
    const bool done = guard.Done.load(std::memory_order_relaxed);
    guard.Running = !done;
    ReleaseSRWLockExclusive(&rb::Lock);
    return !done;
}

void __cxa_guard_release(std::int64_t* object) noexcept {
    rb::FinishGuard(rb::GuardAt(object), true);
}

/// The initialiser has raised; the next caller tries again.
void __cxa_guard_abort(std::int64_t* object) noexcept {
    rb::FinishGuard(rb::GuardAt(object), false);
}

/// The calling thread's copy of a thread-local variable.
void* __emutls_get_address(rb::TEmulatedTls* variable) {
    const std::uintptr_t number = rb::NumberOf(*variable);
    rb::TThreadCopies* copies = rb::CopiesWithRoom(number);
    void*& copy = copies->Copies[number - 1];
    if (!copy)
        copy = rb::NewCopy(*variable);
    return copy;
}

/// For a variable that several units declare in common: the largest wins, and the initial value of one that size.
void __emutls_register_common(rb::TEmulatedTls* variable, std::uintptr_t size, std::uintptr_t align,
                              const void* initial) {
    if (variable->Size < size) {
        variable->Size = size;
        variable->Initial = nullptr;
    }
    variable->Align = std::max(variable->Align, align);
    if (initial && size == variable->Size)
        variable->Initial = initial;
}

BOOL WINAPI DllMainCRTStartup(HINSTANCE library, DWORD reason, void* reserved);

BOOL WINAPI RuntimeReleasingEntry(HINSTANCE library, DWORD reason, void* reserved) {
    if (reason == DLL_PROCESS_ATTACH && (rb::Slot = TlsAlloc()) == TLS_OUT_OF_INDEXES)
        return FALSE;
    const BOOL result = DllMainCRTStartup(library, reason, reserved);
    const bool attachFailed = reason == DLL_PROCESS_ATTACH && !result;
    if (reason == DLL_THREAD_DETACH || reason == DLL_PROCESS_DETACH || attachFailed)
        rb::FreeThreadCopies();
    // When the process ends, reserved is set, and nothing needs to be given back.
    if ((reason == DLL_PROCESS_DETACH && !reserved) || attachFailed) {
        TlsFree(rb::Slot);
        __gnu_cxx::__freeres();
    }
    return result;
}
}
