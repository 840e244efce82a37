#pragma once

#include "runtime/Win32.h"

#include <cstdint>

namespace rb {

/// How many GDI objects the process holds.
inline int GdiObjectCount() {
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
        return static_cast<int>(count);
    // Wine does not count, but it accepts a bare index into the process's handle table.
    int count = 0;
    for (std::uintptr_t index = 1; index <= 0xFFFF; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

} // namespace rb
