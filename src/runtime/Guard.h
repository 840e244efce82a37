#pragma once

#include "runtime/Exceptions.h"

#include <cstdint>
#include <optional>
#include <type_traits>

namespace rb {

/// A hardware fault, or an exception of another language's run-time library, in foreign code.
class EExternalFault : public Exception {
public:
    EExternalFault(std::uint32_t code, std::uintptr_t address);

    /// The Windows exception code, such as EXCEPTION_ACCESS_VIOLATION.
    std::uint32_t Code() const noexcept { return FCode; }

private:
    std::uint32_t FCode;
};

namespace detail {
void RunGuarded(void (*function)(void*), void* context);
}

/// Calls into foreign code and answers its result; a fault there is raised here as EExternalFault.
/// C++ exceptions pass as usual. It costs a few instructions and allocates nothing, so the audio path may use it.
///
/// A fault skips the destructors of the frames inside `call`: take locks and own objects outside it.
template <typename Call>
auto Guarded(Call call) {
    using TResult = std::invoke_result_t<Call&>;
    if constexpr (std::is_void_v<TResult>) {
        detail::RunGuarded([](void* context) { (*static_cast<Call*>(context))(); }, &call);
    } else {
        std::optional<TResult> result;
        Guarded([&] { result.emplace(call()); });
        return std::move(*result);
    }
}

} // namespace rb
