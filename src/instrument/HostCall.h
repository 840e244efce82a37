#pragma once

#include "foundation/Processor.h"
#include "runtime/Logging.h"
#include "runtime/Scope.h"

#include <type_traits>

namespace rb {

/// Runs the body of an operation that the host has called. An exception is logged, and the host gets a zero result.
template <typename Body>
std::invoke_result_t<Body> Shielded(std::wstring_view operation, Body body) noexcept {
    try {
        return body();
    } catch (...) {
        LogException(operation);
        return std::invoke_result_t<Body>();
    }
}

/// The same for an operation that may have run foreign code: the host gets the x87 unit back in a known state.
template <typename Body>
std::invoke_result_t<Body> ShieldedWithFpuReset(std::wstring_view operation, Body body) noexcept {
    const TFinally reset(ResetFpuControlWord);
    return Shielded(operation, body);
}

} // namespace rb
