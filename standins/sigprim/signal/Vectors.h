#pragma once

#include "foundation/PrimitiveApi.h"

namespace rb::sigprim {

/// Runs `work` when the count and every pointer are valid.
template <typename Work, typename... Element>
IppStatus Checked(int count, Work work, const Element*... pointers) {
    if ((!pointers || ...))
        return ippStsNullPtrErr;
    if (count <= 0)
        return ippStsSizeErr;
    work();
    return ippStsNoErr;
}

/// dst[i] = operation(sources[i]...), as a loop that the compiler vectorises.
template <typename Operation, typename Result, typename... Source>
IppStatus Map(int count, Result* dst, Operation operation, const Source*... sources) {
    const auto loop = [=] {
#pragma GCC ivdep
#pragma GCC unroll 4
        for (int i = 0; i < count; ++i)
            dst[i] = operation(sources[i]...);
    };
    return Checked(count, loop, dst, sources...);
}

} // namespace rb::sigprim
