/*
 * Counts resources by probing or walking what the system exposes, so that a test can compare the
 * figures before and after an action. The functions keep no state between calls. Other threads
 * that allocate or free during a count can shift its result.
 */
#include "support/Resources.h"

#include "runtime/Handles.h"

#include <span>
#include <tlhelp32.h>
#include <vector>

namespace rb {

int KernelHandleCount() {
    // Handle values are multiples of 4, so this probes 2048 of them, 4 to 8192. Handles above that
    // are not counted.
    constexpr std::uintptr_t Step = 4, Last = 2048 * Step;
    int count = 0;
    for (std::uintptr_t handle = Step; handle <= Last; handle += Step) {
        DWORD flags = 0;
        count += GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags) != 0;
    }
    return count;
}

int ThreadCount() {
    // The snapshot lists the threads of all processes whatever id it is given, hence the filter on
    // the owner below.
    const TKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry{.dwSize = sizeof entry};
    int count = 0;
    for (BOOL more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry))
        count += entry.th32OwnerProcessID == GetCurrentProcessId();
    return count;
}

int WindowCount() {
    int count = 0;
    // Message-only windows are not found under the desktop and need a search of their own. Only
    // top-level windows of the calling thread count.
    for (HWND root : {GetDesktopWindow(), HWND_MESSAGE}) {
        for (HWND window = nullptr; (window = FindWindowExW(root, window, nullptr, nullptr));)
            count += GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
    }
    return count;
}

int GdiObjectCount() {
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
        return static_cast<int>(count);
    // Wine accepts a bare index into the process's handle table.
    constexpr std::uintptr_t LastIndex = 0xFFFF;
    int count = 0;
    for (std::uintptr_t index = 1; index <= LastIndex; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

int FreeTlsSlots() {
    std::vector<DWORD> slots;
    // Takes slots until none is left and then returns them all; in between, TlsAlloc fails for
    // other threads too.
    for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;)
        slots.push_back(slot);
    for (const DWORD slot : slots)
        TlsFree(slot);
    return static_cast<int>(slots.size());
}

std::int64_t HeapBytes() {
    HANDLE heaps[64];
    std::int64_t bytes = 0;
    for (HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps))) {
        // Keeps other threads from changing the heap during the walk.
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
        HeapUnlock(heap);
    }
    return bytes;
}

std::int64_t CommittedBytes() {
    std::int64_t bytes = 0;
    MEMORY_BASIC_INFORMATION region;
    // VirtualQuery returns 0 beyond the address range open to the process, which ends the loop.
    for (const std::byte* address = nullptr; VirtualQuery(address, &region, sizeof region);
         address += region.RegionSize)
        bytes += region.State == MEM_COMMIT ? static_cast<std::int64_t>(region.RegionSize) : 0;
    return bytes;
}

} // namespace rb
