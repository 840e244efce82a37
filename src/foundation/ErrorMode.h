#pragma once

#include "runtime/Win32.h"

namespace rb {

/// Gives the process another error mode (SEM_… flags) for a scope.
class [[nodiscard]] TScopedErrorMode {
public:
    explicit TScopedErrorMode(UINT mode) : FPrevious(SetErrorMode(mode)) {}
    TScopedErrorMode(const TScopedErrorMode&) = delete;
    TScopedErrorMode& operator=(const TScopedErrorMode&) = delete;
    ~TScopedErrorMode() { SetErrorMode(FPrevious); }

private:
    UINT FPrevious;
};

} // namespace rb
